/*
 * Covers the two halves of an update: asking the service about the installed version, and fetching
 * the installer it names. The first turns the answer's code into a situation and logs one timed
 * line whatever happened. The second settles the file name and the destination before it touches
 * the network, then reports how the download ended. The service and the downloader are passed in
 * by the caller, and their standard exceptions become result values here.
 */
#include "update/Atualizacao.h"

#include "platform/DesktopFolder.h"
#include "platform/LogText.h"
#include "platform/Stopwatch.h"
#include "service/ServicoQuarix.h"
#include "update/ArquivoInstalador.h"
#include "update/DecisaoVersao.h"

#include <QLoggingCategory>
#include <filesystem>
#include <optional>

namespace {

Q_LOGGING_CATEGORY(lcAtualizacao, "sentinax.update")

VersaoConsultada::Situacao situacaoDoCodigo(const std::string& codigo) {
    using Situacao = VersaoConsultada::Situacao;
    // The demanded test must come first: code "2" is also an offer to atualizacaoOferecida, which
    // accepts anything but "0".
    return atualizacaoExigida(codigo)     ? Situacao::Exigida
           : atualizacaoOferecida(codigo) ? Situacao::Oferecida
                                          : Situacao::Atual;
}

QString nomeDaSituacao(VersaoConsultada::Situacao situacao) {
    switch (situacao) {
    case VersaoConsultada::Situacao::SemResposta:
        return QStringLiteral("sem resposta");
    case VersaoConsultada::Situacao::Atual:
        return QStringLiteral("em dia");
    case VersaoConsultada::Situacao::Oferecida:
        return QStringLiteral("atualização oferecida");
    case VersaoConsultada::Situacao::Exigida:
        return QStringLiteral("atualização exigida");
    }
    return {};
}

// Anything already under that name, a dangling link included, is left as it is.
bool existeNaPasta(const std::string& caminho) {
    // symlink_status looks at the link itself. A check that follows links would take a dangling
    // one for a free name.
    std::error_code erro;
    return std::filesystem::exists(std::filesystem::symlink_status(caminho, erro));
}

} // namespace

VersaoConsultada consultarVersao(const FabricaServico& servico,
                                 const std::string& versaoInstalada) {
    const Stopwatch cronometro;
    std::optional<RetornoGetVersao> resposta;
    QString resultado = QStringLiteral("sem registro");
    try {
        resposta = servico()->getVersao(versaoInstalada);
        if (!resposta)
            qCWarning(lcAtualizacao) << "getVersao answered no record";
    } catch (const ErroServico& falha) {
        qCWarning(lcAtualizacao) << "version check failed:" << falha.what();
        resultado =
            QStringLiteral("falha (%1)").arg(QString::fromUtf8(descreverFalha(falha.tipo())));
    } catch (const std::exception& falha) {
        qCWarning(lcAtualizacao) << "version check failed:" << falha.what();
        resultado = QStringLiteral("falha (erro interno)");
    }
    // Starts as SemResposta and stays so when the call threw or gave no record, since resposta is
    // empty in both cases.
    VersaoConsultada consulta;
    if (resposta) {
        consulta = {situacaoDoCodigo(resposta->Codigo), *resposta};
        resultado = QStringLiteral("%1, código \"%2\"")
                        .arg(nomeDaSituacao(consulta.situacao),
                             logText(QString::fromStdString(resposta->Codigo)));
    }
    qCInfo(lcAtualizacao).noquote()
        << QStringLiteral("verificação da versão \"%1\": %2, %3 ms")
               .arg(logText(QString::fromStdString(versaoInstalada)), resultado,
                    QString::number(cronometro.elapsed().count()));
    return consulta;
}

InstaladorNaMesa baixarInstalador(const std::string& linkDownload, const BaixarArquivo& baixar,
                                  const std::string& pastaPessoal,
                                  const ProgressoDownload& progresso) {
    using Situacao = InstaladorNaMesa::Situacao;
    const std::optional<std::string> nome = nomeArquivoInstalador(linkDownload);
    // The default result is SemNome with an empty name.
    if (!nome)
        return {};
    const QString nomeExibido = QString::fromStdString(*nome);
    // The name holds no "/", so the joined path stays directly inside the folder.
    const std::string destino = userDesktopFolder(pastaPessoal) + "/" + *nome;
    if (existeNaPasta(destino))
        return {Situacao::JaBaixado, nomeExibido};
    // Remembers that the stop came from progresso, because the exception thrown by baixar does not
    // tell a cancelled download from a broken one.
    bool parado = false;
    const ProgressoDownload seguir = [&](std::uint64_t recebidos, std::uint64_t total) {
        // Without a progresso the left side is false, so parado stays false, the download goes on
        // and the empty function is never called. When progresso answers false, parado becomes
        // true and seguir returns false, which makes baixar throw.
        parado = progresso && !progresso(recebidos, total);
        return !parado;
    };
    try {
        baixar(linkDownload, destino, seguir);
    } catch (const std::exception& falha) {
        // A stop asked for by the user is not logged as a failure.
        if (parado)
            return {Situacao::Cancelado, nomeExibido};
        qCWarning(lcAtualizacao) << "installer download failed:" << falha.what();
        return {Situacao::Falhou, nomeExibido};
    }
    return {Situacao::Baixado, nomeExibido};
}
