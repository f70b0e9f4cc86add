#include "app/TfrmClienteQuarixAlerta.h"

// Placeholder until the publication check is built.
void TfrmClienteQuarixAlerta::MensagemRead() {}
void TfrmClienteQuarixAlerta::LerAcesso() {}
