// qehouse PROGRAM-FOLDER ANSWERS OUTPUT: builds a house the way the house
// wizard does and writes it as a house data file with the core's own writer.
//
// ANSWERS is a wizard answers file (the format `ruvovar --wizard` reads:
// "library KEY|NUMBER", "i N VALUE", "r N VALUE") with a few more lines
// that only this generator reads:
//   name TEXT            the client name of the house
//   date YYYY/MM/DD      the entry date of the house (a valid date)
//   edition 2001         save in the quick-entry edition, so that the house
//                        file keeps its quick-entry answers (and its upgrade
//                        case)
//   answer opt N VALUE   a quick-entry answer the wizard has no page for:
//   answer rel N VALUE   option QEMOPT(N) or value QEMREL(N), set after the
//                        wizard's build; the wizard's rebuild then builds
//                        the house with it
//   upgrade opt N VALUE  the upgraded house's quick-entry option QEMOPT(N)
//   upgrade rel N VALUE  its quick-entry value QEMREL(N)
//   cost K VALUE         the cost of upgrade measure K (2..17)
// With "upgrade" lines the house carries an upgrade case: the built house
// is the base house, the upgraded house is the same with the given items
// changed; the measures that differ are worked out as the core does it.
// PROGRAM-FOLDER is the program's data folder (built data), read only; the
// core's scratch files go to a temporary folder removed at the end.
#include "rt/std_common.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "classlib/cstring.h"
#include "qor/blocks.h"
#include "qor/blocks/all.h"
#include "qor/core.h"
#include "qor/econ.h"
#include "qor/house.h"
#include "qor/quickentry.h"
#include "qor/runs.h"
#include "qor/services.h"
#include "rt/files.h"
#include "rt/paths.h"
#include "zezideda/transfer.h"

namespace {
namespace fs = std::filesystem;

struct Change {
    bool option = false;
    int index = 0;
    double value = 0;
};

struct Extra {
    std::string name;
    int year = 0, month = 0, day = 0;
    int edition = 2000;
    std::vector<Change> answers;
    std::vector<Change> upgrades;
    std::vector<std::pair<int, double>> costs;
};

bool fail(const std::string& what) {
    std::fprintf(stderr, "qehouse: %s\n", what.c_str());
    return false;
}

// Takes the generator's own lines out of the answers (each replaced by a
// comment line, so the wizard reader's line numbers stay those of the file).
bool split(std::string& text, Extra& x) {
    std::istringstream in(text);
    std::string out, line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        std::istringstream l(line);
        std::string word;
        l >> word;
        const std::string where = "line " + std::to_string(n) + ": ";
        if (word == "name") {
            std::getline(l >> std::ws, x.name);
            if (x.name.empty() || x.name.size() > 30) return fail(where + "a name of 1 to 30 characters");
        } else if (word == "date") {
            char s1 = 0, s2 = 0;
            if (!(l >> x.year >> s1 >> x.month >> s2 >> x.day) || s1 != '/' || s2 != '/' || x.year < 1 ||
                x.year > 9999 || x.month < 1 || x.month > 12 || x.day < 1 || x.day > 31)
                return fail(where + "date YYYY/MM/DD");
        } else if (word == "edition") {
            if (!(l >> x.edition) || (x.edition != 2000 && x.edition != 2001)) return fail(where + "edition 2000 or 2001");
        } else if (word == "upgrade" || word == "answer") {
            std::string kind;
            Change c;
            if (!(l >> kind >> c.index >> c.value) || (kind != "opt" && kind != "rel") || c.index < 1 || c.index > 256)
                return fail(where + word + " opt|rel N VALUE with N 1..256");
            c.option = kind == "opt";
            (word == "upgrade" ? x.upgrades : x.answers).push_back(c);
        } else if (word == "cost") {
            int k = 0;
            double v = 0;
            if (!(l >> k >> v) || k < 2 || k > 17 || v < 0) return fail(where + "cost K VALUE with K 2..17");
            x.costs.emplace_back(k, v);
        } else {
            out += line + "\n";
            continue;
        }
        out += "#\n";
    }
    text = out;
    return true;
}

// The wizard's fuel rates (name_wizard_fuel_rates), which the quick-entry
// runs also price each fuel by.
void name_fuel_rates() {
    using namespace qor;
    if (!name_wizard_fuel_rates()) return;
    for (int t = 1; t <= 5; ++t) QEM001.QEMOPT(102 + t) = RAWDAT.FUELRT(t, 1);
    // The house's and the mailing address's region: the station's, as the
    // quick-entry edition asks for them when it reads the house.
    const int station = RAWDAT.WTHRF;
    const int region = station >= 1 && station <= DIRWTH.NSTATN ? DIRWTH.CTYPTR(station) : 1;
    if (region >= 1 && region <= 64) {
        QEM001.QEMOPT(149) = region;
        QEM001.QEMOPT(150) = region;
        RAWCHR.HSEID1(2) = DIRWTHC.REGONS(region).view();
        RAWCHR.HSEID1(4) = DIRWTHC.REGONS(region).view();
    }
}

