// Page 2 of the calculation report: set-up, the line writers of the page,
// the air-leakage section and the ventilation flows with their balance.
//
// Every line is a numbered text used as the run-time format of the line's
// values; the values are in the report's unit system already (the
// calculation converts the house before the report).
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "page2_internal.h"
#include "qor/blocks/all.h"
#include "qor/blocks/unit_facts.h"
#include "qor/report.h"
#include "qor/report/page2.h"
#include "qor/services.h"
#include "rt/fmtio.h"
#include "rt/units.h"

namespace qor {
namespace page2_detail {

void put(int n, std::initializer_list<rt::OutItem> items) {
    GETSTR(n);
    rt::unit_write(DEVICE.LO, reqstr(), items);
}
void blank_line() { rt::unit_write(DEVICE.LO, "(A)", {" "}); }

std::string used(std::string_view s) {
    std::size_t n = s.size();
    while (n > 0 && (s[n - 1] == ' ' || s[n - 1] == '\0')) --n;
    return n == 0 ? std::string(" ") : std::string(s.substr(0, n));
}
std::string list_item_fixed(int list, int& item) {
    rt::FText<64> t;
    t.blank();
    rt::int32 it = item;
    GETTGL(list, it, t);
    item = it;
    return used(t.view());
}
std::string list_item(int list, int item) { return list_item_fixed(list, item); }

namespace {

// INT(x + 0.5) truncating toward zero.
int rounded(double x) { return static_cast<int>(x + 0.5); }

// A word of the page: at most `width` characters of numbered text n as
// fetched (nothing when the text is empty).
std::string word(int n, std::size_t width) {
    GETSTR(n);
    const std::string t = reqstr();
    return t.empty() ? std::string() : cut_utf8(t, std::min(width, utf8_length(t)));
}

// Envelope area, air tightness, leakage model, natural air flows and the
// ventilation the rooms require.
void air_leakage(const Page& p) {
    auto& R = RAWDAT;
    auto& C = CALDAT;
    const rt::real4 flowf = JUSTIFYDLG.LS2CFM, areaf = JUSTIFYDLG.CM2IN2;
    put(1266, {p.lead, C.Sarea, cut_utf8(p.ul[2], 8)});

    rt::real4 leaka = C.LEAKAC;
    const char letter = RAWCHR.HSETYP().view()[0];
    int atidx = 0;
    for (int k = 0; k < 4; ++k)
        if (CTLCHR.ABCD.view()[std::size_t(k)] == letter) {
            atidx = k + 1;
            break;
        }
    rt::real4 leakf = 0.4f;
    const std::string tglst2 = cut_utf8(list_item(49, R.GENDES(58)), 6);
    const std::string area_unit = cut_utf8(p.ul[19], 3);
    if (atidx == 0) {
        put(1270, {R.AIR50P, tglst2, R.LEAKAR, area_unit});
        leaka = R.LEAKAR;
        leakf = 1.0f;
        put(1922, {list_item(1047, R.GENDES(103) == 1 ? 2 : 1), C.FLOCOF, C.FLOEXN});
    } else {
        put(1269, {list_item(16, atidx + 1)});
    }
    put(1171, {cut_utf8(p.ul[1], 8), list_item(35, R.AIM2DES(1)), R.AIM2R(1)});
    put(1172, {list_item(35, R.AIM2DES(2)), R.AIM2R(2)});
    put(1199, {list_item(39, R.AIM2DES(3))});
    put(1200, {list_item(39, R.AIM2DES(4))});
    if (DEVICE.DIAGON() != 0)
        WINMSG(rt::fwrite("(' QuickBlowerDoor=',A1,I3)", {cut_utf8(RAWCHR.HSETYP().view(), 1), int(R.GENDES(103))}));
    put(1201, {R.AIM2R(4), R.AIM2R(5), R.AIM2R(6)});
    if (atidx >= 1) put(1271, {tglst2, leaka, area_unit});
    {
        const int ls = std::clamp(JUSTIFYDLG.LSUNIT(22), 0, 8);
        put(1272, {p.pg, tglst2, leaka / (C.Sarea + 0.01f), cut_utf8(cut_utf8(p.ul[22], std::size_t(ls)), 8)});
    }

    // Natural air flows at 5 Pa, 10 Pa and the house's third pressure.
    const double q10 = double(leakf) * 0.249187 * double(leaka) * double(flowf) / double(areaf);
    put(1163, {5, rounded(q10 * 0.63728), p.vfl});
    put(1163, {10, rounded(q10), p.vfl});
    const rt::real4 third = HRVDAT.HVR13;
    const int pt = static_cast<int>(third);
    if (pt >= 1 && std::abs(pt - 5) >= 2 && std::abs(pt - 10) >= 2)
        put(1163, {pt, rounded(q10 * std::pow(double(third) / 10.0, 0.65)), p.vfl});
    if (leakf < 0.9f) put(1165, {0.4f * leaka, area_unit});

    // The ventilation the rooms require, room type by room type.
    if (p.ventrms < 1) return;
    put(1273, {p.lead});
    const rt::real4 rf = p.metric ? 1.0f : CONDAT.CVRT(2, 12);
    static const rt::real4 vflrate[7] = {5, 5, 10, 5, 5, 0, 10};
    for (int i = 1; i <= 5; ++i) {
        const int n = R.ROOMS(i);
        if (n < 1) continue;
        const std::string name = list_item(502, i);
        const int first = i == 3 ? 1 : n;
        const rt::real4 rate = vflrate[i - 1] * rf;
        put(1274, {name, first, rate, p.vfl, rt::real4(first) * rate, p.vfl});
        if (i == 3 && n - 1 >= 1) {
            const rt::real4 r2 = 5.0f * rf;
            put(1274, {name, n - 1, r2, p.vfl, rt::real4(n - 1) * r2, p.vfl});
        }
    }
    put(1387, {list_item(502, 6), (5.0f * rt::real4(R.ROOMS(6)) - 5.0f) * rf, p.vfl});
}

// The monthly operating schedule or the temperature control of the central
// system.
void control_block(const Page& p, int vtype) {
    auto& R = RAWDAT;
    if (R.GENDES(42) == 2) {
        if (vtype == 2) {
            DEVICE.LINBLK = 11;
            DEVICE.LINCNT += 11;
            NEWPG();
        }
        const std::string name = list_item(11, vtype);
        GETSTR(2069);
        const std::string title = rt::fwrite(reqstr(), {name});
        rt::unit_write(DEVICE.LO, "(/,1X,A)", {used(title)});
        put(2091, {p.vfl, p.vfl});
        const rt::real4 sfrac = HRVDAT.VNTSUP * 0.01f;
        for (int m = 1; m <= 6; ++m)
            put(2092, {month_field(m), R.SCHEDULE(1, m), R.SCHEDULE(1, m) * sfrac,
                       month_field(m + 6), R.SCHEDULE(1, m + 6), R.SCHEDULE(1, m + 6) * sfrac});
    } else if (R.GENDES(42) == 3) {
        put(1630, {R.GENDAT(44), p.tmark, R.GENDAT(45), p.tmark});
    }
}

// The central ventilation system: its type, a heat-recovery ventilator's
// test data and ducts, a fan system's power, and the control of either.
void central_system(const Page& p) {
    auto& R = RAWDAT;
    auto& H = HRVDAT;
    if (!(R.VNTACH > 0.00001f)) return;
    const int vtype = R.VNTTYP;
    put(1277, {p.lead, list_item(11, vtype), without_placeholder(RAWCHR.HSEID0(9).view()),
               without_placeholder(RAWCHR.HSEID0(10).view())});
    const std::string t = p.tmark;
    if (vtype == 2) {
        const int flowi = static_cast<int>(CALDAT.VNTADD * JUSTIFYDLG.LS2CFM + 0.5f);
        put(1278, {p.pg, H.HRVTST(1, 1), t, H.HRVPW1, " ", H.HRVTST(1, 2), t, H.HRVPW2, H.HRVPRE,
                   H.HRVTST(1, 1), t, H.HRVTST(2, 1), H.HRVTST(1, 2), t, H.HRVTST(2, 2), H.HRVCEF, H.HRVCLD,
                   flowi, p.vfl, H.HRVFAC});
        if (H.HVR13 > 0.0f)
            put(1400, {H.HVR13});
        else
            put(1399);
        for (int i = 1; i <= 2; ++i)
            put(1471 + i, {p.pg, list_item(190, H.INTDD(i, 1)), list_item(191, H.INTDD(i, 2)), H.REALDD(i, 1),
                           cut_utf8(p.ul[1], 8), H.REALDD(i, 2), cut_utf8(p.ul[4], 8), H.REALDD(i, 3), cut_utf8(p.ul[5], 8),
                           list_item(192, H.INTDD(i, 3))});
        control_block(p, vtype);
    } else if (vtype == 3) {
        put(1279, {H.HRVPW1});
        control_block(p, vtype);
    }
}

// The other fans of the house and its further ventilation values; nothing
// when there are fewer than three option lines.
void other_fans(const Page& p) {
    auto& R = RAWDAT;
    auto& H = HRVDAT;
    const rt::real4 further = H.EXHFLO(1, 6);
    int nopt = 2;
    if (R.GENDES(27) < 5) ++nopt;
    if (further > 0.1f) ++nopt;
    if (R.GENDES(91) == 2) nopt = 11;
    if (nopt < 3) return;
    const std::string cap = (p.metric || DEVICE.IODFLT(6) != 1) ? "  " + p.vfl : p.vfl;
    put(1388, {p.pg, cap, cap});
    if (R.GENDES(91) == 2) put(1389, {R.GENDAT(63), H.VNTOEX});
    if (R.GENDES(27) < 5) put(1396, {H.EXHFLO(1, 1)});
    if (further > 0.1f) put(p.metric ? 1397 : 1409, {further});
    if (R.GENDES(27) < 5) put(R.GENDES(27) == 1 ? 1429 : 1430);
    if (R.GENDES(91) == 2) put(1398, {H.HVR15});
    if (R.GENDES(43) == 3) put(1630, {R.GENDAT(46), p.tmark, R.GENDAT(47), p.tmark});
}

// The required ventilation, the flows of the central system and of the
// other fans, and whether supply and exhaust are balanced.
void flows_and_balance(const Page& p) {
    auto& R = RAWDAT;
    auto& C = CALDAT;
    auto& H = HRVDAT;
    const bool central = R.VNTACH > 0.00001f;
    other_fans(p);
    if (central || R.GENDES(13) >= 1 || p.ventrms >= 1) {
        blank_line();
        put(1259, {p.lead});
    }
    if (p.ventrms >= 1) put(1275, {C.VNTRQ1 * JUSTIFYDLG.LS2CFM, p.vfl, C.ACHRQ1});

    const rt::real4 achf = unit_facts::air_change_per_flow<rt::real4>(p.metric);
    // A house without a volume gives air-change rates of 0 rather than an
    // overflow in the report.
    const rt::real4 vol = C.VolHse;
    auto per_volume = [&](rt::real4 flow) { return vol > 0.0f ? flow * achf / vol : 0.0f; };
    const rt::real4 sup = H.VNTSUP, exh = H.VNTEXH;
    const rt::real4 osup = R.GENDAT(63), oexh = H.VNTOEX;
    const rt::real4 oexa = per_volume(oexh);
    const rt::real4 exht = exh + oexh, supt = sup + osup;
    bool balchk = false;
    if (central) {
        balchk = true;
        const int type = R.VNTTYP;
        if (type != 2) {
            const bool unbal = page2::unbalanced(sup, exh, p.flowtol);
            put(unbal ? 1334 : 1335, {list_item(503, unbal ? 2 : 1), sup, p.vfl, H.HRVTST(1, 4)});
            if (unbal) put(1280, {exh, p.vfl, H.HRVTST(2, 4)});
        } else {
            put(1335, {list_item(503, 1), R.VNTFLO, p.vfl, R.VNTACH});
        }
    }
    if (R.GENDES(91) == 2) {
        put(1329, {osup, p.vfl, per_volume(osup), oexh, p.vfl, oexa});
        balchk = true;
    }
    if (balchk) put(1276, {list_item(503, page2::unbalanced(supt, exht, p.flowtol) ? 2 : 1)});

    // The ventilator's annual energy, once the results are there.
    if (R.GENDES(13) >= 1) {
        const std::string e = cut_utf8(p.ul[7], 8);
        put(p.metric ? 1189 : 1190, {p.pg, H.HVR8 * p.mfac, e, H.HRVEFF(13),
                                     H.HVR9 * unit_facts::kMJPerKWh<rt::real4> * p.mfac, e,
                                     SUMMR1.VFANOS * p.mfac, e, H.HVR11 * p.mfac, e});
    }
}

}  // namespace
}  // namespace page2_detail

namespace page2 {
rt::real4 flow_tolerance() { return JUSTIFYDLG.LS2CFM * 0.12f; }
bool unbalanced(rt::real4 a, rt::real4 b, rt::real4 tol) { return std::abs(a - b) > tol; }
}  // namespace page2

void REPPG2(std::string_view PG) {
    using namespace page2_detail;
    Page p;
    p.pri = word(10078, 8);
    p.sec = word(10079, 10);
    p.pg = PG.empty() ? std::string(" ") : std::string(PG.substr(0, 1));
    p.lead.assign(1, p.pg[0] == 'p' ? 's' : ' ');
    p.iu = JUSTIFYDLG.IU == 2 ? 2 : 1;
    p.metric = p.iu == 1;
    for (int k = 1; k <= 32; ++k) p.ul[k] = REPTCHC.MIH(p.iu, k).str();
    p.vfl = used(p.ul[20]);
    p.mfac = p.metric ? 1.0f : CONDAT.CVRT(2, 6);
    p.wfac = p.metric ? unit_facts::kMilli<rt::real4> : CONDAT.CVRT(2, 7);
    p.tmark = REPTCHC.TMARK.str();
    p.flowtol = page2::flow_tolerance();
    blank_line();
    for (int k = 1; k <= 5; ++k) p.ventrms += RAWDAT.ROOMS(k);

    if (DEVICE.RPTFLAG(9) == 1) air_leakage(p);
    if (DEVICE.RPTFLAG(10) == 1) {
        central_system(p);
        flows_and_balance(p);
    }
    if (DEVICE.RPTFLAG(22) == 1) {
        ROOMRPT(p.metric, p.pg);
        ROOMDETAILS(p.metric, p.pg);
    }
    if (DEVICE.RPTFLAG(11) == 1) space_heating(p);
}

}  // namespace qor
