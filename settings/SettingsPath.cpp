#include "settings/SettingsPath.h"

#include "platform/AtomicFile.h"
#include "platform/UserFolders.h"

#include <cstdlib>
#include <filesystem>

namespace {

std::string executableFolder() {
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string(".") : executable.parent_path().string();
}

} // namespace

std::string settingsFolder() {
    if (const char* override = std::getenv("SENTINAX_SETTINGS_DIR"); override && *override)
        return override;
    const std::string beside = executableFolder();
    if (isWritablePath(beside))
        return beside;
    const std::string perUser = userConfigFolder() + "/Sentinax";
    std::error_code ignored;
    std::filesystem::create_directories(perUser, ignored);
    return perUser;
}

std::string settingsFilePath() {
    return settingsFolder() + "/Sentinax.dat";
}
