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

std::optional<RetornoGetQuantidadePublicacao> ConsultarPublicacoes(const FabricaServico& servico) {
    const IniFile arquivo(settingsFilePath());
    const configuracoes::Acesso conta = configuracoes::lerAcesso(arquivo);
    if (conta.senhaBloqueada) {
        MostrarChaveiroBloqueado();
        return std::nullopt;
    }
    const auto texto = [](const QString& valor) { return valor.toStdString(); };
    try {
        return servico()->getQuantidadePublicacao(
            texto(configuracoes::lerPlano(arquivo)), texto(conta.login), texto(conta.senha),
            texto(conta.uf), texto(conta.tipo),
            texto(configuracoes::lerNotificacoes(arquivo).semPub));
    } catch (const std::exception& falha) {
        qCWarning(lcConsulta) << "publication check failed:" << falha.what();
        MostrarFalhaConexao();
        return std::nullopt;
    }
}
