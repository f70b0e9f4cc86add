/*
 * Defines the two window pointers that the header declares extern.
 */
#include "app/Janelas.h"

TfrmClienteQuarixAlerta* frmClienteQuarixAlerta = nullptr;
TfrmPrimeiroAcesso* frmPrimeiroAcesso = nullptr;
