/*
 * Builds the frameless first-access window and turns the user's actions into two signals: OK sends
 * the three field values in acessoPedido, and closing sends fechada. An event filter on the fields
 * makes Enter move the focus. The window stays open after OK, and mostrarValidando and
 * predefinirUF let its owner show progress or preset the list.
 */
#include "account/ui/JanelaPrimeiroAcesso.h"

#include "account/ui/ControlesAcesso.h"
#include "platform/ExecucaoProtegida.h"
#include "platform/widgets/AccessibleRoles.h"
#include "platform/widgets/CentrarNaTela.h"
#include "platform/widgets/DefinidoPeloEscritorio.h"
#include "platform/widgets/FlatImageButton.h"
#include "platform/widgets/Pictures.h"
#include "platform/widgets/SelecaoLista.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

JanelaPrimeiroAcesso::JanelaPrimeiroAcesso() {
    setObjectName("frmPrimeiroAcesso");
    // A plain widget reads as a filler; a screen reader must know it is the window.
    accessibleRoles::setRole(*this, QAccessible::Window);
    // Without a system frame there is no title bar button, so the window supplies its own
    // btnFechar.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(QApplication::applicationName());
    setFixedSize(372, 222);
    auto* fundo = new PictureBox(this, ":/resources/primeiro_acesso.svg");
    fundo->setObjectName("imgPrimeiroAcesso");
    fundo->setGeometry(rect());

    using controlesAcesso::criarRotulo;
    QLabel* cabecalho = criarRotulo(this, "lblCabecalho",
                                    "Nos campos abaixo, digite as mesmas informações\nque você usa "
                                    "para entrar em nosso site.",
                                    {16, 55});
    cabecalho->setWordWrap(true);
    cabecalho->setFixedSize(293, 26);
    QLabel* lblUsuario = criarRotulo(this, "lblUsuario", "OAB ou usuário", {16, 108});
    QLabel* lblSenha = criarRotulo(this, "lblSenha", "Senha", {160, 108});
    QLabel* lblUF = criarRotulo(this, "lblUF", "UF", {304, 108});

    // No Caixa is given, so the default ComoDigitada applies: unlike on the access page, the login
    // stays as typed.
    edtLogin_ = controlesAcesso::criarEdicao(
        this, {"edtLogin", {16, 123, 121, 21}, 30, "Número da sua OAB ou seu login"});
    edtSenha_ = controlesAcesso::criarEdicao(
        this,
        {"edtSenha", {160, 123, 121, 21}, 15, {}, ValidadorWindows1252::Caixa::ComoDigitada, true});
    cbxUF_ = controlesAcesso::criarListaUF(this, "cbxUF", {304, 123, 50, 21},
                                           "Selecione a UF (estado) de sua OAB");
    // Screen readers name each field by its caption.
    lblUsuario->setBuddy(edtLogin_);
    lblSenha->setBuddy(edtSenha_);
    lblUF->setBuddy(cbxUF_);
    setTabOrder(edtLogin_, edtSenha_);
    setTabOrder(edtSenha_, cbxUF_);
    // The filter sees key presses before the fields do. campos() can be used only now that all
    // three exist.
    for (QWidget* campo : campos())
        campo->installEventFilter(this);

    auto* btnOk = new FlatImageButton(this, ":/resources/botao_ok.svg");
    btnOk_ = btnOk;
    btnOk->setObjectName("btnOk");
    btnOk->setGeometry(162, 173, 53, 30);
    btnOk->setAccessibleName("OK");
    auto* btnFechar = new FlatImageButton(this, ":/resources/botao_fechar.svg");
    btnFechar->setObjectName("btnFechar");
    btnFechar->setGeometry(335, 10, 29, 23);
    btnFechar->setToolTip("Fechar");
    btnFechar->setAccessibleName("Fechar");
    connect(btnOk, &QAbstractButton::clicked, this,
            [this] { executarProtegido([this] { pedirAcesso(); }); });
    connect(btnFechar, &QAbstractButton::clicked, this,
            [this] { executarProtegido([this] { close(); }); });

    centrarNaTela(*this);
    edtLogin_->setFocus();
}

// Calls are not counted: a single false enables OK again, however many times true was passed
// before.
void JanelaPrimeiroAcesso::mostrarValidando(bool validando) {
    btnOk_->setEnabled(!validando);
    if (validando)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
}

void JanelaPrimeiroAcesso::predefinirUF(const QString& uf, bool bloqueada) {
    // A second call with bloqueada false changes the choice but does not unlock the list.
    escolherEntradaPorTexto(*cbxUF_, uf);
    if (bloqueada)
        mostrarDefinidoPeloEscritorio({cbxUF_});
}

void JanelaPrimeiroAcesso::pedirAcesso() {
    // Nothing is checked here: empty fields are sent as they are, and the UF is empty while none
    // is chosen.
    Q_EMIT acessoPedido(edtLogin_->text(), edtSenha_->text(), cbxUF_->currentText());
}

std::array<QWidget*, 3> JanelaPrimeiroAcesso::campos() const {
    return {edtLogin_, edtSenha_, cbxUF_};
}

bool JanelaPrimeiroAcesso::eventFilter(QObject* observado, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        // Key_Return is the main key and Key_Enter the one on the keypad.
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)
            executarProtegido([this, observado] { focarCampoSeguinte(observado); });
    }
    // The key is not consumed: the base filter returns false, so the field still receives it after
    // the focus has moved.
    return QWidget::eventFilter(observado, evento);
}

// Enter goes round the three fields and never reaches OK: only Tab does.
void JanelaPrimeiroAcesso::focarCampoSeguinte(const QObject* campo) {
    const auto lista = campos();
    const auto atual = std::find(lista.begin(), lista.end(), campo);
    // From cbxUF_, index 2, (2 + 1) % 3 gives 0 and the focus returns to the login. The Tab reason
    // makes an edit select its text, as a real Tab would.
    if (atual != lista.end())
        lista[std::size_t(std::distance(lista.begin(), atual) + 1) % lista.size()]->setFocus(
            Qt::TabFocusReason);
}

// However the window is closed, it says so.
void JanelaPrimeiroAcesso::closeEvent(QCloseEvent* evento) {
    // Sent before the event is accepted, so a directly connected slot runs before Qt hides the
    // window.
    executarProtegido([this] { Q_EMIT fechada(); });
    evento->accept();
}
