#pragma once
// Settings reaching up into the composition root.
#include "app/Cliente.h"
