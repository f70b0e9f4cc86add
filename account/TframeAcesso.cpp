/*
 * Builds the access page at fixed pixel positions and decides whether it may be left. Three radio
 * buttons, each with a caption label and a description, give the access type; two edits and a list
 * give login, password and UF. VerificarAlteracoes runs the leave check: it stops on empty fields,
 * compares the page with the settings file, asks before saving, then refreshes plan and type from
 * the file.
 */
#include "account/TframeAcesso.h"

#include "account/AcessoArmazenado.h"
#include "account/ControlesAcesso.h"
#include "account/TfrmPrimeiroAcesso.h"
#include "platform/Caixas.h"
#include "platform/ClickableLabel.h"
#include "platform/ExecucaoProtegida.h"
#include "platform/Fonts.h"
#include "platform/Pictures.h"
#include "settings/IniFile.h"
#include "settings/SettingsPath.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// One column of the type choice: object names, texts and places for the radio button, its caption
// and its description. The radio button and the caption share the tooltip in dica.
struct EscolhaDeTipo {
    const char* radio;
    QPoint lugarRadio;
    const char* rotulo;
    QRect lugarRotulo;
    const char* texto;
    const char* descricao;
    const char* textoDescricao;
    const char* dica;
};

// The row order matters: criarEscolhasDeTipo pairs rows with members by index, so row 0 must be
// the individual type, 1 the group and 2 the contract.
const EscolhaDeTipo escolhasDeTipo[] = {
    {"rdbIndividual",
     {14, 59},
     "lblIndividual",
     {32, 57, 155, 13},
     "Acesso individual (padrão)",
     "lblDescIndividual",
     "O programa exibe notificações de apenas\num cliente",
     "Receba avisos sobre suas publicações apenas"},
    {"rdbEmGrupo",
     {254, 59},
     "lblEmGrupo",
     {274, 57, 101, 13},
     "Acesso por grupo",
     "lblDescGrupo",
     "O programa exibe notificações de todos\nos clientes pertencentes ao grupo",
     "Receba avisos sobre publicações de todos os membros de seu grupo"},
    {"rdbContrato",
     {478, 59},
     "lblContrato",
     {498, 57, 120, 13},
     "Acesso por contrato",
     "lblDescContrato",
     "O programa exibe notificações de todos\nos clientes pertencentes ao contrato",
     "Receba avisos sobre publicações de todos os membros de seu contrato"},
};

constexpr int topoDescricoes = 80;
const QColor corDescricao(0x63, 0x6D, 0x6D);
const QColor fundoRadio(0xF1, 0xF2, 0xF2);

QRadioButton* criarRadio(QWidget* pai, const EscolhaDeTipo& escolha) {
    auto* radio = new QRadioButton(pai);
    radio->setObjectName(escolha.radio);
    // Room for the indicator alone: the button has no text, and the separate label beside it
    // passes its clicks on.
    radio->setGeometry(QRect(escolha.lugarRadio, QSize(14, 13)));
    radio->setCursor(Qt::PointingHandCursor);
    radio->setToolTip(escolha.dica);
    // Qt paints a child's Window colour only with autofill on; without it the page's picture would
    // show behind the button.
    radio->setAutoFillBackground(true);
    QPalette paleta = radio->palette();
    paleta.setColor(QPalette::Window, fundoRadio);
    radio->setPalette(paleta);
    return radio;
}

ClickableLabel* criarRotuloDeTipo(QWidget* pai, const EscolhaDeTipo& escolha) {
    auto* rotulo = new ClickableLabel(pai);
    rotulo->setText(escolha.texto);
    rotulo->setObjectName(escolha.rotulo);
    rotulo->setTextFormat(Qt::PlainText);
    rotulo->setFont(controlesAcesso::fonteRotulo());
    controlesAcesso::pintarTexto(rotulo, darkTextColour());
    rotulo->setGeometry(escolha.lugarRotulo);
    rotulo->setToolTip(escolha.dica);
    return rotulo;
}

// Tahoma is narrower than its usual substitute; the condensed DejaVu keeps the three descriptions
// inside their columns.
QFont fonteDescricao() {
    QFont fonte = pixelFont("Tahoma", 11);
    // Replaces the family list but keeps the size set above; the names are tried in this order.
    fonte.setFamilies({"Tahoma", "DejaVu Sans Condensed", "DejaVu Sans"});
    return fonte;
}

