#include "rt/host.h"
