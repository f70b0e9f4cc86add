#pragma once

#include "app/ClienteSentinax.h"
#include "app/ui/JanelaPrincipal.h"
#include "platform/UrlOpener.h"
#include "service/CamposRegistros.h"
#include "service/ContratoServico.h"
#include "service/EscritorSoap.h"
#include "settings/IniFile.h"
#include "settings/SenhaArmazenada.h"
#include "support/CaminhoConfiguracoes.h"
#include "support/ContaDeTeste.h"
#include "support/Controles.h"
#include "support/PastasDeTeste.h"
#include "support/RecordingServer.h"
#include "support/ScopedEnvironment.h"
#include "support/SoapVersionAnswer.h"
#include "support/ui/AguardarCliente.h"
#include "support/ui/Alertas.h"
#include "support/ui/AreaDeTrabalhoDeTeste.h"
#include "support/ui/ModalAnswerer.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QList>
#include <QSignalSpy>
#include <QUrl>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <optional>
#include <regex>
#include <utility>

// The publisher's answer to getQuantidadePublicacao carrying this record, or no record at all.
inline std::string soapQuantityAnswer(const std::optional<RetornoGetQuantidadePublicacao>& answer) {
    EscritorSoap writer;
    writer.abrirElemento("ns1:getQuantidadePublicacaoResponse");
    writer.atributo("xmlns:ns1", kNamespaceServico);
    if (answer) {
        writer.abrirElemento("return");
        for (const auto& field : CamposRegistro<RetornoGetQuantidadePublicacao>::lista)
            writer.elementoTexto(field.nome, (*answer).*field.membro);
    }
    return writer.terminar();
}

// The main window, created from a settings file with an account, over a publication service on
// 127.0.0.1: the version check hears "current", the logo is a small JPEG and
// getQuantidadePublicacao answers what the test sets. Web addresses are recorded, not opened;
// every box is answered (closed unless told otherwise) and recorded. The desktop does not silence
// notifications, and its notification service records them, unless the test says otherwise.
class CheckWindowFixture : public ::testing::Test {
protected:
    CheckWindowFixture() {
        std::filesystem::remove(settingsFilePath());
        environment.set("SENTINAX_SERVICE_URL", servidor.url());
        servidor.handle([this](const httplib::Request& request, httplib::Response& response) {
            serve(request, response);
        });
        writeAccount();
        previousOpener = replaceUrlOpenAction([this](const QUrl& url) { openedUrls << url; });
    }

    ~CheckWindowFixture() override {
        cliente.reset();
        closeAlerts();
        replaceUrlOpenAction(previousOpener);
        std::filesystem::remove(settingsFilePath());
    }

    // The client and its main window, with its pages built as once the user has opened it, on a
    // desktop with a notification area unless the test says otherwise.
    void createWindow(std::function<QTime()> clock = {}, std::function<bool()> tray = {}) {
        cliente = std::make_unique<ClienteSentinax>(areaDeTrabalho.sobreEsta(
            {std::move(clock), tray ? std::move(tray) : [] { return true; }, {}}));
        cliente->criarJanelaPrincipal(false);
        aguardarCliente(*cliente);
        janela = cliente->janelaPrincipal();
        cliente->paginas();
    }

    // Runs a check and waits until its answer is shown.
    void verificar() {
        cliente->verificarPublicacoes(MotivoVerificacao::Pedido);
        concluirVerificacao();
    }
    // Waits until the check in flight, if any, has shown its answer.
    void concluirVerificacao() {
        if (!cliente->verificando())
            return;
        QSignalSpy concluida(cliente.get(), &ClienteSentinax::verificacaoConcluida);
        ASSERT_TRUE(concluida.wait(30000)) << "the check did not end";
    }

    // A key changed in the file behind the client's back, then loaded into its settings as the
    // next load would, without the load's effects on the window.
    void changeStoredSetting(const char* section, const char* key, const std::string& value) {
        IniFile(settingsFilePath()).write(section, key, value);
        cliente->arquivoConfiguracoes().carregar();
    }

