#pragma once

#include <QString>
#include <functional>
#include <utility>

// Who is shown a failure that reached a handler's boundary. Without one the failure is only
// logged: the application shows failures in an error box until its main window exists.
using RelatorFalhas = std::function<void(const QString& descricao)>;

// Makes this the reporter in use and returns the one it replaces.
RelatorFalhas substituirRelatorFalhas(RelatorFalhas relator);

// Every handler of ours runs its body through this, so that no exception ever unwinds through
// Qt's frames. A failure is logged and handed to the reporter.
void executarProtegido(const std::function<void()>& corpo) noexcept;

// The handler to connect: runs funcao through the failure rule, whatever the signal's arguments.
template <class Funcao> auto protegido(Funcao funcao) {
    return [funcao = std::move(funcao)](auto&&...) { executarProtegido(funcao); };
}
