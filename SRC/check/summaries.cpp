// Summaries the house check builds from the entry tables of the envelope
// checks: door and window sums per zone, basement, walkout and crawl-space
// totals, the ceiling sums and the envelope area.
#include "rt/std_common.h"

#include <algorithm>

#include "house_check_internal.h"
#include "qor/blocks.h"
#include "qor/foundation.h"
#include "qor/services.h"

namespace qor::hsechk {

namespace {

// Each door's area is added to column 9 of ZONSUM under its zone. ZONSUM is added to without being
// cleared here, so whatever it held before counts.
void door_zone_sums() {
    SUMMR1_t& s = SUMMR1;
    rt::real4 in_basement = 0;
    for (int i = 1; i <= RAWDAT.NTRIES(3); ++i) {
        const int z = s.CMPPTR(9, i, 3);
        if (z == 2) in_basement += CALDAT.ELANET(3, i);
        // A door the above-grade check did not place counts above grade.
        s.ZONSUM(z >= 1 && z <= 3 ? z : 1, 9, 1) += CALDAT.ELAREA(3, i);
    }
    s.ZONSUM(1, 9, 2) = CALDAT.RVALUE(3);
    // Net area of the zone 2 doors over GENDAT(20). When GENDAT(20) is about zero the division is
    // skipped and the cell keeps its earlier value.
    if (RAWDAT.GENDAT(20) > 0.001f) s.ZONSUM(2, 9, 2) = in_basement / RAWDAT.GENDAT(20);
    RAWDAT.GENDAT(41) = in_basement;
}

void basement_totals() {
    rt::FArray<rt::real4, 256>& g = RAWDAT.GENDAT;
    for (int k = 136; k <= 142; ++k) g(k) = 0;
    for (int f = 1; f <= 24; ++f) {
        const int type = BSMT96.IFNDATN(f, 1);
        if (type != 2 && type != 7) continue;
        g(136) += BSMT96.RFNDATN(f, 54);
        g(138) += BSMT96.RFNDATN(f, 56);
        g(140) += BSMT96.RFNDATN(f, 55) + BSMT96.RFNDATN(f, 36) + BSMT96.RFNDATN(f, 37);
    }
    // What AREA loses to reach ARNET comes off the gross sum: with g(136) = 100, AREA(10) = 90 and
    // ARNET(10) = 84, g(137) is 94. The loop above must have finished first.
    g(137) = g(136) - (CALDAT.AREA(10) - CALDAT.ARNET(10));
    g(139) = g(138) - (CALDAT.AREA(15) - CALDAT.ARNET(15));
}

// Zone of a window from its host: crawl-space walls 3, basement and pony
// walls 2, a door by the door's own host, every other host 1.
int window_zone(int host, int host_index) {
    if (host == 5) return 3;
    if (host == 10 || host == 15) return 2;
    if (host == 3) {
        // An index outside the 64 table rows counts as zone 1 instead of being used to read
        // CMPPTR.
        if (host_index < 1 || host_index > 64) return 1;
        const int door_host = SUMMR1.CMPPTR(9, host_index, 1);
        return door_host == 10 || door_host == 15 ? 2 : 1;
    }
    return 1;
}

void window_zone_sums() {
    SUMMR1_t& s = SUMMR1;
    for (int k = 18; k <= 25; ++k) {
        const int a = k - 17;
        for (int i = 1; i <= RAWDAT.NTRIES(k) && i <= 64; ++i) {
            const rt::real4 area = CALDAT.ELAREA(k, i);
            const int z = window_zone(s.CMPPTR(a, i, 1), s.CMPPTR(a, i, 2));
            s.CMPPTR(a, i, 3) = rt::int16(z);
            s.ZONSUM(z, a, 1) += area;
            // Until the loop over the zones below, this cell holds area over resistance. Areas 2
            // and 2 at 0.5 and 1.0 sum to 6, and 4 / 6 then gives a mean of 0.667.
            s.ZONSUM(z, a, 2) += area / CALDAT.ELRVAL(k, i);
        }
        for (int z = 1; z <= 3; ++z)
            if (s.ZONSUM(z, a, 1) > 0.01f) s.ZONSUM(z, a, 2) = s.ZONSUM(z, a, 1) / s.ZONSUM(z, a, 2);
    }
}

}  // namespace

// Has to run before ceiling_sums_and_envelope, which adds GENDAT(136) to GENDAT(141) into the
// envelope area.
void summaries_before_attic() {
    door_zone_sums();
    basement_totals();
    rt::real4 unused = 0;
    CRAWLHL(-1, unused);
    if (winmsg_on()) {
        std::string line = "HSECHK GD 136-142  =";
        for (int k = 136; k <= 142; ++k) line += rt::fwrite("(F10.2)", {RAWDAT.GENDAT(k)});
        WINMSG(line);
    }
    window_zone_sums();
}

void ceiling_sums_and_envelope(Run& r) {
    for (int k = 1; k <= 12; ++k) {
        RAWDAT.ATTICC(k) = 0;
        RAWDAT.ATTIC1(k) = 0;
    }
    const rt::real4 c0 = RAWDAT.ATTREL(5) + RAWDAT.ATTREL(6) + 0.147f;
    // The tiny start value of s2 keeps it above zero as a divisor.
    rt::real4 s1 = 0, s2 = 1e-10f, s3 = 0, s4 = 0;
    r.attic = 0;
    for (int i = 1; i <= RAWDAT.NTRIES(1) && i <= 64; ++i) {
        const rt::real4 a = CALDAT.ELANET(1, i);
        const rt::real4 rsi = std::max(CALDAT.ELRVAL(1, i), JUSTIFYDLG.RSIMIN);
        const int t = RAWDAT.WCFINT(1, 1, i);
        // Only these types set r.attic, which the duct and tank location checks read later. Types
        // 4, 5 and above 6 go to the second pair of sums, with c0 added to their resistance; types
        // below 2 go to neither.
        if (t == 2 || t == 3 || t == 6) {
            s1 += a;
            s2 += a / rsi;
            r.attic = 1;
        } else if (t > 3) {
            s3 += a;
            s4 += a / (rsi + c0);
        }
    }
    if (s3 > 0.01f) {
        RAWDAT.ATTICC(5) = s4;
        // Area 20 with rsi + c0 = 4 gives s4 = 5 and a mean resistance of 4, which includes c0.
        RAWDAT.ATTICC(6) = s3 / s4;
    }
    RAWDAT.GENDAT(4) = s1;
    if (s1 > 0.01f) {
        RAWDAT.GENDAT(5) = s1 / s2;
        RAWDAT.GENDAT(6) = RAWDAT.ATTREL(2) + RAWDAT.ATTREL(3) + 0.157f;
        RAWDAT.GENDAT(7) = c0;
    }
    const auto& a = CALDAT.AREA;
    const auto& g = RAWDAT.GENDAT;
    CALDAT.Sarea = a(1) + a(2) + a(4) + a(14) + g(136) + g(138) + g(140) + g(141) + a(8) + a(9);
    trace("('HSECHK Sarea correction',F12.2)", {CALDAT.Sarea});
}

}  // namespace qor::hsechk
