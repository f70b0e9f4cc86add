#pragma once

#include "settings/Camadas.h"
#include "settings/Preferencias.h"

#include <QString>
#include <span>
#include <string>
#include <string_view>

// Sentinax.dat's sections, keys and defaults: the settings read from the file's texts and written
// back as them. Every read sees the user's file over the office's (LeituraEmCamadas) and no write
// reaches a key the office locked; an IniFile alone is read and written as it is.
namespace configuracoes {

// A setting an office may preset in its system file and lock, and the lock it falls under.
struct ChaveDoEscritorio {
    const char* secao;
    const char* chave;
    bool Bloqueios::*bloqueio;
};
// The state, the access type, the notifications, the interval and the personalisation. The rest of
// the account (plan, login, password, the site's addresses) and the version are each user's own.
std::span<const ChaveDoEscritorio> chavesDoEscritorio();
// The lock of one of those or of a clock-time key, by section and key regardless of letter case;
// nothing for any other key.
std::optional<bool Bloqueios::*> bloqueioDaChave(std::string_view secao, std::string_view chave);
// Horario0 to Horario11 of Horario, regardless of letter case: one list, read and locked as such.
bool chaveDeHorario(std::string_view secao, std::string_view chave);
std::string chaveHorario(std::size_t posicao);

// Missing keys read as empty. pastaDaChave: where the key file of the user's own is (see
// SenhaArmazenada).
QString lerPlano(const LeituraEmCamadas& arquivo);
QString lerUF(const LeituraEmCamadas& arquivo);
Acesso lerAcesso(const LeituraEmCamadas& arquivo, const std::string& pastaDaChave);
// The access type alone: no password unsealed.
QString lerTipo(const LeituraEmCamadas& arquivo);
// The password as the file holds it, still sealed: for telling how it was stored, never for use.
QString lerSenhaArmazenada(const LeituraEmCamadas& arquivo);
Notificacoes lerNotificacoes(const LeituraEmCamadas& arquivo);
// SemPub as stored: a check sends it to the service as it stands.
QString lerSemPub(const LeituraEmCamadas& arquivo);
// Empty and missing clock-time keys are skipped.
Horarios lerHorarios(const LeituraEmCamadas& arquivo);
Personalizacao lerPersonalizacao(const LeituraEmCamadas& arquivo);
QString lerVersao(const LeituraEmCamadas& arquivo);
QString lerUrlLogin(const LeituraEmCamadas& arquivo);
QString lerUrlImagem(const LeituraEmCamadas& arquivo);
// Plano read first: the load shows the logo between it and the rest.
Preferencias lerPreferencias(const LeituraEmCamadas& arquivo, const std::string& pastaDaChave);

// A page differs from the file when any of its keys holds another text than the page's value
// would write, exactly and case-sensitively. The schedule compares all twelve clock-time keys,
// positions past the list's end as empty.
bool difereDoArquivo(const LeituraEmCamadas& arquivo, const Notificacoes& pagina);
bool difereDoArquivo(const LeituraEmCamadas& arquivo, const Horarios& pagina);
bool difereDoArquivo(const LeituraEmCamadas& arquivo, const Personalizacao& pagina);

// A page saved when it is left: Duracao, SemPub, Modo; Cor, Efeito even when empty.
void gravarAoSairDaPagina(const GravacaoEmCamadas& arquivo, const Notificacoes& pagina);
void gravarAoSairDaPagina(const GravacaoEmCamadas& arquivo, const Personalizacao& pagina);
// Every page saved together: Modo, Duracao, SemPub; an empty Cor or Efeito is not written.
void gravarComTudo(const GravacaoEmCamadas& arquivo, const Notificacoes& pagina);
void gravarComTudo(const GravacaoEmCamadas& arquivo, const Personalizacao& pagina);
// Both ways alike: Intervalo, the twelve clock-time keys deleted, then the entries in list order.
// An empty list over the office's times is kept as an empty Horario0, so that it stays empty.
void gravarAoSairDaPagina(const GravacaoEmCamadas& arquivo, const Horarios& pagina);
void gravarComTudo(const GravacaoEmCamadas& arquivo, const Horarios& pagina);

// The seven account keys, the password protected; the state and the access type not when the office
// locked them.
void gravarConta(const GravacaoEmCamadas& arquivo, const ContaAceita& conta,
                 const std::string& pastaDaChave);
// A password the file's key sealed, sealed again with the keyring's key when the keyring answers.
void resselarSenha(const GravacaoEmCamadas& arquivo, const std::string& pastaDaChave);
// A new file: the version, the account and every default, in the order of a new file. The defaults
// are the office's where it gives them.
void gravarArquivoInicial(const GravacaoEmCamadas& arquivo, const ContaAceita& conta,
                          const std::string& pastaDaChave);

} // namespace configuracoes
