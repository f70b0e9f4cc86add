#include "service/ServicoQuarix.h"
#include "support/ContaDeTeste.h"
#include "support/PastasDeTeste.h"

#include "account/ValidarAcesso.h"
#include "settings/SenhaArmazenada.h"

#include <filesystem>
#include <regex>
#include <sys/stat.h>

namespace {

class ValidarAcessoTest : public ContaDeTeste {
protected:
    // The file with the protected password replaced by "*", and that password in plain text.
    std::pair<std::string, std::string> arquivoComSenhaOculta() const {
        // The value ends at the carriage return, so the match covers one CRLF line and the keys
        // after Senha stay in the text that is compared.
        static const std::regex linhaSenha("Senha=([^\r]*)\r\n");
        std::smatch achado;
        // The match object keeps iterators into this string, so it has to be a named local that
        // outlives every use of achado.
        const std::string bytes = configuracoes();
        // ADD_FAILURE() is used because the ASSERT macros need a function that returns void. The
        // empty password returned here makes the caller's own check fail as well.
        if (!std::regex_search(bytes, achado, linhaSenha)) {
            ADD_FAILURE() << "no Senha key in\n" << bytes;
            return {bytes, ""};
        }
        EXPECT_NE(achado[1].str(), "s3Cr!t") << "the password is stored in plain text";
        // A password that cannot be recovered comes back as "<unreadable>", so it shows up as a
        // plain mismatch in the calling test.
        return {std::regex_replace(bytes, linhaSenha, "Senha=*\r\n"),
                senhaDoArquivo(achado[1].str(), pastaDaChave()).value_or("<unreadable>")};
    }
};

using Situacao = AcessoValidado::Situacao;

TEST_F(ValidarAcessoTest, AFirstLoginWritesTheWholeInitialFile) {
    RetornoValidaLogin retorno = loginAceito();
    // A loginAceito() reply left as it is gives an empty UrlImagem, as the seven-key test shows,
    // so a URL is set here to see the value reach the file.
    retorno.UrlImagem = "http://127.0.0.1:9/logo.jpg";
    responder(retorno);

    const AcessoValidado validado = validarAcesso("João", "s3Cr!t", "SP", servico(), carregado());
    EXPECT_EQ(validado.situacao, Situacao::Aceito);

    const auto [arquivo, senha] = arquivoComSenhaOculta();
    // The name goes in as UTF-8 and must come out in a single-byte encoding, with ã as E3. The hex
    // escape stops there because the following "o" is not a hexadecimal digit.
    EXPECT_EQ(arquivo, "[QuarixAlerta]\r\nVersao=2.00\r\n"
                       "[Acesso]\r\nTipo=1\r\nPlano=2\r\nLogin=Jo\xE3o\r\nSenha=*\r\nUF=SP\r\n"
                       "UrlLogin=http://127.0.0.1:9/entrar?u=\r\n"
                       "UrlImagem=http://127.0.0.1:9/logo.jpg\r\n"
                       "[Aviso]\r\nModo=Alerta\r\nDuracao=10\r\nSemPub=0\r\n"
                       "[Horario]\r\nIntervalo=30 Minutos\r\n"
                       "[Personalizar]\r\nCor=Preto\r\nEfeito=Baixo\r\n");
    EXPECT_EQ(senha, "s3Cr!t");
    EXPECT_EQ(validado.retorno.Titulo, "Bem-vindo!");
    EXPECT_EQ(validado.retorno.Mensagem, "Seu acesso foi liberado.");
}

TEST_F(ValidarAcessoTest, SendsTheCredentialsAsTyped) {
    responder(loginAceito());

    validarAcesso("oab 123 & <x>", "s3Cr!t", "", servico(), carregado());

    // The count is asserted first because the body read next means something only if a request
    // arrived.
    ASSERT_EQ(pedidosDeLogin(), 1);
    const std::string corpo = servidor.lastRequest().body;
    // Each search starts at the ">" that ends the opening tag, so the value must fill the element
    // from its first character while the tag's attributes stay open. For the empty state a closing
    // tag must still be sent.
    EXPECT_NE(corpo.find(">oab 123 &amp; &lt;x&gt;</Usuario>"), std::string::npos) << corpo;
    EXPECT_NE(corpo.find(">s3Cr!t</Senha>"), std::string::npos) << corpo;
    EXPECT_NE(corpo.find("</Uf>"), std::string::npos) << corpo;
}

TEST_F(ValidarAcessoTest, AnExistingFileGetsOnlyTheSevenAccountKeys) {
    escreverConfiguracoes("[QuarixAlerta]\r\nVersao=1.50\r\n"
                          "[Acesso]\r\nPlano=\r\nApelido=velho\r\n"
                          "[Horario]\r\nIntervalo=01 Hora\r\nHorario0=08:00\r\n");
    responder(loginAceito());

    EXPECT_EQ(validarAcesso("abc", "s3Cr!t", "rj", servico(), carregado()).situacao,
              Situacao::Aceito);

    const auto [arquivo, senha] = arquivoComSenhaOculta();
    // Plano is overwritten where it stands, and the six missing keys are appended after Apelido,
    // inside [Acesso]. Versao stays 1.50, no default section is added, and an empty UrlImagem is
    // written instead of being left out.
    EXPECT_EQ(arquivo, "[QuarixAlerta]\r\nVersao=1.50\r\n"
                       "[Acesso]\r\nPlano=2\r\nApelido=velho\r\nTipo=1\r\nLogin=abc\r\n"
                       "Senha=*\r\nUF=rj\r\nUrlLogin=http://127.0.0.1:9/entrar?u=\r\nUrlImagem=\r\n"
                       "[Horario]\r\nIntervalo=01 Hora\r\nHorario0=08:00\r\n");
    EXPECT_EQ(senha, "s3Cr!t");
}

TEST_F(ValidarAcessoTest, AnyCodeButExactly01IsARejectionThatWritesNothing) {
    const std::string anterior = "[Acesso]\r\nLogin=antigo\r\n";
    // "1" and "001" would pass a numeric comparison, and " 01" and "01 " would pass after
    // trimming, so these cases hold the check to exact text.
    for (const char* codigo : {"02", "", "1", " 01", "01 ", "001"}) {
        escreverConfiguracoes(anterior);
        RetornoValidaLogin retorno = loginAceito();
        retorno.Codigo = codigo;
        retorno.Titulo = "Acesso negado";
        retorno.Mensagem = std::string("Código ") + codigo;
        responder(retorno);

        const AcessoValidado validado =
            validarAcesso("abc", "s3Cr!t", "SP", servico(), carregado());

        EXPECT_EQ(validado.situacao, Situacao::Recusado) << codigo;
        EXPECT_EQ(configuracoes(), anterior) << codigo;
        // A refusal still carries the service's message to the caller, spaces included.
        EXPECT_EQ(validado.retorno.Mensagem, std::string("Código ") + codigo);
    }
}

TEST_F(ValidarAcessoTest, AFailedCallOrAMissingRecordIsNoConnectionAndWritesNothing) {
    struct Caso {
        const char* nome;
        int status;
        std::string corpo;
    };
    // Each case breaks a different step: the HTTP status, the parsing of the envelope, a reported
    // fault, and a valid envelope with no login record in it.
    const Caso casos[] = {
        {"not found", 404, ""},
        {"not an envelope", 200, "<html>manutenção</html>"},
        {"fault", 500,
         "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\">"
         "<SOAP-ENV:Body><SOAP-ENV:Fault><faultstring>x</faultstring></SOAP-ENV:Fault>"
         "</SOAP-ENV:Body></SOAP-ENV:Envelope>"},
        {"no record", 200,
         "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\">"
         "<SOAP-ENV:Body></SOAP-ENV:Body></SOAP-ENV:Envelope>"},
    };
    for (const Caso& caso : casos) {
        // The raw body goes straight to the server because responder() takes a login record, which
        // these replies do not have.
        servidor.respond(caso.status, caso.corpo);

        EXPECT_EQ(validarAcesso("abc", "s3Cr!t", "SP", servico(), carregado()).situacao,
                  Situacao::SemConexao)
            << caso.nome;

        EXPECT_FALSE(std::filesystem::exists(caminhoConfiguracoes())) << caso.nome;
    }
}

TEST_F(ValidarAcessoTest, NoServiceListeningIsAConnectionProblem) {
    // This relies on nothing listening on port 9 of the loopback address, so that the connection
    // is refused.
    ambiente.set("SENTINAX_SERVICE_URL", "http://127.0.0.1:9/ws/quarixAlerta.php");

    EXPECT_EQ(validarAcesso("abc", "s3Cr!t", "SP", servico(), carregado()).situacao,
              Situacao::SemConexao);
}

TEST_F(ValidarAcessoTest, AnAccountThatCannotBeStoredIsSaidSo) {
    responder(loginAceito());
    // Without write permission on the folder no new file can be created in it. Root is not bound
    // by these bits, so the test needs an ordinary user.
    ASSERT_EQ(::chmod(pasta.path().toUtf8().constData(), 0555), 0);

    // The permission is given back before the checks, because deleting entries from the folder
    // needs it too. The outcome differs from a refusal: the service accepted the login and only
    // the storing failed.
    const AcessoValidado validado = validarAcesso("abc", "s3Cr!t", "SP", servico(), carregado());

    ::chmod(pasta.path().toUtf8().constData(), 0755);
    EXPECT_EQ(validado.situacao, Situacao::NaoGravado);
    EXPECT_FALSE(std::filesystem::exists(caminhoConfiguracoes()));
}

} // namespace
