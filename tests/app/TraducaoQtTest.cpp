/*
 * Compares Qt's own texts before and after the program's translator is installed on the running
 * application: the context menu of a line edit and the Cancel button of a standard button box.
 */
#include "app/TraducaoQt.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTranslator>
#include <gtest/gtest.h>
#include <memory>

namespace {

QStringList textosDoMenu(QLineEdit& campo) {
    const std::unique_ptr<QMenu> menu(campo.createStandardContextMenu());
    QStringList textos;
    // An action's text may carry its shortcut after a tab, so "&Copy\tCtrl+C" is reduced to
    // "&Copy".
    for (const QAction* acao : menu->actions())
        textos << acao->text().section(u'\t', 0, 0);
    return textos;
}

// A text field's context menu and the buttons of Qt's own dialogs, before and after.
TEST(TraducaoQt, QtsOwnTextsSpeakThePrograms) {
    QLineEdit campo;
    ASSERT_TRUE(textosDoMenu(campo).contains("&Copy"));

    QTranslator* traducao = traduzirTextosDoQt(*QCoreApplication::instance());
    ASSERT_NE(traducao, nullptr)
        << "no qtbase_pt_BR in "
        << QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdString();
    const QStringList textos = textosDoMenu(campo);
    const QDialogButtonBox botoes(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    const QString cancelar = botoes.button(QDialogButtonBox::Cancel)->text();
    // The texts are already copied into strings. Removing the translator before the expectations
    // keeps later tests in this process on Qt's original texts.
    QCoreApplication::removeTranslator(traducao);
    delete traducao;

    EXPECT_TRUE(textos.contains("&Copiar")) << textos.join(", ").toStdString();
    EXPECT_FALSE(textos.contains("&Copy")) << textos.join(", ").toStdString();
    EXPECT_EQ(cancelar, "Cancelar");
}

} // namespace
