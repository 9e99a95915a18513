#include "espr_fixture.h"
