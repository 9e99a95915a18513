#include "zudovedad/HTMLScramble.h"

#include <cstdint>
#include <fstream>
#include <iterator>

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

void CHTMLScramble::ReadTemplate(const char* path, std::string& text, int index) {
    text.clear();
    if (!path) return;
    std::ifstream in(rt::resolve_path(path), std::ios::binary);
    if (!in) return;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.compare(0, Mark.size(), Mark) != 0) return;
    bytes.erase(0, Mark.size());
    Apply(bytes, index);
    // Like a plain template, the text ends at the first NUL byte.
    auto nul = bytes.find('\0');
    if (nul != std::string::npos) bytes.resize(nul);
    text = std::move(bytes);
}
