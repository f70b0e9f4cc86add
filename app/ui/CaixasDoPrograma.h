#pragma once

#include "app/ui/Caixas.h"

// The program's own message and confirmation boxes, each call with a box of its own.
class CaixasDoPrograma : public Caixas {
public:
    void mostrarMensagem(const QString& titulo, const QString& mensagem) override;
    bool mostrarConfirmacao(const QString& titulo, const QString& mensagem) override;
};
