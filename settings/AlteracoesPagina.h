#pragma once

#include "settings/Configuracoes.h"

// Leaving a settings page: whether the settings file differs from what the page shows, and the
// page's own save, its keys in its own order in one write. A failed read or write is thrown on.
bool difereDoArquivo(const configuracoes::Notificacoes& pagina);
bool difereDoArquivo(const configuracoes::Horarios& pagina);
bool difereDoArquivo(const configuracoes::Personalizacao& pagina);

void gravarAoSairDaPagina(const configuracoes::Notificacoes& pagina);
void gravarAoSairDaPagina(const configuracoes::Horarios& pagina);
void gravarAoSairDaPagina(const configuracoes::Personalizacao& pagina);
