#include "rt/std_common.h"

#include "zudovedad/HTMLScramble.h"

#include <cstdint>
#include <fstream>
#include <iterator>

#include "rt/files.h"
#include "rt/paths.h"

void CHTMLScramble::Apply(std::string& bytes, int index) {
    // A 32-bit linear congruential stream seeded by the index.
    std::uint32_t x = 0x9E3779B9u ^ static_cast<std::uint32_t>(index) * 2654435761u;
    for (char& c : bytes) {
        x = x * 1664525u + 1013904223u;
        c = static_cast<char>(static_cast<unsigned char>(c) ^ static_cast<unsigned char>(x >> 24));
    }
}

std::string CHTMLScramble::Scramble(std::string_view plain, int index) {
    std::string body(plain);
    Apply(body, index);
    return std::string(Mark) + body;
}

constexpr std::size_t kMaxTemplateBytes = std::size_t(16) << 20;

void CHTMLScramble::ReadTemplate(const char* path, std::string& text, int index) {
    text.clear();
    if (!path) return;
    // A template is a regular file of at most 16 MiB (never a device or a
    // pipe).
    std::string bytes;
    if (!rt::read_regular_file(rt::resolve_path(path), kMaxTemplateBytes, bytes)) return;
    if (bytes.compare(0, Mark.size(), Mark) != 0) return;
    bytes.erase(0, Mark.size());
    Apply(bytes, index);
    // Like a plain template, the text ends at the first NUL byte.
    auto nul = bytes.find('\0');
    if (nul != std::string::npos) bytes.resize(nul);
    text = std::move(bytes);
}
