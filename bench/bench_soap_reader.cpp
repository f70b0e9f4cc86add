// Time to read (or refuse) service answers as large as the service's size cap allows, built to
// be the XML parser's worst cases: one start tag full of attributes (its time grows with the
// square of their number), spelt so that a byte-wise look misses it, namespaces deep in scope,
// deep nesting. A plain answer is the yardstick. Peak memory: run one case alone under
// /usr/bin/time -v (--benchmark_filter=NAME).
#include "platform/HttpLimits.h"
#include "service/LeitorSoap.h"
#include "service/RespostaSoap.h"
#include "service/ServicoQuarix.h"

#include <benchmark/benchmark.h>
#include <functional>
#include <string>

namespace {

const size_t kLimite = kServiceCallLimits.maxBodyBytes;

std::string envelopeCom(const std::string& corpo) {
    return "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\">"
           "<SOAP-ENV:Body><ns1:getQuantidadePublicacaoResponse "
           "xmlns:ns1=\"urn:quarixAlerta.validaLogin\">" +
           corpo + "</ns1:getQuantidadePublicacaoResponse></SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

const std::string kRetorno = "<return><Codigo>01</Codigo><Mensagem>Você possui 3 publicações não "
                             "visualizadas|Última publicação em 02/05/2024</Mensagem></return>";

// Repeats `peca` inside the return element as often as the cap allows.
std::string repetida(const std::string& antes, const std::string& peca, const std::string& depois,
                     size_t limite = kLimite) {
    const size_t fixo = envelopeCom(antes + depois).size();
    std::string meio;
    while (fixo + meio.size() + peca.size() <= limite)
        meio += peca;
    return envelopeCom(antes + meio + depois);
}

// One start tag holding every attribute that fits.
std::string tagCheia(size_t limite = kLimite) {
    const size_t fixo = envelopeCom("<r/>").size();
    std::string atributos;
    for (size_t i = 0;; ++i) {
        const std::string atributo = " a" + std::to_string(i) + "=''";
        if (fixo + atributos.size() + atributo.size() > limite)
            break;
        atributos += atributo;
    }
    return envelopeCom("<r" + atributos + "/>");
}

std::string emUtf16(const std::string& ascii) {
    std::string texto = "\xFF\xFE";
    for (char c : ascii)
        texto += {c, '\0'};
    return texto;
}

std::string emUtf7(const std::string& declaracao, const std::string& ascii) {
    std::string texto = declaracao;
    for (char c : ascii)
        texto += c == '<' ? std::string("+ADw-") : std::string(1, c);
    return texto;
}

// Namespaces declared on twenty nested levels, kMaximoAtributos / 2 on each, then as many of
// `uso` as still fit: each prefix lookup in it walks every declaration in scope.
std::string namespacesEmEscopo(const std::string& uso) {
    std::string abertura, fechamento;
    for (int nivel = 0; nivel < 20; ++nivel) {
        abertura += "<n" + std::to_string(nivel);
        for (size_t i = 0; i < kMaximoAtributos / 2; ++i)
            abertura += " xmlns:p" + std::to_string(nivel) + "_" + std::to_string(i) + "='u'";
        abertura += ">";
        fechamento = "</n" + std::to_string(nivel) + ">" + fechamento;
    }
    return repetida(abertura, uso, fechamento);
}

// A start tag of attributes in the namespace declared first.
std::string atributosPrefixados() {
    std::string uso = "<u";
    for (size_t i = 0; i < kMaximoAtributos / 2; ++i)
        uso += " p0_0:a" + std::to_string(i) + "=''";
    return uso + "/>";
}

std::string aninhada(int niveis) {
    std::string abertura, fechamento;
    for (int i = 0; i < niveis; ++i) {
        abertura += "<e>";
        fechamento += "</e>";
    }
    return repetida(kRetorno + abertura, "texto ", fechamento);
}

void lerDocumento(benchmark::State& state, const std::string& resposta) {
    int recusadas = 0;
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(lerElementoRetorno(resposta));
        } catch (const ErroServico&) {
            ++recusadas;
        }
    }
    state.counters["bytes"] = static_cast<double>(resposta.size());
    state.counters["refused"] = recusadas > 0;
}

void registrar(const char* nome, std::function<std::string()> montar) {
    benchmark::RegisterBenchmark(nome, [montar](benchmark::State& state) {
        lerDocumento(state, montar());
    })->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv) {
    registrar("PlainAnswer", [] { return envelopeCom(kRetorno); });
    registrar("OneTagFullOfAttributes", [] { return tagCheia(); });
    registrar("OneTagFullOfAttributes_Utf16", [] { return emUtf16(tagCheia(kLimite / 2 - 1)); });
    registrar("OneTagFullOfAttributes_Utf7", [] {
        return emUtf7("<?xml version=\"1.0\" encoding=\"UTF-7\"?>", tagCheia(kLimite - 100));
    });
    registrar("OneTagFullOfAttributes_BrokenDeclaration", [] {
        return emUtf7("<?xml version=\"1.0\" encoding=\"UTF-7\" x?>", tagCheia(kLimite - 100));
    });
    registrar("FullestTagsTaken", [] {
        std::string atributos;
        for (size_t i = 0; i < kMaximoAtributos; ++i)
            atributos += " a" + std::to_string(i) + "=''";
        return repetida(kRetorno, "<x" + atributos + "/>", "");
    });
    registrar("NamespacesInScope_PrefixedAttributes",
              [] { return namespacesEmEscopo(atributosPrefixados()); });
    // The default namespace is looked up for every element without a prefix.
    registrar("NamespacesInScope_PlainElements", [] { return namespacesEmEscopo("<a/>"); });
    registrar("DeepNesting", [] { return aninhada(250); });
    registrar("ManySmallElements", [] { return repetida(kRetorno, "<a/>", ""); });
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
