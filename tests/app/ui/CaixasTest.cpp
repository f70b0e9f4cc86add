/*
 * Opens the confirmation box, the message box and the download window as real widgets and works
 * them with clicks and keys. The call that shows a box returns only when the box is closed, so a
 * test first gives ModalAnswerer a callback that acts on the open box, then makes the call and
 * checks its result and the "title|text" entries seen. Widgets are found by object name, so
 * renaming one in the program breaks these tests.
 */
#include "app/ui/CaixaConfirmacao.h"
#include "app/ui/CaixaMensagem.h"
#include "app/ui/JanelaDownload.h"
#include "support/ui/Acessibilidade.h"
#include "support/ui/ModalAnswerer.h"

#include <QApplication>
#include <map>

#include <QAbstractButton>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(CaixaConfirmacao, OnlySimAnswersYes) {
    struct Case {
        std::function<void(QWidget*)> act;
        bool expected;
        const char* name;
    };
    const auto click = [](const char* button) {
        // The name is captured by value, because the returned function runs after this call has
        // ended.
        return [button](QWidget* box) { box->findChild<QAbstractButton*>(button)->click(); };
    };
    const Case cases[] = {
        {click("btnSim"), true, "Sim"},
        {click("btnNao"), false, "Não"},
        {click("btnFechar"), false, "close cross"},
        {[](QWidget* box) { box->close(); }, false, "system close"},
        {[](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); }, false, "Escape"},
        {[](QWidget* box) {
             // The keys go to the box itself, not to a button, since Return on a focused button
             // does press it. If either key answered No, the click that follows could not turn the
             // result into true.
             QTest::keyClick(box, Qt::Key_Return);
             QTest::keyClick(box, Qt::Key_Y);
             box->findChild<QAbstractButton*>("btnSim")->click();
         },
         true, "other keys answer nothing"},
    };
    for (const Case& c : cases) {
        // A new one for each case, so that `seen` holds only the box of this case.
        ModalAnswerer answerer;
        answerer.onNextBox(c.act);
        EXPECT_EQ(CaixaConfirmacao::perguntar("Título", "Texto"), c.expected) << c.name;
        EXPECT_EQ(answerer.seen(), QStringList{"Título|Texto"}) << c.name;
    }
}

// Tab goes round the box's buttons from the first one; the focused button is pressed with Space,
// Enter or Return.
TEST(Caixas, TabVisitsTheButtonsAndTheKeyboardPressesTheFocusedOne) {
    // `resposta` is compared only for confirmations. The message box gives no answer, so the false
    // in its rows is never checked.
    const struct {
        bool confirmacao;
        const char* botao;
        Qt::Key tecla;
        bool resposta;
    } casos[] = {
        {true, "btnSim", Qt::Key_Space, true},
        {true, "btnSim", Qt::Key_Return, true},
        {true, "btnNao", Qt::Key_Enter, false},
        {true, "btnFechar", Qt::Key_Space, false},
        {false, "btnFechar", Qt::Key_Return, false},
        {false, "btnFecharPrincipal", Qt::Key_Space, false},
    };
    for (const auto& caso : casos) {
        ModalAnswerer answerer;
        QStringList ordem;
        QWidget* foco = nullptr;
        answerer.onNextBox([&](QWidget* box) {
            // Until the window is active, the application may have no focus widget to start the
            // round from.
            ASSERT_TRUE(QTest::qWaitForWindowActive(box));
            // Read before anything moves the focus, so the round starts at the button the box
            // itself chose to focus.
            foco = QApplication::focusWidget();
            ordem = ciclarComTab(foco);
            QWidget* botao = box->findChild<QWidget*>(caso.botao);
            // The round has moved the focus, so the button under test has to receive it again
            // before the key.
            botao->setFocus();
            QTest::keyClick(botao, caso.tecla);
        });
        if (caso.confirmacao) {
            EXPECT_EQ(CaixaConfirmacao::perguntar("Título", "Texto"), caso.resposta) << caso.botao;
            EXPECT_EQ(ordem, QStringList({"btnNao", "btnSim", "btnFechar"}));
        } else {
            CaixaMensagem::mostrar("Título", "Texto");
            EXPECT_EQ(ordem, QStringList({"btnFechar", "btnFecharPrincipal"}));
        }
        EXPECT_EQ(answerer.seen().size(), 1) << caso.botao;
    }
}

