// A small house for the balance tests, filled straight into the blocks as
// the house checks would leave it, on a station of the bundled weather
// directory.
#pragma once
#include <cmath>

#include "balance_internal.h"
#include "core_test.h"
#include "qor/calc.h"
#include "qor/house.h"
#include "qor/weather.h"

namespace baltest {
using namespace qor;

// Ottawa's number in the bundled weather list.
constexpr int kOttawa = 13;

class BalanceTest : public coretest::CoreTest {
protected:
    std::unique_ptr<coretest::TempDir> home;

    void SetUp() override {
        coretest::CoreTest::SetUp();
        reset_weather();
        reset_balance();
    }
    void TearDown() override {
        reset_balance();
        coretest::CoreTest::TearDown();
    }

    // Boots on a copy of the bundled data folder and loads its weather
    // directory.
    void boot_with_weather(bool log = false) {
        home = std::make_unique<coretest::TempDir>();
        copy_bundled(home->path);
        if (log) {
            reset_winmsg();
            coretest::write_file(home->path / "ROutStr.Qor", "\n");
        }
        ASSERT_NE(boot(home->path), 0) << boot_info().message;
        FILNAM.HFILE1 = rt::to_stored_path((home->path / "WTH910.DIR").string());
        rt::int32 st = -1;
        WTHAND(11, st);
        ASSERT_EQ(st, 1);
    }
    // Loads directory station s into PARM (0 on success).
    rt::int32 load_station(int s) {
        RAWDAT.WTHRF = rt::int16(s);
        RAWDAT.WTHREG = rt::int16(DIRWTH.CTYPTR(s));
        rt::int32 st = -1;
        LODWTH(1, st);
        return st;
    }
    int stations() const { return DIRWTH.NSTATN; }
    std::string diagnostics_log() {
        reset_winmsg();
        return coretest::read_file(home->path / "ROutStr.Txt");
    }

public:
    // The fixture house: a bungalow of 100 m2 on a slab-free, basement-free
    // floor (no foundation), gas furnace and gas hot water, no mechanical
    // ventilation, no cooling.
    static void fill_house() {
        NEWHSE();
        auto& R = RAWDAT;
        auto& C = CALDAT;
        R.TMAIN = 21.0f;
        R.TBSMNT = 19.0f;
        R.GENDAT(10) = 22.0f;     // indoor design temperature
        R.GENDAT(117) = 1.0f;     // design-load factor
        R.GENDAT(15) = 1.5f;      // soil depth
        R.GENDAT(4) = 0.0f;       // no attic
        R.HSEVOL = 400.0f;
        C.VolHse = 400.0f;
        C.EffMF = 0.5f;
        R.GENDES(4) = 2;
        R.GENDES(15) = 2;
        R.GENDES(14) = 10;
        R.ATTINT(7) = 10;
        R.GENDES(12) = 7;
        R.GENDES(1) = 1;
        R.GENDES(43) = 1;
        R.GENDES(42) = 1;
        R.GENDES(103) = 0;
        // Ceiling, main walls, an exposed floor, two windows.
        C.ARNET(1) = C.AREA(1) = 100.0f;
        C.RVALUE(1) = 7.0f;
        R.ATTICC(5) = 100.0f / 7.0f;
        C.ARNET(2) = C.AREA(2) = 150.0f;
        C.RVALUE(2) = 3.0f;
        C.ARNET(3) = C.AREA(3) = 4.0f;
        C.RVALUE(3) = 1.0f;
        // The same ceiling and walls as single entries, the windows in the
        // wall, for the room-by-room design loads.
        R.NTRIES(1) = 1;
        C.ELAREA(1, 1) = 100.0f;
        C.ELRVAL(1, 1) = 7.0f;
        R.NTRIES(2) = 1;
        C.ELAREA(2, 1) = 150.0f;
        C.ELRVAL(2, 1) = 3.0f;
        add_window(1, 10.0f);  // south
        add_window(5, 5.0f);   // north
        // Air leakage: about 3 air changes at 50 Pa.
        C.FLOEXN = 0.65f;
        C.FLOCOF = (3.0f * 400.0f / 3600.0f) / std::pow(50.0f, 0.65f);
        R.AIM2R(1) = 10.0f;
        R.AIM2R(2) = 5.0f;
        R.AIM2R(3) = 6.0f;
        R.AIM2R(4) = 0.3f;
        R.AIM2R(6) = 0.2f;
        R.AIM2R(7) = 100.0f;
        R.AIM2R(8) = 0.0f;
        R.AIM2DES(1) = 3;
        R.AIM2DES(2) = 5;
        R.AIM2DES(3) = 4;
        R.AIM2DES(4) = 4;
        // Gas furnace, automatic fan, sized from the design load.
        R.SPDWSQ(1) = 2;
        R.RDI2 = 2;
        R.SPDWEF(4) = 90.0f;
        R.SHCAP = 0.0f;
        HEATPM.FANMODE = 1;
        // Gas hot-water tank on the main floor.
        R.NDHWTYP(1) = 2;
        R.NDHWTYP(2) = 0;
        R.NDHWTYP(3) = 2;
        R.NDHWTYP(7) = 1;
        R.NDHWTYP(8) = 1;
        R.SPDWSQ(2) = 1;
        R.DHWDAT(1) = 3.0f;
        R.DHWDAT(2) = 55.0f;
        R.DHWDAT(5) = 0.0f;
        R.DHWDAT(7) = 75.0f;
        R.DHWDAT(9) = 151.0f;
        R.DHWDAT(11) = 0.6f;
        R.HOTWAT = 225.0f;
        // Internal gains.
        R.BASTOT = 24.0f;
        R.RDR12 = 3.0f;
        R.EXTELC = 3.0f;
        R.VNTTYP = 1;
        R.VNTACH = 0.0f;
        RAWCHR.CHSW(3) = "N";
        RAWCHR.CHSW(6) = "N";
        RAWCHR.CHSW(9) = " ";
        for (int k = 1; k <= 4; ++k) RAWCHR.BSMINS(k) = " ";
    }
    static void add_window(int o, rt::real4 area) {
        const int k = 17 + o;
        CALDAT.ARNET(k) = CALDAT.AREA(k) = area;
        CALDAT.RVALUE(k) = 0.5f;
        RAWDAT.NTRIES(k) = 1;
        CALDAT.ELAREA(k, 1) = area;
        CALDAT.ELRVAL(k, 1) = 0.5f;
        RAWDAT.WINDOW(o, 1, 1) = 181.1f;
        RAWDAT.WINDOW(o, 2, 1) = 1.0f;
        RAWDAT.WINDOW(o, 5, 1) = 0.5f;
        RAWDAT.WINDOW(o, 3, 1) = 2.0f;
        RAWDAT.WINDOW(o, 6, 1) = area / 2.0f;
        RAWDAT.NUMWIN(o, 1) = 1;
        RAWCHR.CMPLOC(o, 1) = "M1";
        RAWCHR.WINCDE(o, 1) = "200004";
        SUMMR1.CMPPTR(o, 1, 3) = 1;
    }
    // Clears the results a calculation accumulates (what the result reset
    // of the calculation control does before every run).
    static void clear_results() {
        CALDAT.Q.fill(0);
        CALDAT.QCOMP.fill(0);
        for (auto* a : {&CALDAT.THRMLD, &CALDAT.INTGN, &CALDAT.SOLGN, &CALDAT.AUXHT}) a->fill(0);
        CALDAT.AUXANN = CALDAT.IGNANN = CALDAT.SGNANN = CALDAT.GHLANN = 0;
        CALDAT.ABHTR.fill(0);
        CALDAT.AACHR.fill(0);
        SUMMR1.FANSUM.fill(0);
        SUMMR1.ZONSUM.fill(0);
        SUMMR1.OTHMON.fill(0);
        HRVDAT.HVR8 = HRVDAT.HVR9 = HRVDAT.HVR10 = HRVDAT.HVR11 = HRVDAT.FANHTD = 0;
        for (auto* a : {&HEATPM.COPMON, &HEATPM.HPMPEN, &HEATPM.FURNEN, &HEATPM.FANEN, &HEATPM.PILOTE}) a->fill(0);
        HEATPM.ESPHR.fill(0);
        for (auto* a : {&COOLCM.ACTEN, &COOLCM.ACMCOP, &COOLCM.ACIFE}) a->fill(0);
        FUELC01.ECONMN.fill(0);
    }
    // One calculation of the fixture house (as filled) on the loaded station.
    static void run() {
        clear_results();
        ANNCAL();
    }
    static rt::real4 heating_energy() { return HEATPM.FURNEN(13); }
};

}  // namespace baltest
