#include "platform/ExecucaoProtegida.h"

#include <QLoggingCategory>
#include <utility>

Q_LOGGING_CATEGORY(lcFalhas, "sentinax.falhas")

namespace {

RelatorFalhas relatorEmUso;

void relatar(const QString& descricao) noexcept {
    qCWarning(lcFalhas) << "failure discarded at a handler's boundary:" << descricao;
    try {
        if (relatorEmUso)
            relatorEmUso(descricao);
    } catch (...) {
        qCWarning(lcFalhas) << "the failure reporter failed as well";
    }
}

} // namespace

RelatorFalhas substituirRelatorFalhas(RelatorFalhas relator) {
    return std::exchange(relatorEmUso, std::move(relator));
}

void executarProtegido(const std::function<void()>& corpo) noexcept {
    try {
        corpo();
    } catch (const std::exception& falha) {
        relatar(QString::fromUtf8(falha.what()));
    } catch (...) {
        relatar(QStringLiteral("Falha desconhecida."));
    }
}
