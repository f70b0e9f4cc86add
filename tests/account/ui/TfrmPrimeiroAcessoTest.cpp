/*
 * Takes the first-access window through the whole login: OK asks the service, an accepted reply is
 * stored, its message is shown in a box and the main window then replaces this one. A refusal
 * shows its message and leaves the window as it was, and closing it asks the program to end. The
 * windows find each other through the globals frmPrimeiroAcesso and frmClienteQuarixAlerta, which
 * the fixture sets and clears around every test.
 */
#include "support/ContaDeTeste.h"

#include "account/ui/TfrmPrimeiroAcesso.h"
#include "app/Janelas.h"
#include "app/TfrmClienteQuarixAlerta.h"
#include "platform/widgets/FlatImageButton.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <filesystem>
#include <memory>

namespace {

class PrimeiroAcessoTest : public ContaDeTeste {
protected:
    PrimeiroAcessoTest() {
        // The global only points at the window, while janela owns it. Members are built before
        // this body runs, so the pointer is already valid.
        frmPrimeiroAcesso = janela.get();
        janela->show();
        janela->activateWindow();
        // Focus can be read through QApplication only once the window is active.
        EXPECT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    }
    ~PrimeiroAcessoTest() override {
        // An accepted login leaves a main window behind, and deleting null does nothing for the
        // other tests. Both globals are reset so that the next test starts without a main window,
        // and this happens before janela destroys the window that frmPrimeiroAcesso points to.
        delete frmClienteQuarixAlerta;
        frmClienteQuarixAlerta = nullptr;
        frmPrimeiroAcesso = nullptr;
    }

    void preencher(const QString& login, const QString& senha, const QString& uf) {
        janela->edtLogin->setText(login);
        janela->edtSenha->setText(senha);
        janela->cbxUF->setCurrentText(uf);
    }

