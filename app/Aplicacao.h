#pragma once

#include <QApplication>

// The application object. Its notify() is the last line of defence of the failure rule: our
// handlers apply the rule themselves, so nothing should ever reach it.
class Aplicacao : public QApplication {
    Q_OBJECT
public:
    Aplicacao(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Start-up's choice of first window: the first-access window while [Acesso] Plano is empty
// (a missing file included); the main window otherwise.
bool PrimeiroAcessoNecessario();

// The whole start-up: single instance, the first window, the hidden alert, the event loop.
// Returns the process's exit code (always 0).
int ExecutarSentinax(int argc, char** argv);
