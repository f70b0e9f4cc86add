/*
 * Loads Qt's Portuguese catalogue and installs it, returning null when either step fails.
 */
#include "app/TraducaoQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QTranslator* traduzirTextosDoQt(QCoreApplication& aplicacao) {
    auto* traducao = new QTranslator(&aplicacao);
    if (traducao->load(QStringLiteral("qtbase_pt_BR"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(traducao))
        return traducao;
    // The application would delete it at exit anyway; deleting it now drops the unused translator
    // at once.
    delete traducao;
    return nullptr;
}
