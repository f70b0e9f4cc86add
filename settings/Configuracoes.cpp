#include "settings/Configuracoes.h"

#include "settings/IniFile.h"
#include "settings/SenhaArmazenada.h"

#include <array>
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

std::string chaveHorario(std::size_t posicao) {
    return "Horario" + std::to_string(posicao);
}

QString ler(const IniFile& arquivo, const char* nomeSecao, const std::string& chave) {
    return QString::fromStdString(arquivo.read(nomeSecao, chave));
}

void escrever(IniFile& arquivo, const char* nomeSecao, const char* chave, const QString& valor) {
    arquivo.write(nomeSecao, chave, valor.toStdString());
}

bool difere(const IniFile& arquivo, const char* nomeSecao, const std::string& chave,
            const QString& valor) {
    return ler(arquivo, nomeSecao, chave) != valor;
}

// The notifications page's keys in the order of a new file, and their texts for a value.
constexpr const char* chavesAviso[] = {"Modo", "Duracao", "SemPub"};

std::array<QString, 3> textosAviso(const Notificacoes& pagina) {
    return {textoModo(pagina.modo), textoDuracao(pagina.duracao), pagina.semPub ? "1" : "0"};
}

void escreverAviso(IniFile& arquivo, const Notificacoes& pagina,
                   std::initializer_list<std::size_t> ordem) {
    const std::array<QString, 3> textos = textosAviso(pagina);
    for (const std::size_t campo : ordem)
        escrever(arquivo, secao::aviso, chavesAviso[campo], textos[campo]);
}

} // namespace

QString lerPlano(const IniFile& arquivo) {
    return ler(arquivo, secao::acesso, "Plano");
}

Acesso lerAcesso(const IniFile& arquivo, const std::string& pastaDaChave) {
    const auto senha = senhaDoArquivo(arquivo.read(secao::acesso, "Senha"), pastaDaChave);
    return {lerTipo(arquivo), ler(arquivo, secao::acesso, "Login"),
            QString::fromStdString(senha.value_or("")), ler(arquivo, secao::acesso, "UF"),
            !senha.has_value()};
}

QString lerTipo(const IniFile& arquivo) {
    return ler(arquivo, secao::acesso, "Tipo");
}

QString lerSenhaArmazenada(const IniFile& arquivo) {
    return ler(arquivo, secao::acesso, "Senha");
}

Notificacoes lerNotificacoes(const IniFile& arquivo) {
    return {modoDoTexto(ler(arquivo, secao::aviso, "Modo")),
            duracaoDoTexto(ler(arquivo, secao::aviso, "Duracao")), lerSemPub(arquivo) == "1"};
}

QString lerSemPub(const IniFile& arquivo) {
    return ler(arquivo, secao::aviso, "SemPub");
}

Horarios lerHorarios(const IniFile& arquivo) {
    Horarios lidos{intervaloDoTexto(ler(arquivo, secao::horario, "Intervalo")), {}};
    for (std::size_t i = 0; i < maximoHorarios; ++i) {
        const QString horario = ler(arquivo, secao::horario, chaveHorario(i));
        if (!horario.isEmpty())
            lidos.horarios.append(horario);
    }
    return lidos;
}

Personalizacao lerPersonalizacao(const IniFile& arquivo) {
    return {ler(arquivo, secao::personalizar, "Cor"), ler(arquivo, secao::personalizar, "Efeito")};
}

QString lerVersao(const IniFile& arquivo) {
    return ler(arquivo, secao::quarixAlerta, "Versao");
}

QString lerUrlLogin(const IniFile& arquivo) {
    return ler(arquivo, secao::acesso, "UrlLogin");
}

QString lerUrlImagem(const IniFile& arquivo) {
    return ler(arquivo, secao::acesso, "UrlImagem");
}

Preferencias lerPreferencias(const IniFile& arquivo, const std::string& pastaDaChave) {
    Preferencias lidas;
    lidas.plano = lerPlano(arquivo);
    lidas.acesso = lerAcesso(arquivo, pastaDaChave);
    lidas.notificacoes = lerNotificacoes(arquivo);
    lidas.horarios = lerHorarios(arquivo);
    lidas.versao = lerVersao(arquivo);
    lidas.personalizacao = lerPersonalizacao(arquivo);
    return lidas;
}

