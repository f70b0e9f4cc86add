/*
 * Types or sets text in a line edit that carries the validator, then checks which characters stay
 * and in which case.
 */
#include "account/ValidadorWindows1252.h"
#include "support/ui/Teclado.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

TEST(ValidadorWindows1252, TypedCharactersTheFileCannotHoldAreRefused) {
    QLineEdit campo;
    campo.setValidator(new ValidadorWindows1252(ValidadorWindows1252::Caixa::ComoDigitada, &campo));
    digitar(&campo, QString::fromUtf8("aΩ€bő😀Ç"));
    EXPECT_EQ(campo.text(), QString::fromUtf8("a€bÇ"));
}

TEST(ValidadorWindows1252, InCapitalsEveryTypedOrSetCharacterIsShownAndReadInCapitals) {
    QLineEdit campo;
    campo.setMaxLength(30);
    campo.setValidator(new ValidadorWindows1252(ValidadorWindows1252::Caixa::Maiusculas, &campo));
    digitar(&campo, QString::fromUtf8("joão"));
    EXPECT_EQ(campo.text(), QString::fromUtf8("JOÃO"));

    // The capital of µ is a Greek letter that Windows-1252 lacks, so µ stays while setText raises
    // the letters around it.
    campo.setText(QString::fromUtf8("maria µ"));
    EXPECT_EQ(campo.text(), QString::fromUtf8("MARIA µ"));
}

} // namespace
