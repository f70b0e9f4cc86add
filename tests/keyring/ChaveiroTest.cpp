#include "check/AbrirSite.h"
#include "check/ConsultaPublicacoes.h"
#include "platform/DataProtection.h"
#include "platform/KeyringKey.h"
#include "settings/Configuracoes.h"
#include "settings/IniFile.h"
#include "settings/SenhaArmazenada.h"
#include "support/ContaDeTeste.h"
#include "support/PastasDeTeste.h"
#include "support/VoltasDoLaco.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>
#include <chrono>
#include <filesystem>
#include <signal.h>

namespace {

using Clock = std::chrono::steady_clock;

const std::string kSenha = "Segredo9";

// What the Secret Service itself says, through libsecret's own tool.
QString secretTool(const QStringList& argumentos) {
    QProcess processo;
    processo.start("secret-tool", argumentos);
    if (!processo.waitForFinished(10000))
        ADD_FAILURE() << "secret-tool did not end";
    return QString::fromUtf8(processo.readAllStandardOutput() + processo.readAllStandardError());
}

// The attributes QtKeychain gives the program's key.
const QStringList kAtributosDaChave{"server", "Sentinax", "user", "chave"};

std::string arquivoDaChave() {
    return pastaDaChave() + "/chave";
}

std::chrono::milliseconds desde(Clock::time_point inicio) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - inicio);
}

// The account as the first access stores it, on a private keyring; each test starts as a new
// process would, with no key read yet.
class Chaveiro : public ContaDeTeste {
protected:
    Chaveiro() { forgetKeyringKey(); }

    void gravarConta() const {
        IniFile arquivo(caminhoConfiguracoes());
        configuracoes::gravarArquivoInicial(
            arquivo,
            {"1", "5", "123456", QString::fromStdString(kSenha), "SP", "https://s/%s/", ""},
            pastaDaChave());
    }
    std::string senhaArmazenada() const {
        return IniFile(caminhoConfiguracoes()).read("Acesso", "Senha");
    }
    // A check sends the stored password; the recording server tells what went out.
    PublicacoesConsultadas verificar() const {
        ArquivoConfiguracoes arquivo(caminhoConfiguracoes(), pastaDaChave());
        arquivo.carregar();
        return consultarPublicacoes(servico(), lerContaConsultada(arquivo));
    }
    bool verificacaoEnviaASenha() const {
        verificar();
        const auto pedidos = servidor.requests();
        return !pedidos.empty() && pedidos.back().body.find(kSenha) != std::string::npos;
    }

    // The password cannot be read: the check and the site opening find so, send and open
    // nothing, and the file stays as it was.
    void esperarSenhaBloqueada() {
        forgetKeyringKey();
        const std::string antes = configuracoes();

        EXPECT_EQ(verificar().situacao, PublicacoesConsultadas::Situacao::SenhaIlegivel);
        ArquivoConfiguracoes configuracoesLidas(caminhoConfiguracoes(), pastaDaChave());
        configuracoesLidas.carregar();
        EXPECT_EQ(abrirSiteDaContaArmazenada(configuracoesLidas), SiteDaConta::SenhaIlegivel);
        const configuracoes::Acesso lido =
            configuracoes::lerAcesso(IniFile(caminhoConfiguracoes()), pastaDaChave());
        EXPECT_TRUE(lido.senhaBloqueada);
        EXPECT_EQ(lido.senha, "");
        IniFile arquivo(caminhoConfiguracoes());
        configuracoes::resselarSenha(arquivo, pastaDaChave());

        EXPECT_TRUE(servidor.requests().empty());
        EXPECT_EQ(configuracoes(), antes);
    }
};

TEST_F(Chaveiro, TheKeyIsKeptInTheKeyringAndTheFileHoldsOnlyTheSealedValue) {
    std::filesystem::remove(arquivoDaChave());
    gravarConta();

    EXPECT_EQ(senhaArmazenada().rfind("v2:", 0), 0u);
    EXPECT_EQ(configuracoes().find(kSenha), std::string::npos);
    EXPECT_TRUE(secretTool(QStringList{"search"} + kAtributosDaChave)
                    .contains("attribute.server = Sentinax"));
    EXPECT_FALSE(std::filesystem::exists(arquivoDaChave()));

    forgetKeyringKey();
    EXPECT_TRUE(verificacaoEnviaASenha());
}

