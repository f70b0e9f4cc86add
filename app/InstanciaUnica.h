#pragma once

// A copy of Sentinax whose main window exists on this desktop. A copy that shows only the
// first-access window does not count.
bool outraInstanciaEmExecucao();

// Called when the main window is created: from now on other starts are refused.
void registrarJanelaPrincipal();
