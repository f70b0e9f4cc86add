/*
 * Runs the update flow against a local HTTP server that plays both the version service and the
 * download host. A test sets the version answer, queues the button to press, runs the check, and
 * then compares the boxes seen, the requests recorded and the files left in the Desktop folder.
 * The flow reports its end by a signal, so the helpers run events until the signal has filled
 * `fim`. The settings file and the Desktop folder are paths shared by the tests, so they are
 * prepared before each one and removed after it.
 */
#include "app/Apresentador.h"
#include "app/FluxoAtualizacao.h"
#include "app/Rede.h"
#include "platform/HttpDownload.h"
#include "service/ServicoQuarix.h"
#include "settings/ArquivoConfiguracoes.h"
#include "settings/IniFile.h"
#include "support/Arquivos.h"
#include "support/CaminhoConfiguracoes.h"
#include "support/PastasDeTeste.h"
#include "support/RecordingServer.h"
#include "support/RegistroCapturado.h"
#include "support/ScopedEnvironment.h"
#include "support/SoapVersionAnswer.h"
#include "support/ui/CaixasGravadas.h"
#include "update/BaixarArquivo.h"
#include "update/ModoAtualizacao.h"

#include <QDir>
#include <QRegularExpression>
#include <QTest>
#include <QThreadPool>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <regex>

