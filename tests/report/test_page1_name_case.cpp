// The house file name in the heading of page 1: an ".hdf" ending, in any
// case of letters, is printed (and kept) as ".HSE"; only the first such
// ending changes and the rest of the name keeps its letters.
#include "core_test.h"
#include "qor/house.h"
#include "qor/report.h"
#include "qor/report/page1.h"

using namespace qor;
using namespace coretest;

namespace {

class Page1NameCase : public CoreTest {
protected:
    TempDir t;
    void SetUp() override {
        CoreTest::SetUp();
        reset_report_driver();
        reset_page1();
        boot_bundled();
        FILNAM.HFILES(7) = rt::to_stored_path(t.path.string());
        METSET(1, 'M');
        for (int k = 1; k <= 32; ++k) DEVICE.RPTFLAG(k) = 2;
        DEVICE.IODFLT(10) = 1;
        RAWDAT.RPTKND = 1;  // heading only
        RAWDAT.GENDES(87) = 6;
    }
    // The report of the heading alone.
    std::string heading() {
        rt::FText<256> n;
        n = "C:\\x\\Test.hse";
        rt::int32 st = -1;
        RPTDRV(1, n, st);
        EXPECT_EQ(st, 1);
        REPPG1(" ");
        n.blank();
        RPTDRV(2, n, st);
        return read_file(t.path / "Browse.Rpt");
    }
};

TEST_F(Page1NameCase, HdfEndingInAnyCase) {
    const struct {
        const char* name;
        const char* printed;
    } cases[] = {
        {"C:\\Houses\\my.hdf", "C:\\Houses\\my.HSE"},
        {"C:\\Houses\\MY.HDF", "C:\\Houses\\MY.HSE"},
        {"C:\\Houses\\My.Hdf", "C:\\Houses\\My.HSE"},
        {"c:\\houses\\old.hDF", "c:\\houses\\old.HSE"},
        {"C:\\a.HdF\\b.hdf", "C:\\a.HSE\\b.hdf"},
        {"C:\\Houses\\My.hse", "C:\\Houses\\My.hse"},
        {"C:\\Houses\\My.hd", "C:\\Houses\\My.hd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FILNAM.HFILES(1) = c.name;
        const std::string r = heading();
        EXPECT_NE(r.find(std::string(c.printed) + "\n"), std::string::npos) << r;
        EXPECT_EQ(FILNAM.HFILES(1).trimmed(), c.printed) << "the name keeps the change";
    }
    EXPECT_EQ(boxes(), 0);
}

}  // namespace
