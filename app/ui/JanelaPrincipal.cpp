#include "app/ui/JanelaPrincipal.h"

#include "platform/Fonts.h"
#include "platform/widgets/AccessibleRoles.h"
#include "platform/widgets/CentrarNaTela.h"
#include "platform/widgets/ClickableLabel.h"
#include "platform/widgets/FlatImageButton.h"
#include "platform/widgets/Pictures.h"

#include <QLabel>
#include <QStackedWidget>

// Builds the main window's controls at their places; the behaviour is wired elsewhere.

namespace {

constexpr int largura = 761;
constexpr int altura = 477;

template <class Controle, class... Argumentos>
Controle* criar(QWidget* pai, const char* nome, const QRect& lugar, Argumentos&&... argumentos) {
    auto* controle = new Controle(pai, std::forward<Argumentos>(argumentos)...);
    controle->setObjectName(nome);
    controle->setGeometry(lugar);
    return controle;
}

void pintarTexto(QLabel* rotulo, const QColor& cor) {
    QPalette paleta = rotulo->palette();
    paleta.setColor(QPalette::WindowText, cor);
    rotulo->setPalette(paleta);
}

// Labels fed with outside texts never interpret them as markup.
template <class Rotulo>
Rotulo* criarRotulo(Rotulo* rotulo, const QFont& fonte, const QString& texto) {
    rotulo->setFont(fonte);
    rotulo->setTextFormat(Qt::PlainText);
    rotulo->setText(texto);
    pintarTexto(rotulo, darkTextColour());
    return rotulo;
}

} // namespace

JanelaPrincipal::JanelaPrincipal(std::function<bool()> bandejaDisponivel)
    : bandejaDisponivel_(std::move(bandejaDisponivel)) {
    setObjectName("TfrmClienteQuarixAlerta");
    // A plain widget reads as a filler; a screen reader must know it is the window.
    accessibleRoles::setRole(*this, QAccessible::Window);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFixedSize(largura, altura);
    setWindowTitle("Sentinax - Módulo Cliente");
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, Qt::white);
    setPalette(paleta);
    setAutoFillBackground(true);
    setFont(pixelFont("Tahoma", 11));
    centrarNaTela(*this, AreaDaTela::Livre);

    // The checks fill the panel while the window waits in the tray.
    montarPainelDescricao();
    montarBandeja();
}

void JanelaPrincipal::montarControles() {
    if (controlesMontados_)
        return;
    controlesMontados_ = true;
    // Only now: a control that takes the focus makes the hidden window set up its fonts at start.
    lblAbrirSiteQuarix_->actWithKeyboard();
    montarCabecalho();
    montarAbas();
    pilhaPaginas_ = criar<QStackedWidget>(this, "Notebook1", QRect(17, 168, 725, 233));
    empilharControles();
    ligarEventos();
    if (logo_)
        desenharLogo();
}

