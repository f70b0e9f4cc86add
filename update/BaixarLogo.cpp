#include "app/TfrmClienteQuarixAlerta.h"
#include "platform/HttpDownload.h"
#include "platform/widgets/FlatImageButton.h"
#include "service/FalhaConexao.h"
#include "settings/Configuracoes.h"
#include "settings/IniFile.h"
#include "settings/SettingsPath.h"
#include "update/LogoJpeg.h"

#include <QLabel>
#include <QLoggingCategory>
#include <QPixmap>

namespace {

Q_LOGGING_CATEGORY(lcLogo, "sentinax.update")

// A logo is a small picture; anything larger is no logo.
constexpr HttpLimits kLimitesLogo{.maxBodyBytes = std::size_t{4} << 20};

// Into the current directory, as the logo has always been kept.
const char* const kArquivoLogo = "Logo.jpg";

QImage baixarImagem(const std::string& endereco) {
    downloadToFile(endereco, kArquivoLogo, kLimitesLogo);
    return carregarJpegEstrito(kArquivoLogo);
}

} // namespace

void TfrmClienteQuarixAlerta::BaixarLogo() {
    QImage logo;
    try {
        logo = baixarImagem(configuracoes::lerUrlImagem(IniFile(settingsFilePath())).toStdString());
    } catch (const std::exception& falha) {
        qCWarning(lcLogo) << "logo download failed:" << falha.what();
    }
    if (!logo.isNull()) {
        imgLogo->setPixmap(QPixmap::fromImage(logo));
        // The logo lies under the background until now; the close button stays above it.
        imgLogo->raise();
        btnFechar->raise();
        return;
    }
    MostrarFalhaConexao();
}
