#pragma once

#include "settings/Configuracoes.h"

class Apresentador;
class ArquivoConfiguracoes;

// Leaving a settings page: when the stored settings differ from the page, asks whether to save it
// and, on "Sim", writes the page's keys in its own order. A failed write is thrown on.
void oferecerGravacao(const configuracoes::Notificacoes& pagina, ArquivoConfiguracoes& arquivo,
                      const Apresentador& apresentador);
void oferecerGravacao(const configuracoes::Horarios& pagina, ArquivoConfiguracoes& arquivo,
                      const Apresentador& apresentador);
void oferecerGravacao(const configuracoes::Personalizacao& pagina, ArquivoConfiguracoes& arquivo,
                      const Apresentador& apresentador);
