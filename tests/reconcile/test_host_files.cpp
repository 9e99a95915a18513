// Weather values and fuel-cost files for the host.
#include "test_common.h"

#include <cmath>
#include <cstring>

#include "reconcile_fixture.h"

namespace {
using qor::int32;
using qor::real4;

class HostFilesTest : public rectest::ReconcileTest {
protected:
    // A path as a 256-byte, NUL-filled buffer. At most 255 bytes are copied, so the last stays
    // NUL; a longer path is cut without notice.
    static std::string name256(const std::string& path) {
        std::string n(256, '\0');
        std::memcpy(n.data(), path.data(), std::min<std::size_t>(path.size(), 255));
        return n;
    }
};

TEST_F(HostFilesTest, WeatherRecordReadConvertedAndWritten) {
    boot_core();
    const std::string file = name256(rt::to_stored_path((bundled() / "Reconcile" / "Ottawa2015.WTH").string()));
    qor::WTHREC_t rec{};
    int32 st = -1;
    qor::WTHFUN(2, file.c_str(), rec, 0, st);
    ASSERT_EQ(st, 0);
    EXPECT_EQ(rec.STATION.trimmed(), "Ottawa 2015");
    EXPECT_FLOAT_EQ(rec.TEMP(2), -16.6f);
    EXPECT_FLOAT_EQ(rec.GLOBAL(1), 5.63f);
    EXPECT_EQ(rec.UNIT, 'M');
    // The conversions below change the record in place, so this copy keeps the metric values to
    // compare with.
    const qor::WTHREC_t metric = rec;
    // Mode 5 turns the record to imperial units and mode 4 turns it back; -16.6 becomes -16.6 x
    // 1.8 + 32 = 2.12.
    qor::WTHFUN(5, file.c_str(), rec, 0, st);
    EXPECT_EQ(rec.UNIT, 'I');
    EXPECT_NEAR(rec.TEMP(2), -16.6f * 1.8f + 32, 1e-4f);
    EXPECT_NEAR(rec.GLOBAL(1), 5.63f * 3.66892f, 1e-4f);
    EXPECT_NEAR(rec.STNVAL(3), metric.STNVAL(3) * 1.8f, 1e-4f);  // a difference: no offset
    EXPECT_FLOAT_EQ(rec.STNVAL(4), metric.STNVAL(4));          // not a temperature
    qor::WTHFUN(4, file.c_str(), rec, 0, st);
    for (int m = 1; m <= 12; ++m) {
        EXPECT_NEAR(rec.TEMP(m), metric.TEMP(m), 1e-3f);
        EXPECT_NEAR(rec.WIND(m), metric.WIND(m), 1e-4f);
        EXPECT_NEAR(rec.GLOBAL(m), metric.GLOBAL(m), 5e-4f);  // the factors are inverse to 1e-5
    }
    // Written and read back.
    const std::string out = name256(rt::to_stored_path((userdir->path / "Copy.WTH").string()));
    // Mode 3 writes the record that has been through both conversions. The tolerances below allow
    // half a unit of the first decimal for temperature and of the second for DIFUSE, plus a little
    // for the round trip.
    qor::WTHFUN(3, out.c_str(), rec, 0, st);
    ASSERT_EQ(st, 0);
    qor::WTHREC_t back{};
    qor::WTHFUN(2, out.c_str(), back, 0, st);
    EXPECT_EQ(st, 0);
    EXPECT_NEAR(back.TEMP(7), metric.TEMP(7), 0.051f);
    EXPECT_NEAR(back.DIFUSE(3), metric.DIFUSE(3), 0.0051f);
    // A missing file: the open's error, the record as it was.
    const qor::WTHREC_t kept = back;
    const std::string missing = name256(rt::to_stored_path((userdir->path / "none.WTH").string()));
    qor::WTHFUN(2, missing.c_str(), back, 0, st);
    EXPECT_GT(st, 0);
    // Comparing the bytes covers every field, so a partial overwrite by the failed read would
    // show.
    EXPECT_EQ(std::memcmp(&kept, &back, sizeof kept), 0);
    // A mode that is not known gives 234.
    qor::WTHFUN(9, missing.c_str(), back, 0, st);
    EXPECT_EQ(st, 234);
}

TEST_F(HostFilesTest, FuelCostFiles) {
    boot_core();
    qor::FCSTREC_t rec{};
    rec.NUMFUEL = 2;
    rec.FUELNAM(1) = "E1";
    rec.FUELDOC(1) = "Electricity";
    rec.FUELTYP(1) = 1;
    rec.FUELUNT(1) = 1;
    // The first index is the fuel, the second its figure.
    rec.FUELDAT(1, 1) = 12.5f;
    rec.FUELDAT(1, 2) = 0.085f;
    rec.FUELNAM(2) = "G1";
    rec.FUELDOC(2) = "Natural gas";
    rec.FUELTYP(2) = 2;
    rec.FUELUNT(2) = 3;
    rec.FUELDAT(2, 4) = 0.312f;
    const std::string file = name256(rt::to_stored_path((userdir->path / "Fuel.FLC").string()));
    int32 st = -1;
    // The modes differ from WTHFUN's: here 2 writes and 1 reads.
    qor::FCSTFUN(2, file.c_str(), rec, st);
    ASSERT_EQ(st, 0);
    qor::FCSTREC_t back{};
    back.FUELDAT(6, 1) = 7;  // kept by an added fuel
    qor::FCSTFUN(1, file.c_str(), back, st);
    ASSERT_EQ(st, 0);
    // The file has types 1 and 2; reading adds one fuel for each of types 3 to 5, so 2 + 3 = 5.
    ASSERT_EQ(back.NUMFUEL, 5);  // oil, propane and wood added
    EXPECT_EQ(back.FUELNAM(1).trimmed(), "E1");
    EXPECT_EQ(back.FUELDOC(2).trimmed(), "Natural gas");
    EXPECT_FLOAT_EQ(back.FUELDAT(1, 2), 0.085f);
    EXPECT_FLOAT_EQ(back.FUELDAT(2, 4), 0.312f);
    EXPECT_EQ(back.FUELNAM(4).trimmed(), "P4");
    EXPECT_EQ(back.FUELTYP(4), 4);
    EXPECT_EQ(back.FUELUNT(4), 1);
    // An added fuel gets figures of its own, not the zeros the record started with.
    EXPECT_FLOAT_EQ(back.FUELDAT(4, 3), 99999.0f);
    EXPECT_FLOAT_EQ(back.FUELDAT(4, 4), 20.0f);

    // A count of 90 with room for 80: 80 fuels read.
    std::string text = "   90 \"Big.FLC\"\n\"(1x,a8, 3x, a30, 2x, 2i3,   5(f8.1,f10.3) )~\"\n";
    // Each line matches the format text in the file's second record: 1x, 3x and 2x step over the
    // quotes and commas. The name is padded to at least eight characters first, since A8 would
    // right-justify a shorter one. 1 + k % 5 runs through types 1 to 5, so no type is absent from
    // the first 80.
    for (int k = 1; k <= 90; ++k)
        text += rt::fwrite("('\"',A8,'\",\"',A30,'\",',2I3,5(F8.1,F10.3))",
                           {rt::fwrite("(A8)", {"F" + std::to_string(k) + "      "}), "Fuel", 1 + k % 5, 1, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                            0.0f, 0.0f, 0.0f}) + "\n";
    coretest::write_file(userdir->path / "Big.FLC", text);
    qor::FCSTREC_t big{};
    qor::FCSTFUN(1, name256(rt::to_stored_path((userdir->path / "Big.FLC").string())).c_str(), big, st);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(big.NUMFUEL, 80);
    // The last entry is F80, so the first 80 are kept in file order and the other ten are dropped.
    EXPECT_EQ(big.FUELNAM(80).trimmed(), "F80");

    // No fuel: 99 and nothing written.
    qor::FCSTREC_t none{};
    const std::string empty = name256(rt::to_stored_path((userdir->path / "None.FLC").string()));
    // NUMFUEL is 0 in the zeroed record, which is what makes the write refuse.
    qor::FCSTFUN(2, empty.c_str(), none, st);
    EXPECT_EQ(st, 99);
    EXPECT_FALSE(std::filesystem::exists(userdir->path / "None.FLC"));
    // The refused write left no file under this name, so the read has nothing to open and returns
    // 1130.
    qor::FCSTFUN(1, empty.c_str(), none, st);
    EXPECT_EQ(st, 1130);
}
}  // namespace
