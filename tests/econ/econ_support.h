// Shared set-up of the econ tests: the core fixture booted on the bundled
// data with the econ steps installed, and helpers for the text report and
// the fuel library.
#pragma once
#include <string>
#include <vector>

#include "core_test.h"
#include "qor/core.h"
#include "qor/econ.h"
#include "qor/report.h"

namespace econ_test {
using namespace coretest;
using namespace qor;

// Two houses compared with no inflation, tax or maintenance: each its price
// and its energy cost a year.
inline void two_houses(float escalation, float mortgage, int years, float price1, float energy1, float price2,
                       float energy2) {
    rt::int32 st = -5;
    ECOHND(6, st);
    ECODAT.CONDS(1) = escalation;
    ECODAT.CONDS(2) = 0;
    ECODAT.CONDS(3) = mortgage;
    ECODAT.ECOYRS(1) = years;
    ECODAT.HSEFLG(1) = ECODAT.HSEFLG(2) = 1;
    ECODAT.HSEPRM(1, 1) = price1;
    ECODAT.HSEPRM(1, 3) = energy1;
    ECODAT.HSEPRM(2, 1) = price2;
    ECODAT.HSEPRM(2, 3) = energy2;
}

// Over 20 years: house 1 at 100000 with 2400 a year of energy, house 2 at
// 130000 with 1200 a year (a simple payback of 30000 / 1200 = 25 years).
inline void two_houses(float escalation, float mortgage) {
    two_houses(escalation, mortgage, 20, 100000, 2400, 130000, 1200);
}

class EconTest : public CoreTest {
protected:
    std::unique_ptr<TempDir> work;
    void SetUp() override {
        CoreTest::SetUp();
        reset_econ();
        reset_report_driver();
        install_econ_steps();
        work = std::make_unique<TempDir>();
    }
    // Boots on a copy of the bundled data folder: the tests that write the
    // report file (in the data folder) must not share one.
    std::unique_ptr<TempDir> home;
    void boot_copy() {
        home = std::make_unique<TempDir>();
        copy_bundled(home->path);
        ASSERT_NE(boot(home->path), 0) << boot_info().message;
    }
    void TearDown() override {
        reset_econ();
        CoreTest::TearDown();
    }
    fs::path native(const std::string& name) const { return work->path / name; }
public:
    // The lines of the report file written last.
    static std::vector<std::string> report_lines_public() { return report_lines(); }
    std::string stored(const std::string& name) const { return rt::to_stored_path((work->path / name).string()); }
    static bool has_line(const std::vector<std::string>& lines, const std::string& part) {
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

protected:
    static std::vector<std::string> report_lines() {
        std::vector<std::string> out;
        std::istringstream in(read_file(report_file_path()));
        std::string l;
        while (std::getline(in, l)) {
            if (!l.empty() && l.back() == '\r') l.pop_back();
            out.push_back(l);
        }
        return out;
    }
    static std::vector<std::string> lines_of(const std::string& text) {
        std::vector<std::string> out;
        std::istringstream in(text);
        std::string l;
        while (std::getline(in, l)) {
            if (!l.empty() && l.back() == '\r') l.pop_back();
            out.push_back(l);
        }
        return out;
    }
    // Library entry i set from its parts.
    static void set_entry(int i, const std::string& code, const std::string& name, int type, int unit,
                          std::initializer_list<float> values) {
        FUELC02.FUELNAM(i) = code;
        FUELC02.FUELDOC(i) = name;
        FUELC01.FUELTYP(i) = type;
        FUELC01.FUELUNT(i) = unit;
        int j = 1;
        for (float v : values) FUELC01.FUELDAT(i, j++) = v;
        for (; j <= 10; ++j) FUELC01.FUELDAT(i, j) = 0;
    }
};

}  // namespace econ_test
