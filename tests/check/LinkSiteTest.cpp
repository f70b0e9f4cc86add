/*
 * Checks how a login link is built. Credentials become Windows-1252 bytes, are interleaved with a
 * 64-character alphabet, written as upper-case hex and joined by the hex of a full stop; a random
 * token drawn from the same alphabet fills the template's placeholder. The tests go from the
 * alphabet through the single steps to the finished link. Expected values are put together from
 * the alphabet and the functions tested earlier, so they do not spell out its characters.
 */
#include "check/LinkSite.h"
#include "check/AlfabetoEmbaralhamento.h"
#include "settings/Windows1252.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// The high four bits choose the first digit and the low four the second: 0x2E gives "2E".
std::string hex(unsigned char byte) {
    static constexpr char digits[] = "0123456789ABCDEF";
    return {digits[byte >> 4], digits[byte & 0x0F]};
}

std::string hexOf(std::string_view bytes) {
    std::string result;
    for (const char byte : bytes)
        result += hex(static_cast<unsigned char>(byte));
    return result;
}

// Positions count from 1 to 64. Position 0 would wrap to a huge index, which at() answers with an
// exception.
char alphabet(std::size_t position) {
    return alfabetoEmbaralhamento.at(position - 1);
}

TEST(AlfabetoEmbaralhamento, HoldsSixtyFourDifferentCharactersThatCannotBreakTheLink) {
    const std::set<char> distinct(alfabetoEmbaralhamento.begin(), alfabetoEmbaralhamento.end());
    // The set drops repeats, so a duplicated character would leave fewer than 64.
    EXPECT_EQ(distinct.size(), 64u);
    for (const char c : alfabetoEmbaralhamento) {
        EXPECT_TRUE(c > ' ' && c < 0x7F) << int(c);
        EXPECT_EQ(std::string(".%\"").find(c), std::string::npos) << c;
    }
}

TEST(embaralhar, InterleavesTheTextWithTheAlphabetFromItsFirstPosition) {
    EXPECT_EQ(embaralhar(""), "");
    const std::string expected{'S', alphabet(1), 'P', alphabet(2)};
    EXPECT_EQ(embaralhar("SP"), expected);
}

TEST(embaralhar, StartsTheAlphabetAgainAfterItsSixtyFourthPosition) {
    const std::string text(70, 'x');
    const std::string scrambled = embaralhar(text);
    ASSERT_EQ(scrambled.size(), 140u);
    // Character n of the text, counted from 0, lands at 2n and its partner at 2n + 1. The 64th
    // character thus has its partner at 127, the 65th at 129, where the alphabet starts over, and
    // the 70th at 139 with position 6.
    EXPECT_EQ(scrambled[2 * 63 + 1], alphabet(64));
    EXPECT_EQ(scrambled[2 * 64 + 1], alphabet(1));
    EXPECT_EQ(scrambled[2 * 69 + 1], alphabet(6));
}

TEST(embaralhar, CutsTheResultAtTwoHundredFiftyFiveCharacters) {
    std::string text;
    // The letters run through a to z so that neighbours differ and a cut one character off would
    // be noticed.
    for (int i = 0; i < 200; ++i)
        text += char('a' + i % 26);
    const std::string scrambled = embaralhar(text);
    ASSERT_EQ(scrambled.size(), 255u);
    // The last kept character is the text's 128th, without its alphabet partner.
    EXPECT_EQ(scrambled.back(), text[127]);
}

TEST(codificarCredenciais, EmptyCredentialsLeaveOnlyTheTwoFullStops) {
    EXPECT_EQ(codificarCredenciais("https://site/x", "", "", ""), "https://site/x2E2E");
}

TEST(codificarCredenciais, JoinsStatePasswordAndLoginScrambledInUpperCaseHex) {
    // The order in the link is state, password, login, while the function takes login, state,
    // password.
    const std::string expected = hexOf(embaralhar("SP")) + "2E" + hexOf(embaralhar("s3nh")) + "2E" +
                                 hexOf(embaralhar("123456"));
    EXPECT_EQ(codificarCredenciais("u=", "123456", "SP", "s3nh"), "u=" + expected);
    // A two-letter state gives eight digits before the first full stop.
    EXPECT_EQ(expected.substr(8, 2), "2E");
    EXPECT_EQ(expected.find_first_of("abcdef"), std::string::npos);
}

TEST(codificarCredenciais, WritesAccentedLettersAsTheirWindows1252Byte) {
    // "ã" is two bytes in UTF-8 but the single byte E3 here, so it gets one alphabet partner. The
    // 2E before it closes the empty state, and the one after it precedes the empty login.
    EXPECT_EQ(codificarCredenciais("", "", "", "ã"), "2EE3" + hex(alphabet(1)) + "2E");
}

