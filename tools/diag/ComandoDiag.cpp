/*
 * Parses the diagnostic tool's command line and runs a single service call, printing the record as
 * JSON. Parsing yields a variant: a call, an account check or the text of an error, and only the
 * call is executed here. A table gives the argument limits for each operation, and the execution
 * code indexes the arguments relying on those limits. Errors during the call are turned into one
 * line of text and an exit status.
 */
#include "tools/diag/ComandoDiag.h"

#include "app/PastasUsuario.h"
#include "app/Rede.h"
#include "service/ServicoQuarix.h"
#include "tools/diag/JsonRegistro.h"

#include <istream>
#include <ostream>

// The statuses and argument order given here must stay in step with the kDiag constants and
// kFormas.
const char* const kUsoDiag =
    "uso: sentinax-diag [--endpoint URL] versao [VERSAO]\n"
    "     sentinax-diag [--endpoint URL] login USUARIO UF\n"
    "     sentinax-diag [--endpoint URL] publicacoes PLANO USUARIO UF TIPOLOGIN MOSTRARNENHUMA\n"
    "     sentinax-diag [--endpoint URL] conta [--settings ARQUIVO]\n"
    "  Chama uma operação do serviço de publicações e mostra a resposta em JSON.\n"
    "  login e publicacoes leem a senha da entrada padrão (uma linha).\n"
    "  conta verifica a conta salva como o Sentinax faz, passo a passo (arquivo, conta, senha,\n"
    "  proxy, chamada), e mostra em JSON os passos, os tempos e a resposta, nunca a senha.\n"
    "  Sem --settings: o arquivo de configurações que o Sentinax usa.\n"
    "  Sem --endpoint: SENTINAX_SERVICE_URL, ou o Servidor das configurações do escritório\n"
    "  (XDG_CONFIG_DIRS), ou o endereço padrão do Sentinax.\n"
    "  Saída: 0 resposta, 3 nenhum registro (null), 2 falha (com o passo), 64 uso incorreto.\n";

namespace {

// The limits count the arguments after the command word. The password is not among them, because
// it comes from the input stream.
struct FormaOperacao {
    const char* comando;
    Operacao operacao;
    size_t minimo, maximo;
};

// A new command needs a row here and a case in chamar().
const FormaOperacao kFormas[] = {
    {"versao", Operacao::getVersao, 0, 1},
    {"login", Operacao::ValidaLogin, 2, 2},
    {"publicacoes", Operacao::getQuantidadePublicacao, 5, 5},
};

// Drops one trailing carriage return, so a line ending in CR LF gives the same password as one
// ending in LF. Spaces are kept, and an input with no line gives an empty password.
std::string lerSenha(std::istream& entrada) {
    std::string senha;
    std::getline(entrada, senha);
    if (!senha.empty() && senha.back() == '\r')
        senha.pop_back();
    return senha;
}

// An absent record is an answer, not a failure: it prints null and has a status of its own, so
// scripts can tell the two apart.
template <class Registro>
int imprimir(const std::optional<Registro>& registro, std::ostream& saida) {
    if (!registro) {
        saida << "null\n";
        return kDiagSemRegistro;
    }
    saida << jsonDoRegistro(*registro) << "\n";
    return kDiagRegistro;
}

int chamar(const ComandoDiag& comando, std::istream& entrada, std::ostream& saida) {
    // The office's files are read only when --endpoint does not name the address.
    const auto servico = obterServico(enderecoDoComando(
        comando.endereco, comando.endereco.empty() ? ConfiguracaoSistema(pastasSistemaDaPartida())
                                                   : ConfiguracaoSistema()));
    // The indexes below assume the counts checked by InterpretarArgumentos(); a command built by
    // hand must respect them too. The password is read only in the cases that need it, after the
    // service has been obtained.
    const auto& a = comando.argumentos;
    switch (comando.operacao) {
    case Operacao::getVersao:
        return imprimir(servico->getVersao(a.empty() ? std::string() : a[0]), saida);
    case Operacao::ValidaLogin:
        return imprimir(servico->ValidaLogin(a[0], lerSenha(entrada), a[1]), saida);
    case Operacao::getQuantidadePublicacao:
        return imprimir(
            servico->getQuantidadePublicacao(a[0], a[1], lerSenha(entrada), a[2], a[3], a[4]),
            saida);
    }
    // Reached only with an Operacao value outside the three cases.
    return kDiagFalha;
}

// Takes the words after "conta": either none, which leaves the settings path empty, or exactly
// --settings and a path that is not empty.
std::variant<ComandoDiag, ComandoConta, std::string>
InterpretarConta(std::string endereco, const std::vector<std::string>& args) {
    if (args.empty())
        return ComandoConta{std::move(endereco), {}};
    if (args.size() == 2 && args[0] == "--settings" && !args[1].empty())
        return ComandoConta{std::move(endereco), args[1]};
    return std::string("conta aceita só --settings ARQUIVO");
}

} // namespace

// The system settings are consulted only when no address was given, which lets chamar() pass an
// empty configuration otherwise.
std::string enderecoDoComando(const std::string& endereco, const ConfiguracaoSistema& sistema) {
    return endereco.empty() ? Rede::enderecoConfigurado(sistema.servidor()) : endereco;
}

std::variant<ComandoDiag, ComandoConta, std::string>
InterpretarArgumentos(const std::vector<std::string>& args) {
    // --endpoint is recognised only as the first word; later it counts as an ordinary argument.
    // For "--endpoint URL login ana SP", i moves to 2, the command is login, and the two words
    // left meet its limits of 2 and 2.
    ComandoDiag comando;
    size_t i = 0;
    if (i < args.size() && args[i] == "--endpoint") {
        if (i + 1 >= args.size() || args[i + 1].empty())
            return std::string("--endpoint pede um endereço");
        comando.endereco = args[i + 1];
        i += 2;
    }
    if (i >= args.size())
        return std::string("falta a operação");
    // Handled apart from the table because it produces another type and has an option of its own.
    if (args[i] == "conta")
        return InterpretarConta(std::move(comando.endereco),
                                {args.begin() + static_cast<std::ptrdiff_t>(i) + 1, args.end()});
    for (const FormaOperacao& forma : kFormas) {
        if (args[i] != forma.comando)
            continue;
        comando.operacao = forma.operacao;
        comando.argumentos.assign(args.begin() + static_cast<std::ptrdiff_t>(i) + 1, args.end());
        const size_t quantos = comando.argumentos.size();
        if (quantos < forma.minimo || quantos > forma.maximo)
            return std::string("número errado de argumentos para ") + forma.comando;
        return comando;
    }
    return "operação desconhecida: " + args[i];
}

// chamar() writes to saida only once the service has answered, so a failed call leaves that stream
// empty and its message goes to erros.
int executarDiag(const ComandoDiag& comando, std::istream& senha, std::ostream& saida,
                 std::ostream& erros) {
    try {
        return chamar(comando, senha, saida);
    } catch (const std::exception& erro) {
        erros << "sentinax-diag: " << erro.what() << "\n";
        return kDiagFalha;
    }
}