namespace {

const std::string kInstalador = "conteúdo do instalador";
// Boxes are recorded as "title|message". Both halves of this one come from the service's answer
// built in `responder`, so the two must be changed together.
const QString kOferta = "Nova versão|Baixe a versão 2.1 do Sentinax.";
const QString kDownloadConcluido =
    "Download concluído!|O arquivo atualizado foi posto em sua área de trabalho. Para instalar a "
    "nova versão, execute \"Sentinax-2.1.exe\"";
const QString kJaBaixado = "Você já fez o download da atualização!|Para substituir a versão atual "
                           "pela mais recente, é necessário executar o arquivo Sentinax-2.1.exe, "
                           "que foi posto em sua área de trabalho.";
const QString kPeloPacote = "Atualização obrigatória do Sentinax|Uma nova versão do Sentinax é "
                            "obrigatória e deve ser instalada pelo gerenciador de pacotes do "
                            "sistema. Peça à equipe de TI do escritório para atualizá-lo.";
const QString kErroVerificacao =
    "Erro ao tentar verificar a atualização do Sentinax!|Talvez seja por causa do firewall de sua "
    "máquina. Peça ao administrador da rede para verificar o que houve.";

// The publisher: getVersao answers with `resposta`, the installer is served under /instalador/.
class VerificarAtualizacaoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A settings file left by an interrupted run must not supply the version, so the file
        // starts from nothing and gets only the key written at the end of this method.
        std::filesystem::remove(settingsFilePath());
        std::filesystem::create_directories(mesa);
        ambiente.set("SENTINAX_SERVICE_URL", servidor.url());
        servidor.handle([this](const httplib::Request& pedido, httplib::Response& resposta) {
            if (pedido.method == "POST") {
                resposta.set_content(soapVersionAnswer(respostaAtual()), "text/xml");
            } else if (pedido.path == "/instalador/Lento.exe") {
                // Announces 1 MiB but sends 1024 bytes every 20 ms, so the whole transfer would
                // take 1024 steps, about 20 seconds. That leaves time to cancel in the middle. The
                // wait returns false when the server stops, which ends the transfer early.
                resposta.set_content_provider(1 << 20, "application/octet-stream",
                                              [this](size_t, size_t, httplib::DataSink& sink) {
                                                  sink.write(std::string(1024, 'p').data(), 1024);
                                                  return servidor.waitUnlessStopping(
                                                      std::chrono::milliseconds(20));
                                              });
            } else if (pedido.path == "/instalador/Sentinax-2.1.exe") {
                resposta.set_content(kInstalador, "application/octet-stream");
            } else {
                // Gives the failed download its case: "/instalador/Ausente.exe" ends here.
                resposta.status = 404;
            }
        });
        IniFile(settingsFilePath()).write("QuarixAlerta", "Versao", "2.00");
    }

    void TearDown() override {
        // Work still in the pool could be writing into the folder, so it has to end before the
        // folder is removed.
        trabalhos.waitForDone();
        std::filesystem::remove_all(mesa);
        std::filesystem::remove(settingsFilePath());
    }

    void responder(const std::string& codigo, const std::string& link) {
        // The test changes the answer on its own thread while the server's handler may read it on
        // another, so both sides take the mutex.
        std::lock_guard trava(mutex);
        versao = {codigo, "Nova versão", "Baixe a versão 2.1 do Sentinax.", link, "2.1"};
    }
    RetornoGetVersao respostaAtual() {
        // Returns a copy, so the lock is not held while the response is built.
        std::lock_guard trava(mutex);
        return versao;
    }

    std::vector<std::string> versoesEnviadas() const {
        std::vector<std::string> versoes;
        // Takes the first Versao element of the body, with or without attributes. An empty element
        // still matches and gives "", which is how a missing version is told from a request that
        // was not made.
        const std::regex elemento("<Versao[^>]*>([^<]*)</Versao>");
        for (const RecordedRequest& pedido : servidor.requests()) {
            std::smatch achado;
            if (pedido.method == "POST" && std::regex_search(pedido.body, achado, elemento))
                versoes.push_back(achado[1]);
        }
        return versoes;
    }
    int downloadsPedidos() const {
        int downloads = 0;
        // Counts requests as they arrive, whatever the answer was: a GET answered with 404 is
        // counted too.
        for (const RecordedRequest& pedido : servidor.requests())
            downloads += pedido.method == "GET";
        return downloads;
    }
    std::vector<std::string> arquivosNaMesa() const {
        std::vector<std::string> nomes;
        // The iterator gives entries in no fixed order, so comparing the result with a list is
        // only dependable while at most one file is expected.
        for (const auto& entrada : std::filesystem::directory_iterator(mesa))
            nomes.push_back(entrada.path().filename().string());
        return nomes;
    }

    // Must stay above `instalador`, which is built from it: members are initialised in the order
    // they are declared.
    const std::filesystem::path mesa = pastasDeTeste().home + "/Desktop";
    const std::filesystem::path instalador = mesa / "Sentinax-2.1.exe";
    RecordingServer servidor;
    ScopedEnvironment ambiente;
    CaixasGravadas caixas;
    // The version check as the client runs it on the file as it is now: proxies and downloads
    // over 127.0.0.1, off this thread, whose events run until it is over. The flow of the usual
    // installation unless the test names another.
    // True when the answer demands that the application end.
    bool verificarAtualizacao(ModoAtualizacao modo = ModoAtualizacao::Proprio) {
        iniciarVerificacao(modo);
        return concluir(modo);
    }
    // Kept apart from `concluir` so that a test can act while the check is under way, as the one
    // that cancels a download does.
    void iniciarVerificacao(ModoAtualizacao modo = ModoAtualizacao::Proprio) {
        // The settings are read again for each check, so a version changed through IniFile between
        // two checks is the one that is sent.
        ArquivoConfiguracoes arquivo(settingsFilePath(), pastaDaChave());
        arquivo.carregar();
        // Without this, the result of an earlier check in the same test would make `concluir`
        // return at once.
        fim.reset();
        // The flow is also the context object, so the lambda runs on the thread the flow lives in,
        // the test's own, and `fim` needs no lock.
        QObject::connect(&fluxoDo(modo), &FluxoAtualizacao::concluido, &fluxoDo(modo),
                         [this](bool encerrar) { fim = encerrar; });
        fluxoDo(modo).iniciar([] { return obterServico(Rede::enderecoConfigurado()); },
                              [](const std::string& endereco, const std::string& destino,
                                 const ProgressoDownload& progresso) {
                                  downloadToFile(endereco, destino, kDownloadLimits, progresso);
                              },
                              arquivo.versao().toStdString(), pastasDeTeste().home);
    }
    bool concluir(ModoAtualizacao modo = ModoAtualizacao::Proprio) {
        // Runs events while it waits, which the signal needs in order to be delivered. After 30
        // seconds the expectation fails but the method goes on, so the return below uses false
        // where `fim` is still empty.
        EXPECT_TRUE(QTest::qWaitFor([this] { return fim.has_value(); }, 30000));
        // Each start makes a new connection. Dropping it here keeps a test that checks several
        // times from running the handlers of earlier checks as well.
        QObject::disconnect(&fluxoDo(modo), &FluxoAtualizacao::concluido, nullptr, nullptr);
        return fim.value_or(false);
    }
    FluxoAtualizacao& fluxoDo(ModoAtualizacao modo) {
        switch (modo) {
        case ModoAtualizacao::PeloPacote:
            return fluxoPeloPacote;
        case ModoAtualizacao::InstaladoPorPacote:
            return fluxoInstaladoPorPacote;
        // Leaves the switch for the return below. With no default label, a compiler can warn when
        // a new mode is added and not handled here.
        case ModoAtualizacao::Proprio:
            break;
        }
        return fluxo;
    }

    // The pool and the presenter are passed to the three flows, so they are declared first: they
    // are built before the flows and destroyed after them.
    QThreadPool trabalhos;
    const Apresentador apresentador{caixas};
    FluxoAtualizacao fluxo{trabalhos, apresentador, ModoAtualizacao::Proprio};
    FluxoAtualizacao fluxoPeloPacote{trabalhos, apresentador, ModoAtualizacao::PeloPacote};
    FluxoAtualizacao fluxoInstaladoPorPacote{trabalhos, apresentador,
                                             ModoAtualizacao::InstaladoPorPacote};
    // Empty until the flow tells its end, then holds whether the application must end. The empty
    // state is what tells "still running" from "ended with false".
    std::optional<bool> fim;

