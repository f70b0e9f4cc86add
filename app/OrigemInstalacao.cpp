#include "app/OrigemInstalacao.h"

#include <filesystem>

namespace {

// The package's name, as the .deb the project builds calls it.
constexpr const char* pacote = "sentinax";

} // namespace

ModoAtualizacao modoAtualizacaoDaPartida(const std::string& bancoDpkg) {
    std::error_code erro;
    const std::filesystem::path executavel = std::filesystem::read_symlink("/proc/self/exe", erro);
    return !erro && dpkgListsFile(bancoDpkg, pacote, executavel.string())
               ? ModoAtualizacao::InstaladoPorPacote
               : ModoAtualizacao::Proprio;
}
