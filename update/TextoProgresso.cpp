/*
 * Formats download progress in Brazilian style, in whole KB below 1 MB and in MB with one decimal
 * from there on.
 */
#include "update/TextoProgresso.h"

#include <QLocale>

namespace {

QString tamanho(std::uint64_t bytes) {
    const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    // 1048575 bytes read "1.023 KB", one more "1,0 MB".
    if (bytes < 1024 * 1024)
        return brasil.toString(static_cast<qulonglong>(bytes / 1024)) + " KB";
    return brasil.toString(static_cast<double>(bytes) / (1024.0 * 1024.0), 'f', 1) + " MB";
}

} // namespace

QString textoProgresso(std::uint64_t recebidos, std::uint64_t total) {
    if (total == 0)
        return tamanho(recebidos);
    // Capped at 100 when more arrives than announced; the division rounds down, so 999 of 1000
    // gives 99.
    const std::uint64_t porcento = std::min<std::uint64_t>(recebidos, total) * 100 / total;
    return tamanho(recebidos) + " de " + tamanho(total) + " (" + QString::number(porcento) + "%)";
}
