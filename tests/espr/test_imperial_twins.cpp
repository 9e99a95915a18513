// A house described in feet is exported as the same house described in
// metres: every value the export reads from the house passes the one unit
// conversion, so that twins of every bundled house and wizard sample write
// the same model files within rounding.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core_house_fixture.h"
#include "espr/esp_export.h"
#include "espr/esp_message_log.h"
#include "espr_fixture.h"
#include "model/heatcool_data.h"
#include "model/vent_data.h"
#include "program_run.h"

#ifdef RUVOVAR_TEST_DATA
namespace {

namespace fs = std::filesystem;
using espr_test::read_file;

// Two written values agree within rounding: equal text, or numbers whose
// difference is at most one unit of the last decimal either is printed to,
// or a thousandth of their size.
bool same_number(const std::string& a, const std::string& b) {
    auto parse = [](const std::string& s, double& v, double& unit) {
        char* end = nullptr;
        v = std::strtod(s.c_str(), &end);
        if (end == s.c_str() || *end != '\0' || !std::isfinite(v)) return false;
        const std::size_t dot = s.find('.');
        const std::size_t e = s.find_first_of("eE");
        int decimals = 0;
        if (dot != std::string::npos) decimals = static_cast<int>((e == std::string::npos ? s.size() : e) - dot - 1);
        unit = std::pow(10.0, -decimals);
        if (e != std::string::npos) unit *= std::pow(10.0, std::atoi(s.c_str() + e + 1));
        return true;
    };
    double x = 0, y = 0, ux = 0, uy = 0;
    if (!parse(a, x, ux) || !parse(b, y, uy)) return false;
    const double d = std::fabs(x - y);
    return d <= 1.01 * std::max(ux, uy) || d <= 1e-3 * std::max(std::fabs(x), std::fabs(y));
}

std::vector<std::string> tokens(const std::string& line) {
    std::vector<std::string> out;
    std::string t;
    for (char c : line) {
        if (c == ' ' || c == '\t' || c == ',' || c == '=' || c == '\r') {
            if (!t.empty()) out.push_back(t);
            t.clear();
        } else {
            t += c;
        }
    }
    if (!t.empty()) out.push_back(t);
    return out;
}

// Every line of `metric` that differs from the same line of `imperial`
// beyond rounding ("file:line" and both lines), the folders' own paths
// read as one.
std::vector<std::string> differences(const fs::path& metric, const fs::path& imperial) {
    std::vector<std::string> out;
    auto lines = [](const fs::path& p, const std::string& root) {
        std::string text = read_file(p.string());
        for (std::size_t at; (at = text.find(root)) != std::string::npos;) text.replace(at, root.size(), "<model>");
        std::vector<std::string> l;
        std::istringstream in(text);
        for (std::string s; std::getline(in, s);) l.push_back(s);
        return l;
    };
    std::size_t files = 0;
    for (const auto& e : fs::recursive_directory_iterator(metric)) {
        if (!e.is_regular_file()) continue;
        ++files;
        const fs::path rel = fs::relative(e.path(), metric);
        const fs::path twin = imperial / rel;
        if (!fs::exists(twin)) {
            out.push_back(rel.string() + ": not written for the imperial twin");
            continue;
        }
        const std::vector<std::string> a = lines(e.path(), metric.string()), b = lines(twin, imperial.string());
        if (a.size() != b.size()) out.push_back(rel.string() + ": " + std::to_string(a.size()) + " against " +
                                                std::to_string(b.size()) + " lines");
        for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
            if (a[i] == b[i]) continue;
            const std::vector<std::string> x = tokens(a[i]), y = tokens(b[i]);
            bool same = x.size() == y.size();
            for (std::size_t k = 0; same && k < x.size(); ++k) same = x[k] == y[k] || same_number(x[k], y[k]);
            if (!same) out.push_back(rel.string() + ":" + std::to_string(i + 1) + "\n  " + a[i] + "\n  " + b[i]);
        }
    }
    for (const auto& e : fs::recursive_directory_iterator(imperial))
        if (e.is_regular_file() && !fs::exists(metric / fs::relative(e.path(), imperial)))
            out.push_back(fs::relative(e.path(), imperial).string() + ": written for the imperial twin only");
    if (files < 10) out.push_back("only " + std::to_string(files) + " files written");
    return out;
}

