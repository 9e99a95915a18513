// A file's bytes read whole, for the tests that compare files byte for byte
// and link nothing of the program's.
#pragma once
#include <cstdio>
#include <filesystem>
#include <string>

namespace testfiles {

// The file's bytes (empty when it cannot be read).  Read in blocks: the
// tests read the whole data folder before and after many runs, and a read
// character by character through a stream costs seconds in the sanitized
// test programs.
inline std::string read_bytes(const std::filesystem::path& p) {
    std::string bytes;
    std::FILE* f = std::fopen(p.c_str(), "rb");
    if (!f) return bytes;
    char block[65536];
    for (std::size_t n; (n = std::fread(block, 1, sizeof block, f)) > 0;) bytes.append(block, n);
    std::fclose(f);
    return bytes;
}

}  // namespace testfiles
