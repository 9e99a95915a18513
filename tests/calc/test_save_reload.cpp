// Saving and loading one house again and again in one process, with every
// step of the core installed (what the desktop program's house document
// does all day): each load sets the whole house from its file, so every
// save writes the same bytes and the fuel codes stay those of the file.
#include "test_common.h"

#include <fstream>

#include "control_support.h"
#include "qor/core.h"
#include "rt/paths.h"

namespace {
using namespace calctest;
using namespace qor;

std::string file_bytes_of(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class SaveReload : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        install_core_steps();
    }
    void TearDown() override {
        reset_core_steps();
        ControlTest::TearDown();
    }
    void load(const fs::path& file) {
        FILNAM.HFILE1 = rt::to_stored_path(file.string());
        rt::int32 st = 0;
        HSEHND(2, st);
        ASSERT_EQ(st, 1) << file << " status " << house_file_state().load_status;
    }
    void save(const fs::path& file) {
        FILNAM.HFILE1 = rt::to_stored_path(file.string());
        rt::int32 st = 0;
        HSEHND(3, st);
        ASSERT_EQ(st, 1) << file << " status " << house_file_state().save_status;
    }
    void rounds();
    std::string fuel_codes() const {
        std::string s;
        for (int t = 1; t <= 5; ++t) s += RAWCHR.FUELID(t, 1).trimmed() + " ";
        return s;
    }
};

// The reference house with its own library (rates derived at each load),
// and with a library in its place that does not hold its fuel codes (the
// rates cannot be derived: the house keeps the codes it was read with).
TEST_F(SaveReload, TenRoundsInOneProcessWriteTheSameFile) {
    for (const bool own_library : {true, false}) {
        SCOPED_TRACE(own_library ? "its own library" : "a library without its codes");
        if (!own_library) fs::copy_file(home.path / "Dat" / "Quebec.CST", home.path / "Dat" / "FuelLib.FLC",
                                        fs::copy_options::overwrite_existing);
        rounds();
    }
}

void SaveReload::rounds() {
    load(home.path / "Reference.hdf");
    const std::string codes = fuel_codes();
    ASSERT_NE(codes.find("ON-ELEC"), std::string::npos) << codes;
    save(home.path / "save-0.hdf");
    const std::string first = file_bytes_of(home.path / "save-0.hdf");
    ASSERT_FALSE(first.empty());
    for (int k = 1; k <= 10; ++k) {
        SCOPED_TRACE(k);
        load(home.path / ("save-" + std::to_string(k - 1) + ".hdf"));
        EXPECT_EQ(fuel_codes(), codes);
        save(home.path / ("save-" + std::to_string(k) + ".hdf"));
        EXPECT_TRUE(file_bytes_of(home.path / ("save-" + std::to_string(k) + ".hdf")) == first);
    }
}

}  // namespace
