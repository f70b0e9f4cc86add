#pragma once

#include <QWidget>
#include <gtest/gtest.h>

// A control of a setting the office locked: disabled, and its hint says who set it.
inline ::testing::AssertionResult definidoPeloEscritorio(const QWidget* controle) {
    if (controle->isEnabled())
        return ::testing::AssertionFailure() << controle->objectName().toStdString() << " enabled";
    if (controle->toolTip() != QString::fromUtf8("Definido pelo escritório"))
        return ::testing::AssertionFailure() << controle->objectName().toStdString() << " hint "
                                             << controle->toolTip().toStdString();
    return ::testing::AssertionSuccess();
}
