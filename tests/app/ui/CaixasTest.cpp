#include "app/ui/CaixaConfirmacao.h"
#include "app/ui/CaixaMensagem.h"
#include "support/ui/ModalAnswerer.h"

#include <QAbstractButton>
#include <QLabel>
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
        return [button](QWidget* box) { box->findChild<QAbstractButton*>(button)->click(); };
    };
    const Case cases[] = {
        {click("btnSim"), true, "Sim"},
        {click("btnNao"), false, "Não"},
        {click("btnFechar"), false, "close cross"},
        {[](QWidget* box) { box->close(); }, false, "system close"},
        {[](QWidget* box) {
             QTest::keyClick(box, Qt::Key_Escape);
             QTest::keyClick(box, Qt::Key_Return);
             box->findChild<QAbstractButton*>("btnSim")->click();
         },
         true, "keys answer nothing"},
    };
    for (const Case& c : cases) {
        ModalAnswerer answerer;
        answerer.onNextBox(c.act);
        EXPECT_EQ(CaixaConfirmacao::perguntar("Título", "Texto"), c.expected) << c.name;
        EXPECT_EQ(answerer.seen(), QStringList{"Título|Texto"}) << c.name;
    }
}

TEST(CaixaMensagem, EscapeClosesItAndEnterDoesNot) {
    ModalAnswerer answerer;
    bool stillOpenAfterEnter = false;
    answerer.onNextBox([&](QWidget* box) {
        QTest::keyClick(box, Qt::Key_Return);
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
        size = box->size();
        titleSize = box->findChild<QLabel*>("lblTitulo")->size();
        box->findChild<QAbstractButton*>("btnFechar")->click();
    });
    CaixaMensagem::mostrar(QString(300, 'T'), QString(2000, 'x'));
    EXPECT_EQ(size, QSize(372, 222));
    EXPECT_EQ(titleSize, QSize(322, 14));
}

TEST(Caixas, ABoxOpenedOverAnotherLivesAndDiesOnItsOwn) {
    ModalAnswerer answerer;
    bool innerReturned = false;
    answerer.onNextBox([&](QWidget* outer) {
        // A timer-driven check opens its own box while this one is still shown.
        QTimer::singleShot(0, [&] {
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
    EXPECT_EQ(answerer.titles(), (QStringList{"Externa", "Interna", "Externa"}));
}

} // namespace
