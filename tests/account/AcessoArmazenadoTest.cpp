/*
 * Checks two account rules with tables of cases: how a login is put in capitals, and when the page
 * counts as unchanged against the stored account.
 */
#include "account/AcessoArmazenado.h"
#include "account/Maiusculas.h"

#include <gtest/gtest.h>

namespace {

// "ß" stays because its capital form is the two letters "SS", and "µ" because its capital is a
// Greek letter outside Windows-1252. "ÿ" changes, since "Ÿ" has a byte there, 0x9F.
TEST(Maiusculas, UpperCasesOnlyIntoStorableCharactersOfTheSameLength) {
    const struct {
        const char* texto;
        const char* esperado;
    } casos[] = {
        {"abc 123", "ABC 123"},
        {"joão ção", "JOÃO ÇÃO"},
        {"ÿ", "Ÿ"},
        {"µ", "µ"},
        {"ß", "ß"},
        {"š", "Š"},
        {"", ""},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(maiusculasWindows1252(QString::fromUtf8(caso.texto)),
                  QString::fromUtf8(caso.esperado))
            << caso.texto;
}

// The page stays fixed while the rows change the stored account. Case is forgiven in the login
// alone: "abc" matches "ABC", but "sp" does not match "SP".
TEST(AcessoArmazenado, ThePageIsComparedExactlyExceptForTheLoginsCase) {
    const configuracoes::Acesso pagina{"1", "ABC", "Senha", "SP"};
    const struct {
        const char* nome;
        configuracoes::Acesso armazenado;
        bool inalterado;
    } casos[] = {
        {"identical", {"1", "ABC", "Senha", "SP"}, true},
        {"stored login in lower case", {"1", "abc", "Senha", "SP"}, true},
        {"password differs in case", {"1", "ABC", "senha", "SP"}, false},
        {"stored UF in lower case", {"1", "ABC", "Senha", "sp"}, false},
        {"other type", {"0", "ABC", "Senha", "SP"}, false},
        {"other login", {"1", "ABD", "Senha", "SP"}, false},
        {"login with a blank", {"1", "ABC ", "Senha", "SP"}, false},
        {"empty file", {}, false},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(acessoInalterado(pagina, caso.armazenado), caso.inalterado) << caso.nome;
}

TEST(AcessoArmazenado, AnUnknownStoredTypeNeverMatchesThePagesContractChoice) {
    // "2 " shows that the stored type is compared without trimming.
    for (const char* tipo : {"", "3", "2 "})
        EXPECT_FALSE(acessoInalterado({"2", "A", "B", "SP"}, {tipo, "A", "B", "SP"})) << tipo;
}

} // namespace
