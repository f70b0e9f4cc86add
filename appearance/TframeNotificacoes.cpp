/*
 * Builds the notifications page and turns its widgets into the strings that are stored. A click on
 * a mode's legend and a real change of its radio button both end in escolherModo, which selects
 * the button and enables or disables the display time list. The constructor selects no mode and no
 * time, so until something sets them the page reads as "Navegador" with an empty time. valores
 * gathers the current state, and VerificarAlteracoes passes it on for comparison.
 */
#include "appearance/TframeNotificacoes.h"

#include "appearance/PaginaConfiguracao.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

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
    // toggled also fires with false for the button being deselected; without the test below, both
    // modes' handlers would run on one change. Using modo as context ends the connection with the
    // button.
    QObject::connect(modo, &QRadioButton::toggled, modo,
                     [tratador = std::move(tratador)](bool selecionado) {
                         if (selecionado)
                             executarProtegido(tratador);
                     });
}

} // namespace

TframeNotificacoes::TframeNotificacoes(QWidget* parent)
    : QWidget(parent), rdbAvisoCantoInferior(new QRadioButton(this)),
      rdbAbrirPubNavegador(new QRadioButton(this)), cbxAvisoVisivelDurante(new QComboBox(this)),
      chkAvisoSemPublicacao(new QCheckBox(this)) {
    using namespace paginaConfiguracao;
    prepararPagina(*this, "imgFrameNotificacoes", ":/resources/pagina_notificacoes.svg");
    criarCabecalho(*this, "Escolha de que forma deseja ver as notificações sobre novas "
                          "publicações no site.");

    nomear(*rdbAvisoCantoInferior, "rdbAvisoCantoInferior", dicaAvisoCantoInferior);
    rdbAvisoCantoInferior->setGeometry(margemMarcador, 58, ladoMarcador, ladoMarcador);
    criarLegenda(*rdbAvisoCantoInferior, "lblAvisoCantoInferior",
                 "Exibir avisos no canto inferior da tela (padrão)", dicaAvisoCantoInferior,
                 [this] { rdbAvisoCantoInferiorClick(); });

    // Created at y 0 because its width is needed to place the list, and the list's position then
    // decides its final height on the page.
    QLabel* manterTela1 =
        criarRotulo(*this, "lblManterTela1", "Manter na tela durante", QPoint(margemTexto, 0));
    manterTela1->setToolTip(dicaManterTela);
    nomear(*cbxAvisoVisivelDurante, "cbxAvisoVisivelDurante", dicaManterTela);
    cbxAvisoVisivelDurante->addItems({"05", "10", "15"});
    // Must follow addItems: a combo box selects its first entry when filled, and "05" would then
    // look like a choice.
    cbxAvisoVisivelDurante->setCurrentIndex(-1);
    cbxAvisoVisivelDurante->setGeometry(manterTela1->geometry().right() + 8, 83, 52, 22);
    // The list spans y 83 to 104, so its centre is 93; a label 13 pixels high would go to 93 - 6 =
    // 87.
    const int linhaLista = cbxAvisoVisivelDurante->geometry().center().y();
    manterTela1->move(margemTexto, linhaLista - manterTela1->height() / 2);
    QLabel* manterTela2 =
        criarRotulo(*this, "lblManterTela2", "segundos",
                    QPoint(cbxAvisoVisivelDurante->geometry().right() + 8, manterTela1->y()));
    manterTela2->setToolTip(dicaManterTela);

    nomear(*rdbAbrirPubNavegador, "rdbAbrirPubNavegador",
           "Veja suas publicações diretamente no site da Quarix");
    rdbAbrirPubNavegador->setGeometry(margemMarcador, 114, ladoMarcador, ladoMarcador);
    criarLegenda(
        *rdbAbrirPubNavegador, "lblAbrirPubNavegador", "Abrir publicações diretamente no navegador",
        "Veja suas publicações diretamente no site", [this] { rdbAbrirPubNavegadorClick(); });

    nomear(*chkAvisoSemPublicacao, "chkAvisoSemPublicacao", dicaAvisoSemPublicacao);
    chkAvisoSemPublicacao->setGeometry(margemMarcador, 166, ladoMarcador, ladoMarcador);
    criarLegenda(*chkAvisoSemPublicacao, "lblAvisoSemPublicacao",
                 "Notificar mesmo quando não houver nenhuma publicação", dicaAvisoSemPublicacao,
                 [this] { lblAvisoSemPublicacaoClick(); });

    // The group makes the two modes exclusive; the check box stays outside it and is independent.
    auto* modos = new QButtonGroup(this);
    modos->addButton(rdbAvisoCantoInferior);
    modos->addButton(rdbAbrirPubNavegador);
    aoSelecionar(rdbAvisoCantoInferior, [this] { rdbAvisoCantoInferiorClick(); });
    aoSelecionar(rdbAbrirPubNavegador, [this] { rdbAbrirPubNavegadorClick(); });
}

QString TframeNotificacoes::ModoEscolhido() const {
    return rdbAvisoCantoInferior->isChecked() ? "Alerta" : "Navegador";
}

// The time is read even when the list is disabled, so choosing the browser keeps it. With the
// alert, "10" and the box ticked, the result is "Alerta", "10", "1".
configuracoes::Notificacoes TframeNotificacoes::valores() const {
    return {ModoEscolhido(), cbxAvisoVisivelDurante->currentText(),
            chkAvisoSemPublicacao->isChecked() ? "1" : "0"};
}

void TframeNotificacoes::VerificarAlteracoes() {
    paginaConfiguracao::verificarAlteracoes(valores());
}

void TframeNotificacoes::rdbAvisoCantoInferiorClick() {
    escolherModo(rdbAvisoCantoInferior, true);
}

void TframeNotificacoes::rdbAbrirPubNavegadorClick() {
    escolherModo(rdbAbrirPubNavegador, false);
}

void TframeNotificacoes::lblAvisoSemPublicacaoClick() {
    chkAvisoSemPublicacao->toggle();
}

// Selecting an unselected button emits toggled, which leads back here through aoSelecionar. The
// nested call finds the button already checked, emits nothing more and sets the same list state,
// so the recursion stops there.
void TframeNotificacoes::escolherModo(QRadioButton* escolhido, bool comAvisoNaTela) {
    // The group deselects the other button.
    escolhido->setChecked(true);
    cbxAvisoVisivelDurante->setEnabled(comAvisoNaTela);
}
