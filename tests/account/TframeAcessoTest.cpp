/*
 * Drives the account page in a real window against a settings file, recorded message boxes and a
 * test login server. A typical test stores an account with armazenar, fills the fields with
 * mostrar, queues the box answers and the server's reply, and then calls VerificarAlteracoes, the
 * check made on leaving the page. It then compares the boxes seen, the file, the requests and the
 * fields. Answers and replies must be queued before that call, because the boxes and the login
 * happen inside it.
 */
#include "ContaDeTeste.h"

#include "account/TframeAcesso.h"
#include "platform/ExecucaoProtegida.h"
#include "settings/IniFile.h"
#include "settings/SenhaArmazenada.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {

// A recorded box is its title and its message joined by '|'.
const QString kIncompletos = "Informações imcomplentas os inexistentes!|Você não preencheu alguns "
                             "campos necessários à execução do Sentinax. Por favor, verifique se "
                             "forneceu corretamente todos os dados. ";
const QString kPerguntaSalvar = "Deseja salvar suas configurações?|Você alterou dados nesta tela. "
                                "Se sair sem salvá-las, eles serão perdidos";

class PaginaAcessoTest : public ContaDeTeste {
protected:
    PaginaAcessoTest() {
        // Counts the logo requests instead of fetching anything.
        pagina->BaixarLogo = [this] { ++logosBaixados; };
        // Below the page, which is 233 high, so the two do not overlap.
        outroCampo->move(0, 240);
        // The children's isVisible is true only while their window is shown.
        janela.show();
    }

    // The file as the settings load would have shown it on the page.
    void armazenar(const std::string& tipo, const std::string& plano, const std::string& login,
                   const std::string& senha, const std::string& uf) {
        // The password is stored sealed, the other fields exactly as given, so a test can store a
        // lower-case login or an unknown type that the page itself would not produce.
        escreverConfiguracoes("[Acesso]\r\nTipo=" + tipo + "\r\nPlano=" + plano +
                              "\r\nLogin=" + login + "\r\nSenha=" + senhaParaArquivo(senha) +
                              "\r\nUF=" + uf + "\r\n");
    }
    void mostrar(const QString& tipo, const QString& usuario, const QString& senha,
                 const QString& uf) {
        pagina->SelecionarTipo(tipo);
        pagina->edtUsuario->setText(usuario);
        pagina->edtSenha->setText(senha);
        // MatchFixedString ignores letter case. A text not in the list gives -1, which clears the
        // choice; the case without a UF relies on it.
        pagina->cbxUF->setCurrentIndex(pagina->cbxUF->findText(uf, Qt::MatchFixedString));
    }

    // The window the page lives on, with a control of another page.
    QWidget janela;
    // Declared after janela, which must exist before its children are built and which deletes
    // them.
    TframeAcesso* pagina = new TframeAcesso(&janela);
    QLineEdit* outroCampo = new QLineEdit(&janela);
    int logosBaixados = 0;
};

// The rows hold position, texts and hint of a radio button, its caption and its description; the
// caption carries the same hint as the button.
TEST_F(PaginaAcessoTest, ShowsTheThreeAccessTypesWithNoneChosen) {
    const struct {
        QRadioButton* radio;
        QPoint lugarRadio;
        const char* rotulo;
        QRect lugarRotulo;
        const char* texto;
        const char* descricao;
        const char* textoDescricao;
        const char* dica;
    } tipos[] = {
        {pagina->rdbIndividual,
         {14, 59},
         "lblIndividual",
         {32, 57, 155, 13},
         "Acesso individual (padrão)",
         "lblDescIndividual",
         "O programa exibe notificações de apenas\num cliente",
         "Receba avisos sobre suas publicações apenas"},
        {pagina->rdbEmGrupo,
         {254, 59},
         "lblEmGrupo",
         {274, 57, 101, 13},
         "Acesso por grupo",
         "lblDescGrupo",
         "O programa exibe notificações de todos\nos clientes pertencentes ao grupo",
         "Receba avisos sobre publicações de todos os membros de seu grupo"},
        {pagina->rdbContrato,
         {478, 59},
         "lblContrato",
         {498, 57, 120, 13},
         "Acesso por contrato",
         "lblDescContrato",
         "O programa exibe notificações de todos\nos clientes pertencentes ao contrato",
         "Receba avisos sobre publicações de todos os membros de seu contrato"},
    };
    for (const auto& tipo : tipos) {
        EXPECT_EQ(tipo.radio->geometry(), QRect(tipo.lugarRadio, QSize(14, 13)));
        EXPECT_TRUE(tipo.radio->text().isEmpty());
        EXPECT_FALSE(tipo.radio->isChecked());
        EXPECT_EQ(tipo.radio->toolTip(), QString::fromUtf8(tipo.dica));
        const auto* rotulo = pagina->findChild<QLabel*>(tipo.rotulo);
        // Stops here if the label is missing, since the next lines dereference it.
        ASSERT_TRUE(rotulo) << tipo.rotulo;
        EXPECT_EQ(rotulo->geometry(), tipo.lugarRotulo) << tipo.rotulo;
        EXPECT_EQ(rotulo->text(), QString::fromUtf8(tipo.texto));
        EXPECT_EQ(rotulo->toolTip(), QString::fromUtf8(tipo.dica));
        const auto* descricao = pagina->findChild<QLabel*>(tipo.descricao);
        ASSERT_TRUE(descricao) << tipo.descricao;
        // The description starts at the caption's left edge, at a fixed height of 80.
        EXPECT_EQ(descricao->pos(), QPoint(tipo.lugarRotulo.left(), 80));
        EXPECT_EQ(descricao->text(), QString::fromUtf8(tipo.textoDescricao));
    }
    // With no button checked the type reads as "2", the contract's code, so a caller cannot tell
    // "none chosen" from "contract" by this value.
    EXPECT_EQ(pagina->TipoEscolhido(), "2");
}

