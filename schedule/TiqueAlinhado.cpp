/*
 * Works out the wait until 20 ms past a second: 15 ms from .005, 520 ms from .500.
 */
#include "schedule/TiqueAlinhado.h"

namespace {

constexpr int margemAposOSegundoMs = 20;

} // namespace

int esperaAteProximoTique(const QTime& agora) {
    const int ms = agora.msec();
    return ms < margemAposOSegundoMs ? margemAposOSegundoMs - ms : 1000 - ms + margemAposOSegundoMs;
}
