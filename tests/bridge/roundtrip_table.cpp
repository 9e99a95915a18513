// Every house through the house file and back: each bundled house, each
// bundled wizard sample and several hundred wizard houses built here from
// seeded answers varied across every choice of the wizard are calculated
// from their house data file, from the house file made of it and from the
// house data file made back from that house file.  Every number of the
// whole text report agrees within 0.01 % (or half its last printed digit),
// the program mode is kept, and the house file made in the second round is
// the same bytes as the first.
#include "test_common.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/program_parts.h"
#include "bridge/core_bridge.h"
#include "doc/doc_env.h"
#include "doc/house_core_transfer.h"
#include "doc/house_doc.h"
#include "editors/geom_wiz_core.h"
#include "file_bytes.h"
#include "model/envelope_data.h"
#include "model/foundation_data.h"
#include "model/house_data.h"
#include "model/opening_data.h"
#include "docview/resources.h"
#include "model/model_context.h"
#include "qor/blocks.h"
#include "qor/blocks/all.h"
#include "qor/calc.h"
#include "qor/core.h"
#include "qor/econ.h"
#include "qor/house.h"
#include "qor/quickentry.h"
#include "qor/report.h"
#include "qor/run_outcome.h"
#include "qor/services.h"
#include "rt/host.h"
#include "rt/paths.h"
#include "zezideda/transfer.h"

namespace {
namespace fs = std::filesystem;

using testfiles::read_bytes;

// A strict UTF-8 decoder: every sequence complete, no overlong form, no
// surrogate, nothing above U+10FFFF.
bool strict_utf8(const std::string& t) {
    for (std::size_t i = 0; i < t.size();) {
        const unsigned char c = static_cast<unsigned char>(t[i]);
        const std::size_t n = c < 0x80 ? 1 : c >= 0xC2 && c <= 0xDF ? 2 : (c & 0xF0) == 0xE0 ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
        if (n == 0 || i + n > t.size()) return false;
        std::uint32_t u = n == 1 ? c : n == 2 ? c & 0x1F : n == 3 ? c & 0x0F : c & 0x07;
        for (std::size_t k = 1; k < n; ++k) {
            const unsigned char d = static_cast<unsigned char>(t[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            u = (u << 6) | (d & 0x3F);
        }
        if ((n == 3 && (u < 0x800 || (u >= 0xD800 && u <= 0xDFFF))) || (n == 4 && (u < 0x10000 || u > 0x10FFFF)))
            return false;
        i += n;
    }
    return true;
}

// What a calculation of a house gives: its program mode, the figures
// `--calculate` prints and the whole text report of its report pass.
struct Figure {
    std::string name;
    double value;
};
struct Result {
    bool ok = false;
    int mode = 0;
    std::vector<Figure> figures;
    std::string report;
};

// A number of the report and the half of its last printed digit.
bool parse_number(const std::string& t, double& v, double& half) {
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
    std::size_t digits = 0, decimals = 0;
    bool point = false;
    for (; i < t.size(); ++i) {
        if (t[i] >= '0' && t[i] <= '9') {
            ++digits;
            if (point) ++decimals;
        } else if (t[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    // A trailing per cent sign, unit or bracket belongs to the number's word.
    if (digits == 0) return false;
    for (std::size_t k = i; k < t.size(); ++k)
        if (t[k] != '%' && t[k] != ')' && t[k] != ',' && t[k] != ';' && t[k] != ':') return false;
    v = std::strtod(t.substr(0, i).c_str(), nullptr);
    half = 0.5 * std::pow(10.0, -double(decimals));
    return true;
}

// The differences of two text reports: every line the same words, every
// number within 0.01 % or half its last printed digit (exact: every line
// the same characters, but those beginning as one of mayMove); "" when
// none.  The lines naming the house's file differ by nature and are passed
// over.
std::string report_differences(const std::string& want, const std::string& got,
                               const std::vector<std::string>& passOver = {}, bool exact = false,
                               const std::vector<std::string>& mayMove = {}) {
    auto lines = [&passOver](const std::string& text) {
        std::vector<std::string> out;
        std::istringstream in(text);
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.find(".hdf") != std::string::npos || line.find(".Hdf") != std::string::npos ||
                line.find(".hse") != std::string::npos)
                continue;
            bool known = false;
            for (const std::string& p : passOver) known = known || line.rfind(p, 0) == 0;
            if (known) continue;
            // The house file's check states the exposure of a house's one
            // foundation that is not a walkout as its whole perimeter, which
            // a house data file may leave unsaid: the same house.
            if (line.find("  Exposure of ") != std::string::npos) {
                std::string next;
                const auto at = in.tellg();
                if (std::getline(in, next) && next.find("exposed perimeter") != std::string::npos &&
                    next.find("areas") == std::string::npos)
                    continue;
                in.clear();
                in.seekg(at);
            }
            out.push_back(line);
        }
        return out;
    };
    const auto a = lines(want), b = lines(got);
    std::ostringstream diffs;
    int shown = 0;
    auto differ = [&](std::size_t n, const std::string& why) {
        if (shown++ < 6)
            diffs << "line " << n + 1 << ": " << why << "\n  was: " << (n < a.size() ? a[n] : "")
                  << "\n  now: " << (n < b.size() ? b[n] : "") << "\n";
    };
    if (a.size() != b.size()) {
        // The first line from the head and from the end that differ.
        std::size_t head = 0, tail = 0;
        while (head < std::min(a.size(), b.size()) && a[head] == b[head]) ++head;
        while (tail < std::min(a.size(), b.size()) - head && a[a.size() - 1 - tail] == b[b.size() - 1 - tail]) ++tail;
        diffs << a.size() << " lines became " << b.size() << "; from line " << head + 1 << " was:\n";
        for (std::size_t n = head; n < a.size() - tail && n < head + 8; ++n) diffs << "    " << a[n] << "\n";
        diffs << "  now:\n";
        for (std::size_t n = head; n < b.size() - tail && n < head + 8; ++n) diffs << "    " << b[n] << "\n";
        return diffs.str();
    }
    for (std::size_t n = 0; n < a.size(); ++n) {
        if (a[n] == b[n]) continue;
        bool moves = false;
        for (const std::string& p : mayMove) moves = moves || a[n].rfind(p, 0) == 0;
        if (exact && !moves) {
            differ(n, "the line changed");
            continue;
        }
        std::istringstream x(a[n]), y(b[n]);
        std::vector<std::string> wa, wb;
        for (std::string w; x >> w;) wa.push_back(w);
        for (std::string w; y >> w;) wb.push_back(w);
        // The same words at the same places: a line that only shifted a
        // blank still moves the report's columns.
        if (wa.size() != wb.size() || a[n].size() != b[n].size()) {
            differ(n, "the line changed");
            continue;
        }
        for (std::size_t k = 0; k < wa.size(); ++k) {
            double u = 0, v = 0, hu = 0, hv = 0;
            if (wa[k] == wb[k]) continue;
            if (parse_number(wa[k], u, hu) && parse_number(wb[k], v, hv)) {
                // Each printed number also carries up to half a digit of
                // its own rounding.
                const double half = std::max(hu, hv);
                const double share = 1e-4;
                if (std::fabs(u - v) <= std::max(share * std::fabs(u), half) + 2 * half + 1e-9) continue;
                differ(n, wa[k] + " became " + wb[k]);
            } else {
                differ(n, "\"" + wa[k] + "\" became \"" + wb[k] + "\"");
            }
            break;
        }
    }
    return diffs.str();
}

// Where two files first differ, with the bytes around it; "" when the same.
std::string first_difference(const std::string& a, const std::string& b) {
    if (a == b) return {};
    std::size_t n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n]) ++n;
    auto around = [n](const std::string& t) {
        std::string o;
        for (std::size_t k = n >= 48 ? n - 48 : 0; k < std::min(t.size(), n + 16); ++k) {
            const unsigned char c = static_cast<unsigned char>(t[k]);
            char h[8];
            std::snprintf(h, sizeof h, c >= 32 && c < 127 ? "%c" : "<%02x>", c);
            if (k == n) o += "|";
            o += h;
        }
        return o;
    };
    // The record it lies in: the last class name stored before it.
    std::string record;
    for (std::size_t k = std::min(n, a.size()); k-- > 0;)
        if (a[k] == 'C' && a.compare(k, 1, "C") == 0 && k + 4 < a.size() && a.find("Data", k) != std::string::npos &&
            a.find("Data", k) < k + 24 && std::isupper(static_cast<unsigned char>(a[k + 1]))) {
            record = a.substr(k, a.find("Data", k) + 4 - k);
            break;
        }
    return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size()) + ", first at byte " +
           std::to_string(n) + " in " + record + ":\n  " + around(a) + "\n  " + around(b);
}

// Known and not kept in the reference houses: the dryer's exhaust line of a
// house without a ventilation record, which a house file cannot hold.
const std::vector<std::string> kReferencePassOver = {"pOTHER FANS AND EXHAUST DEVICES", " Dryer exhaust",
                                                     " Dryer vented indoors"};
// What moves in the reference houses, in the last printed digit: their
// main walls' area of 190.62 m2 is 5.18 m x 36.8 m (190.624 m2) rounded,
// the house file works a wall's area out of its height and perimeter and
// keeps the area with a perimeter of 36.7992 m, with which the effective
// resistance of the walls' code moves in its seventh digit (heat loss
// 22414.088 -> 22414.104 MJ), and the zone totals and the basement with it.
const std::vector<std::string> kReferenceMoves = {" Main walls ", " Zone 1 total", " Floors above basements",
                                                  " Other basement components", " Zone 2 total"};

// The boot of the program on the build's data folder, once for the suite.
class RoundTrip : public ::testing::Test {
protected:
    static inline fs::path data, user;
    static inline host::ScopedScript* script = nullptr;

