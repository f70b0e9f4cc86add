/*
 * Runs an HTTP server on the loopback address that plays the publisher. The constructor registers
 * the routes and binds the port, so the address is known before serving begins; the handlers then
 * read the scenario and logo stored in the object. Serving and stopping may run on different
 * threads and are coordinated by two atomic flags. The stop flag also cuts short the artificial
 * delays and the paced downloads, and nothing clears it, so a stopped server does not serve again.
 */
#include "tools/demo/ServidorDemo.h"

#include "tools/demo/LogoDemo.h"
#include "tools/demo/PaginaLoginDemo.h"
#include "tools/demo/RespostasDemo.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace {

// Some bytes standing in for an installer package, a line repeated.
std::string linhaInstalador(const std::string& nome) {
    // Ends in fixed text whatever the name, so the line is never empty and can be used as a
    // modulus below.
    return "Sentinax demo installer " + nome + "\n";
}

// The part of the repeated line from offset on, length bytes long.
std::string trechoInstalador(const std::string& linha, std::size_t offset, std::size_t length) {
    std::string trecho;
    trecho.reserve(length);
    while (trecho.size() < length) {
        // The content depends only on the absolute offset, so separately requested pieces join
        // without a seam. For a line of 26 bytes, offset 30 and length 40, the first round starts
        // at 4 and takes 22 bytes, the second starts at 0 and takes 18.
        const std::size_t inicio = (offset + trecho.size()) % linha.size();
        trecho += linha.substr(inicio, std::min(length - trecho.size(), linha.size() - inicio));
    }
    return trecho;
}

} // namespace

ServidorDemo::ServidorDemo(CenarioDemo cenario, int porta)
    : cenario_(std::move(cenario)), logo_(gerarLogoJpeg()) {
    // The handlers capture this, one reason the class cannot be copied.
    servidor_.Post("/ws/quarixAlerta.php", [this](const httplib::Request& pedido,
                                                  httplib::Response& resposta) {
        const RespostaDemo demo = responderSoap(cenario_, enderecoBase(),
                                                pedido.get_header_value("SOAPAction"), pedido.body);
        registrar(demo.resumo);
        // The answer is already built and logged when the delay starts, so the log line appears
        // before the client gets its reply.
        if (cenario_.atrasoPublicacoesSegundos > 0 &&
            pedido.get_header_value("SOAPAction").find("getQuantidadePublicacao") !=
                std::string::npos)
            esperar(std::chrono::seconds(cenario_.atrasoPublicacoesSegundos));
        resposta.status = demo.status;
        resposta.set_content(demo.corpo, "text/xml; charset=utf-8");
    });
    servidor_.Get("/logo.jpg", [this](const httplib::Request&, httplib::Response& resposta) {
        resposta.set_content(logo_, "image/jpeg");
    });
    // The pattern admits no slash, and the name is used only in the log and in the generated line;
    // no file is opened.
    servidor_.Get(R"(/download/([A-Za-z0-9._-]+))",
                  [this](const httplib::Request& pedido, httplib::Response& resposta) {
                      registrar("download " + pedido.matches[1].str());
                      servirInstalador(linhaInstalador(pedido.matches[1].str()), resposta);
                  });
    servidor_.Get("/site/entrar", [](const httplib::Request& pedido, httplib::Response& resposta) {
        resposta.set_content(
            paginaDeEntrada(pedido.get_param_value("token"), pedido.get_param_value("c")),
            "text/html; charset=utf-8");
    });
    // Headers and body go out as separate writes: without this, each answer waits for the
    // client's delayed acknowledgement.
    servidor_.set_tcp_nodelay(true);
    // Short, so that stopping never waits long for an idle client.
    servidor_.set_keep_alive_timeout(1);
    servidor_.set_keep_alive_max_count(1000);

    // Both ways of binding are brought to one convention, a negative port for failure, so that a
    // single test covers them.
    porta_ = porta == 0 ? servidor_.bind_to_any_port("127.0.0.1")
                        : (servidor_.bind_to_port("127.0.0.1", porta) ? porta : -1);
    if (porta_ < 0)
        throw std::runtime_error("não foi possível escutar em 127.0.0.1:" + std::to_string(porta));
}

// The stop must come before the join, which would otherwise wait for a server still listening. A
// std::thread destroyed while joinable ends the program.
ServidorDemo::~ServidorDemo() {
    parar();
    if (segundoPlano_.joinable())
        segundoPlano_.join();
}

// The order matters: this raises atendendo_ and then reads paradaPedida_, while parar() raises
// paradaPedida_ and then reads atendendo_. At least one side sees the other, so either listening
// is skipped or parar() waits until it can stop the loop.
void ServidorDemo::atender() {
    atendendo_ = true;
    if (!paradaPedida_)
        servidor_.listen_after_bind();
    atendendo_ = false;
}

// The flag is raised before the thread exists; otherwise the loop below could see false and return
// too early. The loop also ends if atender() gives up without running.
void ServidorDemo::atenderEmSegundoPlano() {
    atendendo_ = true;
    segundoPlano_ = std::thread([this] { atender(); });
    while (atendendo_ && !servidor_.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void ServidorDemo::parar() {
    // Raised before anything else so that handlers in esperar() or in a download finish early too.
    paradaPedida_ = true;
    // The server ignores a stop that comes before its accept loop runs.
    while (atendendo_ && !servidor_.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    servidor_.stop();
}

std::string ServidorDemo::enderecoBase() const {
    return "http://127.0.0.1:" + std::to_string(porta_);
}

std::string ServidorDemo::enderecoDoServico() const {
    return enderecoBase() + "/ws/quarixAlerta.php";
}

// At the scenario's pace: a piece every tenth of a second when it has one.
void ServidorDemo::servirInstalador(const std::string& linha, httplib::Response& resposta) const {
    // A paced download sends a tenth of the rate per call: 50000 bytes a second gives pieces of
    // 5000. The minimum of 1 keeps rates below 10 from producing empty pieces. A rate of 0 means
    // no pacing, in pieces of 256 KiB.
    const auto tamanho = static_cast<std::size_t>(cenario_.versao.tamanhoInstalador);
    const auto porSegundo = static_cast<std::size_t>(cenario_.versao.bytesPorSegundo);
    const std::size_t pedaco =
        porSegundo == 0 ? 256 * 1024 : std::max<std::size_t>(porSegundo / 10, 1);
    // The provider runs after this method has returned, so it holds its own copy of the line.
    // Returning false ends the transfer, on a failed write or a requested stop.
    resposta.set_content_provider(
        tamanho, "application/octet-stream",
        [this, linha, pedaco, porSegundo](std::size_t offset, std::size_t length,
                                          httplib::DataSink& sink) {
            const std::string trecho = trechoInstalador(linha, offset, std::min(length, pedaco));
            if (!sink.write(trecho.data(), trecho.size()))
                return false;
            if (porSegundo != 0)
                esperar(std::chrono::milliseconds(100));
            return !paradaPedida_;
        });
}

// Sleeps in steps of 20 ms, so a stop is noticed soon and the wait may overrun by about one step.
// The steady clock is unaffected by changes to the system time.
void ServidorDemo::esperar(std::chrono::milliseconds duracao) const {
    const auto fim = std::chrono::steady_clock::now() + duracao;
    while (!paradaPedida_ && std::chrono::steady_clock::now() < fim)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

void ServidorDemo::registrar(const std::string& linha) const {
    if (registro_)
        std::fprintf(registro_, "sentinax-demo-service: %s\n", linha.c_str());
}
