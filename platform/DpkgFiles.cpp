/*
 * Looks for a path in the package's list file, first as written, then with links resolved.
 */
#include "platform/DpkgFiles.h"

#include <filesystem>
#include <fstream>

namespace {

std::filesystem::path resolved(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path real = std::filesystem::canonical(path, error);
    return error ? std::filesystem::path() : real;
}

} // namespace

bool dpkgListsFile(const std::string& adminDir, const std::string& package,
                   const std::string& file) {
    const std::filesystem::path wanted(file);
    // A slash in the package name could lead out of the info folder.
    if (package.empty() || package.find('/') != std::string::npos || !wanted.is_absolute())
        return false;
    std::ifstream list(std::filesystem::path(adminDir) / "info" / (package + ".list"));
    const std::filesystem::path real = resolved(wanted);
    std::string entry;
    while (std::getline(list, entry)) {
        const std::filesystem::path listed(entry);
        if (listed == wanted)
            return true;
        // Comparing names first spares resolving every entry; an unresolved path is empty and must
        // not match another empty one.
        if (!real.empty() && listed.filename() == wanted.filename() && resolved(listed) == real)
            return true;
    }
    return false;
}