QLabel* criarDescricao(QWidget* pai, const EscolhaDeTipo& escolha) {
    auto* descricao = new QLabel(escolha.textoDescricao, pai);
    descricao->setObjectName(escolha.descricao);
    descricao->setTextFormat(Qt::PlainText);
    descricao->setFont(fonteDescricao());
    controlesAcesso::pintarTexto(descricao, corDescricao);
    // Takes the caption's left edge, so the group description lands at x 274, y 80. The size is
    // fitted last, once font and text are set.
    descricao->move(escolha.lugarRotulo.left(), topoDescricoes);
    descricao->adjustSize();
    return descricao;
}

} // namespace

TframeAcesso::TframeAcesso(QWidget* parent)
    : QWidget(parent), imgAcesso(new PictureBox(this, ":/resources/acesso_fundo.svg")) {
    setObjectName("TframeAcesso");
    setFixedSize(725, 233);
    imgAcesso->setObjectName("imgAcesso");
    // rect() is the full 725 by 233 only after setFixedSize. The picture is the first child, so
    // the controls made later are stacked above it.
    imgAcesso->setGeometry(rect());

    lblCabecalho = new QLabel(
        "Mostre como deseja obter acesso ao nosso site. Você precisa fornecer estas informações "
        "apenas uma vez.",
        this);
    lblCabecalho->setObjectName("lblCabecalho");
    lblCabecalho->setTextFormat(Qt::PlainText);
    lblCabecalho->setFont(pixelFont("Verdana", 11, false, true));
    controlesAcesso::pintarTexto(lblCabecalho, darkTextColour());
    lblCabecalho->setWordWrap(true);
    lblCabecalho->setGeometry(15, 16, 614, 13);

    criarEscolhasDeTipo();
    criarCredenciais();
    // Tab visits the credentials before the types, although they are created after them.
    // setTabOrder needs existing widgets, so this follows both creation steps.
    setTabOrder(edtUsuario, edtSenha);
    setTabOrder(edtSenha, cbxUF);
    setTabOrder(cbxUF, rdbIndividual);
    setTabOrder(rdbIndividual, rdbEmGrupo);
    setTabOrder(rdbEmGrupo, rdbContrato);
}

void TframeAcesso::criarEscolhasDeTipo() {
    // These point to the members themselves, so the loop below fills them. The three arrays and
    // escolhasDeTipo must keep the same order.
    QRadioButton** radios[] = {&rdbIndividual, &rdbEmGrupo, &rdbContrato};
    ClickableLabel** rotulos[] = {&lblIndividual, &lblEmGrupo, &lblContrato};
    QLabel** descricoes[] = {&lblDescIndividual, &lblDescGrupo, &lblDescContrato};
    for (int i = 0; i < 3; ++i) {
        *radios[i] = criarRadio(this, escolhasDeTipo[i]);
        *rotulos[i] = criarRotuloDeTipo(this, escolhasDeTipo[i]);
        *descricoes[i] = criarDescricao(this, escolhasDeTipo[i]);
    }
    connect(lblIndividual, &ClickableLabel::clicked, this, [this] { lblIndividualClick(); });
    connect(lblEmGrupo, &ClickableLabel::clicked, this, [this] { lblEmGrupoClick(); });
    connect(lblContrato, &ClickableLabel::clicked, this, [this] { lblContratoClick(); });
}

void TframeAcesso::criarCredenciais() {
    using controlesAcesso::criarRotulo;
    lblUsuario = criarRotulo(this, "lblUsuario", "OAB ou usuário", {20, 155});
    lblSenha = criarRotulo(this, "lblSenha", "Senha", {218, 155});
    lblUF = criarRotulo(this, "lblUF", "UF", {359, 155});
    // Capitals are forced on entry because acessoInalterado compares this text with the stored
    // login in capitals.
    edtUsuario = controlesAcesso::criarEdicao(this, {"edtUsuario",
                                                     {19, 171, 179, 21},
                                                     30,
                                                     "Número de sua OAB ou seu nome de usuário",
                                                     ValidadorWindows1252::Caixa::Maiusculas});
    // The password keeps its case, since the comparison with the file is exact.
    edtSenha = controlesAcesso::criarEdicao(this, {"edtSenha",
                                                   {218, 171, 124, 21},
                                                   15,
                                                   "Digite a senha de acesso",
                                                   ValidadorWindows1252::Caixa::ComoDigitada,
                                                   true});
    cbxUF = controlesAcesso::criarListaUF(this, "cbxUF", {359, 171, 50, 21},
                                          "Digite a UF (estado) de sua OAB");
}

