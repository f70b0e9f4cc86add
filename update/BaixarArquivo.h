#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Told the bytes received so far and the announced size (0 when unknown); false stops the
// download, which then fails.
using ProgressoDownload = std::function<bool(std::uint64_t recebidos, std::uint64_t total)>;

// Where a download of ours goes through: the address into a file, all or nothing, followed by
// progresso when one is given. Throws on any failure.
using BaixarArquivo = std::function<void(const std::string& endereco, const std::string& destino,
                                         const ProgressoDownload& progresso)>;
