/*
 * Lets the user pick the alert's colour and opening effect on radio buttons, and turns the picks
 * into the names the settings hold and back. Position links it all: one index means the same
 * choice in the layout arrays below, in the class's button arrays and in the tables of
 * tabelasAlerta, so a new order must reach all three. The constructor fills the button arrays that
 * the other methods read. Loading goes from name to index to checked button, reading goes back the
 * same way, and a toggled button emits alterada.
 */
#include "appearance/ui/PaginaPersonalizar.h"

#include "appearance/TabelasAlerta.h"
#include "platform/widgets/DefinidoPeloEscritorio.h"
#include "platform/widgets/FlatImageButton.h"
#include "platform/widgets/LayoutPagina.h"

#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>
#include <optional>

namespace {

// The rectangle is in page coordinates. The two rows, y 68 and y 149, hold three buttons each and
// do not follow the array: Azul comes first here but opens the lower row.
struct BotaoCor {
    const char* nome;
    const char* legenda;
    QRect lugar;
};

// In the order of the colour table.
const BotaoCor botoesCorNaPagina[] = {
    {"rdbAzul", "Azul ", QRect(298, 149, 54, 13)},
    {"rdbVermelho", "Vermelho", QRect(298, 68, 75, 13)},
    {"rdbAmarelo", "Amarelo", QRect(416, 68, 70, 13)},
    {"rdbVerde", "Verde", QRect(533, 68, 55, 13)},
    {"rdbPreto", "Preto (padrão)", QRect(533, 149, 101, 13)},
    {"rdbLilas", "Lilás", QRect(416, 149, 45, 13)},
};

// topo is the button's y inside the effect panel, in steps of 24; the last one, 126 plus a height
// of 13, ends at 139, just within the panel's 140.
struct BotaoEfeito {
    const char* nome;
    const char* legenda;
    const char* dica;
    int topo;
};

// In the order of the effect table.
const BotaoEfeito botoesEfeitoNoPainel[] = {
    {"rdbDesbotamento", "Desbotamento gradativo",
     "Os avisos surgem transparentes e vão aparecendo aos poucos", 6},
    {"rdbCentro", "Aumento a partir do centro",
     "Os avisos surgem pequenos e vão ficando maiores de dentro para fora", 30},
    {"rdbEsquerda", "Deslocamento da esquerda para a direita",
     "Os avisos revelam-se da esquerda para a direita", 54},
    {"rdbDireita", "Deslocamento da direita para a esquerda",
     "Os avisos revelam-se da direita para a esquerda", 78},
    {"rdbCima", "Surgimento de cima para baixo", "Os avisos revelam-se de cima para baixo", 102},
    {"rdbBaixo", "Surgimento de baixo para cima (padrão)",
     "Os avisos revelam-se de baixo para cima", 126},
};

const QColor fundoPainelEfeito(0xF1, 0xF2, 0xF2);

// The button group allows one checked button at most, so the first found is the only one. Nothing
// is checked until a known name is loaded or the user clicks, hence the empty result.
std::optional<std::size_t> indiceEscolhido(const std::array<QRadioButton*, 6>& botoes) {
    for (std::size_t i = 0; i < botoes.size(); ++i) {
        if (botoes[i]->isChecked())
            return i;
    }
    return std::nullopt;
}

} // namespace

