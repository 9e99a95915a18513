// refhouse INPUT OUTPUT [WEATHERDIR]: reads a readable house description (one value per
// line: BLOCK.FIELD(indexes) = value, texts in double quotes, "#" begins a
// comment) over the defaults of a new house and writes it as a house data
// file with the core's own writer.
#include "rt/std_common.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "qor/blocks.h"
#include "qor/blocks/all.h"
#include "qor/house.h"
#include "qor/services.h"
#include "rt/paths.h"

namespace {

// A field of a block: its first element, element kind and size, and the
// extents of its indexes (none for a scalar).
struct Field {
    // Points straight into a global core block and owns nothing; a store through it changes the
    // house itself.
    char* base = nullptr;
    char kind = 'r';  // r real4, h int16, i int32, t text
    // Bytes per element, and so the step between neighbours. For a text it is the fixed length N.
    std::size_t size = 4;
    std::vector<int> dims;
};
// The one table shared by add, which fills it, and assign, which looks names up. Being a local
// static, it is built on the first call.
std::map<std::string, Field>& fields() {
    static std::map<std::string, Field> f;
    return f;
}

// Types other than real4 and int16 fall through to 'i', which assign stores as an int32. A field
// of another type needs its own letter here and a matching branch there.
template <class T>
constexpr char kind_of() {
    if constexpr (std::is_same_v<T, rt::real4>) return 'r';
    else if constexpr (std::is_same_v<T, rt::int16>) return 'h';
    else return 'i';
}
template <class T>
void add(const std::string& name, T& scalar) {
    fields()[name] = Field{reinterpret_cast<char*>(&scalar), kind_of<T>(), sizeof(T), {}};
}
template <std::size_t N>
void add(const std::string& name, rt::FText<N>& text) {
    fields()[name] = Field{text.data(), 't', N, {}};
}
template <class T, int... D>
void add(const std::string& name, rt::FArray<T, D...>& a) {
    fields()[name] = Field{reinterpret_cast<char*>(a.data()), kind_of<T>(), sizeof(T), {D...}};
}
// More specialised than the plain array overload, so text arrays land here. The double data() goes
// from the first element to its first character; assign then steps N bytes per element.
template <std::size_t N, int... D>
void add(const std::string& name, rt::FArray<rt::FText<N>, D...>& a) {
    fields()[name] = Field{a.data()->data(), 't', N, {D...}};
}

// The key is the spelling of both arguments, such as "RAWDAT.WTHRF", and is what an input line
// must use. The member's own type picks the add overload.
#define FIELD(B, M) add(#B "." #M, qor::B.M)

// Only names listed here can be set from the input; others are refused as unknown. To open another
// member to the input, add a line for it.
void register_fields() {
    FIELD(RAWDAT, SECTAD);
    FIELD(RAWDAT, ROOFSL);
    FIELD(RAWDAT, WCFREL);
    FIELD(RAWDAT, WINDOW);
    FIELD(RAWDAT, ATTREL);
    FIELD(RAWDAT, DHWDAT);
    FIELD(RAWDAT, AIM2DES);
    FIELD(RAWDAT, AIM2R);
    FIELD(RAWDAT, GENDAT);
    FIELD(RAWDAT, SCHEDULE);
    FIELD(RAWDAT, IFOSEQP);
    FIELD(RAWDAT, RFOSEQP);
    FIELD(RAWDAT, NDHWTYP);
    FIELD(RAWDAT, NUMWIN);
    FIELD(RAWDAT, WCFINT);
    FIELD(RAWDAT, ATTINT);
    FIELD(RAWDAT, TMAIN);
    FIELD(RAWDAT, TBSMNT);
    FIELD(RAWDAT, TCRAWL);
    FIELD(RAWDAT, HSEVOL);
    FIELD(RAWDAT, VNTFLO);
    FIELD(RAWDAT, RDR8);
    FIELD(RAWDAT, BASTOT);
    FIELD(RAWDAT, HOTWAT);
    FIELD(RAWDAT, SHCAP);
    FIELD(RAWDAT, RDR12);
    FIELD(RAWDAT, AIR50P);
    FIELD(RAWDAT, LEAKAR);
    FIELD(RAWDAT, EXTELC);
    FIELD(RAWDAT, SPDWEF);
    FIELD(RAWDAT, OCCFRC);
    FIELD(RAWDAT, NTRIES);
    FIELD(RAWDAT, SPDWSQ);
    FIELD(RAWDAT, ROOMS);
    FIELD(RAWDAT, GENDES);
    FIELD(RAWDAT, NUMOCC);
    FIELD(RAWDAT, FUELRT);
    FIELD(RAWDAT, WTHRF);
    FIELD(RAWDAT, WTHREG);
    FIELD(RAWDAT, RPTKND);
    FIELD(RAWDAT, RDI2);
    FIELD(RAWDAT, VNTTYP);
    FIELD(RAWCHR, HSEID0);
    FIELD(RAWCHR, HSEID1);
    FIELD(RAWCHR, HSEID2);
    FIELD(RAWCHR, CTYNAM);
    FIELD(RAWCHR, CMPLOC);
    FIELD(RAWCHR, WINCDE);
    FIELD(RAWCHR, WCFCOD);
    FIELD(RAWCHR, LTLCOD);
    FIELD(RAWCHR, AGNAME);
    FIELD(RAWCHR, WINDOWNAME);
    FIELD(RAWCHR, CHSW);
    FIELD(RAWCHR, BSMINS);
    FIELD(RAWCHR, FUELID);
    FIELD(FUELC01, FRSet);
    FIELD(FUELC01, FCCalc);
    FIELD(FUELC02, FCFILN);
    FIELD(BSMT96, IFNDATN);
    FIELD(BSMT96, RFNDATN);
    FIELD(BSMT96C, CFND2);
    FIELD(BSMT96C, CFND3);
    FIELD(BSMT96C, CFND5);
    FIELD(BSMT96C, CFND7);
    FIELD(BSMT96C, CFND10);
    FIELD(BSMT96C, FNDLABEL);
    FIELD(CALDAT, ELAREA);
    FIELD(CALDAT, ELRVAL);
    FIELD(HEATPM, FURNP);
    FIELD(HEATPM, QFFAN);
    FIELD(HEATPM, PLECON);
    FIELD(HEATPM, FANMODE);
    FIELD(HRVDAT, EXHFLO);
    FIELD(HRVDAT, HRVPW1);
    FIELD(HRVDAT, VNTSUP);
    FIELD(HRVDAT, VNTEXH);
}

// Also strips '\r', so input with Windows line ends reads the same. A blank string gives "".
std::string trim(std::string s) {
    const auto a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    const auto b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// Stores one value, or returns false with the reason in error; stoi and stod may throw instead,
// which main catches. The store comes after the checks, so a refused line leaves the field as it
// was.
bool assign(const std::string& lhs, const std::string& rhs, std::string& error) {
    std::string name = lhs;
    std::vector<int> idx;
    if (const auto p = lhs.find('('); p != std::string::npos) {
        name = trim(lhs.substr(0, p));
        const auto q = lhs.find(')', p);
        if (q == std::string::npos) return error = "no closing bracket", false;
        std::stringstream in(lhs.substr(p + 1, q - p - 1));
        for (std::string part; std::getline(in, part, ',');) idx.push_back(std::stoi(part));
    }
    const auto it = fields().find(name);
    if (it == fields().end()) return error = "unknown field " + name, false;
    const Field& f = it->second;
    // A scalar has no extents, so it must be written without indexes, and an array needs one for
    // each extent.
    if (idx.size() != f.dims.size()) return error = "wrong number of indexes for " + name, false;
    // Indexes count from 1 and the first varies fastest, as in Fortran. With extents 4 and 3,
    // (2,3) gives 1*1 + 2*4 = 9, the tenth element.
    std::size_t off = 0, stride = 1;
    for (std::size_t k = 0; k < idx.size(); ++k) {
        // This bound keeps the raw pointer store below inside the field.
        if (idx[k] < 1 || idx[k] > f.dims[k]) return error = "index out of range for " + name, false;
        off += std::size_t(idx[k] - 1) * stride;
        stride *= std::size_t(f.dims[k]);
    }
    char* p = f.base + off * f.size;
    if (f.kind == 't') {
        // The length test stops a lone quote from counting as both opening and closing; "" is
        // accepted as an empty text.
        if (rhs.size() < 2 || rhs.front() != '"' || rhs.back() != '"') return error = "text without quotes", false;
        rt::assign_field(p, f.size, rhs.substr(1, rhs.size() - 2));
        return true;
    }
    std::size_t used = 0;
    const double v = std::stod(rhs, &used);
    // stod stops at the first character it cannot use, so "12abc" would pass as 12 without this
    // test.
    if (used != rhs.size()) return error = "not a number: " + rhs, false;
    // Integer kinds drop the fraction: 2.9 is stored as 2.
    if (f.kind == 'r') *reinterpret_cast<rt::real4*>(p) = rt::real4(v);
    else if (f.kind == 'h') *reinterpret_cast<rt::int16*>(p) = rt::int16(v);
    else *reinterpret_cast<rt::int32*>(p) = rt::int32(v);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: refhouse INPUT OUTPUT [WEATHER-DIRECTORY-FILE]\n");
        return 2;
    }
    register_fields();
    // The defaults must be in place before the input is read, since NEWHSE after it could
    // overwrite the values given.
    qor::reset_all_blocks();
    qor::NEWHSE();
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "refhouse: cannot read %s\n", argv[1]);
        return 1;
    }
    int lineno = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineno;
        // A '#' inside quotes belongs to the text: "Unit #2" # note keeps "Unit #2". The state
        // starts afresh on each line, so a text cannot span lines.
        bool quoted = false;
        for (std::size_t k = 0; k < line.size(); ++k) {
            if (line[k] == '"') quoted = !quoted;
            if (line[k] == '#' && !quoted) {
                line.resize(k);
                break;
            }
        }
        line = trim(line);
        if (line.empty()) continue;
        // Splits at the first '=', so a quoted value may contain more of them.
        const auto eq = line.find('=');
        // Preset for a line without '=', where the && below skips assign and nothing else sets the
        // message.
        std::string error = "no '='";
        try {
            // Success moves on to the next line; a false return or an exception reaches the
            // message below and ends the run before anything is written.
            if (eq != std::string::npos && assign(trim(line.substr(0, eq)), trim(line.substr(eq + 1)), error))
                continue;
        } catch (const std::exception& e) {
            error = e.what();
        }
        std::fprintf(stderr, "%s:%d: %s\n", argv[1], lineno, error.c_str());
        return 1;
    }
    // The weather directory the house names (its station data file); by
    // default its file name alone, which names the program's own directory
    // wherever the program folder is.
    qor::FILNAM.HFILES(6) = argc == 4 ? rt::to_stored_path(argv[3]) : std::string("WTH910.DAT");
    qor::FILNAM.PRGVER = "9.34c";
    qor::FILNAM.HFILE1 = rt::to_stored_path(argv[2]);
    // Starts at the value tested as failure, so the file counts as written only if HSEHND changes
    // it.
    rt::int32 st = 0;
    qor::HSEHND(3, st);
    if (st == 0) {
        std::fprintf(stderr, "refhouse: %s not written\n", argv[2]);
        return 1;
    }
    return 0;
}
