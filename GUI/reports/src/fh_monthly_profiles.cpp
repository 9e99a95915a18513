// The monthly tables of the full house report: the energy balance, the
// foundation heat loss and temperatures, the space heating equipment and
// the cooling equipment, month by month and for the year.
#include "rt/std_common.h"

#include <algorithm>
#include <string>

#include "qor/blocks/all.h"
#include "qor/blocks/unit_facts.h"
#include "reports/tech_reports.h"
#include "section_util.h"

using namespace reports;
using namespace reports::sect;

namespace {
// The day factor of month m: W averaged over the month to MJ (0.0864 MJ a
// day), in the report's energy unit.
double day_factor(const CReportBase& r, int m) {
    return qor::unit_facts::kMJPerWattDay<double> * qor::CONDAT.DAYMON(m) * report_factor(r, units::Quantity::Energy);
}
// kWh (3.6 MJ) in the report's energy unit.
double kwh_factor(const CReportBase& r) {
    return qor::unit_facts::mj_of_kwh(report_factor(r, units::Quantity::Energy));
}
std::string ec(int c, int m) { return key("EC(%i)%i", c, m); }
}  // namespace

void CFullHouseReport::AddMonthlyEnergyProfiles() {
    using namespace qor;
    trace_section("AddMonthlyEnergyProfiles");
    const std::string energy = core_unit(*this, 6);
    auto put = [&](long b, int c, int m, double v) { Data(ec(c, m).c_str(), F("%.3f", v), b); };
    long b = Block("MonthlyEnergyProfile");
    Data("WLABL", energy, b);
    double sum[5] = {};
    for (int m = 1; m <= 12; ++m) {
        const double fd = day_factor(*this, m);
        const double v[5] = {0, fd * CALDAT.THRMLD(m), fd * CALDAT.INTGN(m), fd * CALDAT.SOLGN(m), fd * CALDAT.AUXHT(m)};
        for (int c = 1; c <= 4; ++c) {
            put(b, c, m, v[c]);
            sum[c] += v[c];
        }
        Data(key("HRVEFF(13)%i", m).c_str(), F("%.3f", HRVDAT.HRVEFF(m)), b);
    }
    for (int c = 1; c <= 4; ++c) put(b, c, 13, sum[c]);
    Data("HRVEFF(13)13", F("%.3f", HRVDAT.HRVEFF(13)), b);

    const bool secondColumn = RAWDAT.GENDES(97) >= 1;
    bool foundations = false;
    for (int k = 1; k <= 24; ++k) foundations |= BSMT96.IFNDATN(k, 1) >= 2 && BSMT96.IFNDATN(k, 1) <= 7;
    if (foundations) {
        b = Block("FoundationEnergyProfile");
        Data("WLABL", energy, b);
        double total = 0;
        for (int m = 1; m <= 12; ++m) {
            const double fd = day_factor(*this, m);
            const double X = CALDAT.ABHTR(1, m);
            put(b, 1, m, (CALDAT.Q(m, 5) + CALDAT.Q(m, 6) + CALDAT.Q(m, 7)) * fd);
            put(b, 2, m, (CALDAT.Q(m, 8) + CALDAT.Q(m, 9)) * fd);
            put(b, 3, m, secondColumn ? 0.0 : fd * X);
            put(b, 4, m, secondColumn ? fd * X : 0.0);
            double q = X;
            for (int c = 5; c <= 9; ++c) q += CALDAT.Q(m, c);
            put(b, 5, m, q * fd);
            total += q * fd;
        }
        put(b, 1, 13, CALDAT.QCOMP(5) + CALDAT.QCOMP(6) + CALDAT.QCOMP(7));
        put(b, 2, 13, CALDAT.QCOMP(8) + CALDAT.QCOMP(9));
        put(b, 3, 13, secondColumn ? 0.0 : CALDAT.ABHTR(1, 13));
        put(b, 4, 13, secondColumn ? CALDAT.ABHTR(1, 13) : 0.0);
        put(b, 5, 13, total);
    }

    b = Block("FoundationTempuratureVentialtionProfile");
    Data("WLABL", energy, b);
    Data("DEGREZ", GetUnitLabel(10), b);
    // A space the house does not have, or a method the calculation did not
    // use, has no temperature: "-" in every unit system (0 degrees would
    // be a temperature, and 32 degrees F in imperial).
    bool crawl = RAWCHR.BSMINS(1)[0] != ' ', basement = false;
    for (int k = 1; k <= 24; ++k) basement |= BSMT96.IFNDATN(k, 1) == 2 || BSMT96.IFNDATN(k, 1) == 7;
    auto temperature = [&](int c, int m, bool shown, double v) {
        if (shown) put(b, c, m, v);
        else Data(ec(c, m).c_str(), "-", b);
    };
    double mean = 0;
    for (int m = 1; m <= 12; ++m) {
        temperature(1, m, crawl, CALDAT.TMPCS(m));
        temperature(2, m, basement && !secondColumn, PARM.TBMEAN(m));
        temperature(3, m, basement && secondColumn, PARM.TBMEAN(m));
        put(b, 4, m, CALDAT.AACHR(1, m));
        put(b, 5, m, CALDAT.AACHR(2, m));
        put(b, 6, m, day_factor(*this, m) * CALDAT.Q(m, 27));
        mean += CONDAT.DAYMON(m) * CALDAT.TMPCS(m);
    }
    const double V = CALDAT.HtdBsm != 0 ? RAWDAT.GENDAT(21) : 0.0;
    temperature(1, 13, crawl, mean / 365.0);
    temperature(2, 13, basement && !secondColumn, V);
    temperature(3, 13, basement && secondColumn, V);
    put(b, 4, 13, CALDAT.AACHR(1, 13));
    put(b, 5, 13, CALDAT.AACHR(2, 13));
    put(b, 6, 13, CALDAT.QCOMP(27));
}

