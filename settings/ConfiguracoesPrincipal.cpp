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
        if (arquivo.read("Acesso", "Plano") == "1")
            frameAcesso1->OcultarGrupoContrato();
        else
            frameAcesso1->ExibirGrupoContrato();
        BaixarLogo();
        frameAcesso1->SelecionarTipo(texto(arquivo.read("Acesso", "Tipo")));
        // The field's validator shows and keeps the login in capitals.
        frameAcesso1->edtUsuario->setText(texto(arquivo.read("Acesso", "Login")));
        frameAcesso1->edtSenha->setText(texto(senhaDoArquivo(arquivo.read("Acesso", "Senha"))));
        EscolherEntradaPorTexto(*frameAcesso1->cbxUF, texto(arquivo.read("Acesso", "UF")));

        // A selection that really changes runs the page's own reaction, as a click would.
        TframeNotificacoes& notificacoes = *frameNotificacoes1;
        (arquivo.read("Aviso", "Modo") == "Alerta" ? notificacoes.rdbAvisoCantoInferior
                                                   : notificacoes.rdbAbrirPubNavegador)
            ->setChecked(true);
        EscolherEntradaPorTexto(*notificacoes.cbxAvisoVisivelDurante,
                                texto(arquivo.read("Aviso", "Duracao")));
        notificacoes.chkAvisoSemPublicacao->setChecked(arquivo.read("Aviso", "SemPub") == "1");

        TframeHorarios& horarios = *frameHorarios1;
        EscolherEntradaPorTexto(*horarios.cbxIntervalo,
                                texto(arquivo.read(horariosNoArquivo::secao, "Intervalo")));
        horarios.lbxHorarios->clear();
        for (std::size_t i = 0; i < regrasHorarios::maximoHorarios; ++i) {
            const std::string horario =
                arquivo.read(horariosNoArquivo::secao, "Horario" + std::to_string(i));
            if (!horario.empty())
                horarios.lbxHorarios->addItem(texto(horario));
        }
        horarios.lblContagem->setText(QString::number(horarios.lbxHorarios->count()));

        lblVersao->setText("Versão " + texto(arquivo.read("QuarixAlerta", "Versao")));
        framePersonalizar1->SelecionarCor(texto(arquivo.read("Personalizar", "Cor")));
        framePersonalizar1->SelecionarEfeito(texto(arquivo.read("Personalizar", "Efeito")));
    } catch (...) {
        FalhaFatal("Não foi possível carregar suas configurações de usuário!");
    }
}

void TfrmClienteQuarixAlerta::GravarConfiguracoes() {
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
