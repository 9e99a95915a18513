// The program's resource sources ("*.en.txt", "*.fr.txt") read whole, as
// the desktop reads them, and as far as they are used, as the command line
// reads them.  Properties: neither crashes; the lazy read of the texts
// fails when the whole read fails on a text entry and never where the
// whole read succeeds; where both read, they give the same texts.
// The input is two sources, split at the first 0 byte: an English one and
// a French one.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "docview/resources.h"

namespace {
namespace fs = std::filesystem;

#define CHECK(c)                                                         \
    do {                                                                 \
        if (!(c)) {                                                      \
            std::fprintf(stderr, "check failed: %s (line %d)\n", #c, __LINE__); \
            std::abort();                                                \
        }                                                                \
    } while (0)

const fs::path& folder() {
    static const fs::path f = [] {
        std::string t = (fs::temp_directory_path() / "fuzz-resources-XXXXXX").string();
        return fs::path(::mkdtemp(t.data()));
    }();
    return f;
}

// The numbers an "@text" line of `text` may give (the first word after it).
std::set<unsigned> numbers_in(const std::string& text) {
    std::set<unsigned> out;
    for (std::size_t at = text.find("text"); at != std::string::npos; at = text.find("text", at + 1)) {
        std::size_t p = at + 4;
        while (p < text.size() && (text[p] == ' ' || text[p] == '\t')) ++p;
        unsigned long n = 0;
        std::size_t digits = 0;
        while (p < text.size() && text[p] >= '0' && text[p] <= '9' && digits < 6) n = n * 10 + unsigned(text[p++] - '0'), ++digits;
        if (digits > 0 && n <= 65535) out.insert(unsigned(n));
    }
    return out;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string all(reinterpret_cast<const char*>(data), size);
    const std::size_t cut = all.find('\0');
    const std::string en = all.substr(0, cut), fr = cut == std::string::npos ? std::string() : all.substr(cut + 1);
    std::ofstream(folder() / "a.en.txt", std::ios::binary | std::ios::trunc) << en;
    std::ofstream(folder() / "a.fr.txt", std::ios::binary | std::ios::trunc) << fr;
    std::set<unsigned> ids = numbers_in(en);
    for (unsigned id : numbers_in(fr)) ids.insert(id);

    // Read whole.
    dv::reset_resources();
    std::string why;
    const bool whole = dv::load_program_resources(folder().string(), &why);
    std::map<std::pair<int, unsigned>, std::string> whole_texts;
    if (whole)
        for (const dv::Language lang : {dv::English, dv::French}) {
            dv::set_language(lang);
            for (unsigned id : ids) {
                bool found = false;
                const std::string t = dv::load_string(id, &found);
                if (found) whole_texts[{int(lang), id}] = t;
            }
        }
    // Read as far as the texts are used.
    dv::reset_resources();
    why.clear();
    CHECK(dv::open_program_resources(folder().string(), &why));
    bool lazy = true;
    std::map<std::pair<int, unsigned>, std::string> lazy_texts;
    for (const dv::Language lang : {dv::English, dv::French}) {
        dv::set_language(lang);
        lazy = dv::read_program_texts(&why) && lazy;
        if (!lazy) break;
        for (unsigned id : ids) {
            bool found = false;
            const std::string t = dv::load_string(id, &found);
            if (found) lazy_texts[{int(lang), id}] = t;
        }
    }
    if (whole) {
        CHECK(lazy);
        CHECK(lazy_texts == whole_texts);
    }
    dv::reset_resources();
    return 0;
}