void set(const Change& c) {
    if (c.option) qor::QEM001.QEMOPT(c.index) = rt::int32(c.value);
    else qor::QEM001.QEMREL(c.index) = rt::real4(c.value);
}

// The upgrade case: both columns take the built house, the upgraded column
// the changed items; the core works out the measures that differ.
bool make_upgrade_case(const Extra& x) {
    using namespace qor;
    auto& q = QEM001;
    rt::int32 st = 0;
    MEMTRAN(1, st);  // the built house is the base house
    VRFUN(28, st);   // a clear upgrade case: both columns the base house
    if (st != 0) return fail("the upgrade case could not be cleared");
    q.QEMOPT(66) = 1;
    q.QEMOPT(67) = 1;
    MEMTRAN(1, st);
    for (const Change& c : x.upgrades) set(c);
    MEMTRAN(2, st);  // the upgraded house
    MEMTRAN(3, st);  // the quick-entry records hold the base house again
    MEMTRAN(6, st);  // the measures that differ
    if (q.QEMOPT(66) < 1) return fail("the upgraded house does not differ from the base house");
    for (const auto& [k, v] : x.costs) q.ECMDATA(k) = rt::real4(v);
    return true;
}

bool build(const fs::path& program, std::string answers, const fs::path& output, const fs::path& scratch) {
    using namespace qor;
    Extra x;
    if (!split(answers, x)) return false;
    FILNAM.HOMEDIR = rt::to_stored_path(program.string());
    FILNAM.HFILES(7) = rt::to_stored_path(scratch.string());
    FILNAM.APPNAME = "RUVOVAR";
    FILNAM.PRGVER = "9.34c";
    DEVICE.IODFLT(23) = 2000;
    install_core_steps();
    rt::int32 st = -1;
    BOOTIT(st);
    if (st == 0) return fail("the core could not start on " + program.string() + ": " + boot_info().message);

    const WizardAnswers a = read_wizard_answers(answers);
    if (!a.error.empty()) return fail(a.error);
    const std::string problem = check_wizard_answers(a, DIRWTH.NSTATN);
    if (!problem.empty()) return fail(problem);
    CString key(a.key.c_str());
    const std::string library = (program / "Dat" / "Vovad.ero").string();
    if (TransferLibraryRCDtoCMN(CString(library.c_str()), key, int(a.number)) == 0)
        return fail("no record " + a.key + " in " + library);
    QORWIZARD(1, st);
    if (st != 0) return fail("the wizard could not build the house (status " + std::to_string(st) + ")");
    for (const Change& c : x.answers) set(c);
    QORWIZARD(2, st);
    if (st != 0) return fail("the wizard could not rebuild the house (status " + std::to_string(st) + ")");
    // A house the wizard makes is a standard evaluation (the evaluation
    // kind, option 161 and the house's GENDES(165), 0), as the desktop's
    // wizard finishes it: the builder's reset model names none (-1), which
    // the rating export refuses.
    QEM001.QEMOPT(161) = 0;
    RAWDAT.GENDES(165) = 0;
    name_fuel_rates();
    if (!x.name.empty()) RAWCHR.HSEID0(1) = x.name;
    if (x.year > 0) {
        RAWDAT.GENDES(65) = static_cast<std::int16_t>(x.year);
        RAWDAT.GENDES(66) = static_cast<std::int16_t>(x.month);
        RAWDAT.GENDES(67) = static_cast<std::int16_t>(x.day);
    }
    if (!x.upgrades.empty() && !make_upgrade_case(x)) return false;
    DEVICE.IODFLT(23) = x.edition;
    FILNAM.HFILE1 = rt::to_stored_path(output.string());
    FILNAM.HFILES(1) = FILNAM.HFILE1;
    // The house names the weather directory by its file name alone, the
    // program's own: a copy of the program folder finds it in its own
    // folder, never in the folder the house was built in.
    {
        const std::string loaded = FILNAM.HFILES(6).trimmed();
        const std::size_t sep = loaded.find_last_of("\\/");
        FILNAM.HFILES(6) = sep == std::string::npos ? loaded : loaded.substr(sep + 1);
    }
    HSEHND(3, st);
    if (st != 1) return fail(output.string() + " not written");
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: qehouse PROGRAM-FOLDER ANSWERS OUTPUT\n");
        return 2;
    }
    std::string text, why;
    if (!rt::read_regular_file(argv[2], 64 * 1024, text, &why)) {
        std::fprintf(stderr, "qehouse: %s: %s\n", argv[2], why.c_str());
        return 1;
    }
    std::error_code ec;
    const fs::path output = fs::absolute(argv[3], ec).lexically_normal();
    const fs::path scratch = output.parent_path() / (".qehouse-" + output.stem().string());
    fs::remove_all(scratch, ec);
    fs::create_directories(scratch, ec);
    const bool ok = build(fs::absolute(argv[1], ec), text, output, scratch);
    fs::remove_all(scratch, ec);
    return ok ? 0 : 1;
}
