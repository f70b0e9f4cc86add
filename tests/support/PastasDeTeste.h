#pragma once

#include <QDir>
#include <QTemporaryDir>

// Every test process runs offscreen, with its own home, configuration, data and cache folders,
// so that no test ever touches the real user's settings, key or desktop.
class PastasDeTeste {
public:
    PastasDeTeste() {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("HOME", home_.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", (home_.path() + "/.config").toUtf8());
        qputenv("XDG_DATA_HOME", (home_.path() + "/.local/share").toUtf8());
        qputenv("XDG_CACHE_HOME", (home_.path() + "/.cache").toUtf8());
        qputenv("XDG_RUNTIME_DIR", home_.path().toUtf8());
        qputenv("SENTINAX_SETTINGS_DIR", (home_.path() + "/settings").toUtf8());
        QDir().mkpath(home_.path() + "/settings");
        qunsetenv("SENTINAX_SERVICE_URL");
    }

private:
    QTemporaryDir home_;
};
