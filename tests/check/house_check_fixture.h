// Fixture of the house check tests: the core booted on the bundled data
// and a small house that passes every check.
#pragma once
#include <string>

#include "core_test.h"
#include "envelope_support.h"
#include "qor/blocks.h"
#include "qor/check.h"

namespace hctest {
using namespace qor;

class HouseCheck : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        boot_bundled();
        valid_house();
    }

    // A detached house of 300 m3 with a tabled air-tightness type, a
    // weather station, no hot water, no ventilation system and no rooms.
    static void valid_house() {
        RAWDAT.GENDES(1) = 1;
        RAWDAT.GENDES(2) = 2;
        RAWDAT.GENDES(58) = 1;
        RAWDAT.WTHRF = 1;
        RAWDAT.HSEVOL = 300;
        RAWCHR.HSETYP() = "C";
        RAWDAT.VNTTYP = 1;
        RAWDAT.NDHWTYP(3) = 7;
        RAWDAT.NDHWTYP(4) = 7;
        RAWDAT.DHWDAT(2) = 55;
        RAWDAT.TMAIN = 21;
        CALDAT.EffMF = 0.5f;
        RAWCHR.HTPUMP() = "N";
        RAWCHR.AIRCON() = "N";
    }

    // A basement in foundation slot i with poured-concrete walls and floor
    // and no insulation (configuration 10, "BCNN_2"): L x W of floor, H of
    // wall of which D below grade, described by length and width.
    static void basement(int i, float L, float W, float H = 2.44f, float D = 1.8f) {
        envtest::foundation_slot(i, 2, 10, L, W, H, D);
    }

    // A walkout in foundation slot i (type 1: no slab part, no pony wall)
    // of L1 x L2 with the uninsulated configuration of the basement above.
    static void walkout(int i, float L1, float L2, float H = 2.44f) {
        basement(i, 0, 0, H, 0);
        BSMT96.IFNDATN(i, 1) = 7;
        BSMT96.IFNDATN(i, 4) = 1;
        BSMT96.RFNDATN(i, 2) = 1.8f;  // heights of the four sides
        BSMT96.RFNDATN(i, 3) = 1.8f;
        BSMT96.RFNDATN(i, 4) = 0.6f;
        BSMT96.RFNDATN(i, 5) = 0.6f;
        BSMT96.RFNDATN(i, 18) = L1;
        BSMT96.RFNDATN(i, 28) = L2;
    }

    // Main-wall entry e: `area` m2 of a wall 2.44 m high without a code.
    static void main_wall(int e, float area, float rsi = 2.5f) {
        CALDAT.ELAREA(2, e) = area;
        CALDAT.ELRVAL(2, e) = rsi;
        RAWCHR.WCFCOD(2, e) = "0000000000";
        RAWDAT.WCFREL(2, 1, e) = 2.44f;
        RAWDAT.WCFREL(2, 2, e) = area / 2.44f;
        RAWCHR.LTLCOD(1, e) = "N/A";
        if (RAWDAT.NTRIES(2) < e) RAWDAT.NTRIES(2) = rt::int16(e);
    }

    // HSECHK in mode 1 with the given unit index; the status it returns.
    static rt::int32 check(rt::int32 units = 1, rt::int32 mode = 1) {
        rt::int32 st = units;
        HSECHK(mode, st);
        return st;
    }

    // Number of boxes whose text contains `part`.
    int boxes_with(const std::string& part) const {
        int n = 0;
        for (const auto& m : script.h.shown) n += m.text.find(part) != std::string::npos;
        return n;
    }
    std::string all_boxes() const {
        std::string s;
        for (const auto& m : script.h.shown) s += "[" + m.text + "]";
        return s;
    }
};

}  // namespace hctest
