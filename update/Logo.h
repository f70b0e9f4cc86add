#pragma once

#include "update/BaixarArquivo.h"

#include <QImage>

// Downloads the account's logo from its address into the user's cache folder and decodes it. A
// failed download or a picture that is no strict JPEG gives a null image (logged).
QImage obterLogo(const BaixarArquivo& baixar, const std::string& endereco);
