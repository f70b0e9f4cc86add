#pragma once

#include "service/FabricaServico.h"
#include "update/BaixarArquivo.h"

#include <string>

class Apresentador;
class ArquivoConfiguracoes;

// The version check at start: asks the service about the version the settings file names. An
// offered update is put, when the user agrees, on the Desktop of the user whose home is
// pastaPessoal, for the user to run. True when the service demands the update: the application
// must then end. A failed question is told; a failed download is not.
[[nodiscard]] bool verificarAtualizacao(const FabricaServico& servico, const BaixarArquivo& baixar,
                                        const ArquivoConfiguracoes& arquivo,
                                        const Apresentador& apresentador,
                                        const std::string& pastaPessoal);
