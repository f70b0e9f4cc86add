#include "settings/ArquivoConfiguracoes.h"

#include <filesystem>

ArquivoConfiguracoes::ArquivoConfiguracoes(std::string caminho, std::string pastaDaChave)
    : arquivo_(std::move(caminho)), pastaDaChave_(std::move(pastaDaChave)) {}

std::optional<configuracoes::Preferencias> ArquivoConfiguracoes::carregar() {
    arquivo_.load();
    std::error_code erro;
    if (!std::filesystem::exists(caminho(), erro))
        return std::nullopt;
    return configuracoes::lerPreferencias(arquivo_, pastaDaChave_);
}

QString ArquivoConfiguracoes::plano() const {
    return configuracoes::lerPlano(arquivo_);
}

QString ArquivoConfiguracoes::tipo() const {
    return configuracoes::lerTipo(arquivo_);
}

configuracoes::Acesso ArquivoConfiguracoes::acesso() const {
    return configuracoes::lerAcesso(arquivo_, pastaDaChave_);
}

QString ArquivoConfiguracoes::senhaArmazenada() const {
    return configuracoes::lerSenhaArmazenada(arquivo_);
}

QString ArquivoConfiguracoes::semPub() const {
    return configuracoes::lerSemPub(arquivo_);
}

QString ArquivoConfiguracoes::versao() const {
    return configuracoes::lerVersao(arquivo_);
}

QString ArquivoConfiguracoes::urlLogin() const {
    return configuracoes::lerUrlLogin(arquivo_);
}

QString ArquivoConfiguracoes::urlImagem() const {
    return configuracoes::lerUrlImagem(arquivo_);
}

bool ArquivoConfiguracoes::difere(const configuracoes::Notificacoes& pagina) const {
    return configuracoes::difereDoArquivo(arquivo_, pagina);
}

bool ArquivoConfiguracoes::difere(const configuracoes::Horarios& pagina) const {
    return configuracoes::difereDoArquivo(arquivo_, pagina);
}

bool ArquivoConfiguracoes::difere(const configuracoes::Personalizacao& pagina) const {
    return configuracoes::difereDoArquivo(arquivo_, pagina);
}

template <class Escrita> void ArquivoConfiguracoes::gravar(const Escrita& escrever) {
    arquivo_.beginChanges();
    try {
        escrever(arquivo_);
    } catch (...) {
        arquivo_.dropChanges();
        throw;
    }
    arquivo_.commitChanges();
}

void ArquivoConfiguracoes::gravarAoSairDaPagina(const configuracoes::Notificacoes& pagina) {
    gravar([&](IniFile& arquivo) { configuracoes::gravarAoSairDaPagina(arquivo, pagina); });
}

void ArquivoConfiguracoes::gravarAoSairDaPagina(const configuracoes::Horarios& pagina) {
    gravar([&](IniFile& arquivo) { configuracoes::gravarAoSairDaPagina(arquivo, pagina); });
}

void ArquivoConfiguracoes::gravarAoSairDaPagina(const configuracoes::Personalizacao& pagina) {
    gravar([&](IniFile& arquivo) { configuracoes::gravarAoSairDaPagina(arquivo, pagina); });
}

void ArquivoConfiguracoes::gravarTudo(const configuracoes::Notificacoes& notificacoes,
                                      const configuracoes::Horarios& horarios,
                                      const configuracoes::Personalizacao& personalizacao) {
    gravar([&](IniFile& arquivo) {
        configuracoes::gravarComTudo(arquivo, notificacoes);
        configuracoes::gravarComTudo(arquivo, horarios);
        configuracoes::gravarComTudo(arquivo, personalizacao);
        configuracoes::resselarSenha(arquivo, pastaDaChave_);
    });
}

void ArquivoConfiguracoes::gravarConta(const configuracoes::ContaAceita& conta) {
    std::error_code falha;
    const bool existe = std::filesystem::exists(caminho(), falha);
    gravar([&](IniFile& arquivo) {
        if (existe)
            configuracoes::gravarConta(arquivo, conta, pastaDaChave_);
        else
            configuracoes::gravarArquivoInicial(arquivo, conta, pastaDaChave_);
    });
}
