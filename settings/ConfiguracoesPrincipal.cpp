#include "app/TfrmClienteQuarixAlerta.h"

// Placeholder until settings load and save are built.
void TfrmClienteQuarixAlerta::CarregarConfiguracoes() {}
void TfrmClienteQuarixAlerta::GravarConfiguracoes() {}
