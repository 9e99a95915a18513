// The first include of every test file: the test framework and the
// standard library's common headers.  The sanitizer build precompiles this
// header once for all the test programs, and the GCC check
// (scripts/gcc-check.sh) once for each set of options, instead of reading
// it again for every test file; a test file still includes what else it
// uses itself.
#pragma once
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "rt/std_common.h"
