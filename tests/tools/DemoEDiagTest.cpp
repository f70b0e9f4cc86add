/*
 * Runs the demo publisher and the diagnostic tool as real child processes and judges them by
 * output, error text and exit status. Diag starts the tool once and collects its results;
 * ServicoDemo keeps a publisher running for as long as the object lives; DiagConta adds a saved
 * account for the conta command. Children inherit the environment of the test process, so
 * variables must be set before the child starts. Across the tests status 0 means a record came, 2
 * a failed step, 3 an answer without a record and 64 a usage error.
 */
#include "settings/Configuracoes.h"
#include "settings/IniFile.h"
#include "support/CaminhoConfiguracoes.h"
#include "support/PastasDeTeste.h"
#include "support/RecordingServer.h"
#include "support/ScopedEnvironment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>

namespace {

struct Resultado {
    // Stays -1 when the process did not end normally, so a crash never looks like an exit status
    // of the tool.
    int status = -1;
    std::string saida;
    std::string erros;
};

// Runs sentinax-diag with the arguments, giving it the password on its standard input.
Resultado Diag(const QStringList& argumentos, const std::string& senha = {}) {
    QProcess processo;
    processo.start(SENTINAX_DIAG_PATH, argumentos);
    // EXPECT is used because the ASSERT macros return without a value and do not compile in a
    // function that returns one.
    EXPECT_TRUE(processo.waitForStarted());
    processo.write(QByteArray::fromStdString(senha + "\n"));
    // Closing the channel gives the tool an end of input after the password line, so it cannot
    // wait for more.
    processo.closeWriteChannel();
    EXPECT_TRUE(processo.waitForFinished(60000));
    return {processo.exitStatus() == QProcess::NormalExit ? processo.exitCode() : -1,
            processo.readAllStandardOutput().toStdString(),
            processo.readAllStandardError().toStdString()};
}

// When the text is not a JSON object the test is marked as failed and an empty object is returned,
// so the callers' lookups give empty values instead of crashing.
QJsonObject Json(const std::string& texto) {
    QJsonParseError erro;
    const QJsonDocument documento =
        QJsonDocument::fromJson(QByteArray::fromStdString(texto), &erro);
    EXPECT_TRUE(documento.isObject()) << texto << erro.errorString().toStdString();
    return documento.object();
}

// The demo publisher as a child process, from its first output line to its end.
class ServicoDemo {
public:
    explicit ServicoDemo(const QStringList& argumentos = {}) {
        // The service's error messages go to the test's own error output, where they can be read
        // when a test fails.
        processo_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Port 0 lets the system pick a free port, so services can run side by side; the real
        // address is learned from the first line of output.
        processo_.start(SENTINAX_DEMO_SERVICE_PATH, QStringList{"--port", "0"} + argumentos);
        EXPECT_TRUE(processo_.waitForStarted());
        // One read may bring only part of the line, so the loop goes on until a whole line is
        // there. It gives up when 30 seconds pass without data or the process ends.
        while (!processo_.canReadLine() && processo_.waitForReadyRead(30000)) {
        }
        endereco_ = QString::fromUtf8(processo_.readLine()).trimmed();
    }
    ~ServicoDemo() {
        processo_.terminate();
        // The outcome is kept before kill() is tried, so a service that had to be killed still
        // fails the check below and does not outlive the test.
        const bool terminou = processo_.waitForFinished(30000);
        if (!terminou)
            processo_.kill();
        EXPECT_TRUE(terminou && processo_.exitStatus() == QProcess::NormalExit &&
                    processo_.exitCode() == 0)
            << "the demo service ends cleanly on SIGTERM";
    }

