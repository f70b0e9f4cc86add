#include "app/TfrmClienteQuarixAlerta.h"

#include "account/TframeAcesso.h"
#include "app/AbortoSilencioso.h"
#include "app/CaixaMensagem.h"
#include "app/FimAplicacao.h"
#include "appearance/TframeNotificacoes.h"
#include "appearance/TframePersonalizar.h"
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
#include <QRadioButton>
#include <filesystem>

namespace {

// The user has been told; the application ends and the caller's action is abandoned.
[[noreturn]] void FalhaFatal(const QString& titulo) {
    TfrmCaixaMensagem::MostrarMensagem(titulo, kTextoFirewall);
    SolicitarFim();
    throw AbortoSilencioso();
}

} // namespace

void TfrmClienteQuarixAlerta::CarregarConfiguracoes() {
    const std::string caminho = settingsFilePath();
    std::error_code erro;
    if (!std::filesystem::exists(caminho, erro))
        throw AbortoSilencioso();
    try {
        const IniFile arquivo(caminho);
        BaixarLogo();
        configuracoes::Todas lidas = configuracoes::lerTodas(arquivo);
        lblVersao->setText("Versão " + lidas.versao);
        if (frameAcesso1)
            preencherPaginas(lidas);
        else
            paginasAPreencher = std::move(lidas);
    } catch (...) {
        FalhaFatal("Não foi possível carregar suas configurações de usuário!");
    }
}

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
    horarios.lbxHorarios->clear();
    horarios.lbxHorarios->addItems(lidas.horarios.horarios);
    horarios.lblContagem->setText(QString::number(horarios.lbxHorarios->count()));

    framePersonalizar1->SelecionarCor(lidas.personalizacao.cor);
    framePersonalizar1->SelecionarEfeito(lidas.personalizacao.efeito);
}

void TfrmClienteQuarixAlerta::GravarConfiguracoes() {
    CriarPaginas();
    try {
        IniFile arquivo(settingsFilePath());
        configuracoes::gravarComTudo(arquivo, frameNotificacoes1->valores());
        configuracoes::gravarComTudo(arquivo, frameHorarios1->valores());
        configuracoes::gravarComTudo(arquivo, framePersonalizar1->valores());
    } catch (...) {
        FalhaFatal("Não foi possível gravar suas configurações de usuário!");
    }
}
