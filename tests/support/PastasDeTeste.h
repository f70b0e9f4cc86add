#pragma once

#include "platform/FileKey.h"
#include "platform/UserFolders.h"

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

// The user's folders of a test process, under one temporary home of its own, so that no test ever
// touches the real user's settings, key, keyring or desktop. Tests hand them to what they test.
inline const UserFolders& pastasDeTeste() {
    static const QTemporaryDir home;
    static const UserFolders pastas{home.path().toStdString(),
                                    home.path().toStdString() + "/.config",
                                    home.path().toStdString() + "/.local/share"};
    return pastas;
}

// The folder of the test user's key file, where the client under test finds it too.
inline std::string pastaDaChave() {
    return fileKeyFolder(pastasDeTeste());
}

// Every test process runs offscreen, with the folders above in its environment too, where the
// client under test reads them at its start, and Qt and the programs the tests start find them.
// The system's configuration folders are an empty one of its own: no office's settings of the
// machine reach a test. Without a session bus there is no keyring: the protection key is the
// file's.
class PastasDeTeste {
public:
    // The keyring's tests bring a session bus of their own.
    enum class Barramento { Nenhum, DoAmbiente };

    explicit PastasDeTeste(Barramento barramento = Barramento::Nenhum) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        const UserFolders& pastas = pastasDeTeste();
        const QByteArray home = QByteArray::fromStdString(pastas.home);
        qputenv("HOME", home);
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(pastas.config));
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(pastas.data));
        qputenv("XDG_CACHE_HOME", home + "/.cache");
        qputenv("XDG_RUNTIME_DIR", home);
        qputenv("XDG_CONFIG_DIRS", home + "/xdg");
        qputenv("SENTINAX_SETTINGS_DIR", home + "/settings");
        QDir().mkpath(QString::fromUtf8(home + "/settings"));
        qunsetenv("SENTINAX_SERVICE_URL");
        if (barramento == Barramento::Nenhum)
            qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    }
};
