/*
 * Compares a settings page with the settings file or saves it there, opening a new IniFile for
 * each call, so nothing is kept in between. The public overloads only fix the page type for the
 * two templates; the rules come from configuracoes.
 */
#include "settings/AlteracoesPagina.h"

#include "settings/IniFile.h"
#include "settings/SettingsPath.h"

namespace {

// The IniFile turns into a layered view without office settings. Both temporaries last until the
// comparison has returned, as the view needs.
template <class Valores> bool difere(const Valores& pagina) {
    return configuracoes::difereDoArquivo(IniFile(settingsFilePath()), pagina);
}

template <class Valores> void gravar(const Valores& pagina) {
    IniFile arquivo(settingsFilePath());
    // If a write throws, commitChanges is not reached.
    arquivo.beginChanges();
    configuracoes::gravarAoSairDaPagina(arquivo, pagina);
    arquivo.commitChanges();
}

} // namespace

bool difereDoArquivo(const configuracoes::Notificacoes& pagina) {
    return difere(pagina);
}

bool difereDoArquivo(const configuracoes::Horarios& pagina) {
    return difere(pagina);
}

bool difereDoArquivo(const configuracoes::Personalizacao& pagina) {
    return difere(pagina);
}

void gravarAoSairDaPagina(const configuracoes::Notificacoes& pagina) {
    gravar(pagina);
}

void gravarAoSairDaPagina(const configuracoes::Horarios& pagina) {
    gravar(pagina);
}

void gravarAoSairDaPagina(const configuracoes::Personalizacao& pagina) {
    gravar(pagina);
}
