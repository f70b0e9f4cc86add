#pragma once

#include "update/BaixarArquivo.h"
#include "update/LogoJpeg.h"

#include <optional>

// Downloads the account's logo from its address into the user's cache folder and checks it. A
// failed download (logged) or a picture that is no strict JPEG gives nothing. The log's info line
// (sentinax.update) tells the result, the bytes received and the milliseconds.
std::optional<JpegEstrito> obterLogo(const BaixarArquivo& baixar, const std::string& endereco);
