// Every house through the house file and back: each bundled house, each
// bundled wizard sample and a table of wizard houses built here from
// answers varied across every choice is calculated from its house data
// file, from the house file made of it and from the house data file made
// back from that house file.  The figures a calculation prints (heating,
// hot water, each fuel's use and cost, rating, emissions, design heat
// loss) agree within 0.01 %; from the second round on the files are the
// same bytes and the house file's components the same.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/program_parts.h"
#include "bridge/core_bridge.h"
#include "doc/doc_env.h"
#include "doc/house_core_transfer.h"
#include "doc/house_doc.h"
#include "model/house_data.h"
#include "docview/resources.h"
#include "model/model_context.h"
#include "qor/blocks.h"
#include "qor/blocks/all.h"
#include "qor/calc.h"
#include "qor/core.h"
#include "qor/econ.h"
#include "qor/house.h"
#include "qor/quickentry.h"
#include "qor/run_outcome.h"
#include "qor/services.h"
#include "rt/host.h"
#include "rt/paths.h"
#include "zezideda/transfer.h"

namespace {
namespace fs = std::filesystem;

std::string read_bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Figure {
    std::string name;
    double value;
};
using Figures = std::vector<Figure>;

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

    // The figures `--calculate` prints for a house data file.
    // With `ok`, a house that does not calculate sets it false instead of
    // failing the test.
    static Figures calculate(const fs::path& hdf, bool* ok = nullptr) {
        using namespace qor;
        reset_abnormal_ends();
        FILNAM.HFILE1 = rt::to_stored_path(hdf.string());
        rt::int32 st = 0;
        HSEHND(2, st);
        FILNAM.HFILES(1) = FILNAM.HFILE1;
        rt::int32 mode = 3;
        CALRPT(mode);
        const bool good = st == 1 && mode == 3 && RAWDAT.GENDES(13) >= 1 && abnormal_ends().count == 0;
        if (ok) *ok = good;
        else
            EXPECT_TRUE(good) << hdf << " gave no valid result (status " << st << ", mode " << mode << ", run "
                              << RAWDAT.GENDES(13) << ")";
        Figures f{{"space heating", SUMMR1.SPCON}, {"hot water", SUMMR1.DWCON}};
        for (int k = 1; k <= 5; ++k) {
            f.push_back({"use of fuel " + std::to_string(k), SUMMR1.FULCON(k, 5)});
            f.push_back({"cost of fuel " + std::to_string(k), FUELC01.FCOSTA(k)});
        }
        f.push_back({"total energy", RAWDAT.GENDAT(77)});
        f.push_back({"rating", RAWDAT.GENDAT(78)});
        f.push_back({"emissions", RAWDAT.GENDAT(103)});
        f.push_back({"design heat loss", CALDAT.DSGNHL});
        return f;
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
        }
        return o.str();
    }

    static void expect_same(const Figures& want, const Figures& got, const std::string& what) {
        ASSERT_EQ(want.size(), got.size());
        for (std::size_t k = 0; k < want.size(); ++k) {
            const double a = want[k].value, b = got[k].value;
            // 0.01 %, and half the last printed decimal of a figure near 0.
            EXPECT_LE(std::fabs(a - b), std::max(1e-4 * std::fabs(a), 0.05))
                << what << ": " << want[k].name << " " << a << " became " << b;
        }
    }

    // Three rounds from a house data file.  With mayRefuse, a house whose
    // house file its own pre-calculation check refuses (a house that misses
    // the standard of its program mode) may be refused by the first
    // conversion, which then writes nothing: false.
    static bool round_trip(const fs::path& hdf0, const std::string& name, bool mayRefuse = false) {
        SCOPED_TRACE(name);
        const fs::path dir = user / name;
        fs::create_directories(dir);
        const Figures f0 = calculate(hdf0);
        fs::path hdf = hdf0;
        std::vector<fs::path> hses, hdfs;
        for (int round = 1; round <= 3; ++round) {
            const fs::path hse = dir / ("r" + std::to_string(round) + ".hse");
            const fs::path back = dir / ("r" + std::to_string(round) + ".hdf");
            const std::string a = to_hse(hdf, hse);
            if (round == 1 && mayRefuse && !a.empty()) {
                EXPECT_FALSE(fs::exists(hse)) << "a refused conversion wrote " << hse;
                return false;
            }
            EXPECT_EQ(a, "") << "round " << round << " to the house file";
            if (!a.empty()) return false;
            const std::string b = to_hdf(hse, back);
            EXPECT_EQ(b, "") << "round " << round << " back to a house data file";
            if (!b.empty()) return false;
            // A file the same as the round before calculates the same.
            if (hdfs.empty() || read_bytes(back) != read_bytes(hdfs.back()))
                expect_same(f0, calculate(back), "round " + std::to_string(round));
            hses.push_back(hse);
            hdfs.push_back(back);
            hdf = back;
        }
        EXPECT_EQ(listing(hses[0]), listing(hses[1]));
        EXPECT_TRUE(read_bytes(hses[1]) == read_bytes(hses[2])) << "the house file changed in the third round";
        EXPECT_TRUE(read_bytes(hdfs[1]) == read_bytes(hdfs[2])) << "the house data file changed in the third round";
        return true;
    }
    void generated_table(int first);

    // `--wizard`: the house the wizard builds from the answers; "" or why not.
    static std::string build_wizard(const std::string& answers, const fs::path& hdf) {
        using namespace qor;
        const WizardAnswers a = read_wizard_answers(answers);
        if (!a.error.empty()) return a.error;
        const std::string problem = check_wizard_answers(a, DIRWTH.NSTATN);
        if (!problem.empty()) return problem;
        CString key(a.key.c_str());
        if (TransferLibraryRCDtoCMN(CString((data / "Dat" / "Vovad.ero").string()), key, int(a.number)) == 0)
            return "no library record " + a.key;
        rt::int32 st = 0;
        QORWIZARD(1, st);
        if (st != 0) return "not built, status " + std::to_string(st);
        QORWIZARD(2, st);
        if (st != 0) return "not rebuilt, status " + std::to_string(st);
        name_wizard_fuel_rates();
        FILNAM.HFILE1 = rt::to_stored_path(hdf.string());
        HSEHND(3, st);
        return st == 1 ? std::string() : "not saved";
    }
};

