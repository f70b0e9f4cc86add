#pragma once

#include <QString>

// The program's message and confirmation boxes as the presenter reaches them, without depending on
// windows: the client hands its presenter the program's boxes, tests a recorder.
class Caixas {
public:
    virtual ~Caixas() = default;
    virtual void mostrarMensagem(const QString& titulo, const QString& mensagem) = 0;
    // True only for "Sim".
    virtual bool mostrarConfirmacao(const QString& titulo, const QString& mensagem) = 0;
};
