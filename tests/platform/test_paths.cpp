#include "test_common.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "rt/files.h"
#include "rt/paths.h"

namespace fs = std::filesystem;

namespace {

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void touch(const fs::path& p, const std::string& text = "x") {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

class PathsTest : public testing::Test {
protected:
    std::string tmp;
    void SetUp() override {
        char tmpl[] = "/tmp/ruvo_paths_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        tmp = tmpl;
        rt::clear_drive_roots();
        rt::set_drive_root('C', tmp);
    }
    void TearDown() override {
        rt::clear_drive_roots();
        fs::remove_all(tmp);
    }
};

TEST_F(PathsTest, FindsStoredNamesWhateverTheCase) {
    touch(fs::path(tmp) / "Data" / "WTH910.Dir");
    touch(fs::path(tmp) / "Data" / "Sub" / "house.HDF");
    const struct {
        const char* stored;
        std::string native;
    } cases[] = {
        {"C:\\DATA\\wth910.dir", tmp + "/Data/WTH910.Dir"},
        {"c:/data/WTH910.DIR", tmp + "/Data/WTH910.Dir"},
        {"C:\\\\Data\\\\sub\\HOUSE.hdf", tmp + "/Data/Sub/house.HDF"},
        {"C:\\DATA\\wth910.dir    ", tmp + "/Data/WTH910.Dir"},                // blank padding
        {"C:\\DATA\\", tmp + "/Data"},
        {"C:", tmp},
        // Past a missing component the rest is kept as given.
        {"C:\\data\\Missing\\WTH910.dir", tmp + "/Data/Missing/WTH910.dir"},
        {"C:\\DATA\\.\\wth910.dir", tmp + "/Data/./WTH910.Dir"},
        {"C:\\Data\\Sub\\..\\WTH910.DIR", tmp + "/Data/Sub/../WTH910.Dir"},
        {"no_such_folder\\File.TXT", "no_such_folder/File.TXT"},
    };
    for (const auto& c : cases) EXPECT_EQ(rt::resolve_path(c.stored), c.native) << c.stored;
    // A NUL ends a name held in a fixed text field.
    std::string field("C:\\data\\wth910.dir\0\0garbage   ", 29);
    EXPECT_EQ(rt::resolve_path(field), tmp + "/Data/WTH910.Dir");
    EXPECT_EQ(rt::resolve_path(""), "");
    EXPECT_EQ(rt::resolve_path("    "), "");
}

TEST_F(PathsTest, ExactNamePreferredElseFirstSortedVariant) {
    for (const char* n : {"abc", "Abc", "ABC"}) touch(fs::path(tmp) / "v" / n, n);
    EXPECT_EQ(rt::resolve_path("C:\\v\\Abc"), tmp + "/v/Abc");
    EXPECT_EQ(rt::resolve_path("C:\\v\\abc"), tmp + "/v/abc");
    EXPECT_EQ(rt::resolve_path("C:\\v\\aBc"), tmp + "/v/ABC");
}

// A name looked up again and again in an unchanged folder (a flag file that
// is not there) lists the folder once; an entry added or renamed changes the
// folder, so the next look-up lists it again and finds the new name.
TEST_F(PathsTest, FolderListingKeptWhileTheFolderIsUnchanged) {
    rt::reset_file_cache();
    rt::set_file_cache_settling(0);
    touch(fs::path(tmp) / "Data" / "WTH910.Dir");
    const std::string folder = tmp + "/Data";
    EXPECT_EQ(rt::resolve_path("C:\\Data\\Pendix.QOR"), folder + "/Pendix.QOR");
    EXPECT_EQ(rt::resolve_path("C:\\Data\\Pendix.QOR"), folder + "/Pendix.QOR");
    EXPECT_EQ(rt::file_cache_counts().listings, 1u);
    EXPECT_EQ(rt::file_cache_counts().listing_hits, 1u);
    EXPECT_FALSE(rt::file_exists("C:\\Data\\Pendix.QOR"));

    const struct {
        const char* what;
        std::function<void()> change;
        std::string found;
    } cases[] = {
        {"added under another case", [&] { touch(fs::path(folder) / "PENDIX.qor"); }, "/PENDIX.qor"},
        {"renamed to another case",
         [&] { fs::rename(fs::path(folder) / "PENDIX.qor", fs::path(folder) / "pendix.Qor"); }, "/pendix.Qor"},
        {"removed", [&] { fs::remove(fs::path(folder) / "pendix.Qor"); }, "/Pendix.QOR"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        // The folder's times move in steps: a change within the step of the
        // last listing would keep them.
        struct stat st {};
        ::stat(folder.c_str(), &st);
        k.change();
        struct timespec t[2] = {st.st_mtim, st.st_mtim};
        t[0].tv_sec = t[1].tv_sec = st.st_mtim.tv_sec + 10;
        ::utimensat(AT_FDCWD, folder.c_str(), t, 0);
        const auto before = rt::file_cache_counts();
        EXPECT_EQ(rt::resolve_path("C:\\Data\\Pendix.QOR"), folder + k.found);
        EXPECT_EQ(rt::file_cache_counts().listings, before.listings + 1);
    }
    // Settling: a folder changed within the settling time is listed at every
    // look-up.
    rt::set_file_cache_settling(60'000);
    touch(fs::path(folder) / "Other");
    const auto before = rt::file_cache_counts();
    rt::resolve_path("C:\\Data\\Marvex.QOR");
    rt::resolve_path("C:\\Data\\Marvex.QOR");
    EXPECT_EQ(rt::file_cache_counts().listings, before.listings + 2);
    rt::reset_file_cache();
}

TEST_F(PathsTest, DriveMapping) {
    touch(fs::path(tmp) / "q" / "File.txt");
    // A drive set nowhere is the root folder, as Z: is.
    unsetenv("RUVOVAR_DRIVE_Y");
    EXPECT_EQ(rt::resolve_path("Y:\\tmp"), "/tmp");
    EXPECT_EQ(rt::resolve_path("Z:\\tmp"), "/tmp");
    EXPECT_EQ(rt::resolve_path("\\tmp"), "/tmp");
    // The environment maps drives; set_drive_root overrides it.
    std::string q = tmp + "/q/";
    setenv("RUVOVAR_DRIVE_Y", q.c_str(), 1);
    EXPECT_EQ(rt::resolve_path("y:\\FILE.TXT"), tmp + "/q/File.txt");
    rt::set_drive_root('y', tmp);
    EXPECT_EQ(rt::resolve_path("Y:\\Q\\file.txt"), tmp + "/q/File.txt");
    rt::set_drive_root('Y', "");
    EXPECT_EQ(rt::resolve_path("Y:\\file.txt"), tmp + "/q/File.txt");
    unsetenv("RUVOVAR_DRIVE_Y");
}

TEST_F(PathsTest, ExistenceOfFilesAndFolders) {
    touch(fs::path(tmp) / "Data" / "WTH910.Dir");
    EXPECT_TRUE(rt::file_exists("C:\\data\\wth910.dir"));
    EXPECT_FALSE(rt::folder_exists("C:\\data\\wth910.dir"));
    EXPECT_TRUE(rt::folder_exists("C:\\DATA"));
    EXPECT_FALSE(rt::file_exists("C:\\DATA"));
    EXPECT_FALSE(rt::file_exists("C:\\data\\wth911.dir"));
    EXPECT_FALSE(rt::file_exists(""));
    EXPECT_FALSE(rt::folder_exists("C:\\nothing"));
}

// The existence answers come from the look-up itself (a name that exists as
// given and is not a link, a name its folder's listing does not hold): links
// are followed, and a name alone is looked for in the working folder.
TEST_F(PathsTest, ExistenceThroughLinksAndInTheWorkingFolder) {
    const fs::path data = fs::path(tmp) / "Data";
    touch(data / "WTH910.Dir");
    fs::create_directories(data / "Sub");
    fs::create_symlink(data / "WTH910.Dir", data / "ToFile");
    fs::create_symlink(data / "Sub", data / "ToFolder");
    fs::create_symlink(data / "Gone", data / "Dangling");
    const struct {
        const char* stored;
        bool file, folder;
    } cases[] = {
        {"C:\\Data\\ToFile", true, false},   {"C:\\data\\tofile", true, false},
        {"C:\\Data\\ToFolder", false, true}, {"C:\\Data\\Dangling", false, false},
        {"C:\\Data\\Sub", false, true},      {"C:\\Data\\Missing.QOR", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rt::file_exists(c.stored), c.file) << c.stored;
        EXPECT_EQ(rt::folder_exists(c.stored), c.folder) << c.stored;
    }
    const fs::path before = fs::current_path();
    fs::current_path(data);
    EXPECT_EQ(rt::resolve_path("wth910.DIR"), "WTH910.Dir");
    EXPECT_EQ(rt::resolve_path("Missing.QOR"), "Missing.QOR");
    EXPECT_TRUE(rt::file_exists("wth910.dir"));
    EXPECT_FALSE(rt::file_exists("Missing.QOR"));
    EXPECT_TRUE(rt::folder_exists("sub"));
    touch(data / "missing.qor");
    EXPECT_TRUE(rt::file_exists("Missing.QOR"));
    fs::current_path(before);
}

// The state a look-up hands back is the file's own, and only for a name
// met as given that is not a link (a case variant or a link is not known).
TEST_F(PathsTest, LookUpHandsBackTheStateOfANameMetAsGiven) {
    const fs::path data = fs::path(tmp) / "Data";
    touch(data / "WTH910.Dir", "twelve bytes");
    fs::create_symlink(data / "WTH910.Dir", data / "Link");
    const struct {
        const char* stored;
        std::string native;
        bool known;
    } cases[] = {
        {"C:\\Data\\WTH910.Dir", tmp + "/Data/WTH910.Dir", true},
        {"C:\\data\\wth910.dir", tmp + "/Data/WTH910.Dir", false},
        {"C:\\Data\\Link", tmp + "/Data/Link", false},
        {"C:\\Data\\Missing", tmp + "/Data/Missing", false},
    };
    for (const auto& c : cases) {
        struct stat st {};
        bool known = true;
        EXPECT_EQ(rt::resolve_path(c.stored, st, known), c.native) << c.stored;
        EXPECT_EQ(known, c.known) << c.stored;
        if (known) {
            EXPECT_TRUE(S_ISREG(st.st_mode));
            EXPECT_EQ(st.st_size, 12);
        }
    }
}

TEST_F(PathsTest, StoredFormLongestRootWins) {
    fs::create_directories(fs::path(tmp) / "sub" / "deep");
    rt::set_drive_root('D', tmp + "/sub/");
    EXPECT_EQ(rt::to_stored_path(tmp + "/sub/deep/x.txt"), "D:\\deep\\x.txt");
    EXPECT_EQ(rt::to_stored_path(tmp + "/sub"), "D:\\");
    EXPECT_EQ(rt::to_stored_path(tmp + "/subway/y"), "C:\\subway\\y");  // not under D's folder
    EXPECT_EQ(rt::to_stored_path(tmp + "/y.txt"), "C:\\y.txt");
    EXPECT_EQ(rt::to_stored_path("/usr/share/x"), "Z:\\usr\\share\\x");
    EXPECT_EQ(rt::to_stored_path("rel/x.txt"), "rel\\x.txt");
    for (std::string p : {tmp + "/sub/deep", tmp + "/sub", std::string("/usr/share")})
        EXPECT_EQ(rt::resolve_path(rt::to_stored_path(p)), p);
}

TEST_F(PathsTest, AtomicWriteReplacesWholeOrNothing) {
    fs::path target = fs::path(tmp) / "out.txt";
    ASSERT_TRUE(rt::write_file_atomic(target, "first\n"));
    EXPECT_EQ(slurp(target), "first\n");
    chmod(target.c_str(), 0640);
    ASSERT_TRUE(rt::write_file_atomic(target, std::string("second\0x", 8)));
    EXPECT_EQ(slurp(target), std::string("second\0x", 8));
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    // A target that cannot be replaced (a folder with a file in it) and a
    // missing folder: false, nothing changed, no temporary left behind.
    touch(fs::path(tmp) / "busy" / "keep.txt", "kept");
    EXPECT_FALSE(rt::write_file_atomic(tmp + "/busy", "lost"));
    EXPECT_EQ(slurp(fs::path(tmp) / "busy" / "keep.txt"), "kept");
    EXPECT_FALSE(rt::write_file_atomic(tmp + "/missing/out.txt", "lost"));
    EXPECT_FALSE(rt::write_file_atomic("", "lost"));
    int entries = 0;
    for (const auto& e : fs::directory_iterator(tmp)) {
        ++entries;
        EXPECT_TRUE(e.path().filename() == "out.txt" || e.path().filename() == "busy") << e.path();
    }
    EXPECT_EQ(entries, 2);
}

}  // namespace
