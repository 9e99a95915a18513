// Shared by the library-file fuzz targets: a library that loads stores,
// loads again and stores the same bytes; one that does not load leaves its
// document empty.  Message boxes are answered quietly.
#pragma once
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "records/text_form.h"
#include "rt/host.h"

#define LIB_FUZZ_CHECK(cond)                                                                   \
    do {                                                                                       \
        if (!(cond)) {                                                                         \
            std::fprintf(stderr, "fuzz property failed: %s (%s:%d)\n", #cond, __FILE__, __LINE__); \
            std::abort();                                                                      \
        }                                                                                      \
    } while (0)

namespace libfuzz {

inline int check_reader(libtext::Kind kind, const std::uint8_t* data, std::size_t size) {
    static host::ScriptedHandler quiet;
    host::set_handler(&quiet);
    quiet.shown.clear();
    auto doc = libtext::NewDocument(kind);
    const std::vector<std::uint8_t> bytes(data, data + size);
    if (!doc->LoadBytes(bytes)) {
        auto empty = libtext::NewDocument(kind);
        empty->DeleteContents();
        LIB_FUZZ_CHECK(libtext::ToText(*doc) == libtext::ToText(*empty));
        return 0;
    }
    const std::vector<std::uint8_t> once = doc->StoreBytes();
    auto again = libtext::NewDocument(kind);
    LIB_FUZZ_CHECK(again->LoadBytes(once));
    LIB_FUZZ_CHECK(again->StoreBytes() == once);
    return 0;
}

}  // namespace libfuzz