    const QString& endereco() const { return endereco_; }

private:
    QProcess processo_;
    QString endereco_;
};

TEST(DemoEDiag, TheDemoAnnouncesItsServiceOnLoopback) {
    ServicoDemo demo;
    EXPECT_TRUE(demo.endereco().startsWith("http://127.0.0.1:")) << demo.endereco().toStdString();
    EXPECT_TRUE(demo.endereco().endsWith("/ws/quarixAlerta.php"));
}

TEST(DemoEDiag, DiagCallsEveryOperationOfTheDemo) {
    ServicoDemo demo;
    // Kept as a prefix, since the tool takes --endpoint only before the command.
    const QStringList ponto{"--endpoint", demo.endereco()};

    // Version 1.00 is older than the one the demo announces, so code 1 and a download link come
    // back; a later test sends 2.00 and gets code 0.
    const Resultado versao = Diag(ponto + QStringList{"versao", "1.00"});
    EXPECT_EQ(versao.status, 0) << versao.erros;
    EXPECT_EQ(Json(versao.saida).value("Codigo").toString(), "1");
    EXPECT_TRUE(Json(versao.saida).value("LinkDownload").toString().endsWith(".deb"));
    EXPECT_EQ(Json(versao.saida).keys().size(), 5);

    const Resultado login = Diag(ponto + QStringList{"login", "12345", "SP"}, "demo");
    EXPECT_EQ(login.status, 0) << login.erros;
    EXPECT_EQ(Json(login.saida).value("Codigo").toString(), "01");
    EXPECT_EQ(Json(login.saida).value("Plano").toString(), "2");

    // The service did answer, so the exit status is still 0; the refusal is seen only in the
    // record. The wrong password must not be repeated in the output.
    const Resultado recusado = Diag(ponto + QStringList{"login", "12345", "SP"}, "errada");
    EXPECT_EQ(recusado.status, 0);
    EXPECT_EQ(Json(recusado.saida).value("Codigo").toString(), "02");
    EXPECT_EQ(recusado.saida.find("errada"), std::string::npos);

    const Resultado publicacoes =
        Diag(ponto + QStringList{"publicacoes", "2", "12345", "SP", "0", "0"}, "demo");
    EXPECT_EQ(publicacoes.status, 0) << publicacoes.erros;
    EXPECT_EQ(Json(publicacoes.saida).value("Codigo").toString(), "01");
    EXPECT_TRUE(Json(publicacoes.saida).value("Mensagem").toString().contains("|"));
}

TEST(DemoEDiag, TheDemoAnswersFromAScenarioFile) {
    QTemporaryDir pasta;
    const QString cenario = pasta.filePath("cenario.json");
    // The stream closes at the end of this statement, so the scenario is complete before the
    // service starts and reads it.
    std::ofstream(cenario.toStdString())
        << R"({"contas": [{"login": "ana", "senha": "x", "uf": "RJ", "plano": "1"}],
               "publicacoes": {"codigo": "02", "mensagem": "Nenhuma.| "}})";
    ServicoDemo demo({"--scenario", cenario});

    // The login goes in capitals while the scenario has it in small letters, and the code expected
    // is the scenario's own 02.
    const Resultado publicacoes =
        Diag({"--endpoint", demo.endereco(), "publicacoes", "1", "ANA", "RJ", "0", "1"}, "x");
    EXPECT_EQ(publicacoes.status, 0) << publicacoes.erros;
    EXPECT_EQ(Json(publicacoes.saida).value("Codigo").toString(), "02");
}

TEST(DemoEDiag, DiagUsesTheEndpointInForceWithoutOption) {
    ServicoDemo demo;
    QProcess processo;
    // A copy of the present environment with one variable added, so the child keeps the rest and
    // the test process itself is not changed.
    auto ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert("SENTINAX_SERVICE_URL", demo.endereco());
    processo.setProcessEnvironment(ambiente);
    processo.start(SENTINAX_DIAG_PATH, {"versao", "2.00"});
    ASSERT_TRUE(processo.waitForFinished(60000));
    EXPECT_EQ(processo.exitCode(), 0);
    EXPECT_EQ(Json(processo.readAllStandardOutput().toStdString()).value("Codigo").toString(), "0");
}

