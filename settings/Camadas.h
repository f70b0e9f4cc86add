#pragma once

#include <optional>
#include <string>

class ConfiguracaoSistema;
class IniFile;

// The user's Sentinax.dat over the office's system files. A key reads the user's value when the
// user's file has the key's line (an empty value is the user's choice too) and the office did not
// lock it; else the office's value; else nothing, and the readers' rule for a missing key applies.
// The twelve clock-time keys go together as one list: the user's as soon as the user's file holds
// any of them. Made from a file alone, it reads that file as it is.
class LeituraEmCamadas {
public:
    // A view: the file and the office's settings must outlive it.
    LeituraEmCamadas(const IniFile& usuario, const ConfiguracaoSistema* sistema = nullptr);

    std::optional<std::string> valor(const std::string& secao, const std::string& chave) const;
    // The office's value, whatever the user's file holds.
    std::optional<std::string> doEscritorio(const std::string& secao,
                                            const std::string& chave) const;
    bool bloqueada(const std::string& secao, const std::string& chave) const;

private:
    bool usuarioTem(const std::string& secao, const std::string& chave) const;

    const IniFile& usuario_;
    const ConfiguracaoSistema* sistema_;
};

// The same view for a save: a locked key is neither written nor removed, so a line the user's file
// still holds for it stays as it is (and is still ignored).
class GravacaoEmCamadas : public LeituraEmCamadas {
public:
    GravacaoEmCamadas(IniFile& usuario, const ConfiguracaoSistema* sistema = nullptr);

    void escrever(const std::string& secao, const std::string& chave,
                  const std::string& valor) const;
    void remover(const std::string& secao, const std::string& chave) const;

private:
    IniFile& arquivo_;
};
