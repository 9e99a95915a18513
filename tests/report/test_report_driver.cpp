// The report file driver: the file name, the first heading, and the
// marker lines recorded at close.
#include "test_common.h"

#include "core_test.h"
#include "qor/report.h"

using namespace qor;
using namespace coretest;

namespace {

std::string stored(const fs::path& p) { return rt::to_stored_path(p.string()); }

class Driver : public CoreTest {
protected:
    TempDir t;
    void SetUp() override {
        CoreTest::SetUp();
        reset_report_driver();
        FILNAM.HFILES(7) = stored(t.path);
    }
    rt::int32 open(const std::string& name) {
        rt::FText<256> n;
        n = name;
        rt::int32 st = -1;
        RPTDRV(1, n, st);
        return st;
    }
    rt::int32 close() {
        rt::FText<256> n;
        n.blank();
        rt::int32 st = -1;
        RPTDRV(2, n, st);
        return st;
    }
    std::string file() const { return read_file(t.path / "Browse.Rpt"); }
};

}  // namespace

TEST_F(Driver, ReportNameAndFile) {
    const struct {
        const char* name;
        const char* heading;
    } cases[] = {
        {"C:\\Houses\\Test1.hdf", "TEST1"},
        {"AB.X", "AB.X"},  // a "." before position 5 is part of the name
        {"D:\\a.b\\my.house.hse", "MY.HOUSE"},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(open(c.name), 1);
        EXPECT_EQ(DEVICE.PAGNUM, 1);
        EXPECT_EQ(DEVICE.LINMAX, 58);
        EXPECT_EQ(close(), 1);
        EXPECT_EQ(file(), std::string(c.heading) + "\n") << c.name;
    }
    EXPECT_EQ(fs::path(report_file_path()), t.path / "Browse.Rpt");
    EXPECT_EQ(boxes(), 0);

    // A name with a tab: "~" in its place, the case kept, one box.
    ASSERT_EQ(open("C:\\x\\Ab\tc.hse"), 1);
    close();
    EXPECT_EQ(file(), "Ab~c\n");
    EXPECT_EQ(boxes(), 1);
    // A UTF-8 name is written as it is, without a message; a byte that is
    // no UTF-8 letter is replaced.
    ASSERT_EQ(open("C:\\x\\Zo\xc3\xa9 Grand.hse"), 1);
    close();
    EXPECT_EQ(file(), "ZO\xc3\xa9 GRAND\n");
    EXPECT_EQ(boxes(), 1);
    ASSERT_EQ(open("C:\\x\\Zo\xe9.hse"), 1);
    close();
    EXPECT_EQ(file(), "Zo~.hse\n");  // as a name with a tab: the case kept
    EXPECT_EQ(boxes(), 2);

    // The upgrade report file under the report-file switch.
    DEVICE.UPGSW() = 1;
    ASSERT_EQ(open("x.hse"), 1);
    close();
    EXPECT_TRUE(fs::exists(t.path / "Upgrade.Rpt"));
}

TEST_F(Driver, NewPageOnlyWhenThePageIsFull) {
    ASSERT_EQ(open("r.hse"), 1);
    DEVICE.LINCNT = DEVICE.LINMAX;
    NEWPG();
    EXPECT_EQ(DEVICE.PAGNUM, 1);
    DEVICE.LINCNT += 5;
    DEVICE.LINBLK = 5;
    NEWPG();
    EXPECT_EQ(DEVICE.PAGNUM, 2);
    EXPECT_EQ(DEVICE.LINCNT, 5);
    close();
    EXPECT_EQ(file(), "R.HSE\nR.HSE\n");  // a "." before position 5 stays
}

