#pragma once
#include "check/Verificacao.h"
