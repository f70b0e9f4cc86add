/*
 * Draws a small logo pixel by pixel and returns it as JPEG bytes. gerarLogoJpeg() checks the size,
 * fills an RGB buffer from pixelDoLogo(), then has libjpeg compress it row by row into memory.
 */
#include "tools/demo/LogoDemo.h"

#include <cstdio>
#include <jpeglib.h>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

struct Cor {
    unsigned char r, g, b;
};

// Blue gradient, a gold disc at the left and three white bars like lines of text.
Cor pixelDoLogo(int x, int y, int largura, int altura) {
    // At 240 by 40 the disc has its centre at (20, 20) and a radius of 15.
    const int cx = altura / 2, cy = altura / 2, raio = altura * 3 / 8;
    if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= raio * raio)
        return {0xE8, 0xB9, 0x3A};
    const int inicioBarras = altura + 8;
    const int passo = altura / 5;
    // With a height of 40 the step is 8, so the bars fill rows 8-11, 16-19 and 24-27 and end
    // before x = 220, 180 and 140.
    const int linha = y / passo - 1;
    const bool naBarra = linha >= 0 && linha < 3 && y % passo < altura / 10;
    const int fimBarra = largura - 20 - linha * 40;
    if (naBarra && x >= inicioBarras && x < fimBarra)
        return {0xF4, 0xF6, 0xFA};
    // The tone runs from 0x30 to just under 0x80, so adding 0x40 still fits in a byte.
    const int tom = 0x30 + 0x50 * x / largura;
    return {0x12, static_cast<unsigned char>(0x2A + tom / 4),
            static_cast<unsigned char>(tom + 0x40)};
}

} // namespace

std::string gerarLogoJpeg(int largura, int altura) {
    // Below a height of 5 the bar step would be 0 and divide by zero; from 10 on, the bars are
    // also at least one row thick.
    if (largura <= 0 || altura < 10)
        throw std::invalid_argument("logo size out of range");
    std::vector<unsigned char> pixels(static_cast<size_t>(largura) * altura * 3);
    for (int y = 0; y < altura; ++y)
        for (int x = 0; x < largura; ++x) {
            const Cor cor = pixelDoLogo(x, y, largura, altura);
            unsigned char* p = &pixels[(static_cast<size_t>(y) * largura + x) * 3];
            p[0] = cor.r;
            p[1] = cor.g;
            p[2] = cor.b;
        }

    jpeg_compress_struct compressor{};
    jpeg_error_mgr erros{};
    compressor.err = jpeg_std_error(&erros);
    jpeg_create_compress(&compressor);
    unsigned char* saida = nullptr;
    unsigned long tamanho = 0;
    // Starting from a null buffer, libjpeg allocates and grows it itself. The caller has to free
    // it.
    jpeg_mem_dest(&compressor, &saida, &tamanho);
    compressor.image_width = static_cast<JDIMENSION>(largura);
    compressor.image_height = static_cast<JDIMENSION>(altura);
    compressor.input_components = 3;
    compressor.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set first; the quality comes
    // after, or the defaults would overwrite it.
    jpeg_set_defaults(&compressor);
    jpeg_set_quality(&compressor, 90, TRUE);
    jpeg_start_compress(&compressor, TRUE);
    while (compressor.next_scanline < compressor.image_height) {
        JSAMPROW linha = &pixels[static_cast<size_t>(compressor.next_scanline) * largura * 3];
        jpeg_write_scanlines(&compressor, &linha, 1);
    }
    jpeg_finish_compress(&compressor);
    jpeg_destroy_compress(&compressor);
    // Destroying the compressor does not free the output. This guard does, even if building the
    // string throws.
    std::unique_ptr<unsigned char, decltype(&std::free)> liberar(saida, std::free);
    return std::string(reinterpret_cast<const char*>(saida), tamanho);
}
