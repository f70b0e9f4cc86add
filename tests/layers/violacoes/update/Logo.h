#pragma once
// Logic that needs a widget.
#include "platform/widgets/Quadro.h"
