#include "app/TfrmClienteQuarixAlerta.h"

// Placeholder until the logo download is built.
void TfrmClienteQuarixAlerta::BaixarLogo() {}
