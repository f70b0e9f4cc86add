#include "account/ui/PaginaAcesso.h"
#include "app/TfrmClienteQuarixAlerta.h"
#include "platform/widgets/FlatImageButton.h"
#include "schedule/TabelaIntervalos.h"
#include "schedule/TiqueAlinhado.h"
#include "schedule/ui/PaginaHorarios.h"

#include <QAction>
#include <QTimer>

void TfrmClienteQuarixAlerta::ProgramarTimers() {
    Horarios->stop();
    Intervalo->stop();
    const Agendamento agendamento = agendamentoDaEscolha(escolhaDeIntervalo());
    switch (agendamento.modo) {
    case Agendamento::Modo::Intervalo:
        Intervalo->start(agendamento.periodoMs);
        break;
    case Agendamento::Modo::Horarios:
        Horarios->start(esperaAteProximoTique(Relogio()));
        break;
    case Agendamento::Modo::Nenhum:
        break;
    }
}

// Arming the timers at start needs no pages: a pending load tells the choice as well.
int TfrmClienteQuarixAlerta::escolhaDeIntervalo() {
    if (!paginas_ && paginasAPreencher)
        return indiceDoIntervalo(paginasAPreencher->horarios.intervalo);
    return paginas().horarios->indiceIntervalo();
}

void TfrmClienteQuarixAlerta::IntervaloTimer() {
    MensagemRead();
}

void TfrmClienteQuarixAlerta::HorariosTimer() {
    const QTime agora = Relogio();
    // Re-armed before the checks, so that ticks go on while a check's message box is open.
    if (Horarios->isActive())
        Horarios->start(esperaAteProximoTique(agora));
    disparoHorarios.observar(agora);
    const Paginas& paginas = this->paginas();
    const configuracoes::Acesso acesso = paginas.acesso->valores();
    if (acesso.login.isEmpty() || acesso.senha.isEmpty() || acesso.uf.isEmpty())
        return;
    // The list is read afresh at each step: a check's message box lets the user edit it meanwhile.
    for (qsizetype linha = 0;; ++linha) {
        const QStringList listados = paginas.horarios->valores().horarios;
        if (linha >= listados.size())
            break;
        if (disparoHorarios.deveVerificar(listados[linha], Relogio()))
            MensagemRead();
    }
}

void TfrmClienteQuarixAlerta::btnVerificarClick() {
    BotaoVerificar->start();
    btnVerificar->setEnabled(false);
    VerificarAgora1->setEnabled(false);
    MensagemRead();
}

void TfrmClienteQuarixAlerta::BotaoVerificarTimer() {
    btnVerificar->setEnabled(true);
    VerificarAgora1->setEnabled(true);
    BotaoVerificar->stop();
}
