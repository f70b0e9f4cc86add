/*
 * Checks two small decisions of the update: which file name may be taken from a download link, and
 * what the publisher's version code means. The name cases run as one parameterised test over a
 * table of links, where std::nullopt stands for a refused link.
 */
#include "update/ArquivoInstalador.h"
#include "update/DecisaoVersao.h"

#include <gtest/gtest.h>

namespace {

struct CasoNome {
    std::string link;
    std::optional<std::string> nome;
};
// Bytes outside printable ASCII as \xNN, so every case reads on one line.
void PrintTo(const CasoNome& caso, std::ostream* saida) {
    // The unsigned type matters: a plain char holding 0xC2 may be negative and would print as
    // ffffffc2.
    for (const unsigned char byte : caso.link) {
        if (byte >= 0x20 && byte < 0x7f)
            *saida << byte;
        else
            *saida << "\\x" << std::hex << static_cast<int>(byte) << std::dec;
    }
}

class NomeArquivoInstaladorTest : public ::testing::TestWithParam<CasoNome> {};

TEST_P(NomeArquivoInstaladorTest, TakesThePartAfterTheLastSlashWhenItIsAPlainName) {
    EXPECT_EQ(nomeArquivoInstalador(GetParam().link), GetParam().nome) << GetParam().link;
}

// The last slash of the whole link counts, even inside a query, so "?arquivo=pasta/Instalador.exe"
// gives "Instalador.exe". "..." is an ordinary name, while "." and ".." are refused. The last case
// passes its length, 19, because a plain literal would end at the zero byte.
INSTANTIATE_TEST_SUITE_P(
    Links, NomeArquivoInstaladorTest,
    ::testing::Values(
        CasoNome{"https://downloads.example/sentinax/Sentinax-2.1.exe", "Sentinax-2.1.exe"},
        CasoNome{"http://host/dl.php?arquivo=pasta/Instalador.exe", "Instalador.exe"},
        CasoNome{"http://host/Instalação Nova.exe", "Instalação Nova.exe"},
        CasoNome{"Sentinax-setup.exe", "Sentinax-setup.exe"}, CasoNome{"http://host/...", "..."},
        CasoNome{"", std::nullopt}, CasoNome{"http://host/pasta/", std::nullopt},
        CasoNome{"http://host/..", std::nullopt}, CasoNome{"http://host/.", std::nullopt},
        CasoNome{"..", std::nullopt}, CasoNome{"http://host/a\\..\\..\\b.exe", std::nullopt},
        CasoNome{"http://host/nome\nfalso.exe", std::nullopt},
        CasoNome{"http://host/nome\x7f.exe", std::nullopt},
        CasoNome{"http://host/nome\xc2\x85.exe", std::nullopt},
        CasoNome{std::string("http://host/a\0b.exe", 19), std::nullopt}));

TEST(DecisaoVersao, ComparesTheCodeAsAnExactText) {
    EXPECT_FALSE(atualizacaoOferecida("0"));
    EXPECT_FALSE(atualizacaoExigida("0"));
    // Only the exact text "0" means no offer, so "00", " 0" and an empty code all count as one.
    for (const std::string codigo : {"1", "2", "00", " 0", "", "abc"})
        EXPECT_TRUE(atualizacaoOferecida(codigo)) << codigo;
    EXPECT_TRUE(atualizacaoExigida("2"));
    for (const std::string codigo : {"1", "02", "2 ", ""})
        EXPECT_FALSE(atualizacaoExigida(codigo)) << codigo;
}

} // namespace
