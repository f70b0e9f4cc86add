#pragma once

#include "service/ContratoServico.h"
#include "settings/ConfiguracaoSistema.h"

#include <iosfwd>
#include <string>
#include <variant>
#include <vector>

// Exit statuses of sentinax-diag.
inline constexpr int kDiagRegistro = 0;
inline constexpr int kDiagFalha = 2;
inline constexpr int kDiagSemRegistro = 3;
inline constexpr int kDiagUso = 64;

extern const char* const kUsoDiag;

struct ComandoDiag {
    std::string endereco; // empty: the endpoint in force
    Operacao operacao = Operacao::getVersao;
    std::vector<std::string> argumentos; // the operation's parameters but the password
};

// The check of the saved account.
struct ComandoConta {
    std::string endereco;      // empty: the endpoint in force
    std::string configuracoes; // empty: the client's own settings file
};

// The endpoint a command calls: the one it names, else the client's for this run
// (SENTINAX_SERVICE_URL, the office's Servidor, the build's).
std::string enderecoDoComando(const std::string& endereco, const ConfiguracaoSistema& sistema);

// The command named by the arguments (without the program name), or the reason they are wrong.
std::variant<ComandoDiag, ComandoConta, std::string>
InterpretarArgumentos(const std::vector<std::string>& args);

// Runs the command: the password, where the operation takes one, is the first line of senha.
// Writes the record as JSON (or null) to saida and a failure as one line to erros; returns the
// exit status.
int executarDiag(const ComandoDiag& comando, std::istream& senha, std::ostream& saida,
                 std::ostream& erros);
