/*
 * Builds a fixed-size page that edits an account's access type, login, password and UF, and
 * converts between those controls and configuracoes::Acesso. The constructor creates the controls
 * before it chains the tab order and the change signals, so the widget pointers are set by the
 * time other methods use them. Values enter through carregar and leave through valores; the
 * widgets themselves are the only store, and alterada announces changes to them. The three access
 * types are built from one table whose row order decides which members each row fills.
 */
#include "account/ui/PaginaAcesso.h"

#include "account/ui/ControlesAcesso.h"
#include "platform/Fonts.h"
#include "platform/widgets/ClickableLabel.h"
#include "platform/widgets/DefinidoPeloEscritorio.h"
#include "platform/widgets/Pictures.h"
#include "platform/widgets/SelecaoLista.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// What one access type needs for its radio button, its caption and its description. The rows are
// filled by position and six of the fields are const char*, so two of those swapped would still
// compile and put a wrong text or object name on the page.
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

// criarEscolhasDeTipo reads the rows by index: 0 individual, 1 group, 2 contract. Moving a row
// means moving the matching entries in its three pointer arrays too.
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
    // The button gets no text, so its box covers just the indicator. The caption is a separate
    // label and needs its own click handling.
    radio->setGeometry(QRect(escolha.lugarRadio, QSize(14, 13)));
    radio->setCursor(Qt::PointingHandCursor);
    radio->setToolTip(escolha.dica);
    // Without the fill, the Window colour set below would not be painted and the page's picture
    // would show behind the indicator.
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
    fonte.setFamilies({"Tahoma", "DejaVu Sans Condensed", "DejaVu Sans"});
    return fonte;
}

QLabel* criarDescricao(QWidget* pai, const EscolhaDeTipo& escolha) {
    auto* descricao = new QLabel(escolha.textoDescricao, pai);
    descricao->setObjectName(escolha.descricao);
    descricao->setTextFormat(Qt::PlainText);
    descricao->setFont(fonteDescricao());
    controlesAcesso::pintarTexto(descricao, corDescricao);
    // A description starts at its caption's left edge, at a height shared by all three: the group
    // caption has x 274, so its description goes to (274, 80).
    descricao->move(escolha.lugarRotulo.left(), topoDescricoes);
    // Sized last, because the result depends on the text and the font set above.
    descricao->adjustSize();
    return descricao;
}

} // namespace

PaginaAcesso::PaginaAcesso(QWidget* parent) : QWidget(parent) {
    setObjectName("TframeAcesso");
    setFixedSize(725, 233);
    // Created before the other children, so it lies at the bottom of the stacking order and the
    // controls appear on top of it.
    auto* fundo = new PictureBox(this, ":/resources/acesso_fundo.svg");
    fundo->setObjectName("imgAcesso");
    fundo->setGeometry(rect());

    auto* cabecalho = new QLabel(
        "Mostre como deseja obter acesso ao nosso site. Você precisa fornecer estas informações "
        "apenas uma vez.",
        this);
    cabecalho->setObjectName("lblCabecalho");
    cabecalho->setTextFormat(Qt::PlainText);
    cabecalho->setFont(pixelFont("Verdana", 11, false, true));
    controlesAcesso::pintarTexto(cabecalho, darkTextColour());
    cabecalho->setWordWrap(true);
    cabecalho->setGeometry(15, 16, 614, 13);

    criarEscolhasDeTipo();
    criarCredenciais();
    // The chain has to follow the two calls above, which set these pointers. Each call links one
    // pair, taking the focus from user to password, UF and then the three types.
    setTabOrder(edtUsuario_, edtSenha_);
    setTabOrder(edtSenha_, cbxUF_);
    setTabOrder(cbxUF_, rdbIndividual_);
    setTabOrder(rdbIndividual_, rdbEmGrupo_);
    setTabOrder(rdbEmGrupo_, rdbContrato_);

    // Switching from one type to another toggles two buttons, the one released and the one chosen,
    // so alterada comes twice for a single choice. Receivers must cope with the repeat.
    for (QRadioButton* tipo : {rdbIndividual_, rdbEmGrupo_, rdbContrato_})
        connect(tipo, &QRadioButton::toggled, this, &PaginaAcesso::alterada);
    for (QLineEdit* campo : {edtUsuario_, edtSenha_})
        connect(campo, &QLineEdit::textChanged, this, &PaginaAcesso::alterada);
    connect(cbxUF_, &QComboBox::currentIndexChanged, this, &PaginaAcesso::alterada);
}

void PaginaAcesso::criarEscolhasDeTipo() {
    // These hold the addresses of the members so that one loop can assign them. Index i must mean
    // the same type in all three arrays and in escolhasDeTipo.
    QRadioButton** radios[] = {&rdbIndividual_, &rdbEmGrupo_, &rdbContrato_};
    ClickableLabel** rotulos[] = {&lblIndividual_, &lblEmGrupo_, &lblContrato_};
    QLabel** descricoes[] = {&lblDescIndividual_, &lblDescGrupo_, &lblDescContrato_};
    for (int i = 0; i < 3; ++i) {
        *radios[i] = criarRadio(this, escolhasDeTipo[i]);
        *rotulos[i] = criarRotuloDeTipo(this, escolhasDeTipo[i]);
        *descricoes[i] = criarDescricao(this, escolhasDeTipo[i]);
        // Screen readers name the button by its caption.
        (*rotulos[i])->setBuddy(*radios[i]);
    }
    // A click on a caption just checks its button; alterada then follows from the button's toggled
    // signal, as it does for a click on the button itself.
    connect(lblIndividual_, &ClickableLabel::clicked, this, [this] { escolherIndividual(); });
    connect(lblEmGrupo_, &ClickableLabel::clicked, this, [this] { escolherEmGrupo(); });
    connect(lblContrato_, &ClickableLabel::clicked, this, [this] { escolherContrato(); });
}

