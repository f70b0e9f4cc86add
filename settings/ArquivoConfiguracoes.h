#pragma once

#include "settings/ConfiguracaoSistema.h"
#include "settings/Configuracoes.h"
#include "settings/IniFile.h"

#include <optional>
#include <string>

// Sentinax.dat held in memory: read once per load, written once per save. Every read and write of
// the settings while the program runs goes through the one object the client owns. Between loads
// the reads see what the last load read and this object's own saves; a save rewrites what the
// file holds then, so keys written by others survive it. Failures to read throw IniReadError and
// failures to write IniWriteError; a failed save leaves the file as it was. The password is sealed
// and unsealed with the keyring's key, or the key file of the user's own in pastaDaChave. Every
// read sees the file over the office's settings (sistema), and no save writes a key the office
// locked.
class ArquivoConfiguracoes {
public:
    ArquivoConfiguracoes(std::string caminho, std::string pastaDaChave,
                         ConfiguracaoSistema sistema = {});

    const std::string& caminho() const { return arquivo_.path(); }
    const ConfiguracaoSistema& sistema() const { return sistema_; }

    // Reads the file again; nothing when there is none.
    std::optional<configuracoes::Preferencias> carregar();

    QString plano() const;
    QString tipo() const;
    // The state alone: no password unsealed.
    QString uf() const;
    // The password unsealed now, as a check or the site needs it.
    configuracoes::Acesso acesso() const;
    // The password as stored, still sealed: for telling how it was stored, never for use.
    QString senhaArmazenada() const;
    QString semPub() const;
    QString versao() const;
    QString urlLogin() const;
    QString urlImagem() const;

    // Whether a page shows something other than what is stored (the rules of difereDoArquivo).
    bool difere(const configuracoes::Notificacoes& pagina) const;
    bool difere(const configuracoes::Horarios& pagina) const;
    bool difere(const configuracoes::Personalizacao& pagina) const;

    // A page saved as it is left, its keys in its own order.
    void gravarAoSairDaPagina(const configuracoes::Notificacoes& pagina);
    void gravarAoSairDaPagina(const configuracoes::Horarios& pagina);
    void gravarAoSairDaPagina(const configuracoes::Personalizacao& pagina);
    // Every page saved together, and a password sealed with the file's key sealed again with the
    // keyring's when it answers.
    void gravarTudo(const configuracoes::Notificacoes& notificacoes,
                    const configuracoes::Horarios& horarios,
                    const configuracoes::Personalizacao& personalizacao);
    // An accepted account: its seven keys into an existing file, or the whole initial file.
    void gravarConta(const configuracoes::ContaAceita& conta);

private:
    // One replacement of the file with what escrever writes, or none.
    template <class Escrita> void gravar(const Escrita& escrever);
    LeituraEmCamadas camadas() const { return {arquivo_, &sistema_}; }

    IniFile arquivo_;
    std::string pastaDaChave_;
    ConfiguracaoSistema sistema_;
};
