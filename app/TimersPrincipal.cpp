#include "app/TfrmClienteQuarixAlerta.h"
#include "schedule/Agendador.h"
#include "schedule/TabelaIntervalos.h"
#include "schedule/ui/PaginaHorarios.h"

void TfrmClienteQuarixAlerta::ProgramarTimers() {
    agendador_->ProgramarTimers(escolhaDeIntervalo());
}

// Arming the timers at start needs no pages: a pending load tells the choice as well.
int TfrmClienteQuarixAlerta::escolhaDeIntervalo() {
    if (!paginas_ && paginasAPreencher)
        return indiceDoIntervalo(paginasAPreencher->horarios.intervalo);
    return paginas().horarios->indiceIntervalo();
}

void TfrmClienteQuarixAlerta::btnVerificarClick() {
    agendador_->IniciarEspera();
    MensagemRead();
}
