#pragma once

#include <QColor>
#include <QFont>
#include <QString>

// A font asked for by the family the windows were laid out with, at a pixel height; fontconfig
// substitutes a metric-compatible family where the original is missing (Carlito for Calibri,
// DejaVu Sans for Verdana and Tahoma).
QFont pixelFont(const QString& family, int pixelSize, bool bold = false, bool italic = false);

// The dark text colour of the boxes and pages, RGB 39, 61, 59.
inline QColor darkTextColour() {
    return QColor(39, 61, 59);
}
