#include "app/FluxoAtualizacao.h"

#include "app/Apresentador.h"
#include "settings/ArquivoConfiguracoes.h"
#include "update/Atualizacao.h"

#include <QLoggingCategory>
#include <optional>

namespace {

Q_LOGGING_CATEGORY(lcFluxoAtualizacao, "sentinax.update")

// A file that cannot be read fails the check as a failed call does.
std::optional<std::string> versaoInstalada(const ArquivoConfiguracoes& arquivo) {
    try {
        return arquivo.versao().toStdString();
    } catch (const std::exception& falha) {
        qCWarning(lcFluxoAtualizacao) << "installed version unreadable:" << falha.what();
        return std::nullopt;
    }
}

} // namespace

bool verificarAtualizacao(const FabricaServico& servico, const BaixarArquivo& baixar,
                          const ArquivoConfiguracoes& arquivo, const Apresentador& apresentador,
                          const std::string& pastaPessoal) {
    using Situacao = VersaoConsultada::Situacao;
    const std::optional<std::string> versao = versaoInstalada(arquivo);
    const VersaoConsultada consulta =
        versao ? consultarVersao(servico, *versao) : VersaoConsultada{};
    switch (consulta.situacao) {
    case Situacao::SemResposta:
        apresentador.mostrarFalhaVerificacaoVersao();
        return false;
    case Situacao::Atual:
        return false;
    case Situacao::Oferecida:
    case Situacao::Exigida:
        if (apresentador.aceitaAtualizacao(consulta.resposta))
            apresentador.mostrar(
                baixarInstalador(consulta.resposta.LinkDownload, baixar, pastaPessoal));
        return consulta.situacao == Situacao::Exigida;
    }
    return false;
}
