/*
 * Translates between the text keys of the layered settings file and the program's own types. The
 * readers fetch texts through ler and convert them; the savers turn values into text and hand them
 * to the writing view, which drops locked keys. Each page has a reader, a comparison with the
 * file, a save for leaving the page and a save made together with the others. chavesEscritorio and
 * chaveDeHorario settle which keys an office may preset or lock. Nothing is committed here: the
 * caller opens and closes the group of changes.
 */
#include "settings/Configuracoes.h"

#include "settings/IniSyntax.h"
#include "settings/SenhaArmazenada.h"

#include <array>
#include <charconv>
#include <initializer_list>
#include <string>

namespace configuracoes {

namespace {

namespace secao {
constexpr char quarixAlerta[] = "QuarixAlerta";
constexpr char acesso[] = "Acesso";
constexpr char aviso[] = "Aviso";
constexpr char horario[] = "Horario";
constexpr char personalizar[] = "Personalizar";
} // namespace secao

// The keys an office may preset, each tied to its own flag in Bloqueios. The clock times are
// absent because they share one flag and are recognised by chaveDeHorario. Login, Senha and Plano
// are absent too, so no office can lock them.
constexpr ChaveDoEscritorio chavesEscritorio[] = {
    {secao::acesso, "UF", &Bloqueios::uf},
    {secao::acesso, "Tipo", &Bloqueios::tipo},
    {secao::aviso, "Modo", &Bloqueios::modo},
    {secao::aviso, "Duracao", &Bloqueios::duracao},
    {secao::aviso, "SemPub", &Bloqueios::semPub},
    {secao::horario, "Intervalo", &Bloqueios::intervalo},
    {secao::personalizar, "Cor", &Bloqueios::cor},
    {secao::personalizar, "Efeito", &Bloqueios::efeito},
};

// A missing key and an empty one both come back as an empty string; telling them apart takes the
// optional from valor.
QString ler(const LeituraEmCamadas& arquivo, const char* nomeSecao, const std::string& chave) {
    return QString::fromStdString(arquivo.valor(nomeSecao, chave).value_or(""));
}

void escrever(const GravacaoEmCamadas& arquivo, const char* nomeSecao, const char* chave,
              const QString& valor) {
    arquivo.escrever(nomeSecao, chave, valor.toStdString());
}

// What a new file holds for a setting: the office's value, else the program's.
void escreverPadrao(const GravacaoEmCamadas& arquivo, const char* nomeSecao, const char* chave,
                    const QString& doPrograma) {
    const auto doEscritorio = arquivo.doEscritorio(nomeSecao, chave);
    // For a locked key the view writes nothing: the new file gets no line for it and reads take
    // the office's value.
    arquivo.escrever(nomeSecao, chave, doEscritorio.value_or(doPrograma.toStdString()));
}

// Compares texts, not meanings. A stored text spelled differently from what a save would write
// counts as a difference, and so does a missing SemPub against a page that shows it off, because
// "" is not "0".
bool difere(const LeituraEmCamadas& arquivo, const char* nomeSecao, const std::string& chave,
            const QString& valor) {
    return ler(arquivo, nomeSecao, chave) != valor;
}

// The notifications page's keys in the order of a new file, and their texts for a value.
constexpr const char* chavesAviso[] = {"Modo", "Duracao", "SemPub"};

// The positions must match chavesAviso, since both are read with the same index.
std::array<QString, 3> textosAviso(const Notificacoes& pagina) {
    return {textoModo(pagina.modo), textoDuracao(pagina.duracao), pagina.semPub ? "1" : "0"};
}

// ordem holds indexes into chavesAviso, each below 3: {1, 2, 0} writes Duracao, SemPub and then
// Modo.
void escreverAviso(const GravacaoEmCamadas& arquivo, const Notificacoes& pagina,
                   std::initializer_list<std::size_t> ordem) {
    const std::array<QString, 3> textos = textosAviso(pagina);
    for (const std::size_t campo : ordem)
        escrever(arquivo, secao::aviso, chavesAviso[campo], textos[campo]);
}

} // namespace

// The span looks at a constant array that lives as long as the program, so callers may keep it.
std::span<const ChaveDoEscritorio> chavesDoEscritorio() {
    return chavesEscritorio;
}

// Gives the flag that governs a key, or nothing when an office has no say in it. Each clock time
// leads to the one flag horarios. Letter case is ignored, so acesso/uf finds Bloqueios::uf.
std::optional<bool Bloqueios::*> bloqueioDaChave(std::string_view nomeSecao,
                                                 std::string_view chave) {
    if (chaveDeHorario(nomeSecao, chave))
        return &Bloqueios::horarios;
    for (const ChaveDoEscritorio& doEscritorio : chavesEscritorio)
        if (ini::equalIgnoringCase(nomeSecao, doEscritorio.secao) &&
            ini::equalIgnoringCase(chave, doEscritorio.chave))
            return doEscritorio.bloqueio;
    return std::nullopt;
}

// Accepts the keys that chaveHorario makes for positions below maximoHorarios, in any letter case.
// With twelve times HORARIO11 passes, while Horario (no number), Horario01 (leading zero),
// Horario1x (text after the number) and Horario12 (too high) do not.
bool chaveDeHorario(std::string_view nomeSecao, std::string_view chave) {
    constexpr std::string_view prefixo = "Horario";
    if (!ini::equalIgnoringCase(nomeSecao, secao::horario) || chave.size() <= prefixo.size() ||
        !ini::equalIgnoringCase(chave.substr(0, prefixo.size()), prefixo))
        return false;
    // Holds at least one character, because the test above asked for more than the prefix; front()
    // below relies on it.
    const std::string_view numero = chave.substr(prefixo.size());
    std::size_t posicao = 0;
    // For an unsigned type from_chars takes no sign and no leading blanks, and a number too large
    // for it comes back in erro. Comparing fim with the end refuses trailing text.
    const auto [fim, erro] = std::from_chars(numero.data(), numero.data() + numero.size(), posicao);
    // Written without leading zeros, as the writers number them.
    return erro == std::errc() && fim == numero.data() + numero.size() &&
           (numero.size() == 1 || numero.front() != '0') && posicao < maximoHorarios;
}

// Positions count from 0, so the last key in use is the one for maximoHorarios - 1.
std::string chaveHorario(std::size_t posicao) {
    return "Horario" + std::to_string(posicao);
}

QString lerPlano(const LeituraEmCamadas& arquivo) {
    return ler(arquivo, secao::acesso, "Plano");
}

QString lerUF(const LeituraEmCamadas& arquivo) {
    return ler(arquivo, secao::acesso, "UF");
}

// When senhaDoArquivo gives nothing, the password is left empty and the last field is true, so
// callers can tell this from a password that is really empty.
Acesso lerAcesso(const LeituraEmCamadas& arquivo, const std::string& pastaDaChave) {
    const auto senha = senhaDoArquivo(lerSenhaArmazenada(arquivo).toStdString(), pastaDaChave);
    return {lerTipo(arquivo), ler(arquivo, secao::acesso, "Login"),
            QString::fromStdString(senha.value_or("")), lerUF(arquivo), !senha.has_value()};
}

QString lerTipo(const LeituraEmCamadas& arquivo) {
    return ler(arquivo, secao::acesso, "Tipo");
}

QString lerSenhaArmazenada(const LeituraEmCamadas& arquivo) {
    return ler(arquivo, secao::acesso, "Senha");
}

Notificacoes lerNotificacoes(const LeituraEmCamadas& arquivo) {
    // Only the exact text "1" turns SemPub on; a missing key or any other text reads as off.
    return {modoDoTexto(ler(arquivo, secao::aviso, "Modo")),
            duracaoDoTexto(ler(arquivo, secao::aviso, "Duracao")), lerSemPub(arquivo) == "1"};
}

QString lerSemPub(const LeituraEmCamadas& arquivo) {
    return ler(arquivo, secao::aviso, "SemPub");
}

// Gaps are closed up: with Horario0 and Horario2 filled and Horario1 missing or empty, the list
// holds two times, at positions 0 and 1.
Horarios lerHorarios(const LeituraEmCamadas& arquivo) {
    Horarios lidos{intervaloDoTexto(ler(arquivo, secao::horario, "Intervalo")), {}};
    for (std::size_t i = 0; i < maximoHorarios; ++i) {
        const QString horario = ler(arquivo, secao::horario, chaveHorario(i));
        if (!horario.isEmpty())
            lidos.horarios.append(horario);
    }
    return lidos;
}

Personalizacao lerPersonalizacao(const LeituraEmCamadas& arquivo) {
    return {ler(arquivo, secao::personalizar, "Cor"), ler(arquivo, secao::personalizar, "Efeito")};
}

QString lerVersao(const LeituraEmCamadas& arquivo) {
    return ler(arquivo, secao::quarixAlerta, "Versao");
}

QString lerUrlLogin(const LeituraEmCamadas& arquivo) {
    return ler(arquivo, secao::acesso, "UrlLogin");
}

QString lerUrlImagem(const LeituraEmCamadas& arquivo) {
    return ler(arquivo, secao::acesso, "UrlImagem");
}

Preferencias lerPreferencias(const LeituraEmCamadas& arquivo, const std::string& pastaDaChave) {
    Preferencias lidas;
    lidas.plano = lerPlano(arquivo);
    // The one step here that unseals the password, and the reason this function needs
    // pastaDaChave.
    lidas.acesso = lerAcesso(arquivo, pastaDaChave);
    lidas.notificacoes = lerNotificacoes(arquivo);
    lidas.horarios = lerHorarios(arquivo);
    lidas.versao = lerVersao(arquivo);
    lidas.personalizacao = lerPersonalizacao(arquivo);
    return lidas;
}

bool difereDoArquivo(const LeituraEmCamadas& arquivo, const Notificacoes& pagina) {
    const std::array<QString, 3> textos = textosAviso(pagina);
    for (std::size_t campo = 0; campo < textos.size(); ++campo)
        if (difere(arquivo, secao::aviso, chavesAviso[campo], textos[campo]))
            return true;
    return false;
}

bool difereDoArquivo(const LeituraEmCamadas& arquivo, const Horarios& pagina) {
    if (difere(arquivo, secao::horario, "Intervalo", textoIntervalo(pagina.intervalo)))
        return true;
    // Positions beyond the page's list are compared with an empty text, so a stored time that the
    // page no longer has is a difference, but a missing or empty key is not. A stored gap is a
    // difference too: with Horario1 missing and two times on the page, position 1 compares "" with
    // the second time.
    for (std::size_t i = 0; i < maximoHorarios; ++i) {
        const QString entrada =
            i < std::size_t(pagina.horarios.size()) ? pagina.horarios[qsizetype(i)] : QString();
        if (difere(arquivo, secao::horario, chaveHorario(i), entrada))
            return true;
    }
    return false;
}

// An unchosen colour or effect is empty and so equals a missing key.
bool difereDoArquivo(const LeituraEmCamadas& arquivo, const Personalizacao& pagina) {
    return difere(arquivo, secao::personalizar, "Cor", pagina.cor) ||
           difere(arquivo, secao::personalizar, "Efeito", pagina.efeito);
}

void gravarAoSairDaPagina(const GravacaoEmCamadas& arquivo, const Notificacoes& pagina) {
    // The page's own save starts after the mode.
    escreverAviso(arquivo, pagina, {1, 2, 0});
}

// Stores what the page shows even when it is empty, unlike the save with everything.
void gravarAoSairDaPagina(const GravacaoEmCamadas& arquivo, const Personalizacao& pagina) {
    escrever(arquivo, secao::personalizar, "Cor", pagina.cor);
    escrever(arquivo, secao::personalizar, "Efeito", pagina.efeito);
}

// Uses the order of a new file: Modo, Duracao, SemPub.
void gravarComTudo(const GravacaoEmCamadas& arquivo, const Notificacoes& pagina) {
    escreverAviso(arquivo, pagina, {0, 1, 2});
}

void gravarComTudo(const GravacaoEmCamadas& arquivo, const Personalizacao& pagina) {
    // With nothing chosen the stored choice stays as it is.
    if (!pagina.cor.isEmpty())
        escrever(arquivo, secao::personalizar, "Cor", pagina.cor);
    if (!pagina.efeito.isEmpty())
        escrever(arquivo, secao::personalizar, "Efeito", pagina.efeito);
}

// The page's list replaces the stored one. If a line with an empty Horario0 is left at the end, it
// counts as the user's own list, and lerHorarios skips the empty text, so the result is no times
// at all.
void gravarAoSairDaPagina(const GravacaoEmCamadas& arquivo, const Horarios& pagina) {
    escrever(arquivo, secao::horario, "Intervalo", textoIntervalo(pagina.intervalo));
    // Clears the old keys before writing, so a shorter list leaves no leftovers: three stored
    // times and a page with one end as Horario0 alone.
    for (std::size_t i = 0; i < maximoHorarios; ++i)
        arquivo.remover(secao::horario, chaveHorario(i));
    // The page should hold no more than maximoHorarios times, as keys from that position on are
    // not read, compared or removed.
    for (qsizetype i = 0; i < pagina.horarios.size(); ++i)
        arquivo.escrever(secao::horario, chaveHorario(std::size_t(i)),
                         pagina.horarios[i].toStdString());
    // No key at all would let the office's times back in.
    if (pagina.horarios.isEmpty() && arquivo.doEscritorio(secao::horario, chaveHorario(0)))
        arquivo.escrever(secao::horario, chaveHorario(0), "");
}

// The times follow the same rule in both kinds of save.
void gravarComTudo(const GravacaoEmCamadas& arquivo, const Horarios& pagina) {
    gravarAoSairDaPagina(arquivo, pagina);
}

// Writes the account's values as given, except the password, which senhaParaArquivo first turns
// into its stored form. Tipo and UF may be locked by the office; the view then leaves those out
// and the other keys are still written.
void gravarConta(const GravacaoEmCamadas& arquivo, const ContaAceita& conta,
                 const std::string& pastaDaChave) {
    escrever(arquivo, secao::acesso, "Tipo", conta.tipo);
    escrever(arquivo, secao::acesso, "Plano", conta.plano);
    escrever(arquivo, secao::acesso, "Login", conta.login);
    arquivo.escrever(secao::acesso, "Senha",
                     senhaParaArquivo(conta.senha.toStdString(), pastaDaChave));
    escrever(arquivo, secao::acesso, "UF", conta.uf);
    escrever(arquivo, secao::acesso, "UrlLogin", conta.urlLogin);
    escrever(arquivo, secao::acesso, "UrlImagem", conta.urlImagem);
}

// Writes only when senhaResselada returns a new text; otherwise the stored line stays untouched.
void resselarSenha(const GravacaoEmCamadas& arquivo, const std::string& pastaDaChave) {
    if (const auto nova = senhaResselada(lerSenhaArmazenada(arquivo).toStdString(), pastaDaChave))
        arquivo.escrever(secao::acesso, "Senha", *nova);
}

void gravarArquivoInicial(const GravacaoEmCamadas& arquivo, const ContaAceita& conta,
                          const std::string& pastaDaChave) {
    // What a new file holds besides the account; the order of the writes gives the new file its
    // section and key order.
    escrever(arquivo, secao::quarixAlerta, "Versao", SENTINAX_SHOWN_VERSION);
    // Written as accepted, so a preset but unlocked Tipo or UF gives way to the account's own.
    gravarConta(arquivo, conta, pastaDaChave);
    // The starting values pass through the same textosAviso as a page save, so SemPub, being off,
    // is written as "0".
    const std::array<QString, 3> aviso =
        textosAviso(Notificacoes{ModoAviso::Alerta, std::chrono::seconds(10), false});
    for (std::size_t campo = 0; campo < aviso.size(); ++campo)
        escreverPadrao(arquivo, secao::aviso, chavesAviso[campo], aviso[campo]);
    // No clock time is written with it: a single one would count as the user's own list and hide
    // the office's times.
    escreverPadrao(arquivo, secao::horario, "Intervalo", textoIntervalo(Intervalo::Minutos30));
    escreverPadrao(arquivo, secao::personalizar, "Cor", "Preto");
    escreverPadrao(arquivo, secao::personalizar, "Efeito", "Baixo");
}

} // namespace configuracoes
