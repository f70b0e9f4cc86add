/*
 * Checks what happens to an account edited on the access page, in two stages.
 * verificarAlteracoesAcesso compares the page with the stored settings, asks whether to save if
 * they differ, and sends nothing to the service. Only after Confirmado do the tests call
 * perguntarValidacao, which sends the request, and hand its answer to confirmarAcesso, which shows
 * it and writes the file if the account was accepted. Each test first writes the file with
 * armazenar and queues the answers to the boxes it expects.
 */
#include "app/Apresentador.h"
#include "app/FluxoAcesso.h"
#include "service/ServicoQuarix.h"
#include "settings/IniFile.h"
#include "settings/SenhaArmazenada.h"
#include "support/ContaDeTeste.h"
#include "support/PastasDeTeste.h"
#include "support/ui/CaixasGravadas.h"

namespace {

// A box is recorded as its title and message joined by "|". Texts are compared exactly, so even
// the blank at the end counts.
const QString kIncompletos = "Informações imcomplentas os inexistentes!|Você não preencheu alguns "
                             "campos necessários à execução do Sentinax. Por favor, verifique se "
                             "forneceu corretamente todos os dados. ";
const QString kPerguntaSalvar = "Deseja salvar suas configurações?|Você alterou dados nesta tela. "
                                "Se sair sem salvá-las, eles serão perdidos";

class AlteracoesAcessoTest : public ContaDeTeste {
protected:
    // The account as the settings load would have shown it on the page.
    void armazenar(const std::string& tipo, const std::string& plano, const std::string& login,
                   const std::string& senha, const std::string& uf) {
        escreverConfiguracoes(
            "[Acesso]\r\nTipo=" + tipo + "\r\nPlano=" + plano + "\r\nLogin=" + login +
            "\r\nSenha=" + senhaParaArquivo(senha, pastaDaChave()) + "\r\nUF=" + uf + "\r\n");
    }

    CaixasGravadas caixas;
};

TEST_F(AlteracoesAcessoTest, AMissingFieldIsToldAndAsksNothingElse) {
    armazenar("2", "0", "abc", "s", "SP");
    // Each row leaves out one of login, password and UF.
    const configuracoes::Acesso casos[] = {
        {"2", "", "s", "SP"},
        {"2", "ABC", "", "SP"},
        {"2", "ABC", "s", ""},
    };
    for (const auto& pagina : casos) {
        // The recorder keeps the boxes of earlier rows, so only those added since this point are
        // compared.
        const qsizetype caixasAntes = caixas.seen().size();
        EXPECT_EQ(verificarAlteracoesAcesso(pagina, carregado(), Apresentador(caixas)),
                  AlteracoesAcesso::Incompleto);
        EXPECT_EQ(caixas.seen().mid(caixasAntes), QStringList{kIncompletos});
    }
    EXPECT_EQ(pedidosDeLogin(), 0);
}

TEST_F(AlteracoesAcessoTest, BlanksOnlyAreNoMissingField) {
    armazenar("2", "0", "abc", "s", "SP");
    caixas.answer({"btnNao"});

    // A single blank counts as filled in, so the check moves on to the comparison, finds a
    // difference and asks. Answering "Não" gives Mantido.
    EXPECT_EQ(verificarAlteracoesAcesso({"2", " ", " ", "SP"}, carregado(), Apresentador(caixas)),
              AlteracoesAcesso::Mantido);

    EXPECT_EQ(caixas.seen(), QStringList{kPerguntaSalvar});
}

// The page stays the same and only the file varies. A stored login of "abc" equals "ABC" on the
// page, but the password and the UF are compared with their case, so "senha" and "sp" both lead to
// the question. A stored type of "9" simply differs from "1".
TEST_F(AlteracoesAcessoTest, ThePageIsComparedWithTheFileBeforeAskingToSave) {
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
        const std::string antes = configuracoes();
        if (caso.pergunta)
            caixas.answer({"btnNao"});
        const qsizetype caixasAntes = caixas.seen().size();

        EXPECT_EQ(verificarAlteracoesAcesso({"1", "ABC", "Senha", "SP"}, carregado(),
                                            Apresentador(caixas)),
                  AlteracoesAcesso::Mantido)
            << caso.nome;

        const QStringList esperadas = caso.pergunta ? QStringList{kPerguntaSalvar} : QStringList{};
        EXPECT_EQ(caixas.seen().mid(caixasAntes), esperadas) << caso.nome;
        // Mantido leaves the file as it was, whether nothing differed or the answer was "Não"; a
        // login stored as "abc" is not rewritten in capitals.
        EXPECT_EQ(configuracoes(), antes) << caso.nome;
    }
    EXPECT_EQ(pedidosDeLogin(), 0);
}

