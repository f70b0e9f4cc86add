/*
 * Three overloads, one per settings page, feed a single template that compares the page's values
 * with the stored ones, asks, and writes.
 */
#include "app/SaidaPagina.h"

#include "app/Apresentador.h"
#include "settings/ArquivoConfiguracoes.h"

namespace {

template <class Valores>
void oferecer(const Valores& pagina, ArquivoConfiguracoes& arquivo,
              const Apresentador& apresentador) {
    // The comparison comes first, so a page equal to the file raises no question; a refusal leaves
    // the file untouched.
    if (arquivo.difere(pagina) && apresentador.aceitaGravarAlteracoes())
        arquivo.gravarAoSairDaPagina(pagina);
}

} // namespace

void oferecerGravacao(const configuracoes::Notificacoes& pagina, ArquivoConfiguracoes& arquivo,
                      const Apresentador& apresentador) {
    oferecer(pagina, arquivo, apresentador);
}

void oferecerGravacao(const configuracoes::Horarios& pagina, ArquivoConfiguracoes& arquivo,
                      const Apresentador& apresentador) {
    oferecer(pagina, arquivo, apresentador);
}

void oferecerGravacao(const configuracoes::Personalizacao& pagina, ArquivoConfiguracoes& arquivo,
                      const Apresentador& apresentador) {
    oferecer(pagina, arquivo, apresentador);
}
