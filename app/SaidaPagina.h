#pragma once

#include "settings/Configuracoes.h"

class Apresentador;

// Leaving a settings page: when the settings file differs from the page, asks whether to save it
// and, on "Sim", writes the page's keys in its own order. A failed write is thrown on.
void oferecerGravacao(const configuracoes::Notificacoes& pagina, const Apresentador& apresentador);
void oferecerGravacao(const configuracoes::Horarios& pagina, const Apresentador& apresentador);
void oferecerGravacao(const configuracoes::Personalizacao& pagina,
                      const Apresentador& apresentador);
