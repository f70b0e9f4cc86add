#pragma once

class ArquivoConfiguracoes;

// The start's choice of first window: the first-access window while [Acesso] Plano is empty (a
// missing file included); the main window otherwise, also when the file cannot be read at all.
bool primeiroAcessoNecessario(const ArquivoConfiguracoes& arquivo);