PaginaPersonalizar::PaginaPersonalizar(QWidget* parent) : QWidget(parent) {
    using namespace layoutPagina;
    prepararPagina(*this, "imgFramePersonalizar", ":/resources/pagina_personalizar.svg");
    QLabel* cabecalho = criarCabecalho(
        *this, "Personalize as notificações que você recebe, indicando que aparência devem ter e "
               "como serão exibidas.");
    cabecalho->setWordWrap(true);
    cabecalho->setGeometry(15, 16, 599, 13);

    auto* pnlEfeito = new QWidget(this);
    nomear(*pnlEfeito, "pnlEfeito");
    pnlEfeito->setGeometry(11, 63, 260, 140);
    pnlEfeito->setAutoFillBackground(true);
    QPalette paleta = pnlEfeito->palette();
    paleta.setColor(QPalette::Window, fundoPainelEfeito);
    pnlEfeito->setPalette(paleta);

    auto* efeitos = new QButtonGroup(this);
    for (std::size_t i = 0; i < botoesEfeito_.size(); ++i) {
        const BotaoEfeito& efeito = botoesEfeitoNoPainel[i];
        auto* botao = new QRadioButton(efeito.legenda, pnlEfeito);
        nomear(*botao, efeito.nome, efeito.dica);
        botao->setGeometry(0, efeito.topo, 260, 13);
        efeitos->addButton(botao);
        botoesEfeito_[i] = botao;
    }

    auto* cores = new QButtonGroup(this);
    for (std::size_t i = 0; i < botoesCor_.size(); ++i) {
        const BotaoCor& cor = botoesCorNaPagina[i];
        auto* botao = new QRadioButton(cor.legenda, this);
        nomear(*botao, cor.nome, "Marque para exibir seus avisos com esta cor");
        botao->setGeometry(cor.lugar);
        cores->addButton(botao);
        botoesCor_[i] = botao;
    }
    // From the last effect through the colours as they are laid out.
    QWidget* anterior = botoesEfeito_[5];
    // Indices 1, 2, 3 are the upper row from left to right and 0, 5, 4 the lower; in creation
    // order Tab would reach Azul first.
    for (const std::size_t cor : {1, 2, 3, 0, 5, 4}) {
        setTabOrder(anterior, botoesCor_[cor]);
        anterior = botoesCor_[cor];
    }

    auto* btnTestar = new FlatImageButton(this, ":/resources/botao_testar.svg");
    nomear(*btnTestar, "btnTestar",
           "Exibe um aviso de exemplo com as configurações que você escolheu");
    btnTestar->setGeometry(660, 191, 53, 30);
    btnTestar->setAccessibleName("Testar");
    ligar(btnTestar, &FlatImageButton::clicked, this, [this] { pedirExemplo(); });
    // Moving the choice toggles two buttons, the one left and the one taken, so alterada comes
    // twice; choosing the checked one again emits nothing.
    for (QRadioButton* botao : botoesCor_)
        connect(botao, &QRadioButton::toggled, this, &PaginaPersonalizar::alterada);
    for (QRadioButton* botao : botoesEfeito_)
        connect(botao, &QRadioButton::toggled, this, &PaginaPersonalizar::alterada);
}

QString PaginaPersonalizar::corEscolhida() const {
    const auto indice = indiceEscolhido(botoesCor_);
    return indice ? tabelasAlerta::texto(tabelasAlerta::cores[*indice]) : QString();
}

QString PaginaPersonalizar::nomeEfeitoEscolhido() const {
    const auto indice = indiceEscolhido(botoesEfeito_);
    return indice ? tabelasAlerta::texto(tabelasAlerta::efeitos[*indice].nome) : QString();
}

void PaginaPersonalizar::selecionarCor(const QString& nome) {
    if (const auto indice = tabelasAlerta::indiceCor(nome.toStdString()))
        botoesCor_[*indice]->setChecked(true);
}

void PaginaPersonalizar::selecionarEfeito(const QString& nome) {
    if (const auto indice = tabelasAlerta::indiceEfeito(nome.toStdString()))
        botoesEfeito_[*indice]->setChecked(true);
}

configuracoes::Personalizacao PaginaPersonalizar::valores() const {
    return {corEscolhida(), nomeEfeitoEscolhido()};
}

// The colour is set first, so a slot on alterada can run while the effect is still the old one.
void PaginaPersonalizar::carregar(const configuracoes::Personalizacao& valores) {
    selecionarCor(valores.cor);
    selecionarEfeito(valores.efeito);
}

// Disabling leaves the checked state alone, so valores() still reads locked buttons and carregar()
// can still select them.
void PaginaPersonalizar::bloquear(const configuracoes::Bloqueios& bloqueios) {
    if (bloqueios.cor)
        for (QRadioButton* botao : botoesCor_)
            mostrarDefinidoPeloEscritorio({botao});
    if (bloqueios.efeito)
        for (QRadioButton* botao : botoesEfeito_)
            mostrarDefinidoPeloEscritorio({botao});
}

// Uses what the buttons show at this moment, stored or not; the colour travels by name, the effect
// as animation flags.
void PaginaPersonalizar::pedirExemplo() {
    Q_EMIT exemploPedido(corEscolhida(), tabelasAlerta::flagsDoEfeito(nomeEfeitoEscolhido()));
}
