#pragma once

#include <string>

class IniFile;

// The account as the access page compares it: access type, login, plain password and UF.
struct CredenciaisAcesso {
    std::string tipo;
    std::string login;
    std::string senha;
    std::string uf;
};

// [Acesso] Tipo, Login, Senha (unprotected) and UF; missing keys read as empty.
CredenciaisAcesso lerAcessoArmazenado(const IniFile& arquivo);

// True when the page shows exactly what the file holds. The login field shows capitals, so the
// stored login is compared in capitals; everything else is compared exactly, case included.
bool acessoInalterado(const CredenciaisAcesso& pagina, const CredenciaisAcesso& armazenado);
