// wthgen: builds the bundled weather directory of the data folder from
// climate statistics (.stat) files.  Run by hand; its output is committed.
//
//   wthgen STAT_FOLDER DATA_FOLDER
//
// writes DATA_FOLDER/WTH910.Dir (the directory), DATA_FOLDER/WTH910.DAT
// (one 608-byte record per station) and DATA_FOLDER/Dat/NRC_NBC-DesTemps_2005.Dat
// (design temperatures).  Nothing is written unless every station was read.
#include "rt/std_common.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <rt/paths.h>

#include "station_data.h"

namespace {

const char* const kDirectory = "WTH910.Dir";
const char* const kDataFile = "WTH910.DAT";
const char* const kDesignFolder = "Dat";
const char* const kDesignFile = "NRC_NBC-DesTemps_2005.Dat";

// Checks a derived station against the limits the core relies on.
bool plausible(const wthgen::StationRecord& r, std::string& error) {
    // The result is simply whether error is still empty, so the caller must pass it in empty.
    // Checks don't stop at the first hit; when several fail, the last message is the one reported.
    double g = 0, t = 0, w = 0;
    for (int m = 0; m < 12; ++m) {
        g += r.global[m];
        // Absolute values keep cold and warm months from cancelling, so the sum is zero only if
        // the twelve temperatures are all zero.
        t += std::abs(r.temp[m]);
        w += r.wind[m];
        if (r.stdtmp[m] < 0.2f) error = "daily temperature spread below 0.2";
        // Both values are stored with two decimals, so a real excess is at least 0.01; the
        // half-step margin only absorbs float error. The wet-bulb check does the same with 0.05
        // for one decimal.
        if (r.difuse[m] > r.global[m] + 0.005f) error = "diffuse radiation above global";
        if (r.wbtemp[m] > r.temp[m] + 0.05f) error = "wet bulb above dry bulb";
    }
    if (g <= 0) error = "no global radiation";
    if (t <= 0) error = "no temperatures";
    if (w <= 0) error = "no wind";
    // Degree-days are stored as a whole number, so this rejects stations whose total rounds to 0.
    if (r.degday < 0.1f) error = "no degree-days";
    return error.empty();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: wthgen STAT_FOLDER DATA_FOLDER\n");
        return 2;
    }
    const std::filesystem::path stat_dir = argv[1], data_dir = argv[2];
    const auto& regions = wthgen::bundled_regions();
    const auto& stations = wthgen::bundled_stations();

    std::vector<wthgen::StationRecord> records;
    std::string data;
    bool ok = true;
    std::printf("%-3s %-16s %7s %7s %6s %6s %6s %5s\n", "no", "station", "lat", "HDD18", "DHDBT", "DCDBT",
                "DCWBT", "DGT");
    // A bad station clears ok and the loop goes on, so one run reports the problems of all
    // stations.
    for (std::size_t i = 0; i < stations.size(); ++i) {
        wthgen::StatFile s;
        std::string error;
        if (!wthgen::read_stat_file((stat_dir / stations[i].stat_file).string(), s, error)) {
            std::fprintf(stderr, "wthgen: %s\n", error.c_str());
            ok = false;
            continue;
        }
        const auto r = wthgen::derive_station(s);
        if (!plausible(r, error)) {
            std::fprintf(stderr, "wthgen: %s: %s\n", stations[i].english, error.c_str());
            ok = false;
            continue;
        }
        std::printf("%-3zu %-16s %7.2f %7.0f %6.1f %6.1f %6.1f %5.2f\n", i + 1, stations[i].english,
                    r.ctylat, r.degday, r.dhdbt, r.dcdbt, r.dcwbt, r.dgt);
        // Records and data grow together in station order. Their positions match the station list
        // only when no station was skipped, which the ok test below ensures before they are used.
        records.push_back(r);
        data += wthgen::record_bytes(r);
    }
    std::string directory, error;
    // The data file name goes into the directory's first line, so directory and records must be
    // written under matching names.
    if (ok && !wthgen::directory_text(regions, stations, kDataFile, directory, error)) {
        std::fprintf(stderr, "wthgen: %s\n", error.c_str());
        ok = false;
    }
    if (!ok) {
        std::fprintf(stderr, "wthgen: nothing written\n");
        return 1;
    }
    // With an error_code the call reports failure without throwing, and a folder that already
    // exists is not an error.
    std::error_code ec;
    std::filesystem::create_directories(data_dir / kDesignFolder, ec);
    if (ec) {
        std::fprintf(stderr, "wthgen: cannot create %s: %s\n", (data_dir / kDesignFolder).c_str(),
                     ec.message().c_str());
        return 1;
    }
    const std::string design = wthgen::design_text(stations, records);
    const struct {
        std::filesystem::path path;
        const std::string* content;
    } outputs[] = {{data_dir / kDataFile, &data},
                   {data_dir / kDirectory, &directory},
                   {data_dir / kDesignFolder / kDesignFile, &design}};
    // Files are written in array order and the first failure ends the run with status 1, leaving
    // later entries untouched.
    for (const auto& o : outputs) {
        if (!rt::write_file_atomic(o.path.string(), *o.content)) {
            std::fprintf(stderr, "wthgen: cannot write %s\n", o.path.c_str());
            return 1;
        }
        std::printf("wrote %s (%zu bytes)\n", o.path.c_str(), o.content->size());
    }
    return 0;
}
