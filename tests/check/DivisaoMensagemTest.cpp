/*
 * Checks how a message is split into count and date at its first bar, including texts without a
 * bar.
 */
#include "check/DivisaoMensagem.h"

#include <gtest/gtest.h>

namespace {

TEST(DivisaoMensagem, SplitsAtTheFirstBarAndDropsTheCharacterAfterIt) {
    struct Case {
        QString mensagem, contagem, data;
    };
    const Case cases[] = {
        {"Você possui 3 publicações não visualizadas.| Última em 03/09/2009, às 14:25:00.",
         "Você possui 3 publicações não visualizadas.", "Última em 03/09/2009, às 14:25:00."},
        {"a|b", "a", ""},
        {"Nenhuma publicação nova", "", "enhuma publicação nova"},
        {"|xData", "", "Data"},
        {"", "", ""},
        {"a|", "a", ""},
        {"x", "", ""},
        {"um|#dois|três", "um", "dois|três"},
        {"ação| é", "ação", "é"},
        {"n|\U0001F600data", "n", "data"},
    };
    // The emoji takes two UTF-16 units and both must go, leaving "data"; in "um|#dois|três" the
    // second bar is ordinary text and stays.
    for (const Case& c : cases) {
        const MensagemDividida dividida = dividirMensagem(c.mensagem);
        EXPECT_EQ(dividida.contagem, c.contagem) << c.mensagem.toStdString();
        EXPECT_EQ(dividida.data, c.data) << c.mensagem.toStdString();
    }
}

} // namespace
