// Page 3 of the calculation report: the energy results of the house.
//
// Every line is a numbered text used as the run-time format of the line's
// values (put); the values are in the report's unit system already (the
// calculation converts the house before the report), except where a line
// converts kWh or MJ itself with EFAC or MFAC.
#include "rt/std_common.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "qor/blocks/all.h"
#include "qor/blocks/unit_facts.h"
#include "qor/report.h"
#include "qor/report/results.h"
#include "qor/services.h"
#include "rt/fmtio.h"
#include "rt/paths.h"
#include "rt/units.h"

namespace qor {
namespace {

// Writes the energy results page as a run of sections on the report unit. REPPG3 has setup fill
// one Page with unit factors, labels and the order of the hot-water systems, and the sections then
// read it, mostly under the DEVICE.RPTFLAG switches. Page also carries results between sections:
// the base loads decide whether there are fans, and the fuel section relies on that. Without
// calculated results the page ends after the base loads. Steps holds the functions registered by
// other code, and an optional step that is not set is skipped.
struct Steps {
    RatingSummary rating = nullptr;
    WeatherReport weather = nullptr;
    HeatingShortfall shortfall = nullptr;
    ReportPage pages[3] = {nullptr, nullptr, &REPPG3};
};
// The table is built on first use, so a step can be registered before this file's own statics
// would have been set up.
Steps& steps() {
    static Steps s;
    return s;
}

// Reads a value at a byte offset of a common block. The copy by memcpy avoids alignment and
// aliasing trouble, but type and offset must match the layout of the block, because nothing here
// checks them.
template <class T, class B>
T rd(const B& blk, std::size_t off) {
    T v;
    std::memcpy(&v, reinterpret_cast<const char*>(&blk) + off, sizeof v);
    return v;
}
// The type of v decides how many bytes are overwritten, so it has to be the width of the field: an
// int16 changes two bytes and leaves the neighbours alone.
template <class T, class B>
void wr(B& blk, std::size_t off, T v) {
    std::memcpy(reinterpret_cast<char*>(&blk) + off, &v, sizeof v);
}

// Used part of a text: trailing blanks dropped, at least one character.
std::string used(std::string_view s) {
    std::size_t n = s.size();
    while (n > 0 && (s[n - 1] == ' ' || s[n - 1] == '\0')) --n;
    // A text of padding alone gives its first character and an empty text gives a blank, so the
    // result is never empty and the lengths taken from it in setup are at least 1.
    if (n == 0) return s.empty() ? std::string(" ") : std::string(s.substr(0, 1));
    return std::string(s.substr(0, n));
}


void put(int n, std::initializer_list<rt::OutItem> items) {
    // reqstr() takes no number and gives the text fetched last, so the fetch has to stand directly
    // before it. Code that needs a format for several lines keeps its own copy.
    GETSTR(n);
    rt::unit_write(DEVICE.LO, reqstr(), items);
}
// The form of put for lines whose values are gathered in a loop; their order in the vector is the
// order in which the format consumes them.
void putv(int n, const std::vector<rt::OutItem>& items) {
    GETSTR(n);
    rt::unit_write(DEVICE.LO, reqstr(), std::span<const rt::OutItem>(items.data(), items.size()));
}
void put_fmt(std::string_view fmt, std::initializer_list<rt::OutItem> items) { rt::unit_write(DEVICE.LO, fmt, items); }
void blank_line() { rt::unit_write(DEVICE.LO, "(A)", {" "}); }

std::string list_item(int list, int item) {
    rt::FText<64> t;
    t.blank();
    // GETTGL works on a local copy of the index, so a change it makes does not reach the caller.
    rt::int32 it = item;
    GETTGL(list, it, t);
    return t.str();
}
// The fetched part of numbered text n.
std::string text_of(int n) {
    GETSTR(n);
    return reqstr();
}

// The working values every section of the page uses.
struct Page {
    // lead is 's' when the page mark is 'p' and a blank otherwise; it is the first value of the
    // section headings.
    std::string pg, lead;
    std::string pri, sec;
    bool hasres = false, metric = true;
    int iu = 1;
    float efac = 1.0f, mfac = 1.0f;
    std::string fmt8;
    float tdesh = 0;
    std::string ul[33];
    // Used lengths of the five fuel unit labels, by fuel source and then unit system. Indices
    // start at 1 here as in ul and zfmt, so the zero places carry nothing.
    int llabl[6][3] = {};
    int n20 = 1;
    std::string tmark;
    // idhw1 and idhw2 are the numbers, 1 or 2, of the primary and secondary hot-water systems and
    // index the house's arrays. Type 7 stands for a house without one.
    int idhw1 = 1, idhw2 = 2, ndhw = 0, dhwt = 7, dhwf = 0;
    std::string dhwtn;
    bool fans = false;
    std::string zfmt[9];
    std::string month(int m) const { return month_field(m); }
    std::string f8(float v) const { return rt::fwrite(fmt8, {v}); }
};

bool cooling() { return RAWCHR.AIRCON().str() == "Y"; }
bool heat_pump() { return RAWCHR.HTPUMP().str() == "Y"; }
bool sw(int i) { return DEVICE.RPTFLAG(i) == 1; }

void setup(Page& p, std::string_view pg) {
    auto& R = RAWDAT;
    p.pg = pg.empty() ? std::string(" ") : std::string(pg.substr(0, 1));
    p.lead = p.pg == "p" ? "s" : " ";
    // The words for the primary and secondary systems (the language files
    // keep them within 8 and 10 characters).
    p.pri = used(text_of(10078));
    p.sec = used(text_of(10079));
    p.hasres = R.GENDES(13) > 0;
    p.metric = RAWCHR.OUTUNT().str() == "M";
    p.iu = p.metric ? 1 : 2;
    // Metric output keeps both factors at 1, so the sections can multiply by them without asking
    // for the unit system.
    p.efac = p.metric ? 1.0f : CONDAT.CVRT(2, 7);
    p.mfac = p.metric ? 1.0f : CONDAT.CVRT(2, 6);
    p.fmt8 = p.metric ? "(F8.0)" : "(F8.3)";
    p.tdesh = PARM.DHDBT;
    p.tdesh = unit_facts::report_temperature(p.tdesh, p.metric);
    for (int k = 1; k <= 32; ++k) p.ul[k] = REPTCHC.MIH(p.iu, k).str();
    // Both unit systems are measured, though a page prints in one; generation_fans_fuel picks the
    // column with p.iu.
    for (int i = 1; i <= 5; ++i)
        for (int j = 1; j <= 2; ++j) p.llabl[i][j] = int(used(REPTCHC.MIH(j, 12 + i).view()).size());
    p.n20 = int(used(p.ul[20]).size());
    p.tmark = REPTCHC.TMARK.str();
    // The hot-water systems, primary first.
    p.idhw1 = 1;
    p.idhw2 = 2;
    p.ndhw = R.SPDWSQ(2);
    // The stored order counts only when it names a primary system; otherwise system 1 stays first
    // and system 2 second.
    if (p.ndhw > 0 && R.SPDWSQ(3) >= 1) {
        p.idhw1 = R.SPDWSQ(3);
        p.idhw2 = R.SPDWSQ(4);
    }
    // The primary is put in range first because the secondary may be derived from it. With a
    // stored order of 2 and 0, the primary stays 2 and the secondary becomes 3 - 2 = 1.
    if (p.idhw1 < 1 || p.idhw1 > 2) p.idhw1 = 1;
    if (p.idhw2 < 1 || p.idhw2 > 2) p.idhw2 = 3 - p.idhw1;
    if (p.ndhw > 0) {
        // For system i, NDHWTYP holds the fuel at i and the equipment type at i + 2; the other
        // hot-water sections use the same places.
        p.dhwt = R.NDHWTYP(p.idhw1 + 2);
        p.dhwtn = cut_utf8(list_item(171, p.dhwt), 11);
        p.dhwf = R.NDHWTYP(p.idhw1);
    } else {
        p.dhwt = 7;
        p.dhwtn = " ";
    }
    p.fans = false;
    for (auto& z : p.zfmt) z = std::string(8, ' ');
}

// The list that names the fuels of hot-water equipment type t (the fuel
// sources when the table has none for it).
int fuel_list(int t) {
    // The table is read for types 1 to 6 only. Type 7, or a type whose entry is 0, gets list 96.
    const int l = t >= 1 && t <= 6 ? CONDAT.DHWPUL(t) : 0;
    return l > 0 ? l : 96;
}

void cooling_heading(const Page& p) {
    auto& C = COOLCM;
    auto& R = RAWDAT;
    if (!cooling() || !sw(12)) return;
    put_fmt("(/)", {});
    const std::string t77 = list_item(77, rd<rt::int16>(C, 696));
    const std::string u20 = p.ul[20].substr(0, std::size_t(p.n20));
    const std::string id13 = used(without_placeholder(RAWCHR.HSEID0(13).view())),
                      id14 = used(without_placeholder(RAWCHR.HSEID0(14).view()));
    // Both lines carry the same values in the same order, except that 1356 has GENDAT(81) after
    // the first unit. Values meet the format by position, so a change to one list needs the same
    // change in its numbered text.
    if (R.GENDES(93) == 2)
        put(1356, {p.lead, t77, id13, id14, rd<float>(C, 568), p.ul[6], R.GENDAT(81), rd<float>(C, 576),
                   rd<float>(C, 572), rd<float>(C, 580), u20, rd<float>(C, 636), rd<float>(C, 596), u20,
                   rd<float>(C, 608), rd<float>(C, 600)});
    else
        put(1349, {p.lead, t77, id13, id14, rd<float>(C, 568), p.ul[6], rd<float>(C, 576), rd<float>(C, 572),
                   rd<float>(C, 580), u20, rd<float>(C, 636), rd<float>(C, 596), u20, rd<float>(C, 608),
                   rd<float>(C, 600)});
    // The list to look in for each text; place 0 is a filler because i starts at 1. Texts 3 to 5
    // take GENDES(10) to GENDES(12) from list 38.
    static const int zetogl[6] = {0, 78, 79, 38, 38, 38};
    for (int i = 1; i <= 5; ++i) {
        const int item = i == 1 ? rd<rt::int16>(C, 694) : i == 2 ? rd<rt::int16>(C, 692) : R.GENDES(i + 7);
        FILNAM.FILLST(i) = list_item(zetogl[i], item);
    }
    put(1350, {used(FILNAM.FILLST(1).view()), used(FILNAM.FILLST(2).view())});
    if (rd<rt::int16>(C, 688) == 1) put(1328, {});
}

// The type text of a hot-water system: with the wood option in brackets
// for type 5 when it names a kind of its own (hardwood, softwood, pellets);
// wood of no kind said and the mixed wood are the fuel's own name.
std::string dhw_type_text(const std::string& typetext, int type, int option) {
    if (type != 5 || !(option == 1 || option == 2 || option == 4)) return typetext;
    // The text is built in the shared REPTCHC.ASTRING, so whatever that field held before is
    // replaced.
    REPTCHC.ASTRING = used(typetext) + "  (" + used(list_item(50, option)) + ")";
    return used(REPTCHC.ASTRING.view());
}

void dhw_lines(const Page& p, int i) {
    auto& R = RAWDAT;
    // System 1 has its two identification texts at 3 and 4, system 2 at 5 and 6.
    put(1313, {without_placeholder(RAWCHR.HSEID0(2 * i + 1).view()), without_placeholder(RAWCHR.HSEID0(2 * i + 2).view())});
    const int t = R.NDHWTYP(i + 2);
    // A value of 0.1 or less drops the whole line, including the temperature-like GENDAT entry and
    // the list 100 text that go with it.
    if (R.DHWDAT(i + 8) > 0.1f)
        put(1295, {R.DHWDAT(i + 8), p.ul[12], R.GENDAT(i + 7), cut_utf8(p.ul[5], 3),
                   used(list_item(100, R.NDHWTYP(i + 6)))});
    // Only equipment types 2, 3 and 4 get this line.
    if (t > 1 && t < 5) put(1304, {R.DHWDAT(i + 4), p.ul[23], R.DHWDAT(i + 6), cut_utf8(p.ul[4], 2)});
}

void hot_water(const Page& p) {
    auto& R = RAWDAT;
    if (sw(13)) {
        // A GENDES(132) above 0 leaves out the heading and the lines of the primary system.
        const bool nohead = R.GENDES(132) > 0;
        if (!nohead) put(1293, {p.lead});
        std::string fuel;
        // Without a hot-water system there is no fuel to look up, so a fixed text takes its place.
        if (p.dhwt == 7)
            fuel = text_of(10150);
        else
            fuel = used(list_item(fuel_list(p.dhwt), p.dhwf));
        if (!nohead) put(1294, {" ", p.pri, dhw_type_text(p.dhwtn, p.dhwt, R.GENDES(158)), fuel});
        if (p.ndhw > 0 && !nohead) {
            const int i = p.idhw1;
            if (p.dhwt != 6) put(2032, {R.DHWDAT(i + 10)});
            if (p.dhwt == 6) {
                put(1313, {without_placeholder(RAWCHR.HSEID0(2 * i + 1).view()), without_placeholder(RAWCHR.HSEID0(2 * i + 2).view())});
                put(1296, {rd<float>(R, 47300)});
            } else {
                dhw_lines(p, i);
            }
        }
        if (p.ndhw > 1) {
            // The secondary system is looked up afresh, since Page keeps the type and fuel of the
            // primary only.
            const int i = p.idhw2;
            const int t2 = R.NDHWTYP(i + 2);
            const std::string tt = cut_utf8(list_item(171, t2), 11);
            const std::string f2 = used(list_item(fuel_list(t2), R.NDHWTYP(i)));
            put(1294, {" ", p.sec, dhw_type_text(tt, t2, R.GENDES(159)), f2});
            put(2032, {R.DHWDAT(i + 10)});
            dhw_lines(p, i);
        }
    }
    // The photovoltaic system, whatever the switches.
    auto& V = RETSCR;
    const int pvtype = rd<rt::int32>(V, 0);
    if (pvtype > 0) {
        const std::string pvt = used(list_item(53, pvtype));
        // The sixth character of the label serves as the unit of two values; a shorter label gives
        // a blank and keeps substr in range.
        const std::string c6 = p.ul[11].size() >= 6 ? p.ul[11].substr(5, 1) : " ";
        put(1620, {p.lead, used(V.PV_MANUFACTURER.view()), used(V.PV_MODEL.view()), rd<float>(V, 12),
                   cut_utf8(p.ul[2], 3), rd<float>(V, 4), rd<float>(V, 8), pvt, rd<float>(V, 32),
                   rd<float>(V, 36), c6, rd<float>(V, 40), c6});
        put(1621, {rd<float>(V, 16), rd<float>(V, 20), rd<float>(V, 24), rd<float>(V, 28)});
    }
}

void annual_summary(const Page& p) {
    auto& R = RAWDAT;
    auto& C = CALDAT;
    auto& S = SUMMR1;
    if (sw(14) && p.hasres) {
        const float hlr = rd<float>(C, 18472) * p.efac;
        const float vol = rd<float>(R, 47260);
        // A house without a volume shows a rate per volume of 0.
        const float hla = vol != 0.0f ? hlr / vol : 0.0f;
        const std::string ru = used(p.ul[6]) + "/" + p.ul[3];
        put(1290, {p.lead, p.tdesh, p.tmark, hla, used(ru), hlr, p.ul[6]});
        const std::string t1 = p.f8(rd<float>(C, 18488)), t2 = p.f8(rd<float>(C, 18480)),
                          t3 = p.f8(rd<float>(C, 18484)), t4 = p.f8(rd<float>(C, 18476));
        // The monthly loads are mean watts, so each is weighted by the days of its month before
        // the sum becomes energy. At 0.0864 MJ per watt-day, 1000 W over 31 days is 2678.4 MJ;
        // imperial output applies mfac on top.
        float ql = 0;
        for (int m = 1; m <= 12; ++m) ql += CONDAT.DAYMON(m) * C.THRMLD(m);
        ql *= p.metric ? unit_facts::kMJPerWattDay<float> : unit_facts::kMJPerWattDay<float> * p.mfac;
        const std::string t5 = p.f8(ql);
        put(1324, {t1, p.ul[7], t5, p.ul[7], t2, p.ul[7], rd<float>(C, 18492), t3, p.ul[7], rd<float>(C, 18496),
                   t4, p.ul[7]});
        float e = 0;
        for (int m = 1; m <= 12; ++m) e += HEATPM.ESPHR(m);
        e *= unit_facts::report_energy_per_kwh(p.metric);
        put(1421, {p.f8(e), p.ul[7]});
        // With a heat pump the line shows the annual COP and two energy amounts with their sum;
        // other systems show their efficiency and a single amount. system_tables makes the same
        // choice for its annual row.
        if (heat_pump() || R.GENDES(163) > 0)
            put(1292, {HEATPM.COPMON(13), p.f8(S.FULSUM(7)), p.ul[7], p.f8(S.FULSUM(8)), p.ul[7],
                       p.f8(S.FULSUM(7) + S.FULSUM(8)), p.ul[7]});
        else
            put(1291, {R.SPDWEF(1), p.f8(S.FULSUM(2)), p.ul[7]});
        // A system whose capacity falls short says so, with the months.
        std::string months;
        // The step fills in the month names and returns the missing energy in kWh, so it must run
        // before months is printed. With no step set the amount is 0 and the line is left out.
        const float kwh = steps().shortfall ? steps().shortfall(months) : 0.0f;
        if (kwh > 0.01f)
            put(19504, {p.f8(kwh * unit_facts::report_energy_per_kwh(p.metric)), p.ul[7], months});
    }
    // Either switch is enough here, whereas the heating part above needs switch 14.
    if (cooling() && p.hasres && (sw(14) || sw(12))) {
        float tdesc = PARM.DCDBT;
        tdesc = unit_facts::report_temperature(tdesc, p.metric);
        // The design month and the season's first and last month in the
        // report's language (none when the house gives none).
        std::string months[6];
        for (int i = 3; i <= 5; ++i) {
            // GENDES(10) to GENDES(12) go to places 3 to 5. A number outside 1 to 12 leaves the
            // name empty, and trailing blanks are cut before the name is stored in FILLST too.
            const int m = R.GENDES(i + 7);
            months[i] = m >= 1 && m <= 12 ? month_abbreviation(m) : std::string();
            while (!months[i].empty() && months[i].back() == ' ') months[i].pop_back();
            FILNAM.FILLST(i) = months[i];
        }
        // Place 5 is the design month printed beside its temperature; places 3 and 4 are the first
        // and last month of the season.
        put(1353, {p.lead, months[5], tdesc, p.tmark, rd<float>(COOLCM, 588), p.ul[6], rd<float>(COOLCM, 592),
                   S.FULCON(1, 2), months[3], months[4], COOLCM.ACMCOP(13)});
    }
}

void hot_water_energy_and_base_loads(Page& p) {
    auto& R = RAWDAT;
    auto& S = SUMMR1;
    if (p.hasres && p.ndhw > 0 && (sw(14) || sw(13))) {
        put(1298, {p.lead, rd<float>(R, 47280), p.ul[12], R.DHWDAT(2), p.tmark, p.f8(rd<float>(S, 14220) * p.mfac),
                   p.ul[7]});
        // A primary system of type 6 has a line of its own, which also gives FULSUM(4) and the
        // efficiency of the secondary system.
        if (R.NDHWTYP(p.idhw1 + 2) == 6) {
            put(1300, {p.f8(rd<float>(S, 14224) * p.mfac), p.ul[7], p.f8(S.FULSUM(4)), p.ul[7], p.sec,
                       R.SPDWEF(p.idhw2 + 1)});
        } else {
            // One text serves both systems, so it is fetched once and kept in f while other lines
            // may be fetched.
            GETSTR(1299);
            const std::string f = reqstr();
            rt::unit_write(DEVICE.LO, f,
                           {p.pri, p.f8(rd<float>(S, 14224) * p.mfac), p.ul[7], p.pri, R.SPDWEF(p.idhw1 + 1)});
            // The second system adds its own line and then one for the two together.
            if (p.ndhw > 1) {
                rt::unit_write(DEVICE.LO, f, {p.sec, p.f8(rd<float>(S, 14228) * p.mfac), p.ul[7], p.sec,
                                              R.SPDWEF(p.idhw2 + 1)});
                put(1297, {p.f8(rd<float>(S, 14236) * p.mfac), p.ul[7]});
            }
        }
    }
    // Leaving here keeps p.fans at the false given by setup; generation_fans_fuel runs under the
    // same switch and so never sees a stale value.
    if (!sw(14)) return;
    const int pvtype = rd<rt::int32>(RETSCR, 0);
    // One of the four conditions is enough to bring in the fan lines, here and again in
    // generation_fans_fuel.
    p.fans = rd<rt::int16>(R, 48070) > 1 || rd<rt::int32>(HEATPM, 480) > 0 || cooling() ||
             rd<float>(HRVDAT, 348) > 1.0f;
    const float b4 = rd<float>(R, 47308);
    put(1301, {p.lead, R.GENDAT(12), 365.0f * R.GENDAT(12), R.GENDAT(13), 365.0f * R.GENDAT(13), R.GENDAT(14),
               365.0f * R.GENDAT(14), b4, 365.0f * b4});
    float day = rd<float>(R, 47276);
    if (p.fans) {
        // Annual fan energy is spread over 365 days and added to the daily total: 730 kWh a year
        // adds 2 kWh a day. The total line below therefore already contains the fans.
        const float f1 = S.FANSUM(4, 1) / 365.0f, f2 = S.FANSUM(4, 2) / 365.0f, f3 = S.FANSUM(4, 3) / 365.0f;
        put(2033, {f1, S.FANSUM(4, 1), f2, S.FANSUM(4, 2), f3, S.FANSUM(4, 3)});
        day += f1 + f2 + f3;
    }
    put(2034, {day, 365.0f * day});
    if (pvtype > 0) {
        // The photovoltaic yield comes off after the gross total has been written, so the line
        // shows the net use. The net is negative when the yield exceeds the use.
        const float pvy = R.GENDAT(144), pvd = pvy / 365.0f;
        day -= pvd;
        put(1622, {pvd, pvy, day, 365.0f * day});
    }
    float kf = p.mfac;
    std::string ku = cut_utf8(p.ul[7], 7);
    if (!p.metric) {
        // mfac leads to millions of BTU; the additional factor of 1.0e6 brings the value to single
        // BTU, matching the label set with it.
        kf = p.mfac * 1.0e6f;
        ku = "BTU";
    }
    for (int j = 1; j <= 2; ++j) {
        // A first entry of 1 or less means no line for this appliance. Each j has its own pair of
        // texts, one per unit system.
        if (R.IFOSEQP(1, j) <= 1) continue;
        const std::string a = used(list_item(96, R.IFOSEQP(1, j))), b = used(list_item(100, R.IFOSEQP(2, j)));
        const int n = j == 1 ? (p.metric ? 2209 : 2210) : (p.metric ? 2211 : 2212);
        put(n, {a, b, R.RFOSEQP(1, j) * kf, used(ku)});
    }
}

// The entry code of the r-th library entry of fuel source k, flush right
// in 8 characters; false when the library has no such entry.
bool rate_code(int k, int r, std::string& code) {
    // r counts within source k, not through the whole library. If the entries have sources 1, 2,
    // 2, 1, then source 2 with r = 2 finds entry 3. An r below 1 finds nothing, and code keeps its
    // old content whenever the result is false.
    auto& F = FUELC01;
    int seen = 0;
    for (int j = 1; j <= F.NUMFUEL && j <= 80; ++j) {
        if (F.FUELTYP(j) != k) continue;
        if (++seen == r) {
            const std::string u = FUELC02.FUELNAM(j).trimmed();
            // A two-character name gets six blanks in front and a name longer than 8 is cut, so
            // the codes line up in their columns.
            code = std::string(8 - std::min<std::size_t>(8, u.size()), ' ') + u.substr(0, 8);
            return true;
        }
    }
    return false;
}

// The fuel-cost file by its native path (the file really read), or its
// file name alone when the path is too long for the line.
std::string rate_file_name() {
    const std::string stored = used(FUELC02.FCFILN.view());
    const std::string native = stored.empty() ? stored : rt::resolve_path(stored);
    // Paths of up to 70 characters are shown whole; longer ones are split and only the file part
    // is kept.
    if (native.size() < 71) return native;
    rt::FText<256> folder, file;
    PARSEP(FUELC02.FCFILN, folder, file);
    return used(file.view());
}

void generation_fans_fuel(Page& p) {
    auto& R = RAWDAT;
    auto& S = SUMMR1;
    auto& F = FUELC01;
    if (R.GENDAT(135) > 0.1f) {
        put(R.GENDES(87) == 2 ? 1577 : 1564, {p.lead});
        if (R.GENDES(49) == 1) {
            put(1565, {});
            // The six options at GENDES(50) to GENDES(55) each have a text of their own, 1566 to
            // 1571.
            for (int i = 1; i <= 6; ++i)
                if (R.GENDES(49 + i) == 1) put(1565 + i, {});
            blank_line();
        }
        for (int i = 1; i <= 7; ++i) {
            if (R.GENDES(139 + i) != 1) continue;
            // Rows 3, 6 and 7 have a unit chosen by the house and the rest use unit 2, which also
            // replaces a choice outside 1 to 3. Unit 2 is printed without decimals, the others
            // with three.
            int k = i == 3 ? R.GENDES(147) : i == 6 ? R.GENDES(148) : i == 7 ? R.GENDES(149) : 2;
            if (k < 1 || k > 3) k = 2;
            const std::string unit = used(list_item(46, k));
            // Rows 6 and 7 carry names entered with the house; the others are named from list 45.
            const std::string name = i == 6   ? used(RAWCHR.RCT3.view())
                                     : i == 7 ? used(RAWCHR.RCT4.view())
                                              : used(list_item(45, i));
            put_fmt(k == 2 ? "(1X,A,T66,F8.0,1X,A)" : "(1X,A,T66,F8.3,1X,A)", {name, R.GENDAT(127 + i), unit});
        }
        // The amount is stored in MJ, while both the threshold and the printed value are in kWh:
        // 360 MJ appears as 100 kWh.
        if (unit_facts::kwh_of_mj(R.GENDAT(127)) > 0.1f) put(1572, {unit_facts::kwh_of_mj(R.GENDAT(127))});
        put(1573, {unit_facts::kwh_of_mj(R.GENDAT(135))});
    }
    if (p.fans) {
        put(1390, {p.lead});
        std::vector<rt::OutItem> v;
        // Text 1391 takes all twelve values in one write, row by row with three values each.
        for (int i = 1; i <= 4; ++i)
            for (int j = 1; j <= 3; ++j) v.emplace_back(S.FANSUM(i, j));
        putv(1391, v);
    }
    if (steps().rating) steps().rating(p.lead, p.metric);
    put(1309, {p.lead});
    // Source 1 is printed last; a source whose fifth FULCON value is practically zero has no line.
    static const int iord[5] = {2, 3, 4, 5, 1};
    for (int k : iord) {
        if (!(S.FULCON(k, 5) > 0.00001f)) continue;
        // The label is cut to the length measured in setup for the same unit system, so no padding
        // reaches the line.
        const std::string lab =
            REPTCHC.MIH(p.iu, 12 + k).str().substr(0, std::size_t(std::max(1, p.llabl[k][p.iu])));
        put(k == 5 ? 1307 : 1310, {fuel_source_field(k), lab, S.FULCON(k, 1), S.FULCON(k, 2), S.FULCON(k, 3),
                                   S.FULCON(k, 4), S.FULCON(k, 5)});
    }
    // The annual costs need all four flags to be set; the monthly tables in cost_tables look at
    // the last one only.
    if (rd<rt::int16>(F, 5018) != 0 && rd<rt::int16>(F, 5020) != 0 && rd<rt::int16>(F, 5022) != 0 &&
        rd<rt::int16>(F, 5024) != 0) {
        blank_line();
        put(1140, {p.lead, rate_file_name()});
        for (int k = 1; k <= 5; ++k) {
            // The code goes straight into zfmt, ready for the line after the loop. When there is
            // no such entry, a message is written and a mark of the same eight characters fills
            // the column.
            if (!rate_code(k, R.FUELRT(k, 1), p.zfmt[k])) {
                put(2057, {fuel_source_field(k)});
                p.zfmt[k] = "UnDefind";
            }
        }
        put(1146, {p.zfmt[1], p.zfmt[2], p.zfmt[3], p.zfmt[4], p.zfmt[5]});
        put(1147, {F.FCOSTA(1), F.FCOSTA(2), F.FCOSTA(3), F.FCOSTA(4), F.FCOSTA(5), F.FCOSTA(6)});
    }
}

void energy_balance(const Page& p, std::string& cu) {
    auto& C = CALDAT;
    blank_line();
    // Turns watt-days into the energy unit of the page. Multiplied by the days of a month it gives
    // qd, the factor for that month's mean watts in all three tables.
    const float qw = p.metric ? unit_facts::kMJPerWattDay<float> : unit_facts::kMJPerWattDay<float> * p.mfac;
    cu = p.metric ? cut_utf8("   " + p.ul[7], 8) : p.ul[7];
    const int nb = p.metric ? 1466 : 1467;
    put(1311, {p.lead, cu, cu, cu, cu});
    float ec[5] = {};
    GETSTR(nb);
    const std::string f = reqstr();
    for (int m = 1; m <= 12; ++m) {
        const float qd = CONDAT.DAYMON(m) * qw;
        const float v1 = qd * C.THRMLD(m), v2 = qd * C.INTGN(m), v3 = qd * C.SOLGN(m), v4 = qd * C.AUXHT(m);
        rt::unit_write(DEVICE.LO, f, {p.month(m), v1, v2, v3, v4, HRVDAT.HRVEFF(m)});
        ec[1] += v1;
        ec[2] += v2;
        ec[3] += v3;
        ec[4] += v4;
    }
    blank_line();
    // The annual row uses the text two numbers above that of the months: 1468 for 1466 and 1469
    // for 1467. The other two tables follow the same pattern, so these texts must keep their
    // spacing.
    put(nb + 2, {ec[1], ec[2], ec[3], ec[4], HRVDAT.HRVEFF(13)});
    bool basement = false;
    // The second table appears when at least one of the 24 foundation entries has a type from 2 to
    // 7.
    for (int i = 1; i <= 24; ++i)
        if (BSMT96.IFNDATN(i, 1) >= 2 && BSMT96.IFNDATN(i, 1) <= 7) basement = true;
    const int g = RAWDAT.GENDES(97);
    if (basement) {
        blank_line();
        if (p.metric) cu = cut_utf8(p.ul[7], 6);
        const int nf = p.metric ? 1475 : 1476;
        put(1479, {p.lead, used(cu)});
        // Only one of b3 and b4 is filled, chosen by GENDES(97); the other stays 0, so adding both
        // to the monthly total counts the heat once.
        float b3 = 0, b4 = 0, sum = 0;
        GETSTR(nf);
        const std::string ff = reqstr();
        for (int m = 1; m <= 12; ++m) {
            const float qd = CONDAT.DAYMON(m) * qw;
            const float w1 = qd * (C.Q(m, 5) + C.Q(m, 6) + C.Q(m, 7)), w2 = qd * (C.Q(m, 8) + C.Q(m, 9));
            (g > 0 ? b4 : b3) = qd * C.ABHTR(1, m);
            const float tot = w1 + w2 + b3 + b4;
            sum += tot;
            rt::unit_write(DEVICE.LO, ff, {p.month(m), w1, w2, b3, b4, tot});
        }
        blank_line();
        b3 = b4 = 0;
        (g > 0 ? b4 : b3) = C.ABHTR(1, 13);
        // The parts of the annual row come from stored annual values, while the total is the sum
        // of the monthly totals printed above.
        put(nf + 2, {C.QCOMP(5) + C.QCOMP(6) + C.QCOMP(7), C.QCOMP(8) + C.QCOMP(9), b3, b4, sum});
    }
    blank_line();
    const int nt = p.metric ? 2168 : 2169;
    put(2167, {p.lead, p.tmark, used(cu)});
    // The same choice by GENDES(97) places the mean basement temperature in one of two columns and
    // leaves 0 in the other, in the monthly rows and the annual one.
    float b3 = 0, b4 = 0, avg = 0;
    GETSTR(nt);
    const std::string ft = reqstr();
    for (int m = 1; m <= 12; ++m) {
        const float qd = CONDAT.DAYMON(m) * qw;
        const float v = qd * C.Q(m, 27);
        (g > 0 ? b4 : b3) = PARM.TBMEAN(m);
        rt::unit_write(DEVICE.LO, ft, {p.month(m), C.TMPCS(m), b3, b4, C.AACHR(1, m), C.AACHR(2, m), v});
        // Temperatures are weighted by the days of the month, so January counts for 31 days and
        // February for fewer. The division by 365 after the loop relies on DAYMON adding up to
        // that.
        avg += C.TMPCS(m) * CONDAT.DAYMON(m);
    }
    avg /= 365.0f;
    blank_line();
    // Without the flag at this place the annual row shows 0 in place of the stored basement
    // temperature.
    const float gb = rd<rt::int16>(C, 18520) == 0 ? 0.0f : RAWDAT.GENDAT(21);
    b3 = b4 = 0;
    (g > 0 ? b4 : b3) = gb;
    put(nt + 2, {avg, b3, b4, rd<float>(C, 18464), rd<float>(C, 18468), C.QCOMP(27)});
}

void system_tables(const Page& p) {
    auto& R = RAWDAT;
    auto& H = HEATPM;
    // Stored before the switch is tested, so the field is set even when this table is not printed.
    wr<rt::int16>(H, 448, R.SPDWSQ(1));
    if (sw(16)) {
        float qh = 1.0f;
        std::string cu = "   kWh";
        int nh = 1177;
        // For system type 1 the table stays in kWh. Other types switch to the page's energy unit,
        // and factor, label and format have to change together.
        if (R.SPDWSQ(1) != 1) {
            if (p.metric) {
                qh = unit_facts::kMJPerKWh<float>;
                cu = cut_utf8("   " + p.ul[7], 8);
            } else {
                qh = p.efac * unit_facts::kMilli<float>;
                cu = p.ul[7];
                nh = 1178;
            }
        }
        put(1312, {p.lead, cu, cu, cu, cu, cu, cu});
        float ec[7] = {};
        GETSTR(nh);
        const std::string f = reqstr();
        for (int m = 1; m <= 12; ++m) {
            // The total ht takes in h2 to h5 and leaves out h1. The printed order also differs
            // from the names: h3 comes after h4 and h5.
            const float h1 = H.ESPHR(m) * qh, h2 = H.FURNEN(m) * qh, h3 = H.HPMPEN(m) * qh, h4 = H.PILOTE(m) * qh,
                        h5 = H.FANEN(m) * qh, ht = h2 + h3 + h4 + h5;
            rt::unit_write(DEVICE.LO, f, {p.month(m), h1, h2, h4, h5, h3, ht, H.COPMON(m)});
            ec[1] += h1;
            ec[2] += h2;
            ec[3] += h3;
            // The sums are not in column order: place 4 is the total, 5 belongs to h4 and 6 to h5.
            // The annual row below puts them back in the order of the monthly rows.
            ec[4] += ht;
            ec[5] += h4;
            ec[6] += h5;
        }
        const float ae = heat_pump() || R.GENDES(163) > 0 ? H.COPMON(13) : R.SPDWEF(1);
        blank_line();
        // The annual row shares the monthly format, so its label is cut to the width of a month
        // name.
        rt::unit_write(DEVICE.LO, f, {cut_utf8("Ann", month_width()), ec[1], ec[2], ec[5], ec[6], ec[3], ec[4], ae});
    }
    if (cooling() && sw(17)) {
        auto& C = COOLCM;
        blank_line();
        put(1372, {p.lead});
        const float qc = p.metric ? unit_facts::kMJPerKWh<float> : p.efac * unit_facts::kMilli<float>;
        put(p.metric ? 1373 : 1374, {});
        GETSTR(p.metric ? 1375 : 1376);
        const std::string f = reqstr();
        for (int m = 1; m <= 12; ++m) {
            // Months in which the cooling system did not run get no row; the annual row is written
            // in any case.
            if (C.ACOPMN(m) == 0) continue;
            rt::unit_write(DEVICE.LO, f,
                           {p.month(m), C.ACSCL(m) * qc, C.ACLCL(m) * qc, C.unit_electricity(m), C.ACIFE(m), C.ACVE(m),
                            C.ACTEN(m), C.ACMCOP(m), C.ACRH(m)});
        }
        blank_line();
        rt::unit_write(DEVICE.LO, f,
                       {cut_utf8("Ann", month_width()), C.ACSCL(13) * qc, C.ACLCL(13) * qc, C.unit_electricity(13), C.ACIFE(13), C.ACVE(13), C.ACTEN(13),
                        C.ACMCOP(13), C.ACRH(13)});
    }
}

void consumption_tables(const Page& p) {
    auto& F = FUELC01;
    auto& V = RETSCR;
    const std::string cu = p.metric ? cut_utf8(p.ul[7], 5) : p.ul[7];
    if (sw(18)) {
        blank_line();
        const std::string fx = p.metric ? "(f9.1)" : "(f9.3)";
        put(1148, {p.lead, used(cu)});
        float xconv[8];
        // The first four columns hold MJ and the last three kWh, so each group needs its own
        // factor. In metric output 100 kWh becomes 360 MJ.
        for (int c = 1; c <= 7; ++c)
            xconv[c] = c <= 4 ? (p.metric ? 1.0f : CONDAT.CVRT(2, 6))
                              : (p.metric ? unit_facts::kMJPerKWh<float>
                                          : unit_facts::kMJPerKWh<float> * CONDAT.CVRT(2, 6));
        GETSTR(1152);
        const std::string f = reqstr();
        // Rows 1 to 12 are the months; row 13 takes the annual values and uses a different text.
        for (int r = 1; r <= 13; ++r) {
            float s[17];
            for (int c = 1; c <= 16; ++c) s[c] = r <= 12 ? F.ECONMN(c, r) : F.ECONAN(c);
            float ec[8];
            for (int c = 1; c <= 7; ++c) ec[c] = s[c];
            // Items 8 and 9 belong in column 2. Items 10 to 13 are in MJ and go to column 5, which
            // holds kWh, so they are converted first: 36 MJ adds 10 kWh, and the column factor
            // later makes it 36 MJ again.
            ec[2] += s[8] + s[9];
            ec[5] += unit_facts::kwh_of_mj(s[10] + s[11] + s[12] + s[13]);
            std::string zel[8];
            // The figures are turned into text first, because the decimals depend on the unit
            // system while text 1152 is the same for both.
            for (int c = 1; c <= 7; ++c) zel[c] = rt::fwrite(fx, {xconv[c] * ec[c]});
            if (r <= 12) {
                rt::unit_write(DEVICE.LO, f,
                               {cut_utf8(p.month(r), 7), zel[1], zel[2], zel[3], zel[4], zel[5], zel[6], zel[7]});
            } else {
                blank_line();
                put(2006, {zel[1], zel[2], zel[3], zel[4], zel[5], zel[6], zel[7]});
            }
        }
        if (RAWDAT.SPDWSQ(3) > 0) {
            put(1623, {p.lead, used(cu)});
            // Three blanks and the month, then the figure ending in column 19.
            const std::string w = std::to_string(3 + month_width()), d = std::to_string(15 - month_width());
            const std::string lf = "(1X,A" + w + (p.metric ? ",F" + d + ".1)" : ",F" + d + ".3)");
            float tot = 0;
            for (int m = 1; m <= 12; ++m) {
                float v = SUMMR1.OTHMON(9, m);
                if (!p.metric) v *= CONDAT.CVRT(2, 6);
                put_fmt(lf, {"   " + p.month(m), v});
                tot += v;
            }
            blank_line();
            put_fmt(lf, {" Total", tot});
        }
    }
    if (rd<rt::int32>(V, 0) > 0) {
        put(1624, {p.lead});
        put(p.metric ? 1625 : 1626, {});
        GETSTR(1627);
        const std::string f = reqstr();
        for (int m = 1; m <= 12; ++m) {
            // Local copies are converted, so the monthly weather in PARM stays as it was for later
            // readers.
            float gr = PARM.GLOBAL(m), tm = PARM.TEMP(m);
            if (!p.metric) {
                gr *= CONDAT.CVRT(2, 14);
                tm = unit_facts::fahrenheit(tm);
            }
            rt::unit_write(DEVICE.LO, f,
                           {p.month(m), gr, tm, V.PV_SOLAR(m), V.PV_MONTHLY(1, m), V.PV_MONTHLY(2, m)});
        }
        put(1628, {V.PV_SUMMARY(1), V.PV_SUMMARY(2), V.PV_SUMMARY(3), V.PV_SUMMARY(4), V.PV_SUMMARY(5)});
    }
}

void cost_tables(Page& p) {
    auto& F = FUELC01;
    auto& R = RAWDAT;
    const bool costs = rd<rt::int16>(F, 5024) != 0;
    if (sw(19) && costs) {
        blank_line();
        put(1141, {p.lead});
        put(1156, {});
        // The items refer to the month texts: they are kept until written.
        std::string months[12];
        std::vector<rt::OutItem> v;
        for (int m = 1; m <= 12; ++m) {
            months[m - 1] = month_field(m);
            v.emplace_back(months[m - 1]);
            for (int i = 1; i <= 6; ++i) v.emplace_back(F.FCOSTM(i, m));
        }
        // One write takes all 84 values, a name and six costs for each of the twelve months, so
        // the text must consume them in that order.
        putv(1142, v);
        put(1143, {F.FCOSTA(1), F.FCOSTA(2), F.FCOSTA(3), F.FCOSTA(4), F.FCOSTA(5), F.FCOSTA(6)});
        bool rchg = false;
        std::string dummy;
        for (int k = 1; k <= 5; ++k) {
            // The entry of the first month is the reference. A source whose entry is not in the
            // library gets a message and takes no part in the search for changes.
            const int r = R.FUELRT(k, 1);
            if (!rate_code(k, r, dummy)) {
                put(2057, {fuel_source_field(k)});
                continue;
            }
            for (int m = 2; m <= 12; ++m)
                if (R.FUELRT(k, m) != r) rchg = true;
        }
        // The table of rates by month is worth printing only if a source changes its entry within
        // the year; otherwise the single line from generation_fans_fuel says it all.
        if (rchg) {
            put(1157, {p.lead, rate_file_name()});
            put(1158, {});
            for (int m = 1; m <= 12; ++m) {
                for (int k = 1; k <= 5; ++k) {
                    if (!rate_code(k, R.FUELRT(k, m), p.zfmt[k])) {
                        put(2057, {fuel_source_field(k)});
                        p.zfmt[k] = "UnDefind";
                    }
                }
                // Name and filler always take 6 columns together, so the five codes keep their
                // place whatever the length of the month names, provided these are shorter than 6.
                put_fmt("(1X,A" + std::to_string(month_width()) + "," + std::to_string(6 - month_width()) + "X,5(4X,A8))", {p.month(m), p.zfmt[1], p.zfmt[2], p.zfmt[3], p.zfmt[4], p.zfmt[5]});
            }
        }
    }
    // The weather step depends on this setting alone, not on the switches or the costs, and comes
    // before the fuel list.
    if (DEVICE.IODFLT(10) == 0) report_weather();
    if (sw(19) && costs) LIST_FUEL_DATA(p.pg);
}

}  // namespace

void REPPG3(std::string_view pg) {
    static Page p;
    // The object is static and keeps its content between calls, so it is cleared here; without
    // this the fans or rate codes of an earlier report could appear.
    p = Page{};
    setup(p, pg);
    cooling_heading(p);
    hot_water(p);
    annual_summary(p);
    hot_water_energy_and_base_loads(p);
    // Everything below prints calculated results. The sections above test hasres themselves, since
    // part of what they write describes the house only.
    if (!p.hasres) return;
    if (sw(14)) generation_fans_fuel(p);
    std::string cu;
    if (sw(15)) energy_balance(p, cu);
    system_tables(p);
    consumption_tables(p);
    cost_tables(p);
}

// The setters replace the step registered before; a null pointer takes it out again, and the page
// leaves that part out.
void set_rating_summary(RatingSummary step) { steps().rating = step; }
void set_weather_report(WeatherReport step) { steps().weather = step; }
void set_heating_shortfall(HeatingShortfall step) { steps().shortfall = step; }
// Does nothing until a step is set, so callers need no test of their own.
void report_weather() {
    if (steps().weather) steps().weather();
}
void set_report_page(int page, ReportPage step) {
    // Page numbers run from 1 to 3 and others are ignored. Setting page 3 replaces the REPPG3
    // entered there by default.
    if (page >= 1 && page <= 3) steps().pages[page - 1] = step;
}
// Gives null for a number out of range and for pages 1 and 2 while they are not set, so the caller
// has to test the result.
ReportPage report_page(int page) { return page >= 1 && page <= 3 ? steps().pages[page - 1] : nullptr; }

std::string report_text(std::string_view text) {
    // One conversion for every text of the report file: valid UTF-8 stays,
    // anything else is read as Windows-1252.
    return report_utf8(text);
}

void reset_results_page() {
    // Drops every registered step and puts REPPG3 back as page 3, so steps have to be registered
    // again afterwards. The fuel list is reset with it so that its unit names are read anew.
    steps() = Steps{};
    reset_fuel_data_list();
}

}  // namespace qor
