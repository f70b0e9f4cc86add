/*
 * Checks how colours and alert effects are named, chosen, previewed and saved. The tables in
 * tabelasAlerta hold the stored names and the effect flags; the page turns its checked radio
 * buttons into those names, and SelecionarCor and SelecionarEfeito go the other way.
 * VerificarAlteracoes compares the chosen names with the [Personalizar] section and saves them if
 * the question is answered with btnSim. The preview test instead clicks btnTestar and inspects the
 * alert window that appears.
 */
#include "appearance/TframePersonalizar.h"
#include "ArquivoConfiguracao.h"
#include "appearance/TabelasAlerta.h"
#include "check/SinalPendencia.h"
#include "check/TfrmCaixaAlerta.h"
#include "platform/FlatImageButton.h"
#include "support/ModalAnswerer.h"

#include <QApplication>
#include <QLabel>
#include <QPropertyAnimation>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {

TEST(TabelasAlerta, NamesAndFlagsInTableOrder) {
    using namespace tabelasAlerta;
    EXPECT_EQ(cores[0], "Azul");
    EXPECT_EQ(cores[5], "Lilas");
    // The order is part of the contract, since indiceCor and indiceEfeito return positions. The
    // loop runs to efeitos.size(), so a new effect needs its row here as well.
    const std::pair<const char*, std::uint32_t> esperados[] = {
        {"Desbotamento", 0x80000}, {"Centro", 0x10}, {"Esquerda", 0x1},
        {"Direita", 0x2},          {"Cima", 0x4},    {"Baixo", 0x8}};
    for (std::size_t i = 0; i < efeitos.size(); ++i) {
        EXPECT_EQ(efeitos[i].nome, esperados[i].first);
        EXPECT_EQ(efeitos[i].flags, esperados[i].second);
    }
    // Lookups are exact in case and accent: "Verde" is at position 3, but "preto" and "Lilás" give
    // nullopt because the table holds "Preto" and "Lilas".
    EXPECT_EQ(indiceCor("Verde"), 3u);
    EXPECT_EQ(indiceCor("preto"), std::nullopt);
    EXPECT_EQ(indiceCor("Lilás"), std::nullopt);
    EXPECT_EQ(indiceEfeito("Cima"), 4u);
    EXPECT_EQ(indiceEfeito("baixo"), std::nullopt);
}

class TframePersonalizarTest : public ArquivoConfiguracao {
protected:
    void SetUp() override {
        ArquivoConfiguracao::SetUp();
        pagina.show();
    }

    // Uses EXPECT_NE because the gtest ASSERT macros need a function returning void. A wrong name
    // therefore comes back as null, and the table-driven tests stop on it with their own
    // ASSERT_NE.
    QRadioButton* botao(const char* nome) {
        auto* encontrado = pagina.findChild<QRadioButton*>(nome);
        EXPECT_NE(encontrado, nullptr) << nome;
        return encontrado;
    }

    TframePersonalizar pagina;
    ModalAnswerer respostas;
};

TEST_F(TframePersonalizarTest, StartsWithNothingChosenAndTheDefaultEffectsFlags) {
    EXPECT_EQ(pagina.size(), QSize(725, 233));
    for (QRadioButton* rdb : pagina.findChildren<QRadioButton*>())
        EXPECT_FALSE(rdb->isChecked()) << rdb->objectName().toStdString();
    EXPECT_EQ(pagina.CorEscolhida(), "");
    EXPECT_EQ(pagina.NomeEfeitoEscolhido(), "");
    // With no effect chosen the flags are already 0x8, the same value Baixo gives. Only the empty
    // NomeEfeitoEscolhido tells "nothing chosen" from a real choice of Baixo.
    EXPECT_EQ(pagina.EfeitoEscolhido(), 0x8u);
    EXPECT_NE(pagina.findChild<QWidget*>("imgFramePersonalizar"), nullptr);
    EXPECT_EQ(pagina.findChild<QLabel*>("lblCabecalho")->text(),
              "Personalize as notificações que você recebe, indicando que aparência devem ter e "
              "como serão exibidas.");
}