    std::unique_ptr<TfrmPrimeiroAcesso> janela = std::make_unique<TfrmPrimeiroAcesso>();
};

TEST_F(PrimeiroAcessoTest, ShowsTheLoginFieldsEmpty) {
    EXPECT_EQ(janela->objectName(), "frmPrimeiroAcesso");
    EXPECT_EQ(janela->size(), QSize(372, 222));
    EXPECT_TRUE(janela->windowFlags() & Qt::FramelessWindowHint);
    const struct {
        const char* nome;
        const char* texto;
    } rotulos[] = {
        {"lblCabecalho", "Nos campos abaixo, digite as mesmas informações\nque você usa para "
                         "entrar em nosso site."},
        {"lblUsuario", "OAB ou usuário"},
        {"lblSenha", "Senha"},
        {"lblUF", "UF"},
    };
    for (const auto& rotulo : rotulos) {
        const auto* label = janela->findChild<QLabel*>(rotulo.nome);
        ASSERT_TRUE(label) << rotulo.nome;
        EXPECT_EQ(label->text(), QString::fromUtf8(rotulo.texto));
    }
    EXPECT_EQ(janela->edtLogin->maxLength(), 30);
    EXPECT_EQ(janela->edtLogin->toolTip(), "Número da sua OAB ou seu login");
    EXPECT_EQ(janela->edtSenha->maxLength(), 15);
    EXPECT_EQ(janela->edtSenha->echoMode(), QLineEdit::Password);
    EXPECT_EQ(janela->cbxUF->count(), 28);
    EXPECT_EQ(janela->cbxUF->currentIndex(), -1);
    EXPECT_EQ(janela->cbxUF->toolTip(), "Selecione a UF (estado) de sua OAB");
    // The OK button takes no focus at all, neither by Tab nor by mouse, so clicking it leaves the
    // cursor in the field.
    EXPECT_EQ(janela->btnOk->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(QApplication::focusWidget(), janela->edtLogin);
}

TEST_F(PrimeiroAcessoTest, EnterMovesTheFocusAroundTheFieldsAndNeverConfirms) {
    janela->edtLogin->setFocus();
    // Enter goes from login to password to state and back to login. The second key therefore
    // starts its lap where the first one ended.
    const QWidget* esperados[] = {janela->edtSenha, janela->cbxUF, janela->edtLogin};
    for (const Qt::Key tecla : {Qt::Key_Return, Qt::Key_Enter})
        for (const QWidget* esperado : esperados) {
            QTest::keyClick(QApplication::focusWidget(), tecla);
            EXPECT_EQ(QApplication::focusWidget(), esperado)
                << esperado->objectName().toStdString();
        }
    EXPECT_EQ(pedidosDeLogin(), 0);
    EXPECT_TRUE(janela->isVisible());
}

TEST_F(PrimeiroAcessoTest, FieldsKeepTheCaseTypedAndRefuseWhatTheFileCannotHold) {
    digitar(janela->edtLogin, QString::fromUtf8("AbΩç"));
    digitar(janela->edtSenha, QString::fromUtf8("x€✓y"));
    // Letters outside Windows-1252, here Ω and ✓, are refused, while ç and € pass, and the case
    // stays as typed.
    EXPECT_EQ(janela->edtLogin->text(), QString::fromUtf8("Abç"));
    EXPECT_EQ(janela->edtSenha->text(), QString::fromUtf8("x€y"));
}

TEST_F(PrimeiroAcessoTest, ClosingTheWindowWritesNothingAndEndsTheProgram) {
    const std::function<void()> fechamentos[] = {[this] { janela->btnFechar->click(); },
                                                 [this] { janela->close(); }};
    for (const auto& fechar : fechamentos) {
        // The window was hidden by the previous pass and must be open again for the second way of
        // closing it.
        janela->show();
        preencher("abc", "s3Cr!t", "SP");

        fechar();

        EXPECT_FALSE(janela->isVisible());
        // Checked inside the loop, so each way of closing has to ask for the end of the program.
        EXPECT_TRUE(consumirPedidoDeFim());
    }
    EXPECT_FALSE(std::filesystem::exists(caminhoConfiguracoes()));
    EXPECT_EQ(pedidosDeLogin(), 0);
}

TEST_F(PrimeiroAcessoTest, AnAcceptedLoginShowsItsMessageThenOnlyTheMainWindow) {
    responder(loginAceito());
    preencher("abc", "s3Cr!t", "SP");
    // Both flags start as false, so the test also fails if the box never opens and the callback is
    // not run.
    bool arquivoGravadoAntesDaCaixa = false;
    bool semJanelaPrincipalDuranteACaixa = false;
    // The callback has to be registered before the click, because the click does not return while
    // the modal box is open. It is the one moment to see that the file already exists and the main
    // window does not yet. Closing the box from inside lets the click go on.
    caixas.onNextBox([&](QWidget* caixa) {
        arquivoGravadoAntesDaCaixa = std::filesystem::exists(caminhoConfiguracoes());
        semJanelaPrincipalDuranteACaixa = frmClienteQuarixAlerta == nullptr;
        caixa->findChild<QAbstractButton*>("btnFechar")->click();
    });

    janela->btnOk->click();

    EXPECT_TRUE(arquivoGravadoAntesDaCaixa);
    EXPECT_TRUE(semJanelaPrincipalDuranteACaixa);
    // first() needs a list that is not empty, hence the assertion. Title and message are recorded
    // as one text joined by "|".
    ASSERT_FALSE(caixas.seen().isEmpty());
    EXPECT_EQ(caixas.seen().first(), "Bem-vindo!|Seu acesso foi liberado.");
    // The main window must exist before the next lines dereference it.
    ASSERT_TRUE(frmClienteQuarixAlerta);
    EXPECT_TRUE(frmClienteQuarixAlerta->isVisible());
    EXPECT_FALSE(frmClienteQuarixAlerta->isMinimized());
    EXPECT_FALSE(janela->isVisible());
}

TEST_F(PrimeiroAcessoTest, ARejectedLoginKeepsTheWindowAsTyped) {
    RetornoValidaLogin recusa = loginAceito();
    recusa.Codigo = "02";
    recusa.Titulo = "Acesso negado";
    recusa.Mensagem = "Usuário ou senha inválidos.";
    responder(recusa);
    preencher("abc", "errada", "SP");

    janela->btnOk->click();

    // The whole list is compared, so exactly one box may appear.
    EXPECT_EQ(caixas.seen(), QStringList{"Acesso negado|Usuário ou senha inválidos."});
    // After a refusal no main window is created, and the typed values stay so that the user can
    // correct them.
    EXPECT_EQ(frmClienteQuarixAlerta, nullptr);
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(janela->edtLogin->text(), "abc");
    EXPECT_EQ(janela->edtSenha->text(), "errada");
    EXPECT_EQ(janela->cbxUF->currentText(), "SP");
    EXPECT_FALSE(std::filesystem::exists(caminhoConfiguracoes()));
}

} // namespace
