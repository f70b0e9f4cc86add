/*
 * Builds the schedule page, edits its clock times and reports changes through signals. A typed
 * time passes from valorHorario to avaliarInclusao with a copy of the listed entries, and is then
 * listed or refused through inclusaoRecusada. The widgets hold the page's settings: valores reads
 * them and carregar fills them. Row changes reach alterada and listaAlterada through the list's
 * model, whichever method made them. The interval decides in aplicarIntervalo whether the list's
 * controls are enabled, except where bloquear has locked them.
 */
#include "schedule/ui/PaginaHorarios.h"

#include "platform/ExecucaoProtegida.h"
#include "platform/Fonts.h"
#include "platform/widgets/DefinidoPeloEscritorio.h"
#include "platform/widgets/FlatImageButton.h"
#include "platform/widgets/LayoutPagina.h"
#include "platform/widgets/OrdemTab.h"
#include "platform/widgets/SelecaoLista.h"
#include "schedule/RegrasHorarios.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

using regrasHorarios::Inclusao;

// The field shows "_" in unfilled positions while the value holds blanks there.
constexpr char marcaVazia = '_';

// figura is the bare picture name: from "botao_limpar" criarBotao makes
// ":/resources/botao_limpar.svg" and ":/resources/botao_limpar_desabilitado.svg".
struct Botao {
    const char* figura;
    const char* nome;
    const char* nomeAcessivel;
    const char* dica;
    QPoint lugar;
};

FlatImageButton* criarBotao(QWidget* pagina, const Botao& botaoNaPagina) {
    const QString figura = QString(":/resources/") + botaoNaPagina.figura;
    auto* botao = new FlatImageButton(pagina, figura + ".svg", figura + "_desabilitado.svg");
    layoutPagina::nomear(*botao, botaoNaPagina.nome, botaoNaPagina.dica);
    botao->setAccessibleName(botaoNaPagina.nomeAcessivel);
    const QPoint lugar = botaoNaPagina.lugar;
    botao->setGeometry(QRect(lugar, QSize(28, 25)));
    // Stays disabled until aplicarIntervalo runs with Personalizado chosen and the list not
    // locked.
    botao->setEnabled(false);
    return botao;
}

} // namespace

