// The reconciliation entry on the reference house with its sample readings.
#include "test_common.h"

#include <cmath>
#include <cstring>

#include "qor/house.h"
#include "qor/quickentry.h"
#include "qor/report.h"
#include "reconcile_fixture.h"

namespace {
using qor::int32;
using qor::real4;

class RunTest : public rectest::ReconcileTest {
protected:
    std::string copy;
    // The reference house with the sample readings, in program mode `mode`,
    // saved as a working copy named in the current house file field.
    void house(int mode) {
        boot_core();
        qor::FILNAM.HFILE1 = rt::to_stored_path((bundled() / "Reference.hdf").string());
        int32 st = 0;
        qor::HSEHND(2, st);
        ASSERT_EQ(st, 1);
        std::string why;
        ASSERT_TRUE(qor::read_meter_file(coretest::read_file(bundled() / "Reconcile" / "Reference.meters"), why)) << why;
        const qor::METER01_t m1 = qor::METER01;
        const qor::METER02_t m2 = qor::METER02;
        qor::QEMFUN(6, st);
        qor::QEMFUN(99, st);
        qor::METER01 = m1;
        qor::METER02 = m2;
        qor::RAWDAT.GENDES(87) = rt::int16(mode);
        copy = (userdir->path / "Working.hdf").string();
        qor::FILNAM.HFILE1 = rt::to_stored_path(copy);
        qor::DEVICE.RUNMODE() = 2001;
        qor::HSEHND(3, st);
        qor::DEVICE.RUNMODE() = 2000;
        ASSERT_EQ(st, 1);
        qor::FILNAM.HFILES(1) = qor::FILNAM.HFILE1;
        qor::DEVICE.RUNST2 = 0;
    }
    static qor::THEDATA_t record(int years) {
        qor::THEDATA_t t{};
        t.NYEARS = years;
        const std::string w = rt::to_stored_path((bundled() / "Reconcile" / "Ottawa2014.WTH").string());
        std::memcpy(t.WTHFILE, w.data(), w.size());
        return t;
    }
};

TEST_F(RunTest, TwoYearsOfTheReferenceHouse) {
    house(1);
    qor::THEDATA_t t = record(2);
    int32 st = -1;
    qor::RECONCILE(1, t, st);
    ASSERT_EQ(st, 0);
    qor::RECONCILE(3, t, st);
    EXPECT_EQ(st, 581);
    qor::RECONCILE(4, t, st);
    EXPECT_EQ(st, 581);
    qor::RECONCILE(2, t, st);
    ASSERT_EQ(st, 0) << last_box();
    EXPECT_EQ(t.STARTYR, 2014);
    EXPECT_EQ(t.STARTMO, 2);  // the first reading is on 6 January
    EXPECT_EQ(std::string(t.STARTMN, 4), "Feb ");
    EXPECT_EQ(t.ENDYR, 2015);
    EXPECT_EQ(t.ENDMO, 11);   // the last reading is on 29 December
    EXPECT_EQ(std::string(t.ENDMN, 4), "Nov ");
    EXPECT_EQ(t.NMONTHS, 22);
    EXPECT_EQ(std::string(t.UNITLBL, 2), "m3");
    EXPECT_FLOAT_EQ(t.PCTRMS, t.RMSDIF * 100.0f / t.MEANMET);
    // The sample readings are the calculation's gas use plus a tenth:
    // the model is about 1/1.1 - 1 = -9 % low.
    EXPECT_NEAR(t.PCTDIF, -9.1f, 1.5f);
    EXPECT_EQ(qor::FILNAM.HFILE1.trimmed(), rt::to_stored_path(copy));
    EXPECT_EQ(qor::RAWDAT.GENDES(90), 2);
    EXPECT_EQ(qor::DEVICE.IODFLT(12), 2);
    EXPECT_TRUE(qor::MCP002.RSELST(1).trimmed().find("Ottawa2014.WTH") != std::string::npos);
    EXPECT_FALSE(qor::listing_files().meter_doc.empty());
    EXPECT_FALSE(qor::listing_files().meterfit_doc.empty());

    // A second run in the same process gives the same figures.
    const qor::THEDATA_t first = t;
    qor::DEVICE.RUNST2 = 0;
    qor::RECONCILE(1, t, st);
    qor::RECONCILE(2, t, st);
    ASSERT_EQ(st, 0);
    EXPECT_EQ(std::memcmp(&first, &t, sizeof t), 0);
    qor::RECONCILE(4, t, st);
    EXPECT_EQ(st, 0);
    const std::string report = coretest::read_file(qor::report_file_path());
    EXPECT_NE(report.find("Metered and calculated use"), std::string::npos);
}

TEST_F(RunTest, RefusedRuns) {
    house(2);
    qor::THEDATA_t t = record(2);
    int32 st = -1;
    qor::RECONCILE(1, t, st);
    ASSERT_EQ(st, 0);
    const qor::THEDATA_t before = t;
    qor::RECONCILE(2, t, st);
    EXPECT_EQ(st, 584);
    EXPECT_EQ(std::memcmp(&before, &t, sizeof t), 0);
    EXPECT_EQ(qor::FILNAM.HFILE1.trimmed(), rt::to_stored_path(copy));  // reloaded
    EXPECT_EQ(qor::DEVICE.RUNST2, 1);

    qor::DEVICE.RUNST2 = 0;
    t.NYEARS = 5;
    qor::RECONCILE(1, t, st);
    EXPECT_EQ(st, 234);
    EXPECT_TRUE(shown("1 to 4")) << last_box();
    qor::RECONCILE(7, t, st);
    EXPECT_EQ(st, 234);
    // A changed house is not reconciled.
    t.NYEARS = 1;
    qor::DEVICE.RUNST2 = 1;
    qor::DEVICE.UNTITLED = 0;
    qor::RECONCILE(1, t, st);
    EXPECT_EQ(st, 234);
}
}  // namespace
