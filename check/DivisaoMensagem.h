#pragma once

#include <QString>

// The service's Mensagem holds the count sentence and the date sentence joined by a bar, the date
// preceded by one separator character after the bar.
struct MensagemDividida {
    QString contagem;
    QString data;
    bool operator==(const MensagemDividida&) const = default;
};

// Splits at the first bar. Without a bar the count is empty and the date is the whole text less
// its first character.
MensagemDividida dividirMensagem(const QString& mensagem);