TEST(DemoEDiag, DiagExitStatusSaysWhatHappened) {
    RecordingServer servidor;
    struct Caso {
        const char* nome;
        int status;
        std::string corpo;
        int saida;
        std::string erro;
    };
    const std::string vazio = "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/"
                              "soap/envelope/\"><SOAP-ENV:Body/></SOAP-ENV:Envelope>";
    // An answer without a record gives status 3 and "null" on the output; failures give status 2,
    // an empty output and one line of error. The fault arrives with HTTP 500, and its faultstring
    // is the text the user must see.
    const Caso casos[] = {
        {"no record", 200, vazio, 3, ""},
        {"HTTP failure", 404, "", 2, "HTTP 404"},
        {"not SOAP", 200, "<html/>", 2, "envelope SOAP"},
        {"fault", 500,
         "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\">"
         "<SOAP-ENV:Body><SOAP-ENV:Fault><faultstring>Servidor em manutenção</faultstring>"
         "</SOAP-ENV:Fault></SOAP-ENV:Body></SOAP-ENV:Envelope>",
         2, "Servidor em manutenção"},
    };
    for (const Caso& caso : casos) {
        servidor.respond(caso.status, caso.corpo);
        const Resultado r = Diag({"--endpoint", QString::fromStdString(servidor.url()),
                                  "publicacoes", "2", "12345", "SP", "0", "0"},
                                 "segredo");
        EXPECT_EQ(r.status, caso.saida) << caso.nome;
        EXPECT_EQ(r.saida, caso.saida == 3 ? "null\n" : "") << caso.nome;
        // The "no record" case has an empty text, which is found in anything; for that case it is
        // the line count below that proves the error output empty.
        EXPECT_NE(r.erros.find(caso.erro), std::string::npos) << caso.nome << ": " << r.erros;
        EXPECT_EQ(std::count(r.erros.begin(), r.erros.end(), '\n'), caso.saida == 2 ? 1 : 0)
            << caso.nome;
        // Output and errors are searched together, so the password may not turn up in either.
        EXPECT_EQ((r.saida + r.erros).find("segredo"), std::string::npos) << caso.nome;
    }

    std::string fechado;
    {
        // The server stops at the end of this block, which leaves an address where nothing listens
        // any more and the connection is refused.
        RecordingServer parado;
        fechado = parado.url();
    }
    const Resultado recusado = Diag({"--endpoint", QString::fromStdString(fechado), "versao"});
    EXPECT_EQ(recusado.status, 2);
    EXPECT_NE(recusado.erros.find("conexão"), std::string::npos) << recusado.erros;
}

TEST(DemoEDiag, UsageErrorsExitWith64) {
    // No arguments, a login without its state, and an unknown command. Asking for help is not an
    // error, so --help ends with 0.
    for (const QStringList& argumentos :
         {QStringList{}, QStringList{"login", "12345"}, QStringList{"ajuda"}}) {
        const Resultado r = Diag(argumentos);
        EXPECT_EQ(r.status, 64) << argumentos.join(' ').toStdString();
        EXPECT_NE(r.erros.find("uso: sentinax-diag"), std::string::npos);
    }
    EXPECT_EQ(Diag({"--help"}).status, 0);
}

// The account of the conta tests, known to the demo publisher started with kCenarioConta.
const std::string kSenhaConta = "Segr3do-da-Conta";
// Must agree with the account in the fixture's scenario, or the demo would not know it. It copies
// kSenhaConta while the program starts, which works because objects of one source file are built
// in the order they are defined.
const configuracoes::ContaAceita kContaSalva{"0",  "1", "ana", QString::fromStdString(kSenhaConta),
                                             "RJ", "",  ""};

// Holds a temporary folder with a scenario that knows kContaSalva, and the ways to store that
// account in a settings file. rodarConta runs the tool against a given address; a test that needs
// the address from somewhere else calls Diag itself.
class DiagConta : public ::testing::Test {
protected:
    DiagConta() {
        // The raw string is cut in two so that the password constant lands between its JSON
        // quotes; it must therefore hold no quote or backslash.
        std::ofstream(pasta.filePath("cenario.json").toStdString())
            << R"({"contas": [{"login": "ana", "senha": ")" << kSenhaConta
            << R"(", "uf": "RJ", "plano": "1", "tipoAcesso": "0"}],
                   "publicacoes": {"codigo": "01", "mensagem": "Há 2 publicações.| "}})";
    }

    // The account as an accepted login stores it: its password sealed with the key file.
    static void contaSelada(IniFile& arquivo) {
        configuracoes::gravarArquivoInicial(arquivo, kContaSalva, pastaDaChave());
    }
    // The same account with another stored password text.
    static void ContaComSenha(IniFile& arquivo, const std::string& armazenada) {
        // The whole account is saved first and only the password text replaced, so a failing case
        // differs from a good one in that single value.
        contaSelada(arquivo);
        arquivo.write("Acesso", "Senha", armazenada);
    }

    // Runs `sentinax-diag conta` against the endpoint in force; checks that neither the
    // password nor its stored text is ever shown.
    Resultado rodarConta(const QString& endpoint, const QStringList& argumentos = {}) {
        ScopedEnvironment ambiente;
        // Set before Diag, since the tool takes the address from the environment it inherits.
        ambiente.set("SENTINAX_SERVICE_URL", endpoint.toStdString());
        const Resultado r = Diag(QStringList{"conta"} + argumentos);
        const std::string tudo = r.saida + r.erros;
        EXPECT_EQ(tudo.find(kSenhaConta), std::string::npos) << tudo;
        const std::string armazenada =
            configuracoes::lerSenhaArmazenada(IniFile(caminho())).toStdString();
        // Searching for an empty text always succeeds at position 0, so the check is made only
        // when the file holds a password.
        if (!armazenada.empty()) {
            EXPECT_EQ(tudo.find(armazenada), std::string::npos) << tudo;
        }
        return r;
    }

    // The path in the test's own folder; the tool reads this file only when it is given with
    // --settings.
    std::string caminho() const { return pasta.filePath("Sentinax.dat").toStdString(); }

    QTemporaryDir pasta;
};

