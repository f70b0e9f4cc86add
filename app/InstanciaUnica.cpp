#include "app/InstanciaUnica.h"

#include "platform/SingleInstance.h"

namespace {

SingleInstanceLock& bloqueio() {
    static SingleInstanceLock lock;
    return lock;
}

} // namespace

bool OutraInstanciaEmExecucao() {
    return SingleInstanceLock::heldElsewhere();
}

void RegistrarJanelaPrincipal() {
    // Two starts at the same instant may both pass the test; the later one simply runs without
    // the lock, as the first-access flow may also do.
    bloqueio().acquire();
}
