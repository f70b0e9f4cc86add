#include "app/CaixaMensagem.h"
#include "app/TfrmClienteQuarixAlerta.h"
#include "platform/FlatImageButton.h"
#include "platform/HttpDownload.h"
#include "settings/IniFile.h"
#include "settings/SettingsPath.h"
#include "update/LogoJpeg.h"

#include <QLabel>
#include <QPixmap>

namespace {

// Into the current directory, as the logo has always been kept.
const char* const kArquivoLogo = "Logo.jpg";

QImage baixarImagem(const std::string& endereco) {
    downloadToFile(endereco, kArquivoLogo, kSmallDownloadLimits);
    return carregarJpegEstrito(kArquivoLogo);
}

} // namespace

void TfrmClienteQuarixAlerta::BaixarLogo() {
    try {
        const QImage logo = baixarImagem(IniFile(settingsFilePath()).read("Acesso", "UrlImagem"));
        if (!logo.isNull()) {
            imgLogo->setPixmap(QPixmap::fromImage(logo));
            // The logo lies under the background until now; the close button stays above it.
            imgLogo->raise();
            btnFechar->raise();
            return;
        }
    } catch (...) {
    }
    TfrmCaixaMensagem::MostrarMensagem("Problema na conexão", "Erro ao conectar com o servidor");
}
