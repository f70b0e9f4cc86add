#include "update/LogoJpeg.h"

#include "platform/AtomicFile.h"
#include "platform/HttpLimits.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
#include <string>

namespace {

struct ErroJpeg {
    jpeg_error_mgr padrao;
    std::jmp_buf salto;
};

// libjpeg cannot unwind by exceptions through its C frames, so its failures jump back to the
// frame that armed the jump; no frame in between holds anything that needs destroying.
[[noreturn]] void abandonar(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErroJpeg*>(info->err)->salto, 1);
}

// Level -1 is a warning about corrupt data, which libjpeg would otherwise decode around.
void tratarMensagem(j_common_ptr info, int nivel) {
    if (nivel < 0)
        abandonar(info);
}

class Descompressao {
public:
    Descompressao() {
        info.err = jpeg_std_error(&erro.padrao);
        erro.padrao.error_exit = abandonar;
        erro.padrao.emit_message = tratarMensagem;
        jpeg_create_decompress(&info);
    }
    ~Descompressao() { jpeg_destroy_decompress(&info); }
    Descompressao(const Descompressao&) = delete;
    Descompressao& operator=(const Descompressao&) = delete;

    jpeg_decompress_struct info{};
    ErroJpeg erro{};
};

// Reads the whole file as libjpeg decodes it, at 1/escala of the picture's size: every byte is
// read at any scale, so a small scale checks a file as strictly as the full decoding does.
bool decodificar(Descompressao& d, const std::string& dados, unsigned escala, QImage& imagem) {
    if (setjmp(d.erro.salto))
        return false;
    jpeg_mem_src(&d.info, reinterpret_cast<const unsigned char*>(dados.data()),
                 static_cast<unsigned long>(dados.size()));
    jpeg_read_header(&d.info, TRUE);
    if (d.info.image_width > kMaiorLadoLogo || d.info.image_height > kMaiorLadoLogo)
        return false;
    d.info.out_color_space = JCS_RGB;
    d.info.scale_num = 1;
    d.info.scale_denom = escala;
    jpeg_start_decompress(&d.info);
    imagem = QImage(static_cast<int>(d.info.output_width), static_cast<int>(d.info.output_height),
                    QImage::Format_RGB888);
    if (imagem.isNull())
        return false;
    while (d.info.output_scanline < d.info.output_height) {
        JSAMPROW linha = imagem.scanLine(static_cast<int>(d.info.output_scanline));
        jpeg_read_scanlines(&d.info, &linha, 1);
    }
    jpeg_finish_decompress(&d.info);
    return true;
}

QImage decodificarEm(const std::string& dados, unsigned escala) {
    Descompressao descompressao;
    QImage imagem;
    if (!decodificar(descompressao, dados, escala, imagem))
        return {};
    return imagem;
}

} // namespace

std::optional<JpegEstrito> JpegEstrito::ler(const std::string& caminho) {
    std::string dados;
    if (readOwnFile(caminho, kSmallDownloadLimits.maxBodyBytes, dados) != FileRead::Done)
        return std::nullopt;
    // An eighth is the smallest scale libjpeg offers, and the cheapest check.
    if (decodificarEm(dados, 8).isNull())
        return std::nullopt;
    return JpegEstrito(std::move(dados));
}

QImage JpegEstrito::decodificar() const {
    return decodificarEm(dados_, 1);
}
