#include "app/TfrmClienteQuarixAlerta.h"
#include "platform/widgets/FlatImageButton.h"
#include "update/Atualizacao.h"
#include "update/Logo.h"

#include <QLabel>
#include <QPixmap>

// The version check and the account's logo in the header.

void TfrmClienteQuarixAlerta::VerificarAtualizacao() {
    ::VerificarAtualizacao(rede_.servico(), rede_.instalador());
}

void TfrmClienteQuarixAlerta::BaixarLogo() {
    const QImage logo = ObterLogo(rede_.logo());
    if (logo.isNull())
        return;
    imgLogo->setPixmap(QPixmap::fromImage(logo));
    // The logo lies under the background until now; the close button stays above it.
    imgLogo->raise();
    btnFechar->raise();
}
