#pragma once

#include "platform/ExecucaoProtegida.h"

#include <QApplication>

// The application object. Its notify() is the last line of defence of the failure rule: our
// handlers apply the rule themselves, so nothing should ever reach it.
class Aplicacao : public QApplication {
    Q_OBJECT
public:
    Aplicacao(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

    // Who is shown a failure that reaches notify(); until set, it is only logged.
    void relatarFalhasCom(RelatorFalhas relator) { relator_ = std::move(relator); }

private:
    RelatorFalhas relator_;
};

// The whole start-up: the command line, single instance, the client with its first window, the
// event loop. Returns the process's exit code (always 0).
int executarSentinax(int argc, char** argv);
