#include "check/DuracaoAviso.h"

#include <limits>

std::optional<int> duracaoAvisoEmMs(const QString& segundos) {
    bool numero = false;
    const int valor = segundos.toInt(&numero, 10);
    // A negative time would leave the alert open for good; a huge one would overflow.
    if (!numero || valor < 0 || valor > std::numeric_limits<int>::max() / 1000)
        return std::nullopt;
    return valor * 1000;
}
