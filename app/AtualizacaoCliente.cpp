#include "app/ClienteSentinax.h"
#include "app/FluxoAtualizacao.h"
#include "app/ui/JanelaPrincipal.h"
#include "update/Logo.h"

// The version check and the account's logo in the header.

void ClienteSentinax::verificarVersao() {
    if (verificarAtualizacao(rede_.servico(), rede_.instalador(), arquivo_, apresentador_,
                             dependencias_.pastasUsuario.home))
        encerrar();
}

void ClienteSentinax::baixarLogo() {
    if (std::optional<JpegEstrito> logo =
            obterLogo(rede_.logo(), arquivo_.urlImagem().toStdString()))
        janela_->mostrarLogo(std::move(*logo));
    else
        apresentador_.mostrarFalhaConexao();
}
