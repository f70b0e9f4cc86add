/*
 * Checks for which desktop settings qtKeychainUsesSecretService answers true. Each row of one
 * table fills four environment variables, calls the function and compares the answer.
 */
#include "platform/Keyring.h"
#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>

namespace {

// The key is read directly only where QtKeychain itself would read the Secret Service.
TEST(KeyringBackend, TheSecretServiceIsQtKeychainsStoreOutsideKdeUnlessOverridden) {
    // The backend variable outranks the desktop: libsecret gives true even under KDE, and kwallet5
    // gives false even under GNOME. Without it, any one of the three KDE signs is enough for
    // false.
    const struct {
        const char* name;
        const char* backend;
        const char* desktop;
        const char* session;
        const char* kdeFullSession;
        bool secretService;
    } cases[] = {
        {"no desktop named", "", "", "", "", true},
        {"GNOME", "", "GNOME", "gnome", "", true},
        {"XFCE", "", "XFCE", "xfce", "", true},
        {"KDE", "", "KDE", "plasma", "", false},
        {"a KDE session", "", "", "kde", "", false},
        {"a KDE 4 session", "", "", "kde4", "", false},
        {"a full KDE session", "", "", "", "true", false},
        {"libsecret asked for in KDE", "libsecret", "KDE", "", "", true},
        {"KWallet asked for", "kwallet5", "GNOME", "", "", false},
        {"libgnome-keyring asked for", "gnome", "", "", "", false},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // All four variables are written for every row, so the desktop on which the tests run
        // cannot influence the answer.
        ScopedEnvironment environment;
        environment.set("QTKEYCHAIN_BACKEND", testCase.backend);
        environment.set("XDG_CURRENT_DESKTOP", testCase.desktop);
        environment.set("DESKTOP_SESSION", testCase.session);
        environment.set("KDE_FULL_SESSION", testCase.kdeFullSession);

        EXPECT_EQ(qtKeychainUsesSecretService(), testCase.secretService);
    }
}

} // namespace