TEST_F(PaginaAcessoTest, CredentialFieldsComeInTabOrderAfterTheHeader) {
    EXPECT_EQ(pagina->size(), QSize(725, 233));
    EXPECT_EQ(pagina->lblCabecalho->text(),
              "Mostre como deseja obter acesso ao nosso site. Você precisa fornecer estas "
              "informações apenas uma vez.");
    EXPECT_EQ(pagina->edtUsuario->maxLength(), 30);
    EXPECT_EQ(pagina->edtUsuario->toolTip(), "Número de sua OAB ou seu nome de usuário");
    EXPECT_EQ(pagina->edtSenha->maxLength(), 15);
    EXPECT_EQ(pagina->edtSenha->echoMode(), QLineEdit::Password);
    EXPECT_EQ(pagina->edtSenha->toolTip(), "Digite a senha de acesso");
    // The last of the 28 entries has index 27.
    EXPECT_EQ(pagina->cbxUF->count(), 28);
    EXPECT_EQ(pagina->cbxUF->itemText(27), "UN");
    EXPECT_EQ(pagina->cbxUF->toolTip(), "Digite a UF (estado) de sua OAB");

    QStringList ordem;
    QWidget* controle = pagina->edtUsuario;
    // The focus chain is a ring through the whole window, so the walk ends on coming back to
    // edtUsuario; do-while lets it get past that start. outroCampo is left out because it is not
    // on the page, and the labels because Tab does not stop on them. The limit of 10 names ends
    // the walk if the ring never closes.
    do {
        if (pagina->isAncestorOf(controle) && controle->focusPolicy() & Qt::TabFocus)
            ordem << controle->objectName();
        controle = controle->nextInFocusChain();
    } while (controle != pagina->edtUsuario && ordem.size() < 10);
    EXPECT_EQ(ordem, (QStringList{"edtUsuario", "edtSenha", "cbxUF", "rdbIndividual", "rdbEmGrupo",
                                  "rdbContrato"}));
}

TEST_F(PaginaAcessoTest, ClickingACaptionChoosesItsType) {
    const struct {
        const char* rotulo;
        const char* tipo;
    } casos[] = {{"lblEmGrupo", "1"}, {"lblIndividual", "0"}, {"lblContrato", "2"}};
    for (const auto& caso : casos) {
        QTest::mouseClick(pagina->findChild<QLabel*>(caso.rotulo), Qt::LeftButton);
        EXPECT_EQ(pagina->TipoEscolhido(), caso.tipo) << caso.rotulo;
        // The checked states add up as 0 or 1, so a sum of 1 proves that the new choice released
        // the previous one.
        EXPECT_EQ(pagina->rdbIndividual->isChecked() + pagina->rdbEmGrupo->isChecked() +
                      pagina->rdbContrato->isChecked(),
                  1);
    }
}

TEST_F(PaginaAcessoTest, AStoredTypeChoosesItsRadioButton) {
    const struct {
        const char* tipo;
        // Codes are matched exactly: an empty text, "7" and " 1" with its blank all end as "2",
        // the same answer as with nothing chosen.
        const char* escolhido;
    } casos[] = {{"0", "0"}, {"1", "1"}, {"2", "2"}, {"", "2"}, {"7", "2"}, {" 1", "2"}};
    for (const auto& caso : casos) {
        pagina->SelecionarTipo(caso.tipo);
        EXPECT_EQ(pagina->TipoEscolhido(), caso.escolhido) << caso.tipo;
    }
}

