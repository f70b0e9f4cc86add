#include "app/SaidaPagina.h"

#include "account/AcessoArmazenado.h"
#include "account/ValidarAcesso.h"
#include "app/Apresentador.h"
#include "settings/AlteracoesPagina.h"
#include "settings/IniFile.h"
#include "settings/SettingsPath.h"

namespace {

template <class Valores> void oferecer(const Valores& pagina, const Apresentador& apresentador) {
    if (difereDoArquivo(pagina) && apresentador.aceitaGravarAlteracoes())
        gravarAoSairDaPagina(pagina);
}

} // namespace

void oferecerGravacao(const configuracoes::Notificacoes& pagina, const Apresentador& apresentador) {
    oferecer(pagina, apresentador);
}

void oferecerGravacao(const configuracoes::Horarios& pagina, const Apresentador& apresentador) {
    oferecer(pagina, apresentador);
}

void oferecerGravacao(const configuracoes::Personalizacao& pagina,
                      const Apresentador& apresentador) {
    oferecer(pagina, apresentador);
}

AlteracoesAcesso verificarAlteracoesAcesso(const configuracoes::Acesso& pagina,
                                           const FabricaServico& servico,
                                           const Apresentador& apresentador) {
    if (!pagina.completo()) {
        apresentador.mostrarAcessoIncompleto();
        return AlteracoesAcesso::Incompleto;
    }
    if (acessoInalterado(pagina, configuracoes::lerAcesso(IniFile(settingsFilePath()))) ||
        !apresentador.aceitaGravarAlteracoes())
        return AlteracoesAcesso::Mantido;
    ValidarAcesso(pagina.login, pagina.senha, pagina.uf, servico);
    return AlteracoesAcesso::Validado;
}
