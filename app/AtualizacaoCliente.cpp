#include "app/ClienteSentinax.h"
#include "app/FluxoAtualizacao.h"
#include "app/ui/JanelaPrincipal.h"
#include "update/Logo.h"

// The version check and the account's logo in the header.

void ClienteSentinax::VerificarAtualizacao() {
    verificarAtualizacao(rede_.servico(), rede_.instalador(), apresentador_);
}

void ClienteSentinax::BaixarLogo() {
    if (const QImage logo = ObterLogo(rede_.logo()); !logo.isNull())
        janela_->mostrarLogo(logo);
    else
        apresentador_.mostrarFalhaConexao();
}
