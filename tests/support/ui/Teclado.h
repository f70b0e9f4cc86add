#pragma once

#include <QString>

class QWidget;

// Types the text into the widget one character at a time, as a keyboard with those keys would.
void digitar(QWidget* alvo, const QString& texto);
