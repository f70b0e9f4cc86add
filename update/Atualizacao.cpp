#include "update/Atualizacao.h"

#include "platform/DesktopFolder.h"
#include "update/ArquivoInstalador.h"
#include "update/DecisaoVersao.h"

#include <QLoggingCategory>
#include <filesystem>
#include <optional>

namespace {

Q_LOGGING_CATEGORY(lcAtualizacao, "sentinax.update")

// Anything already under that name, a dangling link included, is left as it is.
bool existeNaPasta(const std::string& caminho) {
    std::error_code erro;
    return std::filesystem::exists(std::filesystem::symlink_status(caminho, erro));
}

} // namespace

VersaoConsultada consultarVersao(const FabricaServico& servico,
                                 const std::string& versaoInstalada) {
    std::optional<RetornoGetVersao> resposta;
    try {
        resposta = servico()->getVersao(versaoInstalada);
        if (!resposta)
            qCWarning(lcAtualizacao) << "getVersao answered no record";
    } catch (const std::exception& falha) {
        qCWarning(lcAtualizacao) << "version check failed:" << falha.what();
    }
    if (!resposta)
        return {};
    using Situacao = VersaoConsultada::Situacao;
    const Situacao situacao = atualizacaoExigida(resposta->Codigo)     ? Situacao::Exigida
                              : atualizacaoOferecida(resposta->Codigo) ? Situacao::Oferecida
                                                                       : Situacao::Atual;
    return {situacao, *resposta};
}

InstaladorNaMesa baixarInstalador(const std::string& linkDownload, const BaixarArquivo& baixar,
                                  const std::string& pastaPessoal,
                                  const ProgressoDownload& progresso) {
    using Situacao = InstaladorNaMesa::Situacao;
    const std::optional<std::string> nome = nomeArquivoInstalador(linkDownload);
    if (!nome)
        return {};
    const QString nomeExibido = QString::fromStdString(*nome);
    const std::string destino = userDesktopFolder(pastaPessoal) + "/" + *nome;
    if (existeNaPasta(destino))
        return {Situacao::JaBaixado, nomeExibido};
    bool parado = false;
    const ProgressoDownload seguir = [&](std::uint64_t recebidos, std::uint64_t total) {
        parado = progresso && !progresso(recebidos, total);
        return !parado;
    };
    try {
        baixar(linkDownload, destino, seguir);
    } catch (const std::exception& falha) {
        if (parado)
            return {Situacao::Cancelado, nomeExibido};
        qCWarning(lcAtualizacao) << "installer download failed:" << falha.what();
        return {Situacao::Falhou, nomeExibido};
    }
    return {Situacao::Baixado, nomeExibido};
}
