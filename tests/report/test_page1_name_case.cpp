// The house file name in the heading of page 1: the native path of the
// file read, its ending and letters as they are (UTF-8 names included); the
// stored name is not changed.
#include "test_common.h"

#include "core_test.h"
#include "qor/house.h"
#include "qor/report.h"
#include "qor/report/page1.h"
#include "rt/paths.h"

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

TEST_F(Page1NameCase, NativePathOfTheFileReadWhateverItsEnding) {
    for (const char* name : {"C:\\Houses\\my.hdf", "C:\\Houses\\MY.HDF", "c:\\houses\\old.hDF",
                             "C:\\a.HdF\\b.hdf", "C:\\Houses\\My.hse", "Z:\\tmp\\Maison été.hdf"}) {
        SCOPED_TRACE(name);
        FILNAM.HFILES(1) = name;
        const std::string r = heading();
        EXPECT_NE(r.find(rt::resolve_path(name) + "\n"), std::string::npos) << r;
        EXPECT_EQ(FILNAM.HFILES(1).trimmed(), name) << "the stored name is left as it is";
    }
    EXPECT_EQ(boxes(), 0);
}

}  // namespace
