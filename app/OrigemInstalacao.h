#pragma once

#include "platform/DpkgFiles.h"
#include "update/ModoAtualizacao.h"

#include <string>

// How this copy is updated, as its installation tells: InstaladoPorPacote when the dpkg database
// in bancoDpkg lists the running executable among the files of the package sentinax, Proprio
// otherwise (a build, a copy unpacked by hand, an install by cmake). The office's system settings
// may still choose PeloPacote.
ModoAtualizacao modoAtualizacaoDaPartida(const std::string& bancoDpkg = kDpkgAdminDir);