TEST_F(PaginaAcessoTest, HidingGroupAndContractKeepsTheIndividualChoice) {
    // Button, caption and description of both types have to go and come back together.
    const char* seis[] = {"rdbEmGrupo",  "rdbContrato",  "lblEmGrupo",
                          "lblContrato", "lblDescGrupo", "lblDescContrato"};
    pagina->OcultarGrupoContrato();
    for (const char* nome : seis)
        EXPECT_TRUE(pagina->findChild<QWidget*>(nome)->isHidden()) << nome;
    for (const char* nome : {"rdbIndividual", "lblIndividual", "lblDescIndividual"})
        EXPECT_TRUE(pagina->findChild<QWidget*>(nome)->isVisible()) << nome;

    pagina->ExibirGrupoContrato();
    for (const char* nome : seis)
        EXPECT_TRUE(pagina->findChild<QWidget*>(nome)->isVisible()) << nome;
}

TEST_F(PaginaAcessoTest, TheUserNameIsShownAndReadInCapitals) {
    // Typing and setText are both tried, since the settings load fills the field without any key
    // press.
    digitar(pagina->edtUsuario, QString::fromUtf8("oab-12 joão"));
    EXPECT_EQ(pagina->edtUsuario->text(), QString::fromUtf8("OAB-12 JOÃO"));
    pagina->edtUsuario->setText("maria");
    EXPECT_EQ(pagina->edtUsuario->text(), "MARIA");
    // The password keeps its letter case, but "Ω" has no Windows-1252 byte and is dropped while
    // typing, so the file can store what the field holds.
    digitar(pagina->edtSenha, QString::fromUtf8("aΩB"));
    EXPECT_EQ(pagina->edtSenha->text(), "aB");
}

// Leaving with an empty field shows one box, moves the focus to the user name and throws
// AbortoSilencioso, which stops whatever asked to leave.
TEST_F(PaginaAcessoTest, AMissingFieldAbandonsTheLeaveWithItsMessage) {
    armazenar("2", "0", "abc", "s", "SP");
    const struct {
        const char* nome;
        QString usuario, senha, uf;
    } casos[] = {
        {"no user", "", "s", "SP"},
        {"no password", "ABC", "", "SP"},
        {"no UF", "ABC", "s", ""},
    };
    for (const auto& caso : casos) {
        mostrar("2", caso.usuario, caso.senha, caso.uf);
        // Focus starts elsewhere, so finding it on edtUsuario afterwards proves that the check
        // moved it.
        pagina->edtSenha->setFocus();
        // The list of boxes grows through the whole test, so each case compares with the count
        // before its own call.
        const int caixasAntes = caixas.seen().size();

        EXPECT_THROW(pagina->VerificarAlteracoes(), AbortoSilencioso) << caso.nome;

        // An ASSERT, because last() needs a list that is not empty.
        ASSERT_EQ(caixas.seen().size(), caixasAntes + 1) << caso.nome;
        EXPECT_EQ(caixas.seen().last(), kIncompletos) << caso.nome;
        EXPECT_EQ(janela.focusWidget(), pagina->edtUsuario) << caso.nome;
    }
    // Missing fields are caught before the server is asked.
    EXPECT_EQ(pedidosDeLogin(), 0);
}

// The fields are still empty, so the box and the exception come as on a shown page; the focus
// alone is left where it was.
TEST_F(PaginaAcessoTest, AHiddenPageKeepsTheFocusWhereItIs) {
    outroCampo->setFocus();
    pagina->hide();

    EXPECT_THROW(pagina->VerificarAlteracoes(), AbortoSilencioso);

    EXPECT_EQ(janela.focusWidget(), outroCampo);
    EXPECT_EQ(caixas.seen(), QStringList{kIncompletos});
}

// The page always shows type "1", "ABC", "Senha" and "SP"; the rows vary the file. Whatever
// differs beyond the login's letter case leads to the question, which is answered with no.
TEST_F(PaginaAcessoTest, ThePageIsComparedWithTheFileBeforeAskingToSave) {
    const struct {
        const char* nome;
        std::string tipo, login, senha, uf;
        bool pergunta;
    } casos[] = {
        {"identical", "1", "ABC", "Senha", "SP", false},
        {"stored login in lower case", "1", "abc", "Senha", "SP", false},
        {"blank login stored as typed", "1", " ", "Senha", "SP", true},
        {"password differs in case", "1", "ABC", "senha", "SP", true},
        {"stored UF in lower case", "1", "ABC", "Senha", "sp", true},
        {"unknown stored type", "9", "ABC", "Senha", "SP", true},
        {"other type stored", "0", "ABC", "Senha", "SP", true},
    };
    for (const auto& caso : casos) {
        armazenar(caso.tipo, "0", caso.login, caso.senha, caso.uf);
        mostrar("1", "ABC", "Senha", "SP");
        const std::string antes = configuracoes();
        // An answer is queued only where a box is expected.
        if (caso.pergunta)
            caixas.answer({"btnNao"});
        const int caixasAntes = caixas.seen().size();

        pagina->VerificarAlteracoes();

        // Just the boxes of this case: one question, or none when nothing changed.
        const QStringList esperadas = caso.pergunta ? QStringList{kPerguntaSalvar} : QStringList{};
        EXPECT_EQ(caixas.seen().mid(caixasAntes), esperadas) << caso.nome;
        // Declining the question leaves the file as it was and, as the next lines check, the
        // page's fields too.
        EXPECT_EQ(configuracoes(), antes) << caso.nome;
        EXPECT_EQ(pagina->edtUsuario->text(), "ABC") << caso.nome;
        EXPECT_EQ(pagina->TipoEscolhido(), "1") << caso.nome;
    }
    // Without a yes there is neither a login nor a logo request in any of the cases.
    EXPECT_EQ(pedidosDeLogin(), 0);
    EXPECT_EQ(logosBaixados, 0);
}

