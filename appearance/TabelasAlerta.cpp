/*
 * Looks up stored colour and effect names by linear search and returns positions that index the
 * tables directly.
 */
#include "appearance/TabelasAlerta.h"

#include <algorithm>

namespace tabelasAlerta {

std::optional<std::size_t> indiceCor(std::string_view nome) {
    const auto encontrada = std::find(cores.begin(), cores.end(), nome);
    if (encontrada == cores.end())
        return std::nullopt;
    // The distance from the start is the index: "Verde" gives 3.
    return static_cast<std::size_t>(encontrada - cores.begin());
}

std::optional<std::size_t> indiceEfeito(std::string_view nome) {
    const auto encontrado =
        std::find_if(efeitos.begin(), efeitos.end(),
                     [nome](const Efeito& efeito) { return efeito.nome == nome; });
    if (encontrado == efeitos.end())
        return std::nullopt;
    return static_cast<std::size_t>(encontrado - efeitos.begin());
}

std::uint32_t flagsDoEfeito(const QString& nome) {
    const auto indice = indiceEfeito(nome.toStdString());
    // Tests the optional, not the number, so index 0 ("Desbotamento") still counts as found.
    return (indice ? efeitos[*indice] : efeitoPadrao).flags;
}

} // namespace tabelasAlerta
