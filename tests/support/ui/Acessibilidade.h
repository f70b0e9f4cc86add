#pragma once

#include <QAccessible>
#include <QString>
#include <QStringList>

class QWidget;

// What a screen reader reads of a control, through the interface Qt's AT-SPI bridge serves.
struct Leitura {
    QAccessible::Role papel;
    QString nome;
    QString descricao;
    QAccessible::State estado;
    // The name of the label that names it, by its relation (on Linux a list's name is its choice).
    QString rotulo;
};
Leitura leitura(QWidget* controle);

// The object names (class names where they have none) of the window's controls that take the
// focus with Tab and have no accessible name, or none at all when every one has a name.
QStringList controlesSemNome(const QWidget& janela);

// Gives the control the focus, then presses Tab until the focus comes back to it: the object
// names of the controls visited, the first one included. Tab enters a group of radio buttons at
// the one chosen; the arrow keys move within it.
QStringList ciclarComTab(QWidget* inicio);
