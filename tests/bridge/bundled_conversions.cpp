// The bundled houses converted both ways by `ruvovar`, each in a process of
// its own as a user runs it: every house data file to a house file and
// back, and that house data file to a house file again; the bundled house
// file to a house data file and back.  Every file made is pinned by its
// size and a hash of its bytes (the build's data folder, which the house
// files name, read as "<DATA>"), so that a change of the transfers that
// moves one byte of a bundled house's conversion shows here.  A change
// that means to move them prints the lines to pin instead.
#include "test_common.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "file_bytes.h"

namespace {
namespace fs = std::filesystem;

using testfiles::read_bytes;

std::string q(const fs::path& p) { return "'" + p.string() + "'"; }

// The bytes with every text that starts with the data folder's path read
// as starting with "<DATA>": its length before it (one byte, or 0xFF and
// two bytes) told again.
std::string without_data_folder(std::string b, const std::string& folder) {
    const std::string mark = "<DATA>";
    for (std::size_t at = b.find(folder); at != std::string::npos; at = b.find(folder, at + 1)) {
        std::size_t head = 0, length = 0;
        if (at >= 3 && (unsigned char)b[at - 3] == 0xFF) {
            head = 3, length = (unsigned char)b[at - 2] | (std::size_t((unsigned char)b[at - 1]) << 8);
        } else if (at >= 1) {
            head = 1, length = (unsigned char)b[at - 1];
        }
        if (head == 0 || length < folder.size() || at + length > b.size()) continue;
        const std::string text = mark + b.substr(at + folder.size(), length - folder.size());
        std::string prefix;
        if (text.size() < 0xFF) {
            prefix = std::string(1, char(text.size()));
        } else {
            prefix = std::string(1, char(0xFF)) + char(text.size() & 0xFF) + char(text.size() >> 8);
        }
        b.replace(at - head, head + length, prefix + text);
        at = at - head + prefix.size();
    }
    return b;
}

// The bytes with the data folder in the core's form ("Z:\\work\\..."), which
// the house data file keeps in fields of a fixed width, read as "<DATA>":
// the field keeps its width (the blanks after the path make up the
// difference), so that the bytes are the same in every build folder.
std::string without_core_data_folder(std::string b, const std::string& folder) {
    std::string core = "Z:" + folder;
    std::replace(core.begin(), core.end(), '/', '\\');
    const std::string mark = "<DATA>";
    for (std::size_t at = b.find(core); at != std::string::npos; at = b.find(core, at + 1)) {
        std::size_t end = at + core.size();
        while (end < b.size() && b[end] != ' ' && b[end] != '\0') ++end;
        std::string path = mark + b.substr(at + core.size(), end - at - core.size());
        std::size_t blanks = 0;
        while (end + blanks < b.size() && b[end + blanks] == ' ') ++blanks;
        const std::size_t width = end - at + blanks;
        if (path.size() > width) continue;
        path.resize(width, ' ');
        b.replace(at, width, path);
    }
    return b;
}

// The bytes with the date and time the generator built a bundled house
// ("Wizard v9.34c   2026-12-30   04:26:35", kept in its notes) read as
// zeros: the bundled houses are made when the program is built.
std::string without_build_time(std::string b) {
    static const std::regex stamp("(Wizard [^ ]*   )[0-9]{4}-[0-9]{2}-[0-9]{2}   [0-9]{2}:[0-9]{2}:[0-9]{2}");
    return std::regex_replace(b, stamp, "$1" "0000-00-00   00:00:00");
}

std::uint64_t fnv1a(const std::string& b) {
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : b) h = (h ^ c) * 1099511628211ull;
    return h;
}

struct Pin {
    std::size_t size;
    std::uint64_t hash;
};

// The files each conversion makes, by name: <house>.hse from the bundled
// house data file, <house>.back.hdf from it, <house>.back2.hse from that;
// Reference.fromhse.hdf from the bundled house file and
// Reference.fromhse.hse from that.
const std::map<std::string, Pin> kPins = {
#include "bundled_conversions.pins"
};

}  // namespace

TEST(BundledConversions, EveryBundledHouseConvertsToTheSameBytes) {
    const fs::path data = RUVOVAR_TEST_DATA;
    const fs::path dir = fs::temp_directory_path() / ("ruvovar_bundled_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "home");
    const std::string env = "HOME=" + q(dir / "home") + " ";
    auto run = [&](const char* option, const fs::path& in, const fs::path& out) {
        const std::string cmd =
            env + q(RUVOVAR_BIN) + " " + option + " " + q(in) + " --save " + q(out) + " >/dev/null 2>&1";
        EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    };
    const char* houses[] = {"Crawl1v.Hdf",   "House1.Hdf",           "OldBrick.Hdf", "QuickUpgrade.hdf",
                            "Reference.hdf", "ReferenceUpgraded.hdf", "RptTest.Hdf"};
    std::vector<std::string> made;
    for (const char* h : houses) {
        const std::string stem = fs::path(h).stem().string();
        run("--to-hse", data / h, dir / (stem + ".hse"));
        run("--to-hdf", dir / (stem + ".hse"), dir / (stem + ".back.hdf"));
        run("--to-hse", dir / (stem + ".back.hdf"), dir / (stem + ".back2.hse"));
        made.insert(made.end(), {stem + ".hse", stem + ".back.hdf", stem + ".back2.hse"});
    }
    run("--to-hdf", data / "Reference.hse", dir / "Reference.fromhse.hdf");
    run("--to-hse", dir / "Reference.fromhse.hdf", dir / "Reference.fromhse.hse");
    made.insert(made.end(), {"Reference.fromhse.hdf", "Reference.fromhse.hse"});

    std::string folder = data.string();
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    std::ostringstream pins;
    bool moved = false;
    for (const std::string& name : made) {
        const std::string bytes =
            without_build_time(without_core_data_folder(without_data_folder(read_bytes(dir / name), folder), folder));
        const Pin got{bytes.size(), fnv1a(bytes)};
        pins << "    {\"" << name << "\", {" << got.size << ", 0x" << std::hex << got.hash << std::dec << "ull}},\n";
        const auto want = kPins.find(name);
        ASSERT_FALSE(bytes.empty()) << name << " was not made";
        if (want == kPins.end() || want->second.size != got.size || want->second.hash != got.hash) {
            moved = true;
            ADD_FAILURE() << name << " is not the bytes pinned";
        }
    }
    // The house file made back is the house file made first.
    for (const char* h : houses) {
        const std::string stem = fs::path(h).stem().string();
        EXPECT_TRUE(read_bytes(dir / (stem + ".hse")) == read_bytes(dir / (stem + ".back2.hse"))) << stem;
    }
    if (moved) std::cout << "The conversions' pins (tests/bridge/bundled_conversions.pins):\n" << pins.str();
    std::error_code ec;
    fs::remove_all(dir, ec);
}
