#pragma once

#include <QStringList>

// The 28 state codes offered wherever a UF is chosen, in their display order.
const QStringList& listaUF();
