#include "platform/widgets/Pictures.h"
#include "support/Arquivos.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A drawing of one colour with a soft-edged, half-transparent disc, so that edge pixels mix it with
// what lies under it.
std::string desenho(const char* cor) {
    return std::string("<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'>"
                       "<rect width='40' height='20' fill='") +
           cor +
           "'/><circle cx='17.3' cy='9.6' r='6.4' fill='#ff8000' fill-opacity='0.5' "
           "stroke='#4000ff' stroke-opacity='0.25' stroke-width='1.3'/></svg>";
}

// The box painted onto an image of this density over a white window.
QImage pintada(PictureBox& caixa, qreal densidade) {
    QImage imagem((QSizeF(caixa.size()) * densidade).toSize(), QImage::Format_ARGB32_Premultiplied);
    imagem.setDevicePixelRatio(densidade);
    imagem.fill(Qt::white);
    caixa.render(&imagem, {}, {}, QWidget::DrawChildren);
    return imagem;
}

class PicturesTest : public ::testing::Test {
protected:
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("fundo.svg");
};

// Drawn once over the colour under it, the picture shows the very pixels of one drawn at each
// paint, at every density.
TEST_F(PicturesTest, APictureDrawnOnceShowsThePixelsOfOneDrawnEachTime) {
    gravarArquivo(arquivo.toStdString(), desenho("#1e3b38"));
    PictureBox cadaVez(nullptr, arquivo);
    PictureBox umaVez(nullptr, arquivo);
    umaVez.drawOnceOver(Qt::white);
    for (PictureBox* caixa : {&cadaVez, &umaVez})
        caixa->resize(37, 19);
    for (const qreal densidade : {1.0, 1.25, 1.5, 2.0})
        EXPECT_EQ(pintada(umaVez, densidade), pintada(cadaVez, densidade)) << densidade;
}

// A picture drawn once is drawn again only for another size: a file changed meanwhile shows
// only then.
TEST_F(PicturesTest, APictureDrawnOnceIsDrawnAgainOnlyForAnotherSize) {
    gravarArquivo(arquivo.toStdString(), desenho("#0000ff"));
    PictureBox caixa(nullptr, arquivo);
    caixa.drawOnceOver(Qt::white);
    caixa.resize(40, 20);
    EXPECT_EQ(pintada(caixa, 1).pixelColor(1, 1), QColor(0, 0, 255));

    gravarArquivo(arquivo.toStdString(), desenho("#ff0000"));
    EXPECT_EQ(pintada(caixa, 1).pixelColor(1, 1), QColor(0, 0, 255));
    caixa.resize(30, 20);
    EXPECT_EQ(pintada(caixa, 1).pixelColor(1, 1), QColor(255, 0, 0));
}

} // namespace
