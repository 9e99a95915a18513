// Builds the core's binary start-up files from their readable sources:
//   coregen menu  OUTFILE LETTER program.txt program.<lang>.txt [tables.txt ...]
//       the program resource file <L>QORMEN8.DAT (sequential unformatted)
//   coregen param OUTFILE foundations.txt
//       the parameter file PARAM8.DAT (sequential unformatted)
// Sequential unformatted: each record is a 4-byte little-endian length, the
// bytes, and the length again.  The record layouts are described in
// SRC/services/include/qor/corefiles.h.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "qor/corefiles.h"

namespace cf = qor::corefile;

namespace {

// Turns readable text sources into binary record files, in two separate modes chosen by main. In
// menu mode make_menu passes the source files in order through read_menu_source, which checks each
// item against kSpecs and gathers it in one shared Values, and then writes the records in a fixed
// order. In param mode make_param reads its single source into a list of sets and checks the whole
// list as it writes. Both modes collect the output in a Writer, where put calls build up the
// current record and end_record closes it. Nothing reaches the disk until save, so a source error
// returns 1 and leaves an existing output file untouched.
int fail(const std::string& msg) {
    std::fprintf(stderr, "coregen: %s\n", msg.c_str());
    return 1;
}

// Sources are opened in binary, so a CRLF file leaves '\r' at the end of each line; it goes here.
// Trailing blanks of a text are lost too, but field() pads them back to the fixed width.
std::string rtrim(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r' || s.back() == '\t')) s.pop_back();
    return s;
}

// ------------------------------------------------------------------ values
enum Kind { Text, Texts, Pairs, Real, Int };
// Shape of one known item. An unused dimension is 0, and size() and rank() rely on that: CGUVAL
// (14, 8, 12) has rank 3 and 14 * 8 * 12 = 1344 values, while C8AR (4, 0, 0) has rank 1 and 4
// values. For Pairs, d1 counts the pairs, so the stored text holds 2 * d1 fields.
struct Spec {
    const char* name;
    Kind kind;
    int d1, d2, d3;  // dimensions (texts: count; pairs: count)
    int width;       // text width
    int size() const { return d1 * (d2 ? d2 : 1) * (d3 ? d3 : 1); }
    int rank() const { return d3 ? 3 : d2 ? 2 : 1; }
};

// The single list of accepted names and shapes. It drives both the checks on the sources and the
// number of bytes written, so changing a dimension or width here changes the record layout and the
// reader of the file must change with it.
const Spec kSpecs[] = {
    {"MONTH", Texts, 12, 0, 0, 3},   {"MIH", Pairs, 32, 0, 0, 8},     {"GALLON", Texts, 2, 0, 0, 8},
    {"SRCE", Texts, 5, 0, 0, 11},    {"EGOPW", Text, 1, 0, 0, 5},     {"COMPNM", Texts, 25, 0, 0, 40},
    {"FOUND", Texts, 14, 0, 0, 10},  {"FILDSC", Texts, 12, 0, 0, 16}, {"DEGCFF", Text, 1, 0, 0, 3},
    {"ABCD", Text, 1, 0, 0, 4},      {"LOCLET", Text, 1, 0, 0, 8},    {"HSEVNT", Real, 2, 4, 0, 0},
    {"C8AR", Real, 4, 0, 0, 0},      {"CVRPTR", Int, 96, 0, 0, 0},    {"CGUVAL", Real, 14, 8, 12, 0},
    {"EGUVAL", Real, 4, 3, 0, 0},    {"GCAWID", Real, 7, 8, 0, 0},    {"FRAMEU", Real, 4, 7, 7, 0},
    {"FRAMEH", Real, 2, 7, 7, 0},    {"CGSHGC", Real, 8, 12, 0, 0},   {"ARRFL", Int, 8, 16, 0, 0},
};

// Returns null for an unknown name. read_menu_source reports that as an error; text_of and
// put_table use the result unchecked, so they may only be given names listed in kSpecs.
const Spec* find_spec(const std::string& n) {
    for (auto& s : kSpecs)
        if (n == s.name) return &s;
    return nullptr;
}

// One exported variable, written as 28 bytes: name padded to 16, format padded to 8, then the
// 4-byte arrfmt.
struct Var {
    std::string name, fmt;
    int32_t arrfmt;
};

// Everything gathered from the menu sources. A later definition replaces an entry in the two maps,
// whereas vars only grows, in source order across the files.
struct Values {
    std::map<std::string, std::string> texts;          // text items, all fields back to back
    std::map<std::string, std::vector<double>> nums;   // numeric tables, column-major
    std::vector<Var> vars;
};

// Pads with blanks to exactly w bytes: "kW" at width 8 becomes "kW" and six blanks. A longer
// string would be cut without notice, which is why the callers check the length first and report
// it.
std::string field(const std::string& s, int w) {
    std::string r = s;
    r.resize(std::size_t(w), ' ');
    return r;
}

// Parse one source file into vals.  Tables named again replace the earlier
// definition as a whole.
int read_menu_source(const std::string& path, Values& vals) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail("cannot open " + path);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(rtrim(l));
    std::size_t i = 0;
    // k is the 0-based index into lines; messages show the 1-based line number.
    auto where = [&](std::size_t k) { return path + ":" + std::to_string(k + 1); };
    while (i < lines.size()) {
        const std::string& line = lines[i];
        // '#' marks a comment only in the first column, so a text may contain one.
        if (line.empty() || line[0] == '#') {
            ++i;
            continue;
        }
        std::istringstream ls(line);
        std::string word, name;
        ls >> word >> name;
        // May be null for a var line, whose second word is no item of kSpecs. The null check
        // therefore comes after the var branch.
        const Spec* sp = find_spec(name);
        if (word == "var") {
            // var |NAME|FMT| arrfmt
            std::size_t a = line.find('|'), b = line.find('|', a + 1), c = line.find('|', b + 1);
            if (a == std::string::npos || b == std::string::npos || c == std::string::npos)
                return fail(where(i) + ": var needs |name|format| value");
            Var v{line.substr(a + 1, b - a - 1), line.substr(b + 1, c - b - 1), 0};
            // stoi throws when there is no number or it does not fit an int; both cases become an
            // ordinary source error.
            try {
                v.arrfmt = std::stoi(line.substr(c + 1));
            } catch (...) {
                return fail(where(i) + ": bad var value");
            }
            // These limits are the field widths used when the last record is written, so field()
            // never has to cut a name or format.
            if (v.name.size() > 16 || v.fmt.size() > 8) return fail(where(i) + ": var name over 16 or format over 8 characters");
            // vals is shared by the source files of one run, so the limit applies to their total.
            if (vals.vars.size() >= std::size_t(cf::kMaxExportVars)) return fail(where(i) + ": too many vars");
            vals.vars.push_back(v);
            ++i;
            continue;
        }
        if (!sp) return fail(where(i) + ": unknown item '" + name + "'");
        if (word == "text") {
            if (sp->kind != Text) return fail(where(i) + ": " + name + " is not a single text");
            std::size_t bar = line.find('|');
            if (bar == std::string::npos) return fail(where(i) + ": text needs '|'");
            std::string v = line.substr(bar + 1);
            // Widths count bytes, not characters: an accented letter in a multi-byte encoding uses
            // more than one.
            if (int(v.size()) > sp->width) return fail(where(i) + ": longer than " + std::to_string(sp->width) + " bytes");
            vals.texts[name] = field(v, sp->width);
            ++i;
        } else if (word == "texts" || word == "pairs") {
            Kind k = word == "texts" ? Texts : Pairs;
            int n = 0;
            ls >> n;
            // The count is redundant on purpose: it must equal the one in kSpecs, because the
            // record has a fixed size. MONTH needs 'texts MONTH 12'.
            if (sp->kind != k || n != sp->d1) return fail(where(i) + ": " + name + " needs '" + word + " " + name + " " + std::to_string(sp->d1) + "'");
            std::string all;
            // The n entries must follow the directive directly. A blank or '#' line among them is
            // taken as an entry and rejected, unlike between directives.
            for (int e = 1; e <= n; ++e) {
                std::size_t li = i + std::size_t(e);
                if (li >= lines.size()) return fail(where(i) + ": " + name + " has fewer than " + std::to_string(n) + " lines");
                const std::string& l = lines[li];
                if (k == Texts) {
                    if (l.empty() || l[0] != '|') return fail(where(li) + ": expected '|text'");
                    std::string v = l.substr(1);
                    if (int(v.size()) > sp->width) return fail(where(li) + ": longer than " + std::to_string(sp->width) + " bytes");
                    all += field(v, sp->width);
                } else {
                    // An entry reads "3 |metric|imperial", where the leading number must equal its
                    // position e, so a missing or swapped line is noticed. The search for b starts
                    // at 0 when a is npos, and then fails as well.
                    std::size_t a = l.find('|'), b = l.find('|', a == std::string::npos ? 0 : a + 1);
                    if (a == std::string::npos || b == std::string::npos || std::atoi(l.c_str()) != e)
                        return fail(where(li) + ": expected '" + std::to_string(e) + " |metric|imperial'");
                    std::string m = l.substr(a + 1, b - a - 1), im = l.substr(b + 1);
                    if (int(m.size()) > sp->width || int(im.size()) > sp->width)
                        return fail(where(li) + ": label longer than " + std::to_string(sp->width) + " bytes");
                    // Metric and imperial labels alternate in the stored text. With MIH, pair e
                    // starts at byte (e - 1) * 16, and the 32 pairs take 512 bytes.
                    all += field(m, sp->width) + field(im, sp->width);
                }
            }
            vals.texts[name] = all;
            // Skips the directive and its n entry lines.
            i += std::size_t(n) + 1;
        } else if (word == "table") {
            if (sp->kind != Real && sp->kind != Int) return fail(where(i) + ": " + name + " is not a table");
            int d[3] = {0, 0, 0};
            // Dimensions left out of the line stay 0, which is how kSpecs marks them: 'table C8AR
            // 4' matches (4, 0, 0).
            for (int r = 0; r < 3; ++r) ls >> d[r];
            if (d[0] != sp->d1 || d[1] != sp->d2 || d[2] != sp->d3) return fail(where(i) + ": wrong dimensions of " + name);
            // Starts at zero, so rows that the source does not give are written as 0.
            std::vector<double> v(std::size_t(sp->size()), 0.0);
            const int rank = sp->rank();
            // A source row runs along the last dimension and its indexes name the others. For
            // CGUVAL a row is "i j: " followed by 12 values; a rank 1 table has nothing before the
            // colon.
            const int last = rank == 1 ? sp->d1 : rank == 2 ? sp->d2 : sp->d3;
            ++i;
            for (; i < lines.size(); ++i) {
                const std::string& l = lines[i];
                if (l.empty() || l[0] == '#') continue;
                std::size_t colon = l.find(':');
                // i stays on this line, and the outer loop then reads it as the next directive.
                // Advancing here would lose that directive.
                if (colon == std::string::npos) break;  // next directive
                std::istringstream is(l.substr(0, colon)), vs(l.substr(colon + 1));
                int ix[2] = {1, 1};
                for (int r = 0; r < rank - 1; ++r)
                    if (!(is >> ix[r])) return fail(where(i) + ": missing index");
                std::string extra;
                if (is >> extra) return fail(where(i) + ": too many indexes");
                // The indexes are 1-based and must be checked before they enter the position
                // below, which would otherwise fall outside v.
                if (rank >= 2 && (ix[0] < 1 || ix[0] > sp->d1)) return fail(where(i) + ": index out of range");
                if (rank == 3 && (ix[1] < 1 || ix[1] > sp->d2)) return fail(where(i) + ": index out of range");
                std::vector<double> row;
                for (std::string t; vs >> t;) {
                    char* end = nullptr;
                    double x = std::strtod(t.c_str(), &end);
                    // strtod stops at the first character it cannot use, so a nonzero *end means
                    // trailing junk as in "1.5x". The words "inf" and "nan" parse but are refused.
                    if (*end || !std::isfinite(x)) return fail(where(i) + ": bad number '" + t + "'");
                    row.push_back(x);
                }
                if (int(row.size()) != last) return fail(where(i) + ": expected " + std::to_string(last) + " values");
                for (int k = 0; k < last; ++k) {
                    // Column-major position, first index fastest. For CGUVAL, row "2 3" and its
                    // fourth value (k = 3) give 1 + 14 * 2 + 14 * 8 * 3 = 365.
                    std::size_t pos = rank == 1 ? std::size_t(k)
                                      : rank == 2 ? std::size_t(ix[0] - 1 + sp->d1 * k)
                                                  : std::size_t(ix[0] - 1 + sp->d1 * (ix[1] - 1) + sp->d1 * sp->d2 * k);
                    v[pos] = row[std::size_t(k)];
                }
            }
            // Replaces the whole table, including rows set by an earlier source file. A file that
            // overrides one row must therefore repeat the others, or they become 0.
            vals.nums[name] = v;
        } else {
            return fail(where(i) + ": unknown directive '" + word + "'");
        }
    }
    return 0;
}

