/*
 * Shows a small frameless window that asks for the account and opens the main window once
 * ValidarAcesso returns true. The constructor lays out three fields and two image buttons, whose
 * clicks run their handlers through executarProtegido. A successful validation hides this window
 * and shows the main one, while closing it asks for the end of the program through closeEvent. An
 * event filter on the fields turns Enter into a move of the focus.
 */
#include "account/ui/TfrmPrimeiroAcesso.h"

#include "account/ValidarAcesso.h"
#include "account/ui/ControlesAcesso.h"
#include "app/TfrmClienteQuarixAlerta.h"
#include "platform/ExecucaoProtegida.h"
#include "platform/PedidoFim.h"
#include "platform/widgets/FlatImageButton.h"
#include "platform/widgets/Pictures.h"
#include "service/ServicoQuarix.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

TfrmPrimeiroAcesso::TfrmPrimeiroAcesso(QWidget* parent)
    : QWidget(parent), imgPrimeiroAcesso(new PictureBox(this, ":/resources/primeiro_acesso.svg")) {
    setObjectName("frmPrimeiroAcesso");
    // Without a frame there is no title bar to close the window by, hence btnFechar.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(QApplication::applicationName());
    setFixedSize(372, 222);
    imgPrimeiroAcesso->setObjectName("imgPrimeiroAcesso");
    imgPrimeiroAcesso->setGeometry(rect());

    using controlesAcesso::criarRotulo;
    lblCabecalho = criarRotulo(this, "lblCabecalho",
                               "Nos campos abaixo, digite as mesmas informações\nque você usa "
                               "para entrar em nosso site.",
                               {16, 55});
    lblCabecalho->setWordWrap(true);
    lblCabecalho->setFixedSize(293, 26);
    lblUsuario = criarRotulo(this, "lblUsuario", "OAB ou usuário", {16, 108});
    lblSenha = criarRotulo(this, "lblSenha", "Senha", {160, 108});
    lblUF = criarRotulo(this, "lblUF", "UF", {304, 108});

    edtLogin = controlesAcesso::criarEdicao(
        this, {"edtLogin", {16, 123, 121, 21}, 30, "Número da sua OAB ou seu login"});
    edtSenha = controlesAcesso::criarEdicao(
        this,
        {"edtSenha", {160, 123, 121, 21}, 15, {}, ValidadorWindows1252::Caixa::ComoDigitada, true});
    cbxUF = controlesAcesso::criarListaUF(this, "cbxUF", {304, 123, 50, 21},
                                          "Selecione a UF (estado) de sua OAB");
    setTabOrder(edtLogin, edtSenha);
    setTabOrder(edtSenha, cbxUF);
    // The casts give the list a single element type. Key presses go to the field that has the
    // focus, so the filter sits on each field and not on the window.
    for (QWidget* campo : {static_cast<QWidget*>(edtLogin), static_cast<QWidget*>(edtSenha),
                           static_cast<QWidget*>(cbxUF)})
        campo->installEventFilter(this);

    btnOk = new FlatImageButton(this, ":/resources/botao_ok.svg");
    btnOk->setObjectName("btnOk");
    btnOk->setGeometry(162, 173, 53, 30);
    btnFechar = new FlatImageButton(this, ":/resources/botao_fechar.svg");
    btnFechar->setObjectName("btnFechar");
    btnFechar->setGeometry(335, 10, 29, 23);
    btnFechar->setToolTip("Fechar");
    connect(btnOk, &QAbstractButton::clicked, this,
            [this] { executarProtegido([this] { btnOkClick(); }); });
    connect(btnFechar, &QAbstractButton::clicked, this,
            [this] { executarProtegido([this] { btnFecharClick(); }); });

    if (const QScreen* tela = QGuiApplication::primaryScreen()) {
        // The window's centre is put on the screen's centre: on a 1920 by 1080 screen at the
        // origin the centre is (959, 539), which places the top left corner at (774, 429).
        QRect area(QPoint(0, 0), size());
        area.moveCenter(tela->geometry().center());
        move(area.topLeft());
    }
    edtLogin->setFocus();
}

void TfrmPrimeiroAcesso::btnOkClick() {
    // The service is handed over as a function, so it is obtained only if ValidarAcesso calls it.
    // On false the window stays open for another try.
    if (ValidarAcesso(edtLogin->text(), edtSenha->text(), cbxUF->currentText(),
                      [] { return ObterServico(); }))
        abrirJanelaPrincipal();
}

void TfrmPrimeiroAcesso::abrirJanelaPrincipal() {
    // The main window's creation loads the settings just written and, seeing this window, stays
    // in the normal state. It becomes the only visible window; this one stays hidden until the
    // program ends.
    auto* principal = new TfrmClienteQuarixAlerta();
    // Hidden rather than closed: close() would reach closeEvent and ask for the end of the
    // program.
    hide();
    principal->show();
    principal->raise();
    principal->activateWindow();
}

void TfrmPrimeiroAcesso::btnFecharClick() {
    close();
}

bool TfrmPrimeiroAcesso::eventFilter(QObject* observado, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        // Key_Enter is the one on the keypad. The key press is not swallowed: the base class
        // returns false, so the field still receives it after the focus has moved.
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)
            executarProtegido([this] { focusNextChild(); });
    }
    return QWidget::eventFilter(observado, evento);
}

// btnFechar arrives here too, through close().
void TfrmPrimeiroAcesso::closeEvent(QCloseEvent* evento) {
    executarProtegido([] { SolicitarFim(); });
    evento->accept();
}