QString TframeAcesso::TipoEscolhido() const {
    if (rdbIndividual->isChecked())
        return "0";
    if (rdbEmGrupo->isChecked())
        return "1";
    return "2";
}

void TframeAcesso::SelecionarTipo(const QString& tipo) {
    QRadioButton* escolhido = tipo == "0" ? rdbIndividual : tipo == "1" ? rdbEmGrupo : rdbContrato;
    // Radio buttons with the same parent exclude each other by default, so checking one clears the
    // other two. An empty tipo ends at the contract.
    escolhido->setChecked(true);
}

void TframeAcesso::OcultarGrupoContrato() {
    mostrarGrupoContrato(false);
}

void TframeAcesso::ExibirGrupoContrato() {
    mostrarGrupoContrato(true);
}

// Switches the group and contract columns together. Only visibility changes: a hidden button that
// was checked stays checked, and TipoEscolhido still reports it.
void TframeAcesso::mostrarGrupoContrato(bool visiveis) {
    for (QWidget* controle : std::initializer_list<QWidget*>{
             rdbEmGrupo, rdbContrato, lblEmGrupo, lblContrato, lblDescGrupo, lblDescContrato})
        controle->setVisible(visiveis);
}

void TframeAcesso::lblIndividualClick() {
    rdbIndividual->setChecked(true);
}

void TframeAcesso::lblEmGrupoClick() {
    rdbEmGrupo->setChecked(true);
}

void TframeAcesso::lblContratoClick() {
    rdbContrato->setChecked(true);
}

// A normal return covers three cases: nothing changed, the user declined to save, or the save was
// attempted. Its result is not looked at here.
void TframeAcesso::VerificarAlteracoes() {
    exigirCamposPreenchidos();
    // A change of type alone counts: with "1" stored and the individual button checked, "0"
    // differs and the question is asked even if the credentials match.
    const configuracoes::Acesso pagina{TipoEscolhido(), edtUsuario->text(), edtSenha->text(),
                                       cbxUF->currentText()};
    // The file is read anew for each check, so the comparison is with its present content, not
    // with what the page first showed.
    if (acessoInalterado(pagina, configuracoes::lerAcesso(IniFile(settingsFilePath()))))
        return;
    if (!MostrarConfirmacao(
            "Deseja salvar suas configurações?",
            "Você alterou dados nesta tela. Se sair sem salvá-las, eles serão perdidos"))
        return;
    // Accepted or not, the page shows what the file now holds; the typed fields stay as typed.
    TfrmPrimeiroAcesso::ValidarAcesso(edtUsuario->text(), edtSenha->text(), cbxUF->currentText());
    recarregarTipoEPlano();
}

void TframeAcesso::exigirCamposPreenchidos() {
    // The UF is tested by index: -1, which criarListaUF leaves, means that nothing is chosen.
    if (!edtUsuario->text().isEmpty() && !edtSenha->text().isEmpty() && cbxUF->currentIndex() >= 0)
        return;
    MostrarMensagem(
        "Informações imcomplentas os inexistentes!",
        "Você não preencheu alguns campos necessários à execução do Sentinax. Por favor, "
        "verifique se forneceu corretamente todos os dados. ");
    // The login gets the focus whichever field was empty, provided it can be used at that moment.
    if (edtUsuario->isVisible() && edtUsuario->isEnabled())
        edtUsuario->setFocus();
    // Unwinds through VerificarAlteracoes to its caller, so neither the comparison nor the action
    // that was to leave the page goes on.
    throw AbortoSilencioso();
}

void TframeAcesso::recarregarTipoEPlano() {
    const IniFile arquivo(settingsFilePath());
    // Plan "1" leaves just the individual column visible; another value, an empty one included,
    // shows all three.
    if (configuracoes::lerPlano(arquivo) == "1")
        OcultarGrupoContrato();
    else
        ExibirGrupoContrato();
    // Calling an empty std::function throws std::bad_function_call, so a page without this
    // callback skips the step.
    if (BaixarLogo)
        BaixarLogo();
    // The chosen type is not among ValidarAcesso's arguments, so the selection goes back to the
    // file's type even if the user had picked another.
    SelecionarTipo(configuracoes::lerAcesso(arquivo).tipo);
}
