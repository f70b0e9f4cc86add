#include "account/ui/JanelaPrimeiroAcesso.h"

#include "account/ui/ControlesAcesso.h"
#include "platform/ExecucaoProtegida.h"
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

JanelaPrimeiroAcesso::JanelaPrimeiroAcesso() {
    setObjectName("frmPrimeiroAcesso");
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
    criarRotulo(this, "lblUsuario", "OAB ou usuário", {16, 108});
    criarRotulo(this, "lblSenha", "Senha", {160, 108});
    criarRotulo(this, "lblUF", "UF", {304, 108});

    edtLogin_ = controlesAcesso::criarEdicao(
        this, {"edtLogin", {16, 123, 121, 21}, 30, "Número da sua OAB ou seu login"});
    edtSenha_ = controlesAcesso::criarEdicao(
        this,
        {"edtSenha", {160, 123, 121, 21}, 15, {}, ValidadorWindows1252::Caixa::ComoDigitada, true});
    cbxUF_ = controlesAcesso::criarListaUF(this, "cbxUF", {304, 123, 50, 21},
                                           "Selecione a UF (estado) de sua OAB");
    setTabOrder(edtLogin_, edtSenha_);
    setTabOrder(edtSenha_, cbxUF_);
    for (QWidget* campo : std::initializer_list<QWidget*>{edtLogin_, edtSenha_, cbxUF_})
        campo->installEventFilter(this);

    auto* btnOk = new FlatImageButton(this, ":/resources/botao_ok.svg");
    btnOk_ = btnOk;
    btnOk->setObjectName("btnOk");
    btnOk->setGeometry(162, 173, 53, 30);
    auto* btnFechar = new FlatImageButton(this, ":/resources/botao_fechar.svg");
    btnFechar->setObjectName("btnFechar");
    btnFechar->setGeometry(335, 10, 29, 23);
    btnFechar->setToolTip("Fechar");
    connect(btnOk, &QAbstractButton::clicked, this,
            [this] { executarProtegido([this] { pedirAcesso(); }); });
    connect(btnFechar, &QAbstractButton::clicked, this,
            [this] { executarProtegido([this] { close(); }); });

    centrarNaTela(*this);
    edtLogin_->setFocus();
}

void JanelaPrimeiroAcesso::mostrarValidando(bool validando) {
    btnOk_->setEnabled(!validando);
    if (validando)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
}

void JanelaPrimeiroAcesso::predefinirUF(const QString& uf, bool bloqueada) {
    escolherEntradaPorTexto(*cbxUF_, uf);
    if (bloqueada)
        mostrarDefinidoPeloEscritorio({cbxUF_});
}

void JanelaPrimeiroAcesso::pedirAcesso() {
    Q_EMIT acessoPedido(edtLogin_->text(), edtSenha_->text(), cbxUF_->currentText());
}

bool JanelaPrimeiroAcesso::eventFilter(QObject* observado, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)
            executarProtegido([this] { focusNextChild(); });
    }
    return QWidget::eventFilter(observado, evento);
}

// However the window is closed, it says so.
void JanelaPrimeiroAcesso::closeEvent(QCloseEvent* evento) {
    executarProtegido([this] { Q_EMIT fechada(); });
    evento->accept();
}