// A screen reader reads a dialog named by its title, with its text as the description, and every
// button by what its picture says.
TEST(Caixas, AreDialogsAScreenReaderReads) {
    // The same object name can read differently: btnFechar is "Fechar" in the confirmation but
    // "OK" in the message box, where btnFecharPrincipal is "Fechar".
    const struct {
        std::function<void()> mostrar;
        std::map<QString, QString> botoes;
    } casos[] = {
        {[] { CaixaConfirmacao::perguntar("Título", "Texto"); },
         {{"btnSim", "Sim"}, {"btnNao", "Não"}, {"btnFechar", "Fechar"}}},
        {[] { CaixaMensagem::mostrar("Título", "Texto"); },
         {{"btnFechar", "OK"}, {"btnFecharPrincipal", "Fechar"}}},
    };
    for (const auto& caso : casos) {
        ModalAnswerer answerer;
        answerer.onNextBox([&](QWidget* box) {
            const Leitura caixa = leitura(box);
            EXPECT_EQ(caixa.papel, QAccessible::Dialog);
            EXPECT_EQ(caixa.nome, "Título");
            EXPECT_EQ(caixa.descricao, "Texto");
            EXPECT_EQ(leitura(box->findChild<QWidget*>("lblTitulo")).nome, "Título");
            EXPECT_EQ(leitura(box->findChild<QWidget*>("lblMensagem")).nome, "Texto");
            for (const auto& [botao, nome] : caso.botoes) {
                const Leitura lida = leitura(box->findChild<QWidget*>(botao));
                EXPECT_EQ(lida.papel, QAccessible::Button) << botao.toStdString();
                EXPECT_EQ(lida.nome, nome) << botao.toStdString();
            }
            EXPECT_EQ(controlesSemNome(*box), QStringList());
            // Closes the box; until then the call in `mostrar` does not return.
            QTest::keyClick(box, Qt::Key_Escape);
        });
        caso.mostrar();
        EXPECT_EQ(answerer.seen().size(), 1);
    }
}

// The download's window reads as a dialog with named buttons, Tab goes round them and Escape asks
// to cancel, as "Cancelar" does.
TEST(JanelaDownload, IsADialogUsedWithTheKeyboard) {
    // This window is opened with show(), which returns at once, so the test works on it directly,
    // without ModalAnswerer.
    JanelaDownload janela("instalador.exe");
    QSignalSpy cancelamentos(&janela, &JanelaDownload::cancelamentoPedido);
    janela.show();
    janela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));

    EXPECT_EQ(leitura(&janela).papel, QAccessible::Dialog);
    EXPECT_EQ(leitura(&janela).nome, "Baixando a atualização");
    EXPECT_EQ(controlesSemNome(janela), QStringList());
    EXPECT_EQ(leitura(janela.findChild<QWidget*>("btnCancelar")).nome, "Cancelar");
    EXPECT_EQ(ciclarComTab(janela.findChild<QWidget*>("btnCancelar")),
              QStringList({"btnCancelar", "btnFecharPrincipal"}));

    // Space presses the focused button and Escape asks on its own, one signal each. The count of
    // two also shows that the first request leaves the window able to take the second key.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(cancelamentos.count(), 2);
}

TEST(CaixaMensagem, EscapeClosesItAndEnterDoesNot) {
    ModalAnswerer answerer;
    bool stillOpenAfterEnter = false;
    answerer.onNextBox([&](QWidget* box) {
        QTest::keyClick(box, Qt::Key_Return);
        // Has to be read before Escape, which closes the box in either case.
        stillOpenAfterEnter = box->isVisible();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    CaixaMensagem::mostrar("Aviso", "Texto");
    EXPECT_TRUE(stillOpenAfterEnter);
    EXPECT_EQ(answerer.seen(), QStringList{"Aviso|Texto"});
}

TEST(CaixaMensagem, LongTextsAreClippedAndTheBoxKeepsItsSize) {
    ModalAnswerer answerer;
    QSize size;
    QSize titleSize;
    answerer.onNextBox([&](QWidget* box) {
        // The sizes are copied while the box is open, since it is out of reach once `mostrar`
        // returns.
        size = box->size();
        titleSize = box->findChild<QLabel*>("lblTitulo")->size();
        box->findChild<QAbstractButton*>("btnFechar")->click();
    });
    CaixaMensagem::mostrar(QString(300, 'T'), QString(2000, 'x'));
    // A title of 300 characters and a message of 2000 must leave the box at 372 by 222 and the
    // title at 322 by 14, instead of stretching them to fit.
    EXPECT_EQ(size, QSize(372, 222));
    EXPECT_EQ(titleSize, QSize(322, 14));
}

TEST(Caixas, ABoxOpenedOverAnotherLivesAndDiesOnItsOwn) {
    ModalAnswerer answerer;
    bool innerReturned = false;
    answerer.onNextBox([&](QWidget* outer) {
        // A timer-driven check opens its own box while this one is still shown.
        QTimer::singleShot(0, [&] {
            // Runs inside the event loop of the outer box, and blocks there until the inner one is
            // closed. The flag is therefore set while the outer call is still waiting.
            CaixaMensagem::mostrar("Interna", "");
            innerReturned = true;
        });
        Q_UNUSED(outer);
    });
    answerer.onNextBox(
        [](QWidget* inner) { inner->findChild<QAbstractButton*>("btnFecharPrincipal")->click(); });
    const bool answer = CaixaConfirmacao::perguntar("Externa", "");
    EXPECT_TRUE(innerReturned);
    EXPECT_FALSE(answer);
    // The outer box is listed again after the inner one, so closing the inner box left it open.
    EXPECT_EQ(answerer.titles(), (QStringList{"Externa", "Interna", "Externa"}));
}

} // namespace
