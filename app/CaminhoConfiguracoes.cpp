/*
 * Turns the SENTINAX_SETTINGS_DIR variable into a path in the file system's encoding; an unset
 * variable arrives as an empty string.
 */
#include "app/CaminhoConfiguracoes.h"

#include "settings/SettingsPath.h"

#include <QFile>
#include <QString>

std::string caminhoConfiguracoesDaPartida(const std::string& pastaConfiguracaoUsuario) {
    return settingsFilePath(
        QFile::encodeName(qEnvironmentVariable("SENTINAX_SETTINGS_DIR")).toStdString(),
        pastaConfiguracaoUsuario);
}
