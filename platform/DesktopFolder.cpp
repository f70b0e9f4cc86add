/*
 * Takes Qt's Desktop location only if it is an existing directory, else returns homeFolder without
 * checking it.
 */
#include "platform/DesktopFolder.h"

#include <QFileInfo>
#include <QStandardPaths>

std::string userDesktopFolder(const std::string& homeFolder) {
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (desktop.isEmpty() || !QFileInfo(desktop).isDir())
        return homeFolder;
    return desktop.toStdString();
}
