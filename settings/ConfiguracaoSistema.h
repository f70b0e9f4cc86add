#pragma once

#include "settings/Preferencias.h"

#include <optional>
#include <string>
#include <vector>

// The office's settings: Sentinax/Sentinax.dat in each of the system's configuration folders
// ($XDG_CONFIG_DIRS), in the user's file's format and read by the same reader, never written. For
// each key the first folder listed whose file has it wins (for the clock times, the first file
// that lists any). The files are read once, when this is made. A file that cannot be read, or is
// no text, is left out with a warning in the log: the program's own defaults stand in for it.
//
// Besides the settings an office may preset (configuracoes::bloqueioDaChave), its [Sistema]
// section holds what only the office sets: Servidor, the publisher's address; Bloqueadas, a
// comma-separated list of Section/Key pairs locked to the office's value; Atualizacao=Pacote, new
// versions come through the package manager.
class ConfiguracaoSistema {
public:
    // No office settings at all.
    ConfiguracaoSistema() = default;
    explicit ConfiguracaoSistema(const std::vector<std::string>& pastas);

    // The office's value of a setting it may preset, locked or not; nothing for any other key,
    // [Sistema]'s included.
    std::optional<std::string> valor(const std::string& secao, const std::string& chave) const;
    bool bloqueada(const std::string& secao, const std::string& chave) const;
    const configuracoes::Bloqueios& bloqueios() const { return bloqueios_; }
    // The publisher's address; empty when no file gives one.
    const std::string& servidor() const { return servidor_; }
    // Atualizacao=Pacote, regardless of letter case: the program does not look for new versions
    // itself.
    bool atualizacaoPeloPacote() const { return atualizacaoPeloPacote_; }

private:
    std::optional<std::string> primeiro(const std::string& secao, const std::string& chave) const;
    void lerBloqueadas(const std::string& lista);

    // The bytes of each file read, in the folders' order.
    std::vector<std::string> arquivos_;
    configuracoes::Bloqueios bloqueios_;
    std::string servidor_;
    bool atualizacaoPeloPacote_ = false;
};
