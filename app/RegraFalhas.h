#pragma once

#include <functional>

// Every handler of ours runs its body through this, so that no exception ever unwinds through
// Qt's frames. A silent abort is always discarded; any other failure is discarded while the main
// window exists and shown in a standard error box before that.
void executarProtegido(const std::function<void()>& corpo) noexcept;
