/*
 * Checks the single log line that describes a verification: why it ran, how it ended and how long
 * it took. No service is called: results are built by hand and handed to descreverVerificacao,
 * whose text is compared. The last test captures the log to see that the registering functions
 * write such lines to the sentinax.check category.
 */
#include "check/RegistroVerificacao.h"

#include "support/RegistroCapturado.h"

#include <gtest/gtest.h>

namespace {

using Situacao = PublicacoesConsultadas::Situacao;
using namespace std::chrono_literals;

// The defaults stand for an empty answer, no failure and 412 ms, so a case names only what it is
// about and the expected line can still state a fixed time.
PublicacoesConsultadas consulta(Situacao situacao, RetornoGetQuantidadePublicacao retorno = {},
                                std::optional<FalhaServico> falha = {},
                                std::chrono::milliseconds duracao = 412ms) {
    PublicacoesConsultadas resultado;
    resultado.situacao = situacao;
    resultado.retorno = std::move(retorno);
    resultado.falha = falha;
    resultado.duracao = duracao;
    return resultado;
}

TEST(RegistroVerificacao, OneLineSaysWhyWhatTheServiceSaidAndHowLongItTook) {
    struct Caso {
        const char* nome;
        MotivoVerificacao motivo;
        PublicacoesConsultadas consulta;
        QString linha;
    };
    // For an answered check the code picks the wording: "01" means waiting, "02" nothing new, and
    // everything else another code. The count is the part of the message before the bar, hence
    // empty for "Sem barra". Carriage return and line feed each become one blank, so text from the
    // service cannot start a log line of its own. A SemConexao result without a FalhaServico is
    // described as an internal error, and an unreadable password leaves the duration out.
    const Caso casos[] = {
        {"publications waiting", MotivoVerificacao::Intervalo,
         consulta(Situacao::Respondida, {"01", "Você possui 4 publicações.| Última em 02/03."}),
         "verificação (intervalo): publicações à espera, código \"01\", contagem \"Você possui 4 "
         "publicações.\", 412 ms"},
        {"nothing new", MotivoVerificacao::Horario,
         consulta(Situacao::Respondida, {"02", "Nenhuma publicação nova.| "}, {}, 98ms),
         "verificação (horário): nada novo, código \"02\", contagem \"Nenhuma publicação nova.\", "
         "98 ms"},
        {"another code, no bar", MotivoVerificacao::Pedido,
         consulta(Situacao::Respondida, {"7", "Sem barra"}),
         "verificação (Verificar Agora): outro código, código \"7\", contagem \"\", 412 ms"},
        {"a line break in the answer stays on one line", MotivoVerificacao::Pedido,
         consulta(Situacao::Respondida, {"01\n", "3 novas\r\nverificação (horário): forjada|x"}),
         "verificação (Verificar Agora): outro código, código \"01 \", contagem \"3 novas  "
         "verificação (horário): forjada\", 412 ms"},
        {"no record", MotivoVerificacao::Intervalo, consulta(Situacao::SemRegistro, {}, {}, 50ms),
         "verificação (intervalo): sem registro, 50 ms"},
        {"timeout", MotivoVerificacao::Horario,
         consulta(Situacao::SemConexao, {}, FalhaServico::TempoEsgotado, 90012ms),
         "verificação (horário): falha (tempo esgotado), 90012 ms"},
        {"SOAP fault", MotivoVerificacao::Pedido,
         consulta(Situacao::SemConexao, {}, FalhaServico::Fault, 7ms),
         "verificação (Verificar Agora): falha (falha SOAP), 7 ms"},
        {"HTTP status", MotivoVerificacao::Intervalo,
         consulta(Situacao::SemConexao, {}, FalhaServico::StatusHttp, 7ms),
         "verificação (intervalo): falha (status HTTP), 7 ms"},
        {"another failure", MotivoVerificacao::Intervalo,
         consulta(Situacao::SemConexao, {}, {}, 3ms),
         "verificação (intervalo): falha (erro interno), 3 ms"},
        {"password unreadable: nothing sent, nothing timed", MotivoVerificacao::Pedido,
         consulta(Situacao::SenhaIlegivel, {}, {}, 0ms),
         "verificação (Verificar Agora): não enviada, a senha salva não pode ser aberta"},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(descreverVerificacao(caso.motivo, caso.consulta).toStdString(),
                  caso.linha.toStdString())
            << caso.nome;
}

TEST(RegistroVerificacao, AVeryLongCountTextIsCutShort) {
    const std::string longa(5000, 'x');
    const QString linha = descreverVerificacao(
        MotivoVerificacao::Intervalo, consulta(Situacao::Respondida, {"01", longa + "|data"}));
    // The count is cut to 200 characters plus an ellipsis; 300 leaves room for the fixed wording
    // around it.
    EXPECT_LT(linha.size(), 300);
    // The ellipsis must follow the run of x directly. A longer run would also contain this text,
    // so it takes the length limit above to show that the rest is gone.
    EXPECT_TRUE(linha.contains(QString(200, u'x') + u'…')) << linha.toStdString();
}

TEST(RegistroVerificacao, TheLinesGoToTheCheckCategoryAtInfoLevel) {
    // Created before the two calls below so that it is already collecting when they log.
    RegistroCapturado registro;
    registrarVerificacao(MotivoVerificacao::Horario, consulta(Situacao::SemRegistro));
    // A discarded check has only a reason: no query was made, so there is neither a result nor a
    // duration to report.
    registrarVerificacaoDescartada(MotivoVerificacao::Intervalo);
    EXPECT_EQ(registro.linhas("sentinax.check"),
              (QStringList{"verificação (horário): sem registro, 412 ms",
                           "verificação (intervalo): descartada, outra verificação em andamento"}));
}

} // namespace
