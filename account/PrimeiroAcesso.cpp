#include "account/PrimeiroAcesso.h"

#include "settings/Configuracoes.h"
#include "settings/IniFile.h"
#include "settings/SettingsPath.h"

bool PrimeiroAcessoNecessario() {
    try {
        return configuracoes::lerPlano(IniFile(settingsFilePath())).isEmpty();
    } catch (const IniReadError&) {
        // Something that cannot be settings is there: the main window's load reports it and ends.
        return false;
    }
}