TEST_F(TframePersonalizarTest, ColourButtonsGiveTheirStoredNames) {
    struct Caso {
        const char* nome;
        const char* legenda;
        QRect lugar;
        const char* cor;
    };
    // Caption and stored name are separate on purpose of the check: "Azul " has a trailing space,
    // "Preto (padrão)" a suffix and "Lilás" an accent, yet the names returned are "Azul", "Preto"
    // and "Lilas". Deriving the name from the caption would break these rows.
    const Caso casos[] = {
        {"rdbAzul", "Azul ", QRect(298, 149, 54, 13), "Azul"},
        {"rdbVermelho", "Vermelho", QRect(298, 68, 75, 13), "Vermelho"},
        {"rdbAmarelo", "Amarelo", QRect(416, 68, 70, 13), "Amarelo"},
        {"rdbVerde", "Verde", QRect(533, 68, 55, 13), "Verde"},
        {"rdbPreto", "Preto (padrão)", QRect(533, 149, 101, 13), "Preto"},
        {"rdbLilas", "Lilás", QRect(416, 149, 45, 13), "Lilas"},
    };
    for (const Caso& caso : casos) {
        QRadioButton* rdb = botao(caso.nome);
        ASSERT_NE(rdb, nullptr);
        EXPECT_EQ(rdb->text(), QString::fromUtf8(caso.legenda)) << caso.nome;
        EXPECT_EQ(rdb->geometry(), caso.lugar) << caso.nome;
        EXPECT_EQ(rdb->parentWidget(), &pagina) << caso.nome;
        EXPECT_EQ(rdb->toolTip(), "Marque para exibir seus avisos com esta cor") << caso.nome;
        QTest::mouseClick(rdb, Qt::LeftButton, {}, QPoint(5, 6));
        EXPECT_EQ(pagina.CorEscolhida(), caso.cor) << caso.nome;
    }
}

TEST_F(TframePersonalizarTest, EffectButtonsGiveTheirStoredNamesAndFlags) {
    struct Caso {
        const char* nome;
        const char* legenda;
        const char* dica;
        int topo;
        const char* efeito;
        std::uint32_t flags;
    };
    // The buttons stand 24 pixels apart, from 6 down to 6 + 5 * 24 = 126. Esquerda, Direita, Cima
    // and Baixo name the side where the movement starts, not where it ends, as their captions
    // show.
    const Caso casos[] = {
        {"rdbDesbotamento", "Desbotamento gradativo",
         "Os avisos surgem transparentes e vão aparecendo aos poucos", 6, "Desbotamento", 0x80000},
        {"rdbCentro", "Aumento a partir do centro",
         "Os avisos surgem pequenos e vão ficando maiores de dentro para fora", 30, "Centro", 0x10},
        {"rdbEsquerda", "Deslocamento da esquerda para a direita",
         "Os avisos revelam-se da esquerda para a direita", 54, "Esquerda", 0x1},
        {"rdbDireita", "Deslocamento da direita para a esquerda",
         "Os avisos revelam-se da direita para a esquerda", 78, "Direita", 0x2},
        {"rdbCima", "Surgimento de cima para baixo", "Os avisos revelam-se de cima para baixo", 102,
         "Cima", 0x4},
        {"rdbBaixo", "Surgimento de baixo para cima (padrão)",
         "Os avisos revelam-se de baixo para cima", 126, "Baixo", 0x8},
    };
    for (const Caso& caso : casos) {
        QRadioButton* rdb = botao(caso.nome);
        ASSERT_NE(rdb, nullptr);
        EXPECT_EQ(rdb->text(), QString::fromUtf8(caso.legenda)) << caso.nome;
        EXPECT_EQ(rdb->toolTip(), QString::fromUtf8(caso.dica)) << caso.nome;
        EXPECT_EQ(rdb->geometry(), QRect(0, caso.topo, 260, 13)) << caso.nome;
        EXPECT_EQ(rdb->parentWidget(), pagina.pnlEfeito) << caso.nome;
        QTest::mouseClick(rdb, Qt::LeftButton, {}, QPoint(5, 6));
        EXPECT_EQ(pagina.NomeEfeitoEscolhido(), caso.efeito) << caso.nome;
        EXPECT_EQ(pagina.EfeitoEscolhido(), caso.flags) << caso.nome;
    }
}

