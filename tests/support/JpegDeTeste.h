#pragma once

#include <QColor>
#include <QImage>
#include <string>

// JPEG bytes of the picture, without chroma subsampling, so that colours stay put up to the
// pixel.
std::string codificarJpeg(const QImage& imagem, int qualidade = 95);

// The picture in another format (PNG, BMP...), as a server might wrongly send it.
std::string codificarComo(const QImage& imagem, const char* formato);

// A picture of one colour.
QImage imagemLisa(int largura, int altura, const QColor& cor);

// True when the pixel is close to the colour, as a JPEG round trip leaves it.
bool corProxima(const QColor& pixel, const QColor& esperada);