    static void SetUpTestSuite() {
        data = RUVOVAR_TEST_DATA;
        user = fs::temp_directory_path() / ("ruvovar_roundtrip_" + std::to_string(::getpid()));
        fs::remove_all(user);
        fs::create_directories(user);
        script = new host::ScopedScript;
        app::install_program_parts();
        qor::FILNAM.HOMEDIR = rt::to_stored_path(data.string());
        qor::FILNAM.HFILES(7) = rt::to_stored_path(user.string());
        qor::FILNAM.APPNAME = "RUVOVAR";
        qor::FILNAM.PRGVER = "9.34c";
        qor::DEVICE.IODFLT(23) = 2000;
        qor::install_core_steps();
        rt::int32 st = -1;
        qor::BOOTIT(st);
        ASSERT_NE(st, 0) << qor::boot_info().message;
        LoadDocStrings(data.string(), false);
        std::string why;
        ASSERT_TRUE(dv::load_program_resources((data / "resources").string(), &why)) << why;
        DocSettings s;
        s.programFolder = (data / "").string();
        s.weatherFile = (data / "WTH910.Dir").string();
        set_doc_settings(s);
        set_house_data_folder([] { return user.string(); });
        house_core_bridge().Host().SetCoreBooted(true);
    }
    static void TearDownTestSuite() {
        delete script;
        script = nullptr;
        std::error_code ec;
        fs::remove_all(user, ec);
    }

    // The message boxes shown since the last call, one a line.
    static std::string messages() {
        std::string t;
        for (const host::Message& m : script->h.shown) t += "\n  [" + m.text + "]";
        script->h.shown.clear();
        return t;
    }

    // A house data file calculated as `--calculate` does it: the run, then
    // the report pass that writes the text report.
    static Result calculate(const fs::path& hdf) {
        using namespace qor;
        Result r;
        messages();
        reset_abnormal_ends();
        FILNAM.HFILE1 = rt::to_stored_path(hdf.string());
        rt::int32 st = 0;
        HSEHND(2, st);
        r.mode = RAWDAT.GENDES(87);
        FILNAM.HFILES(1) = FILNAM.HFILE1;
        rt::int32 mode = 3;
        CALRPT(mode);
        r.ok = st == 1 && mode == 3 && RAWDAT.GENDES(13) >= 1 && abnormal_ends().count == 0;
        if (!r.ok) {
            r.report = "status " + std::to_string(st) + ", mode " + std::to_string(mode) + ", run " +
                       std::to_string(RAWDAT.GENDES(13)) + ", " + std::to_string(abnormal_ends().count) +
                       " abnormal ends, the last " + std::to_string(abnormal_ends().last) + messages();
            return r;
        }
        r.figures = {{"space heating", SUMMR1.SPCON}, {"hot water", SUMMR1.DWCON}};
        for (int k = 1; k <= 5; ++k) {
            r.figures.push_back({"use of fuel " + std::to_string(k), SUMMR1.FULCON(k, 5)});
            r.figures.push_back({"cost of fuel " + std::to_string(k), FUELC01.FCOSTA(k)});
        }
        r.figures.push_back({"total energy", RAWDAT.GENDAT(77)});
        r.figures.push_back({"rating", RAWDAT.GENDAT(78)});
        r.figures.push_back({"emissions", RAWDAT.GENDAT(103)});
        r.figures.push_back({"design heat loss", CALDAT.DSGNHL});
        const auto status_word = RAWDAT.GENDES(13);
        if (DEVICE.IODFLT(5) < 1) DEVICE.IODFLT(5) = 1;
        DEVICE.IODFLT(10) = 1;
        mode = 2;
        CALRPT(mode);
        RAWDAT.GENDES(13) = status_word;
        const std::string report = report_file_path();
        if (!report.empty()) r.report = read_bytes(report);
        if (r.report.empty()) r.ok = false, r.report = "no text report";
        EXPECT_TRUE(strict_utf8(r.report)) << hdf << ": the text report is not UTF-8";
        return r;
    }