// "Sim" only confirms: the service's answer, asked for afterwards, is told and stored.
TEST_F(AlteracoesAcessoTest, SimValidatesTheChangedAccountWhichTheServiceStores) {
    armazenar("2", "0", "abc", "velha", "SP");
    RetornoValidaLogin retorno = loginAceito();
    // Type and plan differ from both the file ("2" and "0") and the page's type "0", so the values
    // read back at the end can only be the service's.
    retorno.TipoAcesso = "1";
    retorno.Plano = "1";
    responder(retorno);
    caixas.answer({"btnSim"});
    const configuracoes::Acesso pagina{"0", "ABC", "Nova", "RJ"};
    ArquivoConfiguracoes& armazenado = carregado();

    EXPECT_EQ(verificarAlteracoesAcesso(pagina, armazenado, Apresentador(caixas)),
              AlteracoesAcesso::Confirmado);
    // The "Sim" alone has sent nothing; the one request counted below comes from
    // perguntarValidacao.
    EXPECT_EQ(pedidosDeLogin(), 0);
    EXPECT_EQ(confirmarAcesso(perguntarValidacao(servico(), "ABC", "Nova", "RJ"), pagina,
                              armazenado, Apresentador(caixas)),
              AcessoValidado::Situacao::Aceito);

    EXPECT_EQ(pedidosDeLogin(), 1);
    EXPECT_EQ(caixas.seen(), (QStringList{kPerguntaSalvar, "Bem-vindo!|Seu acesso foi liberado."}));
    // Opened after the confirmation, so it reads what was really written and not the settings held
    // in memory.
    const IniFile arquivo(caminhoConfiguracoes());
    EXPECT_EQ(arquivo.read("Acesso", "Login"), "ABC");
    // The file holds the password in encoded form, so it is decoded with the same key folder
    // before comparing.
    EXPECT_EQ(senhaDoArquivo(arquivo.read("Acesso", "Senha"), pastaDaChave()), "Nova");
    EXPECT_EQ(arquivo.read("Acesso", "UF"), "RJ");
    EXPECT_EQ(arquivo.read("Acesso", "Tipo"), "1");
    EXPECT_EQ(arquivo.read("Acesso", "Plano"), "1");
}

TEST_F(AlteracoesAcessoTest, ARejectedAccountIsValidatedButLeavesTheFile) {
    armazenar("2", "0", "abc", "velha", "SP");
    // Starts as an accepted answer and changes only the code and the texts, which must then appear
    // in the box as the service sent them.
    RetornoValidaLogin recusa = loginAceito();
    recusa.Codigo = "03";
    recusa.Titulo = "Acesso negado";
    recusa.Mensagem = "Senha inválida.";
    responder(recusa);
    const std::string antes = configuracoes();
    caixas.answer({"btnSim"});
    const configuracoes::Acesso pagina{"0", "ABC", "Errada", "SP"};
    ArquivoConfiguracoes& armazenado = carregado();

    EXPECT_EQ(verificarAlteracoesAcesso(pagina, armazenado, Apresentador(caixas)),
              AlteracoesAcesso::Confirmado);
    EXPECT_EQ(confirmarAcesso(perguntarValidacao(servico(), "ABC", "Errada", "SP"), pagina,
                              armazenado, Apresentador(caixas)),
              AcessoValidado::Situacao::Recusado);

    EXPECT_EQ(caixas.seen(), (QStringList{kPerguntaSalvar, "Acesso negado|Senha inválida."}));
    // A refusal writes nothing at all: the old login, password and type remain, although the user
    // chose to save.
    EXPECT_EQ(configuracoes(), antes);
}

} // namespace
