/*
 * Asks for the version on the pool, then downloads the installer there if the user accepts.
 * iniciar leads to responder, which either ends the check or calls baixar; the end is told by
 * concluido on each of these ways. The worker and this object share cancelado_, which is atomic
 * because it is set here and read there.
 */
#include "app/FluxoAtualizacao.h"

#include "app/Apresentador.h"
#include "platform/BackgroundWork.h"
#include "update/ArquivoInstalador.h"

#include <QLoggingCategory>
#include <QThreadPool>
#include <chrono>

namespace {

Q_LOGGING_CATEGORY(lcFluxoAtualizacao, "sentinax.update")

// Often enough for a bar that moves smoothly, rare enough not to flood the event queue.
constexpr auto intervaloProgresso = std::chrono::milliseconds(100);

} // namespace

FluxoAtualizacao::FluxoAtualizacao(QThreadPool& trabalhos, const Apresentador& apresentador,
                                   ModoAtualizacao modo, QObject* parent)
    : QObject(parent), trabalhos_(trabalhos), apresentador_(apresentador), modo_(modo) {}

void FluxoAtualizacao::iniciar(FabricaServico servico, BaixarArquivo baixar,
                               std::optional<std::string> versao, std::string pastaPessoal) {
    if (modo_ == ModoAtualizacao::PeloPacote) {
        qCInfo(lcFluxoAtualizacao) << "verificação da versão desligada: as novas versões vêm pelo "
                                      "gerenciador de pacotes do sistema";
        // Over as a check is, after the start that asked for it.
        QMetaObject::invokeMethod(
            this, [this] { Q_EMIT concluido(false); }, Qt::QueuedConnection);
        return;
    }
    // Kept before the task starts, since baixar needs them only after the answer has come and the
    // user has agreed.
    baixar_ = std::move(baixar);
    pastaPessoal_ = std::move(pastaPessoal);
    runInBackground(
        trabalhos_, this,
        [servico = std::move(servico), versao = std::move(versao)] {
            return versao ? consultarVersao(servico, *versao) : VersaoConsultada{};
        },
        [this](const VersaoConsultada& consulta) { responder(consulta); });
}

// A break leads to concluido(false) at the end. An accepted update leaves concluido to the
// download, and a refused one sends it at once, with true if the update was demanded.
void FluxoAtualizacao::responder(const VersaoConsultada& consulta) {
    using Situacao = VersaoConsultada::Situacao;
    switch (consulta.situacao) {
    case Situacao::SemResposta:
        apresentador_.mostrarFalhaVerificacaoVersao();
        break;
    case Situacao::Atual:
        break;
    case Situacao::Exigida:
        // Only the system's administrator can install the package's new version.
        if (modo_ == ModoAtualizacao::InstaladoPorPacote) {
            apresentador_.mostrarAtualizacaoPeloPacote();
            break;
        }
        [[fallthrough]];
    case Situacao::Oferecida:
        if (apresentador_.aceitaAtualizacao(consulta.resposta)) {
            baixar(consulta.resposta.LinkDownload, consulta.situacao == Situacao::Exigida);
            return;
        }
        Q_EMIT concluido(consulta.situacao == Situacao::Exigida);
        return;
    }
    Q_EMIT concluido(false);
}

void FluxoAtualizacao::baixar(const std::string& link, bool exigida) {
    // Cleared before the task is queued, so an old cancel does not stop this download and one made
    // from here on does.
    cancelado_ = false;
    runInBackground(
        trabalhos_, this,
        [link, baixar = baixar_, pasta = pastaPessoal_, seguir = seguirDownload()] {
            return baixarInstalador(link, baixar, pasta, seguir);
        },
        [this, exigida](const InstaladorNaMesa& instalador) {
            // Sent before the message, so whatever shows the progress can close first.
            Q_EMIT downloadEncerrado();
            apresentador_.mostrar(instalador);
            Q_EMIT concluido(exigida);
        });
    // The worker may already be running, but its progress comes by queued calls, after this direct
    // signal. Without a file name the signal is left out and the download still goes on.
    if (const std::optional<std::string> nome = nomeArquivoInstalador(link))
        Q_EMIT downloadIniciado(QString::fromStdString(*nome));
}

ProgressoDownload FluxoAtualizacao::seguirDownload() {
    using Relogio = std::chrono::steady_clock;
    return [this, ultimo = Relogio::time_point()](std::uint64_t recebidos,
                                                  std::uint64_t total) mutable {
        if (cancelado_)
            return false;
        const Relogio::time_point agora = Relogio::now();
        // After a post at 0 ms, calls at 40 and 90 ms are skipped and one at 120 ms is posted. The
        // last call is posted whatever the time, so the bar can reach its end; a total of 0 means
        // an unknown size, not the end.
        if (agora - ultimo >= intervaloProgresso || (total != 0 && recebidos == total)) {
            ultimo = agora;
            QMetaObject::invokeMethod(
                this, [this, recebidos, total] { Q_EMIT progresso(recebidos, total); },
                Qt::QueuedConnection);
        }
        return true;
    };
}
