#pragma once

#include "platform/WindowAnimation.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The alert's colours and opening effects under the names the settings file stores, in the order
// the pages, the settings load and the alert use them.
namespace tabelasAlerta {

struct Efeito {
    std::string_view nome;
    std::uint32_t flags;
};

inline constexpr std::array<std::string_view, 6> cores = {"Azul",  "Vermelho", "Amarelo",
                                                          "Verde", "Preto",    "Lilas"};

inline constexpr std::array<Efeito, 6> efeitos = {{{"Desbotamento", animationFlags::blend},
                                                   {"Centro", animationFlags::centre},
                                                   {"Esquerda", animationFlags::leftToRight},
                                                   {"Direita", animationFlags::rightToLeft},
                                                   {"Cima", animationFlags::topDown},
                                                   {"Baixo", animationFlags::bottomUp}}};

// The effect of an alert when none is chosen.
inline constexpr Efeito efeitoPadrao = efeitos[5];

// Position of a stored name in its table; exact and case-sensitive, as the file is compared.
std::optional<std::size_t> indiceCor(std::string_view nome);
std::optional<std::size_t> indiceEfeito(std::string_view nome);

// Flags of the named effect; with none or an unknown name, those of the default effect (Baixo),
// so the alert always gets one of the six animations.
std::uint32_t flagsDoEfeito(const QString& nome);

// A table's name as the program's text.
inline QString texto(std::string_view nome) {
    return QString::fromUtf8(nome.data(), static_cast<qsizetype>(nome.size()));
}

} // namespace tabelasAlerta