private:
    std::mutex mutex;
    RetornoGetVersao versao;
};

// One row of the table below: the service's answer, the user's press and the state of the folder,
// followed by the boxes and the result expected from them.
struct CasoOferta {
    std::string nome;
    // Compared as text, not as a number: "0" shows no box, while "00" is offered like "1". Code
    // "2" demands the update.
    std::string codigo;
    // Object name of the button to press, empty in the rows where no box is expected to ask for
    // one.
    QString botao;
    // Whether a file with the installer's name is in the folder before the check starts.
    bool jaNaMesa;
    QStringList caixasVistas;
    bool fim;
    ModoAtualizacao modo = ModoAtualizacao::Proprio;
};
// GoogleTest finds this by the type of its argument, so it has to stay in the namespace of
// CasoOferta. Failures then print the row's name instead of the bytes of the struct.
void PrintTo(const CasoOferta& caso, std::ostream* saida) {
    *saida << caso.nome;
}

class OfertaTest : public VerificarAtualizacaoTest,
                   public ::testing::WithParamInterface<CasoOferta> {};

// Row DemandedAlreadyDownloaded shows the path: code "2" brings the offer, btnSim accepts it, the
// file is already there, so kJaBaixado is shown, no GET is sent, the old content stays and the
// result is still true.
TEST_P(OfertaTest, OffersDownloadsAndEndsAsTheCodeAndTheAnswerSay) {
    const CasoOferta& caso = GetParam();
    responder(caso.codigo, servidor.url("/instalador/Sentinax-2.1.exe"));
    if (caso.jaNaMesa)
        std::ofstream(instalador) << "versão anterior";
    // A single press is queued even for rows that expect two boxes: the offer takes it, and the
    // message that follows is only recorded.
    caixas.answer({caso.botao});

    const bool fim = verificarAtualizacao(caso.modo);

    EXPECT_EQ(caixas.seen(), caso.caixasVistas);
    // Where the package manager alone brings new versions, the service is not even asked.
    if (caso.modo == ModoAtualizacao::PeloPacote)
        EXPECT_TRUE(servidor.requests().empty());
    else
        EXPECT_EQ(versoesEnviadas().size(), 1u);
    // The box that announces the end of a download decides what else to expect, so the number of
    // GETs and the file's content follow from the row alone.
    const bool baixado = caso.caixasVistas.contains(kDownloadConcluido);
    EXPECT_EQ(downloadsPedidos(), baixado ? 1 : 0);
    if (caso.jaNaMesa || baixado) {
        EXPECT_EQ(arquivosNaMesa(), std::vector<std::string>{"Sentinax-2.1.exe"});
        // A file already in the folder must keep its old content, which shows that it was not
        // overwritten. A new one must equal what the server sent.
        EXPECT_EQ(lerArquivo(instalador), caso.jaNaMesa ? "versão anterior" : kInstalador);
    } else {
        EXPECT_TRUE(arquivosNaMesa().empty());
    }
    EXPECT_EQ(fim, caso.fim);
}

