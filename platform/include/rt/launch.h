// Starts an outside program and waits for it: from an argument list (never
// through a shell), in a given working folder (the process's own current
// folder is left alone), with its output and error written to files, and a
// time limit after which its whole process group is stopped.
#pragma once
#include <string>
#include <vector>

namespace rt {

struct LaunchRequest {
    std::string program;            // absolute path of the program file
    std::vector<std::string> args;  // arguments after the program's name
    std::string working_folder;     // the program's current folder
    std::string output_path;        // its standard output goes here
    std::string error_path;         // its standard error goes here
    double time_limit_seconds = 3600;
};

enum class LaunchStatus {
    exited,         // ended by itself: exit_code holds its status
    not_started,    // could not be started: error says why
    signalled,      // ended by a signal: signal holds it
    timed_out,      // outlived the time limit and was stopped
};

struct LaunchResult {
    LaunchStatus status = LaunchStatus::not_started;
    int exit_code = 0;
    int signal = 0;
    std::string error;
};

// Empty when `path` names a program that may be started (an absolute path
// to an existing regular file the user may execute); otherwise why not.
std::string program_problem(const std::string& path);

LaunchResult run_program(const LaunchRequest& req);

}  // namespace rt
