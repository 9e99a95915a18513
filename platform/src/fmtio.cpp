#include "rt/fmtio.h"