// The last argument names each test after its row. GoogleTest accepts only letters, digits and
// underscores there, and the names must differ from each other.
INSTANTIATE_TEST_SUITE_P(
    Respostas, OfertaTest,
    ::testing::Values(
        CasoOferta{"Current", "0", "", false, {}, false},
        CasoOferta{"OfferedDeclined", "1", "btnNao", false, {kOferta}, false},
        CasoOferta{"OfferedClosed", "1", "btnFechar", false, {kOferta}, false},
        CasoOferta{"OfferedAccepted", "1", "btnSim", false, {kOferta, kDownloadConcluido}, false},
        CasoOferta{
            "OtherCodeAccepted", "00", "btnSim", false, {kOferta, kDownloadConcluido}, false},
        CasoOferta{"OfferedAlreadyDownloaded", "1", "btnSim", true, {kOferta, kJaBaixado}, false},
        CasoOferta{"DemandedDeclined", "2", "btnNao", false, {kOferta}, true},
        CasoOferta{"DemandedAccepted", "2", "btnSim", false, {kOferta, kDownloadConcluido}, true},
        CasoOferta{"DemandedAlreadyDownloaded", "2", "btnSim", true, {kOferta, kJaBaixado}, true},
        // Installed from the system's package: a demanded update is only told, and the program
        // goes on; an offered one is offered as ever.
        CasoOferta{"PackageDemanded",
                   "2",
                   "btnFechar",
                   false,
                   {kPeloPacote},
                   false,
                   ModoAtualizacao::InstaladoPorPacote},
        CasoOferta{"PackageDemandedAlreadyDownloaded",
                   "2",
                   "btnFechar",
                   true,
                   {kPeloPacote},
                   false,
                   ModoAtualizacao::InstaladoPorPacote},
        CasoOferta{"PackageOfferedAccepted",
                   "1",
                   "btnSim",
                   false,
                   {kOferta, kDownloadConcluido},
                   false,
                   ModoAtualizacao::InstaladoPorPacote},
        CasoOferta{
            "PackageCurrent", "0", "", false, {}, false, ModoAtualizacao::InstaladoPorPacote},
        // The office's settings leave updates to the package manager: nothing is asked or shown.
        CasoOferta{"PackageManagerAloneDemanded",
                   "2",
                   "btnSim",
                   false,
                   {},
                   false,
                   ModoAtualizacao::PeloPacote},
        CasoOferta{"PackageManagerAloneOffered",
                   "1",
                   "btnSim",
                   false,
                   {},
                   false,
                   ModoAtualizacao::PeloPacote}),
    [](const auto& info) { return info.param.nome; });