// ------------------------------------------------------------------ output
struct Writer {
    std::string out;
    std::string rec;
    void put(const void* p, std::size_t n) { rec.append(static_cast<const char*>(p), n); }
    void put32(int32_t v) {
        // Shifting out the bytes gives little-endian output whatever the byte order of the host.
        for (int k = 0; k < 4; ++k) rec.push_back(char((uint32_t(v) >> (8 * k)) & 0xff));
    }
    // Copies the bit pattern of the float so that it goes through the same byte ordering as an
    // integer.
    void putf(float f) {
        uint32_t u;
        std::memcpy(&u, &f, 4);
        put32(int32_t(u));
    }
    void puts(const std::string& s) { rec += s; }
    // Frames rec with its length on both sides and empties it for the next record. The 36 bytes of
    // MONTH become 24 00 00 00, the text, and 24 00 00 00 again, 44 bytes in total.
    void end_record() {
        int32_t n = int32_t(rec.size());
        std::string len;
        for (int k = 0; k < 4; ++k) len.push_back(char((uint32_t(n) >> (8 * k)) & 0xff));
        out += len + rec + len;
        rec.clear();
    }
    bool save(const std::string& path) {
        std::ofstream f(path, std::ios::binary | std::ios::trunc);
        f.write(out.data(), std::streamsize(out.size()));
        return bool(f);
    }
};

