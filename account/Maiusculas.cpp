/*
 * Maps each QChar by itself, never the whole string: QString::toUpper would turn "ß" into "SS" and
 * lengthen the text.
 */
#include "account/Maiusculas.h"

#include "settings/Windows1252.h"

QString maiusculasWindows1252(const QString& texto) {
    QString resultado = texto;
    for (QChar& caractere : resultado) {
        const QChar maiuscula = caractere.toUpper();
        if (maiuscula != caractere && representableInWindows1252(QString(maiuscula).toStdString()))
            caractere = maiuscula;
    }
    return resultado;
}
