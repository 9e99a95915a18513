// The bundled reference house calculated and reported in English and in
// French, compared with the reviewed reports in tests/report/golden.  Set
// RUVOVAR_UPDATE_GOLDEN=1 to write the reports there after a reviewed
// change of the report's lines.
#include "test_common.h"

#include <cstdlib>

#include "core_test.h"
#include "qor/calc.h"
#include "qor/core.h"
#include "qor/house.h"
#include "qor/report.h"
#include "qor/report/results.h"
#include "qor/weather.h"

using namespace coretest;

namespace {

// The column, counted in characters, where `value` starts on the first
// line of the report that holds it (-1 when none does).
int value_column(const std::string& report, const std::string& value) {
    const std::size_t at = report.find(value);
    if (at == std::string::npos) return -1;
    const std::size_t start = report.rfind('\n', at) + 1;  // npos + 1 = 0 on the first line
    int col = 0;
    for (std::size_t i = start; i < at; ++i)
        if ((static_cast<unsigned char>(report[i]) & 0xC0) != 0x80) ++col;
    return col;
}

class ReferenceReport : public CoreTest {
protected:
    TempDir home;
    // Calculates the reference house once, then writes its report in
    // English and, after the language switch, in French.
    void run(std::string& en, std::string& fr) {
        qor::reset_house_file_state();
        qor::reset_weather();
        qor::reset_calc_steps();
        qor::reset_annual_summary();
        qor::reset_run_fan_powers();
        qor::reset_report_driver();
        qor::reset_results_page();
        copy_bundled(home.path);
        ASSERT_NE(boot(home.path), 0) << qor::boot_info().message;
        qor::install_core_steps();
        // The copy of the data folder is the user's data folder as well: the
        // language switch reloads the texts from it.
        qor::FILNAM.HFILE1 = rt::to_stored_path((home.path / "Reference.hdf").string());
        rt::int32 st = 0;
        qor::HSEHND(2, st);
        ASSERT_EQ(st, 1);
        qor::FILNAM.HFILES(1) = qor::FILNAM.HFILE1;
        rt::int32 mode = 3;
        qor::CALRPT(mode);
        ASSERT_EQ(mode, 3);
        // Every part of the report, for the main program's viewer.
        qor::DEVICE.IODFLT(5) = 4;  // report kind 4
        qor::DEVICE.IODFLT(10) = 1;
        const auto status_word = qor::RAWDAT.GENDES(13);
        mode = 2;
        qor::CALRPT(mode);
        en = read_file(home.path / "Browse.Rpt");
        qor::RAWDAT.GENDES(13) = status_word;
        qor::DEVICE.IODFLT(6) = 1;
        qor::PREFER();
        mode = 2;
        qor::CALRPT(mode);
        fr = read_file(home.path / "Browse.Rpt");
    }
    // The report names the house file by its full path, which lies in a
    // scratch folder: that folder (stored or native) is written as "<home>".
    std::string masked(std::string text) const {
        for (const std::string& folder : {rt::to_stored_path(home.path.string()), home.path.string()})
            for (std::size_t p; !folder.empty() && (p = text.find(folder)) != std::string::npos;)
                text.replace(p, folder.size(), "<home>");
        return text;
    }
    void compare(const std::string& report, const char* name) {
        const std::string got = masked(report);
        const fs::path golden = fs::path(RUVOVAR_GOLDEN_DIR) / name;
        if (const char* u = std::getenv("RUVOVAR_UPDATE_GOLDEN"); u && *u == '1') write_file(golden, got);
        EXPECT_EQ(got, read_file(golden)) << "report differs from " << golden;
    }
    void TearDown() override {
        qor::reset_results_page();
        qor::DEVICE.IODFLT(6) = 0;
        CoreTest::TearDown();
    }
};

}  // namespace

TEST_F(ReferenceReport, EnglishAndFrench) {
    std::string en, fr;
    run(en, fr);
    compare(en, "reference.en.rpt");
    // The French texts keep their accents in the UTF-8 report file.
    EXPECT_NE(fr.find("\xc3\x89NERGIE"), std::string::npos);
    compare(fr, "reference.fr.rpt");
    // The columns line up by characters: a value after an accented label
    // sits in the same column as after the English one.
    for (const char* value : {"56575. MJ", "418.6          0.0", "7.20      7.20     0.630"}) {
        const int c_en = value_column(en, value), c_fr = value_column(fr, value);
        EXPECT_GT(c_en, 0) << value;
        EXPECT_EQ(c_fr, c_en) << value;
    }
    // Each window orientation heads its windows whole, accents and all.
    EXPECT_NE(fr.find("\n Fen. S    \n"), std::string::npos);
    EXPECT_NE(en.find("\n S windows \n"), std::string::npos);
}

// The house calculated and reported again in the same process, without a
// new start: the same report.
TEST_F(ReferenceReport, SecondRunInTheSameProcessGivesTheSameReport) {
    std::string en, fr;
    run(en, fr);
    qor::DEVICE.IODFLT(6) = 0;
    qor::PREFER();
    qor::FILNAM.HFILE1 = rt::to_stored_path((home.path / "Reference.hdf").string());
    rt::int32 st = 0;
    qor::HSEHND(2, st);
    ASSERT_EQ(st, 1);
    qor::FILNAM.HFILES(1) = qor::FILNAM.HFILE1;
    rt::int32 mode = 3;
    qor::CALRPT(mode);
    ASSERT_EQ(mode, 3);
    qor::DEVICE.IODFLT(5) = 4;
    qor::DEVICE.IODFLT(10) = 1;
    mode = 2;
    qor::CALRPT(mode);
    const std::string again = read_file(home.path / "Browse.Rpt");
    EXPECT_NE(again.find("ANNUAL FUEL COSTS"), std::string::npos);
    EXPECT_EQ(masked(again), masked(en));
}
