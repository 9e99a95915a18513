// econgen flc OUT SOURCE   the fuel library file from data/econ/fuel_rates.txt
// econgen eda OUT SOURCE   the economics file from data/econ/econlib.txt
//
// Source lines are read whole; "#" starts a comment line.  The output is
// written through a temporary file and renamed only when complete; any bad
// line stops the tool with a message and no output.
#include "rt/std_common.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "qor/blocks.h"
#include "qor/blocks/all.h"
#include "qor/econ.h"
#include "rt/paths.h"

namespace {

// Converts a line-based text source into one of two binary libraries. main opens the source and
// hands the stream to fuel_library or economics. The first fills a local FuelLibrary and
// serializes it, while the second fills the global economics blocks, from which
// economics_file_bytes then takes its data. Both count lines for their messages and write only
// after the last line has been accepted.
int fail(const std::string& why) {
    std::fprintf(stderr, "econgen: %s\n", why.c_str());
    return 1;
}

std::string trim(const std::string& s) {
    const auto a = s.find_first_not_of(" \t\r");
    const auto b = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

int fuel_library(const std::string& out, std::ifstream& in) {
    qor::FuelLibrary lib;
    // Five fuel types, each with the id 9999 until a default line replaces it.
    lib.default_rate_ids.assign(5, 9999);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        if (trim(line).empty() || line[0] == '#') continue;
        std::istringstream s(line);
        std::string kind;
        s >> kind;
        if (kind == "default") {
            int t = 0;
            unsigned id = 0;
            // The type is 1 to 5 in the source and 0 to 4 as an index, so the range test has to
            // come before the access below.
            if (!(s >> t >> id) || t < 1 || t > 5) return fail("line " + std::to_string(n) + ": bad default");
            lib.default_rate_ids[std::size_t(t - 1)] = id;
            continue;
        }
        const auto bar = line.find('|');
        if (kind != "rate" || bar == std::string::npos) return fail("line " + std::to_string(n) + ": not a rate");
        qor::FuelRate r;
        int type = 0, unit = 0;
        // The reads are not checked one by one: once one fails the stream stays failed, and the
        // single !s test below catches it. The comment is taken from the line itself, after the
        // bar, and may therefore contain blanks.
        s >> r.name >> type >> unit >> r.minimum_limit >> r.minimum_charge;
        for (int k = 0; k < 4; ++k) s >> r.block_limit[k] >> r.block_price[k];
        r.comment = trim(line.substr(bar + 1));
        if (!s || r.name.size() > 8 || r.comment.size() > 30 || type < 1 || type > 5 || unit < 1 || unit > 5)
            return fail("line " + std::to_string(n) + ": bad rate");
        // The fuel type is stored from 0, but the unit keeps its source number from 1: "2 3" gives
        // fuel_type 1 and units 3.
        r.fuel_type = type - 1;
        r.units = static_cast<short>(unit);
        // Ids follow the order of the rate lines, starting at 1, so inserting a rate shifts the
        // ids of those after it. With 3 rates, next_id becomes 4.
        r.id = static_cast<int>(lib.rates.size()) + 1;
        lib.rates.push_back(r);
    }
    if (lib.rates.empty() || lib.rates.size() > 80) return fail("the library needs 1 to 80 rates");
    lib.next_id = static_cast<short>(lib.rates.size() + 1);
    if (!rt::write_file_atomic(out, qor::fuel_library_bytes(lib))) return fail("cannot write " + out);
    return 0;
}

int economics(const std::string& out, std::ifstream& in) {
    using namespace qor;
    // The blocks are global, so they are reset and passed through ECOHND before the first line is
    // read. Source values assigned later take precedence; entries the source does not name keep
    // what these calls left.
    reset_all_blocks();
    rt::int32 st = 0;
    ECOHND(6, st);
    auto& E = ECODAT;
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        if (trim(line).empty() || line[0] == '#') continue;
        std::istringstream s(line);
        std::string key;
        s >> key;
        bool ok = true;
        if (key == "HSEFLG") {
            ok = bool(s >> E.HSEFLG(1) >> E.HSEFLG(2));
        } else if (key == "HSENM") {
            int ih = 0;
            // ih is checked here because it indexes the block below; the value is assigned only
            // when ok holds.
            ok = bool(s >> ih) && ih >= 1 && ih <= 2;
            std::string name;
            // Takes the rest of the line, so a name may contain blanks; trim removes those around
            // it.
            std::getline(s, name);
            if (ok) ECODATC.HSENM(ih) = trim(name);
        } else if (key == "HSEPRM") {
            int ih = 0;
            ok = bool(s >> ih) && ih >= 1 && ih <= 2;
            for (int k = 1; ok && k <= 5; ++k) ok = bool(s >> E.HSEPRM(ih, k));
        } else if (key == "ECOGOT") {
            for (int k = 1; ok && k <= 3; ++k) ok = bool(s >> E.ECOGOT(k));
        } else if (key == "MAXINP") {
            for (int k = 1; ok && k <= 4; ++k) ok = bool(s >> E.MAXINP(k));
        } else {
            ok = false;
        }
        if (!ok) return fail("line " + std::to_string(n) + ": not understood");
    }
    // Derived from the flags, not read, and must be set before the bytes are made. Flags (1, 0)
    // give 1 and (1, 1) give 2; a zero first flag gives 0 whatever the second is.
    E.NUMBRH = E.HSEFLG(1) == 0 ? 0 : (E.HSEFLG(2) != 0 ? 2 : 1);
    if (!rt::write_file_atomic(out, economics_file_bytes())) return fail("cannot write " + out);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return fail("usage: econgen flc|eda OUT SOURCE");
    const std::string kind = argv[1];
    std::ifstream in(argv[3]);
    if (!in) return fail(std::string("cannot read ") + argv[3]);
    if (kind == "flc") return fuel_library(argv[2], in);
    if (kind == "eda") return economics(argv[2], in);
    return fail("unknown kind " + kind);
}
