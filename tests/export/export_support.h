// Shared set-up of the export tests: the core booted on the bundled data
// with its steps installed and the exports' state as at load; helpers to
// build selections, rows and a small recording formatter.
#pragma once
#include <string>
#include <vector>

#include "../common/core_test.h"
#include "../common/separated_values.h"
#include "qor/calc.h"
#include "qor/core.h"
#include "qor/export.h"
#include "qor/house.h"

namespace exporttest {
using namespace coretest;

inline std::string trim(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
    return s;
}

// One value handed to a formatter.
struct Seen {
    int var, type;
    std::string text;
    float real;
    int integer;
};
inline std::vector<Seen>& seen() {
    static std::vector<Seen> v;
    return v;
}
inline void record(const rt::int32& itype, std::string_view cval, const rt::real4& rval, const rt::int32& ival,
                   const rt::int32&) {
    seen().push_back({qor::MCP002.CurVar, itype, std::string(cval), rval, ival});
}

class ExportTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        qor::reset_export_state();
        qor::install_core_steps();
        seen().clear();
    }
    void TearDown() override {
        qor::reset_export_state();
        qor::reset_core_steps();
        CoreTest::TearDown();
    }
    // Boots and builds the format table.
    void boot_core() {
        boot_bundled();
        ASSERT_TRUE(qor::INISTR());
    }
    // Selects the variables given by number.
    static void select(std::initializer_list<int> vars) {
        qor::MCP002.nSelect = 0;
        for (int v : vars) qor::MCP002.IWANT(++qor::MCP002.nSelect) = v;
    }
    // The variable's number by its name.
    static int number(const std::string& name) {
        for (int v = 1; v <= qor::MCP002.NumVar; ++v)
            if (qor::AUDECM.VARLIST(v).trimmed() == name) return v;
        return 0;
    }
    // Loads a house data file into the core.
    static bool load(const fs::path& file) {
        qor::FILNAM.HFILE1 = rt::to_stored_path(file.string());
        rt::int32 st = 0;
        qor::HSEHND(2, st);
        qor::FILNAM.HFILES(1) = qor::FILNAM.HFILE1;
        return st == 1;
    }
    // The reference house copied into the user's data folder.
    fs::path reference_copy(const std::string& name = "Reference.hdf") {
        const fs::path to = userdir->path / name;
        fs::copy_file(bundled() / "Reference.hdf", to, fs::copy_options::overwrite_existing);
        return to;
    }
    static bool calculate() {
        rt::int32 mode = 3;
        qor::CALRPT(mode);
        return mode == 3 && qor::RAWDAT.GENDES(13) > 0;
    }
    // The row the last row writer call built.
    static std::string row() { return qor::row_text(); }
};

// The fields of one CSV record (a line without its end) under the strict
// rules of RFC 4180 (quoted fields with doubled quotes, no bare quotes);
// false when it breaks them.
inline bool rfc4180_fields(const std::string& line, std::vector<std::string>& out) {
    Records r;
    std::string why;
    out.clear();
    if (!read_strict(line, ',', r, why, false) || r.size() != 1) return false;
    out = r[0];
    return true;
}
// The lines of a text ended by CR LF (false when a line ends otherwise).
inline bool crlf_lines(const std::string& text, std::vector<std::string>& lines) {
    lines.clear();
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t nl = text.find('\n', at);
        if (nl == std::string::npos || nl == at || text[nl - 1] != '\r') return false;
        lines.push_back(text.substr(at, nl - 1 - at));
        at = nl + 1;
    }
    return true;
}

}  // namespace exporttest
