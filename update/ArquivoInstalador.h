#pragma once

#include <optional>
#include <string>

// The installer's file name on the Desktop: the download address's part after its last "/", or
// the whole address when it holds none. Nothing when that part is not a plain file name (empty,
// "." or "..", a "\" or a control character), so that an address from the network can never make
// the download write anywhere but into the Desktop folder itself.
std::optional<std::string> nomeArquivoInstalador(const std::string& linkDownload);
