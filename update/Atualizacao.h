#pragma once

#include "service/FabricaServico.h"
#include "update/BaixarArquivo.h"

// Asks the service whether the installed version is current. An offered update is put, when the
// user agrees, on the Desktop for the user to run; a demanded one ends the application. A failed
// question is told; a failed download is not.
void VerificarAtualizacao(const FabricaServico& servico, const BaixarArquivo& baixar);
