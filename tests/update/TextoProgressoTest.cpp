/*
 * Checks the progress text of a download, with Brazilian separators, from the bytes received and
 * the total.
 */
#include "update/TextoProgresso.h"

#include <gtest/gtest.h>

namespace {

TEST(TextoProgressoTest, ShowsSizesAsTheUserReadsThemAndThePercentWhenTheSizeIsKnown) {
    constexpr std::uint64_t mega = 1024 * 1024;
    // A total of 0 means unknown and drops the percentage. Fractions of a KB are cut: 1536 bytes
    // is 1.5 KB and shows "1 KB". The last case exceeds 32 bits and stays in MB.
    const struct {
        std::uint64_t recebidos;
        std::uint64_t total;
        const char* texto;
    } casos[] = {
        {0, 0, "0 KB"},
        {1536, 0, "1 KB"},
        {12 * mega + mega / 3, 0, "12,3 MB"},
        {0, 50 * mega, "0 KB de 50,0 MB (0%)"},
        {12 * mega, 50 * mega, "12,0 MB de 50,0 MB (24%)"},
        {50 * mega, 50 * mega, "50,0 MB de 50,0 MB (100%)"},
        {2048 * mega * 3, 2048 * mega * 4, "6.144,0 MB de 8.192,0 MB (75%)"},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(textoProgresso(caso.recebidos, caso.total).toStdString(), caso.texto)
            << caso.recebidos << " of " << caso.total;
}

} // namespace
