#include "app/SaidaPagina.h"

#include "app/Apresentador.h"
#include "settings/AlteracoesPagina.h"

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
