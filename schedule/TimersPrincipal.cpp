#include "app/TfrmClienteQuarixAlerta.h"

// Placeholder until the check timers are built.
void TfrmClienteQuarixAlerta::ProgramarTimers() {}
void TfrmClienteQuarixAlerta::btnVerificarClick() {}
void TfrmClienteQuarixAlerta::IntervaloTimer() {}
void TfrmClienteQuarixAlerta::HorariosTimer() {}
void TfrmClienteQuarixAlerta::BotaoVerificarTimer() {}
void TfrmClienteQuarixAlerta::frameHorarios1btnAdicionarClick() {}
void TfrmClienteQuarixAlerta::frameHorarios1btnRemoverClick() {}
void TfrmClienteQuarixAlerta::frameHorarios1cbxIntervaloChange() {}
