#include "check/AbrirSite.h"
#include "check/LinkSite.h"
#include "platform/UrlOpener.h"
#include "settings/IniFile.h"
#include "settings/SenhaArmazenada.h"
#include "support/ArquivoConfiguracao.h"

#include <QUrl>

namespace {

// Web addresses recorded instead of opened.
class AbrirSiteTest : public ArquivoConfiguracao {
protected:
    void SetUp() override {
        ArquivoConfiguracao::SetUp();
        anterior = replaceUrlOpenAction([this](const QUrl& url) { abertos << url; });
    }
    void TearDown() override {
        replaceUrlOpenAction(anterior);
        ArquivoConfiguracao::TearDown();
    }
    static void modelo(const std::string& endereco) {
        IniFile(settingsFilePath()).write("Acesso", "UrlLogin", endereco);
    }
    std::string ultimoAberto() const { return abertos.last().toString().toStdString(); }
    static bool terminaCom(const std::string& texto, const std::string& fim) {
        return texto.size() >= fim.size() && texto.substr(texto.size() - fim.size()) == fim;
    }

    QList<QUrl> abertos;
    UrlOpenAction anterior;
};

TEST_F(AbrirSiteTest, OpensTheTemplateWithTokenAndCredentials) {
    modelo("https://publicacoes.example/entrar?t=%s&c=");

    EXPECT_TRUE(AbrirSite("123456", "SP", "segredo"));

    ASSERT_EQ(abertos.size(), 1);
    EXPECT_EQ(ultimoAberto().rfind("https://publicacoes.example/entrar?t=", 0), 0u);
    EXPECT_TRUE(terminaCom(ultimoAberto(), CodificarCredenciais("&c=", "123456", "SP", "segredo")));
}

TEST_F(AbrirSiteTest, ReadsTheTemplateAfreshForEveryOpening) {
    modelo("http://primeiro.example/%s/");
    AbrirSite("1", "SP", "x");
    modelo("http://segundo.example/%s/");
    AbrirSite("1", "SP", "x");

    ASSERT_EQ(abertos.size(), 2);
    EXPECT_EQ(abertos[0].host(), "primeiro.example");
    EXPECT_EQ(abertos[1].host(), "segundo.example");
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
    for (const auto& caso : casos) {
        modelo(caso.modelo);
        EXPECT_FALSE(AbrirSite(caso.login, "SP", "segredo")) << caso.modelo;
    }
    EXPECT_TRUE(abertos.isEmpty());
}

TEST_F(AbrirSiteTest, TheStoredAccountIsReadWhenTheSiteIsOpened) {
    modelo("https://publicacoes.example/%s/");
    IniFile arquivo(settingsFilePath());
    arquivo.write("Acesso", "Login", "123456");
    arquivo.write("Acesso", "Senha", senhaParaArquivo("segredo"));
    arquivo.write("Acesso", "UF", "SP");

    EXPECT_EQ(AbrirSiteDaConta(), SiteDaConta::Aberto);
    arquivo.write("Acesso", "Login", "OUTRO");
    EXPECT_EQ(AbrirSiteDaConta(), SiteDaConta::Aberto);

    ASSERT_EQ(abertos.size(), 2);
    EXPECT_TRUE(terminaCom(abertos[0].toString().toStdString(),
                           CodificarCredenciais("", "123456", "SP", "segredo")));
    EXPECT_TRUE(terminaCom(ultimoAberto(), CodificarCredenciais("", "OUTRO", "SP", "segredo")));
}

TEST_F(AbrirSiteTest, APasswordTheKeyringCannotOpenIsNeverUsed) {
    modelo("https://publicacoes.example/%s/");
    IniFile arquivo(settingsFilePath());
    arquivo.write("Acesso", "Login", "123456");
    arquivo.write("Acesso", "Senha", "v2:" + std::string(60, 'A'));
    arquivo.write("Acesso", "UF", "SP");

    EXPECT_EQ(AbrirSiteDaConta(), SiteDaConta::SenhaIlegivel);

    EXPECT_TRUE(abertos.isEmpty());
}

} // namespace
