/*
 * Runs a whole check on the main form: reloads the account, asks the service, updates the panel
 * and creates the alert box. The acesso member links the steps, feeding both the service call and
 * the alert. The call is made in line, so nothing on the form is updated until it returns or
 * throws. A failure shows the connection message instead, while a missing record or an unusable
 * display time ends the check quietly.
 */
#include "app/TfrmClienteQuarixAlerta.h"
#include "appearance/ui/PaginaNotificacoes.h"
#include "appearance/ui/PaginaPersonalizar.h"
#include "check/DivisaoMensagem.h"
#include "check/DuracaoAviso.h"
#include "check/TfrmCaixaAlerta.h"
#include "service/FalhaConexao.h"
#include "service/ServicoQuarix.h"
#include "settings/Configuracoes.h"
#include "settings/IniFile.h"
#include "settings/SettingsPath.h"

#include <QLabel>
#include <QLoggingCategory>
#include <exception>
#include <optional>

namespace {

Q_LOGGING_CATEGORY(lcVerificacao, "sentinax.check")

} // namespace

void TfrmClienteQuarixAlerta::LerAcesso() {
    // One IniFile serves the plan, the access data and the notification choice.
    const IniFile arquivo(settingsFilePath());
    const configuracoes::Acesso conta = configuracoes::lerAcesso(arquivo);
    acesso.plano = configuracoes::lerPlano(arquivo).toStdString();
    acesso.login = conta.login.toStdString();
    acesso.senha = conta.senha.toStdString();
    acesso.uf = conta.uf.toStdString();
    acesso.tipo = conta.tipo.toStdString();
    acesso.semPub = configuracoes::lerNotificacoes(arquivo).semPub.toStdString();
}

void TfrmClienteQuarixAlerta::MensagemRead() {
    // Must come first: the call and the alert below use acesso, which would otherwise hold the
    // values of an earlier read.
    LerAcesso();
    std::optional<RetornoGetQuantidadePublicacao> retorno;
    try {
        // The service is told the saved choice; whether to show an empty result follows the page.
        retorno = ObterServico("")->getQuantidadePublicacao(
            acesso.plano, acesso.login, acesso.senha, acesso.uf, acesso.tipo, acesso.semPub);
    } catch (const std::exception& falha) {
        qCWarning(lcVerificacao) << "publication check failed:" << falha.what();
        MostrarFalhaConexao();
        return;
    }
    if (!retorno)
        return;
    const Paginas& paginas = this->paginas();
    const configuracoes::Notificacoes aviso = paginas.notificacoes->valores();
    // Read before anything on screen changes, so that an unusable time leaves it all as it was.
    const std::optional<int> duracao = duracaoAvisoEmMs(aviso.duracao);
    if (!duracao)
        return;

    const bool nadaNovo = retorno->Codigo == "02";
    const bool avisarMesmoAssim = aviso.semPub == "1";
    const bool navegador = aviso.modo == "Navegador";
    const bool comLink = retorno->Codigo == "01";

    // Set for every code, so a "02" hides a link left by an earlier "01" even when the panel's
    // texts stay.
    lblAbrirSiteQuarix->setVisible(comLink);
    QString contagem;
    // Skipped just for "02" without the user's wish to hear of it; an unknown code counts as news.
    // When skipped, contagem stays empty and the labels keep their earlier texts.
    if (avisarMesmoAssim || !nadaNovo) {
        const MensagemDividida mensagem =
            dividirMensagem(QString::fromStdString(retorno->Mensagem));
        contagem = mensagem.contagem;
        lblPubNaoVisualizadas->setText(mensagem.contagem);
        lblPubNaoVisualizadas->adjustSize();
        lblDataPub->setText(mensagem.data);
        lblDataPub->adjustSize();
        lblAbrirSiteQuarix->adjustSize();
        // Needs the width adjustSize has just set for the new text: a count label at x 10, 200
        // wide, puts the link at 215.
        lblAbrirSiteQuarix->move(lblPubNaoVisualizadas->x() + lblPubNaoVisualizadas->width() + 5,
                                 lblAbrirSiteQuarix->y());
        pnlDescricao->show();
        // Paints at once instead of waiting for the event loop, so the panel is up to date before
        // the alert is created.
        repaint();
    }

    // Reached even when the panel was skipped; nadaNovo true with avisarMesmoAssim false tells
    // Criar of that case.
    TfrmCaixaAlerta::Criar(
        contagem, paginas.personalizar->valores().cor, QString::fromStdString(acesso.login),
        QString::fromStdString(acesso.senha), QString::fromStdString(acesso.uf), *duracao,
        paginas.personalizar->EfeitoEscolhido(), nadaNovo, avisarMesmoAssim, comLink, navegador);
}
