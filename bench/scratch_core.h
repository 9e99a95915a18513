// The core booted as the programs boot it, on a scratch copy of the bundled
// program folder (its program and data folders both the copy), with message
// boxes answered silently.  Shared by the benchmark programs.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

#include "qor/blocks.h"
#include "qor/blocks/all.h"
#include "qor/core.h"
#include "rt/host.h"
#include "rt/paths.h"

namespace bench {

// The texts of the message boxes since it was last cleared, one after the
// other (what a failed calculation said).
inline std::string& messages() {
    static std::string text;
    return text;
}

class Silent : public host::MessageHandler {
public:
    int message_box(const host::Message& m) override {
        messages() += (messages().empty() ? "" : " / ") + m.text;
        return host::default_answer(m.buttons);
    }
};

// Boots the core on `folder` as its program and data folder.
inline void boot_core(const std::filesystem::path& folder) {
    qor::FILNAM.HFILES(7) = rt::to_stored_path(folder.string());
    qor::FILNAM.HOMEDIR = qor::FILNAM.HFILES(7).view();
    qor::FILNAM.APPNAME = "RUVOVAR";
    qor::FILNAM.PRGVER = "9.34c";
    qor::DEVICE.IODFLT(23) = 2000;
    qor::install_core_steps();
    rt::int32 st = 0;
    qor::BOOTIT(st);
}

// Copies `data` into a new temporary folder, boots the core on it and
// returns the folder (the caller removes it).
inline std::filesystem::path boot_on_scratch_copy(const std::string& data) {
    namespace fs = std::filesystem;
    static Silent silent;
    host::set_handler(&silent);
    std::string tmpl = (fs::temp_directory_path() / "ruvovar-bench-XXXXXX").string();
    const fs::path folder = ::mkdtemp(tmpl.data());
    fs::copy(data, folder, fs::copy_options::recursive);
    boot_core(folder);
    return folder;
}

}  // namespace bench