PaginaHorarios::PaginaHorarios(QWidget* parent)
    : QWidget(parent), cbxIntervalo_(new QComboBox(this)), edtHorario_(new QLineEdit(this)),
      lbxHorarios_(new QListWidget(this)),
      btnAdicionar_(criarBotao(this, {"botao_adicionar", "btnAdicionar", "Adicionar horário",
                                      "Adicionar o horário à lista", QPoint(200, 132)})),
      btnLimpar_(criarBotao(this, {"botao_limpar", "btnLimpar", "Apagar todos os horários",
                                   "Apagar todos os horários da lista", QPoint(538, 82)})),
      btnRemover_(criarBotao(this, {"botao_remover", "btnRemover", "Excluir horário selecionado",
                                    "Excluir o horário selecionado", QPoint(538, 50)})),
      lblContagem_(new QLabel(this)) {
    using namespace layoutPagina;
    prepararPagina(*this, "imgFrameHorarios", ":/resources/pagina_horarios.svg");
    criarCabecalho(*this, "Indique os horários ou intervalos em que deseja receber notificações.");
    criarRotulo(*this, "lblNotificar",
                "Você receberá notificações no horário que determinar,\n"
                "a partir do momento em que clicar no botão Salvar",
                QPoint(15, 50));

    nomear(*cbxIntervalo_, "cbxIntervalo", "Intervalo em que você deseja receber avisos");
    cbxIntervalo_->addItems(configuracoes::nomesIntervalos());
    // Filling an empty combo box selects its first item; -1 puts it back to no choice, which
    // valores reports as std::nullopt. This comes before the connections, so it raises no
    // alterada.
    cbxIntervalo_->setCurrentIndex(-1);
    cbxIntervalo_->setGeometry(140, 96, 125, 22);
    QLabel* notificarCada = criarRotulo(*this, "lblNotificarCada", "Notificar a cada", {});
    notificarCada->move(15, cbxIntervalo_->geometry().center().y() - notificarCada->height() / 2);
    notificarCada->setBuddy(cbxIntervalo_);
    // Only the user's choice counts as a change: a choice made from code raises nothing.
    ligar(cbxIntervalo_, &QComboBox::activated, this, [this] { aplicarIntervalo(); });
    // currentIndexChanged also follows an index set from code, so such a choice counts as alterada
    // although it does not run aplicarIntervalo.
    connect(cbxIntervalo_, &QComboBox::currentIndexChanged, this, &PaginaHorarios::alterada);

    nomear(*edtHorario_, "edtHorario", "Digite o horário em que deseja receber avisos");
    edtHorario_->setInputMask(QString("99:99;") + marcaVazia);
    edtHorario_->setMaxLength(5);
    edtHorario_->setGeometry(140, 133, 54, 22);
    edtHorario_->setEnabled(false);
    edtHorario_->installEventFilter(this);
    QLabel* digite = criarRotulo(*this, "Label2", "Digite um horário", {});
    digite->move(15, edtHorario_->geometry().center().y() - digite->height() / 2);
    digite->setBuddy(edtHorario_);

    nomear(*lbxHorarios_, "lbxHorarios", "Lista dos horários que você cadastrou");
    lbxHorarios_->setSelectionMode(QAbstractItemView::SingleSelection);
    lbxHorarios_->setGeometry(410, 50, 120, 140);
    lbxHorarios_->setEnabled(false);
    lbxHorarios_->setAccessibleName("Horários cadastrados");
    // A list, unlike the other controls, does not read its hint by itself.
    lbxHorarios_->setAccessibleDescription(lbxHorarios_->toolTip());
    const auto mudouALista = [this] {
        Q_EMIT alterada();
        Q_EMIT listaAlterada();
    };
    // Adding and deleting items give rowsInserted and rowsRemoved, but clear() resets the model
    // without them, so modelReset is needed as well.
    for (const auto mudanca : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(lbxHorarios_->model(), mudanca, this, mudouALista);
    connect(lbxHorarios_->model(), &QAbstractItemModel::modelReset, this, mudouALista);

    ligar(btnAdicionar_, &FlatImageButton::clicked, this, [this] {
        // The result is false just for an unreadable listed entry; an empty field or a refused
        // time gives true, so horariosAlterados follows those as well.
        if (adicionarHorario())
            Q_EMIT horariosAlterados();
    });
    ligar(btnRemover_, &FlatImageButton::clicked, this, [this] {
        removerSelecionados();
        Q_EMIT horariosAlterados();
    });
    ligar(btnLimpar_, &FlatImageButton::clicked, this, [this] { limparHorarios(); });

    QLabel* horarios =
        criarRotulo(*this, "lblHorarios", "Você pode inserir no máximo 12 horários. já existe(m)",
                    QPoint(15, 207));
    lblContagem_->setObjectName("lblContagem");
    lblContagem_->setFont(pixelFont("Verdana", 11, true));
    QPalette verde = lblContagem_->palette();
    verde.setColor(QPalette::WindowText, QColor(90, 156, 0));
    lblContagem_->setPalette(verde);
    lblContagem_->setAlignment(Qt::AlignCenter);
    lblContagem_->setGeometry(horarios->geometry().right() + 1, horarios->y(), 24,
                              horarios->height());
    atualizarContagem();
    criarRotulo(*this, "Label1", "horário(s) cadastrado(s)",
                QPoint(lblContagem_->geometry().right() + 1, horarios->y()));

    // Tab follows the page: the field and its button, then the list and its buttons.
    encadearTab({cbxIntervalo_, edtHorario_, btnAdicionar_, lbxHorarios_, btnRemover_, btnLimpar_});

    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* agora) {
        executarProtegido([this, agora] { focoMudou(agora); });
    });
}

// Destroying the widgets below moves the focus; by then this is no longer a schedule page.
PaginaHorarios::~PaginaHorarios() {
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    // The list empties its model as it is destroyed, after this page has stopped being one.
    disconnect(lbxHorarios_->model(), nullptr, this, nullptr);
}

QString PaginaHorarios::valorHorario() const {
    // displayText() keeps unfilled positions, which text() drops: "1_:05" becomes "1 :05", and an
    // untouched field gives the blank value that avaliarInclusao ignores.
    return edtHorario_->displayText().replace(marcaVazia, ' ');
}

std::vector<std::string> PaginaHorarios::entradasListadas() const {
    std::vector<std::string> entradas;
    for (const QString& horario : valores().horarios)
        entradas.push_back(horario.toStdString());
    return entradas;
}

bool PaginaHorarios::adicionarHorario() {
    const auto resultado =
        regrasHorarios::avaliarInclusao(valorHorario().toStdString(), entradasListadas());
    switch (resultado.inclusao) {
    case Inclusao::Ignorada:
        return true;
    // The distance cannot be judged; list and field stay as they are, and no refusal is signalled.
    case Inclusao::EntradaIlegivel:
        return false;
    case Inclusao::Aceita:
        // The normalised text is listed, not the typed one: "7 :05" becomes "07:05", the form that
        // the duplicate test and the clock comparison rely on.
        lbxHorarios_->addItem(QString::fromStdString(resultado.entrada));
        edtHorario_->clear();
        focarCampo();
        atualizarContagem();
        return true;
    default:
        break;
    }
    // Emitted before the field is cleared, so a directly connected handler can still read the
    // refused time through valorHorario.
    Q_EMIT inclusaoRecusada(resultado.inclusao);
    // A full list keeps the typed time, so the user can free a place and add it then.
    if (resultado.inclusao != Inclusao::ListaCheia)
        edtHorario_->clear();
    return true;
}

