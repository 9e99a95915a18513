// Helpers of the HTML report library's tests: a scratch folder and whole
// file reads and writes.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace htmltest {
namespace fs = std::filesystem;

// Gives the report tests binary whole-file reads and writes, so line ends stay as they are, and a
// scratch folder that removes itself; a file that cannot be opened reads as empty text.
inline std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}
inline void write_file(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
}

struct TempDir {
    fs::path path;
    TempDir() {
        std::string tmpl = (fs::temp_directory_path() / "ruvovar-html-XXXXXX").string();
        // mkdtemp fills in the X's in place, so it needs this writable copy.
        char* made = ::mkdtemp(tmpl.data());
        if (!made) throw std::runtime_error("no scratch folder");
        path = made;
    }
    ~TempDir() {
        std::error_code ec;
        // The error_code form keeps a failed removal from throwing out of the destructor.
        fs::remove_all(path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::string operator/(const std::string& name) const { return (path / name).string(); }
};

}  // namespace htmltest
