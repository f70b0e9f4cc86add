#include "check/RegrasAlerta.h"

#include "platform/Taskbar.h"
#include "platform/WindowAnimation.h"

bool alertaExibido(bool semPublicacao, bool avisarSemPublicacao) {
    return !semPublicacao || avisarSemPublicacao;
}

QPoint posicaoAlerta(const QRect& geometriaTela, const QRect& areaDisponivel) {
    // Counted from the screen's own corner, so that a primary screen that does not start at the
    // desktop's origin still gets the alert.
    return geometriaTela.topLeft() + QPoint(geometriaTela.width() - larguraAlerta,
                                            geometriaTela.height() - alturaAlerta -
                                                taskbarHeight(geometriaTela, areaDisponivel));
}

int duracaoAnimacao(std::uint32_t efeito) {
    return efeito == animationFlags::blend ? 2000 : 1000;
}
