// Reader of the readable source of the six window property tables.
//
//   # comment
//   table NAME d1 [d2 [d3]]      the table that the following lines fill
//   i [j] : v1 v2 ...           leading indexes, then the values along the
//                                last index (all of them)
#include "rt/std_common.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "qor/blocks.h"
#include "qor/windows.h"

namespace qor {

namespace {

// One table while it is being read. Values are collected here first, so that a bad file cannot
// leave the shared block half filled.
struct Table {
    const char* name;
    std::vector<int> dims;
    // Start of the array in PARM; written after the whole file has been accepted.
    rt::real4* dest;
    std::vector<rt::real4> values;
    // One flag per value, used to refuse duplicates and to find gaps.
    std::vector<char> seen;
};

// Accepts a word only if all of it is a number, so "12x" is refused. An overflowing number fails
// the range test, and out is not changed on failure.
bool parse_int(const std::string& w, int& out) {
    if (w.empty()) return false;
    char* end = nullptr;
    const long v = std::strtol(w.c_str(), &end, 10);
    if (*end != '\0' || v < -1000000 || v > 1000000) return false;
    out = int(v);
    return true;
}

bool parse_real(const std::string& w, rt::real4& out) {
    if (w.empty()) return false;
    char* end = nullptr;
    const double v = std::strtod(w.c_str(), &end);
    // Also refuses "nan", "inf" and numbers too large for a double, which strtod itself would
    // accept or turn into infinity.
    if (*end != '\0' || !std::isfinite(v)) return false;
    out = rt::real4(v);
    return true;
}

}  // namespace

// All or nothing: on failure it returns false with a message in error and PARM as it was; on
// success error is emptied.
bool load_window_tables(const std::string& path, std::string& error) {
    PARM_t& p = PARM;
    // The dimensions must agree with the arrays in PARM, because the final copy is a flat run of
    // their product.
    std::vector<Table> tables = {
        {"CGUVAL", {14, 8, 12}, p.CGUVAL.data(), {}, {}},
        {"EGUVAL", {4, 3}, p.EGUVAL.data(), {}, {}},
        {"GCAWID", {7, 8}, p.GCAWID.data(), {}, {}},
        {"FRAMEU", {4, 7, 7}, p.FRAMEU.data(), {}, {}},
        {"FRAMEH", {2, 7, 7}, p.FRAMEH.data(), {}, {}},
        {"CGSHGC", {8, 12}, p.CGSHGC.data(), {}, {}},
    };
    for (auto& t : tables) {
        std::size_t n = 1;
        for (int d : t.dims) n *= std::size_t(d);
        t.values.assign(n, 0);
        t.seen.assign(n, 0);
    }

    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    Table* cur = nullptr;
    std::string line;
    int lineno = 0;
    auto fail = [&](const std::string& what) {
        error = path + ":" + std::to_string(lineno) + ": " + what;
        return false;
    };
    while (std::getline(in, line)) {
        ++lineno;
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream ls(line);
        std::string first;
        if (!(ls >> first)) continue;
        if (first == "table") {
            std::string name;
            ls >> name;
            // Cleared before the search so that an unknown name is not mistaken for the table read
            // before it.
            cur = nullptr;
            for (auto& t : tables)
                if (name == t.name) cur = &t;
            if (!cur) return fail("unknown table '" + name + "'");
            std::vector<int> dims;
            std::string w;
            while (ls >> w) {
                int d;
                if (!parse_int(w, d)) return fail("bad dimension '" + w + "'");
                dims.push_back(d);
            }
            // The header repeats the dimensions as a check on the file. The same table may be
            // opened again later, and its lines then continue filling it.
            if (dims != cur->dims) return fail("table " + name + " has the wrong dimensions");
            continue;
        }
        if (!cur) return fail("data before any table");
        const auto colon = line.find(':');
        if (colon == std::string::npos) return fail("data line without ':'");
        std::istringstream lhs(line.substr(0, colon)), rhs(line.substr(colon + 1));
        const int rank = int(cur->dims.size());
        std::vector<int> idx;
        std::string w;
        while (lhs >> w) {
            int i;
            if (!parse_int(w, i)) return fail("bad index '" + w + "'");
            idx.push_back(i);
        }
        if (int(idx.size()) != rank - 1) return fail("wrong number of indexes");
        // The first index runs fastest, so the last index has the largest stride. For CGUVAL (14,
        // 8, 12) a line "3 2 :" starts at 2 + 1 * 14 = 16 and steps by 14 * 8 = 112, giving 16,
        // 128, 240 and so on.
        std::size_t base = 0, stride = 1;
        for (int d = 0; d < rank - 1; ++d) {
            if (idx[d] < 1 || idx[d] > cur->dims[d]) return fail("index out of range");
            base += std::size_t(idx[d] - 1) * stride;
            stride *= std::size_t(cur->dims[d]);
        }
        std::vector<rt::real4> vals;
        while (rhs >> w) {
            rt::real4 v;
            if (!parse_real(w, v)) return fail("bad value '" + w + "'");
            vals.push_back(v);
        }
        if (int(vals.size()) != cur->dims[rank - 1]) return fail("wrong number of values");
        for (std::size_t k = 0; k < vals.size(); ++k) {
            const std::size_t at = base + k * stride;
            if (cur->seen[at]) return fail("value given twice");
            cur->seen[at] = 1;
            cur->values[at] = vals[k];
        }
    }
    // A table that never appears in the file fails here too, since none of its flags is set.
    for (const auto& t : tables)
        for (char s : t.seen)
            if (!s) {
                error = path + ": table " + t.name + " is not complete";
                return false;
            }
    // Nothing can be refused from here on, so the six tables change together.
    for (auto& t : tables)
        for (std::size_t k = 0; k < t.values.size(); ++k) t.dest[k] = t.values[k];
    error.clear();
    return true;
}

}  // namespace qor
