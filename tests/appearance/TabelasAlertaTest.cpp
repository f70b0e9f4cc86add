/*
 * Holds the colour and effect tables to their order, names and flags, and the two lookups by name
 * to exact spelling, with no index returned for a near match.
 */
#include "appearance/TabelasAlerta.h"

#include <gtest/gtest.h>

namespace {

TEST(TabelasAlerta, NamesAndFlagsInTableOrder) {
    using namespace tabelasAlerta;
    EXPECT_EQ(cores[0], "Azul");
    EXPECT_EQ(cores[5], "Lilas");
    const std::pair<const char*, std::uint32_t> esperados[] = {
        {"Desbotamento", 0x80000}, {"Centro", 0x10}, {"Esquerda", 0x1},
        {"Direita", 0x2},          {"Cima", 0x4},    {"Baixo", 0x8}};
    for (std::size_t i = 0; i < efeitos.size(); ++i) {
        EXPECT_EQ(efeitos[i].nome, esperados[i].first);
        EXPECT_EQ(efeitos[i].flags, esperados[i].second);
    }
    EXPECT_EQ(indiceCor("Verde"), 3u);
    EXPECT_EQ(indiceCor("preto"), std::nullopt);
    // The stored name has no accent, so the accented spelling finds nothing.
    EXPECT_EQ(indiceCor("Lilás"), std::nullopt);
    EXPECT_EQ(indiceEfeito("Cima"), 4u);
    EXPECT_EQ(indiceEfeito("baixo"), std::nullopt);
}

TEST(TabelasAlerta, TheDefaultEffectIsBaixo) {
    EXPECT_EQ(tabelasAlerta::efeitoPadrao.nome, "Baixo");
}

} // namespace
