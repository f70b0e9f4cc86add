#pragma once

#include <functional>
#include <string>

// Where a download of ours goes through: the address into a file, all or nothing. Throws on any
// failure.
using BaixarArquivo = std::function<void(const std::string& endereco, const std::string& destino)>;