    // `--to-hse` and `--to-hdf`: "" or why not.
    static std::string to_hse(const fs::path& hdf, const fs::path& hse) {
        return WriteHouseFileFromCore(hdf.string(), hse.string());
    }
    static std::string to_hdf(const fs::path& hse, const fs::path& hdf) {
        CHouseDoc doc;
        if (!doc.LoadHouseFile(hse.string())) return "not read: " + doc.GetLastError();
        doc.SetPathName(hse.string());
        doc.SetTitle(hse.filename().string());
        return WriteCoreFileFromHouse(doc, hdf.string());
    }

    // The `--house` listing of a house file: units, mode, libraries and
    // every component with its id, type, link and name.
    static std::string listing(const fs::path& hse) {
        CHouseDoc doc;
        if (!doc.LoadHouseFile(hse.string())) return "not read: " + doc.GetLastError();
        std::ostringstream o;
        o << doc.m_unitSystem << ' ' << doc.m_programMode << '\n';
        for (int i = 0; i < doc.m_objectList.GetSize(); ++i) {
            const CHouseObject* ob = doc.m_objectList.GetAt(i);
            o << ob->m_id << ' ' << ob->m_type << ' ' << ob->m_linkId << ' ' << std::string(ob->m_name) << '\n';
            EXPECT_TRUE(strict_utf8(std::string(ob->m_name))) << hse << ": the name of part " << ob->m_id;
            // Every foundation and floor header keeps a name.
            if (ob->m_type == kTypeFoundation || ob->m_type == kTypeFloorHeader)
                EXPECT_NE(std::string(ob->m_name), "") << hse << ": part " << ob->m_id << " has no name";
        }
        return o.str();
    }

    static void expect_same(const Result& want, const Result& got, const std::string& what,
                            const std::vector<std::string>& passOver = {}, bool exact = false,
                            const std::vector<std::string>& mayMove = {}) {
        ASSERT_TRUE(got.ok) << what << ": " << got.report;
        EXPECT_EQ(want.mode, got.mode) << what << ": the program mode";
        ASSERT_EQ(want.figures.size(), got.figures.size());
        for (std::size_t k = 0; k < want.figures.size(); ++k) {
            const double a = want.figures[k].value, b = got.figures[k].value;
            // 0.01 %, and half the last printed decimal of a figure near 0.
            EXPECT_LE(std::fabs(a - b), std::max(1e-4 * std::fabs(a), 0.05))
                << what << ": " << want.figures[k].name << " " << a << " became " << b;
        }
        EXPECT_EQ(report_differences(want.report, got.report, passOver, exact, mayMove), "") << what << ": the text report";
    }

    // Three rounds from a house data file: the house file, the house data
    // file made back, and so on.  Each house data file made back calculates
    // as the first (exact: every line of its text report the same); the
    // house file of the second round is the same bytes as the first's, and
    // so is every file from then on.
    static bool round_trip(const fs::path& hdf0, const std::string& name, const std::vector<std::string>& passOver = {},
                           bool exact = false, const std::vector<std::string>& mayMove = {}) {
        SCOPED_TRACE(name);
        const fs::path dir = user / name;
        fs::create_directories(dir);
        const Result r0 = calculate(hdf0);
        EXPECT_TRUE(r0.ok) << hdf0 << " does not calculate: " << r0.report;
        if (!r0.ok) return false;
        fs::path hdf = hdf0;
        std::vector<fs::path> hses, hdfs;
        for (int round = 1; round <= 3; ++round) {
            // Each round's files under the first's name (the report's head
            // names the house by its file).
            const fs::path rdir = dir / ("r" + std::to_string(round));
            fs::create_directories(rdir);
            const fs::path hse = rdir / (hdf0.stem().string() + ".hse");
            const fs::path back = rdir / (hdf0.stem().string() + ".hdf");
            const std::string a = to_hse(hdf, hse);
            EXPECT_EQ(a, "") << "round " << round << " to the house file";
            if (!a.empty()) return false;
            const std::string b = to_hdf(hse, back);
            EXPECT_EQ(b, "") << "round " << round << " back to a house data file";
            if (!b.empty()) return false;
            // A file the same as the round before calculates the same.
            if (hdfs.empty() || read_bytes(back) != read_bytes(hdfs.back()))
                expect_same(r0, calculate(back), "round " + std::to_string(round), passOver, exact, mayMove);
            hses.push_back(hse);
            hdfs.push_back(back);
            hdf = back;
        }
        EXPECT_EQ(listing(hses[0]), listing(hses[1]));
        EXPECT_EQ(first_difference(read_bytes(hses[0]), read_bytes(hses[1])), "")
            << "the house file changed in the second round";
        EXPECT_TRUE(read_bytes(hses[1]) == read_bytes(hses[2])) << "the house file changed in the third round";
        EXPECT_TRUE(read_bytes(hdfs[1]) == read_bytes(hdfs[2])) << "the house data file changed in the third round";
        return true;
    }
    void generated_table(int first);

    // The bundled reference house read into the core, changed by `change`
    // and written as the house data file `hdf`; false when not written.
    static bool write_reference_with(const fs::path& hdf, const std::function<void()>& change) {
        qor::FILNAM.HFILE1 = rt::to_stored_path((data / "Reference.hdf").string());
        rt::int32 st = 0;
        qor::HSEHND(2, st);
        if (st != 1) return false;
        change();
        qor::FILNAM.HFILE1 = rt::to_stored_path(hdf.string());
        qor::HSEHND(3, st);
        return st == 1;
    }

