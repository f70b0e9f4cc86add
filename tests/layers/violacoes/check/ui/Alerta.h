#pragma once
// One subsystem's window reaching into another's.
#include "schedule/ui/Pagina.h"
