// Results capture: the core's results, as the last run left them, into a
// results record that outlives the next run.
//
// The capture's values and the record's members, in capture order (core
// values named by their role are placed as the block headers say):
//
//   house volume (document, no crawl-space adjustment)  m_houseVolume
//   CALDAT result A: house volume of the checks VolHse  m_coreValue2
//   CALDAT result B: envelope area Sarea (m2), in the house's units  m_envelopeArea
//   PARM station values 2 and 4: DEGDAY, DGT            m_degreeDays, m_mainsTemperature
//   GENDAT(79), (94), (95)                              m_ventShortfall[0], m_seasonMinAirChangeA[0], ...B[0]
//   AACHR(2,13), period by period                       m_airChange
//   RAWDAT result A: VNTACH; CALDAT result C: VNTRQ1;   m_ventValues
//     HRVDAT result A: VNTSUP; GENDES(42)
//   SCHEDULE(5,12), EXHFLO(2,6), HRVTST(2,4)            m_schedule, m_exhaustFlow, m_hrvValues
//   CALDAT results D, E: ACHRQ1, VNTADD; RAWDAT result  m_ventScalars
//     B: LEAKAR; HRVDAT result B: HVR8
//   HRVEFF(13)                                          m_hrvEfficiency
//   SUMMR1 result A: SPCTGT                             m_summaryValue
//   HRVDAT result C: HVR10                              m_hrvValue
//   CALDAT result F: LEAKAC                             m_buildingValue
//   QCOMP groups 27, 10+11, 5..17, 2, 1, 3, 18..25, 4   m_heatLoss[0..7]
//   ESPHR(12)                                           m_heatingMonthly
//   ECONAN(1..9), 5-7 x 3.6                             m_endUse[0..3], [6..10]
//   SUMMR1 result B: DHWANN                             m_endUse[16]
//   FANSUM(4,1..3)                                      m_endUse[19..21]
//   HRVDAT result D: FANHTD                             m_endUse[22]
//   FULCON(1,2)                                         m_endUse[23]
//   ECONMN(1..9, month), 5-7 x 3.6                      m_endUseMonthly
//   FULCON(5,5)                                         m_fuelConsumption
//   GENDAT(146..150)                                    m_fuelValues
//   ROOMTOTALS(16), INTRIES(32,26)                      m_roomTotals, m_roomValues
//   ROOMSUMMARY(r, 12 13 10 11 8 9 4 5 6 7)             m_roomSummary
//   ROOMSUMMARY(r, 4..7) of the rooms the core holds    m_unitRoomSummary
//   RFNDATN(f, 51 52 41 42)                             m_foundationResults
//   heating capacity SHCAP, GENDAT(117), SPDWEF(2),     m_systemValues[0..13]
//     SPDWEF(3), AIRCAP, COOLCM results A, B (ACDSEN,
//     ACDLAT), SPDWEF(1) x 100, ACMCOP(13), HEATPM
//     result A (FURNP), CALDAT result G (DSGNHL) x unit
//     factor, CALDAT results H, I (AUXANN, GHLANN) and
//     GENDAT(114) between them
//   ZONCTL(48)                                          m_zoneControl
//   ZONSUM(3,9,3)                                       m_zoneSummary
//   NTRIES(26), COMPNM(25)                              m_componentCounts, m_componentNames
//   ARNET, AREA, RVALUE (26 each), QCOMP(27)            m_componentValues, ...Area, ...Rsi, ...HeatLoss
//   GENDAT(22), CALDAT flag HtdBsm, GENDAT(41)          m_generalValues
//   BSMINS(1..4)                                        m_codeLetters
//   GENDES(13)                                          m_runStatus
//   ASTTAR, GENDAT(78), GENDAT(79), SPDWEF(4)           m_statusValues
//   NUMDHW(6)                                           m_hotWaterCounts
//   FULSUM(7) + FULSUM(8), COPMON(13), FULSUM(2)        m_fuelSum78, m_heatpmValues, m_fuelSum2
//   GENDAT(136..142)                                    m_generalTail
#include "rt/std_common.h"

#include <algorithm>

