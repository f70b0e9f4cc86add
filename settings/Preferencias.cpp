/*
 * Turns modes, durations and intervals into their file texts and back. Reading a duration or an
 * interval compares with the very text that writing gives, so the two directions cannot drift
 * apart. An unknown mode falls back to the browser, the other two to none.
 */
#include "settings/Preferencias.h"

#include <iterator>

namespace configuracoes {

QString textoModo(ModoAviso modo) {
    switch (modo) {
    case ModoAviso::Alerta:
        return "Alerta";
    case ModoAviso::Notificacao:
        return "Notificacao";
    case ModoAviso::Navegador:
        break;
    }
    return "Navegador";
}

ModoAviso modoDoTexto(const QString& texto) {
    if (texto == "Alerta")
        return ModoAviso::Alerta;
    if (texto == "Notificacao")
        return ModoAviso::Notificacao;
    return ModoAviso::Navegador;
}

QString textoDuracao(std::optional<std::chrono::seconds> duracao) {
    if (!duracao)
        return {};
    // Pads to two digits: 5 gives "05". duracaoDoTexto compares with this text, so "5" matches
    // nothing.
    return QString("%1").arg(duracao->count(), 2, 10, QChar('0'));
}

std::optional<std::chrono::seconds> duracaoDoTexto(const QString& texto) {
    for (const std::chrono::seconds duracao : duracoesAviso)
        if (textoDuracao(duracao).compare(texto, Qt::CaseInsensitive) == 0)
            return duracao;
    return std::nullopt;
}

const QStringList& nomesIntervalos() {
    // The order must follow Intervalo: textoIntervalo indexes with the enum value, so Horas2 (2)
    // gives "02 Horas", and intervaloDoTexto casts the index back.
    static const QStringList nomes{"30 Minutos", "01 Hora",  "02 Horas",
                                   "03 Horas",   "04 Horas", "Personalizado"};
    return nomes;
}

QString textoIntervalo(std::optional<Intervalo> intervalo) {
    return intervalo ? nomesIntervalos()[qsizetype(*intervalo)] : QString();
}

std::optional<Intervalo> intervaloDoTexto(const QString& texto) {
    const QStringList& nomes = nomesIntervalos();
    for (qsizetype indice = 0; indice < nomes.size(); ++indice)
        if (!texto.isEmpty() && nomes[indice].compare(texto, Qt::CaseInsensitive) == 0)
            return Intervalo(indice);
    return std::nullopt;
}

} // namespace configuracoes
