/*
 * Builds the shared pieces of the settings pages from widgets placed at fixed positions, without
 * Qt layouts. Labels go through prepararRotulo(), which names, fills, places and sizes them. Each
 * widget created here is given a parent, which owns and deletes it.
 */
#include "platform/widgets/LayoutPagina.h"

#include "platform/Fonts.h"
#include "platform/widgets/ClickableLabel.h"
#include "platform/widgets/Pictures.h"

#include <QAbstractButton>
#include <QLabel>

namespace layoutPagina {

namespace {

constexpr int espacoLegenda = 4;

void prepararRotulo(QLabel& rotulo, const char* nome, const QString& texto, const QPoint& lugar) {
    rotulo.setObjectName(nome);
    // Markup in the text is shown as written instead of being interpreted.
    rotulo.setTextFormat(Qt::PlainText);
    rotulo.setText(texto);
    rotulo.move(lugar);
    // The size is measured with the label's current font, so a different font must be set before
    // this runs, as criarCabecalho() does.
    rotulo.adjustSize();
}

} // namespace

void prepararPagina(QWidget& pagina, const char* nomeFundo, const QString& figura) {
    pagina.setFixedSize(largura, altura);
    pagina.setFont(pixelFont("Verdana", 11));
    QPalette paleta = pagina.palette();
    paleta.setColor(QPalette::WindowText, darkTextColour());
    pagina.setPalette(paleta);
    auto* fundo = new PictureBox(&pagina, figura);
    fundo->setObjectName(nomeFundo);
    fundo->setGeometry(0, 0, largura, altura);
    // Puts the picture behind the page's other children, even those added before this call.
    fundo->lower();
}

QLabel* criarRotulo(QWidget& pai, const char* nome, const QString& texto, const QPoint& lugar) {
    auto* rotulo = new QLabel(&pai);
    prepararRotulo(*rotulo, nome, texto, lugar);
    return rotulo;
}

QLabel* criarCabecalho(QWidget& pagina, const QString& texto) {
    auto* cabecalho = new QLabel(&pagina);
    cabecalho->setFont(pixelFont("Verdana", 11, false, true));
    prepararRotulo(*cabecalho, "lblCabecalho", texto, QPoint(15, 16));
    return cabecalho;
}

void nomear(QWidget& controle, const char* nome, const QString& dica) {
    controle.setObjectName(nome);
    controle.setToolTip(dica);
    if (qobject_cast<QAbstractButton*>(&controle))
        controle.setCursor(Qt::PointingHandCursor);
}

ClickableLabel* criarLegenda(QAbstractButton& marcador, const char* nome, const QString& texto,
                             const QString& dica, std::function<void()> aoClicar) {
    // Sharing the control's parent puts both in one coordinate system. The control must already be
    // in its final place, for its geometry is read once, here.
    auto* legenda = new ClickableLabel(marcador.parentWidget());
    const QRect lugar = marcador.geometry();
    prepararRotulo(*legenda, nome, texto, QPoint(lugar.right() + 1 + espacoLegenda, 0));
    // The label's height is known only after prepararRotulo(). A control at y 50, 13 high, has its
    // centre at 56, so a label 14 high goes to 49.
    legenda->move(legenda->x(), lugar.center().y() - legenda->height() / 2);
    legenda->setToolTip(dica);
    // Screen readers name the control by its caption; the control takes the focus, not this.
    legenda->setBuddy(&marcador);
    ligar(legenda, &ClickableLabel::clicked, legenda, std::move(aoClicar));
    return legenda;
}

} // namespace layoutPagina
