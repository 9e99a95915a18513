#include "rt/paths.h"
