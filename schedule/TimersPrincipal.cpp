#include "account/TframeAcesso.h"
#include "app/TfrmClienteQuarixAlerta.h"
#include "platform/FlatImageButton.h"
#include "schedule/TabelaIntervalos.h"
#include "schedule/TframeHorarios.h"
#include "schedule/TiqueAlinhado.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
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
    if (!frameHorarios1 && paginasAPreencher)
        return indiceDoIntervalo(paginasAPreencher->horarios.intervalo);
    CriarPaginas();
    return frameHorarios1->cbxIntervalo->currentIndex();
}

void TfrmClienteQuarixAlerta::frameHorarios1cbxIntervaloChange() {
    ProgramarTimers();
    const bool personalizado = frameHorarios1->cbxIntervalo->currentIndex() == indicePersonalizado;
    for (QWidget* controle : std::initializer_list<QWidget*>{
             frameHorarios1->edtHorario, frameHorarios1->lbxHorarios, frameHorarios1->btnLimpar,
             frameHorarios1->btnAdicionar, frameHorarios1->btnRemover})
        controle->setEnabled(personalizado);
}

void TfrmClienteQuarixAlerta::frameHorarios1btnAdicionarClick() {
    frameHorarios1->btnAdicionarClick();
    ProgramarTimers();
}

void TfrmClienteQuarixAlerta::frameHorarios1btnRemoverClick() {
    frameHorarios1->btnRemoverClick();
    ProgramarTimers();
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
    CriarPaginas();
    if (frameAcesso1->edtUsuario->text().isEmpty() || frameAcesso1->edtSenha->text().isEmpty() ||
        frameAcesso1->cbxUF->currentText().isEmpty())
        return;
    // The list is read afresh at each step: a check's message box lets the user edit it meanwhile.
    const QListWidget* lista = frameHorarios1->lbxHorarios;
    for (int linha = 0; linha < lista->count(); ++linha)
        if (disparoHorarios.deveVerificar(lista->item(linha)->text(), Relogio()))
            MensagemRead();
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
