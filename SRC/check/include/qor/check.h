// The checks of the house description before a calculation.
#pragma once
#include "qor/check/envelope.h"
#include "qor/check/house_check.h"
