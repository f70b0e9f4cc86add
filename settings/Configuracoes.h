#pragma once

#include <QString>
#include <QStringList>
#include <cstddef>
#include <string>

class IniFile;

// Sentinax.dat's sections, keys and defaults, and each settings page's values as the file stores
// them. Values are the stored texts; what a text selects on a page is the page's own rule.
namespace configuracoes {

inline constexpr std::size_t maximoHorarios = 12;

// The account as the access page shows it; the password unprotected. A password sealed with the
// keyring's key that cannot be opened now reads as empty and blocked: it must not be sent.
struct Acesso {
    QString tipo, login, senha, uf;
    bool senhaBloqueada = false;
    bool operator==(const Acesso&) const = default;

    // Login, password and state all given: what a check and a save need.
    bool completo() const { return !login.isEmpty() && !senha.isEmpty() && !uf.isEmpty(); }
};

// "Alerta" or "Navegador"; "05", "10" or "15" (empty with nothing chosen); "1" or "0".
struct Notificacoes {
    QString modo, duracao, semPub;
    bool operator==(const Notificacoes&) const = default;
};

// The interval's name and the clock times in list order.
struct Horarios {
    QString intervalo;
    QStringList horarios;
    bool operator==(const Horarios&) const = default;
};

// Colour and effect names; empty with nothing chosen.
struct Personalizacao {
    QString cor, efeito;
    bool operator==(const Personalizacao&) const = default;
};

// Everything a settings load puts on the window and its pages.
struct Todas {
    QString plano;
    Acesso acesso;
    Notificacoes notificacoes;
    Horarios horarios;
    QString versao;
    Personalizacao personalizacao;
};

// The account data an accepted login stores.
struct ContaAceita {
    QString tipo, plano, login, senha, uf, urlLogin, urlImagem;
};

// Missing keys read as empty. pastaDaChave: where the key file of the user's own is (see
// SenhaArmazenada).
QString lerPlano(const IniFile& arquivo);
Acesso lerAcesso(const IniFile& arquivo, const std::string& pastaDaChave);
// The access type alone: no password unsealed.
QString lerTipo(const IniFile& arquivo);
// The password as the file holds it, still sealed: for telling how it was stored, never for use.
QString lerSenhaArmazenada(const IniFile& arquivo);
Notificacoes lerNotificacoes(const IniFile& arquivo);
QString lerSemPub(const IniFile& arquivo);
// Empty and missing clock-time keys are skipped.
Horarios lerHorarios(const IniFile& arquivo);
Personalizacao lerPersonalizacao(const IniFile& arquivo);
QString lerVersao(const IniFile& arquivo);
QString lerUrlLogin(const IniFile& arquivo);
QString lerUrlImagem(const IniFile& arquivo);
// Plano read first: the load shows the logo between it and the rest.
Todas lerTodas(const IniFile& arquivo, const std::string& pastaDaChave);

// A page differs from the file when any of its keys holds another text, exactly and
// case-sensitively. The schedule compares all twelve clock-time keys, positions past the list's
// end as empty.
bool difereDoArquivo(const IniFile& arquivo, const Notificacoes& pagina);
bool difereDoArquivo(const IniFile& arquivo, const Horarios& pagina);
bool difereDoArquivo(const IniFile& arquivo, const Personalizacao& pagina);

// A page saved when it is left: Duracao, SemPub, Modo; Cor, Efeito even when empty.
void gravarAoSairDaPagina(IniFile& arquivo, const Notificacoes& pagina);
void gravarAoSairDaPagina(IniFile& arquivo, const Personalizacao& pagina);
// Every page saved together: Modo, Duracao, SemPub; an empty Cor or Efeito is not written.
void gravarComTudo(IniFile& arquivo, const Notificacoes& pagina);
void gravarComTudo(IniFile& arquivo, const Personalizacao& pagina);
// Both ways alike: Intervalo, the twelve clock-time keys deleted, then the entries in list order.
void gravarAoSairDaPagina(IniFile& arquivo, const Horarios& pagina);
void gravarComTudo(IniFile& arquivo, const Horarios& pagina);

// The seven account keys, the password protected.
void gravarConta(IniFile& arquivo, const ContaAceita& conta, const std::string& pastaDaChave);
// A password the file's key sealed, sealed again with the keyring's key when the keyring answers.
void resselarSenha(IniFile& arquivo, const std::string& pastaDaChave);
// A new file: the version, the account and every default, in the order of a new file.
void gravarArquivoInicial(IniFile& arquivo, const ContaAceita& conta,
                          const std::string& pastaDaChave);

} // namespace configuracoes
