#pragma once

#include "app/ui/Caixas.h"

#include <QStringList>

// The program's boxes answered as a user would, without any window: every message and question
// handed to these is recorded as "title|text" and takes the next queued answer, where "btnSim" says
// yes to a question and anything else, or nothing queued, says no.
class CaixasGravadas : public Caixas {
public:
    // The object names of the buttons to press, one per box, in order.
    void answer(const QStringList& buttonNames) { queue_ += buttonNames; }
    const QStringList& seen() const { return seen_; }
    QStringList titles() const;

    void mostrarMensagem(const QString& titulo, const QString& mensagem) override;
    bool mostrarConfirmacao(const QString& titulo, const QString& mensagem) override;

private:
    QString proximaResposta();

    QStringList queue_;
    QStringList seen_;
};
