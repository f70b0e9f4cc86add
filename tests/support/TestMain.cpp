#include "app/ui/CaixasDoPrograma.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Every test process runs offscreen, with its own home, configuration, data and cache folders,
// so that no test ever touches the real user's settings, key or desktop.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/.local/share").toUtf8());
    qputenv("XDG_CACHE_HOME", (home.path() + "/.cache").toUtf8());
    qputenv("XDG_RUNTIME_DIR", home.path().toUtf8());
    qputenv("SENTINAX_SETTINGS_DIR", (home.path() + "/settings").toUtf8());
    QDir().mkpath(home.path() + "/settings");
    qunsetenv("SENTINAX_SERVICE_URL");
    QApplication app(argc, argv);
    CaixasDoPrograma caixas;
    instalarCaixas(&caixas);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
