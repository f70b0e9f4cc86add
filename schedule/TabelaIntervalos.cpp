#include "schedule/TabelaIntervalos.h"

#include <array>

Agendamento agendamentoDaEscolha(int indiceIntervalo) {
    constexpr int minuto = 60 * 1000;
    constexpr std::array periodos{30 * minuto, 60 * minuto, 120 * minuto, 180 * minuto,
                                  240 * minuto};
    if (indiceIntervalo >= 0 && indiceIntervalo < int(periodos.size()))
        return {Agendamento::Modo::Intervalo, periodos[indiceIntervalo]};
    if (indiceIntervalo == indicePersonalizado)
        return {Agendamento::Modo::Horarios, 0};
    return {Agendamento::Modo::Nenhum, 0};
}

const QStringList& nomesIntervalos() {
    static const QStringList nomes{"30 Minutos", "01 Hora",  "02 Horas",
                                   "03 Horas",   "04 Horas", "Personalizado"};
    return nomes;
}

int indiceDoIntervalo(const QString& texto) {
    if (texto.isEmpty())
        return -1;
    const QStringList& nomes = nomesIntervalos();
    for (int indice = 0; indice < nomes.size(); ++indice)
        if (nomes[indice].compare(texto, Qt::CaseInsensitive) == 0)
            return indice;
    return -1;
}
