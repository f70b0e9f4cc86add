#pragma once

#include "settings/Preferencias.h"

#include <QString>
#include <string>

class IniFile;

// Sentinax.dat's sections, keys and defaults: the settings read from the file's texts and written
// back as them.
namespace configuracoes {

// Missing keys read as empty. pastaDaChave: where the key file of the user's own is (see
// SenhaArmazenada).
QString lerPlano(const IniFile& arquivo);
Acesso lerAcesso(const IniFile& arquivo, const std::string& pastaDaChave);
// The access type alone: no password unsealed.
QString lerTipo(const IniFile& arquivo);
// The password as the file holds it, still sealed: for telling how it was stored, never for use.
QString lerSenhaArmazenada(const IniFile& arquivo);
Notificacoes lerNotificacoes(const IniFile& arquivo);
// SemPub as stored: a check sends it to the service as it stands.
QString lerSemPub(const IniFile& arquivo);
// Empty and missing clock-time keys are skipped.
Horarios lerHorarios(const IniFile& arquivo);
Personalizacao lerPersonalizacao(const IniFile& arquivo);
QString lerVersao(const IniFile& arquivo);
QString lerUrlLogin(const IniFile& arquivo);
QString lerUrlImagem(const IniFile& arquivo);
// Plano read first: the load shows the logo between it and the rest.
Preferencias lerPreferencias(const IniFile& arquivo, const std::string& pastaDaChave);

// A page differs from the file when any of its keys holds another text than the page's value
// would write, exactly and case-sensitively. The schedule compares all twelve clock-time keys,
// positions past the list's end as empty.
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
