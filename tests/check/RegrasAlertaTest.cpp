/*
 * Checks the arithmetic behind the alert window without opening one: where it sits, whether it is
 * shown, how long its entry lasts and which part is uncovered at a given progress. The functions
 * take plain rectangles and numbers, so screen layouts can be tried whatever display the machine
 * has.
 */
#include "check/RegrasAlerta.h"
#include "platform/Taskbar.h"
#include "platform/WindowAnimation.h"

#include <gtest/gtest.h>

namespace {

struct CasoPosicao {
    // Becomes the last part of the test's name, where GoogleTest accepts only letters, digits and
    // underscores.
    const char* nome;
    QRect tela;
    QRect areaDisponivel;
    QPoint esperado;
};

class PosicaoAlertaTest : public ::testing::TestWithParam<CasoPosicao> {};

// The alert is 302 by 107. With a 40-pixel bottom panel, x is 1920 - 302 = 1618 and y is 1080 - 40
// - 107 = 933. A screen that starts at x 1920 adds its own origin: 1920 + 1280 - 302 = 2898.
TEST_P(PosicaoAlertaTest, SitsAtTheBottomRightJustAboveTheTaskbar) {
    const CasoPosicao& caso = GetParam();
    EXPECT_EQ(posicaoAlerta(caso.tela, caso.areaDisponivel), caso.esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Telas, PosicaoAlertaTest,
    ::testing::Values(
        CasoPosicao{"BottomPanel", {0, 0, 1920, 1080}, {0, 0, 1920, 1040}, {1618, 933}},
        CasoPosicao{"NoPanel", {0, 0, 1920, 1080}, {0, 0, 1920, 1080}, {1618, 973}},
        // A top bar takes its height from the bottom too.
        CasoPosicao{"TopBar", {0, 0, 1366, 768}, {0, 32, 1366, 736}, {1064, 629}},
        CasoPosicao{"SidePanel", {0, 0, 1920, 1080}, {64, 0, 1856, 1080}, {1618, 973}},
        CasoPosicao{
            "PrimaryRightOfAnother", {1920, 0, 1280, 1024}, {1920, 0, 1280, 984}, {2898, 877}}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(Taskbar, IsWhatTheWorkAreaLacksOfTheScreenHeight) {
    EXPECT_EQ(taskbarHeight(QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)), 40);
    // Only the heights are compared, so a bar at the top counts as well: 1080 - 1053 = 27.
    EXPECT_EQ(taskbarHeight(QRect(0, 0, 1920, 1080), QRect(0, 27, 1920, 1053)), 27);
    EXPECT_EQ(taskbarHeight(nullptr), 0);
}

// The first argument says that there is nothing new, the second that the user wants to be told
// anyway.
TEST(alertaExibido, OnlyNothingNewWithoutTheWishToHearItHidesTheAlert) {
    EXPECT_TRUE(alertaExibido(false, false));
    EXPECT_TRUE(alertaExibido(false, true));
    EXPECT_TRUE(alertaExibido(true, true));
    EXPECT_FALSE(alertaExibido(true, false));
}

// The effect is compared as a whole value: 0x80010 includes the fade bit and still takes one
// second.
TEST(duracaoAnimacao, FadeTakesTwoSecondsEveryOtherEffectOne) {
    EXPECT_EQ(duracaoAnimacao(0x80000), 2000);
    for (const std::uint32_t efeito : {0x10u, 0x1u, 0x2u, 0x4u, 0x8u, 0x80010u, 0x0u})
        EXPECT_EQ(duracaoAnimacao(efeito), 1000) << std::hex << efeito;
}

struct CasoRevelado {
    const char* nome;
    std::uint32_t efeito;
    // The share of the animation already done, from 0.0 to 1.0.
    double progresso;
    QRect esperado;
};

class RevealedRectTest : public ::testing::TestWithParam<CasoRevelado> {};

TEST_P(RevealedRectTest, GrowsFromTheSideTheEffectNames) {
    const CasoRevelado& caso = GetParam();
    EXPECT_EQ(revealedRect(caso.efeito, QSize(302, 107), caso.progresso), caso.esperado);
}

// Half of 107 is 53.5 and rounds to 54, so the bottom-up case starts at 107 - 54 = 53. The centre
// case stays around the middle point (150, 53), which puts a 151 by 54 area at (75, 27). At
// progress 0 one pixel remains, and effects without a direction show the full area at once.
INSTANTIATE_TEST_SUITE_P(
    Efeitos, RevealedRectTest,
    ::testing::Values(CasoRevelado{"LeftToRight", 0x1, 0.5, {0, 0, 151, 107}},
                      CasoRevelado{"RightToLeft", 0x2, 0.5, {151, 0, 151, 107}},
                      CasoRevelado{"TopDown", 0x4, 0.5, {0, 0, 302, 54}},
                      CasoRevelado{"BottomUp", 0x8, 0.5, {0, 53, 302, 54}},
                      CasoRevelado{"Centre", 0x10, 0.5, {75, 27, 151, 54}},
                      CasoRevelado{"BottomUpAtStartIsNeverEmpty", 0x8, 0.0, {0, 106, 302, 1}},
                      CasoRevelado{"CentreAtStartIsNeverEmpty", 0x10, 0.0, {150, 53, 1, 1}},
                      CasoRevelado{"RightToLeftAtEnd", 0x2, 1.0, {0, 0, 302, 107}},
                      CasoRevelado{"Diagonal", 0x1 | 0x8, 0.5, {0, 53, 151, 54}},
                      CasoRevelado{"Blend", 0x80000, 0.0, {0, 0, 302, 107}},
                      CasoRevelado{"NoDirection", 0x0, 0.0, {0, 0, 302, 107}}),
    [](const auto& info) { return std::string(info.param.nome); });

} // namespace
