// The annual energy calculation.
#pragma once
#include "qor/calc/balance.h"
#include "qor/calc/control.h"
