/*
 * Checks what the main window's header does with a logo fetched over HTTP: which bytes it shows,
 * where they are stored, what the user is told and what is logged. Each test sets the recording
 * server's answer, calls baixarLogo(), which waits for the client to settle, and then compares the
 * label, the cached file, the message boxes or the requests. The fixture gives the process
 * temporary settings, cache and current directories, which have to be in place before the client
 * is created.
 */
#include "support/Arquivos.h"
#include "support/JpegDeTeste.h"

#include "app/ClienteSentinax.h"
#include "app/ui/JanelaPrincipal.h"
#include "platform/widgets/FlatImageButton.h"
#include "platform/widgets/Pictures.h"
#include "settings/IniFile.h"
#include "support/CaminhoConfiguracoes.h"
#include "support/Controles.h"
#include "support/RecordingServer.h"
#include "support/RegistroCapturado.h"
#include "support/ScopedEnvironment.h"
#include "support/ui/AguardarCliente.h"
#include "support/ui/ModalAnswerer.h"

#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QString kProblemaConexao = "Problema na conexão|Erro ao conectar com o servidor";

// The main window's header in a settings folder, a cache folder and a current directory of its
// own, with the logo served from 127.0.0.1.
class BaixarLogoTest : public ::testing::Test {
protected:
    BaixarLogoTest() {
        ambiente.set("SENTINAX_SETTINGS_DIR", pastaConfiguracoes.path().toStdString());
        ambiente.set("SENTINAX_SERVICE_URL", servidor.url());
        ambiente.set("XDG_CACHE_HOME", pastaCache.path().toStdString());
        pastaAnterior = QDir::currentPath();
        QDir::setCurrent(pastaAtual.path());
        cliente = std::make_unique<ClienteSentinax>();
        cliente->criarJanelaPrincipal(false);
        aguardarCliente(*cliente);
        janela = cliente->janelaPrincipal();
        // The header is built for a window in sight.
        janela->show();
        // Boxes shown during start-up are counted here and skipped by caixasMostradas(), so a test
        // sees just those its own calls raised.
        caixasAntes = caixas.seen().size();
        enderecoDoLogo(servidor.url("/logo.jpg"));
    }
    ~BaixarLogoTest() override {
        // The client goes first, while its folders and server still exist. The directory is
        // restored before the members are destroyed, so the process does not stand in pastaAtual
        // when that folder is removed.
        cliente.reset();
        QDir::setCurrent(pastaAnterior);
    }

    void enderecoDoLogo(const std::string& endereco) {
        // carregar() has the running client read the file again, so the next baixarLogo() uses the
        // new address.
        IniFile(settingsFilePath()).write("Acesso", "UrlImagem", endereco);
        cliente->arquivoConfiguracoes().carregar();
    }
    void baixarLogo() {
        cliente->baixarLogo();
        aguardarCliente(*cliente);
    }
    void servir(const std::string& bytes) { servidor.respond(200, bytes, "image/jpeg"); }

