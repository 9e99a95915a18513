// The comparison of up to four houses: each listed house loaded and run,
// 118 values of each captured into a case column (CMPDAT, CMPDA2), and the
// comparison written as a section of the core's text report.  The house
// the core held is saved first and restored at the end, with its unit
// labels.
#include "rt/std_common.h"

#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "qor/blocks/all.h"
#include "qor/calc.h"
#include "qor/foundation.h"
#include "qor/house.h"
#include "qor/quickentry.h"
#include "qor/report.h"
#include "qor/runs.h"
#include "qor/services.h"
#include "rt/files.h"
#include "rt/fmtio.h"
#include "rt/paths.h"
#include "rt/units.h"
#include "runs_state.h"

namespace qor {
namespace {

std::string rtrim(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
    return s;
}

template <class B>
float r4(const B& b, std::size_t off) {
    float v = 0;
    if (off + 4 <= sizeof(B)) std::memcpy(&v, reinterpret_cast<const char*>(&b) + off, 4);
    return v;
}
template <class B>
char c1(const B& b, std::size_t off) {
    return off < sizeof(B) ? reinterpret_cast<const char*>(&b)[off] : ' ';
}

bool diag() { return DEVICE.LSWTCH(10) != 0; }

// The names the caller's user knows the listed houses by, and the houses
// of this comparison that did not load.
std::vector<std::string>& given_names() {
    static std::vector<std::string> v;
    return v;
}
std::vector<CompareLoadFailure>& load_failures() {
    static std::vector<CompareLoadFailure> v;
    return v;
}

// List entry `entry` (1-based) as the user knows it: the name the caller
// gave, else the file its stored name stands for on this system.
std::string shown_name(int entry, const std::string& stored) {
    const std::vector<std::string>& g = given_names();
    if (entry >= 1 && entry <= static_cast<int>(g.size()) && !g[std::size_t(entry - 1)].empty())
        return g[std::size_t(entry - 1)];
    return rt::resolve_path(stored);
}

// The value of component code c of zone z.
float component(int z, int c) {
    if (c == 3) return SUMMR1.ZONSUM(z, 9, 3);
    if (c >= 1 && c <= 17) return CALDAT.QCOMP(c);
    if (c >= 18 && c <= 25) return SUMMR1.ZONSUM(z, c - 17, 3);
    return 0.0f;
}

}  // namespace

void set_compare_house_names(std::vector<std::string> names) { given_names() = std::move(names); }

std::vector<CompareLoadFailure> take_compare_load_failures() { return std::exchange(load_failures(), {}); }

void LOADCMP(rt::int32& igot, const rt::int32& ilist) {
    auto& R = RAWDAT;
    const std::string kept = rtrim(FILNAM.HFILE1.str());
    const std::string shown = shown_name(ilist, kept);
    // What the system refused before this house is no reason of its own.
    rt::take_unit_read_failure();
    rt::take_unit_open_failure();
    rt::int32 r = 0;
    VR8IMPORT(1, r);
    // A comparison is no import: the import marker that the load of a
    // version-8 or 9 file leaves would make the next house's load a mere
    // clearing of the marker, dropping every second house.
    DEVICE.IODFLT(26) = 0;
    DEVICE.IODFLT(27) = 0;
    igot = r > 0 ? 1 : 0;
    if (igot) {
        if (R.GENDES(86) > 0) {
            rt::real4 h = 0;
            rt::int32 s = 0;
            CHECK_CEILING_HT(1, QEM001.QEMREL(241), h, s);
        }
        if (DEVICE.IODFLT(23) == 2001) {
            const int c = CMPDAT.CASPTR(ilist);
            rt::int32 v = 0;
            if (c <= 0)
                VR8IMPORT(2, v);
            else if (c == 1 && r == 2)
                VR8IMPORT(3, v);
            else
                R.GENDES(13) = 0;
        } else {
            rt::int32 m3 = 3;
            CALRPT(m3);
        }
        if (R.GENDES(13) < 1) {
            igot = 0;
            WINMB(fill_numbered(1095, {std::string_view(shown), ilist}));
        }
    } else {
        // The house is named as the user knows it, with the reason the
        // system gave for its open or read (a disk error, a file gone).
        const std::string native = rt::resolve_path(kept);
        const rt::UnitReadFailure read = rt::take_unit_read_failure(), open = rt::take_unit_open_failure();
        const int err = read.file == native ? read.err : open.file == native ? open.err : 0;
        load_failures().push_back({ilist, shown, err});
        const std::string named = err != 0 ? shown + " (" + rt::reason_text(err) + ")" : shown;
        REPTCHC.ASTRING = fill_numbered(1000, {std::string_view(named)});
        REPTCHC.REQSTR = REPTCHC.ASTRING.trimmed();
        rt::int32 answer = 0;
        ALERT(186, -10007, answer);
    }
}

void GETCMP(rt::int32& igot, rt::int32& icase, const rt::int32& ilist) {
    auto& C = CMPDAT;
    auto& T = CMPDA2;
    const std::string kept = FILNAM.HFILE1.str();
    LOADCMP(igot, ilist);
    if (!igot) return;
    // The calculation may name the core's own house in HFILE1 again: the
    // case is named from the path it was loaded from.
    FILNAM.HFILE1 = kept;
    PARSEP(FILNAM.HFILE1, FILNAM.HPATH, FILNAM.HFILN);
    int j = icase;
    if (icase < 1) {
        j = C.NUMCASE + 1;
        for (int k = 1; k <= C.NUMCASE && k <= 4; ++k)
            if (C.FILPTR(k) < 1) {
                j = k;
                break;
            }
        if (j > 4) {
            igot = 0;
            return;
        }
        C.NUMCASE = std::max(C.NUMCASE, j);
        icase = j;
    }
    if (j < 1 || j > 4) {
        igot = 0;
        return;
    }
    C.FILPTR(j) = j;
    T.HSELST(j) = kept;
    C.CASPTR(j) = C.CASPTR(ilist);
    if (diag()) WINMSG(rt::fwrite("(' GetCmp',2I4,1X,A)", {icase, j, FILNAM.HFILE1.view().substr(0, 32)}));
    {
        std::string n = rtrim(FILNAM.HFILN.str());
        const auto dot = n.rfind('.');
        if (dot != std::string::npos) n = n.substr(0, dot);
        if (n.empty()) n.assign(1, ' ');
        T.CASNAM(j) = std::string_view(n).substr(0, 8);
    }
    T.CASTTL(j) = C.CASPTR(ilist) == 1 ? "Upgrade" : "Base";
    const char letter = RAWCHR.IUNITS()[0];
    if (letter != 'M') {
        CVUNIT(std::string(1, letter), "M");
        RAWCHR.IUNITS() = "M";
    }
    capture_compare_items(j);
}

// The items of case column j from the house and the results the core holds
// (in metric units).
void capture_compare_items(int j) {
    auto& C = CMPDAT;
    auto& K = CALDAT;
    auto& R = RAWDAT;
    auto& S = SUMMR1;
    auto& D = C.CMPDTA;
    // Zones.
    int n = 0;
    for (int z = 1; z <= 3; ++z) {
        float sum = 0;
        const int count = CONDAT.ZONCTL(z), off = CONDAT.ZONCTL(z + 3);
        for (int k = 0; k < count; ++k) {
            const float v = component(z, CONDAT.ZONCTL(off + 1 + k));
            D(j, ++n) = v;
            sum += v;
        }
        D(j, ++n) = sum;
        if (z == 1) D(j, ++n) = K.QCOMP(26);
    }
    D(j, ++n) = K.QCOMP(27);
    D(j, 48) = R.HSEVOL;
    D(j, 49) = r4(K, 18524);
    D(j, 50) = r4(K, 18464);
    {
        const char t = RAWCHR.HSETYP()[0];
        bool found = false;
        for (int k = 6; k <= 9; ++k) found = found || c1(CTLCHR, std::size_t(k)) == t;
        D(j, 51) = found ? r4(K, 18544) : r4(R, 47296);
    }
    // The central system's supply and exhaust flows (L/s).
    D(j, 52) = HRVDAT.VNTSUP;
    D(j, 53) = HRVDAT.VNTEXH;
    float v = std::max(R.HSEVOL, 1.0f);
    if (c1(RAWCHR, 132103) != ' ' && c1(RAWCHR, 132107) == 'H' && c1(RAWCHR, 132108) != 'O') v -= R.GENDAT(1);
    v = std::max(v, 1.0f);
    K.VolHse = v;
    const float vcon = r4(JUSTIFYDLG, 1492), u = r4(JUSTIFYDLG, 1520);
    auto ach = [&](float f) { return u != 0 ? f * 3.6f * vcon / (v * u) : 0.0f; };
    D(j, 54) = ach(r4(HRVDAT, 344));
    D(j, 55) = HRVDAT.HRVEFF(13);
    D(j, 56) = r4(HRVDAT, 316);
    D(j, 57) = r4(HRVDAT, 320) * 3.6f;
    D(j, 58) = r4(S, 14268);
    D(j, 59) = r4(HRVDAT, 328);
    D(j, 60) = r4(K, 18472);
    D(j, 61) = r4(K, 18488);
    D(j, 62) = r4(R, 47288);
    D(j, 63) = r4(K, 18480);
    D(j, 64) = r4(K, 18492);
    D(j, 65) = r4(K, 18484);
    D(j, 66) = r4(K, 18496);
    D(j, 67) = r4(S, 14260);
    D(j, 68) = r4(K, 18476);
    D(j, 69) = S.ASDHEC;
    D(j, 70) = r4(S, 14280);
    D(j, 71) = r4(COOLCM, 588);
    D(j, 72) = S.FULCON(1, 2);
    D(j, 73) = COOLCM.ACMCOP(13);
    D(j, 74) = r4(R, 47280);
    D(j, 75) = r4(S, 14220);
    D(j, 76) = r4(S, 14224);
    {
        int w = 1, f = 2;
        if (R.SPDWSQ(3) > 0) w = R.SPDWSQ(3), f = R.SPDWSQ(4);
        const bool any = R.SPDWSQ(2) > 0;
        // A system number outside the efficiencies reads nothing.
        auto eff = [&](int k) { return any && k + 1 >= 1 && k + 1 <= 4 ? R.SPDWEF(k + 1) : 0.0f; };
        D(j, 77) = eff(w);
        D(j, 79) = eff(f);
    }
    D(j, 78) = r4(S, 14228);
    D(j, 80) = r4(S, 14236);
    D(j, 81) = 365.0f * r4(R, 47276);
    for (int k = 1; k <= 3; ++k) D(j, 81 + k) = S.FANSUM(4, k);
    for (int k = 1; k <= 5; ++k) D(j, 84 + k) = S.FULCON(k, 5);
    for (int k = 1; k <= 6; ++k) D(j, 89 + k) = FUELC01.FCOSTA(k);
    {
        float e = 0, fu = 0, pi = 0, fa = 0, hp = 0;
        for (int m = 1; m <= 12; ++m) {
            e += HEATPM.ESPHR(m);
            fu += HEATPM.FURNEN(m);
            pi += HEATPM.PILOTE(m);
            fa += HEATPM.FANEN(m);
            hp += HEATPM.HPMPEN(m);
        }
        D(j, 96) = e, D(j, 97) = fu, D(j, 98) = pi, D(j, 99) = fa, D(j, 100) = hp;
        D(j, 101) = fu + hp + pi + fa;
    }
    D(j, 102) = c1(RAWCHR, 132112) == 'Y' ? r4(HEATPM, 48) : R.SPDWEF(1);
    D(j, 103) = COOLCM.ACSCL(13);
    D(j, 104) = COOLCM.ACLCL(13);
    D(j, 105) = COOLCM.unit_electricity(13);
    D(j, 106) = COOLCM.ACIFE(13);
    D(j, 107) = COOLCM.ACVE(13);
    D(j, 108) = COOLCM.ACTEN(13);
    D(j, 109) = COOLCM.ACMCOP(13);
    D(j, 110) = COOLCM.ACRH(13);
    // The central system's air changes, as the HTML comparison gives them.
    D(j, 111) = R.VNTACH;
    D(j, 112) = R.GENDAT(123);
    D(j, 113) = r4(R, 47292);
    {
        // The month's figures of the monthly table the full report prints.
        const LowestMonthAirChanges low = lowest_month_air_changes(kReportAirChangeTie);
        D(j, 114) = low.natural;
        D(j, 115) = low.total;
    }
    {
        // The basements' above-grade loss shared among their walls, floor
        // headers and pony walls as the other reports share it.
        for (int c = 10; c <= 15; ++c)
            if (K.RVALUE(c) < 0.01f) K.RVALUE(c) = 0.01f;
        const float arnet[3] = {K.ARNET(10), K.ARNET(14), K.ARNET(15)},
                    rsi[3] = {K.RVALUE(10), K.RVALUE(14), K.RVALUE(15)};
        float ua[3], share[3];
        basement_above_grade_parts(ua[0], ua[1], ua[2]);
        basement_wall_loss_shares(K.QCOMP(10), arnet, rsi, ua, share);
        D(j, 17) = share[0];
        D(j, 116) = share[1];
        D(j, 117) = share[2];
    }
    D(j, 118) = R.GENDAT(144);
    D(j, 81) -= D(j, 118);
}

void FIXSTR(const rt::int32& nstr, const rt::int32& ncol) {
    GETSTR(nstr);
    if (ncol >= 4 || ncol < 1) return;
    std::string s = rtrim(REPTCHC.REQSTR.str());
    const std::string to = std::to_string(ncol) + "f10.";
    for (std::size_t at = s.find("4f10."); at != std::string::npos; at = s.find("4f10.", at + 5)) s.replace(at, 5, to);
    REPTCHC.REQSTR = s;
}

namespace {

// The comparison report's writer: numbered texts used as formats on the
// report unit.
struct Writer {
    int n = 0;  // columns printed
    void put(int text, const std::vector<rt::OutItem>& items) {
        GETSTR(text);
        putf(rtrim(REPTCHC.REQSTR.str()), items);
    }
    void fixed(int text, const std::vector<rt::OutItem>& items) {
        FIXSTR(text, n);
        putf(rtrim(REPTCHC.REQSTR.str()), items);
    }
    static void putf(const std::string& fmt, const std::vector<rt::OutItem>& items) {
        rt::unit_write(DEVICE.LO, fmt, std::span<const rt::OutItem>(items.data(), items.size()));
    }
    void cols(std::vector<rt::OutItem>& out, int item) const {
        for (int c = 1; c <= n; ++c) out.emplace_back(CMPDAT.CMPDTA(c, item));
    }
    std::vector<rt::OutItem> items(std::initializer_list<int> list) const {
        std::vector<rt::OutItem> out;
        for (int i : list) cols(out, i);
        return out;
    }
};

// A plain text of the comparison (a heading, a label), trimmed.
std::string compare_text(int id) {
    GETSTR(id);
    return rtrim(REPTCHC.REQSTR.str());
}

std::string list_item(int list, int k) {
    rt::FText<64> t;
    rt::int32 it = k;
    GETTGL(list, it, t);
    return rtrim(t.str());
}

}  // namespace

std::string compare_house_label() { return compare_text(1426); }

float compare_item_factor(int item, bool us) {
    const auto& V = CONDAT;
    // The heat losses of the components and the zones: MJ to million Btu.
    if ((item >= 1 && item <= 47) || item == 116 || item == 117) return V.CVRT(2, 6);
    // The daily hot water: litres to imperial or US gallons.
    if (item == 74) return us ? kLitresToUsGallons : V.CVRT(2, 9);
    // The central system's flows: L/s to cfm.
    if (item == 52 || item == 53) return V.CVRT(2, 12);
    if (item < 48 || item > 89) return 1.0f;
    const int q = V.PTRUNIT(item - 47);
    if (q <= 0 || q > 24) return 1.0f;
    // Natural gas: cubic metres to cubic feet, the report's label.
    if (item == 86) return V.CVRT(2, 3);
    float f = V.CVRT(2, q);
    // Oil and propane: litres to US gallons from the table's imperial ones.
    if (us && (item == 87 || item == 88)) f *= kImperialToUsGallons;
    return f;
}

void CMPREP() {
    auto& C = CMPDAT;
    auto& D = C.CMPDTA;
    auto& V = CONDAT;
    const int units = DEVICE.IODFLT(4);
    const bool metric = units == 1, us = units == 3;
    const int s = metric ? 1 : 2;
    const std::string page = DEVICE.LISTUN == 3 ? "p" : " ";
    const std::string sect = DEVICE.LISTUN == 3 ? "s" : " ";
    // The texts live in the report's strings: keep them alive for the
    // items that point into them.
    std::vector<std::string> keep;
    keep.reserve(64);
    auto txt = [&](std::string t) -> std::string_view {
        keep.push_back(std::move(t));
        return keep.back();
    };
    if (!metric) {
        METSET(0, us ? 'U' : 'I');
        for (int c = 1; c <= 4; ++c)
            for (int i = 1; i <= 118; ++i) D(c, i) *= compare_item_factor(i, us);
    }
    Writer w;
    Writer::putf("(1X)", {});
    bool airtight = false;
    std::vector<rt::OutItem> titles;
    std::vector<std::string> names;
    // The label of a house before its number, in the report's language.
    const std::string label = compare_house_label(), lead = " " + label;
    for (int j = 1; j <= C.NUMCASE && j <= 4; ++j) {
        if (C.FILPTR(j) <= 0) continue;
        ++w.n;
        rt::FText<256> folder, name;
        PARSEP(CMPDA2.HSELST(j), folder, name);
        // The file as it was read (a house data file, never a ".hse").
        const std::string nm = rtrim(name.str());
        Writer::putf("(A,I2,2A)", {std::string_view(lead), j, " --> ", txt(nm)});
        names.push_back(rt::fwrite("(A6,I2)", {std::string_view(label), j}));
        if (std::fabs(D(j, 112)) > 0.01f) airtight = true;
    }
    const int N = w.n;
    Writer::putf("(1X)", {});
    for (const auto& t : names) titles.emplace_back(txt(t));
    w.put(1432, titles);
    if (DEVICE.IODFLT(23) == 2001) {
        std::vector<rt::OutItem> t2;
        for (int c = 1; c <= N; ++c) t2.emplace_back(txt(CMPDA2.CASTTL(c).str().substr(0, 8)));
        w.put(1001, t2);
    }
    Writer::putf("(1X)", {});
    DEVICE.LINCNT = 7;
    if (C.CMPFLG(1) == 1 || C.CMPFLG(2) == 1 || C.CMPFLG(3) == 1) {
        w.put(1433, {txt(sect), txt(REPTCHC.MIH(s, 7).str())});
        DEVICE.LINCNT += 2;
    }
    const int row = metric ? 1434 : 1435;
    auto comp_name = [&](int code) -> std::string {
        if ((code >= 1 && code <= 3) || (code >= 18 && code <= 25)) return REPTCHC.COMPNM(code).trimmed();
        return list_item(519, code - 3);
    };
    auto pad30 = [](std::string t) {
        t.resize(30, ' ');
        return t;
    };
    auto comp_line = [&](int code, int item, const std::string& name) {
        std::vector<rt::OutItem> it{txt(pad30(name))};
        w.cols(it, item);
        w.put(code >= 18 && code <= 25 ? row + 618 : row, it);
    };
    // A row is shown when the houses have some of it in metric units: the
    // same rows in every unit system (0.005 million Btu are 5 MJ).
    auto selected = [&](int item) {
        float sum = 0;
        const float f = metric ? 1.0f : compare_item_factor(item, us);
        for (int c = 1; c <= 4; ++c) sum += f != 0 ? D(c, item) / f : D(c, item);
        return std::fabs(sum) > 0.01f;
    };
    auto total = [&](int zone, int item) {
        std::vector<rt::OutItem> it{zone};
        w.cols(it, item);
        w.put(metric ? 2050 : 2051, it);
    };
    float bghl[5] = {};
    auto add_bghl = [&](int item) {
        for (int c = 1; c <= N; ++c) bghl[c] += D(c, item);
    };
    auto bghl_line = [&](const std::string& name) {
        std::vector<rt::OutItem> it{txt(pad30(name))};
        for (int c = 1; c <= N; ++c) it.emplace_back(bghl[c]);
        w.put(row, it);
        for (float& b : bghl) b = 0;
    };
    // Zone 1.
    if (C.CMPFLG(1) == 1) {
        std::vector<int> rows;
        for (int p = 1; p <= 13; ++p)
            if (selected(p)) rows.push_back(p);
        if (!rows.empty()) {
            w.put(2035, {txt(page)});
            for (int p : rows) {
                const int code = V.ZONCTL(V.ZONCTL(4) + p);
                comp_line(code, p, comp_name(code));
            }
            total(1, 14);
        }
    }
    // Zone 2.
    if (C.CMPFLG(2) == 1) {
        std::vector<int> rows;
        for (int p = 1; p <= 18; ++p)
            if (selected(15 + p)) rows.push_back(p);
        if (!rows.empty()) {
            Writer::putf("(1X)", {});
            comp_line(0, 15, list_item(519, 15));
            w.put(2036, {txt(page)});
            for (int p : rows) {
                const int code = V.ZONCTL(V.ZONCTL(5) + p);
                if (code == 3 || (code >= 18 && code <= 25))
                    comp_line(code, 15 + p, comp_name(code));
                else if (code == 10)
                    comp_line(code, 15 + p, list_item(519, 7));
                else
                    add_bghl(15 + p);
            }
            for (int item : {116, 117}) {
                float sum = 0;
                for (int c = 1; c <= N; ++c) sum += D(c, item);
                if (sum > 0.1f) comp_line(0, item, REPTCHC.COMPNM(item == 116 ? 14 : 15).trimmed());
            }
            bghl_line(list_item(519, 13));
            total(2, 34);
        }
    }
    // Zone 3.
    if (C.CMPFLG(3) == 1) {
        std::vector<int> rows;
        for (int p = 1; p <= 11; ++p)
            if (selected(34 + p)) rows.push_back(p);
        if (!rows.empty()) {
            w.put(2037, {txt(page)});
            for (int p : rows) {
                const int code = V.ZONCTL(V.ZONCTL(6) + p);
                if (code >= 18 && code <= 25)
                    comp_line(code, 34 + p, comp_name(code));
                else if (code >= 5 && code <= 7)
                    add_bghl(34 + p);
            }
            bghl_line(list_item(519, 3));
            total(3, 46);
        }
    }
    if (C.CMPFLG(1) == 1) {
        std::vector<rt::OutItem> it{txt(page)};
        w.cols(it, 47);
        w.put(1437, it);
        DEVICE.LINCNT += 2;
    }
    auto with = [&](std::vector<rt::OutItem> head, std::initializer_list<int> list) {
        for (int i : list) w.cols(head, i);
        return head;
    };
    if (C.CMPFLG(4) == 1) {
        w.put(1438, {txt(sect)});
        w.fixed(metric ? 1439 : 1440, w.items({48, 49, 50, 51}));
        {
            const std::string_view flow = txt(REPTCHC.MIH(s, 20).str());
            std::vector<rt::OutItem> it{flow};
            w.cols(it, 52);
            it.emplace_back(flow);
            for (int i : {53, 111, 54, 55}) w.cols(it, i);
            w.fixed(1441, it);
        }
        w.fixed(metric ? 1442 : 1443, w.items({56, 57, 58, 59}));
    }
    if (C.CMPFLG(5) == 1) {
        w.put(1444, {txt(sect)});
        w.fixed(metric ? 1445 : 1446, w.items({60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70}));
        if (DEVICE.IODFLT(17) > 9 || DEVICE.IODFLT(17) == 5 || airtight) w.fixed(1576, w.items({112, 113, 114, 115}));
    }
    if (C.CMPFLG(6) == 1) {
        w.put(1447, {txt(sect)});
        w.fixed(1448, with({txt(REPTCHC.MIH(s, 6).str())}, {71, 72, 73}));
    }
    if (C.CMPFLG(7) == 1) {
        w.put(1449, {txt(sect)});
        w.fixed(metric ? 1450 : 1451, with({txt(REPTCHC.MIH(s, 12).str())}, {74, 75, 76, 77, 78, 79, 80}));
    }
    if (C.CMPFLG(8) == 1) {
        w.fixed(1452, with({txt(sect)}, {81, 118, 82, 83, 84}));
        w.put(1453, {txt(sect)});
        // Oil and propane in US gallons take the US gallon label.
        for (int k = 1; k <= 5; ++k)
            w.put(1454, with({txt(fuel_source_field(k)),
                              txt(REPTCHC.MIH(s, us && (k == 3 || k == 4) ? 12 : 12 + k).str())},
                             {84 + k}));
    }
    if (C.CMPFLG(9) == 1) {
        w.put(1455, {txt(sect)});
        for (int k = 1; k <= 5; ++k) w.put(1456, with({txt(fuel_source_field(k))}, {89 + k}));
        w.put(1457, w.items({95}));
    }
    if (C.CMPFLG(10) == 1) {
        w.put(1458, {txt(sect)});
        const float f = metric ? 3.6f : V.CVRT(2, 7) * 0.001f;
        for (int c = 1; c <= 4; ++c)
            for (int i = 96; i <= 101; ++i) D(c, i) *= f;
        std::vector<rt::OutItem> it;
        for (int i = 96; i <= 101; ++i) {
            it.emplace_back(txt(REPTCHC.MIH(s, 7).str()));
            w.cols(it, i);
        }
        w.fixed(metric ? 1459 : 1460, it);
        w.put(1461, w.items({102}));
        for (int c = 1; c <= 4; ++c)
            for (int i = 96; i <= 101; ++i) D(c, i) *= 1.0f / f;
    }
    if (C.CMPFLG(11) == 1) {
        const float f = metric ? 3.6f : V.CVRT(2, 7) * 0.001f;
        for (int c = 1; c <= 4; ++c)
            for (int i = 103; i <= 104; ++i) D(c, i) *= f;
        w.put(1462, {txt(sect)});
        w.fixed(metric ? 1463 : 1464, w.items({103, 104}));
        w.fixed(1465, w.items({105, 106, 107, 108, 109, 110}));
        for (int c = 1; c <= 4; ++c)
            for (int i = 103; i <= 104; ++i) D(c, i) *= 1.0f / f;
    }
    if (!metric) {
        RAWCHR.IUNITS() = "M";
        METSET(1, 'M');
        for (int c = 1; c <= 4; ++c)
            for (int i = 1; i <= 118; ++i) D(c, i) /= compare_item_factor(i, us);
    }
}

void CMPNPG(const rt::int32& nlines, const rt::int32& ncol, const rt::FText<8>* names) {
    DEVICE.LINBLK = nlines;
    DEVICE.LINCNT += nlines;
    NEWPG();
    if (DEVICE.LINCNT <= nlines) {
        std::vector<rt::OutItem> it;
        for (int c = 0; c < ncol && c < 4; ++c) it.emplace_back(names[c].view());
        GETSTR(1432);
        rt::unit_write(DEVICE.LO, rtrim(REPTCHC.REQSTR.str()), std::span<const rt::OutItem>(it.data(), it.size()));
        DEVICE.LINCNT = nlines + 7;
    }
}

namespace {

// The house list of the test set-up: the four bundled comparison houses
// (a test hook names their folder; by default the program folder).
std::string& test_folder() {
    static std::string f;
    return f;
}

}  // namespace

void set_compare_test_folder(const std::string& stored_folder) { test_folder() = stored_folder; }

void CMPHND(const rt::int32& iop, rt::int32& istat) {
    auto& C = CMPDAT;
    auto& T = CMPDA2;
    auto& D = DEVICE;
    istat = 1;
    const rt::int32 kind = D.IODFLT(5);
    if (diag()) {
        const std::string a = rt::fwrite("(A,2I4,A,2I4,A,4I4)", {" Compare - Iop,NumCase =", iop, C.NUMCASE,
                                                               " IODFLT(4), CmpFlg(12)", D.IODFLT(4), C.CMPFLG(12),
                                                               " CasPtr -->", C.CASPTR(1), C.CASPTR(2), C.CASPTR(3),
                                                               C.CASPTR(4)});
        WINMSG(a);
        WINMB(a);
    }
    if (D.IODFLT(4) < 1) {
        const std::string a = rt::fwrite("(3A,I4,A)", {" Program ERROR in CmpHnd.",
                                                      "  The units indicator IODFLT[4-1] is out of Range (1..3)",
                                                      ".   Value is", D.IODFLT(4), " so 1 will be assumed (METRIC)."});
        WINMSG(a);
        WINMB(a);
        D.IODFLT(4) = 1;
    }
    switch (iop) {
        case 801:
            break;
        case 802: {
            std::string folder = test_folder();
            if (folder.empty()) folder = FILNAM.HOMEDIR.trimmed();
            if (!folder.empty() && folder.back() != '\\' && folder.back() != '/') folder += '\\';
            const char* houses[4] = {"OldBrick.Hdf", "House1.Hdf", "RptTest.Hdf", "Crawl1v.Hdf"};
            for (int k = 1; k <= 4; ++k) T.HSELST(k) = folder + houses[k - 1];
            C.NUMCASE = 4;
            for (int k = 1; k <= 11; ++k) C.CMPFLG(k) = 1;
            C.CMPFLG(12) = 2;
            break;
        }
        case 882: {
            D.IODFLT(5) = 7;
            load_failures().clear();
            // The compared houses pass through the core's house blocks: the
            // house the core holds is saved and given back with its labels.
            const runsst::LabelKeep labels;
            const std::string hfiles1 = FILNAM.HFILES(1).str();
            rt::int32 q = 0;
            QEMFUN(34, q);
            const bool saved = q == 0;
            int k = 0;
            const int entries = std::min(C.NUMCASE, 4);
            if (C.NUMCASE < 1) {
                C.NUMCASE = 0;
                for (int j = 1; j <= 4; ++j) C.FILPTR(j) = 0, T.HSELST(j).blank();
            } else {
                for (int i = 1; i <= entries; ++i) {
                    const std::string path = T.HSELST(i).str();
                    FILNAM.HFILE1 = path;
                    rt::int32 got = 0, icase = k + 1;
                    GETCMP(got, icase, i);
                    if (got) {
                        ++k;
                        C.FILPTR(k) = k;
                        T.HSELST(k) = path;
                    } else {
                        C.FILPTR(i) = 0;
                        T.HSELST(i).blank();
                    }
                }
                C.NUMCASE = k;
            }
            // Columns beyond the compared houses hold no house: cleared, so
            // that an earlier comparison's values neither show nor select
            // rows.
            for (int j = k + 1; j <= 4; ++j) {
                C.FILPTR(j) = 0;
                for (int i = 1; i <= 128; ++i) C.CMPDTA(j, i) = 0.0f;
            }
            D.UNTITLED = k == 0 ? 1 : 0;
            int sum = 0;
            for (int j = 1; j <= 11; ++j) {
                if (C.CMPFLG(j) != 1) C.CMPFLG(j) = 2;
                sum += C.CMPFLG(j);
            }
            C.CMPFLG(13) = C.CMPFLG(14) = C.CMPFLG(15) = 2;
            if (sum > 21) {
                for (int j = 1; j <= 11; ++j) C.CMPFLG(j) = 1;
                sum = 11;
            }
            C.CMPFLG(16) = sum;
            RAWDAT.NOPRNT() = 0;
            if (k > 0) {
                // The report's heading is the name's stem in capitals.
                rt::FText<256> name;
                name = compare_text(1425) + ".Hse";
                rt::int32 st = 0;
                RPTDRV(1, name, st);
                if (RAWDAT.NOPRNT() >= 0 && st != 0) {
                    CMPREP();
                    RPTDRV(2, name, istat);
                } else if (diag()) {
                    WINMSG(rt::fwrite("(A,I5,2X,L4)", {" NOPRNT, GotHse ", int(RAWDAT.NOPRNT()), st != 0}));
                }
            } else {
                rt::int32 answer = 0;
                ALERT(182, 10007, answer);
            }
            if (saved) {
                rt::int32 r = 0;
                QEMFUN(35, r);
                if (r == 0) QEMFUN(36, r);
            }
            FILNAM.HFILES(1) = hfiles1;
            labels.restore();
            break;
        }
        default:
            WINMB(rt::fwrite("(A,I5,A)", {" CmpHse Option #", iop, " is ILL, Program ERROR"}));
            break;
    }
    D.IODFLT(5) = kind;
}

}  // namespace qor
