#pragma once

#include "settings/Configuracoes.h"

// Leaving a settings page: when the settings file differs from the page, asks whether to save it
// and, on "Sim", writes the page's keys in its own order. A failed write is thrown on.
void VerificarAlteracoes(const configuracoes::Notificacoes& pagina);
void VerificarAlteracoes(const configuracoes::Horarios& pagina);
void VerificarAlteracoes(const configuracoes::Personalizacao& pagina);

// The question asked before a changed page is saved.
bool PerguntarSeSalva();
