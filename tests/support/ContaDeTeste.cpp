/*
 * Gives account tests a login service whose answers they choose. The constructor points the
 * program at the local server and at a temporary settings folder through two environment
 * variables, and responder then swaps the default 404 for a SOAP answer. Login requests are told
 * from others by their SOAPAction header, both when answering and when counting.
 */
#include "support/ContaDeTeste.h"

#include "support/CaminhoConfiguracoes.h"

namespace {

bool pedidoDeLogin(const std::string& acaoSoap) {
    return acaoSoap.find("validaLogin") != std::string::npos;
}

std::string elemento(const char* nome, const std::string& texto) {
    return std::string("<") + nome + ">" + texto + "</" + nome + ">";
}

} // namespace

// An empty field still yields its element, as UrlImagem does for loginAceito.
std::string respostaValidaLogin(const RetornoValidaLogin& r) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
           "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\">"
           "<SOAP-ENV:Body><ns1:ValidaLoginResponse xmlns:ns1=\"urn:quarixAlerta.validaLogin\">"
           "<return>" +
           elemento("Codigo", r.Codigo) + elemento("Titulo", r.Titulo) +
           elemento("Mensagem", r.Mensagem) + elemento("Plano", r.Plano) +
           elemento("TipoAcesso", r.TipoAcesso) + elemento("UrlLogin", r.UrlLogin) +
           elemento("UrlImagem", r.UrlImagem) +
           "</return></ns1:ValidaLoginResponse></SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

RetornoValidaLogin loginAceito() {
    return {"01", "Bem-vindo!", "Seu acesso foi liberado.",
            "2",  "1",          "http://127.0.0.1:9/entrar?u=",
            ""};
}

ContaDeTeste::ContaDeTeste() {
    // Set in the constructor so that the variables are in place before a test body builds anything
    // that reads them.
    ambiente.set("SENTINAX_SERVICE_URL", servidor.url());
    ambiente.set("SENTINAX_SETTINGS_DIR", pasta.path().toStdString());
    servidor.respond(404, "");
}

void ContaDeTeste::responder(const RetornoValidaLogin& retorno) {
    const std::string corpo = respostaValidaLogin(retorno);
    // The body is captured by value because the handler runs after this function has returned.
    servidor.handle([corpo](const httplib::Request& pedido, httplib::Response& resposta) {
        if (pedidoDeLogin(pedido.get_header_value("SOAPAction")))
            resposta.set_content(corpo, "text/xml; charset=utf-8");
        else
            resposta.status = 404;
    });
}

std::string ContaDeTeste::caminhoConfiguracoes() const {
    return settingsFilePath();
}

int ContaDeTeste::pedidosDeLogin() const {
    int pedidos = 0;
    // Each match adds one, since the bool converts to 1 or 0.
    for (const RecordedRequest& pedido : servidor.requests())
        pedidos += pedidoDeLogin(pedido.header("SOAPAction"));
    return pedidos;
}
