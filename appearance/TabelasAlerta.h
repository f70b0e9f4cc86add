#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The alert's colours and opening effects under the names the settings file stores, in the order
// the pages, the settings load and the alert use them.
namespace tabelasAlerta {

// Opening animations, one flag each, with the values of the original platform's AnimateWindow.
constexpr std::uint32_t AW_HOR_POSITIVE = 0x1;
constexpr std::uint32_t AW_HOR_NEGATIVE = 0x2;
constexpr std::uint32_t AW_VER_POSITIVE = 0x4;
constexpr std::uint32_t AW_VER_NEGATIVE = 0x8;
constexpr std::uint32_t AW_CENTER = 0x10;
constexpr std::uint32_t AW_BLEND = 0x80000;

struct Efeito {
    std::string_view nome;
    std::uint32_t flags;
};

inline constexpr std::array<std::string_view, 6> cores = {"Azul",  "Vermelho", "Amarelo",
                                                          "Verde", "Preto",    "Lilas"};

inline constexpr std::array<Efeito, 6> efeitos = {{{"Desbotamento", AW_BLEND},
                                                   {"Centro", AW_CENTER},
                                                   {"Esquerda", AW_HOR_POSITIVE},
                                                   {"Direita", AW_HOR_NEGATIVE},
                                                   {"Cima", AW_VER_POSITIVE},
                                                   {"Baixo", AW_VER_NEGATIVE}}};

// What a new settings file holds, and what an alert uses when nothing else is chosen.
inline constexpr std::string_view corPadrao = "Preto";
inline constexpr Efeito efeitoPadrao = efeitos[5];

// Position of a stored name in its table; exact and case-sensitive, as the file is compared.
std::optional<std::size_t> indiceCor(std::string_view nome);
std::optional<std::size_t> indiceEfeito(std::string_view nome);

} // namespace tabelasAlerta
