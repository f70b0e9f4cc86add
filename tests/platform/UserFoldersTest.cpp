/*
 * Checks how the home, configuration and data folders come out of three variables plus a fallback
 * for the account's home, and how a colon-separated list of system configuration folders is split.
 * Both tests walk a table and pass the values in directly, so the outcome does not depend on the
 * machine's environment.
 */
#include "platform/UserFolders.h"

#include <gtest/gtest.h>

namespace {

// Only absolute values count; what is missing comes from the account's home.
TEST(UserFolders, FollowTheBaseDirectoryRules) {
    struct Case {
        const char* name;
        UserFolderVariables variables;
        UserFolders expected;
    };
    const Case cases[] = {
        {"all absolute", {"/h", "/c", "/d"}, {"/h", "/c", "/d"}},
        {"none set", {"", "", ""}, {"/conta", "/conta/.config", "/conta/.local/share"}},
        {"relative home", {"h", "/c", "/d"}, {"/conta", "/c", "/d"}},
        {"relative config and data", {"/h", "c", "./d"}, {"/h", "/h/.config", "/h/.local/share"}},
        {"only home", {"/h", "", ""}, {"/h", "/h/.config", "/h/.local/share"}},
        {"only config", {"", "/c", ""}, {"/conta", "/c", "/conta/.local/share"}},
        {"only data", {"", "", "/d"}, {"/conta", "/conta/.config", "/d"}},
        {"tilde is not expanded",
         {"~", "~/.config", ""},
         {"/conta", "/conta/.config", "/conta/.local/share"}},
    };
    for (const Case& c : cases) {
        // The fallback returns /conta, which none of the variables holds, so seeing it in a result
        // proves the fallback was used. Home "h" with config "/c" gives /conta and /c: a relative
        // home does not spoil the other folders.
        const UserFolders folders =
            userFoldersFrom(c.variables, [] { return std::string("/conta"); });
        EXPECT_EQ(folders.home, c.expected.home) << c.name;
        EXPECT_EQ(folders.config, c.expected.config) << c.name;
        EXPECT_EQ(folders.data, c.expected.data) << c.name;
    }
}

// The list in its order; only an empty value means the default folder.
TEST(UserFolders, SystemConfigurationFoldersFollowTheBaseDirectoryRules) {
    using Folders = std::vector<std::string>;
    // A value such as ":" is not empty yet has no absolute entry, and gives an empty list, not
    // /etc/xdg.
    const struct {
        const char* value;
        Folders expected;
    } cases[] = {
        {"", {"/etc/xdg"}},
        {"/a", {"/a"}},
        {"/a:/b/c", {"/a", "/b/c"}},
        {"/a::relative:./b:~/c:/d:", {"/a", "/d"}},
        {"relative", {}},
        {":", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(systemConfigFolders(c.value), c.expected) << c.value;
}

} // namespace
