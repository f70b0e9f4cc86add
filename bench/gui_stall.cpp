// The longest time the GUI thread does not answer while the client waits for the network. A probe
// timer on the GUI thread ticks every millisecond and notes the largest gap between two ticks
// while one operation runs against a slow publisher on 127.0.0.1:
//   idle (floor)     5 s with nothing to do: what the machine's scheduling alone costs
//   check-slow       a check whose answer comes after 5 s
//   check-trickle    a check whose answer trickles until the call's deadline (8 s here)
//   first-access     a first-access validation answered after 5 s
//   access-page      the Acesso page's changed account, confirmed on a tab change, answered after
//                    5 s
//   logo-floor       the account's logo at just above the download speed floor (about 3 s)
//   installer-50MB   the version check offering an update, "Sim", and its 50 MB installer
//   keyring-never    the start over a keyring that never answers, 5 s of it
// Each case runs REPETITIONS times (default 5); the median and the worst gap are printed.
//
// Usage: gui_stall [REPETITIONS]   (runs on the offscreen platform; needs no desktop)
#include "account/ui/JanelaPrimeiroAcesso.h"
#include "app/ClienteSentinax.h"
#include "app/ui/Caixas.h"
#include "platform/Keyring.h"
#include "platform/KeyringKey.h"
#include "tools/demo/RespostasDemo.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <httplib.h>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Answers every box at once, as a person clicking through them would, without a window: "Não",
// or "Sim" while `sim` is set.
class CaixasRespondidas : public Caixas {
public:
    void mostrarMensagem(const QString&, const QString&) override {}
    bool mostrarConfirmacao(const QString&, const QString&) override { return sim; }
    bool sim = false;
};

// The publisher: the version is current at once; the other answers come as the case says.
class PublicadorLento {
public:
    enum class Modo { Lento, Gotejando, LogoLento, Atualizacao };

    PublicadorLento() {
        servidor_.Post(".*", [this](const httplib::Request& pedido, httplib::Response& resposta) {
            responder(pedido, resposta);
        });
        servidor_.Get("/logo.jpg", [this](const httplib::Request&, httplib::Response& resposta) {
            if (modo_ == Modo::LogoLento)
                gotejar(resposta, logo_, 65, 50ms);
            else
                resposta.set_content(logo_, "image/jpeg");
        });
        servidor_.Get("/download/setup.exe",
                      [](const httplib::Request&, httplib::Response& resposta) {
                          resposta.set_content(std::string(std::size_t{50} << 20, 'i'),
                                               "application/octet-stream");
                      });
        // Bound and listening from here on: a request waits for the accepting thread.
        porta_ = servidor_.bind_to_any_port("127.0.0.1");
        linha_ = std::thread([this] { servidor_.listen_after_bind(); });
    }
    ~PublicadorLento() {
        servidor_.stop();
        linha_.join();
    }

    void usar(Modo modo) { modo_ = modo; }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(porta_); }

private:
    void responder(const httplib::Request& pedido, httplib::Response& resposta) {
        const std::string acao = pedido.get_header_value("SOAPAction");
        if (acao.find("getVersao") != std::string::npos) {
            const RetornoGetVersao versao =
                modo_ == Modo::Atualizacao
                    ? RetornoGetVersao{"1", "Nova versão", "Baixar?",
                                       base() + "/download/setup.exe", "2.01"}
                    : RetornoGetVersao{"0", "", "", "", "2.00"};
            resposta.set_content(envelopeResposta(versao), "text/xml");
            return;
        }
        const std::string corpo =
            acao.find("alidaLogin") != std::string::npos
                ? envelopeResposta(
                      RetornoValidaLogin{"00", "Acesso negado", "Senha inválida", "", "", "", ""})
                : envelopeResposta(RetornoGetQuantidadePublicacao{"02", "Nada novo|."});
        if (modo_ == Modo::Gotejando) {
            gotejar(resposta, corpo, 1, 100ms);
            return;
        }
        std::this_thread::sleep_for(5s);
        resposta.set_content(corpo, "text/xml");
    }

    static void gotejar(httplib::Response& resposta, const std::string& corpo, size_t passo,
                        std::chrono::milliseconds intervalo) {
        resposta.set_content_provider(
            corpo.size(), "application/octet-stream",
            [corpo, passo, intervalo](size_t inicio, size_t, httplib::DataSink& saida) {
                std::this_thread::sleep_for(intervalo);
                return saida.write(corpo.data() + inicio, std::min(passo, corpo.size() - inicio));
            });
    }

    httplib::Server servidor_;
    int porta_ = 0;
    std::thread linha_;
    std::atomic<Modo> modo_ = Modo::Lento;
    // 1,300 bytes a second: above the floor of 1,024, so that the download completes.
    const std::string logo_ = std::string(3900, 'x');
};

