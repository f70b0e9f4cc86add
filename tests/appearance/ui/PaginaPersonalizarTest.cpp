/*
 * Tests the page where the user picks the alert's colour and entrance effect and asks for a
 * sample. The tests select through clicks, setChecked or a load, and read the result as stored
 * names from valores(); tabelasAlerta turns the effect's name into flags. Saving follows the
 * leaving step: the file is loaded afresh and compared with the page through oferecerGravacao,
 * with the answer queued beforehand. A name that matches no button leaves the present choice
 * alone, so what a load gives can depend on what was selected before it.
 */
#include "appearance/ui/PaginaPersonalizar.h"
#include "app/Apresentador.h"
#include "app/SaidaPagina.h"
#include "app/ui/CaixasDoPrograma.h"
#include "appearance/TabelasAlerta.h"
#include "platform/widgets/FlatImageButton.h"
#include "settings/ArquivoConfiguracoes.h"
#include "support/ArquivoConfiguracao.h"
#include "support/Controles.h"
#include "support/PastasDeTeste.h"
#include "support/ui/DefinidoPeloEscritorio.h"
#include "support/ui/ModalAnswerer.h"

#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

namespace {

class PaginaPersonalizarTest : public ArquivoConfiguracao {
protected:
    void SetUp() override {
        ArquivoConfiguracao::SetUp();
        pagina.show();
    }

    QRadioButton* botao(const char* nome) { return controle<QRadioButton>(&pagina, nome); }
    QString cor() const { return pagina.valores().cor; }
    QString efeito() const { return pagina.valores().efeito; }
    // This goes through the page's own load, so a name that matches no button exactly selects
    // nothing and does not clear an earlier choice.
    void escolher(const QString& cor, const QString& efeito) { pagina.carregar({cor, efeito}); }
    // Left with the settings loaded from the file as it is now.
    void sairDaPagina() {
        // Loading anew for each call compares the page with the text on disk, not with the values
        // last passed to escolher.
        ArquivoConfiguracoes arquivo(settingsFilePath(), pastaDaChave());
        arquivo.carregar();
        oferecerGravacao(pagina.valores(), arquivo, Apresentador(caixas));
    }

