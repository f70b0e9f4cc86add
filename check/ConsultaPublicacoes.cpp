/*
 * Runs one publication check from settings to result. The account is first copied out of the
 * settings, so the query itself works on plain values and a service factory. The call's outcome,
 * including its exceptions, is folded into one PublicacoesConsultadas.
 */
#include "check/ConsultaPublicacoes.h"

#include "platform/Stopwatch.h"
#include "settings/ArquivoConfiguracoes.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcConsulta, "sentinax.check")

} // namespace

ContaConsultada lerContaConsultada(const ArquivoConfiguracoes& arquivo) {
    return {arquivo.plano(), arquivo.acesso(), arquivo.semPub()};
}

std::optional<RetornoGetQuantidadePublicacao>
perguntarPublicacoes(quarixAlerta_getQuantidadePublicacaoPortType& servico,
                     const ContaConsultada& conta) {
    const auto texto = [](const QString& valor) { return valor.toStdString(); };
    return servico.getQuantidadePublicacao(texto(conta.plano), texto(conta.acesso.login),
                                           texto(conta.acesso.senha), texto(conta.acesso.uf),
                                           texto(conta.acesso.tipo), texto(conta.semPub));
}

PublicacoesConsultadas consultarPublicacoes(const FabricaServico& servico,
                                            const ContaConsultada& conta) {
    using Situacao = PublicacoesConsultadas::Situacao;
    // Starts as SemConexao, so the handlers below need not set the situation.
    PublicacoesConsultadas consulta;
    // Leaves before the factory is called and the timer starts, so duracao stays 0.
    if (conta.acesso.senhaBloqueada) {
        consulta.situacao = Situacao::SenhaIlegivel;
        return consulta;
    }
    const Stopwatch cronometro;
    try {
        // The factory runs inside the try and the timing: failing to get a service counts as a
        // failed call.
        auto retorno = perguntarPublicacoes(*servico(), conta);
        consulta.situacao = retorno ? Situacao::Respondida : Situacao::SemRegistro;
        if (retorno)
            consulta.retorno = std::move(*retorno);
    } catch (const ErroServico& falha) {
        // ErroServico has its own handler because it carries a tipo to keep; another exception
        // leaves falha empty.
        qCWarning(lcConsulta) << "publication check failed:" << falha.what();
        consulta.falha = falha.tipo();
    } catch (const std::exception& falha) {
        qCWarning(lcConsulta) << "publication check failed:" << falha.what();
    }
    consulta.duracao = cronometro.elapsed();
    return consulta;
}