// Found where the client finds it, as the client stores it, opened and sent as a check sends it.
TEST_F(DiagConta, ChecksTheSavedAccountAgainstTheDemo) {
    ServicoDemo demo({"--scenario", pasta.filePath("cenario.json")});
    struct Caso {
        const char* nome;
        std::function<void(IniFile&)> gravar;
        const char* prefixo;
        const char* chave;
    };
    // The prefix is what the stored password must begin with, and chave is what the report must
    // say about the key: "arquivo" for the sealed value, "nenhuma" for the plain one, which needs
    // no key.
    const Caso casos[] = {
        {"sealed with the key file", contaSelada, "v1:", "arquivo"},
        {"plain text of an older version",
         [](IniFile& arquivo) { ContaComSenha(arquivo, kSenhaConta); }, "Segr3do", "nenhuma"},
    };
    for (const Caso& caso : casos) {
        // Each case starts without the file of the one before, so no value is carried over.
        std::filesystem::remove(settingsFilePath());
        IniFile arquivo(settingsFilePath());
        caso.gravar(arquivo);
        // Confirms that the file really holds the form the case is about; otherwise a sealed value
        // could pass for the plain one.
        ASSERT_TRUE(configuracoes::lerSenhaArmazenada(arquivo).startsWith(caso.prefixo));

        // Run without --settings, so the tool has to find the file by itself, and the report must
        // name that same path.
        const Resultado r = rodarConta(demo.endereco());
        EXPECT_EQ(r.status, 0) << caso.nome << ": " << r.saida << r.erros;
        EXPECT_EQ(r.erros, "") << caso.nome;
        const QJsonObject json = Json(r.saida);
        EXPECT_EQ(json["arquivo"].toString().toStdString(), settingsFilePath()) << caso.nome;
        EXPECT_EQ(json["chave"].toString(), caso.chave) << caso.nome;
        // The whole object is compared, so a field too many, such as the password, would fail as
        // well.
        EXPECT_EQ(
            json["conta"].toObject(),
            (QJsonObject{
                {"plano", "1"}, {"login", "ana"}, {"uf", "RJ"}, {"tipo", "0"}, {"semPub", "0"}}))
            << caso.nome;
        EXPECT_EQ(json["endpoint"].toString(), demo.endereco()) << caso.nome;
        EXPECT_TRUE(json["proxy"].isNull()) << caso.nome;
        EXPECT_EQ(json["registro"].toObject()["Codigo"].toString(), "01") << caso.nome;
        // The times are counted from a common start: the total covers the answer, and the
        // connection covers the name lookup. They may be equal on loopback, hence the GE, and tls
        // is null because the address is plain http.
        const QJsonObject tempos = json["tempos"].toObject();
        EXPECT_GT(tempos["total"].toDouble(), 0) << caso.nome;
        EXPECT_GE(tempos["total"].toDouble(), tempos["resposta"].toDouble()) << caso.nome;
        EXPECT_GE(tempos["conexao"].toDouble(), tempos["nome"].toDouble()) << caso.nome;
        EXPECT_TRUE(tempos["tls"].isNull()) << caso.nome;
        QStringList passos;
        for (const QJsonValue& passo : json["passos"].toArray()) {
            EXPECT_TRUE(passo["ok"].toBool()) << caso.nome;
            passos << passo["passo"].toString();
        }
        // Joining the names checks the order of the steps and that none is missing or extra, all
        // in one comparison.
        EXPECT_EQ(passos.join(' '), "arquivo conta senha proxy chamada") << caso.nome;
        // The top-level passo names the step that failed, so a good run must not have it.
        EXPECT_FALSE(json.contains("passo")) << caso.nome;
    }
    // The file is in the place shared by the tests, so it is taken away for those that run after
    // this one.
    std::filesystem::remove(settingsFilePath());
}

