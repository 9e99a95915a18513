#include "rt/units.h"