void PaginaAcesso::criarCredenciais() {
    using controlesAcesso::criarRotulo;
    QLabel* lblUsuario = criarRotulo(this, "lblUsuario", "OAB ou usuário", {20, 155});
    QLabel* lblSenha = criarRotulo(this, "lblSenha", "Senha", {218, 155});
    QLabel* lblUF = criarRotulo(this, "lblUF", "UF", {359, 155});
    edtUsuario_ = controlesAcesso::criarEdicao(this, {"edtUsuario",
                                                      {19, 171, 179, 21},
                                                      30,
                                                      "Número de sua OAB ou seu nome de usuário",
                                                      ValidadorWindows1252::Caixa::Maiusculas});
    edtSenha_ = controlesAcesso::criarEdicao(this, {"edtSenha",
                                                    {218, 171, 124, 21},
                                                    15,
                                                    "Digite a senha de acesso",
                                                    ValidadorWindows1252::Caixa::ComoDigitada,
                                                    true});
    cbxUF_ = controlesAcesso::criarListaUF(this, "cbxUF", {359, 171, 50, 21},
                                           "Digite a UF (estado) de sua OAB");
    lblUsuario->setBuddy(edtUsuario_);
    lblSenha->setBuddy(edtSenha_);
    lblUF->setBuddy(cbxUF_);
}

QString PaginaAcesso::tipoEscolhido() const {
    if (rdbIndividual_->isChecked())
        return "0";
    if (rdbEmGrupo_->isChecked())
        return "1";
    return "2";
}

void PaginaAcesso::selecionarTipo(const QString& tipo) {
    // An unknown stored value does not survive a round trip: "7" checks rdbContrato_, and
    // valores() then gives "2".
    QRadioButton* escolhido = tipo == "0"   ? rdbIndividual_
                              : tipo == "1" ? rdbEmGrupo_
                                            : rdbContrato_;
    // Checking one button releases the others, since radio buttons with the same parent exclude
    // each other. If it was already checked, nothing toggles and alterada is not emitted.
    escolhido->setChecked(true);
}

void PaginaAcesso::ocultarGrupoContrato() {
    mostrarGrupoContrato(false);
}

void PaginaAcesso::exibirGrupoContrato() {
    mostrarGrupoContrato(true);
}

// Only visibility changes here. A group or contract button that was checked stays checked while
// hidden, and tipoEscolhido still reports it, so a caller that wants the individual type must
// select it as well.
void PaginaAcesso::mostrarGrupoContrato(bool visiveis) {
    // The list type is spelled out because these pointers have different classes and no common
    // type would be deduced.
    for (QWidget* controle : std::initializer_list<QWidget*>{
             rdbEmGrupo_, rdbContrato_, lblEmGrupo_, lblContrato_, lblDescGrupo_, lblDescContrato_})
        controle->setVisible(visiveis);
}

void PaginaAcesso::escolherIndividual() {
    rdbIndividual_->setChecked(true);
}

void PaginaAcesso::escolherEmGrupo() {
    rdbEmGrupo_->setChecked(true);
}

void PaginaAcesso::escolherContrato() {
    rdbContrato_->setChecked(true);
}

// Each control whose value really changes emits alterada by itself, so a receiver that calls
// valores() during a load can see the new type together with the old login. A caller that tracks
// user edits has to allow for these signals.
void PaginaAcesso::carregar(const configuracoes::Acesso& valores) {
    selecionarTipo(valores.tipo);
    // The field's validator shows and keeps the login in capitals.
    edtUsuario_->setText(valores.login);
    edtSenha_->setText(valores.senha);
    escolherEntradaPorTexto(*cbxUF_, valores.uf);
}

configuracoes::Acesso PaginaAcesso::valores() const {
    // Filled by position, so the order must match the members of configuracoes::Acesso.
    return {tipoEscolhido(), edtUsuario_->text(), edtSenha_->text(), cbxUF_->currentText()};
}

// A false flag leaves its controls as they are, so a later call does not unlock what an earlier
// one locked. Disabled controls still give their values to valores().
void PaginaAcesso::bloquear(const configuracoes::Bloqueios& bloqueios) {
    if (bloqueios.uf)
        mostrarDefinidoPeloEscritorio({cbxUF_});
    if (bloqueios.tipo)
        mostrarDefinidoPeloEscritorio(
            {rdbIndividual_, rdbEmGrupo_, rdbContrato_, lblIndividual_, lblEmGrupo_, lblContrato_});
}

void PaginaAcesso::focarUsuario() {
    // isVisible() is false until the page and its ancestors are shown, so a call made before that
    // does nothing and is not remembered.
    if (edtUsuario_->isVisible() && edtUsuario_->isEnabled())
        edtUsuario_->setFocus();
}
