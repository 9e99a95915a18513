// Umbrella header of every block.
#pragma once
#include "qor/blocks/house_all.h"
#include "qor/blocks/services_all.h"
