#include "check/DecisaoExibicao.h"

#include <gtest/gtest.h>

namespace {

using Acao = Exibicao::Acao;
using configuracoes::ModoAviso;
using configuracoes::Notificacoes;
using std::chrono::seconds;

Notificacoes aviso(bool avisarSemPublicacao, bool navegador,
                   std::optional<seconds> duracao = seconds(10)) {
    return {navegador ? ModoAviso::Navegador : ModoAviso::Alerta, duracao, avisarSemPublicacao};
}

const MensagemDividida kPainel{"Você possui 3 publicações.", "Última em 03/09/2009."};
const std::string kMensagem = "Você possui 3 publicações.| Última em 03/09/2009.";

struct Caso {
    const char* nome;
    const char* codigo;
    bool avisarSemPublicacao;
    bool navegador;
    bool mostrarLink;
    bool painel;
    Acao acao;
};

// Every result code against every choice of the notifications page.
const Caso casos[] = {
    {"waiting", "01", false, false, true, true, Acao::Alerta},
    {"waiting, notify anyway", "01", true, false, true, true, Acao::Alerta},
    {"waiting, browser", "01", false, true, true, true, Acao::AbrirSite},
    {"waiting, notify anyway, browser", "01", true, true, true, true, Acao::AbrirSite},
    {"nothing new", "02", false, false, false, false, Acao::Nenhuma},
    {"nothing new, notify anyway", "02", true, false, false, true, Acao::Alerta},
    {"nothing new, browser", "02", false, true, false, false, Acao::Nenhuma},
    {"nothing new, notify anyway, browser", "02", true, true, false, true, Acao::AbrirSite},
    {"other code", "03", false, false, false, true, Acao::Alerta},
    {"other code, browser", "03", false, true, false, true, Acao::AbrirSite},
    {"empty code", "", false, false, false, true, Acao::Alerta},
    {"code with a blank", "01 ", false, false, false, true, Acao::Alerta},
};

TEST(DecisaoExibicao, TheCodeAndTheNotificationsPageDecideWhatIsShown) {
    for (const Caso& caso : casos) {
        const auto exibicao = decidirExibicao({caso.codigo, kMensagem},
                                              aviso(caso.avisarSemPublicacao, caso.navegador));
        ASSERT_TRUE(exibicao) << caso.nome;
        const Exibicao esperada{caso.mostrarLink,
                                caso.painel ? std::optional(kPainel) : std::nullopt, caso.acao,
                                10000};
        EXPECT_EQ(*exibicao, esperada) << caso.nome;
    }
}

TEST(DecisaoExibicao, TheDisplayTimeSetsTheAlertsLifeAndNoneShowsNothing) {
    const struct {
        std::optional<seconds> duracao;
        std::optional<int> ms;
    } tempos[] = {{seconds(5), 5000}, {seconds(15), 15000}, {std::nullopt, std::nullopt}};
    for (const auto& tempo : tempos) {
        const auto exibicao =
            decidirExibicao({"01", kMensagem}, aviso(false, false, tempo.duracao));
        EXPECT_EQ(exibicao.has_value(), tempo.ms.has_value());
        if (exibicao && tempo.ms) {
            EXPECT_EQ(exibicao->duracaoMs, *tempo.ms);
        }
    }
}

TEST(DecisaoExibicao, ThePanelGetsTheMessageSplitAtItsBar) {
    const auto exibicao = decidirExibicao({"01", "Sem barra"}, aviso(false, false));
    ASSERT_TRUE(exibicao && exibicao->painel);
    EXPECT_EQ(*exibicao->painel, (MensagemDividida{"", "em barra"}));
}

} // namespace
