// Shared by the fuzz targets: one boot of the core per process on a private
// copy of the build's data folder (the program folder) with a private user
// data folder, quiet message boxes, whole-file writes (not flushed to the
// disk), and a check that stops the run with a message when a property
// fails.
#pragma once
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "qor/blocks.h"
#include "qor/blocks/all.h"
#include "qor/weather.h"
#include "qor/services.h"
#include "rt/files.h"
#include "rt/host.h"
#include "rt/paths.h"
#include "rt/units.h"

namespace fuzz {
namespace fs = std::filesystem;

// Message boxes answered with their default, nothing printed.
struct Quiet : host::MessageHandler {
    int message_box(const host::Message& m) override { return host::default_answer(m.buttons); }
};

// A property that does not hold: the run stops here (libFuzzer keeps the
// input that did it).
#define FUZZ_CHECK(cond)                                                                       \
    do {                                                                                       \
        if (!(cond)) {                                                                         \
            std::fprintf(stderr, "fuzz property failed: %s (%s:%d)\n", #cond, __FILE__, __LINE__); \
            std::abort();                                                                      \
        }                                                                                      \
    } while (0)

struct Folders {
    fs::path program, user;
};

inline void write_bytes(const fs::path& p, const uint8_t* data, size_t size) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
}
inline std::string read_bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::string stored(const fs::path& p) { return rt::to_stored_path(p.string()); }

// The folders of this process: a copy of the bundled data as the program
// folder (a target may replace one of its files) and an empty user folder.
inline const Folders& folders() {
    static const Folders f = [] {
        Folders r;
        std::string tmpl = (fs::temp_directory_path() / "ruvovar-fuzz-XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) std::abort();
        const fs::path base = tmpl;
        r.program = base / "program";
        r.user = base / "user";
        fs::copy(RUVOVAR_FUZZ_DATA, r.program, fs::copy_options::recursive);
        fs::create_directories(r.user);
        static Quiet quiet;
        host::set_handler(&quiet);
        // The files written are thrown away: not flushed to the disk.
        rt::set_synced_writes(false);
        // Removed at exit (the path is kept apart: the folders may be gone
        // by then).
        static const std::string* gone = new std::string(base.string());
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(*gone, ec);
        });
        return r;
    }();
    return f;
}

// Boots the core from scratch on the program folder and the user folder;
// the boot's status.
inline rt::int32 boot() {
    const Folders& f = folders();
    rt::unit_close_all();
    qor::reset_all_blocks();
    qor::reset_services();
    // The steps the readers need: the weather directory loaded at start-up
    // (the calculation areas' steps play no part in reading files).
    qor::install_weather_steps();
    qor::FILNAM.HOMEDIR = stored(f.program);
    qor::FILNAM.HFILES(7) = stored(f.user);
    qor::FILNAM.PRGVER = "9.34c";
    qor::DEVICE.IODFLT(23) = 2000;
    rt::int32 st = 0;
    qor::BOOTIT(st);
    return st;
}

// The bytes of a block, to compare whole blocks.
template <class B>
std::string bytes_of(const B& b) {
    return std::string(reinterpret_cast<const char*>(&b), sizeof b);
}

}  // namespace fuzz
