/*
 * Writes one log line for a check, whether it finished or was dropped because another was running.
 * For a finished check the line joins the reason, a text chosen by the outcome and, if a call was
 * attempted, its time. Building the text is kept apart from logging it, so descreverVerificacao
 * can be used without writing to the log.
 */
#include "check/RegistroVerificacao.h"

#include "check/DivisaoMensagem.h"
#include "platform/LogText.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcVerificacao, "sentinax.check")

QString nomeDoMotivo(MotivoVerificacao motivo) {
    // With no default, compilers can warn when a new reason has no text here; the empty return
    // serves values outside the enum.
    switch (motivo) {
    case MotivoVerificacao::Intervalo:
        return QStringLiteral("intervalo");
    case MotivoVerificacao::Horario:
        return QStringLiteral("horário");
    case MotivoVerificacao::Pedido:
        return QStringLiteral("Verificar Agora");
    }
    return {};
}

QString resposta(const RetornoGetQuantidadePublicacao& retorno) {
    const QString codigo = QString::fromStdString(retorno.Codigo);
    const QString resultado = codigo == u"01"   ? QStringLiteral("publicações à espera")
                              : codigo == u"02" ? QStringLiteral("nada novo")
                                                : QStringLiteral("outro código");
    // Keeps the count sentence and leaves the date out. A message without a bar has an empty
    // count.
    const QString contagem = dividirMensagem(QString::fromStdString(retorno.Mensagem)).contagem;
    // One arg call fills all three places, so a "%1" inside the service's text is not taken for a
    // placeholder.
    return QStringLiteral("%1, código \"%2\", contagem \"%3\"")
        .arg(resultado, logText(codigo), logText(contagem));
}

QString resultado(const PublicacoesConsultadas& consulta) {
    using Situacao = PublicacoesConsultadas::Situacao;
    switch (consulta.situacao) {
    case Situacao::Respondida:
        return resposta(consulta.retorno);
    case Situacao::SemRegistro:
        return QStringLiteral("sem registro");
    case Situacao::SenhaIlegivel:
        return QStringLiteral("não enviada, a senha salva não pode ser aberta");
    case Situacao::SemConexao:
        // falha is empty when the check failed with something other than ErroServico; that is
        // logged as an internal error.
        return QStringLiteral("falha (%1)")
            .arg(QString::fromUtf8(consulta.falha ? descreverFalha(*consulta.falha)
                                                  : "erro interno"));
    }
    return {};
}

} // namespace

QString descreverVerificacao(MotivoVerificacao motivo, const PublicacoesConsultadas& consulta) {
    // The reason and the result go in together for the same cause: the result may hold service
    // text. The time is formatted apart and appended. A check without a record could read
    // "verificação (intervalo): sem registro, 120 ms".
    QString linha =
        QStringLiteral("verificação (%1): %2").arg(nomeDoMotivo(motivo), resultado(consulta));
    // A password that cannot be opened sends nothing: there is no call to time.
    if (consulta.situacao != PublicacoesConsultadas::Situacao::SenhaIlegivel)
        linha += QStringLiteral(", %1 ms").arg(consulta.duracao.count());
    return linha;
}

void registrarVerificacao(MotivoVerificacao motivo, const PublicacoesConsultadas& consulta) {
    // Without noquote, Qt would wrap the line in quotes and escape those already around the code
    // and the count.
    qCInfo(lcVerificacao).noquote() << descreverVerificacao(motivo, consulta);
}

// A dropped check has no result to describe, so the reason is all it takes.
void registrarVerificacaoDescartada(MotivoVerificacao motivo) {
    qCInfo(lcVerificacao).noquote()
        << QStringLiteral("verificação (%1): descartada, outra verificação em andamento")
               .arg(nomeDoMotivo(motivo));
}
