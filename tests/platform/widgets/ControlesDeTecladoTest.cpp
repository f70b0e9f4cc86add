/*
 * Drives real Qt widgets with simulated keys and clicks to check which of them take the focus,
 * which act on Space and Enter, and how the focus shows on screen. The fixture builds a small
 * window anew for each test and waits until it is active; the tests then send events to its
 * children and count the clicked signals with spies. Both labels are of one class, and only the
 * one that had actWithKeyboard called is expected to answer keys.
 */
#include "platform/widgets/ClickableLabel.h"
#include "platform/widgets/FlatImageButton.h"
#include "support/ui/Acessibilidade.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A window with a field, a picture button, a label that acts and a caption label, made in this
// order.
class ControlesDeTecladoTest : public ::testing::Test {
protected:
    ControlesDeTecladoTest() {
        janela.resize(300, 100);
        campo->setObjectName("campo");
        campo->setGeometry(5, 5, 80, 22);
        botao->setObjectName("botao");
        botao->setGeometry(90, 5, 53, 30);
        link->setObjectName("link");
        link->setText("Clique aqui");
        link->setGeometry(150, 5, 80, 18);
        link->actWithKeyboard();
        legenda->setObjectName("legenda");
        legenda->setText("Legenda");
        legenda->setGeometry(150, 40, 80, 18);
        janela.show();
        janela.activateWindow();
        // A widget holds the keyboard focus only in an active window, so the focus checks could
        // fail if a test began earlier.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&janela));
    }

    // Declared before the children because their initialisers take its address. As their parent it
    // also deletes them. Qt's default Tab order follows the order in which they are made.
    QWidget janela;
    QLineEdit* campo = new QLineEdit(&janela);
    FlatImageButton* botao = new FlatImageButton(&janela);
    ClickableLabel* link = new ClickableLabel(&janela);
    ClickableLabel* legenda = new ClickableLabel(&janela);
};

TEST_F(ControlesDeTecladoTest, TabReachesTheButtonAndTheLinkButNotACaption) {
    EXPECT_EQ(ciclarComTab(campo), QStringList({"campo", "botao", "link"}));
}

TEST_F(ControlesDeTecladoTest, AClickLeavesTheFocusWhereItWas) {
    QSignalSpy cliques(botao, &FlatImageButton::clicked);
    campo->setFocus();

    QTest::mouseClick(botao, Qt::LeftButton);

    EXPECT_EQ(cliques.count(), 1);
    EXPECT_EQ(QApplication::focusWidget(), campo);
}

TEST_F(ControlesDeTecladoTest, SpaceEnterAndReturnPressTheFocusedButtonOrLink) {
    QSignalSpy botaoClicado(botao, &FlatImageButton::clicked);
    QSignalSpy linkClicado(link, &ClickableLabel::clicked);
    const struct {
        QWidget* controle;
        QSignalSpy* cliques;
    } casos[] = {{botao, &botaoClicado}, {link, &linkClicado}};
    for (const auto& caso : casos)
        for (const Qt::Key tecla : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
            caso.controle->setFocus();
            // The spies keep counting through the whole test, so each key is measured against the
            // count just before it: the button's goes from 0 to 3 over the three keys.
            const qsizetype antes = caso.cliques->count();
            QTest::keyClick(caso.controle, tecla);
            EXPECT_EQ(caso.cliques->count(), antes + 1)
                << caso.controle->objectName().toStdString() << " " << tecla;
        }
    // Other keys, and Enter with a modifier, press nothing.
    for (const auto& caso : casos) {
        caso.controle->setFocus();
        const qsizetype antes = caso.cliques->count();
        QTest::keyClick(caso.controle, Qt::Key_A);
        QTest::keyClick(caso.controle, Qt::Key_Return, Qt::ControlModifier);
        EXPECT_EQ(caso.cliques->count(), antes) << caso.controle->objectName().toStdString();
    }
}

TEST_F(ControlesDeTecladoTest, ACaptionTakesNoKeys) {
    QSignalSpy cliques(legenda, &ClickableLabel::clicked);

    // keyClick delivers to the widget it is given, focused or not, so this tests how the label
    // itself treats keys, not just its absence from the Tab order.
    for (const Qt::Key tecla : {Qt::Key_Space, Qt::Key_Return})
        QTest::keyClick(legenda, tecla);

    EXPECT_EQ(cliques.count(), 0);
}

// The ring lies along the edges, in the windows' orange.
TEST_F(ControlesDeTecladoTest, TheFocusedButtonAndLinkShowARing) {
    for (QWidget* controle : std::initializer_list<QWidget*>{botao, link}) {
        campo->setFocus();
        const QImage semFoco = controle->grab().toImage();
        controle->setFocus();
        const QImage comFoco = controle->grab().toImage();

        const QColor borda = comFoco.pixelColor(1, comFoco.height() / 2);
        EXPECT_NE(semFoco.pixelColor(1, semFoco.height() / 2), borda);
        // High red with low blue rules out white and greys, whose channels are equal: a grey with
        // red 201 would have blue 201 and fail the next check.
        EXPECT_GT(borda.red(), 200) << controle->objectName().toStdString();
        EXPECT_LT(borda.blue(), 120) << controle->objectName().toStdString();
    }
}

} // namespace
