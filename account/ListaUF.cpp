/*
 * Builds the list once, on first use, and hands out the same constant object on each call.
 */
#include "account/ListaUF.h"

const QStringList& listaUF() {
    static const QStringList codigos{"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA",
                                     "MG", "MS", "MT", "PA", "PB", "PE", "PI", "PR", "RJ", "RN",
                                     "RO", "RR", "RS", "SC", "SE", "SP", "TO", "UN"};
    return codigos;
}
