#include "settings/IniFile.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// A settings file with `keys` entries spread over the usual sections.
std::string settingsFile(int keys) {
    const char* sections[] = {"QuarixAlerta", "Acesso", "Aviso", "Horario", "Personalizar"};
    std::string text;
    for (int s = 0; s < 5; ++s) {
        text += std::string("[") + sections[s] + "]\r\n";
        for (int k = s; k < keys; k += 5)
            text += "Chave" + std::to_string(k) + "=valor " + std::to_string(k) + " Lilás\r\n";
    }
    return text;
}

// A key near the middle of the file, in section Horario.
std::string middleKey(int keys) {
    return "Chave" + std::to_string(keys / 2 - (keys / 2) % 5 + 3);
}

std::string prepare(int keys) {
    const auto folder = std::filesystem::temp_directory_path() / "sentinax-bench-ini";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / ("Sentinax-" + std::to_string(keys) + ".dat")).string();
    std::ofstream(path, std::ios::binary) << settingsFile(keys);
    return path;
}

void BM_ReadOneKey(benchmark::State& state) {
    const int keys = static_cast<int>(state.range(0));
    IniFile ini(prepare(keys));
    const std::string key = middleKey(keys);
    for (auto _ : state)
        benchmark::DoNotOptimize(ini.read("Horario", key, ""));
}

void BM_WriteOneKey(benchmark::State& state) {
    const int keys = static_cast<int>(state.range(0));
    IniFile ini(prepare(keys));
    const std::string key = middleKey(keys);
    int n = 0;
    for (auto _ : state)
        ini.write("Horario", key, "novo " + std::to_string(++n));
}

// What a start reads, one operation per key: the plan, then the settings load, then the version.
const char* const startReads[][2] = {
    {"Acesso", "Plano"},      {"Acesso", "Plano"},        {"Acesso", "UrlImagem"},
    {"Acesso", "Tipo"},       {"Acesso", "Login"},        {"Acesso", "Senha"},
    {"Acesso", "UF"},         {"Aviso", "Modo"},          {"Aviso", "Duracao"},
    {"Aviso", "SemPub"},      {"Horario", "Intervalo"},   {"Horario", "Horario0"},
    {"Horario", "Horario1"},  {"Horario", "Horario2"},    {"Horario", "Horario3"},
    {"Horario", "Horario4"},  {"Horario", "Horario5"},    {"Horario", "Horario6"},
    {"Horario", "Horario7"},  {"Horario", "Horario8"},    {"Horario", "Horario9"},
    {"Horario", "Horario10"}, {"Horario", "Horario11"},   {"QuarixAlerta", "Versao"},
    {"Personalizar", "Cor"},  {"Personalizar", "Efeito"}, {"QuarixAlerta", "Versao"},
};

// A normal settings file followed by junk lines up to `bytes`, as a damaged or hostile file is.
std::string prepareWithJunk(std::size_t bytes) {
    const auto folder = std::filesystem::temp_directory_path() / "sentinax-bench-ini";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / ("Lixo-" + std::to_string(bytes) + ".dat")).string();
    std::ofstream file(path, std::ios::binary);
    const std::string settings = settingsFile(30);
    file << settings;
    const std::string junk = "lixo lixo lixo lixo lixo lixo lixo lixo lixo lixo\r\n";
    for (std::size_t size = settings.size(); size + junk.size() <= bytes; size += junk.size())
        file << junk;
    return path;
}

// The reads of a start over a file of the given size; past the size limit each read fails.
void BM_StartReads(benchmark::State& state) {
    IniFile ini(prepareWithJunk(static_cast<std::size_t>(state.range(0))));
    for (auto _ : state) {
        for (const auto& [section, key] : startReads) {
            try {
                benchmark::DoNotOptimize(ini.read(section, key));
            } catch (const IniReadError&) {
            }
        }
    }
}

BENCHMARK(BM_ReadOneKey)->Arg(30)->Arg(1000);
BENCHMARK(BM_WriteOneKey)->Arg(30)->Arg(1000);
BENCHMARK(BM_StartReads)
    ->Arg(1000)
    ->Arg(static_cast<std::int64_t>(IniFile::maxFileBytes))
    ->Arg(100'000'000)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
