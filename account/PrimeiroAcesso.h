#pragma once

#include <QString>

class ArquivoConfiguracoes;

// The start's choice of first window: the first-access window while [Acesso] Plano is empty (a
// missing file included); the main window otherwise, also when the file cannot be read at all.
bool primeiroAcessoNecessario(const ArquivoConfiguracoes& arquivo);

// The state the first-access window starts with: the one in force, the office's preset where the
// user's file has none; none when the file cannot be read.
QString ufDoPrimeiroAcesso(const ArquivoConfiguracoes& arquivo);
