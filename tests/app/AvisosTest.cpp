#include "appearance/ui/PaginaNotificacoes.h"
#include "check/LinkSite.h"
#include "support/ui/CheckWindowFixture.h"

#include <QAction>
#include <QLabel>
#include <QRadioButton>

namespace {

using configuracoes::ModoAviso;

const QString kContagem = "Você possui 3 publicações não visualizadas.";
const std::string kMensagem = (kContagem + "| Última em 03/09/2009.").toStdString();

class AvisosTest : public CheckWindowFixture {
protected:
    AvisosTest() { createWindow(); }

    void escolherModo(ModoAviso modo) {
        configuracoes::Notificacoes valores = cliente->paginas().notificacoes->valores();
        valores.modo = modo;
        cliente->paginas().notificacoes->carregar(valores);
    }
    bool pendente() const {
        return janela->indiceIconeBandeja() == 1 &&
               controle<QAction>(janela, "Visualizar")->isEnabled();
    }
};

// What a check with publications waiting shows in each mode, with the desktop silencing
// notifications or not and with a notification service or none: the panel and the tray always
// show the publications; the alert window appears unless the desktop silences it; the notification
// mode hands the desktop its notification and leaves its silence to it, and falls back to the
// alert where no service takes it.
TEST_F(AvisosTest, EachModeShowsItsWayAndTheDesktopsSilenceHoldsBackTheAlertWindowOnly) {
    const struct {
        const char* nome;
        ModoAviso modo;
        bool silenciado;
        bool servico;
        int alertas;
        int notificacoes;
        int sitesAbertos;
        bool perguntaAoDesktop;
    } casos[] = {
        {"alert", ModoAviso::Alerta, false, true, 1, 0, 0, true},
        {"alert, silenced", ModoAviso::Alerta, true, true, 0, 0, 0, true},
        {"notification", ModoAviso::Notificacao, false, true, 0, 1, 0, false},
        {"notification, silenced", ModoAviso::Notificacao, true, true, 0, 1, 0, false},
        {"notification without service", ModoAviso::Notificacao, false, false, 1, 0, 0, true},
        {"notification without service, silenced", ModoAviso::Notificacao, true, false, 0, 0, 0,
         true},
        {"browser, silenced", ModoAviso::Navegador, true, true, 0, 0, 1, false},
    };
    answer("01", kMensagem);
    for (const auto& caso : casos) {
        escolherModo(caso.modo);
        areaDeTrabalho.naoPerturbe->silenciado = caso.silenciado;
        areaDeTrabalho.naoPerturbe->perguntas = 0;
        areaDeTrabalho.servicoDeNotificacoes = caso.servico;
        areaDeTrabalho.notificacoes.clear();
        openedUrls.clear();

        verificar();

        EXPECT_EQ(visibleAlerts().size(), caso.alertas) << caso.nome;
        EXPECT_EQ(areaDeTrabalho.notificacoes.size(), caso.notificacoes) << caso.nome;
        EXPECT_EQ(openedUrls.size(), caso.sitesAbertos) << caso.nome;
        EXPECT_EQ(areaDeTrabalho.naoPerturbe->perguntas > 0, caso.perguntaAoDesktop) << caso.nome;
        EXPECT_EQ(controle<QLabel>(janela, "lblPubNaoVisualizadas")->text(), kContagem)
            << caso.nome;
        // Opening the site ends what was pending; every other way leaves it marked.
        EXPECT_EQ(pendente(), caso.sitesAbertos == 0) << caso.nome;
        closeAlerts();
    }
}

// The notification says what the alert says, as the program, with its icon and its menu entry;
// it stays until dismissed and offers the site only when the alert would.
TEST_F(AvisosTest, TheNotificationCarriesTheAlertsTextIconAndActions) {
    escolherModo(ModoAviso::Notificacao);
    for (const std::string codigo : {"01", "03"}) {
        answer(codigo, kMensagem);
        areaDeTrabalho.notificacoes.clear();
        verificar();
        ASSERT_EQ(areaDeTrabalho.notificacoes.size(), 1) << codigo;
        const DesktopNotice& aviso = areaDeTrabalho.notificacoes[0];
        EXPECT_EQ(aviso.body, kContagem) << codigo;
        EXPECT_EQ(aviso.summary, QGuiApplication::applicationDisplayName()) << codigo;
        EXPECT_EQ(aviso.desktopEntry, "example.sentinax.Sentinax") << codigo;
        EXPECT_EQ(aviso.iconName, "sentinax") << codigo;
        EXPECT_GE(aviso.icon.width(), 48) << codigo;
        EXPECT_EQ(aviso.timeoutMs, 0) << codigo;
        EXPECT_EQ(bool(aviso.onOpen), codigo == "01") << codigo;
    }
}

// Its action opens the site for the stored account as a click on the alert does, and ends what was
// pending.
TEST_F(AvisosTest, TheNotificationsActionOpensTheSiteAsTheAlertsClickDoes) {
    escolherModo(ModoAviso::Notificacao);
    answer("01", kMensagem);
    verificar();
    ASSERT_EQ(areaDeTrabalho.notificacoes.size(), 1);
    ASSERT_TRUE(pendente());

    areaDeTrabalho.notificacoes[0].onOpen();

    ASSERT_EQ(openedUrls.size(), 1);
    EXPECT_TRUE(openedUrls[0].toString().toStdString().ends_with(
        codificarCredenciais("", "123456", "SP", "segredo")));
    EXPECT_EQ(janela->indiceIconeBandeja(), 0);
}

} // namespace