    // `--wizard`: the house the wizard builds from the answers; "" or why not.
    static std::string build_wizard(const std::string& answers, const fs::path& hdf) {
        using namespace qor;
        messages();
        const WizardAnswers a = read_wizard_answers(answers);
        if (!a.error.empty()) return a.error;
        const std::string problem = check_wizard_answers(a, DIRWTH.NSTATN);
        if (!problem.empty()) return problem;
        CString key(a.key.c_str());
        if (TransferLibraryRCDtoCMN(CString((data / "Dat" / "Vovad.ero").string()), key, int(a.number)) == 0)
            return "no library record " + a.key;
        rt::int32 st = 0;
        QORWIZARD(1, st);
        if (st != 0) {
            const std::string refused = wizard_build_refusal(a);
            return refused.empty() ? "not built, status " + std::to_string(st) + messages() : refused;
        }
        // The wizard's finish: the rebuild, its parts named, the fuel rates
        // of its region.
        st = editors::geomwiz::FinishHouse().status;
        if (st != 0) return "not rebuilt, status " + std::to_string(st) + messages();
        // The house's name as `--wizard` gives it.
        RAWCHR.HSEID0(1) = CoreTextOf(a.name.empty() ? a.key + " " + std::to_string(a.number) : a.name, 30);
        FILNAM.HFILE1 = rt::to_stored_path(hdf.string());
        HSEHND(3, st);
        if (st != 1) return "not saved";
        // As `--wizard` does: a house its house file's check refuses, or its
        // calculation stops on, is not kept; walls too short for their
        // windows name another window distribution, or a larger plan.
        const std::string refused = wizard_refusal_text(
            a, editors::geomwiz::WindowsRefusalOfThePlan(editors::geomwiz::FinishedHouseRefusal(hdf.string()),
                                                         (data / "Dat" / "Vovad.ero").string(), a.key,
                                                         int(a.number), user.string()));
        if (!refused.empty()) fs::remove(hdf);
        return refused;
    }
};

TEST_F(RoundTrip, BundledHouses) {
    const std::vector<std::string>& reference = kReferencePassOver;
    // A foundation the quick-entry builder labelled with a code takes its
    // name in the house file (the kind's name); the floor header keeps the
    // name the builder gives it ("BWhdr01"): the house goes round named so.
    for (const char* h : {"Reference.hdf", "ReferenceUpgraded.hdf", "OldBrick.Hdf", "House1.Hdf", "RptTest.Hdf",
                          "Crawl1v.Hdf", "QuickUpgrade.hdf"}) {
        const fs::path named = user / h;
        qor::FILNAM.HFILE1 = rt::to_stored_path((data / h).string());
        rt::int32 st = 0;
        qor::HSEHND(2, st);
        ASSERT_EQ(st, 1) << h;
        const std::string label = qor::BSMT96C.FNDLABEL(1, 1).trimmed();
        NameUnnamedCoreParts();
        if (std::string(h) == "House1.Hdf") {
            EXPECT_EQ(label, "4231000661") << "the builder's label";
            EXPECT_EQ(qor::BSMT96C.FNDLABEL(1, 1).trimmed(), "Basement");
            EXPECT_EQ(qor::RAWCHR.AGNAME(5, 1, 1).trimmed(), "BWhdr01");
        }
        qor::FILNAM.HFILE1 = rt::to_stored_path(named.string());
        qor::HSEHND(3, st);
        ASSERT_EQ(st, 1) << h;
        // Every line of the whole text report comes back the same.
        round_trip(named, fs::path(h).stem().string(),
                   std::string(h).rfind("Reference", 0) == 0 ? reference : std::vector<std::string>{}, true,
                   std::string(h).rfind("Reference", 0) == 0 ? kReferenceMoves : std::vector<std::string>{});
    }
    // The bundled house file: the house data file made of it (the one its
    // calculation runs on) goes round as the others.
    const fs::path hdf = user / "ReferenceFromHouseFile.hdf";
    ASSERT_EQ(to_hdf(data / "Reference.hse", hdf), "");
    round_trip(hdf, "ReferenceFromHouseFile", {}, true);
}

// An area the core's file holds rounded: the door of 2.03 m x 0.91 m
// (1.8473 m2) stored as 1.847 m2 takes the width 1.847 / 2.03 = 0.909852 m,
// the main walls of 5.18 m x 36.8 m (190.624 m2) stored as 190.62 m2 the
// perimeter 190.62 / 5.18 = 36.7992 m, so that the house file works out
// the file's areas; an area 1 % off the sizes' product (2.03 x 0.91 x
// 1.01 = 1.8658 m2) is no rounding, and the sizes stay.
TEST_F(RoundTrip, AnAreaRoundedInTheFileGivesTheSizesOfIt) {
    using namespace qor;
    const fs::path hdf = user / "Rounded.hdf", hse = user / "Rounded.hse";
    ASSERT_TRUE(write_reference_with(hdf, [] {
        EXPECT_FLOAT_EQ(CALDAT.ELAREA(3, 1), 1.847f);
        CALDAT.ELAREA(3, 2) = 1.8658f;
    }));
    ASSERT_EQ(to_hse(hdf, hse), "");
    CHouseDoc doc;
    ASSERT_TRUE(doc.LoadHouseFile(hse.string()));
    std::vector<const CDoorData*> doors;
    const CWallData* wall = nullptr;
    for (int i = 0; i < doc.m_objectList.GetSize(); ++i) {
        const CHouseObject* ob = doc.m_objectList.GetAt(i);
        if (auto* d = ob->GetDataAs<CDoorData>()) doors.push_back(d);
        if (auto* w = ob->GetDataAs<CWallData>(); w && !wall) wall = w;
    }
    ASSERT_EQ(doors.size(), 2u);
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(doors[0]->m_area, 1.847f);
    EXPECT_NEAR(doors[0]->m_width, 0.909852f, 1e-6f);
    EXPECT_EQ(doors[0]->m_height, 2.03f);
    EXPECT_EQ(doors[1]->m_width, 0.91f);
    EXPECT_FLOAT_EQ(doors[1]->m_area, 2.03f * 0.91f);
    EXPECT_EQ(wall->m_area, 190.62f);
    EXPECT_NEAR(wall->m_perimeter, 36.7992f, 1e-4f);
    EXPECT_EQ(wall->m_height, 5.18f);
}

// The wall along an attached garage beside a basement (the core's element
// kind 9: 12.35 m2 of RSI 1.97, which the building envelope area counts and
// nothing else) goes round in the foundation record: the reference house
// with it has an envelope area 12.35 m2 larger and comes back with every
// line of its report the same.  Two such walls for one foundation are more
// than a house file holds: the conversion refuses them and writes nothing.
TEST_F(RoundTrip, AWallAlongAGarageGoesRoundInItsFoundation) {
    using namespace qor;
    const fs::path plain = user / "NoGarageWall.hdf", hdf = user / "GarageWall.hdf", hse = user / "GarageWall.hse";
    ASSERT_TRUE(write_reference_with(plain, [] {}));
    auto withWalls = [](int walls) {
        return [walls] {
            RAWDAT.NTRIES(9) = static_cast<rt::int16>(walls);
            CALDAT.AREA(9) = 12.35f * float(walls);
            for (int e = 1; e <= walls; ++e) {
                RAWCHR.WCFCOD(9, e) = "0000000000";
                CALDAT.ELAREA(9, e) = 12.35f;
                CALDAT.ELRVAL(9, e) = 1.97f;
            }
        };
    };
    ASSERT_TRUE(write_reference_with(hdf, withWalls(1)));
    calculate(plain);
    const float without = CALDAT.Sarea;
    calculate(hdf);
    EXPECT_NEAR(CALDAT.Sarea - without, 12.35f, 0.01f);
    ASSERT_EQ(to_hse(hdf, hse), "");
    CHouseDoc doc;
    ASSERT_TRUE(doc.LoadHouseFile(hse.string()));
    int walls = 0;
    for (int i = 0; i < doc.m_objectList.GetSize(); ++i)
        if (auto* f = doc.m_objectList.GetAt(i)->GetDataAs<CFoundationData>(); f && f->garageWallArea > 0) {
            ++walls;
            EXPECT_EQ(f->garageWallArea, 12.35f);
            EXPECT_EQ(f->garageWallRsi, 1.97f);
            EXPECT_EQ(std::string(f->garageWallCode), "0000000000");
        }
    EXPECT_EQ(walls, 1);
    round_trip(hdf, "GarageWall", kReferencePassOver, true, kReferenceMoves);

    const fs::path two = user / "TwoGarageWalls.hdf", twoHse = user / "TwoGarageWalls.hse";
    ASSERT_TRUE(write_reference_with(two, withWalls(2)));
    EXPECT_NE(to_hse(two, twoHse).find("more walls along a garage than foundations"), std::string::npos);
    EXPECT_FALSE(fs::exists(twoHse));
}

// One house, one verdict: a house data file whose house file its check
// refuses (the reference house with 100 south windows of 1.2 m x 1.5 m in
// its main walls of 171.33 m2 net) is refused by the conversion with the
// findings that the calculation of the house data file refuses it with,
// and no house file is written.
TEST_F(RoundTrip, AHouseRefusedAsAHouseFileIsRefusedByBothPaths) {
    using namespace qor;
    const fs::path hdf = user / "Standard.hdf", hse = user / "Standard.hse";
    // 180 m2 of windows in 171 m2 of main walls.
    ASSERT_TRUE(write_reference_with(hdf, [] { RAWDAT.NUMWIN(1, 1) = 100; }));
    const std::string findings = HouseDataFileCheck(hdf.string());
    ASSERT_NE(findings, "");
    const std::string refused = to_hse(hdf, hse);
    EXPECT_EQ(refused, "the house file made of it would be refused by its pre-calculation check:\n" + findings);
    EXPECT_FALSE(fs::exists(hse));
}

// The two-unit building is calculated unit by unit: a house data file,
// which holds one house, cannot keep it, and none is written.
TEST_F(RoundTrip, MultiUnitBuildingIsNotConverted) {
    const fs::path hdf = user / "TwoUnit.hdf";
    EXPECT_NE(to_hdf(data / "TwoUnit.hse", hdf).find("multi-unit building"), std::string::npos);
    EXPECT_FALSE(fs::exists(hdf));
}

// A house described room by room sends its rooms to the core, which are not
// built back into a house file: the way back refuses it and writes nothing.
TEST_F(RoundTrip, AHouseWithRoomsIsNotBuiltBack) {
    CHouseDoc doc;
    ASSERT_TRUE(doc.LoadHouseFile((data / "TwoUnit.hse").string()));
    doc.SetTitle("Rooms.hse");
    doc.GetHouseData()->m_multiUnit = 0;
    const fs::path hdf = user / "Rooms.hdf", hse = user / "Rooms.hse";
    ModelContext c;
    c.activeDocument = &doc;
    SetModelContext(c);
    const int written = CHouseDoc::ExportHouse(CString(hdf.string()), &doc, 1);  // its rooms as they are
    ResetModelContext();
    ASSERT_NE(written, 0);
    EXPECT_NE(to_hse(hdf, hse).find("room by room (2 rooms)"), std::string::npos);
    EXPECT_FALSE(fs::exists(hse));
}

TEST_F(RoundTrip, BundledWizardSamples) {
    for (const char* w : {"bungalow_basement", "row_house_crawl", "two_storey_slab"}) {
        const fs::path hdf = user / (std::string(w) + ".hdf");
        ASSERT_EQ(build_wizard(read_bytes(fs::path(RUVOVAR_SOURCE_DATA) / "wizard" / (std::string(w) + ".txt")), hdf), "")
            << w;
        round_trip(hdf, w, {}, true);
    }
}


// Wizard answers for house k of the table, drawn from a generator seeded
// with k: every choice of the wizard's pages (house types and plan shapes,
// attachments, all foundations with and without a pony wall, plans by
// their sides or by perimeter and area, every heating and hot-water fuel
// and system, air conditioners, ventilation, garages, program modes 1 to
// 7, metric and both imperial systems, every station), and some houses
// with a name of letters outside ASCII.
std::string wizard_answers(int k, int stations) {
    std::mt19937 g(std::uint32_t(20260 + k));
    auto pick = [&g](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(g); };
    struct Answer {
        int element, lo, hi;
    };
    static const Answer answers[] = {{2, 1, 8},   {3, 0, 6},   {4, 1, 3},   {5, 1, 7},  {6, 0, 7},  {7, 1, 4},
                                     {8, 1, 10},  {9, 1, 12},  {10, 1, 7},  {11, 1, 5}, {12, 1, 16}, {13, 1, 6},
                                     {14, 1, 16}, {16, 1, 4},  {17, 1, 5},  {22, 1, 2}, {24, 1, 2}, {25, 1, 2},
                                     {26, 1, 7}};
    static const int years[] = {1925, 1950, 1965, 1975, 1985, 1995, 2005, 2012};
    std::map<int, int> v;
    for (const Answer& a : answers) v[a.element] = pick(a.lo, a.hi);
    // Mostly answers a house can be built of, as the wizard's pages offer
    // them; the others now and then, which the wizard refuses: a garage
    // beside a foundation other than a basement, an attached house of a
    // plan that is not a rectangle, a hot-water system its fuel lacks.
    if (pick(0, 3) != 0) v[22] = 2;
    if (v[7] >= 2 && pick(0, 7) != 0) v[6] = pick(0, 1);
    if (pick(0, 3) != 0) v[14] = pick(1, 6);
    v[1] = pick(1, stations);
    v[23] = years[pick(0, 7)];
    // A wood fuel (5) names its kind, as the wizard's page sends it.
    if (v[11] == 5) v[27] = pick(1, 4);
    if (v[13] == 5) v[28] = pick(1, 4);
    const int attachment = v[7];
    const std::string key = attachment == 2 || attachment == 3 ? "Semi-detached"
                            : attachment == 4                  ? "Row house"
                            : v[5] <= 3                        ? "Bungalow"
                                                               : "Two-storey";
    std::ostringstream o;
    o << "library " << key << "|" << v[23] << "\n";
    static const char* names[] = {"Maison d'été à Montréal-Nord", "Chalet Île-d'Orléans", "Bungalow 12"};
    const int named = pick(0, 3);
    if (named == 0) o << "name " << names[pick(0, 2)] << "\n";
    const double unit = v[4] == 1 ? 1.0 : 3.28084;
    double length = (7.0 + pick(0, 70) * 0.1) * unit, width = (6.0 + pick(0, 50) * 0.1) * unit;
    // Drawn after the choices above, which keep the values they had:
    // every sixth house of program mode 3 or 5 with an air conditioner, at
    // each station in turn; every fifth with an attached garage beside any
    // foundation (of its own size and attached part now and then); every
    // seventh over a shallow basement; a
    // basement's own wall height and depth below grade, every tenth of the
    // height from 0 to all of it (a shallow basement under half its height
    // below grade is refused); and names of 30 letters in several scripts.
    if (k % 6 == 0) {
        v[26] = pick(0, 1) == 0 ? 3 : 5;
        v[16] = pick(1, 3);
        v[1] = (k / 6) % stations + 1;
    }
    if (k % 5 == 1) v[22] = 1;
    if (k % 7 == 3) v[8] = 2;
    std::ostringstream reals;
    if (v[22] == 1) {
        // Every second of them beside a basement, standing out from the
        // house (i 19 1) with an attached part: the builder adds its wall
        // along the garage.
        const bool wall = k % 10 == 1;
        if (wall) v[8] = 1 + (k / 10) % 2;
        v[19] = wall ? 1 : pick(1, 2);
        if (wall || pick(0, 1) == 0) {
            const double w = (3.0 + pick(0, 30) * 0.1) * unit, d = (5.0 + pick(0, 20) * 0.1) * unit;
            // An attached part of a quarter to the whole of each side (a
            // garage meeting the house along one side only shelters
            // nothing, and the wizard refuses it).
            reals << "r 3 " << w << "\nr 4 " << d << "\nr 5 " << w * pick(1, 4) / 4 << "\nr 6 " << d * pick(1, 4) / 4
                  << "\n";
        }
    }
    double wall = -1, depth = -1;
    if ((v[8] == 1 || v[8] == 2) && pick(0, 3) != 0) {
        wall = 2.0 + pick(0, 8) * 0.1;
        depth = wall * pick(0, 10) / 10;
    }
    static const char* long_names[] = {"Maison Hélène et Émile Trembla", "Chalet Île-d’Orléans à Québec.",
                                       "Μαρία Παπαδοπούλου και Γιάννης", "Дом Татьяны и Ивана Кузнецовых",
                                       "山田太郎と花子の家は東京都の小さな町にある美しい家です。はい"};
    if (named != 0 && k % 16 == 3) o << "name " << long_names[(k / 16) % 5] << "\n";
    // Drawn last, from a generator of their own (the draws above keep
    // their values): every ninth house over a basement nearly or wholly
    // buried (r 12 from r 11 - 0.05 to r 11); every eleventh on a plan
    // with a side (or both) from 1 m up; every fourth with a heating fuel
    // and system in turn, every system number of every fuel; wood heating
    // now and then without its kind (i 27) or with one outside its list;
    // and every thirteenth file starting with a byte-order mark.
    std::mt19937 h(std::uint32_t(7919 * k + 11));
    auto draw = [&h](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(h); };
    if (k % 9 == 4) {
        v[8] = 1 + (k / 9) % 2;
        wall = 2.0 + draw(0, 8) * 0.1;
        depth = wall - 0.01 * draw(0, 5);
    }
    if (k % 11 == 5) {
        width = (1.0 + draw(0, 30) * 0.1) * unit;
        if (draw(0, 1) == 0) length = (1.0 + draw(0, 30) * 0.1) * unit;
    }
    if (k % 4 == 2) {
        v[11] = (k / 4) % 5 + 1;
        v[12] = (k / 20) % 16 + 1;
    }
    if (v[11] != 5) v.erase(27);
    if (v[11] == 5) {
        const int kind = draw(0, 3);
        static const int outside[] = {0, -1, 5, 6, 9};
        if (kind == 0) v.erase(27);
        else if (kind == 1) v[27] = outside[draw(0, 4)];
        else v[27] = draw(1, 4);
    }
    // And from a third generator: every eighth house without a water
    // heater (hot-water fuel 7, none) with each hot-water system in turn;
    // every twelfth with each garage type and each garage answer (i 22)
    // (not those of a garage beside any foundation above);
    // every tenth with a basement's heights on each foundation in turn
    // (both 0, the library's, for every second ten of them);
    // every fourteenth with an
    // attached garage whose attached part is deeper than the plan; and
    // every fifteenth on a plan by the perimeter and area of a square, the
    // area a hair above or below it.  (The two that are always refused
    // leave out the houses of the last slice, which builds few.)
    std::mt19937 f(std::uint32_t(104729 * k + 3));
    auto third = [&f](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(f); };
    bool garage_sized = reals.str().find("r 3 ") != std::string::npos;
    auto size_garage = [&](double w, double d, double aw, double ad) {
        reals = std::ostringstream();
        reals << "r 3 " << w << "\nr 4 " << d << "\nr 5 " << aw << "\nr 6 " << ad << "\n";
        garage_sized = true;
    };
    if (k % 8 == 6) {
        v[13] = 7;
        v[14] = (k / 8) % 16 + 1;
        v.erase(28);
    }
    if (k % 12 == 8 && k % 5 != 1) {
        v[18] = (k / 12) % 4;
        v[22] = (k / 48) % 2 + 1;
        // Beside a basement, where a garage is built.
        if (v[22] == 1) v[8] = 1 + (k / 24) % 2;
    }
    if (k % 10 == 7 && k % 8 != 7) {
        // The how-manieth of these houses (those of k 7, 47, 87, ... left out).
        const int n = k / 10, nth = n - n / 4 - 1;
        v[8] = nth % 10 + 1;
        wall = (nth / 10) % 2 == 1 ? 0.0 : 2.0 + third(0, 8) * 0.1;
        depth = wall * third(0, 10) / 10;
    }
    if (k % 14 == 9 && k % 10 != 7 && k % 8 != 7) {
        v[8] = 1, v[22] = 1, v[19] = 2, v[24] = 1;
        v[18] = third(1, 3);
        width = (3.0 + third(0, 20) * 0.1) * unit;
        const double d = width + (0.5 + third(0, 20) * 0.1) * unit;
        size_garage(3.0 * unit, d, 3.0 * unit, d);
    }
    // A single garage wholly under the house.
    if (v[22] == 1 && !garage_sized) size_garage(3.0 * unit, 6.1 * unit, 3.0 * unit, 6.1 * unit);
    std::string plan;
    if (k % 15 == 10) {
        static const double apart[] = {0, 1e-7, 5e-7, 9e-7, 1.1e-6, 2e-6, 1e-5, -1e-6, -1e-4};
        v[24] = 2;
        const double side = (4.0 + third(0, 80) * 0.1) * unit;
        std::ostringstream sq;
        sq.precision(10);
        sq << "r 71 " << 4 * side << "\nr 72 " << side * side * (1 + apart[(k / 15) % 9]) << "\n";
        plan = sq.str();
    }
    if (wall >= 0) reals << "r 11 " << wall << "\nr 12 " << depth << "\n";
    for (const auto& [e, value] : v) o << "i " << e << " " << value << "\n";
    if (!plan.empty())
        o << plan;
    else if (v[24] == 2)
        o << "r 71 " << 2 * (length + width) << "\nr 72 " << length * width << "\n";
    else
        o << "r 1 " << length << "\nr 2 " << width << "\n";
    o << reals.str();
    return (k % 13 == 7 ? "\xEF\xBB\xBF" : "") + o.str();
}



constexpr int kTableSlices = 8;
// 480 houses in CI (about a minute on two cores); RUVOVAR_ROUNDTRIP_HOUSES=N
// draws N, a longer run.
int table_houses() {
    const char* n = std::getenv("RUVOVAR_ROUNDTRIP_HOUSES");
    const int k = n ? std::atoi(n) : 0;
    return k > 0 ? k : 480;
}
const int kTableHouses = table_houses();

// The answers of the whole table take every value of every choice, and
// the walkouts with a pony wall, in both plan forms.
TEST(RoundTripTable, AnswersTakeEveryChoice) {
    std::map<int, std::set<int>> seen;
    int walkoutPony = 0, walkoutByArea = 0, shallowRefused = 0, garageWalls = 0;
    int nearlyBuried = 0, smallPlans = 0, woodWithoutKind = 0, woodKindOutside = 0, boms = 0;
    std::set<std::pair<int, int>> heating;
    std::map<int, std::set<int>> standardCooled;
    std::set<int> garaged, shallowDepths;
    // Hot-water systems with the fuel none; garage type and garage answer
    // pairs; foundations given the basement's heights (0 and 0 or not);
    // plans by the perimeter and area of a square, by the area's gap from
    // it in tenths of a millionth.
    std::set<int> noWaterHeater, squares;
    std::set<std::pair<int, int>> garageAnswers;
    std::set<std::pair<int, bool>> heightsOn;
    int deeperThanPlan = 0;
    std::set<std::string> longNames;
    for (int k = 0; k < 320; ++k) {
        std::istringstream in(wizard_answers(k, 33));
        std::map<int, int> v;
        std::string word;
        int e = 0, value = 0;
        while (in >> word)
            if (word == "i" && in >> e >> value) seen[e].insert(value), v[e] = value;
        if (v[8] >= 3 && v[8] <= 6 && v[25] == 1) ++walkoutPony;
        if (v[8] >= 3 && v[8] <= 6 && v[24] == 2) ++walkoutByArea;
        if ((v[26] == 3 || v[26] == 5) && v[16] <= 3) standardCooled[v[26]].insert(v[1]);
        if (v[22] == 1) garaged.insert(v[8]);
        std::istringstream again(wizard_answers(k, 33));
        std::map<int, double> r;
        std::string line;
        while (std::getline(again, line)) {
            std::istringstream ls(line);
            std::string w;
            ls >> w;
            double x = 0;
            if (w == "r" && ls >> e >> x) r[e] = x;
            if (w == "name") {
                std::string rest;
                std::getline(ls, rest);
                rest.erase(0, rest.find_first_not_of(' '));
                long letters = 0;
                for (unsigned char c : rest) letters += (c & 0xC0) != 0x80;
                if (letters == 30 && rest.size() > 30) longNames.insert(rest);
            }
        }
        if (v[8] <= 2 && r.count(11) && r[12] >= r[11] - 0.05 - 1e-9) ++nearlyBuried;
        if (v[13] == 7) noWaterHeater.insert(v[14]);
        if (v.count(18)) garageAnswers.insert({v[18], v[22]});
        if (r.count(11)) heightsOn.insert({v[8], r[11] == 0 && r[12] == 0});
        if (v[22] == 1 && v[24] == 1 && r[6] > r[2]) ++deeperThanPlan;
        if (v[24] == 2) {
            const double gap = r[71] * r[71] / 16 - r[72];
            if (std::abs(gap) <= 1e-5 * r[72]) squares.insert(int(std::lround(1e7 * gap / r[72])));
        }
        const double side = v[24] == 2 ? r[71] / 4 - std::sqrt(std::max(r[71] * r[71] / 16 - r[72], 0.0))
                                       : std::min(r[1], r[2]);
        if (side < 4.0 * (v[4] == 1 ? 1.0 : 3.28084)) ++smallPlans;
        if (v[11] == 5 && !v.count(27)) ++woodWithoutKind;
        if (v[11] == 5 && v.count(27) && (v[27] < 1 || v[27] > 4)) ++woodKindOutside;
        heating.insert({v[11], v[12]});
        boms += wizard_answers(k, 33).rfind("\xEF\xBB\xBF", 0) == 0;
        // A garage standing out beside a basement with an attached part:
        // the builder's wall along it.
        if (v[22] == 1 && v[19] == 1 && v[8] <= 2 && r[5] > 0 && r[6] > 0) ++garageWalls;
        if (v[8] == 2 && r.count(11)) {
            shallowDepths.insert(int(std::lround(10 * r[12] / r[11])));
            shallowRefused += r[12] <= r[11] / 2;
        }
    }
    // Shallow basements of every tenth of their height as r 12, those
    // under half of it too; modes 3 and 5 with an air conditioner at every
    // station; a garage beside every foundation; names of 30 letters in
    // several scripts, longer in UTF-8 than the house's field.
    EXPECT_EQ(shallowDepths.size(), 11u);
    EXPECT_GE(shallowRefused, 5);
    EXPECT_EQ(standardCooled[3].size() + standardCooled[5].size() >= 33, true);
    std::set<int> cooledStations = standardCooled[3];
    cooledStations.insert(standardCooled[5].begin(), standardCooled[5].end());
    EXPECT_EQ(cooledStations.size(), 33u);
    EXPECT_EQ(garaged.size(), 10u);
    EXPECT_GE(garageWalls, 30);
    EXPECT_EQ(longNames.size(), 5u);
    const std::map<int, int> counts = {{2, 8},  {4, 3},  {5, 7},  {6, 8},  {7, 4},  {8, 10}, {9, 12},
                                       {10, 7}, {11, 5}, {12, 16}, {13, 7}, {14, 16}, {16, 4}, {17, 5},
                                       {18, 4}, {22, 2}, {24, 2}, {25, 2}, {26, 7}};
    for (const auto& [e, n] : counts) EXPECT_EQ(seen[e].size(), std::size_t(n)) << "choice i " << e;
    EXPECT_GE(walkoutPony, 10);
    EXPECT_GE(walkoutByArea, 10);
    // Basements within 0.05 m of wholly buried, plans with a side under
    // 4 m (from 1 m), every heating system number of every fuel, wood
    // heating without its kind and with one outside its list, files with
    // a byte-order mark.
    EXPECT_GE(nearlyBuried, 20);
    EXPECT_GE(smallPlans, 20);
    EXPECT_EQ(heating.size(), 80u);
    EXPECT_GE(woodWithoutKind, 3);
    EXPECT_GE(woodKindOutside, 3);
    EXPECT_GE(boms, 20);
    EXPECT_EQ(noWaterHeater.size(), 16u);
    EXPECT_EQ(garageAnswers.size(), 8u);
    EXPECT_EQ(heightsOn.size(), 20u);
    EXPECT_GE(deeperThanPlan, 15);
    EXPECT_GE(squares.size(), 7u);
}

// One slice of the table: houses slice, slice + kTableSlices, ...  Each is
// built by the wizard or refused by it with the answer named; a house
// built calculates from its house data file and comes back the same
// through the house file.
void RoundTrip::generated_table(int slice) {
    int built = 0, refused = 0, failed = 0, garageWalls = 0;
    for (int k = slice; k < kTableHouses; k += kTableSlices) {
        const std::string answers = wizard_answers(k, qor::DIRWTH.NSTATN);
        const std::string name = "wizard" + std::to_string(k);
        const fs::path hdf = user / (name + ".hdf");
        const std::string why = build_wizard(answers, hdf);
        if (!why.empty()) {
            // A refusal names the answer's line and element.
            const bool named = why.rfind("line ", 0) == 0;
            EXPECT_TRUE(strict_utf8(why)) << "house " << k << ": the refusal is not UTF-8";
            EXPECT_TRUE(named) << "house " << k << " not built: " << why << "\n" << answers;
            ++refused;
            continue;
        }
        ++built;
        // The wall along an attached garage that the builder adds beside a
        // basement (the core's element kind 9, which only the envelope area
        // counts) goes round in the basement's foundation record.
        {
            qor::FILNAM.HFILE1 = rt::to_stored_path(hdf.string());
            rt::int32 st = 0;
            qor::HSEHND(2, st);
            ASSERT_EQ(st, 1) << "house " << k;
            if (qor::RAWDAT.NTRIES(9) > 0) ++garageWalls;
            // The fuel none: a house without a water heater.
            if (answers.find("\ni 13 7\n") != std::string::npos) {
                EXPECT_EQ(qor::RAWDAT.NDHWTYP(3), 7) << "house " << k;
                EXPECT_EQ(qor::RAWDAT.SPDWSQ(2), 0) << "house " << k;
            }
        }
        const int before = ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
        // A metric house comes back with every line of its report the same;
        // one in feet and gallons within the last printed digit
        // (docs/convert.md, "The last printed digit").
        round_trip(hdf, name, {}, answers.find("\ni 4 1\n") != std::string::npos);
        if (::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count() != before) {
            ADD_FAILURE() << "house " << k << ":\n" << answers;
            if (++failed == 4) return;
            continue;
        }
        fs::remove_all(user / name);
        fs::remove(hdf);
    }
    std::printf("%d houses built and through the house file (%d with a wall along the garage), %d refused by the "
                "wizard\n",
                built, garageWalls, refused);
    EXPECT_GE(built, 8) << "too few of the answers build a house";
}

TEST_F(RoundTrip, GeneratedWizardHouses0) { generated_table(0); }
TEST_F(RoundTrip, GeneratedWizardHouses1) { generated_table(1); }
TEST_F(RoundTrip, GeneratedWizardHouses2) { generated_table(2); }
TEST_F(RoundTrip, GeneratedWizardHouses3) { generated_table(3); }
TEST_F(RoundTrip, GeneratedWizardHouses4) { generated_table(4); }
TEST_F(RoundTrip, GeneratedWizardHouses5) { generated_table(5); }
TEST_F(RoundTrip, GeneratedWizardHouses6) { generated_table(6); }
TEST_F(RoundTrip, GeneratedWizardHouses7) { generated_table(7); }

}  // namespace