TEST(codificarCredenciais, RefusesCharactersWindows1252CannotHold) {
    EXPECT_THROW(codificarCredenciais("", "łukasz", "SP", "x"), EncodingError);
}

struct CasoModelo {
    std::string modelo;
    std::string esperado;

    // GoogleTest finds this function by its name and uses it to show the parameter; without it the
    // struct would be printed as raw bytes.
    friend void PrintTo(const CasoModelo& caso, std::ostream* os) {
        *os << '"' << caso.modelo << '"';
    }
};

class PreencherModeloTest : public ::testing::TestWithParam<CasoModelo> {};

TEST_P(PreencherModeloTest, ReplacesTheOnePlaceholderWithTheToken) {
    EXPECT_EQ(preencherModelo(GetParam().modelo, "TOKEN"), GetParam().esperado);
}

// A doubled percent sign stands for a single one, so "%%41" comes out as "%41" and is not taken
// for a placeholder. A template without a placeholder is accepted and simply carries no token.
INSTANTIATE_TEST_SUITE_P(
    Modelos, PreencherModeloTest,
    ::testing::Values(CasoModelo{"https://site/entrar?t=%s&c=", "https://site/entrar?t=TOKEN&c="},
                      CasoModelo{"https://site/entrar/", "https://site/entrar/"},
                      CasoModelo{"https://site/%%41/%s", "https://site/%41/TOKEN"},
                      CasoModelo{"%s", "TOKEN"}, CasoModelo{"", ""}, CasoModelo{"100%%", "100%"}));

class ModeloInvalidoTest : public ::testing::TestWithParam<std::string> {};

// Case and width count: "%S" and "%5s" are refused, as is a lone percent sign at the end. The
// complete link has to fail with the same exception as the template step.
TEST_P(ModeloInvalidoTest, AnyOtherPlaceholderFailsTheLink) {
    EXPECT_THROW(preencherModelo(GetParam(), "TOKEN"), ModeloUrlInvalido);
    EXPECT_THROW(montarUrlLogin(GetParam(), "1", "SP", "x"), ModeloUrlInvalido);
}

INSTANTIATE_TEST_SUITE_P(Modelos, ModeloInvalidoTest,
                         ::testing::Values("https://site/%d", "https://site/%s/%s",
                                           "https://site/%s%", "https://site/%S",
                                           "https://site/%x%s", "https://site/%5s"));

TEST(gerarToken, DrawsSevenToFourteenCharactersFromAllButTheLastAlphabetPosition) {
    std::set<std::size_t> lengths;
    std::set<char> seen;
    // 3000 tokens hold at least 21000 characters, so that all 8 lengths from 7 to 14 and all 63
    // permitted characters are practically certain to turn up.
    for (int draw = 0; draw < 3000; ++draw) {
        const std::string token = gerarToken();
        ASSERT_GE(token.size(), 7u);
        ASSERT_LE(token.size(), 14u);
        lengths.insert(token.size());
        for (const char c : token) {
            ASSERT_NE(alfabetoEmbaralhamento.find(c), std::string_view::npos) << c;
            ASSERT_NE(c, alphabet(64));
            seen.insert(c);
        }
    }
    EXPECT_EQ(lengths.size(), 8u);
    EXPECT_EQ(seen.size(), 63u);
}

TEST(montarUrlLogin, PutsANewTokenInTheTemplateAndTheCredentialsAfterIt) {
    const std::string credentials = codificarCredenciais("", "123456", "SP", "segredo");
    const std::string first = montarUrlLogin("https://site/e?t=%s&c=", "123456", "SP", "segredo");
    const std::string second = montarUrlLogin("https://site/e?t=%s&c=", "123456", "SP", "segredo");

    for (const std::string& link : {first, second}) {
        ASSERT_EQ(link.rfind("https://site/e?t=", 0), 0u) << link;
        const std::size_t tokenEnd = link.find("&c=");
        ASSERT_NE(tokenEnd, std::string::npos);
        const std::size_t tokenLength = tokenEnd - std::string("https://site/e?t=").size();
        EXPECT_GE(tokenLength, 7u);
        EXPECT_LE(tokenLength, 14u);
        // The 3 skips "&c=". The credentials part has no random element, so both links must end
        // alike and can differ only in their token.
        EXPECT_EQ(link.substr(tokenEnd + 3), credentials);
    }
    EXPECT_NE(first, second);
}

} // namespace
