#include "app/TfrmClienteQuarixAlerta.h"

#include "account/TframeAcesso.h"
#include "app/AbortoSilencioso.h"
#include "app/CaixaMensagem.h"
#include "app/FimAplicacao.h"
#include "appearance/TframeNotificacoes.h"
#include "appearance/TframePersonalizar.h"
#include "schedule/HorariosNoArquivo.h"
#include "schedule/RegrasHorarios.h"
#include "schedule/TframeHorarios.h"
#include "settings/IniFile.h"
#include "settings/SelecaoLista.h"
#include "settings/SenhaArmazenada.h"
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

QString texto(const std::string& valor) {
    return QString::fromStdString(valor);
}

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
        ConfiguracoesPaginas lidas;
        lidas.contratoOculto = arquivo.read("Acesso", "Plano") == "1";
        BaixarLogo();
        lidas.tipo = texto(arquivo.read("Acesso", "Tipo"));
        lidas.login = texto(arquivo.read("Acesso", "Login"));
        lidas.senha = texto(senhaDoArquivo(arquivo.read("Acesso", "Senha")));
        lidas.uf = texto(arquivo.read("Acesso", "UF"));
        lidas.avisoNoCanto = arquivo.read("Aviso", "Modo") == "Alerta";
        lidas.duracao = texto(arquivo.read("Aviso", "Duracao"));
        lidas.avisoSemPublicacao = arquivo.read("Aviso", "SemPub") == "1";
        lidas.intervalo = texto(arquivo.read(horariosNoArquivo::secao, "Intervalo"));
        for (std::size_t i = 0; i < regrasHorarios::maximoHorarios; ++i) {
            const std::string horario =
                arquivo.read(horariosNoArquivo::secao, "Horario" + std::to_string(i));
            if (!horario.empty())
                lidas.horarios.append(texto(horario));
        }
        lblVersao->setText("Versão " + texto(arquivo.read("QuarixAlerta", "Versao")));
        lidas.cor = texto(arquivo.read("Personalizar", "Cor"));
        lidas.efeito = texto(arquivo.read("Personalizar", "Efeito"));

        if (frameAcesso1)
            preencherPaginas(lidas);
        else
            paginasAPreencher = std::move(lidas);
    } catch (...) {
        FalhaFatal("Não foi possível carregar suas configurações de usuário!");
    }
}

void TfrmClienteQuarixAlerta::preencherPaginas(const ConfiguracoesPaginas& lidas) {
    if (lidas.contratoOculto)
        frameAcesso1->OcultarGrupoContrato();
    else
        frameAcesso1->ExibirGrupoContrato();
    frameAcesso1->SelecionarTipo(lidas.tipo);
    // The field's validator shows and keeps the login in capitals.
    frameAcesso1->edtUsuario->setText(lidas.login);
    frameAcesso1->edtSenha->setText(lidas.senha);
    EscolherEntradaPorTexto(*frameAcesso1->cbxUF, lidas.uf);

    // A selection that really changes runs the page's own reaction, as a click would.
    TframeNotificacoes& notificacoes = *frameNotificacoes1;
    (lidas.avisoNoCanto ? notificacoes.rdbAvisoCantoInferior : notificacoes.rdbAbrirPubNavegador)
        ->setChecked(true);
    EscolherEntradaPorTexto(*notificacoes.cbxAvisoVisivelDurante, lidas.duracao);
    notificacoes.chkAvisoSemPublicacao->setChecked(lidas.avisoSemPublicacao);

    TframeHorarios& horarios = *frameHorarios1;
    EscolherEntradaPorTexto(*horarios.cbxIntervalo, lidas.intervalo);
    horarios.lbxHorarios->clear();
    horarios.lbxHorarios->addItems(lidas.horarios);
    horarios.lblContagem->setText(QString::number(horarios.lbxHorarios->count()));

    framePersonalizar1->SelecionarCor(lidas.cor);
    framePersonalizar1->SelecionarEfeito(lidas.efeito);
}

void TfrmClienteQuarixAlerta::GravarConfiguracoes() {
    CriarPaginas();
    try {
        IniFile arquivo(settingsFilePath());
        const TframeNotificacoes& notificacoes = *frameNotificacoes1;
        arquivo.write("Aviso", "Modo", notificacoes.ModoEscolhido().toStdString());
        arquivo.write("Aviso", "Duracao",
                      notificacoes.cbxAvisoVisivelDurante->currentText().toStdString());
        arquivo.write("Aviso", "SemPub",
                      notificacoes.chkAvisoSemPublicacao->isChecked() ? "1" : "0");

        horariosNoArquivo::gravar(arquivo,
                                  frameHorarios1->cbxIntervalo->currentText().toStdString(),
                                  frameHorarios1->Entradas());

        // With nothing chosen the stored choice stays as it is.
        if (const QString cor = framePersonalizar1->CorEscolhida(); !cor.isEmpty())
            arquivo.write("Personalizar", "Cor", cor.toStdString());
        if (const QString efeito = framePersonalizar1->NomeEfeitoEscolhido(); !efeito.isEmpty())
            arquivo.write("Personalizar", "Efeito", efeito.toStdString());
    } catch (...) {
        FalhaFatal("Não foi possível gravar suas configurações de usuário!");
    }
}