// Gives the stored fields back to back, or blanks of the same total length when the item was not
// read, so the record size does not depend on the sources.
std::string text_of(const Values& v, const char* name) {
    const Spec* sp = find_spec(name);
    auto it = v.texts.find(name);
    int n = sp->kind == Pairs ? 2 * sp->d1 : sp->d1;
    return it != v.texts.end() ? it->second : std::string(std::size_t(n * sp->width), ' ');
}

// Appends the values in stored, column-major order, 4 bytes each. A table missing from the sources
// is written as zeros at full size.
void put_table(Writer& w, const Values& v, const char* name) {
    const Spec* sp = find_spec(name);
    auto it = v.nums.find(name);
    for (int k = 0; k < sp->size(); ++k) {
        double x = it != v.nums.end() ? it->second[std::size_t(k)] : 0.0;
        if (sp->kind == Int)
            w.put32(int32_t(std::lround(x)));
        else
            w.putf(float(x));
    }
}

int make_menu(int argc, char** argv) {
    if (argc < 6) return fail("usage: coregen menu OUTFILE LETTER program.txt program.<lang>.txt [tables.txt ...]");
    const std::string outfile = argv[2];
    const char letter = argv[3][0];
    Values vals;
    for (int i = 4; i < argc; ++i)
        if (read_menu_source(argv[i], vals)) return 1;
    // The texts are required in full. Of the tables only the two named below are; the others,
    // ARRFL among them, fall back to zeros.
    for (const char* must : {"MONTH", "MIH", "GALLON", "SRCE", "COMPNM", "FOUND", "FILDSC", "DEGCFF", "ABCD", "LOCLET", "EGOPW"})
        if (!vals.texts.count(must)) return fail(std::string("no ") + must + " in the sources");
    for (const char* must : {"HSEVNT", "C8AR"})
        if (!vals.nums.count(must)) return fail(std::string("no ") + must + " in the sources");

    Writer w;
    // From here on the order of puts and end_record calls is the file format. Items put without an
    // end_record between them share a record, as MIH and GALLON do.
    w.puts(std::string(cf::menu_magic()) + letter);
    w.put32(cf::kMenuVersion);
    w.end_record();
    w.puts(text_of(vals, "MONTH"));
    w.end_record();
    w.puts(text_of(vals, "MIH"));
    w.puts(text_of(vals, "GALLON"));
    w.end_record();
    w.puts(text_of(vals, "SRCE"));
    w.puts(text_of(vals, "EGOPW"));
    w.end_record();
    w.puts(text_of(vals, "COMPNM"));
    w.end_record();
    w.puts(text_of(vals, "FOUND"));
    w.end_record();
    w.puts(text_of(vals, "FILDSC"));
    w.end_record();
    w.puts(text_of(vals, "DEGCFF"));
    w.puts(text_of(vals, "ABCD"));
    w.puts(text_of(vals, "LOCLET"));
    w.end_record();
    for (const char* t : {"HSEVNT", "C8AR", "CVRPTR", "CGUVAL", "EGUVAL", "GCAWID", "FRAMEU", "FRAMEH", "CGSHGC"}) {
        put_table(w, vals, t);
        w.end_record();
    }
    // The last record varies in length: the count, 128 ARRFL integers, then 28 bytes per variable.
    // Two variables give 4 + 512 + 56 = 572 bytes.
    w.put32(int32_t(vals.vars.size()));
    put_table(w, vals, "ARRFL");
    for (auto& v : vals.vars) {
        w.puts(field(v.name, 16));
        w.puts(field(v.fmt, 8));
        w.put32(v.arrfmt);
    }
    w.end_record();
    if (!w.save(outfile)) return fail("cannot write " + outfile);
    return 0;
}