#include "bridge/core_bridge.h"
#include "bridge/result_set.h"
#include "model/report_units.h"
#include "model/units.h"
#include "qor/blocks/all.h"

using namespace qor;

void CCoreBridge::GetResults(IBridgeDocument& doc, CResultSet& rs) {
    rs.m_houseVolume = doc.GetHouseVolume(false);
    rs.m_coreValue2 = CALDAT.VolHse;
    // The core keeps its envelope area in m2 whatever the house's units
    // (the unit conversion leaves it): the set holds it in the house's
    // units beside the house's volume, as the rating's shape factor and the
    // units' air changes read the two.
    rs.m_envelopeArea = static_cast<float>(
        units::convert_figure(units::Quantity::Area, CALDAT.Sarea, units::kMetric, doc.GetUnitSystem()));
    rs.m_degreeDays = PARM.DEGDAY;
    rs.m_mainsTemperature = PARM.DGT;
    rs.m_ventShortfall[0] = RAWDAT.GENDAT(79);
    rs.m_seasonMinAirChangeA[0] = RAWDAT.GENDAT(94);
    rs.m_seasonMinAirChangeB[0] = RAWDAT.GENDAT(95);
    for (int p = 1; p <= 13; ++p)
        for (int i = 1; i <= 2; ++i) rs.m_airChange[p - 1][i - 1] = CALDAT.AACHR(i, p);
    rs.m_ventValues.rawValue = RAWDAT.VNTACH;
    rs.m_ventValues.calValue = CALDAT.VNTRQ1;
    rs.m_ventValues.hrvValue = HRVDAT.VNTSUP;
    rs.m_ventValues.gendes42 = RAWDAT.GENDES(42);
    for (int j = 1; j <= 12; ++j)
        for (int i = 1; i <= 5; ++i) rs.m_schedule[j - 1][i - 1] = RAWDAT.SCHEDULE(i, j);
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 2; ++j) rs.m_exhaustFlow[i - 1][j - 1] = HRVDAT.EXHFLO(j, i);
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 2; ++j) rs.m_hrvValues[i - 1][j - 1] = HRVDAT.HRVTST(j, i);
    rs.m_ventScalars[0] = CALDAT.ACHRQ1;
    rs.m_ventScalars[1] = CALDAT.VNTADD;
    rs.m_ventScalars[2] = RAWDAT.LEAKAR;
    rs.m_ventScalars[3] = HRVDAT.HVR8;
    for (int i = 1; i <= 13; ++i) rs.m_hrvEfficiency[i - 1] = HRVDAT.HRVEFF(i);
    rs.m_summaryValue = SUMMR1.SPCTGT;
    rs.m_hrvValue = HRVDAT.HVR10;
    rs.m_buildingValue = CALDAT.LEAKAC;
    auto qsum = [](int a, int b) {
        float s = 0;
        for (int c = a; c <= b; ++c) s += CALDAT.QCOMP(c);
        return s;
    };
    rs.m_heatLoss[0] = CALDAT.QCOMP(27);
    rs.m_heatLoss[1] = CALDAT.QCOMP(10) + CALDAT.QCOMP(11);
    rs.m_heatLoss[2] = qsum(5, 17);
    rs.m_heatLoss[3] = CALDAT.QCOMP(2);
    rs.m_heatLoss[4] = CALDAT.QCOMP(1);
    rs.m_heatLoss[5] = CALDAT.QCOMP(3);
    rs.m_heatLoss[6] = qsum(18, 25);
    rs.m_heatLoss[7] = CALDAT.QCOMP(4);
    for (int m = 1; m <= 12; ++m) rs.m_heatingMonthly[m - 1] = HEATPM.ESPHR(m);
    // End uses 5 to 7 are electrical, in kWh: MJ by 3.6.
    auto endUse = [](float v, int k) { return k >= 5 && k <= 7 ? v * 3.6f : v; };
    static const int kEndUseSlot[10] = {-1, 0, 1, 2, 3, 6, 7, 8, 9, 10};
    for (int k = 1; k <= 9; ++k) rs.m_endUse[kEndUseSlot[k]] = endUse(FUELC01.ECONAN(k), k);
    rs.m_endUse[16] = SUMMR1.DHWANN;
    for (int i = 1; i <= 3; ++i) rs.m_endUse[18 + i] = SUMMR1.FANSUM(4, i);
    rs.m_endUse[22] = HRVDAT.FANHTD;
    rs.m_endUse[23] = SUMMR1.FULCON(1, 2);
    for (int m = 1; m <= 12; ++m)
        for (int k = 1; k <= 9; ++k) rs.m_endUseMonthly[k - 1][m - 1] = endUse(FUELC01.ECONMN(k, m), k);
    for (int j = 1; j <= 5; ++j)
        for (int i = 1; i <= 5; ++i) rs.m_fuelConsumption[j - 1][i - 1] = SUMMR1.FULCON(i, j);
    for (int i = 0; i < 5; ++i) rs.m_fuelValues[i] = RAWDAT.GENDAT(146 + i);
    for (int i = 1; i <= 16; ++i) rs.m_roomTotals[i - 1] = ROOMDAT.ROOMTOTALS(i);
    for (int m = 1; m <= 26; ++m)
        for (int r = 1; r <= 32; ++r) rs.m_roomValues[m - 1][r - 1] = ROOMDAT.INTRIES(r, m);
    static const int kSummaryColumns[10] = {12, 13, 10, 11, 8, 9, 4, 5, 6, 7};
    for (int a = 0; a < 10; ++a)
        for (int r = 1; r <= 32; ++r) rs.m_roomSummary[a][r - 1] = ROOMDAT.ROOMSUMMARY(r, kSummaryColumns[a]);
    const int rooms = std::max(0, std::min<int>(ROOMDAT.NROOMS, kCoreRooms));
    for (int k = 4; k <= 7; ++k)
        for (int r = 1; r <= rooms; ++r) rs.m_unitRoomSummary[k - 4][r - 1] = ROOMDAT.ROOMSUMMARY(r, k);
    for (int f = 1; f <= 24; ++f) {
        rs.m_foundationResults[0][f - 1] = BSMT96.RFNDATN(f, 51);
        rs.m_foundationResults[1][f - 1] = BSMT96.RFNDATN(f, 52);
        rs.m_foundationResults[2][f - 1] = BSMT96.RFNDATN(f, 41);
        rs.m_foundationResults[3][f - 1] = BSMT96.RFNDATN(f, 42);
    }
    float* sv = rs.m_systemValues;
    sv[0] = RAWDAT.SHCAP;
    sv[1] = RAWDAT.GENDAT(117);
    sv[2] = RAWDAT.SPDWEF(2);
    sv[3] = RAWDAT.SPDWEF(3);
    sv[4] = COOLCM.AIRCAP();
    sv[5] = COOLCM.ACDSEN;
    sv[6] = COOLCM.ACDLAT;
    sv[7] = RAWDAT.SPDWEF(1) * 100.0f;
    sv[8] = COOLCM.ACMCOP(13);
    sv[9] = HEATPM.FURNP;
    sv[10] = CALDAT.DSGNHL * (doc.GetUnitSystem() == 0 ? 1.0f : CONDAT.CVRT(2, 7));
    sv[11] = CALDAT.AUXANN;
    sv[12] = RAWDAT.GENDAT(114);
    sv[13] = CALDAT.GHLANN;
    for (int i = 1; i <= 48; ++i) rs.m_zoneControl[i - 1] = CONDAT.ZONCTL(i);
    for (int k = 1; k <= 3; ++k)
        for (int j = 1; j <= 9; ++j)
            for (int i = 1; i <= 3; ++i) rs.m_zoneSummary[k - 1][j - 1][i - 1] = SUMMR1.ZONSUM(i, j, k);
    for (int c = 1; c <= 26; ++c) rs.m_componentCounts[c - 1] = RAWDAT.NTRIES(c);
    for (int c = 1; c <= 25; ++c) rs.m_componentNames[c - 1] = StringFromCore(REPTCHC.COMPNM(c).view());
    for (int c = 1; c <= 26; ++c) {
        rs.m_componentValues[c - 1] = CALDAT.ARNET(c);
        rs.m_componentArea[c - 1] = CALDAT.AREA(c);
        rs.m_componentRsi[c - 1] = CALDAT.RVALUE(c);
    }
    for (int c = 1; c <= 27; ++c) rs.m_componentHeatLoss[c - 1] = CALDAT.QCOMP(c);
    rs.m_generalValues.gendat22 = RAWDAT.GENDAT(22);
    rs.m_generalValues.calFlag = CALDAT.HtdBsm;
    rs.m_generalValues.gendat41 = RAWDAT.GENDAT(41);
    for (int i = 1; i <= 4; ++i) rs.m_codeLetters[i - 1] = RAWCHR.BSMINS(i)[0];
    rs.m_runStatus = RAWDAT.GENDES(13);
    rs.m_statusValues[0] = SUMMR1.ASTTAR;
    rs.m_statusValues[1] = RAWDAT.GENDAT(78);
    rs.m_statusValues[2] = RAWDAT.GENDAT(79);
    rs.m_statusValues[3] = RAWDAT.SPDWEF(4);
    for (int i = 1; i <= 6; ++i) rs.m_hotWaterCounts[i - 1] = CONDAT.NUMDHW(i);
    rs.m_fuelSum78 = SUMMR1.FULSUM(7) + SUMMR1.FULSUM(8);
    for (int i = 1; i <= 13; ++i) rs.m_heatpmValues[i - 1] = HEATPM.COPMON(i);
    rs.m_fuelSum2 = SUMMR1.FULSUM(2);
    for (int i = 0; i < 7; ++i) rs.m_generalTail[i] = RAWDAT.GENDAT(136 + i);
    // The run's fuel costs as the calculation priced them, month by month:
    // the months --calculate adds up, also where the calculation left the
    // year's costs at 0 for a fuel at a default rate.
    rs.m_hasRunCosts = true;
    for (int f = 1; f <= 5; ++f)
        for (int m = 1; m <= 12; ++m) rs.m_runMonthlyCost[f - 1][m - 1] = FUELC01.FCOSTM(f, m);
}

