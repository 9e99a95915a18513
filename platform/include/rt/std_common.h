// The first include of every source file of the program, its libraries
// and tools (a test file's through tests/common/test_common.h): the
// standard library's common headers.  The build precompiles this header
// once for each set of options (CMakeLists.txt), and so does the GCC check
// (scripts/gcc-check.sh, which reads each file alone otherwise); a file
// still includes what else it uses itself.
#pragma once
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
