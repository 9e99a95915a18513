// The program run as a user runs it, for the tests of the reports it
// writes: one run in a user's data folder of its own, on the build's data
// folder.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core_test.h"
#include "../common/program_run.h"

#ifdef RUVOVAR_BIN
namespace reports_run {
namespace fs = std::filesystem;

// One program run in the user's data folder `user`; its output in `out`.
inline int run(const fs::path& user, const std::string& args, std::string* out = nullptr) {
    const fs::path log = user / "run.log";
    fs::create_directories(user);
    const std::string cmd = program_test::leak_check_env(args) + " \"" + RUVOVAR_BIN + "\" --data \"" + RUVOVAR_TEST_DATA +
                            "\" --user-data \"" + user.string() + "\" " + args + " > \"" + log.string() + "\" 2>&1";
    const int rc = std::system(cmd.c_str());
    if (out) *out = coretest::read_file(log);
    return rc;
}

// A file of the build's data folder.
inline std::string data(const std::string& name) { return std::string(RUVOVAR_TEST_DATA) + "/" + name; }
}  // namespace reports_run
#endif