TEST_F(VerificarAtualizacaoTest, SendsTheInstalledVersionUnchangedAndEmptyWhenMissing) {
    responder("0", "");
    // The space in front is not part of the version that goes out, while the one inside is kept:
    // the service receives "2.00 beta".
    IniFile(settingsFilePath()).write("QuarixAlerta", "Versao", " 2.00 beta");
    EXPECT_FALSE(verificarAtualizacao());
    IniFile(settingsFilePath()).remove("QuarixAlerta", "Versao");
    EXPECT_FALSE(verificarAtualizacao());

    EXPECT_EQ(versoesEnviadas(), (std::vector<std::string>{"2.00 beta", ""}));
    // The check must not write a default version back in place of the missing key.
    EXPECT_EQ(IniFile(settingsFilePath()).read("QuarixAlerta", "Versao"), "");
    EXPECT_TRUE(caixas.seen().isEmpty());
}

TEST_F(VerificarAtualizacaoTest, AFailedDownloadIsNotReportedAndLeavesNoFile) {
    // Only web addresses are fetched: another scheme fails like a missing file.
    for (const std::string& link :
         {servidor.url("/instalador/Ausente.exe"), std::string("file:///etc/hostname")}) {
        responder("1", link);
        caixas.answer({"btnSim"});
        EXPECT_FALSE(verificarAtualizacao());
    }

    // Only the two offers appear: neither failure adds an error box or the message of a finished
    // download.
    EXPECT_EQ(caixas.seen(), (QStringList{kOferta, kOferta}));
    // The single GET is the one for the missing file; the file: link never becomes a request to
    // the server.
    EXPECT_EQ(downloadsPedidos(), 1);
    // Had the file: link been copied from the local disk, a file would show up here.
    EXPECT_TRUE(arquivosNaMesa().empty());
}

TEST_F(VerificarAtualizacaoTest, TheDownloadTellsItsProgressAndACancelLeavesNothingBehind) {
    responder("2", servidor.url("/instalador/Lento.exe"));
    caixas.answer({"btnSim"});
    QString nome;
    std::vector<std::pair<quint64, quint64>> progresso;
    QObject::connect(&fluxo, &FluxoAtualizacao::downloadIniciado,
                     [&](const QString& arquivo) { nome = arquivo; });
    QObject::connect(&fluxo, &FluxoAtualizacao::progresso, [&](quint64 recebidos, quint64 total) {
        progresso.emplace_back(recebidos, total);
    });
    iniciarVerificacao();
    // Waits for four of the server's 1024-byte pieces, so that the cancel comes when part of the
    // file has already been received.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !progresso.empty() && progresso.back().first >= 4096; }, 30000));
    EXPECT_EQ(nome, "Lento.exe");
    // The total comes from the length the server announced, 1048576 bytes, not from what has
    // arrived so far.
    EXPECT_EQ(progresso.back().second, quint64{1} << 20);
    EXPECT_FALSE(fim.has_value());

    fluxo.cancelarDownload();
    // A demanded update the user stopped still ends the program, as one declined does.
    EXPECT_TRUE(concluir());
    EXPECT_EQ(caixas.seen(), QStringList{kOferta});
    // The part received before the cancel must be gone as well.
    EXPECT_TRUE(arquivosNaMesa().empty());
}

TEST_F(VerificarAtualizacaoTest, ALinkWithoutAPlainFileNameDownloadsNothing) {
    // The first link has nothing after its last slash, and "." and ".." name folders. With ".."
    // the destination would even leave the Desktop folder for the one above it.
    for (const char* caminho : {"/instalador/", "/instalador/..", "/instalador/."}) {
        responder("1", servidor.url(caminho));
        caixas.answer({"btnSim"});
        EXPECT_FALSE(verificarAtualizacao());
    }

    EXPECT_EQ(caixas.seen(), (QStringList{kOferta, kOferta, kOferta}));
    // The offer is shown and accepted, but the name is refused before any request for the file is
    // sent.
    EXPECT_EQ(downloadsPedidos(), 0);
    EXPECT_TRUE(arquivosNaMesa().empty());
}

