#pragma once

class TfrmClienteQuarixAlerta;
class TfrmPrimeiroAcesso;

// The application's window references: empty until the window is created.
extern TfrmClienteQuarixAlerta* frmClienteQuarixAlerta;
extern TfrmPrimeiroAcesso* frmPrimeiroAcesso;
