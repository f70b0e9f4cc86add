/*
 * Builds the personalisation page from two tables of radio buttons and translates between the
 * selected button and the alert's stored colour and effect names. The link is purely positional:
 * botoesCor and botoesEfeito list the buttons in the order of the tables in tabelasAlerta, so one
 * index serves both sides. Reading goes from checked button to index to name or flags;
 * SelecionarCor and SelecionarEfeito go the other way. The radio button members have no value
 * until the constructor's loops store them, so nothing may use them earlier.
 */
#include "appearance/TframePersonalizar.h"

#include "appearance/PaginaConfiguracao.h"
#include "appearance/TabelasAlerta.h"
#include "check/TfrmCaixaAlerta.h"
#include "platform/FlatImageButton.h"

#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>
#include <optional>

namespace {

// The member pointer tells the constructor's loop which field of the page receives the button it
// creates, so a row here also sets that field.
struct BotaoCor {
    QRadioButton* TframePersonalizar::*botao;
    const char* nome;
    const char* legenda;
    QRect lugar;
};

// In the order of the colour table.
const BotaoCor botoesCorNaPagina[] = {
    {&TframePersonalizar::rdbAzul, "rdbAzul", "Azul ", QRect(298, 149, 54, 13)},
    {&TframePersonalizar::rdbVermelho, "rdbVermelho", "Vermelho", QRect(298, 68, 75, 13)},
    {&TframePersonalizar::rdbAmarelo, "rdbAmarelo", "Amarelo", QRect(416, 68, 70, 13)},
    {&TframePersonalizar::rdbVerde, "rdbVerde", "Verde", QRect(533, 68, 55, 13)},
    {&TframePersonalizar::rdbPreto, "rdbPreto", "Preto (padrão)", QRect(533, 149, 101, 13)},
    {&TframePersonalizar::rdbLilas, "rdbLilas", "Lilás", QRect(416, 149, 45, 13)},
};

// topo is measured inside pnlEfeito and grows by 24 per row; the last button, 13 pixels high at
// 126, ends just within the panel's 140.
struct BotaoEfeito {
    QRadioButton* TframePersonalizar::*botao;
    const char* nome;
    const char* legenda;
    const char* dica;
    int topo;
};

// In the order of the effect table.
const BotaoEfeito botoesEfeitoNoPainel[] = {
    {&TframePersonalizar::rdbDesbotamento, "rdbDesbotamento", "Desbotamento gradativo",
     "Os avisos surgem transparentes e vão aparecendo aos poucos", 6},
    {&TframePersonalizar::rdbCentro, "rdbCentro", "Aumento a partir do centro",
     "Os avisos surgem pequenos e vão ficando maiores de dentro para fora", 30},
    {&TframePersonalizar::rdbEsquerda, "rdbEsquerda", "Deslocamento da esquerda para a direita",
     "Os avisos revelam-se da esquerda para a direita", 54},
    {&TframePersonalizar::rdbDireita, "rdbDireita", "Deslocamento da direita para a esquerda",
     "Os avisos revelam-se da direita para a esquerda", 78},
    {&TframePersonalizar::rdbCima, "rdbCima", "Surgimento de cima para baixo",
     "Os avisos revelam-se de cima para baixo", 102},
    {&TframePersonalizar::rdbBaixo, "rdbBaixo", "Surgimento de baixo para cima (padrão)",
     "Os avisos revelam-se de baixo para cima", 126},
};

const QColor fundoPainelEfeito(0xF1, 0xF2, 0xF2);

// Returns the position of the checked button, or nothing when none is checked, as on a page whose
// settings have not been loaded.
std::optional<std::size_t> indiceEscolhido(const std::array<QRadioButton*, 6>& botoes) {
    for (std::size_t i = 0; i < botoes.size(); ++i) {
        if (botoes[i]->isChecked())
            return i;
    }
    return std::nullopt;
}

// A string_view need not end in a null character, so the length is passed explicitly.
QString texto(std::string_view nome) {
    return QString::fromUtf8(nome.data(), static_cast<qsizetype>(nome.size()));
}

} // namespace

