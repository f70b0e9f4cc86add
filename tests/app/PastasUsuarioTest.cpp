/*
 * Reads the user's and the system's folders from the environment and checks the fallbacks for
 * names that are unset or relative.
 */
#include "app/PastasUsuario.h"
#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>

namespace {

TEST(PastasUsuario, AreTheFoldersTheEnvironmentNamesAtTheStart) {
    ScopedEnvironment ambiente;
    // The byte \xe9 on its own is not valid UTF-8, so the path must come through byte for byte,
    // without a text conversion.
    ambiente.set("HOME", "/casa-\xe9");
    ambiente.set("XDG_CONFIG_HOME", "/configuracao");
    ambiente.set("XDG_DATA_HOME", "/dados");
    UserFolders lidas = pastasUsuarioDaPartida();
    EXPECT_EQ(lidas.home, "/casa-\xe9");
    EXPECT_EQ(lidas.config, "/configuracao");
    EXPECT_EQ(lidas.data, "/dados");

    ambiente.unset("HOME");
    ambiente.unset("XDG_CONFIG_HOME");
    // A relative path counts as unset: "dados" gives way to .local/share under the account's home.
    ambiente.set("XDG_DATA_HOME", "dados");
    lidas = pastasUsuarioDaPartida();
    EXPECT_EQ(lidas.home, accountHomeFolder());
    EXPECT_EQ(lidas.config, accountHomeFolder() + "/.config");
    EXPECT_EQ(lidas.data, accountHomeFolder() + "/.local/share");
}

TEST(PastasUsuario, TheSystemFoldersAreTheOnesTheEnvironmentNamesAtTheStart) {
    ScopedEnvironment ambiente;
    ambiente.set("XDG_CONFIG_DIRS", "/escritorio:relativa:/etc/xdg");
    // The relative entry in the middle is dropped and the others keep their order.
    EXPECT_EQ(pastasSistemaDaPartida(), (std::vector<std::string>{"/escritorio", "/etc/xdg"}));

    ambiente.unset("XDG_CONFIG_DIRS");
    EXPECT_EQ(pastasSistemaDaPartida(), std::vector<std::string>{"/etc/xdg"});
}

} // namespace
