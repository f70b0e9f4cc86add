/*
 * Runs one parameterised test over several texts, checking that a combo box entry is chosen by its
 * text alone, with no signal telling of the change.
 */
#include "platform/widgets/SelecaoLista.h"

#include <QComboBox>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

struct CasoSelecao {
    QString texto;
    int indice;
};
// GoogleTest finds this by the argument's namespace and uses it to name the case in its output;
// without it the parameter would be shown as raw bytes.
void PrintTo(const CasoSelecao& caso, std::ostream* saida) {
    *saida << '"' << caso.texto.toStdString() << '"';
}

class SelecaoListaTest : public ::testing::TestWithParam<CasoSelecao> {};

TEST_P(SelecaoListaTest, ChoosesTheWholeTextIgnoringCaseWithoutChangeSignals) {
    QComboBox lista;
    lista.addItems({"30 Minutos", "01 Hora", "Personalizado", "SP", "Ação"});
    // Starting from a chosen entry shows that a text with no match clears the choice to -1 instead
    // of leaving index 1.
    lista.setCurrentIndex(1);
    QSignalSpy indiceMudou(&lista, &QComboBox::currentIndexChanged);
    QSignalSpy textoMudou(&lista, &QComboBox::currentTextChanged);
    QSignalSpy ativada(&lista, &QComboBox::activated);

    escolherEntradaPorTexto(lista, GetParam().texto);

    EXPECT_EQ(lista.currentIndex(), GetParam().indice);
    EXPECT_EQ(indiceMudou.count() + textoMudou.count() + ativada.count(), 0);
}

// "S" and "SP " find nothing, so neither a prefix nor a trailing blank is accepted, while "AÇÃO"
// finds "Ação": ignoring case covers accented letters too.
INSTANTIATE_TEST_SUITE_P(Textos, SelecaoListaTest,
                         ::testing::Values(CasoSelecao{"SP", 3}, CasoSelecao{"sp", 3},
                                           CasoSelecao{"PERSONALIZADO", 2},
                                           CasoSelecao{"30 minutos", 0}, CasoSelecao{"AÇÃO", 4},
                                           CasoSelecao{"01 Hora", 1}, CasoSelecao{"", -1},
                                           CasoSelecao{"S", -1}, CasoSelecao{"SP ", -1},
                                           CasoSelecao{"5", -1}));

} // namespace
