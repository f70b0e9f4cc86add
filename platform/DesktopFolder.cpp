#include "platform/DesktopFolder.h"

#include "platform/UserFolders.h"

#include <QFileInfo>
#include <QStandardPaths>

std::string userDesktopFolder() {
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (desktop.isEmpty() || !QFileInfo(desktop).isDir())
        return userHomeFolder();
    return desktop.toStdString();
}
