#include "update/Logo.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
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

} // namespace

std::optional<JpegEstrito> obterLogo(const BaixarArquivo& baixar, const std::string& endereco) {
    try {
        const std::string arquivo = arquivoLogo();
        baixar(endereco, arquivo, {});
        return JpegEstrito::ler(arquivo);
    } catch (const std::exception& falha) {
        qCWarning(lcLogo) << "logo download failed:" << falha.what();
    }
    return std::nullopt;
}
