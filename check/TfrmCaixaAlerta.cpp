#include "check/TfrmCaixaAlerta.h"

// Placeholder until the alert is built.
TfrmCaixaAlerta::TfrmCaixaAlerta() = default;

void TfrmCaixaAlerta::Criar(const QString&, const QString&, const QString&, const QString&,
                            const QString&, int, std::uint32_t, bool, bool, bool, bool) {}
void TfrmCaixaAlerta::AplicarCor(const QString&) {}
void TfrmCaixaAlerta::AbrirSite(const QString&, const QString&, const QString&) {}