    QStringList caixasMostradas() const { return caixas.seen().mid(caixasAntes); }
    // Where the downloaded logo belongs: the user's cache folder.
    std::string arquivoLogo() const {
        return pastaCache.filePath("Sentinax/Logo.jpg").toStdString();
    }
    std::string logoGravado() const { return lerArquivo(arquivoLogo()); }
    bool pastaAtualVazia() const {
        // Hidden entries count too, so a dot file left behind also fails the check.
        return QDir(pastaAtual.path())
            .isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
    int pedidosDoLogo() const {
        int pedidos = 0;
        for (const RecordedRequest& pedido : servidor.requests())
            pedidos += pedido.path == "/logo.jpg";
        return pedidos;
    }
    // The header as the user sees it.
    QImage cabecalho() const { return controle<QLabel>(janela, "imgLogo")->grab().toImage(); }
    // Qt paints siblings in the order of their parent's child list, later ones on top, so a
    // greater index means nearer to the user. A widget that is not a direct child of the window
    // gives -1.
    int camada(const QWidget* controle) const {
        return janela->children().indexOf(const_cast<QWidget*>(controle));
    }

    QTemporaryDir pastaConfiguracoes;
    QTemporaryDir pastaCache;
    QTemporaryDir pastaAtual;
    QString pastaAnterior;
    RecordingServer servidor;
    ScopedEnvironment ambiente;
    ModalAnswerer caixas;
    std::unique_ptr<ClienteSentinax> cliente;
    JanelaPrincipal* janela = nullptr;
    int caixasAntes = 0;
};

TEST_F(BaixarLogoTest, AJpegIsSavedInTheCacheAndShownAboveTheBackground) {
    const std::string jpeg = codificarJpeg(imagemLisa(200, 30, QColor(20, 160, 60)));
    servir(jpeg);

    baixarLogo();

    EXPECT_TRUE(caixasMostradas().isEmpty()) << caixasMostradas().join("\n").toStdString();
    EXPECT_EQ(logoGravado(), jpeg);
    EXPECT_TRUE(pastaAtualVazia()) << "something was written into the current directory";
    EXPECT_EQ(controle<QLabel>(janela, "imgLogo")->pixmap().size(), QSize(200, 30));
    // The label is 759 by 43, so (379, 21) is its middle pixel, inside a centred 200 by 30 logo.
    // JPEG alters colours slightly, hence the near match.
    EXPECT_TRUE(corProxima(cabecalho().pixelColor(379, 21), QColor(20, 160, 60)));
    EXPECT_GT(camada(controle<QLabel>(janela, "imgLogo")),
              camada(controle<PictureBox>(janela, "imgFundo")));
    EXPECT_GT(camada(controle<FlatImageButton>(janela, "btnFechar")),
              camada(controle<QLabel>(janela, "imgLogo")));
}

TEST_F(BaixarLogoTest, ALargerLogoIsCutEvenlyOnAllSides) {
    // Red where the header must cut the picture off, green where it shows, a blue centre.
    QImage logo = imagemLisa(900, 60, Qt::red);
    QPainter pintor(&logo);
    const QRect visivel(70, 8, 759, 43);
    pintor.fillRect(visivel, Qt::green);
    pintor.fillRect(QRect(440, 22, 20, 16), Qt::blue);
    pintor.end();
    servir(codificarJpeg(logo));

    baixarLogo();

    const QImage mostrado = cabecalho();
    ASSERT_EQ(mostrado.size(), QSize(759, 43));
    // Probes two pixels inside the edge, away from the colours JPEG smears across the red border.
    // (2, 2) maps to (72, 10) in the picture and (756, 40) to (826, 48), both green; a cut three
    // pixels off would bring red into a corner.
    for (const QPoint canto : {QPoint(2, 2), QPoint(756, 2), QPoint(2, 40), QPoint(756, 40)})
        EXPECT_TRUE(corProxima(mostrado.pixelColor(canto), Qt::green))
            << canto.x() << "," << canto.y() << " "
            << mostrado.pixelColor(canto).name().toStdString();
    // (379, 21) maps to (449, 29), inside the blue block that spans 440 to 459 and 22 to 37.
    EXPECT_TRUE(corProxima(mostrado.pixelColor(379, 21), Qt::blue));
}

TEST_F(BaixarLogoTest, APictureThatIsNoJpegLeavesTheHeaderAsItWas) {
    servir(codificarJpeg(imagemLisa(100, 20, Qt::green)));
    baixarLogo();
    const QImage antes = cabecalho();

    // Blue against the green already shown, so a bad body that got drawn would change the grabbed
    // image.
    const std::string jpeg = codificarJpeg(imagemLisa(100, 20, Qt::blue));
    const struct {
        const char* nome;
        std::string corpo;
    } casos[] = {
        {"png", codificarComo(imagemLisa(100, 20, Qt::blue), "PNG")},
        {"damaged jpeg", jpeg.substr(0, jpeg.size() / 2)},
        {"html page", "<html><body>Página não encontrada</body></html>"},
    };
    for (const auto& caso : casos) {
        // Each body goes out with status 200 and type image/jpeg, so the bytes alone can give it
        // away.
        servir(caso.corpo);
        const int vistas = caixas.seen().size();

        baixarLogo();

        EXPECT_EQ(caixas.seen().mid(vistas), QStringList{kProblemaConexao}) << caso.nome;
        EXPECT_EQ(cabecalho(), antes) << caso.nome;
    }
}

TEST_F(BaixarLogoTest, ADownloadThatFailsIsAConnectionProblem) {
    // The first three cases fail on the address, the next two on the server's reply and the last
    // on the connection. The oversized body is (4 << 20) + 1 = 4194305 bytes, one more than 4 MiB.
    const struct {
        const char* nome;
        std::string endereco;
        int status;
        std::string corpo;
    } casos[] = {
        {"empty address", "", 200, codificarJpeg(imagemLisa(8, 8, Qt::green))},
        {"not http", "ftp://127.0.0.1/logo.jpg", 200, codificarJpeg(imagemLisa(8, 8, Qt::green))},
        {"malformed", "http://", 200, codificarJpeg(imagemLisa(8, 8, Qt::green))},
        {"not found", servidor.url("/logo.jpg"), 404, ""},
        {"over the size cap", servidor.url("/logo.jpg"), 200, std::string((4 << 20) + 1, 'x')},
        {"nothing listening", "http://127.0.0.1:9/logo.jpg", 200, ""},
    };
    for (const auto& caso : casos) {
        enderecoDoLogo(caso.endereco);
        servidor.respond(caso.status, caso.corpo, "image/jpeg");
        const int vistas = caixas.seen().size();

        baixarLogo();

        EXPECT_EQ(caixas.seen().mid(vistas), QStringList{kProblemaConexao}) << caso.nome;
        // No case follows a successful download, so neither a picture nor a cache file may exist
        // at this point.
        EXPECT_TRUE(controle<QLabel>(janela, "imgLogo")->pixmap().isNull()) << caso.nome;
        EXPECT_FALSE(std::filesystem::exists(arquivoLogo())) << caso.nome;
        EXPECT_TRUE(pastaAtualVazia()) << caso.nome;
    }
    // Two of the six addresses reach the server, the 404 and the oversized one; the others must
    // cause no request there.
    EXPECT_EQ(pedidosDoLogo(), 2);
}

TEST_F(BaixarLogoTest, EachDownloadLeavesOneLineInTheLog) {
    const RegistroCapturado registro;
    const std::string jpeg = codificarJpeg(imagemLisa(50, 10, Qt::green));
    const std::string pagina = "<html><body>Página não encontrada</body></html>";
    servir(jpeg);
    baixarLogo();
    servir(pagina);
    baixarLogo();
    servidor.respond(404, "", "image/jpeg");
    baixarLogo();
    enderecoDoLogo("");
    baixarLogo();

    const QStringList linhas = registro.linhas("sentinax.update");
    ASSERT_EQ(linhas.size(), 4) << linhas.join('\n').toStdString();
    // The patterns are anchored at both ends, so a line with anything added does not match. Sizes
    // are bytes, not letters: an accented letter in pagina takes two in UTF-8.
    const QString padroes[] = {
        QString(R"(^download do logo: ok, %1 bytes, \d+ ms$)").arg(jpeg.size()),
        QString(R"(^download do logo: não é um JPEG estrito, %1 bytes, \d+ ms$)")
            .arg(pagina.size()),
        R"(^download do logo: falha \(status HTTP\), \d+ ms$)",
        R"(^download do logo: falha \(endereço que não é http nem https\), \d+ ms$)",
    };
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(QRegularExpression(padroes[i]).match(linhas[i]).hasMatch())
            << linhas[i].toStdString();
}

TEST_F(BaixarLogoTest, EveryCallDownloadsAgainAndReplacesTheFile) {
    servir(codificarJpeg(imagemLisa(50, 10, Qt::green)));
    baixarLogo();
    // Differs from the first logo in size and colour, so a stale file or picture cannot pass for
    // the new one.
    const std::string segundo = codificarJpeg(imagemLisa(60, 10, Qt::blue));
    servir(segundo);

    baixarLogo();

    EXPECT_EQ(pedidosDoLogo(), 2);
    EXPECT_EQ(logoGravado(), segundo);
    EXPECT_EQ(controle<QLabel>(janela, "imgLogo")->pixmap().size(), QSize(60, 10));
}

TEST_F(BaixarLogoTest, ALinkPlacedAtLogoJpgIsReplacedNotWrittenThrough) {
    // The target lies outside the cache folder; opening Logo.jpg for writing would follow the link
    // and overwrite this text.
    const std::string alvo = pastaConfiguracoes.filePath("outro-arquivo").toStdString();
    std::ofstream(alvo) << "intocado";
    std::filesystem::create_directories(pastaCache.filePath("Sentinax").toStdString());
    std::filesystem::create_symlink(alvo, arquivoLogo());
    const std::string jpeg = codificarJpeg(imagemLisa(50, 10, Qt::green));
    servir(jpeg);

    baixarLogo();

    EXPECT_EQ(lerArquivo(alvo), "intocado");
    // is_symlink() looks at the entry itself without following it, so a file of its own must now
    // stand in the link's place.
    EXPECT_FALSE(std::filesystem::is_symlink(arquivoLogo()));
    EXPECT_EQ(logoGravado(), jpeg);
}

} // namespace