TEST_F(RoundTrip, BundledHouses) {
    for (const char* h : {"Reference.hdf", "ReferenceUpgraded.hdf", "OldBrick.Hdf", "House1.Hdf", "RptTest.Hdf",
                          "Crawl1v.Hdf", "QuickUpgrade.hdf"})
        round_trip(data / h, fs::path(h).stem().string());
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
        round_trip(hdf, w);
    }
}


// Wizard answers for house k of the table: every choice of the wizard's
// pages taken in turn, each with its own step so that the houses mix them
// (plan shapes, storeys, attachments, foundations, systems, garages, pony
// walls, program modes, imperial and metric plans given by their sides or
// by perimeter and area).
std::string wizard_answers(int k, int stations) {
    struct Answer {
        int element, lo, hi;
    };
    static const Answer answers[] = {{2, 1, 8},   {3, 0, 6},   {6, 0, 7},   {7, 1, 4},  {8, 1, 10}, {9, 1, 12},
                                     {10, 1, 7},  {11, 1, 5},  {12, 1, 16}, {13, 1, 6}, {14, 1, 16}, {16, 1, 4},
                                     {17, 1, 5},  {22, 1, 2},  {24, 1, 2},  {25, 1, 2}, {26, 1, 4}};
    static const int years[] = {1925, 1950, 1965, 1975, 1985, 1995, 2005, 2012};
    std::map<int, int> v;
    // A fixed scramble of (house, choice): the houses mix the choices
    // without the patterns of a plain count.
    auto pick = [k](int element, int count) {
        std::uint32_t h = std::uint32_t(k) * 2654435761u ^ std::uint32_t(element) * 40503u;
        h ^= h >> 13;
        h *= 0x5bd1e995u;
        h ^= h >> 15;
        return int(h % std::uint32_t(count));
    };
    for (const Answer& a : answers) v[a.element] = a.lo + pick(a.element, a.hi - a.lo + 1);
    // Not yet kept, so left out: a walkout (foundations 3 to 6) with a pony
    // wall, whose exposed areas the pre-calculation check of a house file
    // takes from the record's geometry, which splits them between the pony
    // wall and the walls below it otherwise than the wizard's builder.
    if (v[8] >= 3 && v[8] <= 6) v[25] = 2;
    v[1] = 1 + pick(1, stations);
    // One storey, two, or three (the storey counts the library's records take).
    static const int storeys[] = {1, 4, 7};
    v[5] = storeys[pick(5, 3)];
    v[4] = pick(4, 3) == 2 ? 2 : 1;
    v[23] = years[pick(23, 8)];
    const int attachment = v[7];
    const std::string key = attachment == 2 || attachment == 3 ? "Semi-detached"
                            : attachment == 4                  ? "Row house"
                            : v[5] <= 3                        ? "Bungalow"
                                                               : "Two-storey";
    std::ostringstream o;
    o << "library " << key << "|" << v[23] << "\n";
    for (const auto& [e, value] : v) o << "i " << e << " " << value << "\n";
    const double unit = v[4] == 2 ? 3.28084 : 1.0;
    const double length = (7.0 + (k * 3) % 8) * unit, width = (6.0 + (k * 5) % 6) * unit;
    if (v[24] == 2)
        o << "r 71 " << 2 * (length + width) << "\nr 72 " << length * width << "\n";
    else
        o << "r 1 " << length << "\nr 2 " << width << "\n";
    return o.str();
}