void JanelaPrincipal::montarCabecalho() {
    imgFundo_ = criar<PictureBox>(this, "imgFundo", QRect(0, 0, largura, altura),
                                  ":/resources/principal_fundo.svg");
    imgLogo_ = criar<QLabel>(this, "imgLogo", QRect(1, 0, 759, 43));
    imgLogo_->setAlignment(Qt::AlignCenter);
    imgLogo_->setScaledContents(false);
    // The header belongs to the caption band: presses on it drag the window.
    imgLogo_->setAttribute(Qt::WA_TransparentForMouseEvents);

    btnFechar_ = criar<FlatImageButton>(this, "btnFechar", QRect(724, 10, 29, 23),
                                        ":/resources/botao_fechar.svg");
    btnFechar_->setToolTip("Fechar Sentinax");
    btnFechar_->setAccessibleName("Fechar");
    btnSalvar_ = criar<FlatImageButton>(this, "btnSalvar", QRect(15, 49, 33, 30),
                                        ":/resources/principal_salvar.svg");
    btnSalvar_->setToolTip("Salvar configurações");
    btnSalvar_->setAccessibleName("Salvar configurações");
    btnVerificar_ = criar<FlatImageButton>(this, "btnVerificar", QRect(65, 49, 34, 31),
                                           ":/resources/principal_verificar.svg",
                                           ":/resources/principal_verificar_inativo.svg");
    btnVerificar_->setToolTip("Verificar publicações agora (Intervalo de 15 minutos)");
    btnVerificar_->setAccessibleName("Verificar agora");
    // The menu item holds whether a check may be asked for now.
    btnVerificar_->setEnabled(verificarAgora_->isEnabled());

    lblVersao_ = criarRotulo(criar<QLabel>(this, "lblVersao", QRect(644, 57, 97, 16)),
                             pixelFont("Tahoma", 11), textoVersao_);
    lblVersao_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void JanelaPrincipal::montarAbas() {
    const QRect faixa(17, 145, 464, 24);
    const struct {
        const char* faixa;
        const char* figura;
        const char* botao;
        QRect lugarBotao;
        const char* pagina;
    } abas[] = {
        {"imgBotoesAcesso",
         ":/resources/abas_acesso.svg",
         "btnAcesso",
         {18, 146, 115, 23},
         "Acesso"},
        {"imgBotoesNotificacoes",
         ":/resources/abas_notificacoes.svg",
         "btnNotificacoes",
         {134, 146, 114, 23},
         "Notificações"},
        {"imgBotoesHorarios",
         ":/resources/abas_horarios.svg",
         "btnHorarios",
         {250, 146, 114, 23},
         "Horários"},
        {"imgBotoesPersonalizar",
         ":/resources/abas_personalizar.svg",
         "btnPersonalizar",
         {366, 146, 114, 23},
         "Personalizar"},
    };
    for (std::size_t i = 0; i < imgBotoes_.size(); ++i)
        imgBotoes_[i] = criar<PictureBox>(this, abas[i].faixa, faixa, abas[i].figura);
    for (std::size_t i = 0; i < btnAbas_.size(); ++i) {
        btnAbas_[i] = criar<FlatImageButton>(this, abas[i].botao, abas[i].lugarBotao);
        accessibleRoles::setPageTab(*btnAbas_[i], i == 0);
        btnAbas_[i]->setAccessibleName(abas[i].pagina);
    }
}

void JanelaPrincipal::montarPainelDescricao() {
    pnlDescricao_ = criar<QWidget>(this, "pnlDescricao", QRect(17, 411, 725, 50));
    pnlDescricao_->hide();
    // What a check found: read as a status, whose changes are told.
    accessibleRoles::setRole(*pnlDescricao_, QAccessible::StatusBar);
    criar<PictureBox>(pnlDescricao_, "JvImage1", QRect(1, 1, 723, 48),
                      ":/resources/principal_descricao.svg");

    lblPubNaoVisualizadas_ =
        criarRotulo(criar<QLabel>(pnlDescricao_, "lblPubNaoVisualizadas", QRect(61, 7, 298, 18)),
                    pixelFont("Calibri", 15), "Você possui 10.000 publicações não visualizadas.");
    auto* link = criar<ClickableLabel>(pnlDescricao_, "lblAbrirSiteQuarix", QRect(371, 7, 208, 18));
    accessibleRoles::setRole(*link, QAccessible::Link);
    lblAbrirSiteQuarix_ =
        criarRotulo(link, pixelFont("Calibri", 15), "Clique aqui para abri-la(s) no site.");
    pintarTexto(lblAbrirSiteQuarix_, QColor(34, 66, 160));
    lblDataPub_ = criarRotulo(criar<QLabel>(pnlDescricao_, "lblDataPub", QRect(61, 29, 184, 14)),
                              pixelFont("Calibri", 12), "Última em 03/09/2009, ás 14:25:00.");
    // The labels fit their texts when the panel is filled, not here: measuring text would load
    // the fonts while the window still waits hidden in the tray.
}

void JanelaPrincipal::empilharControles() {
    // From bottom to top: the background hides the logo and the strips of the other tabs until
    // one of them is brought to the front.
    for (QWidget* controle : std::initializer_list<QWidget*>{
             imgLogo_, imgBotoes_[1], imgBotoes_[2], imgBotoes_[3], imgFundo_, btnSalvar_,
             btnFechar_, imgBotoes_[0], btnAbas_[0], btnAbas_[1], btnAbas_[2], btnAbas_[3],
             btnVerificar_, lblVersao_, pilhaPaginas_, pnlDescricao_})
        controle->raise();
}