// Qt makes radio buttons exclusive among those with the same parent by default. The colours sit on
// the page and the effects on pnlEfeito, so choosing Lilas clears Verde but leaves Cima checked.
TEST_F(TframePersonalizarTest, ColourAndEffectAreIndependentGroups) {
    pagina.rdbVerde->setChecked(true);
    pagina.rdbCima->setChecked(true);
    pagina.rdbLilas->setChecked(true);
    EXPECT_FALSE(pagina.rdbVerde->isChecked());
    EXPECT_TRUE(pagina.rdbCima->isChecked());
    EXPECT_EQ(pagina.CorEscolhida(), "Lilas");
    EXPECT_EQ(pagina.NomeEfeitoEscolhido(), "Cima");
}

TEST_F(TframePersonalizarTest, SelectsOnlyExactStoredNames) {
    pagina.SelecionarCor("Vermelho");
    pagina.SelecionarEfeito("Centro");
    // An unknown or empty name must leave the earlier choice standing rather than clear it.
    pagina.SelecionarCor("preto");
    pagina.SelecionarEfeito("");
    EXPECT_EQ(pagina.CorEscolhida(), "Vermelho");
    EXPECT_EQ(pagina.NomeEfeitoEscolhido(), "Centro");
}

TEST_F(TframePersonalizarTest, TabGoesThroughTheEffectsThenTheColoursInTheirOrder) {
    // The colours go row by row from left to right, as they are placed on the page, which differs
    // from the table order where Azul comes first. nextInFocusChain also returns widgets that take
    // no focus, so anything inserted between two of these buttons fails the test, even if Tab
    // would skip it.
    const char* ordem[] = {"rdbDesbotamento", "rdbCentro", "rdbEsquerda", "rdbDireita",
                           "rdbCima",         "rdbBaixo",  "rdbVermelho", "rdbAmarelo",
                           "rdbVerde",        "rdbAzul",   "rdbLilas",    "rdbPreto"};
    QWidget* atual = botao(ordem[0]);
    for (std::size_t i = 1; i < std::size(ordem); ++i) {
        atual = atual->nextInFocusChain();
        ASSERT_EQ(atual->objectName(), ordem[i]);
    }
}

