#pragma once

#include <QPoint>
#include <QRect>
#include <cstdint>

// The alert's rules that need no window: whether it appears, where, and how long it opens.

constexpr int larguraAlerta = 302;
constexpr int alturaAlerta = 107;

// An alert appears (or, in browser mode, the site opens) unless the check found nothing new and
// the user does not want to hear about that.
bool alertaExibido(bool semPublicacao, bool avisarSemPublicacao);

// The top-left corner at the bottom right of the screen, just above the taskbar, whose height is
// what the work area lacks of the screen's height.
QPoint posicaoAlerta(const QRect& geometriaTela, const QRect& areaDisponivel);

// 2000 ms for a fade alone, 1000 ms for every other effect.
int duracaoAnimacao(std::uint32_t efeito);
