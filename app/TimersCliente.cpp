#include "app/ClienteSentinax.h"
#include "schedule/TabelaIntervalos.h"
#include "schedule/ui/PaginaHorarios.h"

void ClienteSentinax::programarTimers() {
    agendador_->programarTimers(escolhaDeIntervalo());
}

// Arming the timers at start needs no pages: a pending load tells the choice and the list as well.
int ClienteSentinax::escolhaDeIntervalo() {
    if (!paginas_ && paginasAPreencher_)
        return indiceDoIntervalo(paginasAPreencher_->horarios.intervalo);
    return paginas().horarios->indiceIntervalo();
}

QStringList ClienteSentinax::horariosListados() {
    if (!paginas_ && paginasAPreencher_)
        return paginasAPreencher_->horarios.horarios;
    return paginas().horarios->valores().horarios;
}

// The cool-down spares the publisher: a check that sends nothing (a password the keyring cannot
// open) leaves "check now" available.
void ClienteSentinax::verificarAPedido() {
    verificarPublicacoes([this] { agendador_->iniciarEspera(); });
}
