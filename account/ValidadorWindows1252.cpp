/*
 * Tests the text before capitalising it: a character outside Windows-1252 makes Qt refuse the
 * change, while accepted text may be rewritten in place.
 */
#include "account/ValidadorWindows1252.h"

#include "account/Maiusculas.h"
#include "settings/Windows1252.h"

ValidadorWindows1252::ValidadorWindows1252(Caixa caixa, QObject* parent)
    : QValidator(parent), caixa_(caixa) {}

QValidator::State ValidadorWindows1252::validate(QString& input, int&) const {
    if (!representableInWindows1252(input.toStdString()))
        return Invalid;
    if (caixa_ == Caixa::Maiusculas)
        input = maiusculasWindows1252(input);
    return Acceptable;
}
