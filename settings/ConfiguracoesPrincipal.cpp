/*
 * Moves the user's settings between the settings file and the four pages of the main window. A
 * load reads everything into one value before it touches a widget, then fills the pages or, when
 * they are not built yet, keeps that value for later. A save goes the other way: it collects the
 * pages' values first and only then opens the file. A standard exception from either file access
 * ends in FalhaFatal.
 */
#include "app/TfrmClienteQuarixAlerta.h"

#include "account/TframeAcesso.h"
#include "appearance/TframeNotificacoes.h"
#include "appearance/TframePersonalizar.h"
#include "platform/Caixas.h"
#include "platform/ExecucaoProtegida.h"
#include "platform/PedidoFim.h"
#include "schedule/TframeHorarios.h"
#include "settings/Configuracoes.h"
#include "settings/IniFile.h"
#include "settings/SelecaoLista.h"
#include "settings/SettingsPath.h"
#include "settings/TextoFirewall.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLoggingCategory>
#include <QRadioButton>
#include <filesystem>

namespace {

Q_LOGGING_CATEGORY(lcConfiguracoes, "sentinax.settings")

// The user has been told; the application ends and the caller's action is abandoned.
[[noreturn]] void FalhaFatal(const QString& titulo) {
    MostrarMensagem(titulo, kTextoFirewall);
    SolicitarFim();
    // Both callers get here from a catch block, so this exception leaves their function instead of
    // being caught by the same try, and nothing after the failed read or write runs.
    throw AbortoSilencioso();
}

} // namespace

void TfrmClienteQuarixAlerta::CarregarConfiguracoes() {
    const std::string caminho = settingsFilePath();
    std::error_code erro;
    // A missing file ends the load without the message and the request to end that an unreadable
    // one brings.
    if (!std::filesystem::exists(caminho, erro))
        throw AbortoSilencioso();
    BaixarLogo();
    configuracoes::Todas lidas;
    try {
        lidas = configuracoes::lerTodas(IniFile(caminho));
    } catch (const std::exception& falha) {
        qCWarning(lcConfiguracoes) << "settings load failed:" << falha.what();
        FalhaFatal("Não foi possível carregar suas configurações de usuário!");
    }
    lblVersao->setText("Versão " + lidas.versao);
    // frameAcesso1 stands for all four pages: preencherPaginas uses the other three frames as
    // well, so they must exist by the time this one does.
    if (frameAcesso1)
        preencherPaginas(lidas);
    else
        paginasAPreencher = std::move(lidas);
}

// Texts outside the known values fall to a fixed side: a plan other than "1" shows the contract
// group, and a modo other than exactly "Alerta", even an empty one, selects rdbAbrirPubNavegador.
void TfrmClienteQuarixAlerta::preencherPaginas(const configuracoes::Todas& lidas) {
    if (lidas.plano == "1")
        frameAcesso1->OcultarGrupoContrato();
    else
        frameAcesso1->ExibirGrupoContrato();
    frameAcesso1->SelecionarTipo(lidas.acesso.tipo);
    // The field's validator shows and keeps the login in capitals.
    frameAcesso1->edtUsuario->setText(lidas.acesso.login);
    frameAcesso1->edtSenha->setText(lidas.acesso.senha);
    EscolherEntradaPorTexto(*frameAcesso1->cbxUF, lidas.acesso.uf);

    // A selection that really changes runs the page's own reaction, as a click would.
    TframeNotificacoes& notificacoes = *frameNotificacoes1;
    (lidas.notificacoes.modo == "Alerta" ? notificacoes.rdbAvisoCantoInferior
                                         : notificacoes.rdbAbrirPubNavegador)
        ->setChecked(true);
    EscolherEntradaPorTexto(*notificacoes.cbxAvisoVisivelDurante, lidas.notificacoes.duracao);
    notificacoes.chkAvisoSemPublicacao->setChecked(lidas.notificacoes.semPub == "1");

    TframeHorarios& horarios = *frameHorarios1;
    EscolherEntradaPorTexto(*horarios.cbxIntervalo, lidas.horarios.intervalo);
    // addItems appends, so without the clear a second load would list the times twice.
    horarios.lbxHorarios->clear();
    horarios.lbxHorarios->addItems(lidas.horarios.horarios);
    horarios.lblContagem->setText(QString::number(horarios.lbxHorarios->count()));

    framePersonalizar1->SelecionarCor(lidas.personalizacao.cor);
    framePersonalizar1->SelecionarEfeito(lidas.personalizacao.efeito);
}

void TfrmClienteQuarixAlerta::GravarConfiguracoes() {
    // The frames read below must exist, even when no page has been needed so far.
    CriarPaginas();
    const configuracoes::Notificacoes notificacoes = frameNotificacoes1->valores();
    const configuracoes::Horarios horarios = frameHorarios1->valores();
    const configuracoes::Personalizacao personalizacao = framePersonalizar1->valores();
    try {
        IniFile arquivo(settingsFilePath());
        configuracoes::gravarComTudo(arquivo, notificacoes);
        configuracoes::gravarComTudo(arquivo, horarios);
        configuracoes::gravarComTudo(arquivo, personalizacao);
    } catch (const std::exception& falha) {
        qCWarning(lcConfiguracoes) << "settings save failed:" << falha.what();
        FalhaFatal("Não foi possível gravar suas configurações de usuário!");
    }
}
