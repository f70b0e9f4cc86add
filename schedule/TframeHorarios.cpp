/*
 * Builds the schedule page and keeps its list of clock times. A typed time goes from the masked
 * field through ValorHorario to avaliarInclusao, which sees a copy of the list; an accepted time
 * is listed in its "hh:mm" form, and a refusal shows a message box. The add button and the Enter
 * key share this path. Choosing an interval or moving the focus into the page emits
 * cbxIntervaloChange. The list widget itself holds the entries, so methods that add or remove rows
 * must refresh the count label afterwards.
 */
#include "schedule/TframeHorarios.h"

#include "appearance/PaginaConfiguracao.h"
#include "platform/Caixas.h"
#include "platform/ExecucaoProtegida.h"
#include "platform/FlatImageButton.h"
#include "platform/Fonts.h"
#include "schedule/RegrasHorarios.h"
#include "schedule/TabelaIntervalos.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

using regrasHorarios::Inclusao;

struct Recusa {
    const char* titulo;
    const char* texto;
};

Recusa recusa(Inclusao inclusao) {
    switch (inclusao) {
    case Inclusao::FormatoInvalido:
        return {"Você informou um formato inválido de hora!",
                "Por favor, verifique se digitou corretamente o horário que deseja adicionar à "
                "lista."};
    case Inclusao::Repetida:
        return {"O horário informado já existe na lista!",
                "Você terá de digitar um horário diferente."};
    case Inclusao::IntervaloCurto:
        return {"O intervalo de horário informado é inválido!",
                "Você terá de digitar um horário com um intervalo de no mínimo 15 minutos."};
    // Ignorada, EntradaIlegivel and Aceita are dealt with in btnAdicionarClick before this is
    // called, so ListaCheia is what arrives here.
    default:
        return {"Não é possível adicionar outros horários à lista!",
                "Você pode cadastrar no máximo 12 itens. Se quiser adicionar um horário "
                "diferente, terá de excluir algum outro."};
    }
}

// The field shows "_" in unfilled positions while the value holds blanks there.
constexpr char marcaVazia = '_';

FlatImageButton* criarBotao(QWidget* pagina, const QString& figura, const char* nome,
                            const QString& dica, const QPoint& lugar) {
    auto* botao = new FlatImageButton(pagina, ":/resources/" + figura + ".svg",
                                      ":/resources/" + figura + "_desabilitado.svg");
    paginaConfiguracao::nomear(*botao, nome, dica);
    botao->setGeometry(QRect(lugar, QSize(28, 25)));
    // Starts disabled, as do the time field and the list; no method of this class enables them.
    botao->setEnabled(false);
    return botao;
}

} // namespace

TframeHorarios::TframeHorarios(QWidget* parent)
    : QWidget(parent), cbxIntervalo(new QComboBox(this)), edtHorario(new QLineEdit(this)),
      lbxHorarios(new QListWidget(this)),
      btnAdicionar(criarBotao(this, "botao_adicionar", "btnAdicionar",
                              "Adicionar o horário à lista", QPoint(200, 132))),
      btnLimpar(criarBotao(this, "botao_limpar", "btnLimpar", "Apagar todos os horários da lista",
                           QPoint(538, 82))),
      btnRemover(criarBotao(this, "botao_remover", "btnRemover", "Excluir o horário selecionado",
                            QPoint(538, 50))),
      lblContagem(new QLabel(this)) {
    using namespace paginaConfiguracao;
    prepararPagina(*this, "imgFrameHorarios", ":/resources/pagina_horarios.svg");
    criarCabecalho(*this, "Indique os horários ou intervalos em que deseja receber notificações.");
    criarRotulo(*this, "lblNotificar",
                "Você receberá notificações no horário que determinar,\n"
                "a partir do momento em que clicar no botão Salvar",
                QPoint(15, 50));

    nomear(*cbxIntervalo, "cbxIntervalo", "Intervalo em que você deseja receber avisos");
    cbxIntervalo->addItems(nomesIntervalos());
    // A combo box selects its first item when filled, so the choice is cleared afterwards to show
    // that none was made.
    cbxIntervalo->setCurrentIndex(-1);
    cbxIntervalo->setGeometry(140, 96, 125, 22);
    QLabel* notificarCada = criarRotulo(*this, "lblNotificarCada", "Notificar a cada", {});
    // The label is centred on the combo box, whose middle is at y 106: a label 14 pixels high
    // starts at 99.
    notificarCada->move(15, cbxIntervalo->geometry().center().y() - notificarCada->height() / 2);
    // Only the user's choice counts as a change: a choice made from code raises nothing.
    ligar(cbxIntervalo, &QComboBox::activated, this, [this] { Q_EMIT cbxIntervaloChange(); });

    nomear(*edtHorario, "edtHorario", "Digite o horário em que deseja receber avisos");
    // The mask takes digits around a fixed colon; the part after the semicolon is the character
    // shown in empty positions.
    edtHorario->setInputMask(QString("99:99;") + marcaVazia);
    edtHorario->setMaxLength(5);
    edtHorario->setGeometry(140, 133, 54, 22);
    edtHorario->setEnabled(false);
    edtHorario->installEventFilter(this);
    QLabel* digite = criarRotulo(*this, "Label2", "Digite um horário", {});
    digite->move(15, edtHorario->geometry().center().y() - digite->height() / 2);

    nomear(*lbxHorarios, "lbxHorarios", "Lista dos horários que você cadastrou");
    lbxHorarios->setSelectionMode(QAbstractItemView::SingleSelection);
    lbxHorarios->setGeometry(410, 50, 120, 140);
    lbxHorarios->setEnabled(false);

    ligar(btnAdicionar, &FlatImageButton::clicked, this, [this] { btnAdicionarClick(); });
    ligar(btnRemover, &FlatImageButton::clicked, this, [this] { btnRemoverClick(); });
    ligar(btnLimpar, &FlatImageButton::clicked, this, [this] { btnLimparClick(); });

    QLabel* horarios =
        criarRotulo(*this, "lblHorarios", "Você pode inserir no máximo 12 horários. já existe(m)",
                    QPoint(15, 207));
    lblContagem->setObjectName("lblContagem");
    lblContagem->setFont(pixelFont("Verdana", 11, true));
    QPalette verde = lblContagem->palette();
    verde.setColor(QPalette::WindowText, QColor(90, 156, 0));
    lblContagem->setPalette(verde);
    lblContagem->setAlignment(Qt::AlignCenter);
    lblContagem->setGeometry(horarios->geometry().right() + 1, horarios->y(), 24,
                             horarios->height());
    atualizarContagem();
    criarRotulo(*this, "Label1", "horário(s) cadastrado(s)",
                QPoint(lblContagem->geometry().right() + 1, horarios->y()));

    // This signal covers the whole application, so focoMudou has to sort out the changes that
    // concern this page.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* agora) {
        executarProtegido([this, agora] { focoMudou(agora); });
    });
}

