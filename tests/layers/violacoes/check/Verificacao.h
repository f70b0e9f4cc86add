#pragma once
// Two logic folders that include each other.
#include "schedule/Agenda.h"
