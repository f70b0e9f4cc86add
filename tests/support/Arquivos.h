#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// The raw bytes of a file; empty when it does not exist.
inline std::string lerArquivo(const std::filesystem::path& caminho) {
    std::ifstream arquivo(caminho, std::ios::binary);
    std::ostringstream bytes;
    bytes << arquivo.rdbuf();
    return bytes.str();
}

inline void gravarArquivo(const std::filesystem::path& caminho, const std::string& bytes) {
    std::ofstream(caminho, std::ios::binary) << bytes;
}
