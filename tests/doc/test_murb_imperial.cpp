// The multi-unit building in feet: the bundled two-unit building with its
// unit system switched to imperial, its units' ventilation flows in the
// multi-unit technical report in feet as the building's own calculation
// gives them, in cfm (the calculation gives them in the building's units,
// not in L/s).
#include "test_common.h"

#include <regex>
#include <string>
#include <vector>

#include "doc/house_doc.h"
#include "doc_test.h"
#include "model/house_object_list.h"
#include "model/units.h"
#include "program_run.h"

using namespace doctest;

namespace {

class MurbImperial : public DocTest {};

// The figures after `label` in the report's text (tags dropped), in order.
std::vector<double> figures_after(const std::string& text, const std::string& label) {
    std::vector<double> out;
    const std::regex r(label + "[^0-9-]*(-?[0-9]+\\.?[0-9]*)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), r); it != std::sregex_iterator(); ++it)
        out.push_back(std::stod((*it)[1]));
    return out;
}

// Worked by hand: each unit is 8 m x 10 m x 2.5 m = 200 m3, 26.2467 ft x
// 32.8084 ft x 8.2021 ft = 7062.93 ft3; the flow to add is the shortfall
// of its air changes with the ventilation (the report's second figure)
// below those it requires (0.30 ach, as 1906.9951 ft3 / 7062.93 ft3 = 0.27
// is less), over the unit's volume: (0.30 - B) x 7062.93 / 60 cfm (the
// printed B to 0.005 ach, 0.59 cfm).
TEST_F(MurbImperial, UnitFlowsInCfm) {
    // The bundled house names its libraries by name: it is read with the
    // program folder that holds them.
    settings.programFolder = data_folder() + "/";
    useSettings();
    CHouseDoc doc;
    ASSERT_TRUE(doc.LoadHouseFile(data_folder() + "/TwoUnit.hse"));
    ASSERT_EQ(doc.GetUnitSystem(), units::kMetric);
    doc.GetObjectList().ConvertUnits(units::kToImperial);
    doc.m_unitSystem = units::kImperial;
    const fs::path house = dir / "TwoUnitFeet.hse", user = dir / "user";
    write_file(house, doc.StoreBytesAs(CHouseDoc::kFileVersion));
    const program_test::Outcome o = program_test::run_program(
        RUVOVAR_BINARY, "--data '" + data_folder() + "' --user-data '" + user.string() +
                            "' --report murb-technical --units imperial --report-of '" + house.string() + "'",
        "", 120);
    ASSERT_EQ(o.rc, 0) << o.out;
    const Bytes page = read_file(user / "Reports" / "TwoUnitFeet-murb-technical.htm");
    const std::string text = std::regex_replace(std::string(page.begin(), page.end()), std::regex("<[^>]*>|&nbsp;?"), " ");
    const std::vector<double> with = figures_after(text, "Total air changes \\(natural and mechanical\\):"),
                              required = figures_after(text, "Required air changes:"),
                              add = figures_after(text, "Ventilation flow to add:");
    ASSERT_EQ(add.size(), 2u) << text;
    ASSERT_EQ(with.size(), 2u);
    ASSERT_EQ(required.size(), 2u);
    EXPECT_TRUE(std::regex_search(text, std::regex("Ventilation flow to add: *[0-9.]+ *cfm")));
    for (std::size_t u = 0; u < 2; ++u) {
        SCOPED_TRACE(u);
        EXPECT_DOUBLE_EQ(required[u], 0.30);
        EXPECT_GT(required[u] - with[u], 0.1) << "a shortfall to show";
        EXPECT_NEAR(add[u], (0.30 - with[u]) * 7062.93 / 60, 0.6);
    }
}

}  // namespace
