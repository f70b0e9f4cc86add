#include "check/ConsultaPublicacoes.h"

#include "service/FalhaConexao.h"
#include "settings/ChaveiroBloqueado.h"
#include "settings/Configuracoes.h"
#include "settings/IniFile.h"
#include "settings/SettingsPath.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcConsulta, "sentinax.check")

} // namespace

ContaConsultada LerContaConsultada(const IniFile& arquivo) {
    return {configuracoes::lerPlano(arquivo), configuracoes::lerAcesso(arquivo),
            configuracoes::lerSemPub(arquivo)};
}

std::optional<RetornoGetQuantidadePublicacao>
PerguntarPublicacoes(quarixAlerta_getQuantidadePublicacaoPortType& servico,
                     const ContaConsultada& conta) {
    const auto texto = [](const QString& valor) { return valor.toStdString(); };
    return servico.getQuantidadePublicacao(texto(conta.plano), texto(conta.acesso.login),
                                           texto(conta.acesso.senha), texto(conta.acesso.uf),
                                           texto(conta.acesso.tipo), texto(conta.semPub));
}

std::optional<RetornoGetQuantidadePublicacao>
ConsultarPublicacoes(const FabricaServico& servico, const std::function<void()>& antesDeEnviar) {
    const ContaConsultada conta = LerContaConsultada(IniFile(settingsFilePath()));
    // A stored password that cannot be read now is not sent: the user is told about the keyring.
    if (conta.acesso.senhaBloqueada) {
        MostrarChaveiroBloqueado();
        return std::nullopt;
    }
    if (antesDeEnviar)
        antesDeEnviar();
    try {
        return PerguntarPublicacoes(*servico(), conta);
    } catch (const std::exception& falha) {
        qCWarning(lcConsulta) << "publication check failed:" << falha.what();
        MostrarFalhaConexao();
        return std::nullopt;
    }
}
