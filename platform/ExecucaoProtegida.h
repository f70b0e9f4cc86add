#pragma once

#include <QString>
#include <functional>
#include <utility>

// Who is shown a failure that reached a handler's boundary.
using RelatorFalhas = std::function<void(const QString& descricao)>;

// Every handler of ours runs its body through this, so that no exception ever unwinds through
// Qt's frames. A failure is logged, and handed to relator when there is one: the application's
// entry points pass theirs, everything else only logs.
void executarProtegido(const std::function<void()>& corpo,
                       const RelatorFalhas& relator = {}) noexcept;

// The handler to connect: runs funcao through the failure rule, whatever the signal's arguments.
template <class Funcao> auto protegido(Funcao funcao) {
    return [funcao = std::move(funcao)](auto&&...) { executarProtegido(funcao); };
}
