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
};
Leitura leitura(QWidget* controle);

// The object names of the window's controls that take the focus with Tab and have no accessible
// name, or none at all when every one has a name.
QStringList controlesSemNome(const QWidget& janela);

// Gives the control the focus, then presses Tab until the focus comes back to it: the object
// names of the controls visited, the first one included.
QStringList ciclarComTab(QWidget* inicio);
