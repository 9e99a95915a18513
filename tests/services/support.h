// Helpers of the services tests: the shared core fixture, plus fixture
// language files built from a text source.
#pragma once
#include "core_test.h"

namespace svctest {
namespace fs = std::filesystem;
using coretest::read_file;
using coretest::TempDir;
using coretest::write_file;

class CoreTest : public coretest::CoreTest {
protected:
    // Replace the English language files of `dir` by ones built from `source`.
    static void make_texts(const fs::path& dir, const std::string& source) {
        write_file(dir / "fixture.en.txt", source);
        const std::string cmd = std::string("\"") + RUVOVAR_TEXTGEN + "\" \"" + dir.string() + "\" --lang E \"" +
                                (dir / "fixture.en.txt").string() + "\"";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    }
};

}  // namespace svctest
