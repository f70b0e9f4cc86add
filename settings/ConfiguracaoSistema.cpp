/*
 * Reads the office's settings files once, at construction, and answers lookups from the bytes
 * kept. The constructor depends on its order: arquivos_ is filled first, then primeiro can find
 * the [Sistema] keys, and lerBloqueadas comes last to set the locks and check them against the
 * values present. Later lookups use only arquivos_ and bloqueios_, with bloqueioDaChave deciding
 * which keys an office has a say in. An unusable file or entry is logged and passed over.
 */
#include "settings/ConfiguracaoSistema.h"

#include "platform/AtomicFile.h"
#include "settings/Configuracoes.h"
#include "settings/IniDocument.h"
#include "settings/IniFile.h"
#include "settings/IniSyntax.h"

#include <QLoggingCategory>
#include <algorithm>
#include <filesystem>

namespace {

Q_LOGGING_CATEGORY(lcSistema, "sentinax.settings")

constexpr char secaoSistema[] = "Sistema";

// A text file holds no control characters but tabs and line ends.
bool ehTexto(const std::string& bytes) {
    // The cast matters where char is signed: the UTF-8 byte 0xC3 would be -61 there, below 0x20,
    // and accented text would be refused.
    return std::none_of(bytes.begin(), bytes.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\r' && c != '\n';
    });
}

// The file's bytes; nothing when there is none, or, with a warning, when it cannot serve.
std::optional<std::string> lerArquivo(const std::string& caminho) {
    std::string bytes;
    // Stays in force for the cases that set no text of their own, CannotOpen and Failed.
    const char* problema = "cannot be read";
    switch (readRegularFile(caminho, IniFile::maxFileBytes, bytes)) {
    case FileRead::Done:
        if (ehTexto(bytes))
            return bytes;
        problema = "is not a text file";
        break;
    case FileRead::CannotOpen: {
        std::error_code erro;
        // Only a path known not to exist is passed over silently. A file that is there but cannot
        // be opened, or whose existence cannot be told, goes on to the warning.
        if (!std::filesystem::exists(caminho, erro) && !erro)
            return std::nullopt;
        break;
    }
    case FileRead::NotRegular:
    case FileRead::NotOwn:
        problema = "is not a regular file";
        break;
    case FileRead::TooLarge:
        problema = "is too large for a settings file";
        break;
    case FileRead::Failed:
        break;
    }
    qCWarning(lcSistema).noquote()
        << "system settings ignored:" << QString::fromStdString(caminho) << problema;
    return std::nullopt;
}

bool listaHorarios(const std::string& bytes) {
    // Tries each position, since a list need not begin at Horario0.
    for (std::size_t i = 0; i < configuracoes::maximoHorarios; ++i)
        if (IniDocument::find(bytes, "Horario", configuracoes::chaveHorario(i)))
            return true;
    return false;
}

} // namespace

ConfiguracaoSistema::ConfiguracaoSistema(const std::vector<std::string>& pastas) {
    // The position in arquivos_ is the precedence: primeiro stops at the first file that has the
    // key.
    for (const std::string& pasta : pastas)
        if (auto bytes = lerArquivo(pasta + "/Sentinax/Sentinax.dat"))
            arquivos_.push_back(std::move(*bytes));
    // Looked up with primeiro because valor gives nothing for the keys of [Sistema].
    servidor_ = primeiro(secaoSistema, "Servidor").value_or("");
    const std::string atualizacao = primeiro(secaoSistema, "Atualizacao").value_or("");
    atualizacaoPeloPacote_ = ini::equalIgnoringCase(atualizacao, "Pacote");
    if (!atualizacao.empty() && !atualizacaoPeloPacote_)
        qCWarning(lcSistema).noquote()
            << "system settings: Atualizacao takes only Pacote, not" << atualizacao.c_str();
    lerBloqueadas(primeiro(secaoSistema, "Bloqueadas").value_or(""));
}

std::optional<std::string> ConfiguracaoSistema::primeiro(const std::string& secao,
                                                         const std::string& chave) const {
    for (const std::string& bytes : arquivos_)
        if (auto valor = IniDocument::find(bytes, secao, chave))
            return valor;
    return std::nullopt;
}

std::optional<std::string> ConfiguracaoSistema::valor(const std::string& secao,
                                                      const std::string& chave) const {
    // The lock table also serves as the list of what an office may preset, so Acesso/Senha in an
    // office file yields nothing.
    if (!configuracoes::bloqueioDaChave(secao, chave))
        return std::nullopt;
    if (!configuracoes::chaveDeHorario(secao, chave))
        return primeiro(secao, chave);
    // The first file with any clock time supplies the whole list: if it lacks Horario5, that key
    // is missing even when a later folder has it.
    for (const std::string& bytes : arquivos_)
        if (listaHorarios(bytes))
            return IniDocument::find(bytes, secao, chave);
    return std::nullopt;
}

bool ConfiguracaoSistema::bloqueada(const std::string& secao, const std::string& chave) const {
    // The optional holds a pointer to a member of Bloqueios; .* reads that flag in bloqueios_. A
    // key no office may lock has no pointer and gives false.
    const auto bloqueio = configuracoes::bloqueioDaChave(secao, chave);
    return bloqueio && bloqueios_.*(*bloqueio);
}

void ConfiguracaoSistema::lerBloqueadas(const std::string& lista) {
    std::string_view resto = lista;
    while (!resto.empty()) {
        // The last entry has no comma, so npos is cut to the remaining length. In "Aviso/Modo,
        // Horario/Horario0" virgula is 10 and 11 characters are removed; the 17 left hold no
        // comma, are taken whole and trimmed, and the loop ends.
        const std::size_t virgula = std::min(resto.find(','), resto.size());
        const std::string_view entrada = ini::trimBlanks(resto.substr(0, virgula));
        resto.remove_prefix(std::min(virgula + 1, resto.size()));
        const std::size_t barra = entrada.find('/');
        // An entry without a slash names no key and ends in the same warning as an unknown pair.
        // Empty entries, as after a trailing comma, are skipped silently. Naming any one clock
        // time locks the whole list, since they share a flag.
        const auto bloqueio =
            barra == std::string_view::npos
                ? std::nullopt
                : configuracoes::bloqueioDaChave(ini::trimBlanks(entrada.substr(0, barra)),
                                                 ini::trimBlanks(entrada.substr(barra + 1)));
        if (bloqueio)
            bloqueios_.*(*bloqueio) = true;
        else if (!entrada.empty())
            qCWarning(lcSistema).noquote()
                << "system settings: Bloqueadas names" << QString::fromUtf8(entrada)
                << "which no office may lock (the account's own keys are each user's)";
    }
    // Runs once the whole list is read, so each locked key is reported at most once, however often
    // it was named.
    for (const configuracoes::ChaveDoEscritorio& chave : configuracoes::chavesDoEscritorio())
        if (bloqueios_.*chave.bloqueio && !primeiro(chave.secao, chave.chave))
            qCWarning(lcSistema).noquote()
                << QString("system settings: %1/%2 is locked without a value: it reads as missing")
                       .arg(chave.secao, chave.chave);
}