// The largest gap between the probe's ticks while `operacao` runs; it returns when the operation
// is over (it may run its own event loop until then).
std::chrono::milliseconds maiorPausa(const std::function<void()>& operacao) {
    QElapsedTimer relogio;
    relogio.start();
    qint64 anterior = relogio.elapsed();
    qint64 maior = 0;
    QTimer sonda;
    sonda.setTimerType(Qt::PreciseTimer);
    sonda.setInterval(1);
    QObject::connect(&sonda, &QTimer::timeout, [&] {
        const qint64 agora = relogio.elapsed();
        maior = std::max(maior, agora - anterior);
        anterior = agora;
    });
    sonda.start();
    operacao();
    const qint64 fim = relogio.elapsed();
    maior = std::max(maior, fim - anterior);
    return std::chrono::milliseconds(maior);
}

// Runs events until the client's calls and downloads are over and their outcomes shown.
void esperarSossego(const ClienteSentinax& cliente) {
    while (cliente.ocupado())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void esperar(QObject* emissor, void (ClienteSentinax::*sinal)()) {
    QEventLoop laco;
    QObject::connect(static_cast<ClienteSentinax*>(emissor), sinal, &laco, &QEventLoop::quit);
    laco.exec();
}

void escreverConta(const QString& pasta, const std::string& base) {
    std::ofstream arquivo((pasta + "/Sentinax.dat").toStdString(), std::ios::binary);
    arquivo << "[QuarixAlerta]\r\nVersao=2.00\r\n[Acesso]\r\nTipo=0\r\nPlano=2\r\nLogin=12345\r\n"
               "Senha=demo\r\nUF=SP\r\nUrlLogin="
            << base << "/site/%s\r\nUrlImagem=" << base
            << "/logo.jpg\r\n[Aviso]\r\nModo=Alerta\r\nDuracao=10\r\nSemPub=0\r\n"
               "[Horario]\r\nIntervalo=30 Minutos\r\n";
}

// A keyring that takes every call and answers none, as a hung service or a prompt nobody answers.
class ChaveiroMudo final : public KeyringService {
public:
    void read(const QString&, KeyringAnswer answered) override { guardar(std::move(answered)); }
    void write(const QString&, const std::string&, KeyringAnswer answered) override {
        guardar(std::move(answered));
    }

private:
    void guardar(KeyringAnswer answered) {
        std::lock_guard trava(mutex_);
        pendentes_.push_back(std::move(answered));
    }
    std::mutex mutex_;
    std::vector<KeyringAnswer> pendentes_;
};

void esperarUmPouco() {
    QEventLoop laco;
    QTimer::singleShot(5s, &laco, &QEventLoop::quit);
    laco.exec();
}

struct Caso {
    const char* nome;
    PublicadorLento::Modo modo;
    bool comConta;
    std::function<void(ClienteSentinax&)> operacao;
    // The operation is the start itself, over a keyring that never answers.
    bool chaveiroMudo = false;
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacao(argc, argv);
    const int repeticoes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    PublicadorLento publicador;
    CaixasRespondidas caixas;

    const Caso casos[] = {
        {"idle (floor)", PublicadorLento::Modo::Lento, true,
         [](ClienteSentinax&) { esperarUmPouco(); }},
        {"check-slow", PublicadorLento::Modo::Lento, true,
         [](ClienteSentinax& cliente) {
             cliente.verificarPublicacoes(MotivoVerificacao::Pedido);
             esperar(&cliente, &ClienteSentinax::verificacaoConcluida);
         }},
        {"check-trickle", PublicadorLento::Modo::Gotejando, true,
         [](ClienteSentinax& cliente) {
             cliente.verificarPublicacoes(MotivoVerificacao::Pedido);
             esperar(&cliente, &ClienteSentinax::verificacaoConcluida);
         }},
        {"first-access", PublicadorLento::Modo::Lento, false,
         [](ClienteSentinax& cliente) {
             JanelaPrimeiroAcesso* janela = cliente.janelaPrimeiroAcesso();
             janela->findChild<QLineEdit*>("edtLogin")->setText("12345");
             janela->findChild<QLineEdit*>("edtSenha")->setText("demo");
             janela->findChild<QComboBox*>("cbxUF")->setCurrentText("SP");
             Q_EMIT janela->acessoPedido("12345", "demo", "SP");
             esperar(&cliente, &ClienteSentinax::validacaoConcluida);
         }},
        {"access-page", PublicadorLento::Modo::Lento, true,
         [&caixas](ClienteSentinax& cliente) {
             cliente.paginas();
             cliente.janelaPrincipal()->findChild<QLineEdit*>("edtSenha")->setText("outra");
             caixas.sim = true;
             cliente.mudarAba(JanelaPrincipal::Pagina::Horarios);
             esperar(&cliente, &ClienteSentinax::validacaoConcluida);
             caixas.sim = false;
         }},
        {"logo-floor", PublicadorLento::Modo::LogoLento, true,
         [](ClienteSentinax& cliente) {
             cliente.baixarLogo();
             esperarSossego(cliente);
         }},
        {"installer-50MB", PublicadorLento::Modo::Atualizacao, true,
         [&caixas](ClienteSentinax& cliente) {
             caixas.sim = true;
             cliente.verificarVersao();
             esperarSossego(cliente);
             caixas.sim = false;
         }},
        {"keyring-never", PublicadorLento::Modo::Lento, true,
         [](ClienteSentinax& cliente) {
             cliente.iniciar();
             esperarUmPouco();
             if (cliente.janelaPrincipal() || !cliente.ocupado())
                 std::fprintf(stderr, "the start did not wait for the keyring\n");
         },
         true},
    };

    std::printf("Longest GUI-thread stall (ms) over %d runs each\n", repeticoes);
    std::printf("%-16s %8s %8s\n", "case", "median", "worst");
    for (const Caso& caso : casos) {
        std::vector<long long> pausas;
        for (int vez = 0; vez < repeticoes; ++vez) {
            QTemporaryDir pasta;
            qputenv("HOME", pasta.path().toUtf8());
            qputenv("XDG_CONFIG_HOME", (pasta.path() + "/config").toUtf8());
            qputenv("XDG_DATA_HOME", (pasta.path() + "/data").toUtf8());
            qputenv("SENTINAX_SETTINGS_DIR", pasta.path().toUtf8());
            if (caso.comConta)
                escreverConta(pasta.path(), publicador.base());
            publicador.usar(PublicadorLento::Modo::Lento);
            ClienteSentinax::Dependencias dependencias;
            dependencias.bandejaDisponivel = [] { return true; };
            dependencias.limites.servico.deadline = 8s;
            dependencias.enderecoServico = publicador.base() + "/ws/quarixAlerta.php";
            dependencias.caixas = &caixas;
            ChaveiroMudo mudo;
            if (caso.chaveiroMudo) {
                forgetKeyringKey();
                useKeyringService(&mudo);
            }
            {
                ClienteSentinax cliente(dependencias);
                if (!caso.chaveiroMudo) {
                    cliente.iniciar();
                    // The start's own logo and version check are over before the case begins.
                    esperarSossego(cliente);
                }
                publicador.usar(caso.modo);
                pausas.push_back(maiorPausa([&] { caso.operacao(cliente); }).count());
            }
            if (caso.chaveiroMudo) {
                useKeyringService(nullptr);
                forgetKeyringKey();
            }
        }
        std::sort(pausas.begin(), pausas.end());
        std::printf("%-16s %8lld %8lld\n", caso.nome, pausas[pausas.size() / 2], pausas.back());
        std::fflush(stdout);
    }
    return 0;
}
