#pragma once

// Asks the application to end: the event loop, and any modal loop running when it next takes a
// message, ends. Queued, so that a request made before the loop runs still ends it. The code after
// the request in the same handler still runs.
void SolicitarFim();

// True once an end was requested, for start-up code that runs before the event loop.
bool FimSolicitado();