TEST_F(Chaveiro, AValueTheFileKeySealedIsReadAndSealedWithTheKeyringsKeyOnSave) {
    {
        ScopedEnvironment semChaveiro;
        semChaveiro.set("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        gravarConta();
    }
    // The process that had no keyring remembers so: the keyring's is another one.
    forgetKeyringKey();
    EXPECT_EQ(senhaArmazenada().rfind("v1:", 0), 0u);
    EXPECT_TRUE(verificacaoEnviaASenha());

    IniFile arquivo(caminhoConfiguracoes());
    configuracoes::resselarSenha(arquivo, pastaDaChave());

    EXPECT_EQ(senhaArmazenada().rfind("v2:", 0), 0u);
    EXPECT_EQ(configuracoes().find(kSenha), std::string::npos);
    forgetKeyringKey();
    EXPECT_TRUE(verificacaoEnviaASenha());
}

TEST_F(Chaveiro, AMissingKeyBlocksThePasswordUntilItIsTypedAgain) {
    gravarConta();
    secretTool(QStringList{"clear"} + kAtributosDaChave);
    ASSERT_EQ(secretTool(QStringList{"search"} + kAtributosDaChave), "");

    esperarSenhaBloqueada();

    // Saving the password again makes a new key.
    gravarConta();
    forgetKeyringKey();
    EXPECT_TRUE(verificacaoEnviaASenha());
}

// The support check opens a value sealed with the keyring's key as the client does, says so, and
// sends the password without ever printing it; with the key gone it names the password's step and
// sends nothing.
TEST_F(Chaveiro, TheAccountCheckOpensTheKeyringsValueOrNamesThePasswordStep) {
    gravarConta();
    const auto conta = [this] {
        QProcess diag;
        diag.start(SENTINAX_DIAG_PATH,
                   {"conta", "--settings", QString::fromStdString(caminhoConfiguracoes())});
        EXPECT_TRUE(diag.waitForFinished(60000));
        const QByteArray saida = diag.readAllStandardOutput();
        const QByteArray erros = diag.readAllStandardError();
        EXPECT_FALSE(saida.contains(kSenha.c_str()));
        EXPECT_FALSE(erros.contains(kSenha.c_str()));
        return QJsonDocument::fromJson(saida).object();
    };

    forgetKeyringKey();
    const QJsonObject aberta = conta();
    EXPECT_EQ(aberta["chave"].toString(), "chaveiro");
    EXPECT_NE(aberta["passo"].toString(), "senha");
    ASSERT_FALSE(servidor.requests().empty());
    EXPECT_NE(servidor.requests().back().body.find(kSenha), std::string::npos);

    secretTool(QStringList{"clear"} + kAtributosDaChave);
    const std::size_t pedidos = servidor.requests().size();
    const QJsonObject bloqueada = conta();
    EXPECT_EQ(bloqueada["chave"].toString(), "chaveiro");
    EXPECT_EQ(bloqueada["passo"].toString(), "senha");
    EXPECT_EQ(servidor.requests().size(), pedidos);
}

// A stopped keyring answers nothing, as one showing its prompt does until the person answers: the
// key is waited for with no time limit of the program's own while the thread's event loop runs,
// and once the keyring answers its key opens what it sealed.
TEST_F(Chaveiro, AKeyringThatDoesNotAnswerYetIsWaitedForWhileTheLoopRuns) {
    const pid_t chaveiro = qEnvironmentVariableIntValue("SENTINAX_TEST_KEYRING_PID");
    ASSERT_GT(chaveiro, 0);
    gravarConta();
    const std::string selada = senhaArmazenada();
    forgetKeyringKey();
    QObject contexto;
    bool pronta = false;

    ASSERT_EQ(::kill(chaveiro, SIGSTOP), 0);
    const KeyringKeySubscription inscricao = prepareKeyringKey(&contexto, [&] { pronta = true; });
    const bool lacoRodou = lacoGirou();
    const bool aindaEsperava = !pronta;
    ::kill(chaveiro, SIGCONT);

    EXPECT_TRUE(lacoRodou);
    EXPECT_TRUE(aindaEsperava);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pronta; }, 20000));
    EXPECT_EQ(senhaDoArquivo(selada, pastaDaChave()), kSenha);
}

class ChaveiroTrancado : public Chaveiro {};

TEST_F(ChaveiroTrancado, ALockedKeyringBlocksThePassword) {
    gravarConta();
    QProcess::execute("gdbus", {"call", "--session", "--dest", "org.freedesktop.secrets",
                                "--object-path", "/org/freedesktop/secrets", "--method",
                                "org.freedesktop.Secret.Service.Lock",
                                "['/org/freedesktop/secrets/collection/login']"});
    ASSERT_TRUE(secretTool(QStringList{"search"} + kAtributosDaChave).contains("locked"));

    esperarSenhaBloqueada();
}

// Where no keyring can answer the file's key serves at once, and reads back.
TEST(SemChaveiro, TheFileKeySealsAtOnce) {
    forgetKeyringKey();
    const auto inicio = Clock::now();
    const std::string selada = senhaParaArquivo(kSenha, pastaDaChave());

    EXPECT_LT(desde(inicio), std::chrono::milliseconds(750));
    EXPECT_EQ(selada.rfind("v1:", 0), 0u);
    EXPECT_EQ(senhaDoArquivo(selada, pastaDaChave()), kSenha);
}

} // namespace
