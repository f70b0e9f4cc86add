#pragma once

class QWidget;

// Centres the window on the primary screen: on the whole screen, or on the part of it the panels
// leave free.
enum class AreaDaTela { Inteira, Livre };
void centrarNaTela(QWidget& janela, AreaDaTela area = AreaDaTela::Inteira);
