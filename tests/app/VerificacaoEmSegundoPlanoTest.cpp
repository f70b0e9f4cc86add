#include "schedule/Agendador.h"
#include "support/RegistroCapturado.h"
#include "support/ui/CheckWindowFixture.h"

#include <QAction>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <memory>

namespace {

// A check whose call the publisher holds until the test lets it answer. The call's bounds are an
// hour away, so a check that blocked the GUI thread, or an end that waited for the call, would hold
// the test until it is stopped.
class VerificacaoEmSegundoPlanoTest : public CheckWindowFixture {
protected:
    VerificacaoEmSegundoPlanoTest() {
        Rede::Limites limites;
        limites.servico.deadline = std::chrono::hours(1);
        limites.servico.stallTimeout = std::chrono::hours(1);
        cliente = std::make_unique<ClienteSentinax>(
            areaDeTrabalho.sobreEsta({{}, [] { return true; }, limites}));
        cliente->criarJanelaPrincipal(false);
        // The start's own requests are answered before the publisher begins to hold them.
        aguardarCliente(*cliente);
        janela = cliente->janelaPrincipal();
        cliente->paginas();
        // The handler may still run while the fixture goes: it holds nothing of this class.
        servidor.handle([&servidor = servidor, liberada = liberada_](const httplib::Request&,
                                                                     httplib::Response& response) {
            while (!*liberada && servidor.waitUnlessStopping(std::chrono::milliseconds(10))) {
            }
            response.set_content(soapQuantityAnswer(RetornoGetQuantidadePublicacao{
                                     "01", "Você possui 3 publicações.|Última hoje."}),
                                 "text/xml");
        });
    }
    ~VerificacaoEmSegundoPlanoTest() override { liberar(); }

    void liberar() { *liberada_ = true; }
    // Runs events until the publisher holds the check's request.
    void aguardarPedido() {
        ASSERT_TRUE(QTest::qWaitFor([this] { return checks() == 1; }, 30000));
    }

private:
    std::shared_ptr<std::atomic<bool>> liberada_ = std::make_shared<std::atomic<bool>>(false);
};

TEST_F(VerificacaoEmSegundoPlanoTest, TheWindowGoesOnWhileTheCallWaitsAndNoSecondCheckStarts) {
    const RegistroCapturado registro;
    cliente->verificarPublicacoes(MotivoVerificacao::Pedido);
    ASSERT_TRUE(cliente->verificando());
    aguardarPedido();

    bool eventoTratado = false;
    QTimer::singleShot(0, janela, [&] { eventoTratado = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return eventoTratado; }, 30000));
    // "Check now" three times and a scheduled check: none is sent, none waits to be sent.
    for (int vez = 0; vez < 3; ++vez)
        controle<QAction>(janela, "VerificarAgora1")->trigger();
    cliente->findChild<Agendador*>()->avisarIntervalo();
    EXPECT_TRUE(controle<QAction>(janela, "VerificarAgora1")->isEnabled());
    EXPECT_TRUE(visibleAlerts().isEmpty());

    liberar();
    concluirVerificacao();
    QCoreApplication::processEvents();
    EXPECT_EQ(checks(), 1);
    EXPECT_EQ(visibleAlerts().size(), 1);
    EXPECT_FALSE(cliente->verificando());
    // The log tells each dropped check, then the one that ran.
    const QString descartada = "): descartada, outra verificação em andamento";
    const QStringList linhas = registro.linhas("sentinax.check");
    ASSERT_EQ(linhas.size(), 5) << linhas.join('\n').toStdString();
    EXPECT_EQ(linhas.mid(0, 4), (QStringList{"verificação (Verificar Agora" + descartada,
                                             "verificação (Verificar Agora" + descartada,
                                             "verificação (Verificar Agora" + descartada,
                                             "verificação (intervalo" + descartada}));
    EXPECT_TRUE(linhas[4].startsWith("verificação (Verificar Agora): publicações à espera"))
        << linhas[4].toStdString();
}

TEST_F(VerificacaoEmSegundoPlanoTest,
       TheCheckInFlightShowsItsAnswerAsTheSettingsWereWhenItStarted) {
    cliente->verificarPublicacoes(MotivoVerificacao::Pedido);
    aguardarPedido();
    controle<QRadioButton>(janela, "rdbAbrirPubNavegador")->setChecked(true);

    liberar();
    concluirVerificacao();
    EXPECT_EQ(visibleAlerts().size(), 1);
    EXPECT_TRUE(openedUrls.isEmpty());
}

// The end of the program does not wait for the publisher: the call is cancelled.
TEST_F(VerificacaoEmSegundoPlanoTest, TheEndOfTheClientCancelsTheCallInFlight) {
    cliente->verificarPublicacoes(MotivoVerificacao::Pedido);
    aguardarPedido();

    cliente.reset();

    EXPECT_TRUE(visibleAlerts().isEmpty());
    EXPECT_TRUE(caixas.seen().isEmpty());
}

} // namespace
