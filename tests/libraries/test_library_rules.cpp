// Libraries that would misprice or miscalculate a house are refused: each
// bundled library's text form with one value put out of range, read in
// the process and built by the command line, is refused naming its line,
// and nothing is written.
#include "test_common.h"

#include <cstdio>
#include <sstream>
#include <vector>

#include "lib_test.h"
#include "records/code_records.h"
#include "records/fuel_doc.h"
#include "records/library_rules.h"
#include "records/report_text_doc.h"
#include "records/text_form.h"
#include "records/weather_doc.h"

using namespace libtest;

namespace {

// The text with field `field` (0 the keyword) of line `line` (from 1) set to
// `value`; a field beyond the last is added.
std::string with_field(const std::string& text, int line, std::size_t field, const std::string& value) {
    std::vector<std::string> lines;
    std::stringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    std::vector<std::string> f;
    std::stringstream fin(lines.at(std::size_t(line - 1)));
    for (std::string x; std::getline(fin, x, '\t');) f.push_back(x);
    if (field < f.size()) f[field] = value;
    else f.push_back(value);
    std::string joined;
    for (std::size_t i = 0; i < f.size(); ++i) joined += (i ? "\t" : "") + f[i];
    lines[std::size_t(line - 1)] = joined;
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

std::string run_with_errors(const std::string& command) { return run_command(command + " 2>&1"); }

using LibraryRules = LibTest;

TEST_F(LibraryRules, OutOfRangeValuesAreRefusedWithTheirLineAndNothingWritten) {
    auto text_of = [](const char* file) {
        auto doc = libtext::NewDocument(libtext::KindOfPath(file));
        EXPECT_TRUE(doc->LoadBytes(read_file(fs::path(data_folder()) / file)));
        return libtext::ToText(*doc);
    };
    const std::string fuel = text_of("StdLibs/FuelLib.flc");
    const std::string weather = text_of("StdLibs/SampleWeather.wea");
    const std::string texts = text_of("StdLibs/ReportText.rpl");
    const std::string codes = text_of("StdLibs/codeLib.cod");
    // Fuel: line 4 the defaults, line 5 rate 1 (electricity, kWh), line 6
    // rate 2 (natural gas, m3).  Weather: line 4 region 1, line 7 Ottawa,
    // line 8 its station values.  Report texts: line 4 the choices, lines
    // 8 and 9 texts 1 and 2.  Codes: line 5 code F1, line 6 code F2, line
    // 17 a layer (its thickness field 4).
    struct Case {
        const char* ext;
        std::string text;
        const char* said;
    };
    const std::vector<Case> cases = {
        {".flc", with_field(fuel, 5, 3, "7"), "line 5: unit 7 is not one the fuel is sold in (1 to 2)"},
        {".flc", with_field(fuel, 6, 3, "5"), "line 6: unit 5 is not one the fuel is sold in (1 to 4)"},
        {".flc", with_field(fuel, 5, 3, "0"), "line 5: unit 0"},
        {".flc", with_field(fuel, 5, 9, "-0.1097"), "line 5: block 1 has a negative price (-0.1097)"},
        {".flc", with_field(fuel, 5, 11, "-0.1408"), "line 5: block 2 has a negative price"},
        {".flc", with_field(fuel, 5, 8, "-675"), "line 5: block 1 has a negative limit"},
        {".flc", with_field(fuel, 5, 7, "-6.85"), "line 5: a negative minimum charge"},
        {".flc", with_field(fuel, 5, 6, "-1"), "line 5: a negative minimum quantity"},
        // A figure the library would hold as another (to its decimals written).
        {".flc", with_field(fuel, 5, 8, "99999999"), "line 5: \"99999999\" is held as 100000000"},
        {".flc", with_field(fuel, 5, 8, "16777217"), "line 5: \"16777217\" is held as 16777216"},
        {".flc", with_field(fuel, 5, 7, "1234567.891"), "line 5: \"1234567.891\" is held as 1234567.9"},
        {".flc", with_field(fuel, 4, 1, "9998"), "line 4: the default rate 9998 of fuel type 0 is no rate of that fuel"},
        {".flc", with_field(fuel, 4, 1, "2"), "line 4: the default rate 2 of fuel type 0"},
        {".flc", with_field(fuel, 6, 1, "1"), "line 6: the rate id 1 is given twice (first on line 5)"},
        {".wea", with_field(weather, 7, 1, "9"), "line 7: the city is in region 9, which the library does not hold"},
        {".wea", with_field(weather, 8, 2, "-4440"), "line 8: negative heating degree-days (-4440)"},
        {".rpl", with_field(texts, 4, 2, "77"), "line 4: \"choices\" names the text 77"},
        {".rpl", with_field(texts, 6, 0, "comments\t12345"), "line 6: \"comments\" names the text 12345"},
        {".cod", with_field(codes, 6, 1, "F1"), "line 6: the code key F1 is given twice (first on line 5)"},
        {".cod", with_field(codes, 5, 5, "ZZZZZZZZZZ"), "line 5: ZZZZZZZZZZ is no standard code of type 2"},
        {".cod", with_field(codes, 6, 5, "1010H01220"), "line 6: 1010H01220 is no standard code of type 1"},
        {".cod", with_field(codes, 8, 5, "2001791000"), "starts with 3/4"},
        {".cod", with_field(codes, 17, 5, "res1=-0.0062"), "line 17: a negative resistance res1 (-0.0062)"},
        {".cod", with_field(codes, 18, 11, "res2=-1"), "line 18: a negative resistance res2 (-1)"},
        {".cod", with_field(codes, 17, 4, "thickness=-12.7"), "line 17: a negative thickness (-12.7)"},
        {".rpl", with_field(texts, 9, 1, "1"), "line 9: the text id 1 is given twice (first on line 8)"},
    };
    const std::string bin = RUVOVAR_BINARY, data = data_folder();
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(c.said);
        std::string why;
        EXPECT_EQ(libtext::FromText(c.text, why), nullptr);
        EXPECT_NE(why.find(c.said), std::string::npos) << why;
        // The command line: refused with the same reason; a library there
        // before stays as it was, none is made where there was none.
        const fs::path source = dir / ("case" + std::to_string(k) + ".txt");
        write_file(source, Bytes(c.text.begin(), c.text.end()));
        const fs::path fresh = dir / ("fresh" + std::to_string(k) + c.ext);
        const std::string out = run_with_errors("'" + bin + "' --data '" + data + "' --user-data '" + dir.string() +
                                    "' --make-library '" + source.string() + "' --save '" + fresh.string() + "'");
        EXPECT_EQ(out.rfind("FAILED", 0), 0u) << out;
        EXPECT_NE(out.find(c.said), std::string::npos) << out;
        EXPECT_FALSE(fs::exists(fresh));
    }
    // Each library unchanged reads, so the cases above are refused for
    // their one value.
    for (const std::string* t : {&fuel, &weather, &texts, &codes}) {
        std::string why;
        EXPECT_NE(libtext::FromText(*t, why), nullptr) << why;
    }
    // An existing library is not touched by a refused text.
    const fs::path kept = dir / "kept.flc";
    const Bytes before = read_file(fs::path(data) / "StdLibs" / "FuelLib.flc");
    write_file(kept, before);
    const fs::path bad = dir / "bad.txt";
    const std::string text = with_field(fuel, 5, 3, "7");
    write_file(bad, Bytes(text.begin(), text.end()));
    run_with_errors("'" + bin + "' --data '" + data + "' --user-data '" + dir.string() + "' --make-library '" + bad.string() +
        "' --save '" + kept.string() + "'");
    EXPECT_EQ(read_file(kept), before);
}

// The rules one by one, as the editors read them: each bound itself is
// taken, the value just past it refused.
TEST(LibraryRuleBounds, EachBoundTakenJustPastItRefused) {
    CFuelCostData rate;
    rate.fuelType = 0;  // electricity: kWh or GJ
    rate.units = 2;
    EXPECT_EQ(librules::FuelRateProblem(rate), "");
    rate.units = 3;
    EXPECT_NE(librules::FuelRateProblem(rate), "");
    rate.fuelType = 4;  // wood: four units
    rate.units = 4;
    EXPECT_EQ(librules::FuelRateProblem(rate), "");
    rate.units = 5;
    EXPECT_NE(librules::FuelRateProblem(rate), "");
    rate.units = 1;
    for (float* v : {&rate.minimumCharge, &rate.minimumLimit, &rate.blockPrice[3], &rate.blockLimit[2]}) {
        *v = 0;
        EXPECT_EQ(librules::FuelRateProblem(rate), "");
        *v = -0.001f;
        EXPECT_NE(librules::FuelRateProblem(rate), "");
        *v = 0;
    }
    CWeatherData w;
    w.Station(2) = 0;
    EXPECT_EQ(librules::WeatherRecordProblem(w), "");
    w.Station(2) = -0.5f;
    EXPECT_NE(librules::WeatherRecordProblem(w), "");
    w.Station(3) = -40;  // a design temperature below zero is a temperature
    w.Station(2) = 5000;
    EXPECT_EQ(librules::WeatherRecordProblem(w), "");
    EXPECT_EQ(librules::StandardCodeProblem(5, "4000100000"), "");
    EXPECT_EQ(librules::StandardCodeProblem(5, ""), "");        // a user code has none
    EXPECT_EQ(librules::StandardCodeProblem(3, "ZZZ"), "");     // windows have their own form
    EXPECT_NE(librules::StandardCodeProblem(19, "2011200001"), "");
    EXPECT_NE(librules::StandardCodeProblem(14, "1001791000"), "");
    CCodeLayer layer(0);
    for (float* v : {&layer.m_res1, &layer.m_res2, &layer.m_res3, &layer.m_thickness}) {
        *v = 0;
        EXPECT_EQ(librules::CodeLayerProblem(layer), "");
        *v = -0.001f;
        EXPECT_NE(librules::CodeLayerProblem(layer), "");
        *v = 0;
    }
    // A rate of a fuel the library does not have (an imported fuel 9).
    rate = CFuelCostData();
    rate.units = 1;
    rate.fuelType = 8;
    EXPECT_NE(librules::FuelRateProblem(rate).find("fuel 9 is not one of the fuels 1 to 5"), std::string::npos);
    rate.fuelType = -1;
    EXPECT_NE(librules::FuelRateProblem(rate), "");
    // Two texts of one id, though each list names a text held.
    CReportTextDoc texts;
    for (int k = 0; k < 2; ++k) {
        auto t = std::make_unique<CReportTextData>();
        t->id = 4;
        texts.records.Add(std::move(t));
    }
    EXPECT_EQ(librules::ReportTextProblem(texts), "the text id 4 is held twice");
    texts.records.GetAt(1)->id = 5;
    EXPECT_EQ(librules::ReportTextProblem(texts), "");
}

}  // namespace
