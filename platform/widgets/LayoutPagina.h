#pragma once

#include "platform/ExecucaoProtegida.h"

#include <QObject>
#include <QPoint>
#include <QString>
#include <functional>

class QAbstractButton;
class QLabel;
class QWidget;
class ClickableLabel;

// What the main window's settings pages share: their size, background picture and text style,
// and the small radio buttons and check boxes whose caption is a clickable label beside them.
namespace layoutPagina {

constexpr int largura = 725;
constexpr int altura = 233;

// Sizes the page, gives it the pages' font and text colour, and lays its background picture
// under everything.
void prepararPagina(QWidget& pagina, const char* nomeFundo, const QString& figura);

// A transparent label as wide as its text; the heading is italic and sits at the page's top.
QLabel* criarRotulo(QWidget& pai, const char* nome, const QString& texto, const QPoint& lugar);
QLabel* criarCabecalho(QWidget& pagina, const QString& texto);

// Gives the control its name and hint; radio buttons and check boxes also take the hand cursor.
void nomear(QWidget& controle, const char* nome, const QString& dica = {});

// The caption of a radio button or check box that has no text of its own: a label just right of
// it whose click runs aoClicar, and the name screen readers give the control.
ClickableLabel* criarLegenda(QAbstractButton& marcador, const char* nome, const QString& texto,
                             const QString& dica, std::function<void()> aoClicar);

// Connects a signal to one of our handlers, run through the failure rule.
template <typename Emissor, typename Sinal>
void ligar(Emissor* emissor, Sinal sinal, QObject* contexto, std::function<void()> tratador) {
    QObject::connect(emissor, sinal, contexto, protegido(std::move(tratador)));
}

} // namespace layoutPagina
