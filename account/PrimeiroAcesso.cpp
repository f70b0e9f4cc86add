#include "account/PrimeiroAcesso.h"

#include "settings/ArquivoConfiguracoes.h"

bool primeiroAcessoNecessario(const ArquivoConfiguracoes& arquivo) {
    try {
        return arquivo.plano().isEmpty();
    } catch (const IniReadError&) {
        // Something that cannot be settings is there: the main window's load reports it and ends.
        return false;
    }
}

QString ufDoPrimeiroAcesso(const ArquivoConfiguracoes& arquivo) {
    try {
        return arquivo.uf();
    } catch (const IniReadError&) {
        return {};
    }
}