CResultSet CResultSet::InMetric(int unitSystem) const {
    CResultSet m = *this;
    if (unitSystem == units::kMetric) return m;
    using Q = units::Quantity;
    auto to_metric = [unitSystem](Q q, float& v) {
        v = static_cast<float>(units::convert_figure(q, v, unitSystem, units::kMetric));
    };
    auto all = [&](Q q, float* v, int n) {
        for (int i = 0; i < n; ++i) to_metric(q, v[i]);
    };
    to_metric(Q::Volume, m.m_houseVolume);
    to_metric(Q::Area, m.m_envelopeArea);
    all(Q::Flow, m.m_ventShortfall, 33);
    all(Q::Flow, &m.m_exhaustFlow[0][0], 12);
    for (int t = 0; t < 2; ++t) to_metric(Q::Temperature, m.m_hrvValues[t][0]);
    to_metric(Q::Flow, m.m_ventValues.hrvValue);
    to_metric(Q::SmallArea, m.m_ventScalars[2]);
    all(Q::Energy, m.m_heatLoss, 8);
    to_metric(Q::Liquid, m.m_endUse[15]);
    to_metric(Q::PowerKW, m.m_systemValues[0]);
    to_metric(Q::Power, m.m_systemValues[4]);  // the air conditioner's capacity
    to_metric(Q::Power, m.m_systemValues[10]);
    to_metric(Q::Energy, m.m_systemValues[11]);
    to_metric(Q::Energy, m.m_systemValues[13]);
    to_metric(Q::Energy, m.m_fuelSum78);
    to_metric(Q::Energy, m.m_fuelSum2);
    // ZONSUM: areas, resistances, heat losses.
    static const Q zone[3] = {Q::Area, Q::Insulation, Q::Energy};
    for (int q = 0; q < 3; ++q) all(zone[q], &m.m_zoneSummary[q][0][0], 27);
    all(Q::Area, m.m_componentValues, 26);
    all(Q::Area, m.m_componentArea, 26);
    all(Q::Insulation, m.m_componentRsi, 26);
    all(Q::Energy, m.m_componentHeatLoss, 27);
    to_metric(Q::Area, m.m_generalValues.gendat41);
    all(Q::Area, m.m_generalTail, 7);
    return m;
}
