/*
 * Compares the four account fields; a page login "abc" never matches a stored "abc", which is
 * compared as "ABC".
 */
#include "account/AcessoArmazenado.h"

#include "account/Maiusculas.h"

bool acessoInalterado(const configuracoes::Acesso& pagina,
                      const configuracoes::Acesso& armazenado) {
    return pagina.tipo == armazenado.tipo &&
           pagina.login == maiusculasWindows1252(armazenado.login) &&
           pagina.senha == armazenado.senha && pagina.uf == armazenado.uf;
}
