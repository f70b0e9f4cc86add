/*
 * Checks which points JanelaPrincipal::naFaixaDeArrasto accepts for dragging the window, by
 * running one parameterised test over points at and just past its edges.
 */
#include "app/ui/JanelaPrincipal.h"

#include "support/Controles.h"

#include <gtest/gtest.h>

namespace {

struct CasoFaixa {
    QPoint ponto;
    bool arrasta;

    // Lets GoogleTest name a failing case by its point, such as 43,0, instead of dumping the
    // struct's bytes.
    friend void PrintTo(const CasoFaixa& caso, std::ostream* os) {
        *os << caso.ponto.x() << "," << caso.ponto.y();
    }
};

class NaFaixaDeArrastoTest : public ::testing::TestWithParam<CasoFaixa> {};

TEST_P(NaFaixaDeArrastoTest, OnlyTheHeaderBetweenTheCornersDragsTheWindow) {
    EXPECT_EQ(JanelaPrincipal::naFaixaDeArrasto(GetParam().ponto, 761), GetParam().arrasta);
}

// With 761, x from 43 to 680 and y from 0 to 41 drag; x 42, x 681 and y 42 each lie one pixel
// outside.
INSTANTIATE_TEST_SUITE_P(Pontos, NaFaixaDeArrastoTest,
                         ::testing::Values(CasoFaixa{{43, 0}, true}, CasoFaixa{{680, 41}, true},
                                           CasoFaixa{{300, 20}, true}, CasoFaixa{{42, 10}, false},
                                           CasoFaixa{{681, 10}, false}, CasoFaixa{{300, 42}, false},
                                           CasoFaixa{{730, 15}, false},
                                           CasoFaixa{{300, 200}, false}));

} // namespace
