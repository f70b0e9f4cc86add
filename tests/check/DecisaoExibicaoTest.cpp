/*
 * Checks how the result code, the wish to be notified even without publications and the notice
 * mode together decide what is shown. A table compares whole Exibicao values (link, panel, action,
 * duration) with the display time held at ten seconds. Two smaller tests then vary the display
 * time and the message on their own.
 */
#include "check/DecisaoExibicao.h"

#include <gtest/gtest.h>

namespace {

using Acao = Exibicao::Acao;
using configuracoes::ModoAviso;
using configuracoes::Notificacoes;
using std::chrono::seconds;

// The default of ten seconds is what makes the 10000 ms in the table's expected value hold.
Notificacoes aviso(bool avisarSemPublicacao, ModoAviso modo,
                   std::optional<seconds> duracao = seconds(10)) {
    return {modo, duracao, avisarSemPublicacao};
}

// The two halves of kMensagem as the panel receives them: the bar and the blank after it belong to
// neither.
const MensagemDividida kPainel{"Você possui 3 publicações.", "Última em 03/09/2009."};
const std::string kMensagem = "Você possui 3 publicações.| Última em 03/09/2009.";

struct Caso {
    const char* nome;
    const char* codigo;
    bool avisarSemPublicacao;
    ModoAviso modo;
    bool mostrarLink;
    // False means that the panel is expected to receive nothing, not an empty message.
    bool painel;
    Acao acao;
};

// Every result code against every choice of the notifications page.
const Caso casos[] = {
    {"waiting", "01", false, ModoAviso::Alerta, true, true, Acao::Alerta},
    {"waiting, notify anyway", "01", true, ModoAviso::Alerta, true, true, Acao::Alerta},
    {"waiting, browser", "01", false, ModoAviso::Navegador, true, true, Acao::AbrirSite},
    {"waiting, notify anyway, browser", "01", true, ModoAviso::Navegador, true, true,
     Acao::AbrirSite},
    {"nothing new", "02", false, ModoAviso::Alerta, false, false, Acao::Nenhuma},
    {"nothing new, notify anyway", "02", true, ModoAviso::Alerta, false, true, Acao::Alerta},
    {"nothing new, browser", "02", false, ModoAviso::Navegador, false, false, Acao::Nenhuma},
    {"nothing new, notify anyway, browser", "02", true, ModoAviso::Navegador, false, true,
     Acao::AbrirSite},
    {"other code", "03", false, ModoAviso::Alerta, false, true, Acao::Alerta},
    {"other code, browser", "03", false, ModoAviso::Navegador, false, true, Acao::AbrirSite},
    {"empty code", "", false, ModoAviso::Alerta, false, true, Acao::Alerta},
    {"code with a blank", "01 ", false, ModoAviso::Alerta, false, true, Acao::Alerta},
    {"waiting, notification", "01", false, ModoAviso::Notificacao, true, true, Acao::Notificacao},
    {"nothing new, notification", "02", false, ModoAviso::Notificacao, false, false, Acao::Nenhuma},
    {"nothing new, notify anyway, notification", "02", true, ModoAviso::Notificacao, false, true,
     Acao::Notificacao},
    {"other code, notification", "03", false, ModoAviso::Notificacao, false, true,
     Acao::Notificacao},
};

// Only an exact "01" brings the link: "01 " with a trailing blank is handled like "03" or an empty
// code, which fill the panel and act even without the wish to be notified. For "02" both panel and
// action depend on that wish.
TEST(DecisaoExibicao, TheCodeAndTheNotificationsPageDecideWhatIsShown) {
    for (const Caso& caso : casos) {
        const auto exibicao =
            decidirExibicao({caso.codigo, kMensagem}, aviso(caso.avisarSemPublicacao, caso.modo));
        ASSERT_TRUE(exibicao) << caso.nome;
        const Exibicao esperada{caso.mostrarLink,
                                caso.painel ? std::optional(kPainel) : std::nullopt, caso.acao,
                                10000};
        EXPECT_EQ(*exibicao, esperada) << caso.nome;
    }
}

// Without a display time there is no Exibicao at all, even for "01" with publications waiting.
TEST(DecisaoExibicao, TheDisplayTimeSetsTheAlertsLifeAndNoneShowsNothing) {
    const struct {
        std::optional<seconds> duracao;
        std::optional<int> ms;
    } tempos[] = {{seconds(5), 5000}, {seconds(15), 15000}, {std::nullopt, std::nullopt}};
    for (const auto& tempo : tempos) {
        const auto exibicao =
            decidirExibicao({"01", kMensagem}, aviso(false, ModoAviso::Alerta, tempo.duracao));
        EXPECT_EQ(exibicao.has_value(), tempo.ms.has_value());
        // Both optionals are tested before they are read, so a mismatch is reported by the line
        // above instead of reading an empty value.
        if (exibicao && tempo.ms) {
            EXPECT_EQ(exibicao->duracaoMs, *tempo.ms);
        }
    }
}

TEST(DecisaoExibicao, ThePanelGetsTheMessageSplitAtItsBar) {
    const auto exibicao = decidirExibicao({"01", "Sem barra"}, aviso(false, ModoAviso::Alerta));
    ASSERT_TRUE(exibicao && exibicao->painel);
    // A missing bar acts like one just before the text, so the "S" is the character dropped and
    // the count stays empty.
    EXPECT_EQ(*exibicao->painel, (MensagemDividida{"", "em barra"}));
}

} // namespace
