#pragma once

class TfrmClienteQuarixAlerta;
class TfrmPrimeiroAcesso;
class TfrmCaixaAlerta;

// The application's window references: empty until the window is created.
extern TfrmClienteQuarixAlerta* frmClienteQuarixAlerta;
extern TfrmPrimeiroAcesso* frmPrimeiroAcesso;
extern TfrmCaixaAlerta* frmCaixaAlerta;
