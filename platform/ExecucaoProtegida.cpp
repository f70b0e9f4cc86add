/*
 * Runs a body and turns whatever it throws into a logged warning and an optional report. An empty
 * corpo throws too, and is reported likewise.
 */
#include "platform/ExecucaoProtegida.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcFalhas, "sentinax.falhas")

namespace {

void relatar(const QString& descricao, const RelatorFalhas& relator) noexcept {
    qCWarning(lcFalhas) << "failure discarded at a handler's boundary:" << descricao;
    // An exception leaving this noexcept function would end the program, so the reporter's own
    // failure is only logged.
    try {
        if (relator)
            relator(descricao);
    } catch (...) {
        qCWarning(lcFalhas) << "the failure reporter failed as well";
    }
}

} // namespace

void executarProtegido(const std::function<void()>& corpo, const RelatorFalhas& relator) noexcept {
    try {
        corpo();
    } catch (const std::exception& falha) {
        relatar(QString::fromUtf8(falha.what()), relator);
    } catch (...) {
        relatar(QStringLiteral("Falha desconhecida."), relator);
    }
}
