#include "check/DivisaoMensagem.h"

namespace {

// A character outside the Basic Multilingual Plane takes two UTF-16 units; it is dropped whole.
qsizetype larguraDoCaractere(const QString& texto, qsizetype posicao) {
    const bool parSubstituto = posicao + 1 < texto.size() && texto[posicao].isHighSurrogate() &&
                               texto[posicao + 1].isLowSurrogate();
    return parSubstituto ? 2 : 1;
}

} // namespace

MensagemDividida dividirMensagem(const QString& mensagem) {
    const qsizetype barra = mensagem.indexOf(u'|');
    const QString contagem = barra < 0 ? QString() : mensagem.left(barra);
    const qsizetype separador = barra + 1; // the first character when there is no bar
    if (separador >= mensagem.size())
        return {contagem, QString()};
    return {contagem, mensagem.mid(separador + larguraDoCaractere(mensagem, separador))};
}
