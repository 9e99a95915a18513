// Unit set-up: labels and factors of the metric or imperial unit system.
#include "rt/std_common.h"

#include "internal.h"
#include "qor/blocks/services_all.h"
#include "qor/services.h"

namespace qor {
using namespace svc;

namespace {
struct GallonState {
    bool us = false;                           // US gallons in force
    rt::FText<8> label_imperial, label_us;     // from the program resource file
};
GallonState& gallons() {
    static GallonState g = [] {
        GallonState s;
        s.label_imperial = "gal";
        s.label_us = "US gal";
        return s;
    }();
    return g;
}
}  // namespace

namespace svc {
void set_gallon_labels(std::string_view imperial, std::string_view us) {
    gallons().label_imperial = imperial;
    gallons().label_us = us;
}
bool us_gallons() { return gallons().us; }
void reset_units() { gallons().us = false; }
}  // namespace svc

void METSET(const rt::int32& metric, char unit) {
    JUSTIFYDLG_t& j = JUSTIFYDLG;
    const CONDAT_t& c = CONDAT;
    if (metric != 0) {
        j.IU = 1;
        j.RSIMIN = 0.1f;
        j.VCON = 1.0f;
        j.CM2IN2 = 1.0f;
        j.M2FT = 1.0f;
        j.LS2CFM = 1.0f;
        j.TRATE = 8.3f;
    } else {
        j.IU = 2;
        j.RSIMIN = 0.5678263f;  // 0.1 RSI as an R-value
        j.VCON = c.CVRT(2, 3);
        j.CM2IN2 = c.CVRT(2, 17);
        j.M2FT = c.CVRT(2, 1);
        j.LS2CFM = c.CVRT(2, 12);
        j.TRATE = 47.0f;
        // 'U': US gallons, 'I': imperial gallons; another letter keeps the
        // gallons in force.
        const char u = unit >= 'a' && unit <= 'z' ? char(unit - 'a' + 'A') : unit;
        if (u == 'U' || u == 'I') IMPUS(u == 'U' ? 1 : 0);
    }
    for (int k = 1; k <= 28; ++k) j.LSUNIT(k) = REPTCHC.MIH(j.IU, k).used();
    REPTCHC.TMARK = CTLCHR.DEGCFF(j.IU).view();
}

// The unit-factor table keeps imperial gallons (CVRT(.,9)) whatever the
// choice: the callers that show US gallons apply the imperial-to-US factor
// 1.20095 (or 0.832674 back) themselves, so the choice changes the label only.
void IMPUS(const rt::int32& mode) {
    GallonState& g = gallons();
    g.us = mode != 0;
    REPTCHC.MIH(2, 12) = g.us ? g.label_us : g.label_imperial;
    if (JUSTIFYDLG.IU == 2) JUSTIFYDLG.LSUNIT(12) = REPTCHC.MIH(2, 12).used();
}

}  // namespace qor
