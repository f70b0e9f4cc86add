/*
 * Reads typed clock times, measures the minutes between them and decides whether a new one may
 * join the list. avaliarInclusao brings the typed value to "hh:mm" through lerHorario and texto,
 * so that duplicates can be found as text, then measures its distance to the listed entries. It
 * changes nothing; the caller lists the returned entry.
 */
#include "schedule/RegrasHorarios.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace regrasHorarios {

namespace {

// Blanks are dropped wherever they stand, so "7 " and " 7" both give 7; the two-digit limit also
// keeps std::stoi from overflowing.
std::optional<int> lerNumero(std::string_view parte, int maximo) {
    std::string digitos;
    for (const char c : parte) {
        if (c == ' ')
            continue;
        if (c < '0' || c > '9')
            return std::nullopt;
        digitos += c;
    }
    if (digitos.empty() || digitos.size() > 2)
        return std::nullopt;
    const int numero = std::stoi(digitos);
    if (numero > maximo)
        return std::nullopt;
    return numero;
}

} // namespace

std::string Horario::texto() const {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", horas, minutos);
    return buffer;
}

std::optional<Horario> lerHorario(std::string_view texto) {
    const auto separador = texto.find(':');
    if (separador == std::string_view::npos)
        return std::nullopt;
    const auto horas = lerNumero(texto.substr(0, separador), 23);
    const auto minutos = lerNumero(texto.substr(separador + 1), 59);
    if (!horas || !minutos)
        return std::nullopt;
    return Horario{*horas, *minutos};
}

std::int64_t newMinutesBetween(double a, double b) {
    const double minutos = std::fabs(a - b) * 24 * 60;
    const double inteiros = std::trunc(minutos);
    // 07:30 and 07:45 may come out as 14.9999999 minutes; truncation alone would give 14 and
    // refuse a valid distance of 15.
    if (minutos - inteiros > 0.9999)
        return std::llround(minutos);
    return static_cast<std::int64_t>(inteiros);
}

ResultadoInclusao avaliarInclusao(std::string_view valor,
                                  const std::vector<std::string>& entradas) {
    if (valor == valorVazio)
        return {Inclusao::Ignorada, {}};
    const auto novo = lerHorario(valor);
    if (!novo)
        return {Inclusao::FormatoInvalido, {}};
    const std::string entrada = novo->texto();
    if (std::find(entradas.begin(), entradas.end(), entrada) != entradas.end())
        return {Inclusao::Repetida, {}};
    // Entries are measured in list order, so an unreadable one ends the test unless an earlier one
    // was already too close.
    for (const std::string& listada : entradas) {
        const auto horario = lerHorario(listada);
        if (!horario)
            return {Inclusao::EntradaIlegivel, {}};
        if (newMinutesBetween(novo->fracaoDoDia(), horario->fracaoDoDia()) < intervaloMinimo)
            return {Inclusao::IntervaloCurto, {}};
    }
    // Tested last, so a repeated time on a full list is still reported as Repetida.
    if (entradas.size() >= maximoHorarios)
        return {Inclusao::ListaCheia, {}};
    return {Inclusao::Aceita, entrada};
}

} // namespace regrasHorarios
