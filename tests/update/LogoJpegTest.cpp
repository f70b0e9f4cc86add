/*
 * Writes JPEG files to a temporary folder and checks which of them JpegEstrito accepts and what
 * picture it decodes. The usual path is an image in memory, encoded to bytes, stored by gravar()
 * and read back through desenho() or JpegEstrito::ler(). Refusals cover damaged or foreign
 * content, files reached through a link or writable by the group, and pictures over the size
 * limit.
 */
#include "support/JpegDeTeste.h"

#include "update/LogoJpeg.h"

#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class LogoJpegTest : public ::testing::Test {
protected:
    // Each call overwrites the same file. The temporary stream is closed at the end of its
    // statement, so the bytes are on disk before the mode changes. Mode 0600 keeps the umask from
    // leaving a file that would be refused for its permissions.
    std::string gravar(const std::string& bytes) const {
        const std::string caminho = pasta.filePath("Logo.jpg").toStdString();
        std::ofstream(caminho, std::ios::binary) << bytes;
        ::chmod(caminho.c_str(), 0600);
        return caminho;
    }

    QTemporaryDir pasta;
};

// The picture of a file read as a strict JPEG; null when it was refused.
QImage desenho(const std::string& caminho) {
    const std::optional<JpegEstrito> jpeg = JpegEstrito::ler(caminho);
    return jpeg ? jpeg->decodificar() : QImage();
}

TEST_F(LogoJpegTest, DecodesAColourJpeg) {
    QImage original = imagemLisa(40, 20, QColor(200, 30, 40));
    // The odd pixel sits in the far corner, in another compression block than (0, 0), so its blue
    // cannot bleed into the colour checked below.
    original.setPixelColor(39, 19, QColor(0, 0, 255));

    const QImage imagem = desenho(gravar(codificarJpeg(original)));

    ASSERT_FALSE(imagem.isNull());
    EXPECT_EQ(imagem.size(), QSize(40, 20));
    // JPEG is lossy, so colours are compared with a tolerance.
    EXPECT_TRUE(corProxima(imagem.pixelColor(0, 0), QColor(200, 30, 40)));
}

TEST_F(LogoJpegTest, DecodesAGreyJpegAsColour) {
    const QImage cinza =
        imagemLisa(16, 16, QColor(90, 90, 90)).convertToFormat(QImage::Format_Grayscale8);

    const QImage imagem = desenho(gravar(codificarComo(cinza, "JPEG")));

    ASSERT_FALSE(imagem.isNull());
    EXPECT_TRUE(corProxima(imagem.pixelColor(8, 8), QColor(90, 90, 90)));
}

TEST_F(LogoJpegTest, RefusesAnythingButAnIntactJpeg) {
    const std::string jpeg = codificarJpeg(imagemLisa(64, 64, Qt::green));
    // FF DA starts the scan. Searching from the end finds the real marker, because compressed data
    // never holds this pair, whereas earlier segments might.
    const std::size_t inicioDosDados = jpeg.rfind("\xFF\xDA");
    ASSERT_NE(inicioDosDados, std::string::npos);
    std::string lixoAntesDeUmMarcador = jpeg;
    lixoAntesDeUmMarcador.insert(inicioDosDados, "lixo");
    std::string marcadorDesconhecido = jpeg;
    // Only the second byte changes: the FF stays, so it still looks like a marker but with another
    // code.
    marcadorDesconhecido[inicioDosDados + 1] = '\x01';

    // Most cases are cut from or altered in one good JPEG. "no end marker" drops just the last two
    // bytes, which are the end marker itself.
    const struct {
        const char* nome;
        std::string bytes;
    } casos[] = {
        {"empty", ""},
        {"png", codificarComo(imagemLisa(8, 8, Qt::green), "PNG")},
        {"bmp", codificarComo(imagemLisa(8, 8, Qt::green), "BMP")},
        {"text", "<html>not found</html>"},
        {"truncated in the scan", jpeg.substr(0, jpeg.size() * 2 / 3)},
        {"no end marker", jpeg.substr(0, jpeg.size() - 2)},
        {"header only", jpeg.substr(0, inicioDosDados)},
        {"junk before a marker", lixoAntesDeUmMarcador},
        {"unknown marker", marcadorDesconhecido},
    };
    for (const auto& caso : casos)
        EXPECT_FALSE(JpegEstrito::ler(gravar(caso.bytes))) << caso.nome;
}

TEST_F(LogoJpegTest, AMissingFileGivesNoPicture) {
    EXPECT_FALSE(JpegEstrito::ler(pasta.filePath("nenhum.jpg").toStdString()));
}

// Only the user's own copy is shown: not one reached through a link, nor one others could change.
TEST_F(LogoJpegTest, ReadsOnlyTheUsersOwnFile) {
    const std::string caminho = gravar(codificarJpeg(imagemLisa(8, 8, Qt::red)));
    // This shows that the file is acceptable, so the refusals below can only come from the link
    // and the mode.
    ASSERT_TRUE(JpegEstrito::ler(caminho));
    const std::string link = pasta.filePath("link.jpg").toStdString();
    ASSERT_EQ(::symlink(caminho.c_str(), link.c_str()), 0);
    EXPECT_FALSE(JpegEstrito::ler(link));
    // 0664 adds write permission for the group; the content stays the same.
    ASSERT_EQ(::chmod(caminho.c_str(), 0664), 0);
    EXPECT_FALSE(JpegEstrito::ler(caminho));
}

TEST_F(LogoJpegTest, RefusesPicturesLargerThanALogoCanBe) {
    // The limit is inclusive and holds for each side alone. With the other side at 1 pixel, the
    // area stays tiny and cannot be the reason for a refusal.
    EXPECT_TRUE(JpegEstrito::ler(gravar(codificarJpeg(imagemLisa(kMaiorLadoLogo, 1, Qt::white)))));
    EXPECT_FALSE(
        JpegEstrito::ler(gravar(codificarJpeg(imagemLisa(kMaiorLadoLogo + 1, 1, Qt::white)))));
    EXPECT_FALSE(
        JpegEstrito::ler(gravar(codificarJpeg(imagemLisa(1, kMaiorLadoLogo + 1, Qt::white)))));
}

} // namespace
