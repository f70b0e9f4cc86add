#include "platform/widgets/FlatImageButton.h"
#include "support/EndRequest.h"
#include "support/ui/CheckWindowFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <atomic>

namespace {

const QString kPerguntaSalvar = "Deseja salvar suas configurações?|Você alterou dados nesta tela. "
                                "Se sair sem salvá-las, eles serão perdidos";

// The access page's changed account, confirmed with "Sim", while the publisher holds ValidaLogin
// until the test lets it answer; its other answers come at once.
class AcessoEmSegundoPlanoTest : public CheckWindowFixture {
protected:
    AcessoEmSegundoPlanoTest() {
        createWindow();
        servidor.handle([this](const httplib::Request& pedido, httplib::Response& resposta) {
            if (pedido.get_header_value("SOAPAction").find("#validaLogin") != std::string::npos)
                while (!liberada_ && servidor.waitUnlessStopping(std::chrono::milliseconds(10))) {
                }
            serve(pedido, resposta);
        });
        answerLogin(loginAceito());
        controle<QLineEdit>(janela, "edtSenha")->setText("Nova");
        caixas.answer({"btnSim"});
    }
    ~AcessoEmSegundoPlanoTest() override { liberada_ = true; }

    std::vector<RecordedRequest> pedidosDeLogin() const { return requestsFor("#validaLogin"); }
    // Clicks the control, then runs events until the publisher holds the account's request.
    void clicarEAguardarPedido(const char* nome) {
        liberada_ = false;
        const size_t antes = pedidosDeLogin().size();
        controle<FlatImageButton>(janela, nome)->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return pedidosDeLogin().size() == antes + 1; }, 30000));
    }
    // Whether the window shows it waits: the busy cursor with Salvar and every tab disabled, never
    // one without the other.
    bool validando() const {
        const bool ocupada = janela->cursor().shape() == Qt::BusyCursor;
        bool desabilitados = !controle<FlatImageButton>(janela, "btnSalvar")->isEnabled();
        for (const char* aba : {"btnAcesso", "btnNotificacoes", "btnHorarios", "btnPersonalizar"})
            desabilitados = desabilitados && !controle<FlatImageButton>(janela, aba)->isEnabled();
        EXPECT_EQ(ocupada, desabilitados);
        return ocupada && desabilitados;
    }
    int paginaMostrada() const {
        return controle<QStackedWidget>(janela, "Notebook1")->currentIndex();
    }
    std::optional<std::string> senhaGravada() const {
        return senhaDoArquivo(IniFile(settingsFilePath()).read("Acesso", "Senha"), pastaDaChave());
    }

    std::atomic<bool> liberada_ = false;
};

// The window goes on meanwhile (it shows and hides), and neither a second save nor a tab sends or
// asks anything; the account goes out as the page shows it, and the save then writes the other
// pages.
TEST_F(AcessoEmSegundoPlanoTest, TheSaveGoesOnWhenTheAnswerIsShownAndNothingIsSentTwice) {
    controle<QLineEdit>(janela, "edtUsuario")->setText("abc");
    controle<QCheckBox>(janela, "chkAvisoSemPublicacao")->setChecked(true);
    QSignalSpy concluida(cliente.get(), &ClienteSentinax::validacaoConcluida);

    clicarEAguardarPedido("btnSalvar");

    bool eventoTratado = false;
    QTimer::singleShot(0, janela, [&] { eventoTratado = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return eventoTratado; }, 30000));
    EXPECT_TRUE(validando());
    controle<QAction>(janela, "Restaurar")->trigger();
    EXPECT_TRUE(janela->isVisible());
    janela->close();
    EXPECT_FALSE(janela->isVisible());
    Q_EMIT controle<FlatImageButton>(janela, "btnSalvar")->clicked();
    Q_EMIT controle<FlatImageButton>(janela, "btnHorarios")->clicked();
    EXPECT_EQ(caixas.seen(), QStringList{kPerguntaSalvar});
    EXPECT_EQ(IniFile(settingsFilePath()).read("Aviso", "SemPub"), "0");

    liberada_ = true;
    ASSERT_TRUE(QTest::qWaitFor([&] { return concluida.size() == 1; }, 30000));
    ASSERT_EQ(pedidosDeLogin().size(), 1u);
    const RecordedRequest pedido = pedidosDeLogin()[0];
    EXPECT_EQ(parameter(pedido, "Usuario"), "ABC");
    EXPECT_EQ(parameter(pedido, "Senha"), "Nova");
    EXPECT_EQ(parameter(pedido, "Uf"), "SP");
    EXPECT_EQ(caixas.seen(), (QStringList{kPerguntaSalvar, "Bem-vindo!|Seu acesso foi liberado."}));
    EXPECT_EQ(senhaGravada(), "Nova");
    EXPECT_EQ(IniFile(settingsFilePath()).read("Aviso", "SemPub"), "1");
    EXPECT_EQ(paginaMostrada(), 0);
    EXPECT_FALSE(validando());
}

// Accepted or refused, the page lets go once its answer is shown, as it always did.
TEST_F(AcessoEmSegundoPlanoTest, TheTabAskedForShowsWhenTheAnswerIsShown) {
    const struct {
        const char* codigo;
        const char* senhaGravada;
    } casos[] = {{"01", "Nova"}, {"03", "segredo"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.codigo);
        RetornoValidaLogin retorno = loginAceito();
        retorno.Codigo = caso.codigo;
        answerLogin(retorno);
        QSignalSpy concluida(cliente.get(), &ClienteSentinax::validacaoConcluida);

        clicarEAguardarPedido("btnHorarios");
        EXPECT_EQ(paginaMostrada(), 0);
        EXPECT_TRUE(validando());

        liberada_ = true;
        ASSERT_TRUE(QTest::qWaitFor([&] { return concluida.size() == 1; }, 30000));
        EXPECT_EQ(caixas.titles().last(), retorno.Titulo.c_str());
        EXPECT_EQ(paginaMostrada(), 2);
        EXPECT_EQ(senhaGravada(), caso.senhaGravada);
        EXPECT_FALSE(validando());

        // The next case leaves the access page again with the account changed.
        controle<FlatImageButton>(janela, "btnAcesso")->click();
        changeStoredSetting("Acesso", "Senha", senhaParaArquivo("segredo", pastaDaChave()));
        caixas.answer({"btnSim"});
    }
}

// Quitting while the publisher thinks: the answer is neither shown nor stored.
TEST_F(AcessoEmSegundoPlanoTest, AnAnswerThatArrivesAfterSairIsNotShown) {
    clicarEAguardarPedido("btnSalvar");

    controle<QAction>(janela, "Sair")->trigger();
    EXPECT_TRUE(endRequestPending());
    liberada_ = true;

    ASSERT_TRUE(QTest::qWaitFor([this] { return !validando(); }, 30000));
    EXPECT_EQ(caixas.seen(), QStringList{kPerguntaSalvar});
    EXPECT_EQ(senhaGravada(), "segredo");
}

} // namespace
