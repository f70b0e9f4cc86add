#include "update/Atualizacao.h"

#include "platform/Caixas.h"
#include "platform/DesktopFolder.h"
#include "platform/PedidoFim.h"
#include "settings/Configuracoes.h"
#include "settings/IniFile.h"
#include "settings/SettingsPath.h"
#include "settings/TextoFirewall.h"
#include "update/ArquivoInstalador.h"
#include "update/DecisaoVersao.h"

#include <QLoggingCategory>
#include <filesystem>

namespace {

Q_LOGGING_CATEGORY(lcAtualizacao, "sentinax.update")

// Anything already under that name, a dangling link included, is left as it is.
bool existeNaPasta(const std::string& caminho) {
    std::error_code erro;
    return std::filesystem::exists(std::filesystem::symlink_status(caminho, erro));
}

// Puts the offered installer on the Desktop for the user to run; the client never runs it.
// A failed download is not reported.
void BaixarInstalador(const std::string& linkDownload, const BaixarArquivo& baixar) {
    const std::optional<std::string> nome = NomeArquivoInstalador(linkDownload);
    if (!nome)
        return;
    const QString nomeExibido = QString::fromStdString(*nome);
    const std::string destino = userDesktopFolder() + "/" + *nome;
    if (existeNaPasta(destino)) {
        MostrarMensagem(
            "Você já fez o download da atualização!",
            "Para substituir a versão atual pela mais recente, é necessário executar o arquivo " +
                nomeExibido + ", que foi posto em sua área de trabalho.");
        return;
    }
    try {
        baixar(linkDownload, destino);
    } catch (const std::exception& falha) {
        qCWarning(lcAtualizacao) << "installer download failed:" << falha.what();
        return;
    }
    MostrarMensagem("Download concluído!",
                    "O arquivo atualizado foi posto em sua área de trabalho. "
                    "Para instalar a nova versão, execute \"" +
                        nomeExibido + "\"");
}

} // namespace

void VerificarAtualizacao(const FabricaServico& servico, const BaixarArquivo& baixar) {
    std::optional<RetornoGetVersao> resposta;
    try {
        const std::string versao =
            configuracoes::lerVersao(IniFile(settingsFilePath())).toStdString();
        resposta = servico()->getVersao(versao);
        if (!resposta)
            qCWarning(lcAtualizacao) << "getVersao answered no record";
    } catch (const std::exception& falha) {
        qCWarning(lcAtualizacao) << "version check failed:" << falha.what();
    }
    if (!resposta) {
        MostrarMensagem("Erro ao tentar verificar a atualização do Sentinax!", kTextoFirewall);
        return;
    }
    if (AtualizacaoOferecida(resposta->Codigo) &&
        MostrarConfirmacao(QString::fromStdString(resposta->Titulo),
                           QString::fromStdString(resposta->Mensagem)))
        BaixarInstalador(resposta->LinkDownload, baixar);
    if (AtualizacaoExigida(resposta->Codigo))
        SolicitarFim();
}
