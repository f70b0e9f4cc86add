#include "app/PastasUsuario.h"

#include <QByteArray>

namespace {

// The bytes as they are: a folder's name need not be text in any encoding.
std::string variavel(const char* nome) {
    return qgetenv(nome).toStdString();
}

} // namespace

UserFolders pastasUsuarioDaPartida() {
    return userFoldersFrom(
        {variavel("HOME"), variavel("XDG_CONFIG_HOME"), variavel("XDG_DATA_HOME")});
}

std::vector<std::string> pastasSistemaDaPartida() {
    return systemConfigFolders(variavel("XDG_CONFIG_DIRS"));
}
