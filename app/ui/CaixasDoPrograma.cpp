/*
 * Implements the Caixas interface by forwarding each call to the static function that opens the
 * matching modal box.
 */
#include "app/ui/CaixasDoPrograma.h"

#include "app/ui/CaixaConfirmacao.h"
#include "app/ui/CaixaMensagem.h"

void CaixasDoPrograma::mostrarMensagem(const QString& titulo, const QString& mensagem) {
    CaixaMensagem::mostrar(titulo, mensagem);
}

bool CaixasDoPrograma::mostrarConfirmacao(const QString& titulo, const QString& mensagem) {
    return CaixaConfirmacao::perguntar(titulo, mensagem);
}
