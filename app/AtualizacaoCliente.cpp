/*
 * Connects the update flow to a download window and fetches the logo for the main window.
 * ligarAtualizacao has to run before verificarVersao, or the flow's signals would find no
 * listener. Both jobs leave state in the client: atualizando_ spans a version check, while the
 * logo counters and aposLogo_ follow the pictures still awaited.
 */
#include "app/ClienteSentinax.h"
#include "app/FluxoAtualizacao.h"
#include "app/ui/JanelaDownload.h"
#include "app/ui/JanelaPrincipal.h"
#include "platform/BackgroundWork.h"
#include "update/Logo.h"

#include <QLoggingCategory>

// The version check and the account's logo in the header, both fetched off the GUI thread.

namespace {

Q_LOGGING_CATEGORY(lcAtualizacaoCliente, "sentinax.update")

} // namespace

// To be called once: a second call would connect every handler again.
void ClienteSentinax::ligarAtualizacao() {
    connect(atualizacao_, &FluxoAtualizacao::downloadIniciado, this, [this](const QString& nome) {
        janelaDownload_ = std::make_unique<JanelaDownload>(nome);
        connect(janelaDownload_.get(), &JanelaDownload::cancelamentoPedido, atualizacao_,
                &FluxoAtualizacao::cancelarDownload);
        janelaDownload_->show();
    });
    connect(atualizacao_, &FluxoAtualizacao::progresso, this,
            [this](quint64 recebidos, quint64 total) {
                // Progress that arrives while no window is open is dropped.
                if (janelaDownload_)
                    janelaDownload_->mostrarProgresso(recebidos, total);
            });
    connect(atualizacao_, &FluxoAtualizacao::downloadEncerrado, this,
            [this] { janelaDownload_.reset(); });
    connect(atualizacao_, &FluxoAtualizacao::concluido, this, [this](bool fim) {
        // Cleared before encerrar(), so the shutdown does not find an update still marked as
        // running.
        atualizando_ = false;
        if (fim)
            encerrar();
    });
}

void ClienteSentinax::verificarVersao() {
    // A file that cannot be read fails the check as a failed call does.
    std::optional<std::string> versao;
    try {
        versao = arquivo_.versao().toStdString();
    } catch (const std::exception& falha) {
        qCWarning(lcAtualizacaoCliente) << "installed version unreadable:" << falha.what();
    }
    // Set before the start, because concluido clears it; set afterwards, it would stay true if the
    // flow finished within iniciar.
    atualizando_ = true;
    atualizacao_->iniciar(rede_.servico(), rede_.instalador(), std::move(versao),
                          dependencias_.pastasUsuario.home);
}

// Only the latest request's picture is shown: an earlier one may arrive after it.
void ClienteSentinax::baixarLogo() {
    // With requests 1 and 2 pending, the answer to 1 finds pedidosLogo_ at 2 and its picture or
    // failure is ignored.
    const int pedido = ++pedidosLogo_;
    ++logosPendentes_;
    runInBackground(
        trabalhos_, this,
        [baixar = rede_.logo(), endereco = arquivo_.urlImagem().toStdString()] {
            return obterLogo(baixar, endereco);
        },
        [this, pedido](std::optional<JpegEstrito> logo) {
            // Counted down even for a stale answer or after the end, so the count matches the
            // requests still running.
            --logosPendentes_;
            if (encerrado_)
                return;
            if (pedido == pedidosLogo_) {
                if (logo)
                    janela_->mostrarLogo(std::move(*logo));
                else
                    apresentador_.mostrarFalhaConexao();
            }
            // The list is emptied before its steps run, so a step that queues another does not
            // alter the list being walked. Stale and failed answers run the steps too.
            for (const std::function<void()>& passo : std::exchange(aposLogo_, {}))
                passo();
        });
}
