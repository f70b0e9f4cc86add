#pragma once

#include "service/FabricaServico.h"
#include "update/Atualizacao.h"
#include "update/BaixarArquivo.h"
#include "update/ModoAtualizacao.h"

#include <QObject>
#include <atomic>
#include <optional>
#include <string>

class Apresentador;
class QThreadPool;

// The version check at start: asks the service about the installed version and, when the user
// agrees to an offered update, puts its installer on the Desktop for the user to run. The call and
// the download run on the pool; the boxes, on this object's thread, as the presenter tells them. A
// failed question is told; a failed or stopped download is not. The pool's owner waits for its
// tasks before this object goes. The installation's ModoAtualizacao may turn the check off, or
// make a demanded update a notice that leaves the program running.
class FluxoAtualizacao : public QObject {
    Q_OBJECT
public:
    FluxoAtualizacao(QThreadPool& trabalhos, const Apresentador& apresentador, ModoAtualizacao modo,
                     QObject* parent = nullptr);

    // versao: the installed version; nothing when it cannot be read, which fails the check as a
    // failed call does. The installer goes to the Desktop of the user whose home is pastaPessoal.
    void iniciar(FabricaServico servico, BaixarArquivo baixar, std::optional<std::string> versao,
                 std::string pastaPessoal);
    // Stops the download in flight: nothing of it is left.
    void cancelarDownload() { cancelado_ = true; }

Q_SIGNALS:
    void downloadIniciado(const QString& nome);
    // total is 0 while the size is unknown. Sent a few times a second at most.
    void progresso(quint64 recebidos, quint64 total);
    void downloadEncerrado();
    // The check is over; encerrar when the service demands the update: the application must end.
    void concluido(bool encerrar);

private:
    void responder(const VersaoConsultada& consulta);
    void baixar(const std::string& link, bool exigida);
    // What the download's worker calls: posts progress here, now and then, and stops on a cancel.
    ProgressoDownload seguirDownload();

    QThreadPool& trabalhos_;
    const Apresentador& apresentador_;
    const ModoAtualizacao modo_;
    BaixarArquivo baixar_;
    std::string pastaPessoal_;
    std::atomic<bool> cancelado_ = false;
};