// Half the table: the answers of every other number, from `first` on.
// Answers the wizard's builder refuses (a system its fuel does not offer,
// a plan its foundation cannot take) and houses whose house data file does
// not calculate are passed over; the houses built must still take several
// values of every choice, and both units.
void RoundTrip::generated_table(int first) {
    std::map<int, std::set<int>> seen;
    int built = 0, refused = 0, last = 0;
    for (int k = first; k < 800 && built < 27; k += 2) {
        last = k;
        const std::string answers = wizard_answers(k, qor::DIRWTH.NSTATN);
        const fs::path hdf = user / ("wizard" + std::to_string(k) + ".hdf");
        bool calculates = false;
        if (!build_wizard(answers, hdf).empty() || (calculate(hdf, &calculates), !calculates)) continue;
        const bool converted = round_trip(hdf, "wizard" + std::to_string(k), true);
        if (HasFailure()) {
            ADD_FAILURE() << "house " << k << ":\n" << answers;
            return;
        }
        if (!converted) {
            ++refused;
            continue;
        }
        ++built;
        std::istringstream in(answers);
        std::string word;
        int e = 0, v = 0;
        while (in >> word)
            if (word == "i" && in >> e >> v) seen[e].insert(v);
    }
    EXPECT_GE(built, 27);
    std::printf("%d houses through the house file (answers %d to %d), %d refused by their own check\n", built,
                first, last, refused);
    for (int e : {2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 22, 24, 25, 26})
        EXPECT_GE(seen[e].size(), 2u) << "choice i " << e << " took one value";
    EXPECT_EQ(seen[4].size(), 2u) << "metric and imperial";
}

// The table in two halves, which the test's two processes run side by side.
TEST_F(RoundTrip, GeneratedWizardHousesEven) { generated_table(0); }
TEST_F(RoundTrip, GeneratedWizardHousesOdd) { generated_table(1); }

}  // namespace