TEST_F(PaginaAcessoTest, BlanksOnlyAreNoMissingField) {
    armazenar("2", "0", "abc", "s", "SP");
    // A single blank counts as filled in, so the page reaches the save question instead of the box
    // for missing fields.
    mostrar("2", " ", " ", "SP");
    caixas.answer({"btnNao"});

    pagina->VerificarAlteracoes();

    EXPECT_EQ(caixas.seen(), QStringList{kPerguntaSalvar});
}

TEST_F(PaginaAcessoTest, SavingAnAcceptedAccountRefreshesTypePlanAndLogo) {
    armazenar("2", "0", "abc", "velha", "SP");
    mostrar("0", "abc", "Nova", "RJ");
    RetornoValidaLogin retorno = loginAceito();
    // The server's type wins over the page's: "0" is chosen and sent, "1" comes back and is shown
    // at the end. Plan "1" then hides the group and contract controls.
    retorno.TipoAcesso = "1";
    retorno.Plano = "1";
    responder(retorno);
    caixas.answer({"btnSim"});

    pagina->VerificarAlteracoes();

    EXPECT_EQ(caixas.seen(), (QStringList{kPerguntaSalvar, "Bem-vindo!|Seu acesso foi liberado."}));
    ASSERT_EQ(pedidosDeLogin(), 1);
    // The login typed as "abc" is sent in capitals, and the next checks find it stored the same
    // way.
    EXPECT_NE(servidor.lastRequest().body.find(">ABC</Usuario>"), std::string::npos);
    const IniFile arquivo(caminhoConfiguracoes());
    EXPECT_EQ(arquivo.read("Acesso", "Login"), "ABC");
    // The stored value is sealed, so it is opened before it is compared.
    EXPECT_EQ(senhaDoArquivo(arquivo.read("Acesso", "Senha")), "Nova");
    EXPECT_EQ(arquivo.read("Acesso", "UF"), "RJ");
    EXPECT_EQ(pagina->TipoEscolhido(), "1");
    EXPECT_TRUE(pagina->rdbEmGrupo->isHidden());
    EXPECT_TRUE(pagina->lblDescContrato->isHidden());
    EXPECT_EQ(logosBaixados, 1);
    EXPECT_EQ(pagina->edtUsuario->text(), "ABC");
    EXPECT_EQ(pagina->edtSenha->text(), "Nova");
    EXPECT_EQ(pagina->cbxUF->currentText(), "RJ");
}

// After a refusal the type and the visible controls follow the file again, while user and password
// stay as typed so that they can be corrected.
TEST_F(PaginaAcessoTest, SavingARejectedAccountKeepsTheFileAndTheTypedFields) {
    armazenar("2", "0", "abc", "velha", "SP");
    // Hidden beforehand, so the later check on rdbContrato proves that the refusal brings the
    // controls back for the stored plan "0".
    pagina->OcultarGrupoContrato();
    mostrar("0", "abc", "Errada", "SP");
    RetornoValidaLogin recusa = loginAceito();
    recusa.Codigo = "03";
    recusa.Titulo = "Acesso negado";
    recusa.Mensagem = "Senha inválida.";
    responder(recusa);
    const std::string antes = configuracoes();
    caixas.answer({"btnSim"});

    pagina->VerificarAlteracoes();

    EXPECT_EQ(caixas.seen(), (QStringList{kPerguntaSalvar, "Acesso negado|Senha inválida."}));
    EXPECT_EQ(configuracoes(), antes);
    // The page had "0" chosen; "2" is the stored type.
    EXPECT_EQ(pagina->TipoEscolhido(), "2");
    EXPECT_FALSE(pagina->rdbContrato->isHidden());
    // The logo is requested after a refusal as well.
    EXPECT_EQ(logosBaixados, 1);
    EXPECT_EQ(pagina->edtUsuario->text(), "ABC");
    EXPECT_EQ(pagina->edtSenha->text(), "Errada");
}

} // namespace
