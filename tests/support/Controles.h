#pragma once

#include <QObject>
#include <QString>
#include <stdexcept>

// A window's or page's control found by its object name, as a user's tools find it; a missing
// control fails the test that asks for it.
template <class Controle = QWidget> Controle* controle(const QObject* raiz, const QString& nome) {
    if (auto* achado = raiz->findChild<Controle*>(nome))
        return achado;
    throw std::logic_error("no control named " + nome.toStdString());
}