TframePersonalizar::TframePersonalizar(QWidget* parent)
    : QWidget(parent), pnlEfeito(new QWidget(this)),
      btnTestar(new FlatImageButton(this, ":/resources/botao_testar.svg")) {
    using namespace paginaConfiguracao;
    prepararPagina(*this, "imgFramePersonalizar", ":/resources/pagina_personalizar.svg");
    QLabel* cabecalho = criarCabecalho(
        *this, "Personalize as notificações que você recebe, indicando que aparência devem ter e "
               "como serão exibidas.");
    cabecalho->setWordWrap(true);
    cabecalho->setGeometry(15, 16, 599, 13);

    nomear(*pnlEfeito, "pnlEfeito");
    pnlEfeito->setGeometry(11, 63, 260, 140);
    // A child widget does not paint its palette's window colour unless this is on.
    pnlEfeito->setAutoFillBackground(true);
    QPalette paleta = pnlEfeito->palette();
    paleta.setColor(QPalette::Window, fundoPainelEfeito);
    pnlEfeito->setPalette(paleta);

    // Effects and colours get separate groups, so choosing one never clears the other.
    auto* efeitos = new QButtonGroup(this);
    for (const BotaoEfeito& efeito : botoesEfeitoNoPainel) {
        // As a child of the panel, the button is placed relative to it: topo 6 lands at y 69 on
        // the page.
        auto* botao = new QRadioButton(efeito.legenda, pnlEfeito);
        nomear(*botao, efeito.nome, efeito.dica);
        botao->setGeometry(0, efeito.topo, 260, 13);
        efeitos->addButton(botao);
        this->*efeito.botao = botao;
    }

    auto* cores = new QButtonGroup(this);
    for (const BotaoCor& cor : botoesCorNaPagina) {
        auto* botao = new QRadioButton(cor.legenda, this);
        nomear(*botao, cor.nome, "Marque para exibir seus avisos com esta cor");
        botao->setGeometry(cor.lugar);
        cores->addButton(botao);
        this->*cor.botao = botao;
    }
    // The buttons are created in table order, which differs from their layout. This chain walks
    // the upper row (y 68) from left to right and then the lower one (y 149), so it needs both
    // loops to have run.
    setTabOrder(rdbBaixo, rdbVermelho);
    setTabOrder(rdbVermelho, rdbAmarelo);
    setTabOrder(rdbAmarelo, rdbVerde);
    setTabOrder(rdbVerde, rdbAzul);
    setTabOrder(rdbAzul, rdbLilas);
    setTabOrder(rdbLilas, rdbPreto);

    nomear(*btnTestar, "btnTestar",
           "Exibe um aviso de exemplo com as configurações que você escolheu");
    btnTestar->setGeometry(660, 191, 53, 30);
    ligar(btnTestar, &FlatImageButton::clicked, this, [this] { btnTestarClick(); });
}

// The order must match tabelasAlerta::cores, not the layout: index 3 has to be rdbVerde because
// cores[3] is "Verde". A swapped pair would silently store and load the wrong colour.
std::array<QRadioButton*, 6> TframePersonalizar::botoesCor() const {
    return {rdbAzul, rdbVermelho, rdbAmarelo, rdbVerde, rdbPreto, rdbLilas};
}

std::array<QRadioButton*, 6> TframePersonalizar::botoesEfeito() const {
    return {rdbDesbotamento, rdbCentro, rdbEsquerda, rdbDireita, rdbCima, rdbBaixo};
}

// The name comes from the table and not from the button's text, since they differ: "Lilás" on the
// page is stored as "Lilas", and "Preto (padrão)" as "Preto".
QString TframePersonalizar::CorEscolhida() const {
    const auto indice = indiceEscolhido(botoesCor());
    return indice ? texto(tabelasAlerta::cores[*indice]) : QString();
}

std::uint32_t TframePersonalizar::EfeitoEscolhido() const {
    const auto indice = indiceEscolhido(botoesEfeito());
    return (indice ? tabelasAlerta::efeitos[*indice] : tabelasAlerta::efeitoPadrao).flags;
}

// Unlike EfeitoEscolhido, this does not fall back to the default, so the stored value can still
// show that nothing was chosen.
QString TframePersonalizar::NomeEfeitoEscolhido() const {
    const auto indice = indiceEscolhido(botoesEfeito());
    return indice ? texto(tabelasAlerta::efeitos[*indice].nome) : QString();
}

// The temporary string lives until the lookup returns, which is long enough for the view passed to
// it; only the index is kept.
void TframePersonalizar::SelecionarCor(const QString& nome) {
    if (const auto indice = tabelasAlerta::indiceCor(nome.toStdString()))
        botoesCor()[*indice]->setChecked(true);
}

void TframePersonalizar::SelecionarEfeito(const QString& nome) {
    if (const auto indice = tabelasAlerta::indiceEfeito(nome.toStdString()))
        botoesEfeito()[*indice]->setChecked(true);
}

configuracoes::Personalizacao TframePersonalizar::valores() const {
    return {CorEscolhida(), NomeEfeitoEscolhido()};
}

void TframePersonalizar::VerificarAlteracoes() {
    paginaConfiguracao::verificarAlteracoes(valores());
}

// Uses the buttons as they stand now, so the sample shows choices that have not been saved.
void TframePersonalizar::btnTestarClick() {
    // A sample only: no link, no pending publications, and always the box, even in browser mode.
    TfrmCaixaAlerta::Criar("Este é um exemplo de como você verá seus avisos.", CorEscolhida(), "",
                           "", "", 4000, EfeitoEscolhido(), false, false, false, false);
}
