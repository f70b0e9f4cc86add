#pragma once

#include <string>

// A JPEG picture for the demo account's logo: a blue band with a few shapes, drawn and encoded
// at run time.
std::string gerarLogoJpeg(int largura = 240, int altura = 40);
