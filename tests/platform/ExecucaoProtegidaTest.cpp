/*
 * Checks that a handler's exception never gets past executarProtegido or the callable that
 * protegido returns. The handlers throw on purpose; the tests then look at what the reporter
 * collected and whether the code after the throw ran.
 */
#include "platform/ExecucaoProtegida.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

class ExecucaoProtegidaTest : public ::testing::Test {
protected:
    QStringList relatadas;
    const RelatorFalhas relator = [this](const QString& descricao) { relatadas << descricao; };
};

TEST_F(ExecucaoProtegidaTest, EveryFailureIsReportedAndEndsItsHandler) {
    bool depois = false;
    executarProtegido(
        [&] {
            throw std::runtime_error("arquivo somente leitura");
            depois = true;
        },
        relator);
    executarProtegido([] { throw 42; }, relator);
    executarProtegido([] {}, relator);

    // The assignment after the throw was not reached, so a failure ends the handler rather than
    // resuming it.
    EXPECT_FALSE(depois);
    // Three calls give two entries: the std::exception is reported by its what(), the thrown int
    // by the fixed text, and the empty handler not at all.
    EXPECT_EQ(relatadas, (QStringList{"arquivo somente leitura", "Falha desconhecida."}));
}

TEST_F(ExecucaoProtegidaTest, WithoutAReporterAFailureIsOnlyLogged) {
    bool depois = false;
    executarProtegido([&] {
        throw std::runtime_error("x");
        depois = true;
    });
    // The wrapper is called with two arguments although the handler takes none, so it must accept
    // and drop them.
    protegido([] { throw std::runtime_error("y"); })(1, QString("argumento"));
    EXPECT_FALSE(depois);
    EXPECT_TRUE(relatadas.isEmpty());
}

// The rule is noexcept: a failure of the reporter itself must end there, not in terminate().
TEST_F(ExecucaoProtegidaTest, AFailingReporterStaysInside) {
    int chamadas = 0;
    const RelatorFalhas falho = [&](const QString&) {
        ++chamadas;
        throw std::runtime_error("sem tela");
    };
    executarProtegido([] { throw std::runtime_error("x"); }, falho);
    executarProtegido([] { throw std::runtime_error("y"); }, falho);
    EXPECT_EQ(chamadas, 2);
}

} // namespace