// Destroying the widgets below moves the focus; by then this is no longer a schedule page.
TframeHorarios::~TframeHorarios() {
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

std::int64_t TframeHorarios::NewMinutesBetween(double a, double b) {
    return regrasHorarios::NewMinutesBetween(a, b);
}

QString TframeHorarios::ValorHorario() const {
    // text() would leave out the unfilled positions; displayText() keeps them, so "7_:30" becomes
    // "7 :30", which is later read as 07:30.
    return edtHorario->displayText().replace(marcaVazia, ' ');
}

std::vector<std::string> TframeHorarios::Entradas() const {
    std::vector<std::string> entradas;
    for (int i = 0; i < lbxHorarios->count(); ++i)
        entradas.push_back(lbxHorarios->item(i)->text().toStdString());
    return entradas;
}

void TframeHorarios::btnAdicionarClick() {
    const auto resultado =
        regrasHorarios::avaliarInclusao(ValorHorario().toStdString(), Entradas());
    switch (resultado.inclusao) {
    case Inclusao::Ignorada:
        return;
    case Inclusao::EntradaIlegivel:
        // Leaves by exception before the list or the field is touched, so the typed time stays.
        throw AbortoSilencioso();
    case Inclusao::Aceita:
        lbxHorarios->addItem(QString::fromStdString(resultado.entrada));
        edtHorario->clear();
        focarCampo();
        atualizarContagem();
        return;
    default:
        break;
    }
    const Recusa motivo = recusa(resultado.inclusao);
    // The box is shown first, so the refused time is still in the field while the user reads why.
    MostrarMensagem(motivo.titulo, motivo.texto);
    // A full list keeps the typed time, so the user can free a place and add it then.
    if (resultado.inclusao != Inclusao::ListaCheia)
        edtHorario->clear();
}

void TframeHorarios::btnRemoverClick() {
    // Deleting an item also takes it out of its list widget; selectedItems() returns a separate
    // list, so the loop is not disturbed, and an empty selection removes nothing.
    qDeleteAll(lbxHorarios->selectedItems());
    atualizarContagem();
}

void TframeHorarios::btnLimparClick() {
    lbxHorarios->clear();
    atualizarContagem();
    edtHorario->clear();
    focarCampo();
}

void TframeHorarios::FrameEnter() {
    Q_EMIT cbxIntervaloChange();
}

configuracoes::Horarios TframeHorarios::valores() const {
    // Without a choice currentText() is empty, and that is what the page reports.
    configuracoes::Horarios pagina{cbxIntervalo->currentText(), {}};
    for (int i = 0; i < lbxHorarios->count(); ++i)
        pagina.horarios.append(lbxHorarios->item(i)->text());
    return pagina;
}

void TframeHorarios::VerificarAlteracoes() {
    paginaConfiguracao::verificarAlteracoes(valores());
}

bool TframeHorarios::eventFilter(QObject* observado, QEvent* evento) {
    if (observado == edtHorario && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        // QLineEdit holds back returnPressed while the mask is incomplete; catching the key itself
        // lets a partly typed time such as "7_:30" be added too.
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)
            executarProtegido([this] { btnAdicionarClick(); });
    }
    // The base class returns false here, so the field still gets the key.
    return QWidget::eventFilter(observado, evento);
}

void TframeHorarios::focoMudou(QWidget* agora) {
    // Focus going to another window (a message box) and back, or the window being deactivated
    // and activated again, is no entry into the page.
    if (!agora || agora->window() != window())
        return;
    // The return above leaves focoNaPagina_ unchanged; moving between two controls of the page
    // finds it true and emits nothing.
    const bool naPagina = isAncestorOf(agora);
    if (naPagina && !focoNaPagina_)
        FrameEnter();
    focoNaPagina_ = naPagina;
}

void TframeHorarios::atualizarContagem() {
    lblContagem->setText(QString::number(lbxHorarios->count()));
}

void TframeHorarios::focarCampo() {
    // The list can be cleared from code while the field is hidden or disabled; the focus then
    // stays where it is.
    if (edtHorario->isVisible() && edtHorario->isEnabled())
        edtHorario->setFocus();
}
