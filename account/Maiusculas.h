#pragma once

#include <QString>

// Upper case as the settings file can hold it: a character whose capital has no Windows-1252 byte
// (µ, for one) stays as it is, and no character turns into two (ß stays ß), so the text keeps its
// length and stays storable.
QString maiusculasWindows1252(const QString& texto);
