#pragma once

#include <initializer_list>

class QWidget;

// The controls of a setting the office locked: they keep showing its value, disabled, and their
// hint says who set it.
void mostrarDefinidoPeloEscritorio(std::initializer_list<QWidget*> controles);
