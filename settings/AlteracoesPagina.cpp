#include "settings/AlteracoesPagina.h"

#include "platform/Caixas.h"
#include "settings/IniFile.h"
#include "settings/SettingsPath.h"

namespace {

template <class Valores> void salvarSeDifere(const Valores& pagina) {
    IniFile arquivo(settingsFilePath());
    if (!configuracoes::difereDoArquivo(arquivo, pagina) || !PerguntarSeSalva())
        return;
    arquivo.beginChanges();
    configuracoes::gravarAoSairDaPagina(arquivo, pagina);
    arquivo.commitChanges();
}

} // namespace

void VerificarAlteracoes(const configuracoes::Notificacoes& pagina) {
    salvarSeDifere(pagina);
}

void VerificarAlteracoes(const configuracoes::Horarios& pagina) {
    salvarSeDifere(pagina);
}

void VerificarAlteracoes(const configuracoes::Personalizacao& pagina) {
    salvarSeDifere(pagina);
}

bool PerguntarSeSalva() {
    return MostrarConfirmacao(
        "Deseja salvar suas configurações?",
        "Você alterou dados nesta tela. Se sair sem salvá-las, eles serão perdidos");
}
