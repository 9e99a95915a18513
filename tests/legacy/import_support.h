// The fixture of the legacy import's tests: a user's data folder, the
// older readers installed, and the import of a file with its log's lines.
#pragma once
#include "house_support.h"

#include "qor/legacy.h"
#include "qor/legacy_batch.h"

namespace import_test {

using namespace house_test;
using namespace qor;

struct Import : HouseTest {
    coretest::TempDir user;

    void SetUp() override {
        HouseTest::SetUp();
        install_legacy_steps();
        FILNAM.HFILES(7) = stored(user.path) + "\\";
        fake_directory(dir / "w");
    }

    // A house file of the current layout, which the loader reads.
    void house_file(const fs::path& p) {
        fs::create_directories(p.parent_path());
        NEWHSE();
        name_station(2);
        RAWCHR.HSEID0(1) = "Imported house";
        ASSERT_EQ(save(p), 1);
        NEWHSE();
    }

    rt::log4 import(const fs::path& p) {
        FILNAM.HFILE1 = stored(p);
        rt::log4 st = 7;
        IMPORTDHF(st);
        return st;
    }

    static std::vector<std::string> lines(const fs::path& p) {
        std::vector<std::string> out;
        std::istringstream in(coretest::read_file(p));
        for (std::string l; std::getline(in, l);) out.push_back(l);
        return out;
    }

    // The log names the file by its own path, not the core's stored name.
    std::string heading(const fs::path& p) const { return " Import of the house data file " + p.string(); }
    static constexpr const char* kClosing =
        " The house was read into the current layout; check it and save it as a new house file.";
};

}  // namespace import_test
