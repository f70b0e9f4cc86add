#include "app/TfrmClienteQuarixAlerta.h"
#include "platform/HttpDownload.h"
#include "platform/widgets/FlatImageButton.h"
#include "service/FalhaConexao.h"
#include "settings/Configuracoes.h"
#include "settings/IniFile.h"
#include "settings/SettingsPath.h"
#include "update/LogoJpeg.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLoggingCategory>
#include <QPixmap>
#include <QStandardPaths>

namespace {

Q_LOGGING_CATEGORY(lcLogo, "sentinax.update")

// A downloaded copy belongs in the user's cache folder: the current directory may be anywhere
// (the home folder, a folder holding a Logo.jpg of the user's own) and an installed program's
// folder is no place to write.
std::string arquivoLogo() {
    const QString pasta =
        QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/Sentinax";
    QDir().mkpath(pasta);
    return QFile::encodeName(pasta + "/Logo.jpg").toStdString();
}

QImage baixarImagem(const std::string& endereco) {
    const std::string arquivo = arquivoLogo();
    downloadToFile(endereco, arquivo, kSmallDownloadLimits);
    return carregarJpegEstrito(arquivo);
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
