// A stand-in for ESP-r's simulator: started as "bps -mode text -file X.cfg
// -p def silent" in a cfg folder, it checks the configuration file as the
// simulator reads it (its first line, the results file of the first set),
// notes what it was given in "fake_bps.args", and writes the results file.
// FAKE_BPS_MODE picks a failure: "nosave" (ends with 0, saves nothing),
// "exit3" (ends with 3), "hang" (never ends), "crash" (ends by a signal).
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    const char* m = std::getenv("FAKE_BPS_MODE");
    const std::string mode = m ? m : "";
    {
        std::ofstream args("fake_bps.args");
        for (int i = 1; i < argc; ++i) args << (i > 1 ? " " : "") << argv[i];
        args << "\n";
        char cwd[4096];
        args << (getcwd(cwd, sizeof cwd) ? cwd : "?") << "\n";
        for (const char* old : {"out.xml", "output.xml", "test_output.html"})
            if (std::ifstream(old)) args << "stale " << old << "\n";
    }
    if (mode == "hang")
        for (;;) pause();
    if (mode == "crash") std::raise(SIGKILL);
    if (mode == "exit3") return 3;
    if (argc != 8 || std::string(argv[1]) != "-mode" || std::string(argv[3]) != "-file") {
        std::cerr << "bps: bad arguments\n";
        return 2;
    }
    std::ifstream cfg(argv[4]);
    std::string line, results;
    if (!std::getline(cfg, line) || line != "* CONFIGURATION3.0") {
        std::cerr << "bps: " << argv[4] << " is not a configuration file\n";
        return 1;
    }
    while (std::getline(cfg, line))
        if (line.rfind("*sblr ", 0) == 0 && results.empty()) results = line.substr(6);
    if (mode == "nosave") {
        std::cout << "Simulation complete\n";
        return 0;
    }
    if (results.empty()) {
        std::cerr << "bps: no results file named\n";
        return 1;
    }
    std::ofstream(results) << "results of " << argv[4] << "\n";
    std::cout << "Simulation results saved in " << results << "\n";
    return 0;
}
