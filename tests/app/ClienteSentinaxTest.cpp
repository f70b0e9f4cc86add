#include "app/ClienteSentinax.h"
#include "account/ui/JanelaPrimeiroAcesso.h"
#include "app/ui/JanelaPrincipal.h"
#include "platform/widgets/FlatImageButton.h"
#include "support/ContaDeTeste.h"
#include "support/Controles.h"
#include "support/EndRequest.h"
#include "support/ui/ModalAnswerer.h"

#include <QComboBox>
#include <QLineEdit>
#include <filesystem>

namespace {

// The start of the client over a service on 127.0.0.1 and a settings folder of its own, on a
// desktop with a notification area.
class ClienteSentinaxTest : public ContaDeTeste {
protected:
    ClienteSentinax cliente{{{}, [] { return true; }, {}}};
    ModalAnswerer caixas;
};

TEST_F(ClienteSentinaxTest, WithoutAnAccountOnlyTheFirstAccessWindowIsShown) {
    cliente.Iniciar();

    ASSERT_NE(cliente.janelaPrimeiroAcesso(), nullptr);
    EXPECT_TRUE(cliente.janelaPrimeiroAcesso()->isVisible());
    EXPECT_EQ(cliente.janelaPrincipal(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(caminhoConfiguracoes()));
}

TEST_F(ClienteSentinaxTest, ClosingTheFirstAccessWindowEndsTheProgram) {
    cliente.Iniciar();

    cliente.janelaPrimeiroAcesso()->close();

    EXPECT_TRUE(endRequestPending());
    EXPECT_EQ(cliente.janelaPrincipal(), nullptr);
}

// The main window's start shows its own boxes (the logo, the version) after the welcome.
TEST_F(ClienteSentinaxTest, AnAcceptedFirstLoginLeavesOnlyTheMainWindowInSight) {
    responder(loginAceito());
    cliente.Iniciar();
    JanelaPrimeiroAcesso* primeiroAcesso = cliente.janelaPrimeiroAcesso();
    controle<QLineEdit>(primeiroAcesso, "edtLogin")->setText("abc");
    controle<QLineEdit>(primeiroAcesso, "edtSenha")->setText("s3Cr!t");
    controle<QComboBox>(primeiroAcesso, "cbxUF")->setCurrentText("SP");
    bool semJanelaPrincipalDuranteACaixa = false;
    caixas.onNextBox([&](QWidget* caixa) {
        semJanelaPrincipalDuranteACaixa = cliente.janelaPrincipal() == nullptr;
        caixa->findChild<QAbstractButton*>("btnFechar")->click();
    });

    controle<FlatImageButton>(primeiroAcesso, "btnOk")->click();

    EXPECT_TRUE(semJanelaPrincipalDuranteACaixa);
    EXPECT_EQ(caixas.seen().first(), "Bem-vindo!|Seu acesso foi liberado.");
    ASSERT_NE(cliente.janelaPrincipal(), nullptr);
    EXPECT_TRUE(cliente.janelaPrincipal()->isVisible());
    EXPECT_FALSE(cliente.janelaPrincipal()->isMinimized());
    EXPECT_FALSE(primeiroAcesso->isVisible());
    EXPECT_FALSE(endRequestPending());
}

TEST_F(ClienteSentinaxTest, WithAnAccountTheMainWindowStartsWithdrawnIntoTheTray) {
    escreverConfiguracoes("[Acesso]\r\nPlano=5\r\n");

    cliente.Iniciar();

    EXPECT_EQ(cliente.janelaPrimeiroAcesso(), nullptr);
    ASSERT_NE(cliente.janelaPrincipal(), nullptr);
    EXPECT_FALSE(cliente.janelaPrincipal()->isVisible());
    EXPECT_TRUE(cliente.janelaPrincipal()->isMinimized());
}

} // namespace