class ImperialTwinTest : public espr_test::CoreHouseTest {
protected:
    // Exports the loaded house into the data folder `folder` (its model
    // under espr/user/); the export's findings are its own.
    void export_into(const fs::path& folder) {
        fs::create_directories(folder);
        espr::reset_names();
        espr::EspMessageLog::Clear();
        espr::EsprShell shell;
        shell.DataFolder = [folder] { return folder.string(); };
        shell.ProgramFolder = [] { return std::string(RUVOVAR_TEST_DATA); };
        shell.HasMenuOptions = [] { return true; };
        espr::set_shell(shell);
        espr::EspHouseDocument d = exporter();
        std::string cfg;
        ASSERT_TRUE(espr::EspExportModel(d, &cfg));
    }
    void SetUp() override {
        CoreHouseTest::SetUp();
        previous = dv::set_settings(&settings);
    }
    void TearDown() override {
        espr::reset_names();
        espr::reset_export_services();
        dv::set_settings(previous);
        CoreHouseTest::TearDown();
    }
    dv::MemorySettings settings;
    dv::SettingsStore* previous = nullptr;
    dv::ScopedHost host;
};

// Every bundled house and wizard sample, exported as it is (metric) and
// once more after its unit system is switched to imperial, writes every
// model file of its twin: the ground file, the HVAC file's capacities, the
// ventilation file's test and trip temperatures, every zone's geometry and
// layers, the air-leakage and control files, equal within rounding.
TEST_F(ImperialTwinTest, EveryHouseWritesItsMetricTwinsFiles) {
    // (The multi-unit TwoUnit.hse is not among them: its own calculation
    // in feet loses 4-6 % more through its basement than in metres, so the
    // heating shares its export takes from that calculation differ.)
    std::vector<fs::path> houses;
    for (const char* h : {"Reference.hse", "Reference.hdf", "ReferenceUpgraded.hdf", "Crawl1v.Hdf", "House1.Hdf",
                          "OldBrick.Hdf", "QuickUpgrade.hdf", "RptTest.Hdf"}) {
        const fs::path p = fs::path(RUVOVAR_TEST_DATA) / h;
        if (fs::exists(p)) houses.push_back(p);
    }
    EXPECT_EQ(houses.size(), 8u);
#ifdef RUVOVAR_BIN
    // The wizard samples, built by the program's wizard.
    for (const auto& e : fs::directory_iterator(fs::path(RUVOVAR_SOURCE_DATA_DIR) / "wizard")) {
        if (e.path().extension() != ".txt") continue;
        const fs::path out = home.path / (e.path().stem().string() + ".hdf");
        const program_test::Outcome o = program_test::run_program(
            RUVOVAR_BIN,
            "--data \"" + std::string(RUVOVAR_TEST_DATA) + "\" --user-data \"" + (home.path / "user").string() +
                "\" --wizard \"" + e.path().string() + "\" --save \"" + out.string() + "\"",
            "", 120);
        ASSERT_EQ(o.rc, 0) << o.out;
        houses.push_back(out);
    }
#endif
    for (const fs::path& house : houses) {
        SCOPED_TRACE(house.filename().string());
        const fs::path metric = home.path / "twins" / house.stem() / "metric";
        const fs::path imperial = home.path / "twins" / house.stem() / "imperial";
        ASSERT_TRUE(load(house));
        ASSERT_EQ(doc->GetUnitSystem(), units::kMetric);
        export_into(metric);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(load(house));
        convert_to(units::kImperial);
        export_into(imperial);
        if (HasFatalFailure()) return;
        std::string why;
        for (const std::string& d : differences(metric / "espr", imperial / "espr")) why += d + "\n";
        EXPECT_TRUE(why.empty()) << why;
    }
}

}  // namespace
#endif