    PaginaPersonalizar pagina;
    CaixasDoPrograma caixas;
    ModalAnswerer respostas;
};

TEST_F(PaginaPersonalizarTest, StartsWithNothingChosenAndTheDefaultEffectsFlags) {
    EXPECT_EQ(pagina.size(), QSize(725, 233));
    for (QRadioButton* rdb : pagina.findChildren<QRadioButton*>())
        EXPECT_FALSE(rdb->isChecked()) << rdb->objectName().toStdString();
    EXPECT_EQ(cor(), "");
    EXPECT_EQ(efeito(), "");
    // With no effect chosen the name is empty, and the lookup answers 0x8, the same flags as for
    // Baixo.
    EXPECT_EQ(tabelasAlerta::flagsDoEfeito(pagina.valores().efeito), 0x8u);
    EXPECT_NE(pagina.findChild<QWidget*>("imgFramePersonalizar"), nullptr);
    EXPECT_EQ(pagina.findChild<QLabel*>("lblCabecalho")->text(),
              "Personalize as notificações que você recebe, indicando que aparência devem ter e "
              "como serão exibidas.");
}

TEST_F(PaginaPersonalizarTest, ColourButtonsGiveTheirStoredNames) {
    struct Caso {
        const char* nome;
        const char* legenda;
        QRect lugar;
        const char* cor;
    };
    // Caption and stored name are not interchangeable: the button reading "Lilás" stores "Lilas",
    // "Preto (padrão)" stores "Preto", and the caption of rdbAzul ends in a space.
    const Caso casos[] = {
        {"rdbAzul", "Azul ", QRect(298, 149, 54, 13), "Azul"},
        {"rdbVermelho", "Vermelho", QRect(298, 68, 75, 13), "Vermelho"},
        {"rdbAmarelo", "Amarelo", QRect(416, 68, 70, 13), "Amarelo"},
        {"rdbVerde", "Verde", QRect(533, 68, 55, 13), "Verde"},
        {"rdbPreto", "Preto (padrão)", QRect(533, 149, 101, 13), "Preto"},
        {"rdbLilas", "Lilás", QRect(416, 149, 45, 13), "Lilas"},
    };
    for (const Caso& caso : casos) {
        QRadioButton* rdb = botao(caso.nome);
        ASSERT_NE(rdb, nullptr);
        EXPECT_EQ(rdb->text(), QString::fromUtf8(caso.legenda)) << caso.nome;
        EXPECT_EQ(rdb->geometry(), caso.lugar) << caso.nome;
        // Qt makes radio buttons with the same parent exclude one another. The colours sit
        // directly on the page and the effects on pnlEfeito, which keeps the two choices apart.
        EXPECT_EQ(rdb->parentWidget(), &pagina) << caso.nome;
        EXPECT_EQ(rdb->toolTip(), "Marque para exibir seus avisos com esta cor") << caso.nome;
        // The point lies inside the button, which is only 13 pixels high. Each click also has to
        // replace the colour chosen in the previous round.
        QTest::mouseClick(rdb, Qt::LeftButton, {}, QPoint(5, 6));
        EXPECT_EQ(cor(), caso.cor) << caso.nome;
    }
}

TEST_F(PaginaPersonalizarTest, EffectButtonsGiveTheirStoredNamesAndFlags) {
    struct Caso {
        const char* nome;
        const char* legenda;
        const char* dica;
        int topo;
        const char* efeito;
        std::uint32_t flags;
    };
    // For the four sliding effects the stored name is the side the alert starts from, so Cima goes
    // with "de cima para baixo". The buttons stand 24 pixels apart, from 6 down to 126.
    const Caso casos[] = {
        {"rdbDesbotamento", "Desbotamento gradativo",
         "Os avisos surgem transparentes e vão aparecendo aos poucos", 6, "Desbotamento", 0x80000},
        {"rdbCentro", "Aumento a partir do centro",
         "Os avisos surgem pequenos e vão ficando maiores de dentro para fora", 30, "Centro", 0x10},
        {"rdbEsquerda", "Deslocamento da esquerda para a direita",
         "Os avisos revelam-se da esquerda para a direita", 54, "Esquerda", 0x1},
        {"rdbDireita", "Deslocamento da direita para a esquerda",
         "Os avisos revelam-se da direita para a esquerda", 78, "Direita", 0x2},
        {"rdbCima", "Surgimento de cima para baixo", "Os avisos revelam-se de cima para baixo", 102,
         "Cima", 0x4},
        {"rdbBaixo", "Surgimento de baixo para cima (padrão)",
         "Os avisos revelam-se de baixo para cima", 126, "Baixo", 0x8},
    };
    for (const Caso& caso : casos) {
        QRadioButton* rdb = botao(caso.nome);
        ASSERT_NE(rdb, nullptr);
        EXPECT_EQ(rdb->text(), QString::fromUtf8(caso.legenda)) << caso.nome;
        EXPECT_EQ(rdb->toolTip(), QString::fromUtf8(caso.dica)) << caso.nome;
        EXPECT_EQ(rdb->geometry(), QRect(0, caso.topo, 260, 13)) << caso.nome;
        EXPECT_EQ(rdb->parentWidget(), controle(&pagina, "pnlEfeito")) << caso.nome;
        QTest::mouseClick(rdb, Qt::LeftButton, {}, QPoint(5, 6));
        EXPECT_EQ(efeito(), caso.efeito) << caso.nome;
        // The flags are looked up from the name the page returns, so a button wired to the wrong
        // name fails here as well.
        EXPECT_EQ(tabelasAlerta::flagsDoEfeito(pagina.valores().efeito), caso.flags) << caso.nome;
    }
}

TEST_F(PaginaPersonalizarTest, ColourAndEffectAreIndependentGroups) {
    botao("rdbVerde")->setChecked(true);
    botao("rdbCima")->setChecked(true);
    // The second colour must clear the first while the effect picked between them stays selected.
    botao("rdbLilas")->setChecked(true);
    EXPECT_FALSE(botao("rdbVerde")->isChecked());
    EXPECT_TRUE(botao("rdbCima")->isChecked());
    EXPECT_EQ(cor(), "Lilas");
    EXPECT_EQ(efeito(), "Cima");
}

TEST_F(PaginaPersonalizarTest, SelectsOnlyExactStoredNames) {
    escolher("Vermelho", "Centro");
    // Neither name matches a button: "preto" differs from "Preto" in case and the effect is empty.
    // The earlier pair therefore stays, where a load that cleared first would leave both empty.
    escolher("preto", "");
    EXPECT_EQ(cor(), "Vermelho");
    EXPECT_EQ(efeito(), "Centro");
}

TEST_F(PaginaPersonalizarTest, TabGoesThroughTheEffectsThenTheColoursInTheirOrderThenTheSample) {
    // The colours follow their places on the page, not the order of the stored names: the upper
    // row from left to right (Vermelho, Amarelo, Verde), then the lower one (Azul, Lilas, Preto).
    const char* ordem[] = {"rdbDesbotamento", "rdbCentro",   "rdbEsquerda", "rdbDireita", "rdbCima",
                           "rdbBaixo",        "rdbVermelho", "rdbAmarelo",  "rdbVerde",   "rdbAzul",
                           "rdbLilas",        "rdbPreto",    "btnTestar"};
    QWidget* atual = botao(ordem[0]);
    for (std::size_t i = 1; i < std::size(ordem); ++i) {
        // The chain also contains widgets that do not take the focus, so one created or moved in
        // between would break the sequence even if Tab skips it.
        atual = atual->nextInFocusChain();
        // Stops at the first mismatch, since each later step starts from this widget.
        ASSERT_EQ(atual->objectName(), ordem[i]);
    }
}

TEST_F(PaginaPersonalizarTest, ThePreviewButtonAsksForASampleInTheChosenLook) {
    auto* btnTestar = controle<FlatImageButton>(&pagina, "btnTestar");
    EXPECT_EQ(btnTestar->geometry(), QRect(660, 191, 53, 30));
    // With TabFocus the button is reached by Tab, but a click on it does not take the focus from
    // the radio button in use.
    EXPECT_EQ(btnTestar->focusPolicy(), Qt::TabFocus);
    EXPECT_EQ(btnTestar->toolTip(),
              "Exibe um aviso de exemplo com as configurações que você escolheu");

    // The spy records only signals emitted after it is made, so it has to come before the first
    // click.
    QSignalSpy pedidos(&pagina, &PaginaPersonalizar::exemploPedido);
    QTest::mouseClick(btnTestar, Qt::LeftButton);
    escolher("Verde", "Desbotamento");
    QTest::mouseClick(btnTestar, Qt::LeftButton);
    ASSERT_EQ(pedidos.size(), 2);
    // The signal carries the colour's name but the effect's flags. With nothing chosen that is an
    // empty colour and 0x8; after the load of "Desbotamento" it is 0x80000.
    EXPECT_EQ(pedidos[0], (QVariantList{QString(), 0x8u}));
    EXPECT_EQ(pedidos[1], (QVariantList{QString("Verde"), 0x80000u}));
}

TEST_F(PaginaPersonalizarTest, LeavingAnUnchangedPageAsksNothing) {
    guardar("[Personalizar]\r\nCor=Preto\r\nEfeito=Baixo\r\n");
    escolher("Preto", "Baixo");
    sairDaPagina();
    EXPECT_TRUE(respostas.seen().isEmpty());
}

TEST_F(PaginaPersonalizarTest, SimWritesColourThenEffect) {
    guardar("[Personalizar]\r\nEfeito=Baixo\r\n");
    // The file has no Cor and the page no colour, so the click on Verde that follows is the only
    // difference.
    escolher("", "Baixo");
    botao("rdbVerde")->setChecked(true);
    respostas.answer({"btnSim"});
    sairDaPagina();
    EXPECT_EQ(respostas.titles(), QStringList{"Deseja salvar suas configurações?"});
    // Efeito keeps its place in the file and the missing Cor is added after it, so the order on
    // disk depends on which keys were already there.
    EXPECT_EQ(conteudo(), "[Personalizar]\r\nEfeito=Baixo\r\nCor=Verde\r\n");
}

TEST_F(PaginaPersonalizarTest, AStoredNameOfAnotherCaseCountsAsChangedAndSavesEmpty) {
    guardar("[Personalizar]\r\nCor=preto\r\nEfeito=Baixo\r\n");
    // The page cannot select "preto", so its colour stays empty and differs from the stored text
    // although the user touched nothing. Answering yes then overwrites the stored name with an
    // empty one.
    escolher("preto", "Baixo");
    respostas.answer({"btnSim"});
    sairDaPagina();
    EXPECT_EQ(respostas.seen().size(), 1);
    EXPECT_EQ(conteudo(), "[Personalizar]\r\nCor=\r\nEfeito=Baixo\r\n");
}

TEST_F(PaginaPersonalizarTest, NaoKeepsTheFileAndTheChoice) {
    guardar("[Personalizar]\r\nCor=Preto\r\nEfeito=Baixo\r\n");
    // This load stands in for the user's choice: it gives the page values other than the file's,
    // which is enough to raise the question.
    escolher("Amarelo", "Desbotamento");
    respostas.answer({"btnNao"});
    sairDaPagina();
    EXPECT_EQ(respostas.seen().size(), 1);
    EXPECT_EQ(conteudo(), "[Personalizar]\r\nCor=Preto\r\nEfeito=Baixo\r\n");
    // Refusing must not reset the page to the stored pair either.
    EXPECT_EQ(cor(), "Amarelo");
    EXPECT_EQ(tabelasAlerta::flagsDoEfeito(pagina.valores().efeito), 0x80000u);
}

// A locked colour shows the office's, disabled; the effect, unlocked, stays the user's.
TEST_F(PaginaPersonalizarTest, ALockedColourShowsTheOfficesDisabled) {
    // Only the colour is named in the lock. It is set before the load, which must still select
    // Verde among the disabled buttons.
    pagina.bloquear({.cor = true});
    escolher("Verde", "Cima");

    for (const char* nome :
         {"rdbAzul", "rdbVermelho", "rdbAmarelo", "rdbVerde", "rdbPreto", "rdbLilas"})
        EXPECT_TRUE(definidoPeloEscritorio(botao(nome)));
    // The click on the locked colour must change nothing, while the same click on an effect moves
    // the choice from Cima to Centro.
    QTest::mouseClick(botao("rdbAzul"), Qt::LeftButton, {}, QPoint(3, 6));
    QTest::mouseClick(botao("rdbCentro"), Qt::LeftButton, {}, QPoint(3, 6));

    EXPECT_EQ(cor(), "Verde");
    EXPECT_EQ(efeito(), "Centro");
    EXPECT_TRUE(botao("rdbBaixo")->isEnabled());
}

// Mirrors the locked colour: here the click on Centro leaves Cima selected, and the click on Azul
// replaces the loaded Verde.
TEST_F(PaginaPersonalizarTest, ALockedEffectShowsTheOfficesDisabled) {
    pagina.bloquear({.efeito = true});
    escolher("Verde", "Cima");

    for (const char* nome :
         {"rdbDesbotamento", "rdbCentro", "rdbEsquerda", "rdbDireita", "rdbCima", "rdbBaixo"})
        EXPECT_TRUE(definidoPeloEscritorio(botao(nome)));
    QTest::mouseClick(botao("rdbCentro"), Qt::LeftButton, {}, QPoint(3, 6));
    QTest::mouseClick(botao("rdbAzul"), Qt::LeftButton, {}, QPoint(3, 6));

    EXPECT_EQ(efeito(), "Cima");
    EXPECT_EQ(cor(), "Azul");
}

} // namespace
