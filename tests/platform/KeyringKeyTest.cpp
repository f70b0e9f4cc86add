#include "platform/KeyringKey.h"
#include "support/ChaveiroDeTeste.h"
#include "support/VoltasDoLaco.h"

#include <QObject>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>
#include <thread>

namespace {

using Status = KeyringReply::Status;

struct Resolucao {
    const char* caso;
    std::vector<KeyringReply> respostas; // to the read, then to the write if one is asked
    std::vector<bool> pedidosSaoGravacoes;
    // The key remembered: the one read, the one created (what the write kept), or none.
    enum class Chave { Lida, Criada, Nenhuma } chave;

    friend void PrintTo(const Resolucao& resolucao, std::ostream* saida) {
        *saida << resolucao.caso;
    }
};

class KeyringKeyResolution : public ::testing::TestWithParam<Resolucao> {};

// One keyring call after another, each answered from the keyring's thread; the outcome is then
// remembered for the process without asking again.
TEST_P(KeyringKeyResolution, RemembersWhatTheKeyringsAnswersComeTo) {
    const Resolucao& caso = GetParam();
    ChaveiroDeTeste chaveiro;
    QObject contexto;
    int prontos = 0;
    const KeyringKeySubscription inscricao = prepareKeyringKey(&contexto, [&] { ++prontos; });

    for (const KeyringReply& resposta : caso.respostas) {
        EXPECT_EQ(prontos, 0);
        ASSERT_TRUE(chaveiro.responder(resposta));
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return prontos == 1; }, 10000));

    std::vector<bool> gravacoes;
    for (const auto& pedido : chaveiro.pedidos()) {
        EXPECT_EQ(pedido.nome, "chave");
        gravacoes.push_back(pedido.gravado.has_value());
    }
    EXPECT_EQ(gravacoes, caso.pedidosSaoGravacoes);
    std::optional<std::string> esperada;
    if (caso.chave == Resolucao::Chave::Lida)
        esperada = std::string(32, 'k');
    if (caso.chave == Resolucao::Chave::Criada) {
        esperada = QByteArray::fromBase64(QByteArray::fromStdString(*chaveiro.pedidos()[1].gravado))
                       .toStdString();
        EXPECT_EQ(esperada->size(), 32u);
    }
    EXPECT_EQ(keyringKey(), esperada);
    bool deNovo = false;
    const KeyringKeySubscription outra = prepareKeyringKey(&contexto, [&] { deNovo = true; });
    EXPECT_TRUE(deNovo);
    EXPECT_EQ(chaveiro.pedidos().size(), caso.pedidosSaoGravacoes.size());
}

INSTANTIATE_TEST_SUITE_P(
    Respostas, KeyringKeyResolution,
    ::testing::Values(
        Resolucao{"kept", {chaveGuardada('k')}, {false}, Resolucao::Chave::Lida},
        Resolucao{"missing, then kept",
                  {{Status::Missing, {}}, {Status::Done, {}}},
                  {false, true},
                  Resolucao::Chave::Criada},
        Resolucao{"refused", {{Status::Failed, {}}}, {false}, Resolucao::Chave::Nenhuma},
        Resolucao{"missing, creation refused",
                  {{Status::Missing, {}}, {Status::Failed, {}}},
                  {false, true},
                  Resolucao::Chave::Nenhuma},
        Resolucao{"damaged", {{Status::Done, "c2hvcnQ="}}, {false}, Resolucao::Chave::Nenhuma}),
    [](const auto& info) {
        std::string nome = info.param.caso;
        std::erase_if(nome, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
        return nome;
    });

// The keyring's prompt may take the person any time: nothing gives up, and the thread's event loop
// runs meanwhile.
TEST(KeyringKey, TheAnswerIsAwaitedWhileTheEventLoopRuns) {
    ChaveiroDeTeste chaveiro;
    QObject contexto;
    bool pronto = false;
    const KeyringKeySubscription inscricao = prepareKeyringKey(&contexto, [&] { pronto = true; });

    ASSERT_TRUE(lacoGirou());
    EXPECT_FALSE(pronto);
    EXPECT_EQ(chaveiro.pedidos().size(), 1u);

    ASSERT_TRUE(chaveiro.responder(chaveGuardada('k')));
    EXPECT_TRUE(QTest::qWaitFor([&] { return pronto; }, 10000));
    EXPECT_EQ(keyringKey(), std::string(32, 'k'));
}

// A thread that needs the key before it is known (the diagnostic tool) waits for the answer rather
// than taking the file's key.
TEST(KeyringKey, AThreadThatAsksBeforeTheAnswerWaitsForIt) {
    ChaveiroDeTeste chaveiro;
    std::optional<std::string> lida;
    std::thread leitor([&] { lida = keyringKey(); });

    const bool pedida = QTest::qWaitFor([&] { return chaveiro.pedidos().size() == 1; }, 10000);
    EXPECT_TRUE(lacoGirou());
    chaveiro.responder(chaveGuardada('k'));
    leitor.join();

    EXPECT_TRUE(pedida);
    EXPECT_EQ(lida, std::string(32, 'k'));
}

// A context drops its subscription before it goes (the client does so in its destructor): what
// it subscribed is never run, while the others' still are.
TEST(KeyringKey, ADroppedSubscriptionIsNeverRun) {
    ChaveiroDeTeste chaveiro;
    QObject contexto;
    bool largada = false;
    bool mantida = false;
    std::optional<KeyringKeySubscription> inscricao =
        prepareKeyringKey(&contexto, [&] { largada = true; });
    const KeyringKeySubscription outra = prepareKeyringKey(&contexto, [&] { mantida = true; });

    inscricao.reset();
    ASSERT_TRUE(chaveiro.responder({Status::Failed, {}}));

    ASSERT_TRUE(QTest::qWaitFor([&] { return mantida; }, 10000));
    QCoreApplication::processEvents();
    EXPECT_FALSE(largada);
}

// The unit tests run with no session bus: no keyring to ask, the file's key at once.
TEST(KeyringKey, WithoutAKeyringServiceTheOutcomeIsKnownAtOnce) {
    forgetKeyringKey();
    QObject contexto;
    bool pronto = false;

    const KeyringKeySubscription inscricao = prepareKeyringKey(&contexto, [&] { pronto = true; });

    EXPECT_TRUE(pronto);
    EXPECT_EQ(keyringKey(), std::nullopt);
}

} // namespace