// For the viewer, the close records the line numbers of the "p" and "s"
// lines: the end mark after the last, or 255 and the end mark when full.
TEST_F(Driver, MarkerLinesAreRecordedForTheViewer) {
    DEVICE.LISTUN = 3;
    const struct {
        int markers;
        int last_slot, end_slot;
    } cases[] = {{1, 2, 3}, {253, 254, 255}, {254, 255, 256}, {300, 255, 256}};
    for (const auto& c : cases) {
        PAGBRK.PARAGR.fill(-7);
        ASSERT_EQ(open("r.hse"), 1);
        EXPECT_EQ(DEVICE.PAGLEN, 1999);
        for (int k = 1; k <= c.markers; ++k) {
            rt::unit_write(DEVICE.LO, "(A)", {k % 2 ? "pline" : "sline"});
            rt::unit_write(DEVICE.LO, "(A)", {" plain"});
        }
        ASSERT_EQ(close(), 1);
        EXPECT_EQ(PAGBRK.PARAGR(1), 1 + 2 * c.markers) << c.markers;
        EXPECT_EQ(PAGBRK.PARAGR(2), 2);  // line 1 is the heading
        if (c.last_slot < 255) {
            EXPECT_EQ(PAGBRK.PARAGR(c.last_slot), 2 * c.markers);
        } else {
            EXPECT_EQ(PAGBRK.PARAGR(255), 255);
        }
        EXPECT_EQ(PAGBRK.PARAGR(c.end_slot), 9999) << c.markers;
    }
    // No marker line: the block keeps what it held.
    PAGBRK.PARAGR.fill(-7);
    ASSERT_EQ(open("r.hse"), 1);
    ASSERT_EQ(close(), 1);
    EXPECT_EQ(PAGBRK.PARAGR(1), -7);
}

// A house-wizard run: the heading of text 1008 with the page number, and a
// copy of the report without the marker column.
TEST_F(Driver, WizardRunWritesACopyWithoutTheMarkerColumn) {
    boot_bundled();
    FILNAM.HFILES(7) = stored(t.path);
    DEVICE.IODFLT(23) = 2001;
    FILNAM.APPNAME = "RUVOVAR";
    FILNAM.PRGVER = "9.34c";
    ASSERT_EQ(open("w.hse"), 1);
    rt::unit_write(DEVICE.LO, "(A)", {"pFirst"});
    rt::unit_write(DEVICE.LO, "(A)", {""});
    ASSERT_EQ(close(), 1);
    const std::string r = file();
    EXPECT_EQ(r.substr(0, 15), " RUVOVAR 9.34c ");
    EXPECT_NE(r.find("Page   1\n"), std::string::npos);
    const std::string copy = read_file(t.path / "Browse.Txt");
    EXPECT_EQ(copy.substr(copy.find('\n') + 1), "First\n \n");
    EXPECT_EQ(PAGBRK.PARAGR(2), 2);
}

TEST_F(Driver, OpenFailureAndMissingFileAtClose) {
    FILNAM.HFILES(7) = stored(t.path / "no-such-folder");
    EXPECT_EQ(open("r.hse"), 0);
    EXPECT_EQ(DEVICE.PAGNUM, 0);
    DEVICE.LISTUN = 3;
    PAGBRK.PARAGR.fill(-7);
    EXPECT_EQ(close(), 0);
    EXPECT_EQ(PAGBRK.PARAGR(1), -7);
    // The report that cannot be made is told with its name and the
    // reason (and fails the run that wanted it), then its close.
    ASSERT_EQ(boxes(), 2);
    EXPECT_NE(box(0).find((t.path / "no-such-folder").string()), std::string::npos) << box(0);
    EXPECT_NE(box(0).find("No such file or directory"), std::string::npos) << box(0);
    EXPECT_FALSE(take_write_failure().why.empty());
    EXPECT_EQ(box(1), "Boo, not able to find Report file");
}

// The report is written to a temporary of its own: until the report is
// closed the previous report stays whole (a run stopped half-way loses
// nothing); two reports open at once never share a file.
TEST_F(Driver, ReportReplacesThePreviousOneOnlyWhenClosed) {
    write_file(t.path / "Browse.Rpt", "previous report\n");
    ASSERT_EQ(open("r.hse"), 1);
    rt::unit_write(DEVICE.LO, "(A)", {"half of a report"});
    EXPECT_EQ(file(), "previous report\n");
    const std::string temp = rt::unit_name(DEVICE.LO);
    EXPECT_NE(temp, (t.path / "Browse.Rpt").string());
    EXPECT_EQ(fs::path(temp).parent_path(), t.path);
    EXPECT_EQ(close(), 1);
    EXPECT_EQ(file(), "R.HSE\nhalf of a report\n");
    EXPECT_FALSE(fs::exists(temp));
    // Opened again and forgotten (a run that ends without closing it): its
    // temporary goes, the report stays.
    ASSERT_EQ(open("s.hse"), 1);
    const std::string second = rt::unit_name(DEVICE.LO);
    reset_report_driver();
    rt::unit_close_all();
    EXPECT_FALSE(fs::exists(second));
    EXPECT_EQ(file(), "R.HSE\nhalf of a report\n");
}
