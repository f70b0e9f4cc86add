#pragma once

#include <QImage>
#include <string>

// The largest side of a logo we decode; a tiny file can announce a picture of gigabytes.
inline constexpr int kMaiorLadoLogo = 8192;

// Decodes a JPEG file strictly: a file that is not a JPEG, or that libjpeg finds damaged or
// truncated in any way (its warnings included), gives a null image instead of a partly guessed
// picture. So does a picture wider or taller than kMaiorLadoLogo, and a file that is not the user's
// own (see readOwnFile).
QImage carregarJpegEstrito(const std::string& caminho);
