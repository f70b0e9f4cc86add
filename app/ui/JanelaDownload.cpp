/*
 * Shows how far a download has come and reports the wish to stop it, but neither downloads nor
 * closes itself. Its user feeds byte counts to mostrarProgresso. Both buttons and reject only emit
 * cancelamentoPedido, so whoever receives it has to stop the download and take the window away.
 */
#include "app/ui/JanelaDownload.h"

#include "app/ui/LayoutCaixa.h"
#include "platform/widgets/CentrarNaTela.h"
#include "platform/widgets/FlatImageButton.h"
#include "update/TextoProgresso.h"

#include <QLabel>
#include <QProgressBar>

namespace {

constexpr char estiloBarra[] = "QProgressBar { border: 1px solid #8c9897; border-radius: 3px;"
                               " background: #f4f6f6; }"
                               "QProgressBar::chunk { background: #4f7f7a; }";

} // namespace

JanelaDownload::JanelaDownload(const QString& nomeArquivo, QWidget* parent) : QDialog(parent) {
    setObjectName("TfrmDownload");
    layoutCaixa::prepararJanela(*this);
    // The rest of the program goes on while the file arrives.
    setModal(false);
    setWindowTitle("Baixando a atualização");
    layoutCaixa::criarTitulo(*this, QRect(30, 54, 322, 14))->setText("Baixando a atualização");
    lblArquivo = layoutCaixa::criarMensagem(*this, QRect(30, 80, 322, 16));
    lblArquivo->setObjectName("lblArquivo");
    lblArquivo->setText(nomeArquivo);

    pbDownload = new QProgressBar(this);
    pbDownload->setObjectName("pbDownload");
    pbDownload->setGeometry(30, 106, 312, 14);
    pbDownload->setTextVisible(false);
    pbDownload->setStyleSheet(estiloBarra);
    // A range of 0 to 0 makes the bar a busy indicator, as no total is known yet.
    pbDownload->setRange(0, 0);

    lblProgresso = layoutCaixa::criarMensagem(*this, QRect(30, 128, 322, 16));
    lblProgresso->setObjectName("lblProgresso");
    lblProgresso->setText(textoProgresso(0, 0));

    btnCancelar =
        layoutCaixa::criarBotao(*this, ":/resources/botao_cancelar.svg", "btnCancelar",
                                QRect(146, 175, 81, 30), "Cancelar", "Cancelar o download");

    btnFecharPrincipal =
        layoutCaixa::criarBotao(*this, ":/resources/botao_fechar.svg", "btnFecharPrincipal",
                                QRect(336, 10, 29, 23), "Fechar", "Cancelar o download");

    connect(btnCancelar, &QAbstractButton::clicked, this, &JanelaDownload::cancelamentoPedido);
    connect(btnFecharPrincipal, &QAbstractButton::clicked, this,
            &JanelaDownload::cancelamentoPedido);
    centrarNaTela(*this);
}

// A total of 0 means the size is unknown and brings the busy indicator back, even after real
// progress was shown.
void JanelaDownload::mostrarProgresso(std::uint64_t recebidos, std::uint64_t total) {
    if (total == 0) {
        pbDownload->setRange(0, 0);
    } else {
        // Per mille: the bar's range is an int, the file's size may not be.
        pbDownload->setRange(0, 1000);
        // Capping at total keeps the value within 1000. Multiplying comes first because
        // whole-number division would give 0 until the end: 50 of 200 bytes is 50 * 1000 / 200 =
        // 250.
        pbDownload->setValue(static_cast<int>(std::min(recebidos, total) * 1000 / total));
    }
    lblProgresso->setText(textoProgresso(recebidos, total));
}

// Escape and the desktop's close come here: the window stays until the download has stopped.
void JanelaDownload::reject() {
    Q_EMIT cancelamentoPedido();
}
