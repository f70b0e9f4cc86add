#pragma once

class QComboBox;
class QString;

// Chooses the entry whose whole text equals texto regardless of letter case; no such entry, or
// an empty text, leaves the list without a choice. Raises none of the list's change signals, so
// the reactions bound to a user's choice (re-arming the check timers) do not run.
void escolherEntradaPorTexto(QComboBox& lista, const QString& texto);
// Chooses entry `indice` (-1: none), raising none of the list's change signals either.
void escolherEntrada(QComboBox& lista, int indice);
