#include "settings/IniFile.h"

#include <benchmark/benchmark.h>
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

BENCHMARK(BM_ReadOneKey)->Arg(30)->Arg(1000);
BENCHMARK(BM_WriteOneKey)->Arg(30)->Arg(1000);

} // namespace

BENCHMARK_MAIN();
