/*
 * Drives the first-access window through its widgets and checks what it reports to the outside.
 * The window neither calls the service nor writes the file: OK emits acessoPedido with login,
 * password and state, and closing emits fechada. Signal spies collect both, while the account
 * fixture's request count and the configuration file's absence show that nothing else happened.
 * The fixture shows and activates the window before each of its tests, since the focus checks
 * depend on that. The last test builds its own windows to try a state preset by the office.
 */
#include "support/ContaDeTeste.h"
#include "support/ui/Acessibilidade.h"
#include "support/ui/ModalAnswerer.h"
#include "support/ui/Teclado.h"

#include "account/ui/JanelaPrimeiroAcesso.h"
#include "platform/widgets/FlatImageButton.h"
#include "support/Controles.h"
#include "support/ui/DefinidoPeloEscritorio.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <filesystem>
#include <memory>

namespace {

// Opens a fresh window for every test. Controls are looked up by object name, so renaming one in
// the window breaks these tests.
class PrimeiroAcessoTest : public ContaDeTeste {
protected:
    PrimeiroAcessoTest() {
        janela->show();
        janela->activateWindow();
        // QApplication::focusWidget() reports a widget only while its window is active, so the
        // focus tests would see null without this wait.
        EXPECT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    }

    QLineEdit* edtLogin() { return controle<QLineEdit>(janela.get(), "edtLogin"); }
    QLineEdit* edtSenha() { return controle<QLineEdit>(janela.get(), "edtSenha"); }
    QComboBox* cbxUF() { return controle<QComboBox>(janela.get(), "cbxUF"); }
    FlatImageButton* btnOk() { return controle<FlatImageButton>(janela.get(), "btnOk"); }
    FlatImageButton* btnFechar() { return controle<FlatImageButton>(janela.get(), "btnFechar"); }

    void preencher(const QString& login, const QString& senha, const QString& uf) {
        edtLogin()->setText(login);
        edtSenha()->setText(senha);
        cbxUF()->setCurrentText(uf);
    }

    // Declared before the spies because their initialisers use the pointer, and members are built
    // in declaration order. They are destroyed in reverse, so the spies go before the window they
    // watch.
    std::unique_ptr<JanelaPrimeiroAcesso> janela = std::make_unique<JanelaPrimeiroAcesso>();
    // The spies are attached before the constructor body shows the window, so a signal sent while
    // it opens would be counted too.
    QSignalSpy pedidos{janela.get(), &JanelaPrimeiroAcesso::acessoPedido};
    QSignalSpy fechadas{janela.get(), &JanelaPrimeiroAcesso::fechada};

