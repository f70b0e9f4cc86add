/*
 * Checks the saved account step by step and prints a JSON report of how far it got. The steps run
 * in a fixed order, file, account, password, proxy and call, each using what the earlier ones
 * produced. A step fails by throwing; a single handler records the failure under the current
 * step's name, and the report is still written afterwards. The report describes the password only
 * by the kind of key that protects it.
 */
#include "tools/diag/DiagConta.h"

#include "app/CaminhoConfiguracoes.h"
#include "app/PastasUsuario.h"
#include "app/Rede.h"
#include "check/ConsultaPublicacoes.h"
#include "platform/DataProtection.h"
#include "platform/FileKey.h"
#include "platform/SystemProxy.h"
#include "service/ServicoQuarixSoap.h"
#include "settings/ArquivoConfiguracoes.h"
#include "settings/SenhaArmazenada.h"
#include "tools/diag/JsonRegistro.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <filesystem>
#include <ostream>
#include <stdexcept>

namespace {

// ProtectionKey::None shares the final return with values outside the enumeration.
QString nomeDaChave(ProtectionKey chave) {
    switch (chave) {
    case ProtectionKey::File:
        return QStringLiteral("arquivo");
    case ProtectionKey::Keyring:
        return QStringLiteral("chaveiro");
    case ProtectionKey::None:
        break;
    }
    return QStringLiteral("nenhuma");
}

// Keeps the fraction: 1500 microseconds become 1.5.
QJsonValue Milissegundos(std::chrono::microseconds tempo) {
    return static_cast<double>(tempo.count()) / 1000.0;
}

// A total of zero is taken as no measured call and gives null. A zero TLS time likewise becomes
// null, so it does not read as an instant handshake.
QJsonValue jsonTempos(const HttpTimings& tempos) {
    if (tempos.total.count() == 0)
        return {};
    return QJsonObject{
        {"nome", Milissegundos(tempos.nameLookup)},
        {"conexao", Milissegundos(tempos.connect)},
        {"tls", tempos.tls.count() ? Milissegundos(tempos.tls) : QJsonValue()},
        {"resposta", Milissegundos(tempos.firstByte)},
        {"total", Milissegundos(tempos.total)},
    };
}

// The password and its locked flag are in the same structure but are left out on purpose: this
// object is printed.
QJsonObject jsonConta(const ContaConsultada& conta) {
    return {{"plano", conta.plano},
            {"login", conta.acesso.login},
            {"uf", conta.acesso.uf},
            {"tipo", conta.acesso.tipo},
            {"semPub", conta.semPub}};
}

// The names of the values a call needs that the account lacks.
QStringList Faltam(const ContaConsultada& conta, const std::string& senhaArmazenada) {
    // The password is judged by its stored form, so one that is present but cannot be opened is
    // not reported as missing; the later password step deals with it.
    QStringList faltam;
    const std::pair<const char*, QString> valores[] = {{"plano", conta.plano},
                                                       {"login", conta.acesso.login},
                                                       {"uf", conta.acesso.uf},
                                                       {"tipo", conta.acesso.tipo}};
    for (const auto& [nome, valor] : valores)
        if (valor.isEmpty())
            faltam << nome;
    if (senhaArmazenada.empty())
        faltam << "senha";
    return faltam;
}

// Goes through the JSON text of jsonDoRegistro() and parses it again, so the record is nested as
// an object in the report, not as a quoted string. No record gives null.
template <class Registro> QJsonValue JsonDe(const std::optional<Registro>& registro) {
    if (!registro)
        return {};
    return QJsonDocument::fromJson(QByteArray::fromStdString(jsonDoRegistro(*registro))).object();
}

} // namespace

