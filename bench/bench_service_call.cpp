// Client-side cost of one getQuantidadePublicacao call over loopback against the demo publisher,
// next to libcurl posting the same body with the same headers on a kept-alive handle. Both run
// repeatedly, interleaved so that a busy machine weighs on both alike; the medians and their
// ratio are printed at the end. Flags given on the command line override these defaults.
#include "service/RequisicaoSoap.h"
#include "service/ServicoQuarix.h"
#include "tools/demo/ServidorDemo.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Built on the first call, which main makes before the benchmarks run, and kept until the program
// exits, so both benchmarks talk to the same server.
ServidorDemo& servidorDemo() {
    static ServidorDemo demo;
    return demo;
}

// Obtaining the service, sending the request and reading the answer all fall inside the timed
// loop. An answer without code 01 is reported as an error, so a refusal cannot pass for a fast
// call.
void BM_SentinaxGetQuantidadePublicacao(benchmark::State& state) {
    const std::string endereco = servidorDemo().enderecoDoServico();
    for (auto _ : state) {
        const auto registro =
            obterServico(endereco)->getQuantidadePublicacao("2", "12345", "demo", "SP", "0", "0");
        if (!registro || registro->Codigo != "01")
            state.SkipWithError("unexpected answer");
        benchmark::DoNotOptimize(registro);
    }
}

// libcurl may call this several times for one answer, with data that has no terminating null, and
// takes a return other than the full byte count as a failed write.
size_t anexarAoCorpo(char* data, size_t size, size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

// Body and headers are built once, outside the loop, and the answer is not parsed, so only the
// transfer is timed.
void BM_CurlSamePost(benchmark::State& state) {
    const std::string endereco = servidorDemo().enderecoDoServico();
    const std::string corpo =
        montarRequisicao(Operacao::getQuantidadePublicacao, {{"Plano", "2"},
                                                             {"Usuario", "12345"},
                                                             {"Senha", "demo"},
                                                             {"Uf", "SP"},
                                                             {"TipoLogin", "0"},
                                                             {"mostrarNenhuma", "0"}});
    const std::string acao =
        "SOAPAction: \"" + acaoSoapDe(Operacao::getQuantidadePublicacao) + "\"";
    curl_slist* cabecalhos = nullptr;
    // An Expect header with no value keeps libcurl from adding its own. The list copies each
    // string, but must itself outlive the last transfer that uses it.
    for (const char* linha : {acao.c_str(), "Content-Type: text/xml", "Cache-Control: no-cache",
                              "Pragma: no-cache", "Expect:"})
        cabecalhos = curl_slist_append(cabecalhos, linha);
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    std::string resposta;
    curl_easy_setopt(curl.get(), CURLOPT_URL, endereco.c_str());
    // An empty proxy overrides the proxy environment variables, keeping the call on loopback.
    curl_easy_setopt(curl.get(), CURLOPT_PROXY, "");
    curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, cabecalhos);
    // libcurl keeps this pointer without copying the text, so corpo must live until the loop ends.
    curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, corpo.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDSIZE, static_cast<long>(corpo.size()));
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, anexarAoCorpo);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &resposta);
    for (auto _ : state) {
        resposta.clear();
        long status = 0;
        // An HTTP error status still gives CURLE_OK, so the status needs its own test.
        if (curl_easy_perform(curl.get()) != CURLE_OK ||
            curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status) != CURLE_OK ||
            status != 200)
            state.SkipWithError("the POST failed");
        benchmark::DoNotOptimize(resposta);
    }
    curl_slist_free_all(cabecalhos);
}

// Wall time, because the CPU time of the calling thread would leave out the wait for the server's
// answer.
BENCHMARK(BM_SentinaxGetQuantidadePublicacao)->UseRealTime();
BENCHMARK(BM_CurlSamePost)->UseRealTime();

// Keeps the median of every benchmark to print their ratio after the usual report.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    // Medians are kept under the bare function name, without the suffixes of the printed name, so
    // that Finalize can find them. A single repetition yields no aggregates and stores nothing.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians_[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    // A filter or a failed benchmark can leave a median missing, and then no ratio is printed.
    // Medians of 300 and 200 would print 1.5.
    void Finalize() override {
        ConsoleReporter::Finalize();
        const auto ours = medians_.find("BM_SentinaxGetQuantidadePublicacao");
        const auto curl = medians_.find("BM_CurlSamePost");
        if (ours == medians_.end() || curl == medians_.end() || curl->second <= 0)
            return;
        std::cout << "median Sentinax call / median libcurl POST = " << ours->second << " / "
                  << curl->second << " = " << ours->second / curl->second << "\n";
    }

private:
    std::map<std::string, double> medians_;
};

} // namespace

int main(int argc, char** argv) {
    // The defaults go before the user's arguments because the later of two equal flags wins.
    std::vector<char*> arguments{argv[0]};
    std::string defaults[] = {"--benchmark_repetitions=20",
                              "--benchmark_enable_random_interleaving=true",
                              "--benchmark_report_aggregates_only=true"};
    for (std::string& flag : defaults)
        arguments.push_back(flag.data());
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    // Initialize removes the flags it knows and lowers count; what is left beyond the program name
    // ends the run before the server starts.
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 1;
    servidorDemo().atenderEmSegundoPlano();
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
