// The first include of every test file: the test framework and the
// standard library's common headers.  The sanitizer build precompiles this
// header once for all the test programs, and the GCC check
// (scripts/gcc-check.sh) once for each set of options, instead of reading
// it again for every test file; a test file still includes what else it
// uses itself.  The standard headers are those of the libraries' shared
// header (RUVOVAR_STD_PCH_HEADERS in CMakeLists.txt).
#pragma once
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>
