#include "check/AbrirSite.h"
#include "check/ConsultaPublicacoes.h"
#include "platform/DataProtection.h"
#include "platform/Keyring.h"
#include "platform/KeyringKey.h"
#include "platform/SecretServiceRead.h"
#include "settings/Configuracoes.h"
#include "settings/IniFile.h"
#include "settings/SenhaArmazenada.h"
#include "support/ContaDeTeste.h"
#include "support/PastasDeTeste.h"
#include "support/VoltasDoLaco.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>
#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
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
// Those QtKeychain gives a text value, as the direct read looks for them.
const QMap<QString, QString> kItemDaChave{
    {"server", "Sentinax"}, {"user", "chave"}, {"type", "plaintext"}};

std::string chaveNoChaveiro() {
    return secretTool(QStringList{"lookup"} + kAtributosDaChave).toStdString();
}

void trancarChaveiro() {
    QProcess::execute("gdbus", {"call", "--session", "--dest", "org.freedesktop.secrets",
                                "--object-path", "/org/freedesktop/secrets", "--method",
                                "org.freedesktop.Secret.Service.Lock",
                                "['/org/freedesktop/secrets/collection/login']"});
}

bool libsecretCarregada() {
    QFile mapas("/proc/self/maps");
    if (!mapas.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "cannot read this process's maps";
    return mapas.readAll().contains("libsecret-1.so");
}

// What the keyring answers to a read of nome, however it reads.
std::optional<KeyringReply> lerDoChaveiro(const QString& nome) {
    auto resposta = std::make_shared<std::promise<KeyringReply>>();
    std::future<KeyringReply> lida = resposta->get_future();
    readFromKeyring(nome, [resposta](KeyringReply dada) { resposta->set_value(std::move(dada)); });
    if (lida.wait_for(std::chrono::minutes(1)) != std::future_status::ready) {
        ADD_FAILURE() << "the keyring did not answer";
        return std::nullopt;
    }
    return lida.get();
}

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

// The direct read finds the item QtKeychain wrote for the key, and only that one, and a read of the
// keyring answers what it found.
TEST_F(Chaveiro, TheKeyQtKeychainWroteIsReadStraightFromTheSecretService) {
    gravarConta();
    const std::string gravada = chaveNoChaveiro();
    ASSERT_FALSE(gravada.empty());
    const struct {
        const char* outro; // the attribute that differs, or none
        QString valor;
        bool encontra;
    } casos[] = {
        {nullptr, {}, true},
        {"user", "outra", false},
        {"server", "Outro", false},
        {"type", "base64", false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.outro ? caso.outro : "the key's own attributes");
        QMap<QString, QString> atributos = kItemDaChave;
        if (caso.outro)
            atributos[caso.outro] = caso.valor;

        EXPECT_EQ(readUnlockedSecret(atributos),
                  caso.encontra ? std::optional(gravada) : std::nullopt);
    }

    const std::optional<KeyringReply> lida = lerDoChaveiro("chave");
    ASSERT_TRUE(lida);
    EXPECT_EQ(lida->status, KeyringReply::Status::Done);
    EXPECT_EQ(lida->value, gravada);
}

class ChaveiroTrancado : public Chaveiro {};

TEST_F(ChaveiroTrancado, ALockedKeyringBlocksThePassword) {
    gravarConta();
    trancarChaveiro();
    ASSERT_TRUE(secretTool(QStringList{"search"} + kAtributosDaChave).contains("locked"));

    esperarSenhaBloqueada();
}

// After the test above, which stored the key: the locked item is not the direct read's, and a read
// of the keyring goes to QtKeychain, whose unlock prompt cannot show here.
TEST_F(ChaveiroTrancado, ALockedKeyIsLeftToQtKeychain) {
    trancarChaveiro();
    ASSERT_TRUE(secretTool(QStringList{"search"} + kAtributosDaChave).contains("locked"));

    EXPECT_EQ(readUnlockedSecret(kItemDaChave), std::nullopt);
    const std::optional<KeyringReply> lida = lerDoChaveiro("chave");
    ASSERT_TRUE(lida);
    EXPECT_NE(lida->status, KeyringReply::Status::Done);
    EXPECT_EQ(lida->value, "");
}

// A process's first read of an unlocked item costs no libsecret: the direct read serves it. The
// item is stored as QtKeychain stores a text value.
TEST(LeituraDireta, AnUnlockedItemIsReadWithoutLoadingLibsecret) {
    ASSERT_FALSE(libsecretCarregada());
    QProcess guardar;
    guardar.start("secret-tool", {"store", "--label=Sentinax", "server", "Sentinax", "user",
                                  "leitura-direta", "type", "plaintext"});
    guardar.write("valor-lido");
    guardar.closeWriteChannel();
    ASSERT_TRUE(guardar.waitForFinished(10000));
    ASSERT_EQ(guardar.exitCode(), 0);

    const std::optional<KeyringReply> lida = lerDoChaveiro("leitura-direta");

    ASSERT_TRUE(lida);
    EXPECT_EQ(lida->status, KeyringReply::Status::Done);
    EXPECT_EQ(lida->value, "valor-lido");
    EXPECT_FALSE(libsecretCarregada());
}

// Where no Secret Service runs the direct read finds nothing, and starts none.
TEST(SemChaveiro, TheDirectReadFindsNothing) {
    EXPECT_EQ(readUnlockedSecret(kItemDaChave), std::nullopt);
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
