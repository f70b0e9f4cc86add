#pragma once

#include <QDir>
#include <QTemporaryDir>

// Every test process runs offscreen, with its own home, configuration, data and cache folders,
// so that no test ever touches the real user's settings, key, keyring or desktop. Without a session
// bus there is no keyring: the protection key is the file's.
class PastasDeTeste {
public:
    // The keyring's tests bring a session bus of their own.
    enum class Barramento { Nenhum, DoAmbiente };

    explicit PastasDeTeste(Barramento barramento = Barramento::Nenhum) {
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
        if (barramento == Barramento::Nenhum)
            qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    }

private:
    QTemporaryDir home_;
};