void PaginaHorarios::removerSelecionados() {
    // A deleted item removes itself from the list widget, so alterada and listaAlterada go out
    // before the count label is refreshed. With nothing selected the list stays as it is.
    qDeleteAll(lbxHorarios_->selectedItems());
    atualizarContagem();
}

void PaginaHorarios::limparHorarios() {
    lbxHorarios_->clear();
    atualizarContagem();
    edtHorario_->clear();
    focarCampo();
}

// Entering the page brings the controls in line with a choice made from code, since that choice
// does not run aplicarIntervalo.
void PaginaHorarios::entrarNaPagina() {
    aplicarIntervalo();
}

void PaginaHorarios::aplicarIntervalo() {
    // Handlers run first, while the controls still have their old state; the choice is read
    // afterwards, so a change made by a directly connected handler counts.
    Q_EMIT intervaloAlterado();
    const bool personalizado = valores().intervalo == configuracoes::Intervalo::Personalizado;
    for (QWidget* controle : controlesDaLista())
        controle->setEnabled(personalizado && !horariosBloqueados_);
}

void PaginaHorarios::bloquear(const configuracoes::Bloqueios& bloqueios) {
    if (bloqueios.intervalo)
        mostrarDefinidoPeloEscritorio({cbxIntervalo_});
    if (bloqueios.horarios) {
        for (QWidget* controle : controlesDaLista())
            mostrarDefinidoPeloEscritorio({controle});
        // Makes the lock last: without the flag the next aplicarIntervalo with Personalizado
        // chosen would enable the controls again.
        horariosBloqueados_ = true;
    }
}

std::array<QWidget*, 5> PaginaHorarios::controlesDaLista() const {
    return {edtHorario_, lbxHorarios_, btnLimpar_, btnAdicionar_, btnRemover_};
}

void PaginaHorarios::carregar(const configuracoes::Horarios& valores) {
    // A missing interval becomes -1; otherwise the enum's number is the index, so the combo box
    // must list the names in the enum's order.
    escolherEntrada(*cbxIntervalo_, valores.intervalo ? int(*valores.intervalo) : -1);
    // Emptying and refilling both pass through the model, so loading emits alterada and
    // listaAlterada too. The entries are taken as they are, without the checks of
    // adicionarHorario.
    lbxHorarios_->clear();
    lbxHorarios_->addItems(valores.horarios);
    atualizarContagem();
}

configuracoes::Horarios PaginaHorarios::valores() const {
    const int intervalo = cbxIntervalo_->currentIndex();
    configuracoes::Horarios pagina{
        intervalo < 0 ? std::nullopt : std::optional(configuracoes::Intervalo(intervalo)), {}};
    for (int i = 0; i < lbxHorarios_->count(); ++i)
        pagina.horarios.append(lbxHorarios_->item(i)->text());
    return pagina;
}

bool PaginaHorarios::eventFilter(QObject* observado, QEvent* evento) {
    if (observado == edtHorario_ && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        // returnPressed would not come while positions of the mask are empty; taking the key press
        // lets "7_:30" be added. The field still receives the key afterwards.
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)
            executarProtegido([this] { adicionarHorario(); });
    }
    return QWidget::eventFilter(observado, evento);
}

void PaginaHorarios::focoMudou(QWidget* agora) {
    // Focus going to another window (a message box) and back, or the window being deactivated
    // and activated again, is no entry into the page.
    if (!agora || agora->window() != window())
        return;
    const bool naPagina = isAncestorOf(agora);
    // Passing from one control of the page to another finds focoNaPagina_ already true, so
    // entrarNaPagina does not run again.
    if (naPagina && !focoNaPagina_)
        entrarNaPagina();
    focoNaPagina_ = naPagina;
}

void PaginaHorarios::atualizarContagem() {
    lblContagem_->setText(QString::number(lbxHorarios_->count()));
}

void PaginaHorarios::focarCampo() {
    // The list may be cleared while the field is disabled or its page hidden; the focus is then
    // left alone.
    if (edtHorario_->isVisible() && edtHorario_->isEnabled())
        edtHorario_->setFocus();
}
