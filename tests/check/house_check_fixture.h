// Fixture of the house check tests: the core booted on the bundled data
// and a small house that passes every check.
#pragma once
#include <string>

#include "core_test.h"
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
