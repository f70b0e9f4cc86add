/*
 * Builds the notifications page and converts between its widgets and typed settings. carregar puts
 * settings on the page, valores reads them back, and bloquear marks the settings that the office
 * fixes. Clicks on legends and real changes of the radio buttons meet in escolherModo, which alone
 * decides whether the duration list is enabled, taking a lock into account. The alterada signal
 * reports changes of mode, duration and check box, including those made from code, so loading can
 * emit it too.
 */
#include "appearance/ui/PaginaNotificacoes.h"

#include "platform/widgets/ClickableLabel.h"
#include "platform/widgets/DefinidoPeloEscritorio.h"
#include "platform/widgets/LayoutPagina.h"
#include "platform/widgets/OrdemTab.h"
#include "platform/widgets/SelecaoLista.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <iterator>

namespace {

const QString dicaAvisoCantoInferior = "Veja seus avisos numa pequena caixa informativa";
const QString dicaManterTela = "Tempo que você deseja manter o aviso na tela";
const QString dicaAvisoSemPublicacao =
    "Receba avisos mesmo que você não tenha tido novas publicações";

// Left edge of the radio buttons and check box, and of the texts beside them.
constexpr int margemMarcador = 20;
constexpr int margemTexto = 38;
constexpr int ladoMarcador = 13;

// A selection that really changes runs the mode's handler, whether the user clicked the button
// or the settings load set it from code.
void aoSelecionar(QRadioButton* modo, std::function<void()> tratador) {
    // A mode change emits toggled twice, false from the button losing the selection and true from
    // the one gaining it; only the second may run a handler.
    QObject::connect(modo, &QRadioButton::toggled, modo,
                     [tratador = std::move(tratador)](bool selecionado) {
                         if (selecionado)
                             executarProtegido(tratador);
                     });
}

} // namespace

PaginaNotificacoes::PaginaNotificacoes(QWidget* parent)
    : QWidget(parent), rdbAvisoCantoInferior_(new QRadioButton(this)),
      rdbAbrirPubNavegador_(new QRadioButton(this)), cbxAvisoVisivelDurante_(new QComboBox(this)),
      chkAvisoSemPublicacao_(new QCheckBox(this)) {
    using namespace layoutPagina;
    prepararPagina(*this, "imgFrameNotificacoes", ":/resources/pagina_notificacoes.svg");
    criarCabecalho(*this, "Escolha de que forma deseja ver as notificações sobre novas "
                          "publicações no site.");

    nomear(*rdbAvisoCantoInferior_, "rdbAvisoCantoInferior", dicaAvisoCantoInferior);
    rdbAvisoCantoInferior_->setGeometry(margemMarcador, 58, ladoMarcador, ladoMarcador);
    // The legend is kept in a member because bloquear has to treat it together with its button.
    lblAvisoCantoInferior_ = criarLegenda(*rdbAvisoCantoInferior_, "lblAvisoCantoInferior",
                                          "Exibir avisos no canto inferior da tela (padrão)",
                                          dicaAvisoCantoInferior, [this] { escolherAlerta(); });

    QLabel* manterTela1 =
        criarRotulo(*this, "lblManterTela1", "Manter na tela durante", QPoint(margemTexto, 0));
    manterTela1->setToolTip(dicaManterTela);
    nomear(*cbxAvisoVisivelDurante_, "cbxAvisoVisivelDurante", dicaManterTela);
    // Entries are added in the order of duracoesAviso, so a list index is also an index into that
    // array. valores and carregar depend on this; sorting the list or adding an extra entry would
    // break both.
    for (const std::chrono::seconds duracao : configuracoes::duracoesAviso)
        cbxAvisoVisivelDurante_->addItem(configuracoes::textoDuracao(duracao));
    // Filling the list selects its first entry; clearing it afterwards makes "no duration chosen"
    // the starting state.
    cbxAvisoVisivelDurante_->setCurrentIndex(-1);
    // right() is the last pixel inside the label, so adding 8 leaves a gap of 7 pixels. The
    // label's y is still provisional here and is set from the list's centre below.
    cbxAvisoVisivelDurante_->setGeometry(manterTela1->geometry().right() + 8, 83, 52, 22);
    const int linhaLista = cbxAvisoVisivelDurante_->geometry().center().y();
    manterTela1->move(margemTexto, linhaLista - manterTela1->height() / 2);
    QLabel* manterTela2 =
        criarRotulo(*this, "lblManterTela2", "segundos",
                    QPoint(cbxAvisoVisivelDurante_->geometry().right() + 8, manterTela1->y()));
    manterTela2->setToolTip(dicaManterTela);
    // The buddy ties the text to the list, which has no caption of its own.
    manterTela1->setBuddy(cbxAvisoVisivelDurante_);

    nomear(*rdbAbrirPubNavegador_, "rdbAbrirPubNavegador",
           "Veja suas publicações diretamente no site da Quarix");
    rdbAbrirPubNavegador_->setGeometry(margemMarcador, 114, ladoMarcador, ladoMarcador);
    lblAbrirPubNavegador_ =
        criarLegenda(*rdbAbrirPubNavegador_, "lblAbrirPubNavegador",
                     "Abrir publicações diretamente no navegador",
                     "Veja suas publicações diretamente no site", [this] { escolherNavegador(); });

    nomear(*chkAvisoSemPublicacao_, "chkAvisoSemPublicacao", dicaAvisoSemPublicacao);
    chkAvisoSemPublicacao_->setGeometry(margemMarcador, 166, ladoMarcador, ladoMarcador);
    lblAvisoSemPublicacao_ =
        criarLegenda(*chkAvisoSemPublicacao_, "lblAvisoSemPublicacao",
                     "Notificar mesmo quando não houver nenhuma publicação", dicaAvisoSemPublicacao,
                     [this] { alternarSemPublicacao(); });

    // Tab follows the page from top to bottom.
    encadearTab({rdbAvisoCantoInferior_, cbxAvisoVisivelDurante_, rdbAbrirPubNavegador_,
                 chkAvisoSemPublicacao_});

    auto* modos = new QButtonGroup(this);
    modos->addButton(rdbAvisoCantoInferior_);
    modos->addButton(rdbAbrirPubNavegador_);
    aoSelecionar(rdbAvisoCantoInferior_, [this] { escolherAlerta(); });
    aoSelecionar(rdbAbrirPubNavegador_, [this] { escolherNavegador(); });

    // One radio button is enough: switching between the modes always toggles this one, and
    // connecting both would report each switch twice. Going from no selection to the browser emits
    // nothing, but valores gives the browser mode in both states.
    connect(rdbAvisoCantoInferior_, &QRadioButton::toggled, this, &PaginaNotificacoes::alterada);
    connect(cbxAvisoVisivelDurante_, &QComboBox::currentIndexChanged, this,
            &PaginaNotificacoes::alterada);
    connect(chkAvisoSemPublicacao_, &QCheckBox::toggled, this, &PaginaNotificacoes::alterada);
}