bool difereDoArquivo(const IniFile& arquivo, const Notificacoes& pagina) {
    const std::array<QString, 3> textos = textosAviso(pagina);
    for (std::size_t campo = 0; campo < textos.size(); ++campo)
        if (difere(arquivo, secao::aviso, chavesAviso[campo], textos[campo]))
            return true;
    return false;
}

bool difereDoArquivo(const IniFile& arquivo, const Horarios& pagina) {
    if (difere(arquivo, secao::horario, "Intervalo", textoIntervalo(pagina.intervalo)))
        return true;
    for (std::size_t i = 0; i < maximoHorarios; ++i) {
        const QString entrada =
            i < std::size_t(pagina.horarios.size()) ? pagina.horarios[qsizetype(i)] : QString();
        if (difere(arquivo, secao::horario, chaveHorario(i), entrada))
            return true;
    }
    return false;
}

bool difereDoArquivo(const IniFile& arquivo, const Personalizacao& pagina) {
    return difere(arquivo, secao::personalizar, "Cor", pagina.cor) ||
           difere(arquivo, secao::personalizar, "Efeito", pagina.efeito);
}

void gravarAoSairDaPagina(IniFile& arquivo, const Notificacoes& pagina) {
    // The page's own save starts after the mode.
    escreverAviso(arquivo, pagina, {1, 2, 0});
}

void gravarAoSairDaPagina(IniFile& arquivo, const Personalizacao& pagina) {
    escrever(arquivo, secao::personalizar, "Cor", pagina.cor);
    escrever(arquivo, secao::personalizar, "Efeito", pagina.efeito);
}

void gravarComTudo(IniFile& arquivo, const Notificacoes& pagina) {
    escreverAviso(arquivo, pagina, {0, 1, 2});
}

void gravarComTudo(IniFile& arquivo, const Personalizacao& pagina) {
    // With nothing chosen the stored choice stays as it is.
    if (!pagina.cor.isEmpty())
        escrever(arquivo, secao::personalizar, "Cor", pagina.cor);
    if (!pagina.efeito.isEmpty())
        escrever(arquivo, secao::personalizar, "Efeito", pagina.efeito);
}

void gravarAoSairDaPagina(IniFile& arquivo, const Horarios& pagina) {
    escrever(arquivo, secao::horario, "Intervalo", textoIntervalo(pagina.intervalo));
    for (std::size_t i = 0; i < maximoHorarios; ++i)
        arquivo.remove(secao::horario, chaveHorario(i));
    for (qsizetype i = 0; i < pagina.horarios.size(); ++i)
        arquivo.write(secao::horario, chaveHorario(std::size_t(i)),
                      pagina.horarios[i].toStdString());
}

void gravarComTudo(IniFile& arquivo, const Horarios& pagina) {
    gravarAoSairDaPagina(arquivo, pagina);
}

void gravarConta(IniFile& arquivo, const ContaAceita& conta, const std::string& pastaDaChave) {
    escrever(arquivo, secao::acesso, "Tipo", conta.tipo);
    escrever(arquivo, secao::acesso, "Plano", conta.plano);
    escrever(arquivo, secao::acesso, "Login", conta.login);
    arquivo.write(secao::acesso, "Senha",
                  senhaParaArquivo(conta.senha.toStdString(), pastaDaChave));
    escrever(arquivo, secao::acesso, "UF", conta.uf);
    escrever(arquivo, secao::acesso, "UrlLogin", conta.urlLogin);
    escrever(arquivo, secao::acesso, "UrlImagem", conta.urlImagem);
}

void resselarSenha(IniFile& arquivo, const std::string& pastaDaChave) {
    if (const auto nova = senhaResselada(arquivo.read(secao::acesso, "Senha"), pastaDaChave))
        arquivo.write(secao::acesso, "Senha", *nova);
}

void gravarArquivoInicial(IniFile& arquivo, const ContaAceita& conta,
                          const std::string& pastaDaChave) {
    // What a new file holds besides the account; the order of the writes gives the new file its
    // section and key order.
    escrever(arquivo, secao::quarixAlerta, "Versao", SENTINAX_SHOWN_VERSION);
    gravarConta(arquivo, conta, pastaDaChave);
    gravarComTudo(arquivo, Notificacoes{ModoAviso::Alerta, std::chrono::seconds(10), false});
    escrever(arquivo, secao::horario, "Intervalo", textoIntervalo(Intervalo::Minutos30));
    gravarComTudo(arquivo, Personalizacao{"Preto", "Baixo"});
}

} // namespace configuracoes
