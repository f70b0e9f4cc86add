#pragma once

#include <QString>
#include <QStringList>
#include <QTime>
#include <optional>

// Whether the listed time `entrada` ("hh:mm") is due at `agora`. The comparison is plain text
// against the clock as "hh:mm:ss", so only two-digit entries ever match, and only in second 00.
bool horarioChegou(const QString& entrada, const QTime& agora);

// Milliseconds from `agora` to the next moment a listed time is due, over midnight: a little after
// the start of its second 00, so that a wake delivered late still falls within that second.
// Nothing when no entry can ever be due.
std::optional<int> esperaAteProximoHorario(const QTime& agora, const QStringList& horarios);

// Keeps a listed time to one check even when two ticks fall within the same second (a re-arming,
// or a tick delivered inside the message box of the check it started).
class DisparoHorarios {
public:
    // Forgets the last check once the clock shows another second; run at every tick.
    void observar(const QTime& agora);
    // True when the entry is due and no check was started in this second yet.
    bool deveVerificar(const QString& entrada, const QTime& agora);

private:
    QString segundoDoUltimoDisparo;
};