TEST_F(VerificarAtualizacaoTest, EachCheckLeavesOneLineInTheLog) {
    RegistroCapturado registro;
    responder("1", servidor.url("/instalador/Sentinax-2.1.exe"));
    caixas.answer({"btnNao"});
    verificarAtualizacao();
    // From here on the version request itself is answered with 404, which gives the second line.
    // The third check, in PeloPacote mode, logs its line without asking.
    servidor.respond(404, "");
    verificarAtualizacao();
    verificarAtualizacao(ModoAtualizacao::PeloPacote);

    const QStringList linhas = registro.linhas("sentinax.update");
    // Stops the test when lines are missing, since the loop below indexes three of them.
    ASSERT_EQ(linhas.size(), 3) << linhas.join('\n').toStdString();
    // The elapsed time varies from run to run, so it is matched as \d+ and the rest of the line
    // literally, from start to end.
    const QString padroes[] = {
        R"(^verificação da versão "2\.00": atualização oferecida, código "1", \d+ ms$)",
        R"(^verificação da versão "2\.00": falha \(status HTTP\), \d+ ms$)",
        "^verificação da versão desligada: as novas versões vêm pelo gerenciador de pacotes do "
        "sistema$",
    };
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(QRegularExpression(padroes[i]).match(linhas[i]).hasMatch())
            << linhas[i].toStdString();
}

// A raw HTTP answer that takes the place of the usual version answer.
struct CasoFalha {
    std::string nome;
    int status;
    std::string corpo;
};
void PrintTo(const CasoFalha& caso, std::ostream* saida) {
    *saida << caso.nome;
}

class FalhaServicoTest : public VerificarAtualizacaoTest,
                         public ::testing::WithParamInterface<CasoFalha> {};

// A check that fails shows one box and returns false: not knowing the version must not end the
// program.
TEST_P(FalhaServicoTest, ShowsTheErrorBoxAndGoesOnRunning) {
    servidor.respond(GetParam().status, GetParam().corpo);

    EXPECT_FALSE(verificarAtualizacao());

    EXPECT_EQ(caixas.seen(), QStringList{kErroVerificacao});
}

// Only the opening tags: each case that uses it adds its own content and closes Body and Envelope.
const std::string kEnvelope = "<SOAP-ENV:Envelope "
                              "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                              "<SOAP-ENV:Body>";

// NotSoap and NoRecord come with status 200, so the status alone does not make an answer good: the
// body has to hold a version record.
INSTANTIATE_TEST_SUITE_P(
    Falhas, FalhaServicoTest,
    ::testing::Values(
        CasoFalha{"NotFound", 404, ""}, CasoFalha{"NotSoap", 200, "<html/>"},
        CasoFalha{"NoRecord", 200, kEnvelope + "</SOAP-ENV:Body></SOAP-ENV:Envelope>"},
        CasoFalha{"Fault", 500,
                  kEnvelope + "<SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode>"
                              "<faultstring>indisponível</faultstring></SOAP-ENV:Fault>"
                              "</SOAP-ENV:Body></SOAP-ENV:Envelope>"}),
    [](const auto& info) { return info.param.nome; });

TEST_F(VerificarAtualizacaoTest, AnUnreachableServiceShowsTheErrorBoxAndGoesOnRunning) {
    std::string enderecoFechado;
    {
        // The server lives only for this block. Its address stays well formed, but nothing listens
        // there when the check runs.
        RecordingServer encerrado;
        enderecoFechado = encerrado.url();
    }
    // Replaces the address set in SetUp, so it has to come before the check starts.
    ambiente.set("SENTINAX_SERVICE_URL", enderecoFechado);

    EXPECT_FALSE(verificarAtualizacao());

    EXPECT_EQ(caixas.seen(), QStringList{kErroVerificacao});
}

} // namespace
