// The profile file behind the settings store: what it is given comes back
// after any number of saves, names that would collide or break its lines
// are refused, and a file it cannot read (a pipe, too large) is never
// written over.
#include "test_common.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "docview/settings.h"

namespace {
namespace fs = std::filesystem;
using dv::ProfileFileSettings;

class ProfileFile : public ::testing::Test {
protected:
    fs::path dir, file;
    void SetUp() override {
        std::string t = (fs::temp_directory_path() / "ruvovar-profile-XXXXXX").string();
        dir = ::mkdtemp(t.data());
        file = dir / "profile.ini";
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    static std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

// A section whose name holds "=" beside a section and entry of the same
// letters: every entry comes back under its own section after two saves,
// each from a fresh reading of the file.
TEST_F(ProfileFile, SectionNamesWithEqualsSignsKeepTheirEntries) {
    {
        ProfileFileSettings p(file.string());
        ASSERT_TRUE(p.set("Page", "Setup", "1"));
        ASSERT_TRUE(p.set("Page=Setup", "Margin", "2"));
        ASSERT_TRUE(p.set("a=b=c", "x", "3"));
    }
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ProfileFileSettings p(file.string());
        EXPECT_EQ(p.get("Page", "Setup").value_or("-"), "1");
        EXPECT_EQ(p.get("page=setup", "margin").value_or("-"), "2");
        EXPECT_EQ(p.get("A=B=C", "X").value_or("-"), "3");
        EXPECT_FALSE(p.get("Page", "Margin"));
        ASSERT_TRUE(p.set("Other", "n", std::to_string(round)));  // a save
    }
    const std::string text = read(file);
    EXPECT_NE(text.find("[Page=Setup]\nMargin=2\n"), std::string::npos) << text;
}

// A value set again as it is leaves the file as it was (the same file, not
// a copy renamed over it); a new value replaces it.
TEST_F(ProfileFile, ValuesSetAgainLeaveTheFileAlone) {
    ProfileFileSettings p(file.string());
    ASSERT_TRUE(p.set("RUVOVAR", "UNITS", "M"));
    struct stat first {}, again {};
    ASSERT_EQ(::stat(file.c_str(), &first), 0);
    ASSERT_TRUE(p.set("RUVOVAR", "UNITS", "M"));
    ASSERT_EQ(::stat(file.c_str(), &again), 0);
    EXPECT_EQ(again.st_ino, first.st_ino);
    ASSERT_TRUE(p.set("RUVOVAR", "UNITS", "I"));
    EXPECT_EQ(read(file), "[RUVOVAR]\nUNITS=I\n");
}

// Names the file could not hold as they are are refused and change nothing.
TEST_F(ProfileFile, NamesTheFileCannotHoldAreRefused) {
    ProfileFileSettings p(file.string());
    ASSERT_TRUE(p.set("S", "e", "v"));
    const std::string before = read(file);
    struct Case {
        const char* key;
        const char* entry;
        const char* value;
    } cases[] = {{"S", "a=b", "v"}, {"S", "e", "two\nlines"}, {"S]x", "e", "v"}, {"S\n[T]", "e", "v"},
                 {"S", "[e]", "v"},  {"S", ";e", "v"},         {" S", "e", "v"},  {"S", "e ", "v"},
                 {"", "e", "v"},     {"S", "", "v"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "/" + c.entry);
        EXPECT_FALSE(p.set(c.key, c.entry, c.value));
    }
    EXPECT_EQ(read(file), before);
}

// A profile that is a pipe, or larger than a profile can be, is not read
// (no wait, no large read) and never written over.
TEST_F(ProfileFile, UnreadableFilesAreNeitherReadNorReplaced) {
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    {
        ProfileFileSettings p(file.string());
        EXPECT_FALSE(p.set("S", "e", "v"));
        EXPECT_TRUE(fs::is_fifo(file));
    }
    fs::remove(file);
    {
        std::ofstream big(file, std::ios::binary);
        big << "[S]\ne=old\n";
    }
    fs::resize_file(file, ProfileFileSettings::kMaxBytes + 1);
    ProfileFileSettings p(file.string());
    EXPECT_FALSE(p.get("S", "e"));
    EXPECT_FALSE(p.set("S", "e", "new"));
    EXPECT_EQ(fs::file_size(file), ProfileFileSettings::kMaxBytes + 1);
}

}  // namespace