configuracoes::Notificacoes PaginaNotificacoes::valores() const {
    using configuracoes::ModoAviso;
    // The index is -1 with nothing selected and must not reach the array, so it becomes an empty
    // optional. A disabled list still reports its entry, so browser mode keeps the duration.
    const int duracao = cbxAvisoVisivelDurante_->currentIndex();
    return {rdbAvisoCantoInferior_->isChecked() ? ModoAviso::Alerta : ModoAviso::Navegador,
            duracao < 0 ? std::nullopt : std::optional(configuracoes::duracoesAviso[duracao]),
            chkAvisoSemPublicacao_->isChecked()};
}

// Any mode other than Alerta selects the browser button. Selecting a button that was not yet
// selected also runs its handler, which brings the duration list into line with the mode.
void PaginaNotificacoes::carregar(const configuracoes::Notificacoes& valores) {
    (valores.modo == configuracoes::ModoAviso::Alerta ? rdbAvisoCantoInferior_
                                                      : rdbAbrirPubNavegador_)
        ->setChecked(true);
    // A duration that is absent or not in the table matches no entry and leaves -1, meaning no
    // selection. An empty optional never equals a value, so it needs no separate test.
    int duracao = -1;
    for (int i = 0; i < int(std::size(configuracoes::duracoesAviso)); ++i)
        if (configuracoes::duracoesAviso[i] == valores.duracao)
            duracao = i;
    escolherEntrada(*cbxAvisoVisivelDurante_, duracao);
    chkAvisoSemPublicacao_->setChecked(valores.semPub);
}

// Locks are only added: a later call with a flag off does not release what an earlier one fixed.
void PaginaNotificacoes::bloquear(const configuracoes::Bloqueios& bloqueios) {
    // Both buttons and both legends are included, because a click on any of the four could change
    // the mode.
    if (bloqueios.modo)
        mostrarDefinidoPeloEscritorio({rdbAvisoCantoInferior_, rdbAbrirPubNavegador_,
                                       lblAvisoCantoInferior_, lblAbrirPubNavegador_});
    if (bloqueios.duracao) {
        mostrarDefinidoPeloEscritorio({cbxAvisoVisivelDurante_});
        // Remembered because escolherModo sets the list's enabled state on every mode selection
        // and would otherwise unlock it the next time the alert is chosen.
        duracaoBloqueada_ = true;
    }
    if (bloqueios.semPub)
        mostrarDefinidoPeloEscritorio({chkAvisoSemPublicacao_, lblAvisoSemPublicacao_});
}

void PaginaNotificacoes::escolherAlerta() {
    escolherModo(rdbAvisoCantoInferior_, true);
}

void PaginaNotificacoes::escolherNavegador() {
    escolherModo(rdbAbrirPubNavegador_, false);
}

void PaginaNotificacoes::alternarSemPublicacao() {
    chkAvisoSemPublicacao_->toggle();
}

// A first selection re-enters this method through toggled; by then the button is checked, so
// setChecked does nothing and the nesting ends. Calling it for the mode already selected is
// harmless and just reapplies the list's state.
void PaginaNotificacoes::escolherModo(QRadioButton* escolhido, bool comAvisoNaTela) {
    // The group deselects the other button.
    escolhido->setChecked(true);
    // With the duration locked, choosing the alert gives true && !true, so the list stays disabled
    // in both modes.
    cbxAvisoVisivelDurante_->setEnabled(comAvisoNaTela && !duracaoBloqueada_);
}
