/*
 * Builds the scenario the demo answers from, either the built-in one or one read from a JSON file.
 * lerCenario() starts with cenarioPadrao() and lets the small readers overwrite just the fields
 * whose keys are present. A value of the wrong kind stops the reading with CenarioInvalido, so a
 * caller gets a complete scenario or none.
 */
#include "tools/demo/CenarioDemo.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace {

// A missing key leaves destino untouched, which is how defaults survive. A JSON null is not
// missing: it is refused like any other value that is not text.
void lerTexto(const QJsonObject& objeto, const char* chave, std::string& destino) {
    const QJsonValue valor = objeto.value(QLatin1String(chave));
    if (valor.isUndefined())
        return;
    if (!valor.isString())
        throw CenarioInvalido(std::string("\"") + chave + "\" deve ser um texto");
    destino = valor.toString().toStdString();
}

// A whole number from 0 to maximo, when the key is there.
void lerNumero(const QJsonObject& objeto, const char* chave, double maximo, std::int64_t& destino) {
    const QJsonValue valor = objeto.value(QLatin1String(chave));
    if (valor.isUndefined())
        return;
    const double numero = valor.toDouble(-1);
    // Comparing with the floor refuses fractions: 1.5 becomes 1 and differs, while 2.0 passes. The
    // upper limit itself is allowed.
    if (!valor.isDouble() || numero < 0 || numero > maximo || numero != std::floor(numero))
        throw CenarioInvalido(std::string("\"") + chave + "\" deve ser um número inteiro de 0 a " +
                              std::to_string(static_cast<std::int64_t>(maximo)));
    destino = static_cast<std::int64_t>(numero);
}

// A missing key gives an empty object, so the reads that follow find nothing and keep their
// defaults.
QJsonObject objeto(const QJsonObject& pai, const char* chave) {
    const QJsonValue valor = pai.value(QLatin1String(chave));
    if (!valor.isUndefined() && !valor.isObject())
        throw CenarioInvalido(std::string("\"") + chave + "\" deve ser um objeto");
    return valor.toObject();
}

ContaDemo lerConta(const QJsonValue& valor) {
    if (!valor.isObject())
        throw CenarioInvalido("cada conta deve ser um objeto");
    const QJsonObject objeto = valor.toObject();
    // Missing keys fall back to ContaDemo's own initial values, not to the default account:
    // without "login" the login is empty, but both links are still filled in.
    ContaDemo conta;
    lerTexto(objeto, "login", conta.login);
    lerTexto(objeto, "senha", conta.senha);
    lerTexto(objeto, "uf", conta.uf);
    lerTexto(objeto, "plano", conta.plano);
    lerTexto(objeto, "tipoAcesso", conta.tipoAcesso);
    lerTexto(objeto, "urlLogin", conta.urlLogin);
    lerTexto(objeto, "urlImagem", conta.urlImagem);
    return conta;
}

} // namespace

CenarioDemo cenarioPadrao() {
    CenarioDemo cenario;
    cenario.contas.push_back(
        {.login = "12345", .senha = "demo", .uf = "SP", .plano = "2", .tipoAcesso = "0"});
    cenario.publicacoes = {"01", "Você possui 3 publicações não visualizadas.| Última em "
                                 "16/12/2026, às 09:30:00."};
    return cenario;
}

CenarioDemo lerCenario(const std::string& caminho) {
    QFile arquivo(QString::fromStdString(caminho));
    if (!arquivo.open(QIODevice::ReadOnly))
        throw CenarioInvalido("não foi possível ler " + caminho + ": " +
                              arquivo.errorString().toStdString());
    QJsonParseError erro;
    const QJsonDocument documento = QJsonDocument::fromJson(arquivo.readAll(), &erro);
    // A failed parse gives a null document. Testing that first lets the message carry the parser's
    // reason.
    if (documento.isNull())
        throw CenarioInvalido(caminho + ": JSON inválido: " + erro.errorString().toStdString());
    if (!documento.isObject())
        throw CenarioInvalido(caminho + ": o cenário deve ser um objeto JSON");

    const QJsonObject raiz = documento.object();
    CenarioDemo cenario = cenarioPadrao();
    try {
        if (const QJsonValue contas = raiz.value(QLatin1String("contas")); !contas.isUndefined()) {
            if (!contas.isArray())
                throw CenarioInvalido("\"contas\" deve ser uma lista");
            // A given list replaces the default account instead of adding to it, so "contas": []
            // leaves no account at all.
            cenario.contas.clear();
            for (const QJsonValue& conta : contas.toArray())
                cenario.contas.push_back(lerConta(conta));
        }
        const QJsonObject publicacoes = objeto(raiz, "publicacoes");
        lerTexto(publicacoes, "codigo", cenario.publicacoes.Codigo);
        lerTexto(publicacoes, "mensagem", cenario.publicacoes.Mensagem);
        // lerNumero() writes 64 bits and the field is an int, hence the detour. The limit of 3600
        // makes the cast back lossless.
        std::int64_t atraso = cenario.atrasoPublicacoesSegundos;
        lerNumero(publicacoes, "atraso", 3600, atraso);
        cenario.atrasoPublicacoesSegundos = static_cast<int>(atraso);
        const QJsonObject versao = objeto(raiz, "versao");
        lerTexto(versao, "ultima", cenario.versao.ultima);
        lerTexto(versao, "codigo", cenario.versao.codigo);
        lerTexto(versao, "titulo", cenario.versao.titulo);
        lerTexto(versao, "mensagem", cenario.versao.mensagem);
        lerTexto(versao, "linkDownload", cenario.versao.linkDownload);
        lerNumero(versao, "tamanhoInstalador", 1 << 30, cenario.versao.tamanhoInstalador);
        lerNumero(versao, "bytesPorSegundo", 1 << 30, cenario.versao.bytesPorSegundo);
    } catch (const CenarioInvalido& e) {
        // The helpers know only the key, so the path is added here. The errors thrown before the
        // try block already name it.
        throw CenarioInvalido(caminho + ": " + e.what());
    }
    return cenario;
}