void CFullHouseReport::AddSpaceHeatingSystemPerformance() {
    using namespace qor;
    trace_section("AddSpaceHeatingSystemPerformance");
    const long b = Block("SpaceHeatingSystemPerformance");
    Data("WLABL", core_unit(*this, 6), b);
    const double fk = kwh_factor(*this);
    double sum[7] = {};
    for (int m = 1; m <= 12; ++m) {
        const auto& H = HEATPM;
        const double v[7] = {0,
                             fk * H.ESPHR(m),
                             fk * H.FURNEN(m),
                             fk * H.PILOTE(m),
                             fk * H.FANEN(m),
                             fk * H.HPMPEN(m),
                             fk * (double(H.FURNEN(m)) + H.PILOTE(m) + H.FANEN(m) + H.HPMPEN(m))};
        for (int c = 1; c <= 6; ++c) {
            Data(ec(c, m).c_str(), F("%.3f", v[c]), b);
            sum[c] += v[c];
        }
        Data(ec(7, m).c_str(), F("%.3f", H.COPMON(m)), b);
    }
    for (int c = 1; c <= 6; ++c) Data(ec(c, 13).c_str(), F("%.3f", sum[c]), b);
    const bool hp = RAWCHR.HTPUMP()[0] == 'Y';
    Data("EC(7)13", F("%.3f", hp ? HEATPM.COPMON(13) : RAWDAT.SPDWEF(1)), b);
}

void CFullHouseReport::AddAcSystemPerformance() {
    using namespace qor;
    trace_section("AddAcSystemPerformance");
    if (RAWCHR.AIRCON()[0] != 'Y') return;
    const long b = Block("ACSystemPerformance");
    Data("WLABL", core_unit(*this, 6), b);
    const double fk = kwh_factor(*this);
    const auto& C = COOLCM;
    // The loads in the report's energy unit; the electricity in kWh, the
    // air conditioner's (compressor and crankcase heater), the indoor
    // fan's and the ventilation's adding up to the total.
    for (int m = 1; m <= 13; ++m) {
        const double v[9] = {0,        fk * C.ACSCL(m), fk * C.ACLCL(m), C.unit_electricity(m), C.ACIFE(m),
                             C.ACVE(m), C.ACTEN(m),     C.ACMCOP(m),     C.ACRH(m)};
        for (int c = 1; c <= 8; ++c) Data(ec(c, m).c_str(), F("%.1f", v[c]), b);
    }
    // The table's total leaves out the fans other than the indoor fan that
    // run while cooling (the ventilation's share): the note under it names
    // them and the annual summary's electricity of cooling they make up.
    const double all = SUMMR1.FULCON(1, 2);
    Data("OtherFans", F("%.1f", std::max(0.0, all - C.ACTEN(13))), b);
    Data("CoolAll", F("%.1f", all), b);
}
