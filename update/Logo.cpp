/*
 * Fetches a logo into one fixed file in the user's cache folder, then reads it back through the
 * strict JPEG check. Exceptions from the download or the check end here as a warning and an empty
 * result, so the caller sees no difference between a failed download and a refused picture; the
 * closing log line does tell them apart, with the time taken.
 */
#include "update/Logo.h"

#include "platform/HttpError.h"
#include "platform/Stopwatch.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <filesystem>

namespace {

Q_LOGGING_CATEGORY(lcLogo, "sentinax.update")

QString descreverFalha(HttpFailure falha) {
    switch (falha) {
    case HttpFailure::BadUrl:
        return QStringLiteral("endereço que não é http nem https");
    case HttpFailure::Connection:
        return QStringLiteral("conexão");
    case HttpFailure::Timeout:
        return QStringLiteral("tempo esgotado");
    case HttpFailure::TooLarge:
        return QStringLiteral("grande demais");
    case HttpFailure::Status:
        return QStringLiteral("status HTTP");
    case HttpFailure::LocalFile:
        return QStringLiteral("arquivo local");
    }
    return {};
}

// A downloaded copy belongs in the user's cache folder: the current directory may be anywhere
// (the home folder, a folder holding a Logo.jpg of the user's own) and an installed program's
// folder is no place to write.
std::string arquivoLogo() {
    const QString pasta =
        QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/Sentinax";
    // Creates missing parent folders too, and does no harm when the folder is already there.
    QDir().mkpath(pasta);
    return QFile::encodeName(pasta + "/Logo.jpg").toStdString();
}

} // namespace

std::optional<JpegEstrito> obterLogo(const BaixarArquivo& baixar, const std::string& endereco) {
    const Stopwatch cronometro;
    std::optional<JpegEstrito> logo;
    QString resultado;
    try {
        const std::string arquivo = arquivoLogo();
        // The empty last argument means that nobody follows the progress, so nothing can stop this
        // download midway.
        baixar(endereco, arquivo, {});
        logo = JpegEstrito::ler(arquivo);
        // The size serves only the log line. With the error code a failed lookup prints "?", where
        // the throwing form would report a failure although the logo had already been read.
        std::error_code erro;
        const std::uintmax_t bytes = std::filesystem::file_size(arquivo, erro);
        resultado = QStringLiteral("%1, %2 bytes")
                        .arg(logo ? QStringLiteral("ok") : QStringLiteral("não é um JPEG estrito"),
                             erro ? QStringLiteral("?") : QString::number(bytes));
    } catch (const HttpError& falha) {
        qCWarning(lcLogo) << "logo download failed:" << falha.what();
        // The log line names the kind of HTTP failure; other exceptions fall to the next handler
        // and are logged as an internal error.
        resultado = QStringLiteral("falha (%1)").arg(descreverFalha(falha.failure()));
    } catch (const std::exception& falha) {
        qCWarning(lcLogo) << "logo download failed:" << falha.what();
        resultado = QStringLiteral("falha (erro interno)");
    }
    qCInfo(lcLogo).noquote() << QStringLiteral("download do logo: %1, %2 ms")
                                    .arg(resultado, QString::number(cronometro.elapsed().count()));
    return logo;
}