    // Its record of message boxes lets a test show that the window opened none.
    ModalAnswerer caixas;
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
        // Asserted because the pointer is dereferenced on the next line.
        ASSERT_TRUE(label) << rotulo.nome;
        EXPECT_EQ(label->text(), QString::fromUtf8(rotulo.texto));
    }
    EXPECT_EQ(edtLogin()->maxLength(), 30);
    EXPECT_EQ(edtLogin()->toolTip(), "Número da sua OAB ou seu login");
    EXPECT_EQ(edtSenha()->maxLength(), 15);
    EXPECT_EQ(edtSenha()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(cbxUF()->count(), 28);
    // Index -1 means that no state is chosen, so the user has to pick one of the 28 entries.
    EXPECT_EQ(cbxUF()->currentIndex(), -1);
    EXPECT_EQ(cbxUF()->toolTip(), "Selecione a UF (estado) de sua OAB");
    // With TabFocus the button can be reached by keyboard, but a mouse click on it leaves the
    // focus in the field being edited.
    EXPECT_EQ(btnOk()->focusPolicy(), Qt::TabFocus);
    EXPECT_EQ(QApplication::focusWidget(), edtLogin());
}

TEST_F(PrimeiroAcessoTest, EnterMovesTheFocusAroundTheFieldsAndNeverConfirms) {
    edtLogin()->setFocus();
    // The fields form a ring. The Return lap ends back on edtLogin, which is where the lap with
    // the keypad's Enter has to start, so the focus is set just once.
    const QWidget* esperados[] = {edtSenha(), cbxUF(), edtLogin()};
    for (const Qt::Key tecla : {Qt::Key_Return, Qt::Key_Enter})
        for (const QWidget* esperado : esperados) {
            // The key goes to whichever widget has the focus at that moment, so one wrong move
            // also throws off the steps after it.
            QTest::keyClick(QApplication::focusWidget(), tecla);
            EXPECT_EQ(QApplication::focusWidget(), esperado)
                << esperado->objectName().toStdString();
        }
    EXPECT_EQ(pedidosDeLogin(), 0);
    EXPECT_TRUE(janela->isVisible());
}

TEST_F(PrimeiroAcessoTest, TabGoesThroughTheFieldsThenOkAndTheCloseButton) {
    EXPECT_EQ(ciclarComTab(edtLogin()),
              QStringList({"edtLogin", "edtSenha", "cbxUF", "btnOk", "btnFechar"}));
}

// Typing, Tab from field to field and to OK, then Space, Enter or Return on it.
TEST_F(PrimeiroAcessoTest, TheKeyboardAloneAsksForAccess) {
    // The window stays open after a request, so all three keys are tried on the same one. Each
    // pass clears the fields and returns to the login, and the spy must end with one request per
    // key.
    for (const Qt::Key tecla : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        preencher("", "", "");
        edtLogin()->setFocus();
        // Three texts, each followed by Tab, lead from the login through the password and the
        // state to OK. That is asserted before the key is pressed.
        for (const char* texto : {"abc", "s3Cr!t", "SP"}) {
            digitar(QApplication::focusWidget(), texto);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        ASSERT_EQ(QApplication::focusWidget(), btnOk());
        QTest::keyClick(btnOk(), tecla);
    }
    ASSERT_EQ(pedidos.size(), 3);
    for (const QList<QVariant>& pedido : pedidos)
        EXPECT_EQ(pedido, (QVariantList{"abc", "s3Cr!t", "SP"}));
}

TEST_F(PrimeiroAcessoTest, AScreenReaderReadsEachFieldByItsCaption) {
    // An empty list means that no control was found without an accessible name.
    EXPECT_EQ(controlesSemNome(*janela), QStringList());
    const struct {
        QWidget* controle;
        QAccessible::Role papel;
        QString rotulo;
    } campos[] = {
        {edtLogin(), QAccessible::EditableText, "OAB ou usuário"},
        {edtSenha(), QAccessible::EditableText, "Senha"},
        {cbxUF(), QAccessible::ComboBox, "UF"},
    };
    for (const auto& campo : campos) {
        EXPECT_EQ(leitura(campo.controle).papel, campo.papel);
        EXPECT_EQ(leitura(campo.controle).rotulo, campo.rotulo);
    }
    // This state marks the field as a password, so assistive software can avoid reading its
    // content aloud.
    EXPECT_TRUE(leitura(edtSenha()).estado.passwordEdit);
    EXPECT_EQ(leitura(janela.get()).papel, QAccessible::Window);
    EXPECT_EQ(leitura(btnOk()).nome, "OK");
    EXPECT_EQ(leitura(btnFechar()).nome, "Fechar");
}

TEST_F(PrimeiroAcessoTest, FieldsKeepTheCaseTypedAndRefuseWhatTheFileCannotHold) {
    // Ω and ✓ do not exist in Windows-1252 and are dropped, while ç and € do exist there and stay.
    // So "AbΩç" becomes "Abç" and "x€✓y" becomes "x€y", with the case untouched.
    digitar(edtLogin(), QString::fromUtf8("AbΩç"));
    digitar(edtSenha(), QString::fromUtf8("x€✓y"));
    EXPECT_EQ(edtLogin()->text(), QString::fromUtf8("Abç"));
    EXPECT_EQ(edtSenha()->text(), QString::fromUtf8("x€y"));
}

TEST_F(PrimeiroAcessoTest, ClosingTheWindowWritesNothingAndSaysItClosed) {
    // The close button and a plain close() must have the same effect.
    const std::function<void()> fechamentos[] = {[this] { btnFechar()->click(); },
                                                 [this] { janela->close(); }};
    for (const auto& fechar : fechamentos) {
        // The previous pass left the window hidden, so it is shown again. The spy runs across both
        // passes, which is why two signals in total mean one for each way of closing.
        janela->show();
        preencher("abc", "s3Cr!t", "SP");

        fechar();

        EXPECT_FALSE(janela->isVisible());
    }
    EXPECT_EQ(fechadas.size(), 2);
    // The fields were filled in before closing, so this shows that typed credentials are dropped
    // and not sent on.
    EXPECT_EQ(pedidos.size(), 0);
    EXPECT_FALSE(std::filesystem::exists(caminhoConfiguracoes()));
    EXPECT_EQ(pedidosDeLogin(), 0);
}

TEST_F(PrimeiroAcessoTest, OkHandsOnTheCredentialsAsTypedAndKeepsTheWindow) {
    preencher("abc", "s3Cr!t", "SP");

    btnOk()->click();

    ASSERT_EQ(pedidos.size(), 1);
    // The arguments come in the order login, password, state.
    EXPECT_EQ(pedidos[0], (QVariantList{"abc", "s3Cr!t", "SP"}));
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(edtLogin()->text(), "abc");
    EXPECT_TRUE(caixas.seen().isEmpty());
    // No request reached the service, so checking the login is left to whoever receives the
    // signal. The window keeps its text meanwhile, ready for another try.
    EXPECT_EQ(pedidosDeLogin(), 0);
}

// The office's state comes chosen: open to change when only preset, disabled when locked; either
// way it is what OK sends.
TEST(JanelaPrimeiroAcessoPredefinida, StartsWithTheOfficesState) {
    for (const bool bloqueada : {false, true}) {
        // A new window for each pass keeps the first preset from carrying over into the second. It
        // is never shown, since click() works on a button without a visible window.
        JanelaPrimeiroAcesso janela;
        QSignalSpy pedidos(&janela, &JanelaPrimeiroAcesso::acessoPedido);
        // The state is given in lower case and must still select the list's "RJ".
        janela.predefinirUF("rj", bloqueada);
        auto* uf = controle<QComboBox>(&janela, "cbxUF");

        EXPECT_EQ(uf->currentText(), "RJ") << bloqueada;
        EXPECT_EQ(definidoPeloEscritorio(uf), bloqueada) << bloqueada;
        // The usual tooltip is required only while the user can still change the state.
        if (!bloqueada) {
            EXPECT_EQ(uf->toolTip(), "Selecione a UF (estado) de sua OAB");
        }
        controle<QLineEdit>(&janela, "edtLogin")->setText("abc");
        controle<QLineEdit>(&janela, "edtSenha")->setText("s");
        controle<QAbstractButton>(&janela, "btnOk")->click();
        ASSERT_EQ(pedidos.size(), 1) << bloqueada;
        EXPECT_EQ(pedidos[0][2].toString(), "RJ") << bloqueada;
    }
}

} // namespace
