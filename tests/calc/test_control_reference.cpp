// The bundled reference house through the whole calculation, with the
// monthly balance replaced by fixed outputs.
#include <cstring>
#include <vector>

#include "control_support.h"

namespace {
using namespace calctest;

template <class B>
std::vector<unsigned char> bytes_of(const B& b) {
    std::vector<unsigned char> v(sizeof(B));
    std::memcpy(v.data(), &b, sizeof(B));
    return v;
}

class ReferenceHouse : public ControlTest {
protected:
    void load() {
        const fs::path file = home.path / "Reference.hdf";
        ASSERT_TRUE(fs::exists(file));
        qor::FILNAM.HFILE1 = rt::to_stored_path(file.string());
        rt::int32 st = 0;
        qor::HSEHND(2, st);
        ASSERT_EQ(st, 1) << qor::house_file_state().load_status;
        qor::FILNAM.HFILES(1) = qor::FILNAM.HFILE1;
    }
};

TEST_F(ReferenceHouse, IsARatedGasHouseInOttawa) {
    load();
    EXPECT_EQ(qor::RAWCHR.HSEID0(1).trimmed(), "Reference house");
    EXPECT_EQ(qor::RAWCHR.CTYNAM.trimmed(), "Ottawa");
    EXPECT_EQ(qor::RAWDAT.GENDES(87), 2);
    EXPECT_EQ(qor::RAWDAT.SPDWSQ(1), 2);
    EXPECT_EQ(qor::BSMT96.IFNDATN(1, 1), 2);
    EXPECT_GT(qor::PARM.DEGDAY, 4000.0f) << "the station's weather is loaded";
}

TEST_F(ReferenceHouse, CalculatedTwiceGivesIdenticalResults) {
    load();
    rt::int32 mode = 3;
    qor::CALRPT(mode);
    ASSERT_EQ(mode, 3);
    ASSERT_EQ(qor::RAWDAT.GENDES(13), 1);
    EXPECT_EQ(files_named("TMideTmp"), 0);
    const auto summary = bytes_of(qor::SUMMR1);
    const auto fuel = bytes_of(qor::FUELC01);
    const float rating = qor::RAWDAT.GENDAT(78);
    EXPECT_EQ(qor::RAWDAT.GENDES(88), 1) << "0.21 air changes: ventilation is added";

    load();
    mode = 3;
    qor::CALRPT(mode);
    EXPECT_EQ(bytes_of(qor::SUMMR1), summary);
    EXPECT_EQ(bytes_of(qor::FUELC01), fuel);
    EXPECT_EQ(qor::RAWDAT.GENDAT(78), rating);

    // Without reloading: the reruns leave the house ready for another run.
    mode = 3;
    qor::CALRPT(mode);
    EXPECT_EQ(bytes_of(qor::SUMMR1), summary);
    EXPECT_EQ(qor::RAWDAT.GENDAT(78), rating);
}

TEST_F(ReferenceHouse, ReportPassWritesTheTextReportToTheDataFolder) {
    load();
    rt::int32 mode = 3;
    qor::CALRPT(mode);
    qor::DEVICE.IODFLT(5) = 1;
    mode = 2;
    qor::CALRPT(mode);
    const std::string report = qor::report_file_path();
    ASSERT_FALSE(report.empty());
    EXPECT_EQ(fs::path(report).parent_path(), home.path);
    EXPECT_TRUE(fs::exists(report));
}

}  // namespace
