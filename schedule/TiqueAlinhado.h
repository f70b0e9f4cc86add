#pragma once

#include <QTime>

// Milliseconds from `agora` to the next tick of the once-a-second timer. Ticks sit a little after
// the start of each second of the wall clock, so a tick delivered late still falls within its own
// second and no second goes without one; re-aligning at every tick also follows clock changes,
// which the timer's steady clock does not see.
int esperaAteProximoTique(const QTime& agora);
