// Rows that tell what their figure is: the ventilation a rating adds in
// place of the house's own (the standard export's check reads the house's
// own flows), the multi-unit technical report's building totals, and
// figures moved onto the shared unit steps pinned in imperial by hand.
#include "test_common.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

#include "core_test.h"
#include "program_run.h"

#ifdef RUVOVAR_BIN
namespace {
namespace fs = std::filesystem;
using reports_run::data;
using reports_run::run;

// The page as text: tags dropped, the row cells separated by one blank.
std::string text_of(const std::string& html) {
    std::string s = std::regex_replace(html, std::regex("<[^>]*>"), " ");
    s = std::regex_replace(s, std::regex("&nbsp;?"), " ");
    return std::regex_replace(s, std::regex("[ \t]+"), " ");
}
// The first number after `label` in `text`; NaN when the label is absent.
double after(const std::string& text, const std::string& label) {
    const std::size_t at = text.find(label);
    if (at == std::string::npos) return std::nan("");
    return std::strtod(text.c_str() + at + label.size(), nullptr);
}

class ReportRows : public ::testing::Test {
protected:
    coretest::TempDir dir;
    std::string report(const std::string& sub, const std::string& args, const std::string& file) {
        EXPECT_EQ(run(dir.path / sub, args), 0) << args;
        return text_of(coretest::read_file(dir.path / sub / "Reports" / file));
    }
};

// The reference house describes no ventilation system: its standard export
// checks the house as described (no supply, no exhaust, 40 L/s required by
// its room counts), while its rating adds fans to reach the rating's air
// change target and the full report shows those.  The full report says so,
// with the rating's own figure, in every unit system and in French; a house
// whose rating adds nothing (RptTest) has no such note.
TEST_F(ReportRows, RatingVentilationIsNotTheHousesOwn) {
    std::string out;
    EXPECT_EQ(run(dir.path / "export",
                  "--export standard --export-house \"" + data("Reference.hdf") + "\"", &out), 0);
    EXPECT_NE(out.find("Supply     0.0, exhaust     0.0, other fans     0.0 and     0.0; required    40.0"),
              std::string::npos) << out;

    struct Case {
        const char* args;
        const char* note;
        const char* rating;
    };
    const Case cases[] = {
        {"", "The rating adds ", "Ventilation value of the rating (L/s)"},
        {"--units imperial", "The rating adds ", "Ventilation value of the rating (cfm)"},
        {"--language fr", "La cote ajoute ", nullptr},
    };
    double metric = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const std::string page = report(std::string("ref") + std::to_string(&c - cases),
                                        std::string("--report full --report-of \"") + data("Reference.hdf") + "\" " +
                                            c.args,
                                        "Reference-full.htm");
        const double added = after(page, c.note);
        ASSERT_FALSE(std::isnan(added)) << page;
        if (c.rating) EXPECT_NEAR(added, after(page, c.rating), 0.005);
        if (&c == cases) metric = added;
        // 28.67 L/s x 2.11888 = 60.75 cfm, within the rounding of both
        // figures to two places (0.005 x 2.11888 + 0.005).
        if (&c == cases + 1) EXPECT_NEAR(added, metric * 2.11888, 0.016);
    }
    EXPECT_NEAR(metric, 28.67, 0.005);

    const std::string rpt =
        report("rpt", "--report full --report-of \"" + data("RptTest.Hdf") + "\"", "RptTest-full.htm");
    EXPECT_EQ(rpt.find("The rating adds"), std::string::npos);
    EXPECT_NE(rpt.find("Central system supply"), std::string::npos);
}

