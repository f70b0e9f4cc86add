/*
 * Picks the settings folder: the chosen one, the executable's or the user's own, the first that
 * qualifies. A failure while examining the executable's folder counts as no portable copy, so the
 * choice moves on to the user's folder.
 */
#include "settings/SettingsPath.h"

#include "platform/AtomicFile.h"

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Empty when unknown, which is no portable copy.
std::string executableFolder() {
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : executable.parent_path().string();
}

} // namespace

bool isPortableCopyFolder(const std::string& folder) {
    struct stat info {};
    if (folder.empty() || ::stat(folder.c_str(), &info) != 0 || info.st_uid != ::geteuid() ||
        !isWritablePath(folder))
        return false;
    std::error_code error;
    const bool installed =
        std::filesystem::exists(std::filesystem::path(folder) / SENTINAX_INSTALLED_MARKER, error);
    // exists also gives false when it fails, so the error is tested too; otherwise a folder that
    // could not be examined would pass as not installed.
    return !installed && !error;
}

std::string settingsFolder(const std::string& chosenFolder, const std::string& userConfigFolder) {
    if (!chosenFolder.empty())
        return chosenFolder;
    if (std::string beside = executableFolder(); isPortableCopyFolder(beside))
        return beside;
    const std::string perUser = userConfigFolder + "/Sentinax";
    std::error_code ignored;
    // The path is returned even when creating the folder fails.
    std::filesystem::create_directories(perUser, ignored);
    return perUser;
}

std::string settingsFilePath(const std::string& chosenFolder, const std::string& userConfigFolder) {
    return settingsFolder(chosenFolder, userConfigFolder) + "/Sentinax.dat";
}
