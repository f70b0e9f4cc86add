#include "app/InstanciaUnica.h"

#include "platform/SingleInstance.h"

#include <QString>

namespace {

// Read once, at the start: the session's runtime folder and the display the windows go to.
SingleInstanceLock& bloqueio() {
    static SingleInstanceLock lock([] {
        QString display = qEnvironmentVariable("DISPLAY");
        if (display.isEmpty())
            display = qEnvironmentVariable("WAYLAND_DISPLAY");
        return SingleInstanceLock::lockPathFor(
            qEnvironmentVariable("XDG_RUNTIME_DIR").toStdString(), display.toStdString());
    }());
    return lock;
}

} // namespace

bool outraInstanciaEmExecucao() {
    return bloqueio().heldElsewhere();
}

void registrarJanelaPrincipal() {
    // Two starts at the same instant may both pass the test; the later one simply runs without
    // the lock, as the first-access flow may also do.
    bloqueio().acquire();
}
