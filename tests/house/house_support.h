// Fixture and helpers of the house tests: a booted core with its texts, a
// temporary folder, a small weather directory, and raw file access.
#pragma once
#include <gtest/gtest.h>

#include "core_test.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "qor/blocks.h"
#include "qor/house.h"
#include "qor/services.h"
#include "records.h"
#include "rt/host.h"
#include "rt/paths.h"
#include "rt/units.h"

namespace house_test {

namespace fs = std::filesystem;

inline std::vector<char> file_bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
inline void put_bytes(const fs::path& p, const std::vector<char>& b) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(b.data(), std::streamsize(b.size()));
}

// In place of the weather handler's directory loading: the directory file
// named in HFILE1 is looked for through the path layer; when it exists it
// becomes the loaded directory (the stations fake_directory put in
// DIRWTH/DIRWTHC stay), otherwise the station count becomes 0.
inline void fake_directory_loader(rt::int32& status) {
    status = 0;
    const rt::int16 station = qor::RAWDAT.WTHRF;
    const rt::int16 region = qor::RAWDAT.WTHREG;
    const std::string stored = qor::FILNAM.HFILE1.trimmed();
    if (!stored.empty() && rt::file_exists(stored)) {
        qor::FILNAM.HFILES(6) = stored;
        status = 1;
    } else {
        qor::DIRWTH.NSTATN = 0;
    }
    qor::RAWDAT.WTHRF = 0;
    if (station > 0) qor::RAWDAT.WTHREG = region;
}

// The loader above, counting its calls (the count reset by the test).
inline rt::int32& directory_loads() {
    static rt::int32 n = 0;
    return n;
}
inline void counting_directory_loader(rt::int32& status) {
    ++directory_loads();
    fake_directory_loader(status);
}

// In place of the weather location loader: records each call (the mode
// and the file named in HFILE1) and loads nothing.
struct LocationCalls {
    int count = 0;
    int mode = 0;
    std::string file;
};
inline LocationCalls& location_calls() {
    static LocationCalls c;
    return c;
}
inline void fake_location_loader(const rt::int32& mode, rt::int32& status) {
    auto& c = location_calls();
    ++c.count;
    c.mode = mode;
    c.file = qor::FILNAM.HFILE1.trimmed();
    status = 0;
}

struct HouseTest : coretest::CoreTest {
    coretest::TempDir scratch;
    fs::path dir;
    static constexpr int kUnit = 31;

    void SetUp() override {
        coretest::CoreTest::SetUp();
        qor::reset_house_file_state();
        qor::set_weather_directory_loader(fake_directory_loader);
        qor::set_weather_location_loader(fake_location_loader);
        location_calls() = LocationCalls{};
        qor::FILNAM.HOMEDIR = rt::to_stored_path(bundled().string());
        boot(bundled());
        ASSERT_TRUE(qor::texts_loaded()) << "the core's language files did not load";
        qor::DEVICE.IODFLT(23) = 2000;
        qor::FILNAM.PRGVER = "9.34c";
        dir = scratch.path;
        script.h.shown.clear();
    }

    std::string stored(const fs::path& p) const { return rt::to_stored_path(p.string()); }

    // A weather directory of five stations in five regions, named in
    // upper case; the file `name` in `folder` stands for it on disk.
    void fake_directory(const fs::path& folder, const std::string& name = "WTH910.Dir") {
        fs::create_directories(folder);
        put_bytes(folder / name, {'d', 'i', 'r'});
        for (int i = 1; i <= 5; ++i) {
            qor::DIRWTHC.NAMCTY(i) = "STATION " + std::to_string(i);
            qor::DIRWTHC.FNAMCTY(i) = "STATION " + std::to_string(i);
            qor::DIRWTHC.REGONS(i) = "REGION " + std::to_string(i);
            qor::DIRWTHC.FREGONS(i) = "REGION " + std::to_string(i);
            qor::DIRWTH.CTYPTR(i) = i;
        }
        qor::DIRWTH.NSTATN = 5;
        qor::DIRWTH.NREGON = 5;
        qor::FILNAM.HFILES(6) = stored(folder / name);
    }

    // A house whose weather reference the directory of fake_directory holds.
    void name_station(int n) {
        qor::RAWDAT.WTHRF = rt::int16(n);
        qor::RAWDAT.WTHREG = rt::int16(n);
        qor::RAWCHR.CTYNAM = "STATION " + std::to_string(n);
    }

    // The records as the blocks stand, without the writer's preparation.
    int write_raw(const fs::path& p) {
        rt::OpenSpec s;
        s.file = p.string();
        s.access = rt::Access::Stream;
        s.form = rt::Form::Unformatted;
        s.status = rt::OpenStatus::Replace;
        s.action = rt::Action::Write;
        if (int st = rt::unit_open(kUnit, s)) return st;
        qor::hdf::StreamOut d{kUnit};
        rt::FText<5> v = qor::FILNAM.PRGVER;
        rt::int16 n = 900;
        int st = qor::hdf::version_record(d, v, n);
        qor::hdf::Context c;
        c.version = v;
        if (st == 0) st = qor::hdf::house_records(d, c);
        rt::unit_close(kUnit);
        return st;
    }

    // Writer and reader through the handler.
    int save(const fs::path& p) {
        qor::FILNAM.HFILE1 = stored(p);
        rt::int32 st = 0;
        qor::HSEHND(3, st);
        return st;
    }
    int load(const fs::path& p) {
        qor::FILNAM.HFILE1 = stored(p);
        rt::int32 st = 0;
        qor::HSEHND(2, st);
        return st;
    }
    // The loader alone on the open file: its status (0 = read).
    int inbufs(const fs::path& p) {
        rt::OpenSpec s;
        s.file = p.string();
        s.access = rt::Access::Stream;
        s.form = rt::Form::Unformatted;
        s.status = rt::OpenStatus::Old;
        s.action = rt::Action::Read;
        if (int st = rt::unit_open(kUnit, s)) return st;
        rt::int32 st = 0;
        qor::INBUFS(kUnit, st);
        rt::unit_close(kUnit);
        return st;
    }

    bool box_contains(const std::string& s) const {
        for (auto& m : script.h.shown)
            if (m.text.find(s) != std::string::npos) return true;
        return false;
    }
};

// Bytes of every item of a record list, each item kept apart.
inline std::vector<std::string> item_bytes(const std::vector<std::vector<qor::hdf::Item>>& recs, const void* skip_lo,
                                           const void* skip_hi) {
    std::vector<std::string> out;
    for (auto& r : recs)
        for (auto& i : r) {
            if (i.p >= skip_lo && i.p < skip_hi) continue;
            out.emplace_back(static_cast<const char*>(i.p), i.n);
        }
    return out;
}

}  // namespace house_test
