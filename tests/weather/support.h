// Helpers of the weather tests: a clean core per test booted on the build's
// data folder (or a copy of it), scratch folders, and small fixture files.
#pragma once
#include <cstdio>

#include "core_test.h"
#include "qor/report.h"
#include "qor/weather.h"
#include "qor/weather/solar_surfaces.h"

namespace wtest {
namespace fs = std::filesystem;

using coretest::read_file;
using coretest::TempDir;
using coretest::write_file;

// Element by element equality of two arrays of the same shape.
template <class A>
bool same_array(const A& a, const A& b) {
    auto i = a.begin(), j = b.begin();
    for (; i != a.end(); ++i, ++j)
        if (!(*i == *j)) return false;
    return true;
}

inline std::string stored(const fs::path& p) { return rt::to_stored_path(p.string()); }

// Each test starts from blocks and services as at load, with scripted
// message boxes.
class CoreTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        coretest::CoreTest::SetUp();
        qor::reset_weather();
        qor::reset_report_driver();
    }
    void boot(const fs::path& home) { ASSERT_NE(coretest::CoreTest::boot(home), 0) << qor::boot_info().message; }
    // The bundled directory, loaded through the weather handler from a
    // copy of the data folder (the handler rewrites CONFIG.QOR there).
    void load_bundled_directory(const fs::path& home) {
        copy_bundled(home);
        boot(home);
        qor::FILNAM.HFILE1 = stored(home / "WTH910.DIR");
        rt::int32 st = -1;
        qor::WTHAND(11, st);
        ASSERT_EQ(st, 1);
    }
    // Loads directory station s (its own region) into PARM.
    rt::int32 load_station(int s) {
        qor::RAWDAT.WTHRF = rt::int16(s);
        qor::RAWDAT.WTHREG = rt::int16(qor::DIRWTH.CTYPTR(s));
        rt::int32 st = -1;
        qor::LODWTH(1, st);
        return st;
    }
};

// A user weather file: line 1 and the seven monthly lines, in the file's
// columns.  The monthly values are written F6.1 (F6.2 for the first two).
struct UserFile {
    std::string name = "Testville", region = "Ontario";
    double dhdbt = -25.0, dgt = 7.5, degday = 4500, lat = 45.3, dcdbt = 30.0, dcwbt = 23.0, findex = 0.6;
    std::string letter = "M";
    double series[7][12] = {
        {5.6, 9.4, 13.3, 18.4, 20.7, 21.4, 21.5, 18.8, 14.0, 8.9, 5.3, 4.0},        // GLOBAL
        {2.9, 4.3, 6.9, 8.2, 8.9, 8.9, 7.8, 7.4, 5.5, 4.1, 2.7, 2.4},              // DIFUSE
        {-10.5, -8.4, -0.5, 6.4, 14.3, 19.3, 20.7, 20.2, 14.8, 8.5, 1.7, -4.5},    // TEMP
        {-11.3, -9.4, -2.4, 3.2, 9.9, 14.9, 16.9, 16.7, 12.0, 6.1, -0.1, -5.6},    // WBTEMP
        {14.8, 14.4, 14.8, 14.0, 12.6, 11.5, 10.4, 9.7, 10.4, 11.9, 13.3, 14.4},   // WIND
        {3.3, 3.2, 3.0, 2.8, 2.6, 2.4, 2.4, 2.4, 2.6, 2.8, 3.0, 3.1},              // STDTMP
        {4.7, 5.2, 5.2, 6.2, 6.6, 6.1, 5.7, 5.6, 5.8, 5.1, 4.0, 4.2},              // TMPAMP
    };
    std::string text() const {
        char f[64];
        std::string out;
        auto add = [&](const char* fmt, double v) {
            std::snprintf(f, sizeof f, fmt, v);
            out += f;
        };
        std::snprintf(f, sizeof f, "%-20.20s%-20.20s", name.c_str(), region.c_str());
        out += f;
        add("%6.1f", dhdbt);
        add("%6.2f", dgt);
        add("%6.0f.", degday);  // F7.0
        add("%7.2f", lat);
        add("%6.1f", dcdbt);
        add("%6.1f", dcwbt);
        add("%5.2f", findex);
        out += letter + "\n";
        for (int k = 0; k < 7; ++k) {
            for (int m = 0; m < 12; ++m) add(k < 2 ? "%6.2f" : "%6.1f", series[k][m]);
            out += "\n";
        }
        return out;
    }
};

}  // namespace wtest
