// The kinds of the program's files by their headers.  The archives (house
// files, templates and the libraries but the weather library) start with
// their version as a 4-byte real and, a few bytes on, the class record of
// their first object: a new-class tag (0xFFFF), its schema, the length of
// its name and the name.  The weather library has no class record: its
// version is followed by the count of its regions and their names, each
// counted by its first byte.  A house data file starts with the version
// text of the program that wrote it ("9.34c").
#include "rt/std_common.h"

#include "records/file_kind.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <fstream>
#include <string_view>

namespace filekind {
namespace {

std::uint16_t u16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return std::uint16_t(b[at] | (b[at + 1] << 8));
}

bool printable(std::uint8_t c) { return c >= 0x20 && c < 0x7f; }

// The name of the first class record within the first bytes; "" for none.
std::string first_class(const std::vector<std::uint8_t>& b) {
    for (std::size_t at = 4; at + 6 <= b.size() && at <= 16; at += 2) {
        if (u16(b, at) != 0xFFFF) continue;
        const std::size_t n = u16(b, at + 4);
        if (n == 0 || n > 40 || at + 6 + n > b.size()) return {};
        std::string name(b.begin() + std::ptrdiff_t(at + 6), b.begin() + std::ptrdiff_t(at + 6 + n));
        for (char c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) return {};
        return name;
    }
    return {};
}

// A version the program's archives have had: a small positive number.
bool plausible_version(const std::vector<std::uint8_t>& b) {
    float v = 0;
    std::memcpy(&v, b.data(), sizeof v);
    return std::isfinite(v) && v > 0.5f && v < 100.0f;
}

}  // namespace

Kind KindOfBytes(const std::vector<std::uint8_t>& b) {
    if (b.size() < 8) return b.empty() || !printable(b[0]) ? Kind::unknown : Kind::text;
    // "9.34c": a digit, a point, two digits and a letter.
    if (std::isdigit(b[0]) && b[1] == '.' && std::isdigit(b[2]) && std::isdigit(b[3]) && std::isalpha(b[4]))
        return Kind::houseData;
    if (plausible_version(b)) {
        const std::string cls = first_class(b);
        if (cls == "CHouseObject") return Kind::house;
        if (cls == "CFoundationData") return Kind::houseTemplate;
        if (cls == "CCodeEditData") return Kind::code;
        if (cls == "CFuelCostData") return Kind::fuel;
        if (cls == "CReportTextData") return Kind::reportText;
        // The weather library's first region name.
        const std::size_t n = b[6];
        if (cls.empty() && n > 0 && n < 80 && b.size() >= 7 + std::min<std::size_t>(n, 8)) {
            bool named = true;
            for (std::size_t i = 7; i < 7 + n && i < b.size(); ++i) named = named && printable(b[i]);
            if (named) return Kind::weather;
        }
    }
    // Text: the first bytes are letters, figures, blanks and line ends.
    for (std::size_t i = 0; i < b.size() && i < 64; ++i)
        if (!printable(b[i]) && b[i] != '\n' && b[i] != '\r' && b[i] != '\t' && b[i] < 0x80) return Kind::unknown;
    return Kind::text;
}

float ArchiveVersion(const std::vector<std::uint8_t>& b) {
    if (b.size() < 4 || !plausible_version(b)) return 0;
    float v = 0;
    std::memcpy(&v, b.data(), sizeof v);
    return v;
}

Kind KindOfFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Kind::unknown;
    std::vector<std::uint8_t> b(64);
    in.read(reinterpret_cast<char*>(b.data()), std::streamsize(b.size()));
    b.resize(std::size_t(in.gcount()));
    return KindOfBytes(b);
}

}  // namespace filekind
