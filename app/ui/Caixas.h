#pragma once

#include <QString>

// The program's message and confirmation boxes as the code that must tell or ask the user reaches
// them, without depending on windows. The application installs its boxes at start.
class Caixas {
public:
    virtual ~Caixas() = default;
    virtual void mostrarMensagem(const QString& titulo, const QString& mensagem) = 0;
    // True only for "Sim".
    virtual bool mostrarConfirmacao(const QString& titulo, const QString& mensagem) = 0;
};

// Makes these the boxes in use and returns the ones they replace; the caller keeps ownership.
Caixas* instalarCaixas(Caixas* caixas);

// Through the boxes in use. With none installed the message is only logged and the question is
// answered no.
void mostrarCaixaMensagem(const QString& titulo, const QString& mensagem);
bool mostrarCaixaConfirmacao(const QString& titulo, const QString& mensagem);
