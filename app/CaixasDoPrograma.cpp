/*
 * Hands each box request to the dialog class that draws it, and returns the user's answer to a
 * confirmation.
 */
#include "app/CaixasDoPrograma.h"

#include "app/CaixaConfirmacao.h"
#include "app/CaixaMensagem.h"

void CaixasDoPrograma::mostrarMensagem(const QString& titulo, const QString& mensagem) {
    TfrmCaixaMensagem::MostrarMensagem(titulo, mensagem);
}

bool CaixasDoPrograma::mostrarConfirmacao(const QString& titulo, const QString& mensagem) {
    return TfrmCaixaConfirmacao::MostrarConfirmacao(titulo, mensagem);
}
