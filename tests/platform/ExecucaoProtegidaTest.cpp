#include "platform/ExecucaoProtegida.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <stdexcept>
#include <utility>

namespace {

class ExecucaoProtegidaTest : public ::testing::Test {
protected:
    ExecucaoProtegidaTest() {
        anterior =
            substituirRelatorFalhas([this](const QString& descricao) { relatadas << descricao; });
    }
    ~ExecucaoProtegidaTest() override { substituirRelatorFalhas(std::move(anterior)); }

    QStringList relatadas;
    RelatorFalhas anterior;
};

TEST_F(ExecucaoProtegidaTest, EveryFailureIsReportedAndEndsItsHandler) {
    bool depois = false;
    executarProtegido([&] {
        throw std::runtime_error("arquivo somente leitura");
        depois = true;
    });
    executarProtegido([] { throw 42; });
    executarProtegido([] {});

    EXPECT_FALSE(depois);
    EXPECT_EQ(relatadas, (QStringList{"arquivo somente leitura", "Falha desconhecida."}));
}

TEST_F(ExecucaoProtegidaTest, WithoutAReporterAFailureIsOnlyLogged) {
    substituirRelatorFalhas({});
    executarProtegido([] { throw std::runtime_error("x"); });
    EXPECT_TRUE(relatadas.isEmpty());
}

// The rule is noexcept: a failure of the reporter itself must end there, not in terminate().
TEST_F(ExecucaoProtegidaTest, AFailingReporterStaysInside) {
    int chamadas = 0;
    substituirRelatorFalhas([&](const QString&) {
        ++chamadas;
        throw std::runtime_error("sem tela");
    });
    executarProtegido([] { throw std::runtime_error("x"); });
    executarProtegido([] { throw std::runtime_error("y"); });
    EXPECT_EQ(chamadas, 2);
}

} // namespace
