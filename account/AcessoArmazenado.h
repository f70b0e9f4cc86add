#pragma once

#include "settings/Configuracoes.h"

// True when the page shows exactly what the file holds. The login field shows capitals, so the
// stored login is compared in capitals; everything else is compared exactly, case included.
bool acessoInalterado(const configuracoes::Acesso& pagina, const configuracoes::Acesso& armazenado);
