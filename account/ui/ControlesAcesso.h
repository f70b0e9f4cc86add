#pragma once

#include "account/ValidadorWindows1252.h"

#include <QRect>
#include <QString>

class QComboBox;
class QFont;
class QLabel;
class QLineEdit;
class QWidget;

// The controls the first-access window and the access page share: dark Verdana captions, white
// credential edits that hold only storable characters, and the UF list.
namespace controlesAcesso {

QFont fonteRotulo();

// A transparent label sized to its text unless a width is given.
QLabel* criarRotulo(QWidget* pai, const char* nome, const QString& texto, const QPoint& lugar);
void pintarTexto(QLabel* rotulo, const QColor& cor);

struct Edicao {
    const char* nome;
    QRect lugar;
    int maximo;
    QString dica;
    ValidadorWindows1252::Caixa caixa = ValidadorWindows1252::Caixa::ComoDigitada;
    bool senha = false;
};
QLineEdit* criarEdicao(QWidget* pai, const Edicao& edicao);

// A list without free text holding the 28 UF codes, nothing chosen.
QComboBox* criarListaUF(QWidget* pai, const char* nome, const QRect& lugar, const QString& dica);

} // namespace controlesAcesso
