/*
 * Each handler named in ligarEventos and each timer reprogramming takes no arguments, so signals
 * of different shapes can share one wrapper, protegido, which runs the handler inside
 * executarProtegido. ligarEventos reads the pointers to the controls, menu actions, timers and
 * scheduler as it connects, so they must all exist by then. The pages are built later, at their
 * first use, and paginas() calls ligarPaginas for them once paginas_ is filled.
 */
#include "app/TfrmClienteQuarixAlerta.h"
#include "appearance/ui/PaginaPersonalizar.h"
#include "check/SinalPendencia.h"
#include "check/ui/JanelaAlerta.h"
#include "platform/ExecucaoProtegida.h"
#include "platform/widgets/ClickableLabel.h"
#include "platform/widgets/FlatImageButton.h"
#include "schedule/Agendador.h"
#include "schedule/ui/PaginaHorarios.h"

#include <QAction>
#include <QApplication>
#include <QSystemTrayIcon>
#include <QTimer>

// Connects the controls, menu items and timers to the window's handlers, each run under the
// failure rule.

namespace {

using Manipulador = void (TfrmClienteQuarixAlerta::*)();

// The result takes no parameters, and connect allows that, so the bool sent by clicked and
// triggered is dropped. It keeps a bare window pointer: the connections name the window as their
// context, and Qt removes them when it is destroyed.
auto protegido(TfrmClienteQuarixAlerta* janela, Manipulador manipulador) {
    return [janela, manipulador] { executarProtegido([=] { (janela->*manipulador)(); }); };
}

} // namespace

void TfrmClienteQuarixAlerta::ligarEventos() {
    using T = TfrmClienteQuarixAlerta;
    const auto clique = [this](QAbstractButton* botao, Manipulador manipulador) {
        connect(botao, &QAbstractButton::clicked, this, protegido(this, manipulador));
    };
    clique(btnAcesso, &T::btnAcessoClick);
    clique(btnNotificacoes, &T::btnNotificacoesClick);
    clique(btnHorarios, &T::btnHorariosClick);
    clique(btnPersonalizar, &T::btnPersonalizarClick);
    clique(btnSalvar, &T::btnSalvarClick);
    clique(btnFechar, &T::btnFecharClick);
    clique(btnVerificar, &T::btnVerificarClick);

    const auto item = [this](QAction* acao, Manipulador manipulador) {
        connect(acao, &QAction::triggered, this, protegido(this, manipulador));
    };
    // A disabled action sends no triggered, so Visualizar, which starts disabled, reaches its
    // handler only once it has been enabled.
    item(Visualizar, &T::VisualizarClick);
    item(VerificarAgora1, &T::VerificarAgora1Click);
    item(Restaurar, &T::RestaurarClick);
    item(Sair, &T::SairClick);

    connect(esperaBandeja, &QTimer::timeout, this, protegido(this, &T::EsperaBandejaTimer));
    connect(pendencia_, &SinalPendencia::marcada, this, protegido(this, &T::MarcarPendencia));
    connect(pendencia_, &SinalPendencia::encerrada, this, protegido(this, &T::EncerrarPendencia));
    connect(agendador_, &Agendador::verificacaoDevida, this, protegido(this, &T::MensagemRead));
    // The button and the menu item lead to the same manual check, so one signal turns both on or
    // off together.
    connect(agendador_, &Agendador::verificacaoManualDisponivel, this, [this](bool disponivel) {
        btnVerificar->setEnabled(disponivel);
        VerificarAgora1->setEnabled(disponivel);
    });

    // The member is a plain QLabel pointer, while these signals belong to ClickableLabel. The cast
    // is unchecked and holds because montarPainelDescricao creates a ClickableLabel.
    auto* link = static_cast<ClickableLabel*>(lblAbrirSiteQuarix);
    connect(link, &ClickableLabel::clicked, this, protegido(this, &T::lblAbrirSiteQuarixClick));
    connect(link, &ClickableLabel::entered, this,
            protegido(this, &T::lblAbrirSiteQuarixMouseEnter));
    connect(link, &ClickableLabel::left, this, protegido(this, &T::lblAbrirSiteQuarixMouseLeave));

    // Trays that report only single clicks restore the window as well.
    connect(JvTrayIcon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason motivo) {
                if (motivo == QSystemTrayIcon::DoubleClick || motivo == QSystemTrayIcon::Trigger)
                    protegido(this, &T::JvTrayIconDblClick)();
            });

    // Key preview: the window sees every key before the focused control does.
    qApp->installEventFilter(this);
}

// Must run once for a set of pages: a second call would double the connections.
void TfrmClienteQuarixAlerta::ligarPaginas() {
    using T = TfrmClienteQuarixAlerta;
    // What the schedule page shows is in force at once.
    connect(paginas_->horarios, &PaginaHorarios::intervaloAlterado, this,
            protegido(this, &T::ProgramarTimers));
    connect(paginas_->horarios, &PaginaHorarios::horariosAlterados, this,
            protegido(this, &T::ProgramarTimers));
    // Calls executarProtegido directly, because protegido would drop the colour and the effect the
    // signal carries.
    connect(paginas_->personalizar, &PaginaPersonalizar::exemploPedido, this,
            [](const QString& cor, std::uint32_t efeito) {
                executarProtegido([&] { JanelaAlerta::MostrarExemplo(cor, efeito); });
            });
}
