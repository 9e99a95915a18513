// A program run as a user runs it from a shell: its standard output and
// error together and its exit status, under a time limit so that a run that
// would block for ever ends the case instead of the test program.  Shared by
// the test programs that run `ruvovar`.
#pragma once
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace program_test {

struct Outcome {
    int rc = -1;
    std::string out;  // standard output and error together
};

// `program` run with `args` (already quoted), `env` ("NAME=value ...", may
// be empty) set for it, stopped after `seconds`.
inline Outcome run_program(const std::string& program, const std::string& args, const std::string& env = {},
                           int seconds = 60) {
    const std::string cmd = (env.empty() ? std::string() : env + " ") + "timeout " + std::to_string(seconds) + " \"" +
                            program + "\" " + args + " 2>&1";
    Outcome r;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, p)) r.out.append(buf, n);
    const int st = ::pclose(p);
    r.rc = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

}  // namespace program_test
