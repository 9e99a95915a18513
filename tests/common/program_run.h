// A program run as a user runs it from a shell: its standard output and
// error together and its exit status, under a time limit so that a run that
// would block for ever ends the case instead of the test program.  Shared by
// the test programs that run `ruvovar`.
#pragma once
#include <sys/wait.h>

#include <cstdio>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace program_test {

// What sets a run apart for the leak check: its command (the first option
// that is not a folder or the language) with its value where that is a
// word rather than a path (a report's kind, a station), and its language.
inline std::string options_of(const std::string& args) {
    std::istringstream in(args);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    auto value = [&](std::size_t i) {
        return i + 1 < words.size() && words[i + 1].rfind("--", 0) != 0 && words[i + 1].size() <= 20 &&
                       words[i + 1].find_first_of("/\"'%") == std::string::npos
                   ? " " + words[i + 1]
                   : std::string();
    };
    std::string command, language;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i].rfind("--", 0) != 0 || words[i] == "--data" || words[i] == "--user-data") continue;
        if (words[i] == "--language") language = value(i);
        else if (command.empty()) command = words[i] + value(i);
    }
    return command + ";" + language;
}

// The sanitizers' leak check ends the first run of each command (in each
// language) in a test program; the repeats (the failure, overlap, option
// and twin tests run one command hundreds of times) run without it, since
// it costs about a tenth of a second a run.  The environment, for the shell, that turns it off
// for a run of `args`, or nothing.
inline std::string leak_check_env(const std::string& args) {
    static std::mutex m;
    static std::set<std::string> seen;
    const std::lock_guard<std::mutex> lock(m);
    if (seen.insert(options_of(args)).second) return {};
    return "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\"";
}

struct Outcome {
    int rc = -1;
    std::string out;  // standard output and error together
};

// The shell command `cmd` run as it stands (its redirections its own):
// what it printed on standard output and its exit status.
inline Outcome run_shell(const std::string& cmd) {
    Outcome r;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, p)) r.out.append(buf, n);
    const int st = ::pclose(p);
    r.rc = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

// `program` run with `args` (already quoted), `env` ("NAME=value ...", may
// be empty) set for it, stopped after `seconds`.
inline Outcome run_program(const std::string& program, const std::string& args, const std::string& env = {},
                           int seconds = 60) {
    std::string vars = env.find("ASAN_OPTIONS") == std::string::npos ? leak_check_env(args) : std::string();
    if (!env.empty()) vars += (vars.empty() ? "" : " ") + env;
    return run_shell((vars.empty() ? std::string() : vars + " ") + "timeout " + std::to_string(seconds) + " \"" +
                     program + "\" " + args + " 2>&1");
}

// `program --wizard ANSWERS --save OUT` with the program folder `data` and
// the data folder `user` (all paths as the shell takes them, unquoted).
inline Outcome wizard_save(const std::string& program, const std::string& data, const std::string& user,
                           const std::string& answers, const std::string& out) {
    return run_program(program, "--data \"" + data + "\" --user-data \"" + user + "\" --wizard \"" + answers +
                                    "\" --save \"" + out + "\"",
                       "", 120);
}

}  // namespace program_test