// The multi-unit technical report's totals are the building's, and their
// rows say so in both languages; one of them pinned in imperial by hand:
// the fans' heating-season electricity, 890.604 MJ in metric (247.39 kWh x
// 3.6), is 890.604 x 0.000947817 = 0.844 million Btu.
TEST_F(ReportRows, MultiUnitTotalsAreTheBuildings) {
    const std::string house = "--report-of \"" + data("TwoUnit.hse") + "\" ";
    const std::string en = report("en", "--report murb-technical " + house, "TwoUnit-murb-technical.htm");
    const std::string fr =
        report("fr", "--report murb-technical --language fr " + house, "TwoUnit-murb-technical.htm");
    const std::string imp =
        report("imp", "--report murb-technical --units imperial " + house, "TwoUnit-murb-technical.htm");
    for (const char* row : {"Daily hot water use of the building (L) 505.00", "Design heat loss of the building (W)",
                            "Total electrical load of the building", "Floor area of the building",
                            "Hot water energy of the building (MJ)", "Annual hot water load of the building (MJ)"})
        EXPECT_NE(en.find(row), std::string::npos) << row;
    for (const char* row : {"Consommation quotidienne d'eau chaude du b\xC3\xA2timent (L) 505,00",
                            "Charge \xC3\xA9lectrique totale du b\xC3\xA2timent", "Surface du b\xC3\xA2timent",
                            "D\xC3\xA9perdition de calcul du b\xC3\xA2timent"})
        EXPECT_NE(fr.find(row), std::string::npos) << row;
    EXPECT_NEAR(after(en, "Fan electricity, heating season"), 890.604, 0.001);
    EXPECT_NEAR(after(imp, "Fan electricity, heating season"), 0.844, 0.0005);
    // A unit's flow to add to reach its required air changes: unit A's
    // 14.43 L/s are 14.43 x 2.11888 = 30.58 cfm (within the rounding of the
    // metric figure), and the row names cfm.
    EXPECT_NEAR(after(en, "Ventilation flow to add:"), 14.43, 0.005);
    EXPECT_NEAR(after(imp, "Ventilation flow to add:"), 14.43 * 2.11888, 0.016);
    EXPECT_TRUE(std::regex_search(imp, std::regex("Ventilation flow to add: +[0-9.]+ +cfm"))) << imp;
    // 505 L a day are 505 x 0.219969 = 111.08 imperial gallons.
    EXPECT_NEAR(after(imp, "Daily hot water use of the building (gal)"), 111.08, 0.005);
}

// The multi-unit pages say what their unit and building figures hold: the
// units' own hot water and base loads (140 L a day each of TwoUnit's
// units) against the building's, which adds the building's common use
// (505 L a day); the rating page's table of quantities speaks of no costs
// and names the province as the house's rating report does.
TEST_F(ReportRows, MultiUnitPagesSayWhatTheirFiguresHold) {
    const std::string house = "--report-of \"" + data("TwoUnit.hse") + "\" ";
    const std::string rating = report("rating", "--report rating-murb " + house, "TwoUnit-rating-murb.htm");
    const std::string tech = report("tech", "--report murb-technical " + house, "TwoUnit-murb-technical.htm");
    const std::string fr = report("fr", "--report rating-murb --language fr " + house, "TwoUnit-rating-murb.htm");
    EXPECT_NEAR(after(rating, "Hot water use of the unit (L/day)"), 140, 0.5);
    EXPECT_NEAR(after(tech, "Daily hot water use of the building (L)"), 505, 0.005);
    for (const char* note : {"The unit's own hot water use and base loads: the building's figures (the technical "
                             "report) add the building's common use."})
        EXPECT_NE(rating.find(note), std::string::npos) << note;
    for (const char* note : {"The building's hot water use holds that of its units and the building's common use",
                             "The building's electrical load holds the base loads of its units and the building's "
                             "common loads"})
        EXPECT_NE(tech.find(note), std::string::npos) << note;
    EXPECT_NE(rating.find("Province Ontario"), std::string::npos);
    EXPECT_EQ(rating.find("Province ON "), std::string::npos);
    EXPECT_NE(rating.find("building&#39;s estimated annual energy consumption, by fuel"), std::string::npos);
    EXPECT_EQ(rating.find("Costs are from"), std::string::npos);
    EXPECT_EQ(rating.find("and cost"), std::string::npos);
    EXPECT_EQ(fr.find("Les co\xC3\xBBts viennent"), std::string::npos);
    EXPECT_NE(fr.find("du b\xC3\xA2timent (le rapport technique)"), std::string::npos);
}

}  // namespace
#endif
