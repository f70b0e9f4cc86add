/*
 * Builds a QFont whose family list tries the asked name first, then a substitute: "calibri" in any
 * case gives Carlito, then DejaVu Sans.
 */
#include "platform/Fonts.h"

#include <QStringList>

QFont pixelFont(const QString& family, int pixelSize, bool bold, bool italic) {
    QFont font(family);
    const QString substitute =
        family.compare("Calibri", Qt::CaseInsensitive) == 0 ? "Carlito" : "DejaVu Sans";
    font.setFamilies(QStringList{family, substitute, "DejaVu Sans"});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}
