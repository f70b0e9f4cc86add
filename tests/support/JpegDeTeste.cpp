/*
 * Makes and compares pictures for tests. The JPEG encoder drives libjpeg directly, so that it can
 * turn off chroma subsampling, while other formats go through QImage's own writer.
 */
#include "support/JpegDeTeste.h"

#include <QBuffer>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

std::string codificarJpeg(const QImage& imagem, int qualidade) {
    const QImage rgb = imagem.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct info{};
    jpeg_error_mgr erro{};
    // The error manager must be in place before the compressor is created, as creation itself may
    // report errors.
    info.err = jpeg_std_error(&erro);
    jpeg_create_compress(&info);
    unsigned char* saida = nullptr;
    unsigned long tamanho = 0;
    jpeg_mem_dest(&info, &saida, &tamanho);
    info.image_width = static_cast<JDIMENSION>(rgb.width());
    info.image_height = static_cast<JDIMENSION>(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, qualidade, TRUE);
    // Must follow jpeg_set_defaults, which would put back its own factors with halved chroma.
    for (int c = 0; c < 3; ++c)
        info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // Rows are fetched one by one because QImage pads each to a multiple of four bytes. The
        // cast only suits libjpeg's signature; the encoder reads the row.
        auto* linha = const_cast<JSAMPLE*>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &linha, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Copied before the free below: libjpeg allocated this buffer and leaves it to the caller.
    std::string bytes(reinterpret_cast<const char*>(saida), tamanho);
    std::free(saida);
    return bytes;
}

std::string codificarComo(const QImage& imagem, const char* formato) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    imagem.save(&buffer, formato);
    return bytes.toStdString();
}

QImage imagemLisa(int largura, int altura, const QColor& cor) {
    QImage imagem(largura, altura, QImage::Format_RGB888);
    imagem.fill(cor);
    return imagem;
}

bool corProxima(const QColor& pixel, const QColor& esperada) {
    // A channel may differ by up to 23 either way, so 200 matches 223 but not 224.
    return std::abs(pixel.red() - esperada.red()) < 24 &&
           std::abs(pixel.green() - esperada.green()) < 24 &&
           std::abs(pixel.blue() - esperada.blue()) < 24;
}
