// Filling large stretches of memory (the core's blocks cleared) without
// touching the pages that already hold the filling.
#pragma once
#include <cstddef>

namespace rt {

// Every byte of [p, p + n) set to `value`, as memset does.  Whole pages of
// the program's zero-filled data that were never touched (still zero, not
// yet given memory) are left untouched when the value is zero, and pages of
// its initialised data never written are first compared: a page that
// already holds nothing but `value` is not written.  A cleared block of a
// new process then takes no memory for the parts the run never uses.
void fill_bytes(void* p, std::size_t n, unsigned char value);

}  // namespace rt
