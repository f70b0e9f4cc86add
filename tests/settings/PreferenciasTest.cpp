/*
 * Checks the conversions between the texts kept in the settings file and the typed preferences, in
 * both directions. The first test feeds valid and near-miss texts to the readers; the second
 * writes values out and reads them back, so the two directions cannot drift apart.
 */
#include "settings/Preferencias.h"

#include <gtest/gtest.h>

namespace {

using namespace configuracoes;
using std::chrono::seconds;

// Texts the file may hold, as the pages read them, and what writing the value back gives.
TEST(Preferencias, StoredTextsReadAsThePagesReadThem) {
    // Only the exact two-digit texts count: "05" is five seconds, while "5" and "15 " with a
    // trailing blank give no duration.
    const struct {
        const char* texto;
        std::optional<seconds> duracao;
    } duracoes[] = {{"05", seconds(5)},      {"10", seconds(10)},  {"15", seconds(15)},
                    {"5", std::nullopt},     {"0", std::nullopt},  {"", std::nullopt},
                    {"cinco", std::nullopt}, {"-5", std::nullopt}, {"15 ", std::nullopt}};
    for (const auto& caso : duracoes)
        EXPECT_EQ(duracaoDoTexto(caso.texto), caso.duracao) << caso.texto;

    // Interval names ignore case but nothing else, so "04 HORAS" matches and "1 Hora", without its
    // zero, does not.
    const struct {
        const char* texto;
        std::optional<Intervalo> intervalo;
    } intervalos[] = {{"30 Minutos", Intervalo::Minutos30},
                      {"01 hora", Intervalo::Hora1},
                      {"04 HORAS", Intervalo::Horas4},
                      {"personalizado", Intervalo::Personalizado},
                      {"1 Hora", std::nullopt},
                      {"", std::nullopt},
                      {"30 Minutos ", std::nullopt}};
    for (const auto& caso : intervalos)
        EXPECT_EQ(intervaloDoTexto(caso.texto), caso.intervalo) << caso.texto;

    // Modes are matched exactly, case included, and there is no empty result: whatever is not
    // "Alerta" or "Notificacao" becomes Navegador.
    const struct {
        const char* texto;
        ModoAviso modo;
    } modos[] = {{"Alerta", ModoAviso::Alerta},         {"Notificacao", ModoAviso::Notificacao},
                 {"alerta", ModoAviso::Navegador},      {"", ModoAviso::Navegador},
                 {"Navegador", ModoAviso::Navegador},   {"Alerta ", ModoAviso::Navegador},
                 {"notificacao", ModoAviso::Navegador}, {"Notificação", ModoAviso::Navegador},
                 {"Notificacao ", ModoAviso::Navegador}};
    for (const auto& caso : modos)
        EXPECT_EQ(modoDoTexto(caso.texto), caso.modo) << caso.texto;
}

TEST(Preferencias, EachValueWritesTheTextThatReadsItBack) {
    for (const seconds duracao : duracoesAviso)
        EXPECT_EQ(duracaoDoTexto(textoDuracao(duracao)), duracao);
    EXPECT_EQ(textoDuracao(seconds(5)), "05");
    EXPECT_EQ(textoDuracao(std::nullopt), "");
    // Indexes of nomesIntervalos() are cast to Intervalo, so the list and the enumeration must
    // keep the same order, starting at zero.
    for (qsizetype i = 0; i < nomesIntervalos().size(); ++i)
        EXPECT_EQ(intervaloDoTexto(textoIntervalo(Intervalo(i))), Intervalo(i));
    EXPECT_EQ(textoIntervalo(Intervalo::Hora1), "01 Hora");
    EXPECT_EQ(textoIntervalo(std::nullopt), "");
    for (const ModoAviso modo : {ModoAviso::Alerta, ModoAviso::Navegador, ModoAviso::Notificacao})
        EXPECT_EQ(modoDoTexto(textoModo(modo)), modo);
    EXPECT_EQ(textoModo(ModoAviso::Navegador), "Navegador");
    EXPECT_EQ(textoModo(ModoAviso::Notificacao), "Notificacao");
}

} // namespace
