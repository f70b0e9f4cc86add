#pragma once

#include <QString>
#include <QStringList>
#include <chrono>
#include <cstddef>
#include <optional>

// The settings as the program uses them, and the names and texts the settings file gives them.
// Reading a text and writing a value back follow the pages' own rules, so what a page shows, what
// is in force and what is stored agree.
namespace configuracoes {

inline constexpr std::size_t maximoHorarios = 12;

// The account as the access page shows it; the password unprotected. A password sealed with the
// keyring's key that cannot be opened now reads as empty and blocked: it must not be sent. The
// type is the service's code ("0", "1", "2") and goes back to it as stored.
struct Acesso {
    QString tipo, login, senha, uf;
    bool senhaBloqueada = false;
    bool operator==(const Acesso&) const = default;

    // Login, password and state all given: what a check and a save need.
    bool completo() const { return !login.isEmpty() && !senha.isEmpty() && !uf.isEmpty(); }
};

// How a check's result is shown: the alert box, the site in the browser, or the desktop's own
// notification.
enum class ModoAviso { Alerta, Navegador, Notificacao };

struct Notificacoes {
    ModoAviso modo = ModoAviso::Navegador;
    // How long the alert stays: one of duracoesAviso; none chosen.
    std::optional<std::chrono::seconds> duracao;
    // An alert also when nothing new waits.
    bool semPub = false;
    bool operator==(const Notificacoes&) const = default;
};

// The alert's display times the notifications page offers, in list order.
inline constexpr std::chrono::seconds duracoesAviso[] = {
    std::chrono::seconds(5), std::chrono::seconds(10), std::chrono::seconds(15)};

// Every 30 minutes to 4 hours, or at the listed clock times ("Personalizado").
enum class Intervalo { Minutos30, Hora1, Horas2, Horas3, Horas4, Personalizado };

// The interval chosen (none with nothing chosen) and the clock times in list order. The times stay
// as the list shows them: an entry is due when its text matches the clock, and an entry a person
// wrote into the file that is no time of day stays listed as written.
struct Horarios {
    std::optional<Intervalo> intervalo;
    QStringList horarios;
    bool operator==(const Horarios&) const = default;
};

// Colour and effect names of the alert's tables; empty with nothing chosen.
struct Personalizacao {
    QString cor, efeito;
    bool operator==(const Personalizacao&) const = default;
};

// Everything a settings load gives the window and its pages.
struct Preferencias {
    QString plano;
    Acesso acesso;
    Notificacoes notificacoes;
    Horarios horarios;
    QString versao;
    Personalizacao personalizacao;
};

// The settings an office locked in its system file: their controls show the office's value,
// disabled, and the user's file never gets them. The clock times are locked as one list.
struct Bloqueios {
    bool uf = false, tipo = false;
    bool modo = false, duracao = false, semPub = false;
    bool intervalo = false, horarios = false;
    bool cor = false, efeito = false;
    bool operator==(const Bloqueios&) const = default;
};

// The account data an accepted login stores.
struct ContaAceita {
    QString tipo, plano, login, senha, uf, urlLogin, urlImagem;
};

// The texts the file and the pages use: "Alerta", "Navegador", "Notificacao".
QString textoModo(ModoAviso modo);
// Exactly "Alerta" is the alert, exactly "Notificacao" the desktop's notification; any other text
// the browser, as a file written before the notification existed reads.
ModoAviso modoDoTexto(const QString& texto);
// Two digits ("05"); empty for none.
QString textoDuracao(std::optional<std::chrono::seconds> duracao);
// A listed display time's text regardless of letter case; none for any other text.
std::optional<std::chrono::seconds> duracaoDoTexto(const QString& texto);
// The interval choices' names in list order, as the page lists them.
const QStringList& nomesIntervalos();
QString textoIntervalo(std::optional<Intervalo> intervalo);
// A choice's whole name regardless of letter case; none for an empty or unknown text.
std::optional<Intervalo> intervaloDoTexto(const QString& texto);

} // namespace configuracoes
