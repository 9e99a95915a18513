// Unit conversion of the house description and its results between metric
// ("M"), imperial ("I") and US ("U") units.  Each value that carries a unit
// is converted through metric; imperial and US differ in the gallon only.
// The results converted are those the reports write as they stand (annual
// heat losses and gains, end-use energies, zone summaries, monthly
// temperatures); the monthly rates and the values the reports convert
// themselves (assembly resistances, user window-code values, fan and
// hot-water energies) stay as they are, so that nothing is converted twice.
#include "rt/std_common.h"

#include <functional>

#include "qor/blocks.h"
#include "qor/house.h"
#include "qor/services.h"

namespace qor {

namespace {

enum class Qty {
    Length, Area, Volume, Rsi, Millimetre, Energy, Temperature, TempDiff, Watt, KiloWatt, Flow, SmallArea, Liquid,
    PerDegree, PilotEnergy
};

constexpr double kLitresImperial = 4.54609;
constexpr double kLitresUS = 3.785411784;

// CVRT quantity of each kind converted by a factor.
int cvrt_of(Qty q) {
    switch (q) {
        case Qty::Length: return 1;
        case Qty::Area: return 2;
        case Qty::Volume: return 3;
        case Qty::Rsi: return 4;
        case Qty::Millimetre: return 5;
        case Qty::Energy: return 6;
        case Qty::Watt: return 7;
        case Qty::KiloWatt: return 11;
        case Qty::Flow: return 12;
        case Qty::PilotEnergy: return 13;
        case Qty::SmallArea: return 17;
        default: return 0;
    }
}

double to_metric(Qty q, double v, char from) {
    if (from == 'M') return v;
    switch (q) {
        case Qty::Temperature: return (v - 32.0) / 1.8;
        case Qty::TempDiff: return v / 1.8;
        case Qty::PerDegree: return v * 1.8;
        case Qty::Liquid: return v * (from == 'U' ? kLitresUS : kLitresImperial);
        case Qty::KiloWatt: return v / double(CONDAT.CVRT(2, 11));
        default: return v * double(CONDAT.CVRT(1, cvrt_of(q)));
    }
}

double from_metric(Qty q, double v, char to) {
    if (to == 'M') return v;
    switch (q) {
        case Qty::Temperature: return v * 1.8 + 32.0;
        case Qty::TempDiff: return v * 1.8;
        case Qty::PerDegree: return v / 1.8;
        case Qty::Liquid: return v / (to == 'U' ? kLitresUS : kLitresImperial);
        default: return v * double(CONDAT.CVRT(2, cvrt_of(q)));
    }
}

struct Converter {
    char from, to;
    void operator()(Qty q, rt::real4& v) const { v = rt::real4(from_metric(q, to_metric(q, v, from), to)); }
};

char letter(std::string_view s) {
    char c = s.empty() ? 'M' : s[0];
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return c == 'I' || c == 'U' ? c : 'M';
}

}  // namespace

void CVUNIT(std::string_view from_text, std::string_view to_text) {
    const char from = letter(from_text);
    const char to = letter(to_text);
    if (from == to) return;
    const Converter cv{from, to};
    auto& R = RAWDAT;
    auto& K = CALDAT;
    using Q = Qty;

    // Envelope components.
    for (int n = 1; n <= 64; ++n) {
        for (int s = 1; s <= 11; ++s) cv(Q::Length, R.SECTAD(s, 1, n));
        for (int t = 1; t <= 18; ++t)
            for (int k = 1; k <= 2; ++k) cv(Q::Length, R.WCFREL(t, k, n));
        for (int o = 1; o <= 8; ++o) {
            for (int f : {3, 6, 7, 8}) cv(Q::Length, R.WINDOW(o, f, n));
            cv(Q::Rsi, R.WINDOW(o, 4, n));
        }
        for (int t = 1; t <= 26; ++t) {
            cv(Q::Area, K.ELAREA(t, n));
            cv(Q::Rsi, K.ELRVAL(t, n));
        }
        for (int m = 1; m <= 6; ++m) cv(Q::Area, K.ELANET(m, n));
    }
    for (int t = 1; t <= 26; ++t) {
        cv(Q::Area, K.AREA(t));
        cv(Q::Area, K.ARNET(t));
        cv(Q::Rsi, K.RVALUE(t));
    }
    for (int o = 1; o <= 8; ++o) cv(Q::Rsi, K.SHUTR(o));
    cv(Q::Area, R.ATTREL(1));
    cv(Q::Area, R.ATTREL(4));
    cv(Q::Volume, R.ATTREL(8));
    for (int k : {2, 3, 5, 6}) cv(Q::Rsi, R.ATTREL(k));

    // House values.
    cv(Q::Temperature, R.TMAIN);
    cv(Q::Temperature, R.TBSMNT);
    cv(Q::Temperature, R.TCRAWL);
    cv(Q::TempDiff, R.RDR4);
    cv(Q::Volume, R.HSEVOL);
    cv(Q::Flow, R.VNTFLO);
    cv(Q::Liquid, R.HOTWAT);
    cv(Q::KiloWatt, R.SHCAP);
    cv(Q::SmallArea, R.LEAKAR);
    for (int k = 1; k <= 3; ++k) cv(Q::Length, R.AIM2R(k));
    for (int k = 7; k <= 8; ++k) cv(Q::Millimetre, R.AIM2R(k));  // flue diameters
    cv(Q::Temperature, R.DHWDAT(2));
    cv(Q::Liquid, R.DHWDAT(9));
    cv(Q::Liquid, R.DHWDAT(10));
    // The water heaters' flue diameters: the house holds them in its units
    // as it holds the furnace's, the calculation's flue leakage takes mm.
    for (int k = 7; k <= 8; ++k) cv(Q::Millimetre, R.DHWDAT(k));
    // The water heaters' pilot lights: megajoules a day, Btu/h in a house
    // in feet, as every pilot light (the calculation takes MJ a day).
    for (int k = 5; k <= 6; ++k) cv(Q::PilotEnergy, R.DHWDAT(k));
    for (int d = 1; d <= 2; ++d)
        for (int k = 1; k <= 10; ++k) cv(Q::Temperature, R.RADREL(d, 1, k));
    // General values: design and control temperatures, the annual basement
    // temperature, the heat pump's monthly source temperatures.
    for (int k : {10, 11, 21, 44, 45, 46, 47, 143}) cv(Q::Temperature, R.GENDAT(k));
    for (int k = 26; k <= 37; ++k) cv(Q::Temperature, R.GENDAT(k));
    for (int k : {1, 2}) cv(Q::Volume, R.GENDAT(k));
    for (int k : {15, 66}) cv(Q::Length, R.GENDAT(k));
    for (int k : {8, 9}) cv(Q::Rsi, R.GENDAT(k));            // tank insulation
    cv(Q::Millimetre, R.GENDAT(23));                          // second flue diameter
    for (int k : {55, 56}) cv(Q::KiloWatt, R.GENDAT(k));      // heating capacities
    for (int k : {41, 136, 137, 138, 139, 140, 141, 142}) cv(Q::Area, R.GENDAT(k));
    for (int i = 1; i <= 2; ++i) {
        cv(Q::Area, R.SUPREL(i, 1));
        cv(Q::PilotEnergy, R.SUPREL(i, 4));
        cv(Q::Millimetre, R.SUPREL(i, 5));  // flue diameter
        // The capacity carries its own unit marker.
        const rt::int16 u = to == 'M' ? 1 : 2;
        if (R.SUPINT(i, 6) != u) {
            R.SUPREL(i, 2) *= R.SUPINT(i, 6) == 1 ? CONDAT.CVRT(2, 11) : CONDAT.CVRT(1, 11);
            R.SUPINT(i, 6) = u;
        }
    }

    // Equipment.
    cv(Q::Temperature, HEATPM.HPCUTT);
    cv(Q::KiloWatt, HEATPM.HPcap);
    cv(Q::PilotEnergy, HEATPM.PLECON);  // the furnace's pilot light
    cv(Q::KiloWatt, HEATPM.GAUCAP);
    cv(Q::Temperature, COOLCM.COOLTS);
    cv(Q::Watt, COOLCM.ACRCAP);
    cv(Q::Watt, COOLCM.ACDTOT);
    cv(Q::Flow, COOLCM.ACFLOW);
    cv(Q::Flow, COOLCM.VNTFLW);
    auto& H = HRVDAT;
    cv(Q::Temperature, H.HRVTST(1, 1));
    cv(Q::Temperature, H.HRVTST(1, 2));
    for (auto* f : {&H.VNTSUP, &H.VNTEXH, &H.VNTOEX}) cv(Q::Flow, *f);
    // The ventilator's two ducts: length, diameter and insulation.
    for (int d = 1; d <= 2; ++d) {
        cv(Q::Length, H.REALDD(d, 1));
        cv(Q::Millimetre, H.REALDD(d, 2));
        cv(Q::Rsi, H.REALDD(d, 3));
    }
    for (auto& f : H.EXHFLO) cv(Q::Flow, f);

    // Results: annual heat losses and gains, end-use energies, the zone
    // summaries and the monthly temperatures.
    for (int t = 1; t <= 27; ++t) cv(Q::Energy, K.QCOMP(t));
    for (auto* f : {&K.AUXANN, &K.IGNANN, &K.SGNANN, &K.GHLANN}) cv(Q::Energy, *f);
    for (int r = 1; r <= 2; ++r) cv(Q::Energy, K.ABHTR(r, 13));
    for (auto& f : SUMMR1.FULSUM) cv(Q::Energy, f);
    for (int z = 1; z <= 3; ++z)
        for (int w = 1; w <= 9; ++w) {
            cv(Q::Area, SUMMR1.ZONSUM(z, w, 1));
            cv(Q::Rsi, SUMMR1.ZONSUM(z, w, 2));
            cv(Q::Energy, SUMMR1.ZONSUM(z, w, 3));
        }
    for (int m = 1; m <= 12; ++m) {
        cv(Q::Temperature, K.TMPCS(m));
        cv(Q::Temperature, PARM.TBMEAN(m));
    }

    // Foundations: walkouts keep heights where other foundations keep
    // their floor area and slab-skirt resistance.
    auto& B = BSMT96;
    for (int i = 1; i <= 24; ++i) {
        const bool walkout = B.IFNDATN(i, 1) == 7;
        for (int k : {1, 2, 3, 4, 8, 17, 18, 28, 29, 30}) cv(Q::Length, B.RFNDATN(i, k));
        cv(walkout ? Q::Length : Q::Area, B.RFNDATN(i, 5));
        cv(walkout ? Q::Length : Q::Rsi, B.RFNDATN(i, 9));
        for (int k : {7, 14, 15, 16, 19}) cv(Q::Rsi, B.RFNDATN(i, k));
        // (6: the opening area of the wall, a door or hatch into the space.)
        for (int k : {6, 33, 34, 35, 36, 37, 54, 55, 56}) cv(Q::Area, B.RFNDATN(i, k));
        for (int k : {26, 38, 53}) cv(Q::Volume, B.RFNDATN(i, k));
        cv(Q::Length, B.RSPECEXPOSED(i, 1));
        for (int k = 2; k <= 4; ++k) cv(Q::Area, B.RSPECEXPOSED(i, k));
        for (int j = 1; j <= 24; ++j) {
            cv(Q::Area, B.RATTACHTO(i, j, 1));
            cv(Q::Area, B.RATTACHTO(i, j, 2));
            cv(Q::Length, B.RATTACHTO(i, j, 3));
        }
    }

    // Rooms.
    auto& M = ROOMDAT;
    for (int r = 1; r <= 32; ++r) {
        for (int k = 1; k <= 3; ++k) cv(Q::Length, M.RROOMDIM(r, k));
        cv(Q::Area, M.ROOMSUMMARY(r, 1));
        for (int j = 1; j <= 64; ++j) {
            for (int t = 1; t <= 26; ++t) {
                cv(Q::Area, M.RELAREA(r, t, j));
                cv(Q::Rsi, M.RELRVAL(r, t, j));
            }
            for (int t = 1; t <= 4; ++t) {
                for (int k = 1; k <= 2; ++k) cv(Q::Length, M.RWCFREL(r, t, k, j));
                cv(Q::Area, M.RELANET(r, t, j));
            }
            for (int s = 1; s <= 11; ++s) cv(Q::Length, M.RSECTAD(r, s, 1, j));
            for (int o = 1; o <= 8; ++o) {
                for (int f : {3, 6, 7, 8}) cv(Q::Length, M.RWINDOW(r, o, f, j));
                cv(Q::Rsi, M.RWINDOW(r, o, 4, j));
            }
        }
        for (int t = 1; t <= 4; ++t) {
            cv(Q::Area, M.RAREA(r, t));
            cv(Q::Area, M.RARNET(r, t));
        }
    }

    // Photovoltaic array.
    if (ORBDAT.PV_Module > 0) {
        cv(Q::Area, ORBDAT.PV_Area);
        cv(Q::Temperature, ORBDAT.PV_NOCT);
        cv(Q::PerDegree, ORBDAT.PV_TempCoeff);
    }

    METSET(to == 'M' ? 1 : 0, to);
}

}  // namespace qor
