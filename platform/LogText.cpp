/*
 * Cuts a text over 200 UTF-16 units to its first 200 plus the ellipsis, 201 in all, then blanks
 * control and separator characters in place.
 */
#include "platform/LogText.h"

namespace {

// Enough for any count sentence a service sends.
constexpr qsizetype longestText = 200;

} // namespace

QString logText(const QString& text) {
    QString line = text.size() > longestText ? text.left(longestText) + u'…' : text;
    for (QChar& character : line)
        if (character.category() == QChar::Other_Control ||
            character.category() == QChar::Separator_Line ||
            character.category() == QChar::Separator_Paragraph)
            character = u' ';
    return line;
}
