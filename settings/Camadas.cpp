/*
 * Decides for each key whether the user's file or the office's settings answer a read, and lets a
 * save through only for unlocked keys. valor asks bloqueada and usuarioTem before it picks a
 * source; escrever and remover ask the same bloqueada, so reads and saves agree on what is locked.
 * A null sistema_ means no office settings, and then the user's file alone answers.
 */
#include "settings/Camadas.h"

#include "settings/ConfiguracaoSistema.h"
#include "settings/Configuracoes.h"
#include "settings/IniFile.h"

LeituraEmCamadas::LeituraEmCamadas(const IniFile& usuario, const ConfiguracaoSistema* sistema)
    : usuario_(usuario), sistema_(sistema) {}

std::optional<std::string> LeituraEmCamadas::valor(const std::string& secao,
                                                   const std::string& chave) const {
    if (!sistema_)
        return usuario_.find(secao, chave);
    if (!bloqueada(secao, chave) && usuarioTem(secao, chave))
        return usuario_.find(secao, chave);
    // Also reached for a locked key that the user's file holds. If the office gives no value for
    // it, the key reads as missing.
    return sistema_->valor(secao, chave);
}

std::optional<std::string> LeituraEmCamadas::doEscritorio(const std::string& secao,
                                                          const std::string& chave) const {
    return sistema_ ? sistema_->valor(secao, chave) : std::nullopt;
}

bool LeituraEmCamadas::bloqueada(const std::string& secao, const std::string& chave) const {
    return sistema_ && sistema_->bloqueada(secao, chave);
}

bool LeituraEmCamadas::usuarioTem(const std::string& secao, const std::string& chave) const {
    if (!configuracoes::chaveDeHorario(secao, chave))
        return usuario_.find(secao, chave).has_value();
    // With only Horario0 in the user's file, a read of Horario3 finds nothing there and does not
    // go on to the office's Horario3, so the two lists never mix.
    for (std::size_t i = 0; i < configuracoes::maximoHorarios; ++i)
        if (usuario_.find(secao, configuracoes::chaveHorario(i)))
            return true;
    return false;
}

// The base keeps the file for reading and arquivo_ keeps the same object for writing.
GravacaoEmCamadas::GravacaoEmCamadas(IniFile& usuario, const ConfiguracaoSistema* sistema)
    : LeituraEmCamadas(usuario, sistema), arquivo_(usuario) {}

// Const because only the file referred to changes, not the view; a temporary view can therefore be
// passed by const reference.
void GravacaoEmCamadas::escrever(const std::string& secao, const std::string& chave,
                                 const std::string& valor) const {
    if (!bloqueada(secao, chave))
        arquivo_.write(secao, chave, valor);
}

void GravacaoEmCamadas::remover(const std::string& secao, const std::string& chave) const {
    if (!bloqueada(secao, chave))
        arquivo_.remove(secao, chave);
}