TEST_F(TframePersonalizarTest, ThePreviewButton) {
    EXPECT_EQ(pagina.btnTestar->geometry(), QRect(660, 191, 53, 30));
    EXPECT_EQ(pagina.btnTestar->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(pagina.btnTestar->toolTip(),
              "Exibe um aviso de exemplo com as configurações que você escolheu");
}

// Counts the MarcarPendencia calls made while it exists. It registers itself on construction and
// must remove itself on destruction, or the registration would outlive this local object.
class PendenciaRegistrada : public SinalPendencia {
public:
    PendenciaRegistrada() { Registrar(this); }
    ~PendenciaRegistrada() { Remover(this); }
    void MarcarPendencia() override { ++marcadas; }
    void EncerrarPendencia() override {}
    int marcadas = 0;
};

QList<TfrmCaixaAlerta*> alertasVisiveis() {
    QList<TfrmCaixaAlerta*> alertas;
    for (QWidget* janela : QApplication::topLevelWidgets()) {
        if (auto* alerta = qobject_cast<TfrmCaixaAlerta*>(janela); alerta && alerta->isVisible())
            alertas << alerta;
    }
    return alertas;
}

TEST_F(TframePersonalizarTest, ThePreviewShowsASampleAlertInTheChosenLookWithoutALink) {
    PendenciaRegistrada pendencia;
    pagina.SelecionarCor("Verde");
    pagina.SelecionarEfeito("Desbotamento");
    QTest::mouseClick(pagina.btnTestar, Qt::LeftButton);

    const QList<TfrmCaixaAlerta*> alertas = alertasVisiveis();
    ASSERT_EQ(alertas.size(), 1);
    TfrmCaixaAlerta* alerta = alertas.first();
    EXPECT_EQ(alerta->findChild<QLabel*>("lblMensagem")->text(),
              "Este é um exemplo de como você verá seus avisos.");
    // Each choice leaves its own trace in the alert: Verde shows the background named after it,
    // and Desbotamento animates windowOpacity. The count of zero further down shows that a sample
    // does not mark anything as pending.
    EXPECT_TRUE(alerta->findChild<QWidget*>("imgFundoVerde")->isVisible());
    EXPECT_FALSE(alerta->findChild<QWidget*>("lblLink")->isVisible());
    EXPECT_EQ(alerta->findChild<QTimer*>("Timer")->interval(), 4000);
    const auto* surgimento = alerta->findChild<QPropertyAnimation*>();
    ASSERT_NE(surgimento, nullptr);
    EXPECT_EQ(surgimento->propertyName(), "windowOpacity");
    EXPECT_EQ(pendencia.marcadas, 0);

    alerta->close();
    // No event loop runs here, so a deletion that closing has posted would stay queued. Delivering
    // it by hand keeps the alert from lingering among the top-level windows that alertasVisiveis
    // walks in a later test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(TframePersonalizarTest, LeavingAnUnchangedPageAsksNothing) {
    guardar("[Personalizar]\r\nCor=Preto\r\nEfeito=Baixo\r\n");
    pagina.SelecionarCor("Preto");
    pagina.SelecionarEfeito("Baixo");
    pagina.VerificarAlteracoes();
    EXPECT_TRUE(respostas.seen().isEmpty());
}

// Only the colour differs, because the file has no Cor key. Efeito keeps its place and Cor is
// added after it, so the order in the file follows the keys already there.
TEST_F(TframePersonalizarTest, SimWritesColourThenEffect) {
    guardar("[Personalizar]\r\nEfeito=Baixo\r\n");
    pagina.SelecionarEfeito("Baixo");
    pagina.rdbVerde->setChecked(true);
    respostas.answer({"btnSim"});
    pagina.VerificarAlteracoes();
    EXPECT_EQ(respostas.titles(), QStringList{"Deseja salvar suas configurações?"});
    EXPECT_EQ(conteudo(), "[Personalizar]\r\nEfeito=Baixo\r\nCor=Verde\r\n");
}

// SelecionarCor finds no "preto", so CorEscolhida stays empty and differs from the file even
// though the user touched nothing. Saving then replaces "preto" with the empty name, while Baixo
// matches and is written back unchanged.
TEST_F(TframePersonalizarTest, AStoredNameOfAnotherCaseCountsAsChangedAndSavesEmpty) {
    guardar("[Personalizar]\r\nCor=preto\r\nEfeito=Baixo\r\n");
    pagina.SelecionarCor("preto");
    pagina.SelecionarEfeito("Baixo");
    respostas.answer({"btnSim"});
    pagina.VerificarAlteracoes();
    EXPECT_EQ(respostas.seen().size(), 1);
    EXPECT_EQ(conteudo(), "[Personalizar]\r\nCor=\r\nEfeito=Baixo\r\n");
}

TEST_F(TframePersonalizarTest, NaoKeepsTheFileAndTheChoice) {
    guardar("[Personalizar]\r\nCor=Preto\r\nEfeito=Baixo\r\n");
    pagina.SelecionarCor("Amarelo");
    pagina.SelecionarEfeito("Desbotamento");
    respostas.answer({"btnNao"});
    pagina.VerificarAlteracoes();
    // Colour and effect both differ, yet a single question covers the two.
    EXPECT_EQ(respostas.seen().size(), 1);
    EXPECT_EQ(conteudo(), "[Personalizar]\r\nCor=Preto\r\nEfeito=Baixo\r\n");
    EXPECT_EQ(pagina.CorEscolhida(), "Amarelo");
    EXPECT_EQ(pagina.EfeitoEscolhido(), 0x80000u);
}

} // namespace