int executarConta(const ComandoConta& comando, std::ostream& saida, std::ostream& erros) {
    QJsonObject relatorio;
    QJsonArray passos;
    const char* passo = "arquivo";
    // Closes the current step as successful and names the next. The name must advance only after
    // the step's work is done, because the handler blames whatever passo holds: a failure after
    // concluido("conta") is reported under "conta".
    const auto concluido = [&](const char* proximo) {
        passos.append(QJsonObject{{"passo", passo}, {"ok", true}});
        passo = proximo;
    };
    // Declared outside the try block so that the timings can still be read after a call that
    // failed.
    std::optional<ServicoQuarixSoap> servico;
    // Starts as failure and changes only after the last step, so leaving early by any exception
    // keeps it.
    int status = kDiagFalha;
    try {
        const UserFolders pastas = pastasUsuarioDaPartida();
        const std::string caminho = comando.configuracoes.empty()
                                        ? caminhoConfiguracoesDaPartida(pastas.config)
                                        : comando.configuracoes;
        relatorio["arquivo"] = QString::fromStdString(caminho);
        // With an error code, a path that cannot be examined does not throw a filesystem error; it
        // is reported as a missing file.
        std::error_code erro;
        if (!std::filesystem::exists(caminho, erro))
            throw std::runtime_error("o arquivo de configurações não existe");
        // Over the office's settings, as the client reads it.
        ArquivoConfiguracoes arquivo(caminho, fileKeyFolder(pastas),
                                     ConfiguracaoSistema(pastasSistemaDaPartida()));
        arquivo.carregar();
        // The stored form is kept beside the opened one, because the password step compares the
        // two.
        const std::string armazenada = arquivo.senhaArmazenada().toStdString();
        concluido("conta");

        const ContaConsultada conta = lerContaConsultada(arquivo);
        relatorio["conta"] = jsonConta(conta);
        // Five is the number of names Faltam() can return, so all of them missing reads as no
        // account at all. A smaller number lists them, as in "faltam na conta: uf, senha".
        if (const QStringList faltam = Faltam(conta, armazenada); !faltam.isEmpty())
            throw std::runtime_error(faltam.size() == 5
                                         ? std::string("nenhuma conta salva")
                                         : "faltam na conta: " + faltam.join(", ").toStdString());
        concluido("senha");

        // The kind of key is recorded before the test, so a report of a failed password still
        // shows it. With no key, equal stored and opened values are normal, which is why the
        // comparison below applies only to protected ones.
        const ProtectionKey chave = protectionKeyOf(armazenada);
        relatorio["chave"] = nomeDaChave(chave);
        // The keyring's key out of reach, or a damaged value (read back as it is stored).
        if (conta.acesso.senhaBloqueada ||
            (chave != ProtectionKey::None && conta.acesso.senha.toStdString() == armazenada))
            throw std::runtime_error("a senha guardada não abre com a chave " +
                                     nomeDaChave(chave).toStdString());
        concluido("proxy");

        // An address named in the command wins over the one from the office's settings.
        servico.emplace(enderecoDoComando(comando.endereco, arquivo.sistema()),
                        Rede::configurados().servico);
        relatorio["endpoint"] = QString::fromStdString(servico->endereco());
        // The proxy is looked up for the very address to be called, since the choice can depend on
        // it. An empty answer is shown as null.
        const std::string proxy = systemProxyFor(servico->endereco());
        relatorio["proxy"] = proxy.empty() ? QJsonValue() : QString::fromStdString(proxy);
        concluido("chamada");

        const auto registro = perguntarPublicacoes(*servico, conta);
        relatorio["registro"] = JsonDe(registro);
        // No step follows, so the name becomes empty. The record is already in the report, and its
        // absence counts as a completed check with a different status.
        concluido("");
        status = registro ? kDiagRegistro : kDiagSemRegistro;
    } catch (const std::exception& falha) {
        const QString descricao = QString::fromUtf8(falha.what());
        passos.append(QJsonObject{{"passo", passo}, {"ok", false}, {"erro", descricao}});
        relatorio["passo"] = passo;
        relatorio["erro"] = descricao;
        erros << "sentinax-diag: " << passo << ": " << falha.what() << "\n";
    }
    // Absent from the report when an earlier step failed before the service was built.
    if (servico)
        relatorio["tempos"] = jsonTempos(servico->tempos());
    // Added only now, because the object takes a copy of the array and the handler may have
    // appended the failed step.
    relatorio["passos"] = passos;
    saida << QJsonDocument(relatorio).toJson(QJsonDocument::Indented).toStdString();
    return status;
}
