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

using namespace coretest;

namespace {

class ReferenceReport : public CoreTest {
protected:
    TempDir home, out;
    std::string run(int french) {
        qor::reset_report_driver();
        qor::reset_results_page();
        copy_bundled(home.path);
        EXPECT_NE(boot(home.path), 0) << qor::boot_info().message;
        qor::install_core_steps();
        if (french) {
            qor::DEVICE.IODFLT(6) = 1;
            qor::PREFER();
        }
        qor::FILNAM.HFILES(7) = rt::to_stored_path(out.path.string());
        qor::FIXPATH(qor::FILNAM.HFILES(7));
        qor::FILNAM.HFILE1 = rt::to_stored_path((home.path / "Reference.hdf").string());
        rt::int32 st = 0;
        qor::HSEHND(2, st);
        EXPECT_EQ(st, 1);
        qor::FILNAM.HFILES(1) = qor::FILNAM.HFILE1;
        rt::int32 mode = 3;
        qor::CALRPT(mode);
        EXPECT_EQ(mode, 3);
        // Every part of the report, for the main program's viewer.
        qor::DEVICE.IODFLT(5) = 4;  // report kind 4
        qor::DEVICE.IODFLT(10) = 1;
        mode = 2;
        qor::CALRPT(mode);
        return read_file(out.path / "Browse.Rpt");
    }
    void compare(const std::string& got, const char* name) {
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

TEST_F(ReferenceReport, English) { compare(run(0), "reference.en.rpt"); }

TEST_F(ReferenceReport, FrenchKeepsItsAccents) {
    const std::string r = run(1);
    EXPECT_NE(r.find("\xc3\x89"), std::string::npos) << "an \xc3\x89 survives as UTF-8";
    compare(r, "reference.fr.rpt");
}
