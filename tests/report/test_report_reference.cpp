// The bundled reference house calculated and reported in English and in
// French, compared with the reviewed reports in tests/report/golden.  Set
// RUVOVAR_UPDATE_GOLDEN=1 to write the reports there after a reviewed
// change of the report's lines.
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