// PARAM8.DAT: first record the set count, then one record per set.
int make_param(int argc, char** argv) {
    if (argc != 4) return fail("usage: coregen param OUTFILE foundations.txt");
    std::ifstream in(argv[3], std::ios::binary);
    if (!in) return fail(std::string("cannot open ") + argv[3]);
    // One parameter set. twin and walk hold the 1-based number of another set, or 0.
    struct Set {
        int number;
        std::string name;
        int twin, walk;
        int flags[16];
        std::vector<double> a;
    };
    std::vector<Set> sets;
    std::string line;
    int lineno = 0;
    auto where = [&] { return std::string(argv[3]) + ":" + std::to_string(lineno); };
    while (std::getline(in, line)) {
        ++lineno;
        std::size_t hash = line.find('#');
        // Here '#' starts a comment anywhere in the line, unlike in the menu sources. Without one,
        // hash is npos and substr keeps the whole line.
        std::string body = rtrim(line.substr(0, hash));
        if (body.find_first_not_of(' ') == std::string::npos) continue;
        std::istringstream ls(body);
        std::string w0;
        ls >> w0;
        if (w0 == "set") {
            Set s{};
            std::string kw1, kw2, kw3;
            if (!(ls >> s.number >> s.name >> kw1 >> s.twin >> kw2 >> s.walk >> kw3) || kw1 != "twin" || kw2 != "walkslab" ||
                kw3 != "flags")
                return fail(where() + ": expected 'set N NAME twin N walkslab N flags f1..f16'");
            for (int& f : s.flags)
                if (!(ls >> f)) return fail(where() + ": 16 flags expected");
            if (s.name.size() > 8) return fail(where() + ": name longer than 8 characters");
            // The number must equal the position in the list. It is not written out, so the order
            // of the records alone identifies a set for twin and walk.
            if (s.number != int(sets.size()) + 1) return fail(where() + ": sets must be numbered 1, 2, 3 ... in order");
            sets.push_back(s);
        } else {
            // A line that does not start with "set" carries coefficients for the latest set. They
            // may be spread over several lines, since the count is checked only after reading.
            if (sets.empty()) return fail(where() + ": coefficients before the first set");
            std::istringstream vs(body);
            for (std::string t; vs >> t;) {
                char* end = nullptr;
                double x = std::strtod(t.c_str(), &end);
                if (*end || !std::isfinite(x)) return fail(where() + ": bad number '" + t + "'");
                sets.back().a.push_back(x);
            }
        }
    }
    if (sets.empty() || sets.size() > std::size_t(cf::kMaxParamSets)) return fail("between 1 and 256 sets expected");
    Writer w;
    w.put32(int32_t(sets.size()));
    w.end_record();
    for (auto& s : sets) {
        // Must come before the read of a[38] below, which needs the full list of coefficients.
        if (s.a.size() != std::size_t(cf::kParamCoefficients))
            return fail("set " + std::to_string(s.number) + ": " + std::to_string(s.a.size()) + " coefficients, 40 expected");
        // Checked only now because a set may refer to one defined further down, so the total has
        // to be known.
        if (s.twin < 0 || s.twin > int(sets.size()) || s.walk < 0 || s.walk > int(sets.size()))
            return fail("set " + std::to_string(s.number) + ": twin or walkslab outside 0.." + std::to_string(sets.size()));
        // The source counts coefficients from 1, so a39 is a[38]. Adding 0.01 before truncation
        // keeps a value just under a whole number from dropping a type: 2.995 gives 3, and 3.2
        // gives 3 too.
        const int T = int(float(s.a[38]) + 0.01f);
        if (!((T >= 1 && T <= 8) || T == 98 || T == 99))
            return fail("set " + std::to_string(s.number) + ": a39 gives no corner type (1 to 8, 98 or 99)");
        // The flags are counted from 1 in the source, so flags 4 and 5 are elements 3 and 4.
        if ((s.flags[3] != 0 && s.flags[3] != 1) || (s.flags[4] != 0 && s.flags[4] != 1))
            return fail("set " + std::to_string(s.number) + ": flags 4 and 5 must be 0 or 1");
        // Record of one set: 8 name bytes, the coefficients as 4-byte floats, twin, walk and 16
        // flags. With 40 coefficients that is 8 + 160 + 8 + 64 = 240 bytes.
        w.puts(field(s.name, 8));
        for (double x : s.a) w.putf(float(x));
        w.put32(s.twin);
        w.put32(s.walk);
        for (int f : s.flags) w.put32(f);
        w.end_record();
    }
    if (!w.save(argv[2])) return fail(std::string("cannot write ") + argv[2]);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::string(argv[1]) == "menu") return make_menu(argc, argv);
    if (argc >= 2 && std::string(argv[1]) == "param") return make_param(argc, argv);
    return fail("usage: coregen menu|param ...");
}