TEST_F(DiagConta, NamesTheStepThatFails) {
    ServicoDemo demo({"--scenario", pasta.filePath("cenario.json")});
    RecordingServer semRegistro;
    semRegistro.respond(200, "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/"
                             "soap/envelope/\"><SOAP-ENV:Body/></SOAP-ENV:Envelope>");
    std::string fechado;
    {
        RecordingServer parado;
        // Read before the server goes away at the end of the block; the port then refuses the
        // connection.
        fechado = parado.url("/ws");
    }
    struct Caso {
        const char* nome;
        std::function<void(IniFile&)> gravar; // empty: no file
        QString endpoint;
        int status;
        const char* passo; // empty: no failure
        const char* erro;
    };
    // The cases go in the order of the tool's own steps: file, account, password, call. The last
    // one gets through them all and only finds no record in the answer.
    const Caso casos[] = {
        {"missing file", {}, demo.endereco(), 2, "arquivo", "não existe"},
        {"no account",
         [](IniFile& arquivo) {
             // Saving only the notification choice gives a file that exists but has no account, so
             // the file step passes and the account step fails.
             configuracoes::gravarComTudo(
                 arquivo, configuracoes::Notificacoes{configuracoes::ModoAviso::Alerta,
                                                      std::chrono::seconds(10)});
         },
         demo.endereco(), 2, "conta", "nenhuma conta salva"},
        {"damaged sealed value", [](IniFile& arquivo) { ContaComSenha(arquivo, "v1:AAAA"); },
         demo.endereco(), 2, "senha", "arquivo"},
        {"sealed with a keyring key that is not there",
         [](IniFile& arquivo) { ContaComSenha(arquivo, "v2:AAAA"); }, demo.endereco(), 2, "senha",
         "chaveiro"},
        {"unreachable endpoint", contaSelada, QString::fromStdString(fechado), 2, "chamada",
         "conexão"},
        {"no record", contaSelada, QString::fromStdString(semRegistro.url("/ws")), 3, "", ""},
    };
    for (const Caso& caso : casos) {
        std::filesystem::remove(caminho());
        // The first case has no function to call, so its file stays missing after the removal.
        if (caso.gravar) {
            IniFile arquivo(caminho());
            caso.gravar(arquivo);
        }
        const Resultado r =
            rodarConta(caso.endpoint, {"--settings", QString::fromStdString(caminho())});
        EXPECT_EQ(r.status, caso.status) << caso.nome << ": " << r.saida << r.erros;
        const QJsonObject json = Json(r.saida);
        // When no step failed the key is absent and reads as an empty text, which equals the empty
        // passo of the last case.
        EXPECT_EQ(json["passo"].toString(), caso.passo) << caso.nome;
        const QJsonArray passos = json["passos"].toArray();
        ASSERT_FALSE(passos.isEmpty()) << caso.nome;
        // The tool stops at the failing step, so the last entry of the list is the one to look at.
        const QJsonValue ultimo = passos.last();
        if (*caso.passo) {
            EXPECT_EQ(ultimo["passo"].toString(), caso.passo) << caso.nome;
            EXPECT_FALSE(ultimo["ok"].toBool()) << caso.nome;
            EXPECT_TRUE(json["erro"].toString().contains(caso.erro)) << caso.nome;
            // A match at position 0 means the error output starts with the tool's name and the
            // step, for example "sentinax-diag: senha: ".
            EXPECT_EQ(r.erros.rfind(std::string("sentinax-diag: ") + caso.passo + ": ", 0), 0u)
                << caso.nome << ": " << r.erros;
            EXPECT_FALSE(json.contains("registro")) << caso.nome;
        } else {
            EXPECT_TRUE(ultimo["ok"].toBool()) << caso.nome;
            // The key must be present and null: the call was made but brought no record. When a
            // step fails the key is left out instead.
            EXPECT_TRUE(json.contains("registro") && json["registro"].isNull()) << caso.nome;
            EXPECT_EQ(r.erros, "") << caso.nome;
        }
    }
}

