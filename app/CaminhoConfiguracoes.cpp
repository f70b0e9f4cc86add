#include "app/CaminhoConfiguracoes.h"

#include "settings/SettingsPath.h"

#include <QFile>
#include <QString>

std::string caminhoConfiguracoesDaPartida() {
    return settingsFilePath(
        QFile::encodeName(qEnvironmentVariable("SENTINAX_SETTINGS_DIR")).toStdString());
}
