// Shared set-up of the calculation-control tests: a booted core on a copy
// of the bundled data, a house on a bundled station, and a monthly balance
// with fixed outputs installed in place of the real one.
#pragma once
#include <cstring>
#include <functional>
#include <vector>

#include "core_test.h"
#include "qor/calc.h"
#include "qor/econ.h"
#include "qor/house.h"
#include "qor/report.h"
#include "qor/weather.h"

namespace calctest {
using namespace coretest;

// A block's bytes, to compare a block before and after.
template <class B>
std::vector<unsigned char> bytes_of(const B& b) {
    std::vector<unsigned char> v(sizeof(B));
    std::memcpy(v.data(), &b, sizeof(B));
    return v;
}

// What the fixed balance writes: monthly total air change by ventilation
// type (1 none, other the added ventilation), the furnace energy, and
// whether the run succeeds.
struct FixedBalance {
    float ach_none = 0.2f;
    float ach_vent = 0.35f;
    float furnace_kwh = 20000.0f;
    int calls = 0;
    int fail_from_call = 0;  // > 0: this call and later ones leave no result
    std::function<void()> after;  // runs after the summary of a run with a result
};
inline FixedBalance& fixed() {
    static FixedBalance f;
    return f;
}

inline void fixed_balance() {
    using namespace qor;
    auto& f = fixed();
    ++f.calls;
    CALZER();
    if (f.fail_from_call > 0 && f.calls >= f.fail_from_call) return;
    const float ach = RAWDAT.VNTTYP == 1 ? f.ach_none : f.ach_vent;
    for (int m = 1; m <= 12; ++m) {
        CALDAT.AACHR(1, m) = 0.1f;
        CALDAT.AACHR(2, m) = ach + 0.01f * float(m == 1 || m == 2 ? 0 : 1);
        HEATPM.FURNEN(m) = f.furnace_kwh / 12.0f;
    }
    HEATPM.FURNEN(13) = f.furnace_kwh;
    rt::int32 st = 0;
    ANNSUM(st);
    if (st == 0) {
        RAWDAT.GENDES(13) = 1;
        RAWDAT.GENDES(61) = 1;
    }
    if (f.after) f.after();
}

class ControlTest : public CoreTest {
protected:
    TempDir home;
    void SetUp() override {
        CoreTest::SetUp();
        qor::reset_house_file_state();
        qor::reset_weather();
        qor::reset_calc_steps();
        qor::reset_annual_summary();
        qor::reset_run_fan_powers();
        qor::reset_report_driver();
        fixed() = FixedBalance{};
        copy_bundled(home.path);
        ASSERT_NE(boot(home.path), 0) << qor::boot_info().message;
        qor::install_calc_steps();
        qor::set_annual_balance(&fixed_balance);
        qor::FILNAM.PRGVER = "9.34c";
        qor::DEVICE.IODFLT(23) = 2000;
    }
    void TearDown() override {
        qor::reset_calc_steps();
        qor::set_new_house_reset(nullptr);
        qor::set_after_house_load(nullptr);
        qor::set_before_house_save(nullptr);
        qor::set_default_fuel_rates(nullptr);
        CoreTest::TearDown();
    }
    // A new house on the first station of the bundled directory, named as
    // a file in the data folder.
    void station_house() {
        qor::NEWHSE();
        auto& R = qor::RAWDAT;
        R.WTHRF = 1;
        R.WTHREG = rt::int16(qor::DIRWTH.CTYPTR(1));
        rt::int32 st = -1;
        qor::LODWTH(1, st);
        ASSERT_EQ(st, 0);
        R.HSEVOL = 400.0f;
        R.SPDWSQ(1) = 2;
        qor::RAWCHR.HSEID0(1) = "Test client";
        qor::FILNAM.HFILES(1) = rt::to_stored_path((home.path / "house.hdf").string());
        qor::DEVICE.IODFLT(5) = 0;  // no text report
    }
    // Files of the data folder whose name begins with `prefix`.
    int files_named(const std::string& prefix) const {
        int n = 0;
        for (auto& e : fs::directory_iterator(home.path))
            if (e.path().filename().string().rfind(prefix, 0) == 0) ++n;
        return n;
    }
};

}  // namespace calctest
