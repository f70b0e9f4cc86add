/*
 * Keeps the settings file in memory and answers reads and saves through layered views made on the
 * spot from arquivo_ and sistema_. The getters and comparisons hand such a view to the functions
 * of configuracoes, which know the keys and their texts. Saves pass through gravar, which puts a
 * group of writes between one beginChanges and one commitChanges. carregar reads the file again;
 * the other reads work on what is already held.
 */
#include "settings/ArquivoConfiguracoes.h"

#include <filesystem>

ArquivoConfiguracoes::ArquivoConfiguracoes(std::string caminho, std::string pastaDaChave,
                                           ConfiguracaoSistema sistema)
    : arquivo_(std::move(caminho)), pastaDaChave_(std::move(pastaDaChave)),
      sistema_(std::move(sistema)) {}

std::optional<configuracoes::Preferencias> ArquivoConfiguracoes::carregar() {
    // Comes before the existence test, so an error thrown by the load reaches the caller instead
    // of passing for a missing file.
    arquivo_.load();
    std::error_code erro;
    if (!std::filesystem::exists(caminho(), erro))
        return std::nullopt;
    return configuracoes::lerPreferencias(camadas(), pastaDaChave_);
}

QString ArquivoConfiguracoes::plano() const {
    return configuracoes::lerPlano(camadas());
}

QString ArquivoConfiguracoes::tipo() const {
    return configuracoes::lerTipo(camadas());
}

QString ArquivoConfiguracoes::uf() const {
    return configuracoes::lerUF(camadas());
}

// Each call unseals the stored text again and keeps the result in no member.
configuracoes::Acesso ArquivoConfiguracoes::acesso() const {
    return configuracoes::lerAcesso(camadas(), pastaDaChave_);
}

QString ArquivoConfiguracoes::senhaArmazenada() const {
    return configuracoes::lerSenhaArmazenada(camadas());
}

QString ArquivoConfiguracoes::semPub() const {
    return configuracoes::lerSemPub(camadas());
}

QString ArquivoConfiguracoes::versao() const {
    return configuracoes::lerVersao(camadas());
}

QString ArquivoConfiguracoes::urlLogin() const {
    return configuracoes::lerUrlLogin(camadas());
}

QString ArquivoConfiguracoes::urlImagem() const {
    return configuracoes::lerUrlImagem(camadas());
}

bool ArquivoConfiguracoes::difere(const configuracoes::Notificacoes& pagina) const {
    return configuracoes::difereDoArquivo(camadas(), pagina);
}

bool ArquivoConfiguracoes::difere(const configuracoes::Horarios& pagina) const {
    return configuracoes::difereDoArquivo(camadas(), pagina);
}

bool ArquivoConfiguracoes::difere(const configuracoes::Personalizacao& pagina) const {
    return configuracoes::difereDoArquivo(camadas(), pagina);
}

// The one place that orders begin, drop and commit. Whatever escrever throws drops the pending
// changes and goes on to the caller, so a half-written page is not committed. Only members defined
// in this source file use the template, so its body can stay here.
template <class Escrita> void ArquivoConfiguracoes::gravar(const Escrita& escrever) {
    arquivo_.beginChanges();
    try {
        // The view skips locked keys itself, which lets the lambdas write their keys without
        // asking.
        escrever(GravacaoEmCamadas(arquivo_, &sistema_));
    } catch (...) {
        arquivo_.dropChanges();
        throw;
    }
    arquivo_.commitChanges();
}

void ArquivoConfiguracoes::gravarAoSairDaPagina(const configuracoes::Notificacoes& pagina) {
    gravar([&](const GravacaoEmCamadas& arquivo) {
        configuracoes::gravarAoSairDaPagina(arquivo, pagina);
    });
}

void ArquivoConfiguracoes::gravarAoSairDaPagina(const configuracoes::Horarios& pagina) {
    gravar([&](const GravacaoEmCamadas& arquivo) {
        configuracoes::gravarAoSairDaPagina(arquivo, pagina);
    });
}

void ArquivoConfiguracoes::gravarAoSairDaPagina(const configuracoes::Personalizacao& pagina) {
    gravar([&](const GravacaoEmCamadas& arquivo) {
        configuracoes::gravarAoSairDaPagina(arquivo, pagina);
    });
}

void ArquivoConfiguracoes::gravarTudo(const configuracoes::Notificacoes& notificacoes,
                                      const configuracoes::Horarios& horarios,
                                      const configuracoes::Personalizacao& personalizacao) {
    gravar([&](const GravacaoEmCamadas& arquivo) {
        // These variants differ from the page saves: an empty colour or effect leaves the stored
        // one alone, and Modo is written first.
        configuracoes::gravarComTudo(arquivo, notificacoes);
        configuracoes::gravarComTudo(arquivo, horarios);
        configuracoes::gravarComTudo(arquivo, personalizacao);
        // A writing view can also read, so the password is read and replaced within the same group
        // of changes.
        configuracoes::resselarSenha(arquivo, pastaDaChave_);
    });
}

void ArquivoConfiguracoes::gravarConta(const configuracoes::ContaAceita& conta) {
    std::error_code falha;
    // Asked before gravar starts, because the choice depends on the file as it was before this
    // save.
    const bool existe = std::filesystem::exists(caminho(), falha);
    gravar([&](const GravacaoEmCamadas& arquivo) {
        if (existe)
            configuracoes::gravarConta(arquivo, conta, pastaDaChave_);
        else
            configuracoes::gravarArquivoInicial(arquivo, conta, pastaDaChave_);
    });
}