// A proxy from the environment, as libproxy gives it to the client, on a port where nothing
// listens: the call goes there and fails.
TEST_F(DiagConta, ReportsTheProxyTheCallGoesThrough) {
    std::string proxy;
    {
        RecordingServer parado;
        // The address without a path is the form a proxy variable takes; its port is closed once
        // the block ends.
        proxy = parado.url("");
    }
    ScopedEnvironment ambiente;
    // Programs differ in which spelling they read, so both are set, for http and for https.
    for (const char* nome : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY"})
        ambiente.set(nome, proxy);
    // Exceptions or a general proxy set on the machine running the tests could send the call
    // another way.
    for (const char* nome : {"no_proxy", "NO_PROXY", "all_proxy", "ALL_PROXY"})
        ambiente.unset(nome);
    IniFile arquivo(caminho());
    contaSelada(arquivo);

    // The host is a name reserved for examples, so no real service is called even if the proxy
    // were ignored.
    const Resultado r = rodarConta("http://publicacoes.sentinax.example/ws/quarixAlerta.php",
                                   {"--settings", QString::fromStdString(caminho())});
    EXPECT_EQ(r.status, 2) << r.saida << r.erros;
    const QJsonObject json = Json(r.saida);
    EXPECT_EQ(json["proxy"].toString().toStdString(), proxy);
    EXPECT_EQ(json["passo"].toString(), "chamada");
    const std::string porta = proxy.substr(proxy.rfind(':') + 1);
    EXPECT_TRUE(json["erro"].toString().contains(QString::fromStdString(porta))) << r.saida;
}

// Over an office's system settings the account is read as the client reads it, its locked state
// the office's over a stale one of the user's, and the call goes to the office's Servidor.
TEST_F(DiagConta, ReadsTheAccountAndTheEndpointAsTheOfficesSettingsGiveThem) {
    ServicoDemo demo({"--scenario", pasta.filePath("cenario.json")});
    const std::string xdg = pasta.filePath("xdg").toStdString();
    // The office's settings are looked for in a Sentinax folder under the directory that
    // XDG_CONFIG_DIRS names below.
    std::filesystem::create_directories(xdg + "/Sentinax");
    // Gives the state RJ and locks it through Bloqueadas, which names entries as section/key;
    // Servidor holds the demo's address.
    std::ofstream(xdg + "/Sentinax/Sentinax.dat", std::ios::binary)
        << "[Acesso]\r\nUF=RJ\r\n[Sistema]\r\nServidor=" << demo.endereco().toStdString()
        << "\r\nBloqueadas=Acesso/UF\r\n";
    IniFile arquivo(caminho());
    contaSelada(arquivo);
    // The user's own file now disagrees with the office's. The demo's account is in RJ, so the
    // report must show RJ and the call must find that account.
    arquivo.write("Acesso", "UF", "SP");
    ScopedEnvironment ambiente;
    // Without the variable the address has to come from the office's Servidor.
    ambiente.unset("SENTINAX_SERVICE_URL");
    ambiente.set("XDG_CONFIG_DIRS", xdg);

    // Diag is called directly because rodarConta would set the variable just removed; this is why
    // the password check is repeated at the end.
    const Resultado r = Diag({"conta", "--settings", QString::fromStdString(caminho())});

    EXPECT_EQ(r.status, 0) << r.saida << r.erros;
    const QJsonObject json = Json(r.saida);
    EXPECT_EQ(json["endpoint"].toString(), demo.endereco());
    EXPECT_EQ(json["conta"].toObject()["uf"].toString(), "RJ");
    EXPECT_EQ(json["registro"].toObject()["Codigo"].toString(), "01");
    EXPECT_EQ((r.saida + r.erros).find(kSenhaConta), std::string::npos);
}

} // namespace
