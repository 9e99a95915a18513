// A stand-in for ESP-r's simulator: started as "bps -mode text -file X.cfg
// -p def silent" in a cfg folder, it checks the configuration file as the
// simulator reads it (its first line, the results file of the first set),
// notes what it was given in "fake_bps.args", and writes the results file.
// FAKE_BPS_MODE picks a failure: "nosave" (ends with 0, saves nothing),
// "exit3" (ends with 3), "hang" (never ends), "crash" (ends by a signal),
// "session" (never ends, with a child in a session of its own).
// FAKE_BPS_REPORTS=1 also writes the report pages a run with an input.xml
// gives ("test_output.html", and "out.xml" of the fuel cell).
// FAKE_BPS_STRICT=1 makes it refuse a model the real simulator could not
// read (see below).  FAKE_BPS_HEATING=GJ (and FAKE_BPS_COOLING=GJ) also
// writes the annual summary a run with an input.xml gives ("out.summary":
// the heating and cooling supplied to all zones).
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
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
    if (mode == "session") {
        // A child in a session of its own (out of the simulator's process
        // group), its number in "fake_bps.child"; both wait for ever.
        const pid_t child = fork();
        if (child == 0) {
            setsid();
            std::ofstream("fake_bps.child") << getpid() << "\n";
            for (;;) pause();
        }
        for (;;) pause();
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
    // FAKE_BPS_STRICT=1: before it starts, check what the real simulator
    // needs: the simulation sets ("*sps", the set named by "-p", its
    // "*sblr"), every file the configuration names, the standard databases
    // and the climate file among them.
    const char* st = std::getenv("FAKE_BPS_STRICT");
    const bool strict = st && std::string(st) == "1";
    bool sps = false, setFound = false;
    std::string problem;
    static const char* kFileKeys[] = {"*opr", "*geo", "*con", "*tmc", "*bsm", "*cnn", "*ctl", "*hvac", "*dhw",
                                      "*mvnt", "*aim", "*gshp", "*pnt", "*prm", "*mlc", "*opt", "*prs", "*evn",
                                      "*clm", "*pdb"};
    while (std::getline(cfg, line)) {
        if (line.rfind("*sblr ", 0) == 0 && results.empty()) results = line.substr(6);
        if (line.rfind("*sps ", 0) == 0) sps = true;
        if (sps && line.find("# period & name") != std::string::npos) {
            std::istringstream l(line);
            int a, b, c, d;
            std::string name;
            if (l >> a >> b >> c >> d >> name && name == argv[6]) setFound = true;
        }
        std::istringstream l(line);
        std::string key, value;
        l >> key >> value;
        for (const char* k : kFileKeys)
            if (key == k && problem.empty() && !std::ifstream(value)) problem = "missing " + key + " " + value;
    }
    if (strict) {
        if (!sps) problem = "no simulation sets";
        else if (!setFound) problem = std::string("no simulation set named ") + argv[6];
        else if (results.empty()) problem = "no results file named";
        if (!problem.empty()) {
            std::cerr << "bps: " << problem << "\n";
            return 1;
        }
    }
    if (mode == "nosave") {
        std::cout << "Simulation complete\n";
        return 0;
    }
    if (results.empty()) {
        std::cerr << "bps: no results file named\n";
        return 1;
    }
    std::ofstream(results) << "results of " << argv[4] << "\n";
    if (const char* r = std::getenv("FAKE_BPS_REPORTS"); r && std::string(r) == "1") {
        std::ofstream("test_output.html") << "<html><body><h1>Simulation results of " << argv[4] << "</h1></body></html>\n";
        std::ofstream("out.xml") << "<results><fuel_cell>results of " << argv[4] << "</fuel_cell></results>\n";
    }
    if (const char* heat = std::getenv("FAKE_BPS_HEATING")) {
        const char* cool = std::getenv("FAKE_BPS_COOLING");
        std::ofstream("out.summary") << "building/all_zones/supplied_energy/cooling::AnnualTotal "
                                     << (cool ? cool : "0.000000") << " (GJ)\n"
                                     << "building/all_zones/supplied_energy/heating::AnnualTotal " << heat
                                     << " (GJ)\n";
    }
    // The real simulator reports its results in these words.
    std::cout << "Saved building result-set 1 in " << results << "\n";
    return 0;
}