    void answer(const std::string& codigo, const std::string& mensagem) {
        setQuantityAnswer(200,
                          soapQuantityAnswer(RetornoGetQuantidadePublicacao{codigo, mensagem}));
    }
    void answerWithoutRecord() { setQuantityAnswer(200, soapQuantityAnswer(std::nullopt)); }
    void answerFault() {
        EscritorSoap writer;
        writer.abrirElemento("SOAP-ENV:Fault");
        writer.elementoTexto("faultcode", "SOAP-ENV:Server");
        writer.elementoTexto("faultstring", "Falha no servidor");
        setQuantityAnswer(500, writer.terminar());
    }
    void answerWithStatus(int status) { setQuantityAnswer(status, "Não encontrado"); }
    // ValidaLogin answers this record, with the logo of the other answers.
    void answerLogin(RetornoValidaLogin record) {
        record.UrlImagem = servidor.url("/logo.jpg");
        std::lock_guard lock(mutex);
        loginBody = respostaValidaLogin(record);
    }
    int logoRequests() const {
        int requests = 0;
        for (const RecordedRequest& request : servidor.requests())
            requests += request.path == "/logo.jpg";
        return requests;
    }

    // The requests for one operation of the service, named as in its SOAPAction ("#validaLogin").
    std::vector<RecordedRequest> requestsFor(const std::string& operation) const {
        std::vector<RecordedRequest> found;
        for (const RecordedRequest& request : servidor.requests())
            if (request.header("SOAPAction").find(operation) != std::string::npos)
                found.push_back(request);
        return found;
    }
    std::vector<RecordedRequest> checkRequests() const {
        return requestsFor("#getQuantidadePublicacao");
    }
    int checks() const { return int(checkRequests().size()); }

    // The text of one parameter element in a request body.
    static std::string parameter(const RecordedRequest& request, const std::string& name) {
        std::smatch found;
        const std::regex element("<" + name + "[^>]*>([^<]*)</" + name + ">");
        return std::regex_search(request.body, found, element) ? found[1].str() : "<absent>";
    }

    // The publisher's answers, for a test's handler that wraps them.
    void serve(const httplib::Request& request, httplib::Response& response) {
        const std::string action = request.get_header_value("SOAPAction");
        if (action.find("#getVersao") != std::string::npos) {
            response.set_content(soapVersionAnswer({"0", "", "", "", "2.00"}), "text/xml");
        } else if (action.find("#getQuantidadePublicacao") != std::string::npos) {
            std::lock_guard lock(mutex);
            response.status = quantityStatus;
            response.set_content(quantityBody, "text/xml");
        } else if (action.find("#validaLogin") != std::string::npos) {
            std::lock_guard lock(mutex);
            response.set_content(loginBody, "text/xml");
        } else if (request.path == "/logo.jpg") {
            response.set_content(logoBytes, "image/jpeg");
        } else {
            response.status = 404;
        }
    }

private:
    void writeAccount() {
        IniFile file(settingsFilePath());
        file.write("QuarixAlerta", "Versao", "2.00");
        file.write("Acesso", "Tipo", "2");
        file.write("Acesso", "Plano", "7");
        file.write("Acesso", "Login", "123456");
        file.write("Acesso", "Senha", senhaParaArquivo("segredo", pastaDaChave()));
        file.write("Acesso", "UF", "SP");
        file.write("Acesso", "UrlLogin", servidor.url("/entrar/%s/"));
        file.write("Acesso", "UrlImagem", servidor.url("/logo.jpg"));
        file.write("Aviso", "Modo", "Alerta");
        file.write("Aviso", "Duracao", "10");
        file.write("Aviso", "SemPub", "0");
        file.write("Personalizar", "Cor", "Verde");
        file.write("Personalizar", "Efeito", "Desbotamento");
    }

    static std::string logo() {
        QImage image(16, 8, QImage::Format_RGB32);
        image.fill(Qt::darkBlue);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPEG");
        return buffer.data().toStdString();
    }

    void setQuantityAnswer(int status, std::string body) {
        std::lock_guard lock(mutex);
        quantityStatus = status;
        quantityBody = std::move(body);
    }

    const std::string logoBytes = logo();
    std::mutex mutex;
    int quantityStatus = 200;
    std::string quantityBody = soapQuantityAnswer(std::nullopt);
    std::string loginBody;
    UrlOpenAction previousOpener;

protected:
    ScopedEnvironment environment;
    ModalAnswerer caixas;
    AreaDeTrabalhoDeTeste areaDeTrabalho;
    std::unique_ptr<ClienteSentinax> cliente;
    JanelaPrincipal* janela = nullptr;
    QList<QUrl> openedUrls;
    // Last, so that it stops before anything its handler reads goes away.
    RecordingServer servidor;
};
