/*
 * Installs a recording implementation of the boxes, checks that the free functions reach it and
 * pass on its answer, then repeats the calls with none installed.
 */
#include "app/ui/Caixas.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

class CaixasAnotadas : public Caixas {
public:
    void mostrarMensagem(const QString& titulo, const QString& mensagem) override {
        vistas << titulo + "|" + mensagem;
    }
    bool mostrarConfirmacao(const QString& titulo, const QString& mensagem) override {
        vistas << titulo + "|" + mensagem;
        return true;
    }
    QStringList vistas;
};

TEST(Caixas, TheInstalledBoxesAnswerAndWithoutThemAQuestionIsAnsweredNo) {
    CaixasAnotadas gravadas;
    // The earlier boxes are kept to be put back at the end, because `gravadas` dies with this
    // test.
    Caixas* anteriores = instalarCaixas(&gravadas);
    mostrarCaixaMensagem("Título", "Texto");
    EXPECT_TRUE(mostrarCaixaConfirmacao("Pergunta", "Salvar?"));
    EXPECT_EQ(gravadas.vistas, (QStringList{"Título|Texto", "Pergunta|Salvar?"}));

    EXPECT_EQ(instalarCaixas(nullptr), &gravadas);
    mostrarCaixaMensagem("Título", "Texto");
    EXPECT_FALSE(mostrarCaixaConfirmacao("Pergunta", "Salvar?"));
    // Still two entries: the last two calls did not reach the removed recorder.
    EXPECT_EQ(gravadas.vistas.size(), 2);
    instalarCaixas(anteriores);
}

} // namespace
