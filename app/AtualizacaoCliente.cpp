#include "app/ClienteSentinax.h"
#include "app/ui/JanelaPrincipal.h"
#include "update/Atualizacao.h"
#include "update/Logo.h"

// The version check and the account's logo in the header.

void ClienteSentinax::VerificarAtualizacao() {
    ::VerificarAtualizacao(rede_.servico(), rede_.instalador());
}

void ClienteSentinax::BaixarLogo() {
    if (const QImage logo = ObterLogo(rede_.logo()); !logo.isNull())
        janela_->mostrarLogo(logo);
}
