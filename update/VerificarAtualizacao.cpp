#include "app/TfrmClienteQuarixAlerta.h"

// Placeholder until the update check is built.
void TfrmClienteQuarixAlerta::VerificarAtualizacao() {}
