/*
 * Checks which web address is opened for an account, without launching a browser: the fixture
 * swaps the URL opening action for one that appends to a list, and the tests read that list
 * afterwards. The first tests hand a template and credentials straight to the opening function;
 * the later ones write an ini file, load it and open the site of the stored account. Since the
 * link carries a random token, links are compared by their start, host and ending instead of as a
 * whole.
 */
#include "check/AbrirSite.h"
#include "check/LinkSite.h"
#include "platform/UrlOpener.h"
#include "settings/ArquivoConfiguracoes.h"
#include "settings/IniFile.h"
#include "settings/SenhaArmazenada.h"
#include "support/ArquivoConfiguracao.h"
#include "support/PastasDeTeste.h"

#include <QUrl>

namespace {

// Web addresses recorded instead of opened.
class AbrirSiteTest : public ArquivoConfiguracao {
protected:
    void SetUp() override {
        ArquivoConfiguracao::SetUp();
        // The lambda captures this fixture, so it has to be taken out again before the fixture
        // dies; the returned previous action is kept for that.
        anterior = replaceUrlOpenAction([this](const QUrl& url) { abertos << url; });
    }
    void TearDown() override {
        replaceUrlOpenAction(anterior);
        ArquivoConfiguracao::TearDown();
    }
    std::string ultimoAberto() const { return abertos.last().toString().toStdString(); }
    static bool terminaCom(const std::string& texto, const std::string& fim) {
        // The size test has to come first: the subtraction is unsigned and would wrap for a text
        // shorter than the ending.
        return texto.size() >= fim.size() && texto.substr(texto.size() - fim.size()) == fim;
    }

    QList<QUrl> abertos;
    UrlOpenAction anterior;
};

TEST_F(AbrirSiteTest, OpensTheTemplateWithTokenAndCredentials) {
    EXPECT_TRUE(abrirSiteComAcesso("https://publicacoes.example/entrar?t=%s&c=", "123456", "SP",
                                   "segredo"));

    // Stops the test here on failure, because ultimoAberto() calls last(), which needs a list that
    // is not empty.
    ASSERT_EQ(abertos.size(), 1);
    // Searching backwards from position 0 can match only at index 0, so this is a "starts with"
    // test.
    EXPECT_EQ(ultimoAberto().rfind("https://publicacoes.example/entrar?t=", 0), 0u);
    EXPECT_TRUE(terminaCom(ultimoAberto(), codificarCredenciais("&c=", "123456", "SP", "segredo")));
}

TEST_F(AbrirSiteTest, AnUnusableTemplateOrCredentialsTheFileCannotHoldOpenNothing) {
    const struct {
        const char* modelo;
        const char* login;
    } casos[] = {
        {"https://publicacoes.example/%d", "123456"},
        {"https://publicacoes.example/%s/%s", "123456"},
        {"", "123456"},
        {"ftp://publicacoes.example/%s", "123456"},
        {"file:///tmp/%s", "123456"},
        {"javascript:alert(1)//%s", "123456"},
        {"publicacoes.example/%s", "123456"},
        {"https://publicacoes.example/%s/", "łukasz"},
    };
    // The last case has a usable template; it fails because "ł" has no place in Windows-1252.
    for (const auto& caso : casos) {
        EXPECT_FALSE(abrirSiteComAcesso(caso.modelo, caso.login, "SP", "segredo")) << caso.modelo;
    }
    EXPECT_TRUE(abertos.isEmpty());
}

// The account and its address as last loaded, then as the store itself last saved them.
TEST_F(AbrirSiteTest, TheStoredAccountIsTheOneOpened) {
    IniFile escrito(settingsFilePath());
    escrito.write("Acesso", "UrlLogin", "https://primeiro.example/%s/");
    escrito.write("Acesso", "Login", "123456");
    // The same key folder goes to senhaParaArquivo and to ArquivoConfiguracoes, so the loaded
    // account can read the password back.
    escrito.write("Acesso", "Senha", senhaParaArquivo("segredo", pastaDaChave()));
    escrito.write("Acesso", "UF", "SP");
    ArquivoConfiguracoes arquivo(settingsFilePath(), pastaDaChave());
    arquivo.carregar();

    EXPECT_EQ(abrirSiteDaContaArmazenada(arquivo), SiteDaConta::Aberto);
    // No second carregar() follows: the next opening has to use the login and address just saved,
    // not those loaded before.
    arquivo.gravarConta({"0", "2", "OUTRO", "segredo", "SP", "https://segundo.example/%s/", ""});
    EXPECT_EQ(abrirSiteDaContaArmazenada(arquivo), SiteDaConta::Aberto);

    ASSERT_EQ(abertos.size(), 2);
    EXPECT_EQ(abertos[0].host(), "primeiro.example");
    EXPECT_TRUE(terminaCom(abertos[0].toString().toStdString(),
                           codificarCredenciais("", "123456", "SP", "segredo")));
    EXPECT_EQ(abertos[1].host(), "segundo.example");
    EXPECT_TRUE(terminaCom(ultimoAberto(), codificarCredenciais("", "OUTRO", "SP", "segredo")));
}

TEST_F(AbrirSiteTest, APasswordTheKeyringCannotOpenIsNeverUsed) {
    IniFile escrito(settingsFilePath());
    escrito.write("Acesso", "UrlLogin", "https://publicacoes.example/%s/");
    escrito.write("Acesso", "Login", "123456");
    escrito.write("Acesso", "Senha", "v2:" + std::string(60, 'A'));
    escrito.write("Acesso", "UF", "SP");
    ArquivoConfiguracoes arquivo(settingsFilePath(), pastaDaChave());
    arquivo.carregar();

    EXPECT_EQ(abrirSiteDaContaArmazenada(arquivo), SiteDaConta::SenhaIlegivel);

    EXPECT_TRUE(abertos.isEmpty());
}

} // namespace
