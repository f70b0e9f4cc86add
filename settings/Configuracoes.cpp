#include "settings/Configuracoes.h"

#include "settings/IniFile.h"
#include "settings/SenhaArmazenada.h"

#include <algorithm>
#include <iterator>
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

struct CampoAviso {
    const char* chave;
    QString Notificacoes::*valor;
};

// In the order of a new file.
constexpr CampoAviso camposAviso[] = {{"Modo", &Notificacoes::modo},
                                      {"Duracao", &Notificacoes::duracao},
                                      {"SemPub", &Notificacoes::semPub}};

void escreverAviso(IniFile& arquivo, const Notificacoes& pagina, const CampoAviso& campo) {
    escrever(arquivo, secao::aviso, campo.chave, pagina.*campo.valor);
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
    Notificacoes lidas;
    for (const CampoAviso& campo : camposAviso)
        lidas.*campo.valor = ler(arquivo, secao::aviso, campo.chave);
    return lidas;
}

QString lerSemPub(const IniFile& arquivo) {
    return ler(arquivo, secao::aviso, "SemPub");
}

Horarios lerHorarios(const IniFile& arquivo) {
    Horarios lidos{ler(arquivo, secao::horario, "Intervalo"), {}};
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

Todas lerTodas(const IniFile& arquivo, const std::string& pastaDaChave) {
    Todas lidas;
    lidas.plano = lerPlano(arquivo);
    lidas.acesso = lerAcesso(arquivo, pastaDaChave);
    lidas.notificacoes = lerNotificacoes(arquivo);
    lidas.horarios = lerHorarios(arquivo);
    lidas.versao = lerVersao(arquivo);
    lidas.personalizacao = lerPersonalizacao(arquivo);
    return lidas;
}

bool difereDoArquivo(const IniFile& arquivo, const Notificacoes& pagina) {
    return std::any_of(std::begin(camposAviso), std::end(camposAviso),
                       [&](const CampoAviso& campo) {
                           return difere(arquivo, secao::aviso, campo.chave, pagina.*campo.valor);
                       });
}

bool difereDoArquivo(const IniFile& arquivo, const Horarios& pagina) {
    if (difere(arquivo, secao::horario, "Intervalo", pagina.intervalo))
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
    for (const CampoAviso& campo : {camposAviso[1], camposAviso[2], camposAviso[0]})
        escreverAviso(arquivo, pagina, campo);
}

void gravarAoSairDaPagina(IniFile& arquivo, const Personalizacao& pagina) {
    escrever(arquivo, secao::personalizar, "Cor", pagina.cor);
    escrever(arquivo, secao::personalizar, "Efeito", pagina.efeito);
}

void gravarComTudo(IniFile& arquivo, const Notificacoes& pagina) {
    for (const CampoAviso& campo : camposAviso)
        escreverAviso(arquivo, pagina, campo);
}

void gravarComTudo(IniFile& arquivo, const Personalizacao& pagina) {
    // With nothing chosen the stored choice stays as it is.
    if (!pagina.cor.isEmpty())
        escrever(arquivo, secao::personalizar, "Cor", pagina.cor);
    if (!pagina.efeito.isEmpty())
        escrever(arquivo, secao::personalizar, "Efeito", pagina.efeito);
}

void gravarAoSairDaPagina(IniFile& arquivo, const Horarios& pagina) {
    escrever(arquivo, secao::horario, "Intervalo", pagina.intervalo);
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
    gravarComTudo(arquivo, Notificacoes{"Alerta", "10", "0"});
    escrever(arquivo, secao::horario, "Intervalo", "30 Minutos");
    gravarComTudo(arquivo, Personalizacao{"Preto", "Baixo"});
}

} // namespace configuracoes
