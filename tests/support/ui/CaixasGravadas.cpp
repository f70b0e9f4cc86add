/*
 * Messages and questions alike append one entry to seen_ and draw on the same queue of answers.
 */
#include "support/ui/CaixasGravadas.h"

QStringList CaixasGravadas::titles() const {
    QStringList result;
    for (const QString& entry : seen_)
        result << entry.section('|', 0, 0);
    return result;
}

void CaixasGravadas::mostrarMensagem(const QString& titulo, const QString& mensagem) {
    seen_ << titulo + "|" + mensagem;
    // The answer is discarded but still used up, so a message before a question needs its own.
    proximaResposta();
}

bool CaixasGravadas::mostrarConfirmacao(const QString& titulo, const QString& mensagem) {
    seen_ << titulo + "|" + mensagem;
    return proximaResposta() == "btnSim";
}

QString CaixasGravadas::proximaResposta() {
    return queue_.isEmpty() ? QString() : queue_.takeFirst();
}
