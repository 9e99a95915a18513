// The multi-unit technical report: the sections read the active house
// document's records and the result set of the multi-unit calculation.
#include "rt/std_common.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bridge/result_set.h"
#include "docview/resources.h"
#include "qor/blocks/unit_facts.h"
#include "records/fuel_doc.h"
#include "model/house_data.h"
#include "model/model_context.h"
#include "model/system_data.h"
#include "qor/blocks/all.h"
#include "qor/services.h"
#include "reports/report_boxes.h"
#include "reports/tech_reports.h"
#include "rt/paths.h"
#include "section_util.h"
#include "zudovedad/HTMLReport.h"

using namespace reports;

namespace {
bool (*g_info)(MurbHouseInfo&) = nullptr;
// The installed step's record; an empty one when there is no step or no
// house document to fill it.
bool have_info(MurbHouseInfo& i) { return g_info && g_info(i); }
MurbHouseInfo info() {
    MurbHouseInfo i;
    if (!have_info(i)) i = MurbHouseInfo();
    return i;
}
std::string key1(const char* pattern, int a) {
    char k[48];
    std::snprintf(k, sizeof k, pattern, a);
    return k;
}
std::string key2(const char* pattern, int a, int b) {
    char k[48];
    std::snprintf(k, sizeof k, pattern, a, b);
    return k;
}
std::string cstr(const CString& s) { return std::string(s.c_str()); }
std::string or_blank(const std::string& s) { return s.empty() ? std::string(" ") : s; }
}  // namespace

void set_murb_house_info_step(bool (*step)(MurbHouseInfo& info)) { g_info = step; }
MurbHouseInfo CurrentMurbHouseInfo() { return info(); }

CMurbTechReport::CMurbTechReport(CHTMLReport* report) {
    m_pReport = report;
    m_pReport->AddHeader("Header");
    m_pReport->AddPage();
    m_units = qor::DEVICE.IODFLT(4) - 1;
    m_language = qor::DEVICE.IODFLT(6);
}

void CMurbTechReport::Generate() {
    // Every section reads the calculation's figures as metric: the core's
    // blocks, which a run hands back in the house's units, are brought to
    // metric for the report (and given back as they were when it ends),
    // and the result set's figures held in the house's units are read from
    // a metric copy of it.
    const MurbHouseInfo house = info();
    const int houseUnits = house.doc ? house.doc->GetUnitSystem() : units::kMetric;
    AlignCoreUnits(units::kMetric);
    CResultSet* const given = m_pResults;
    CResultSet metric;
    if (given && houseUnits != units::kMetric) {
        metric = given->InMetric(houseUnits);
        m_pResults = &metric;
    }
    struct GivenBack {
        CResultSet*& slot;
        CResultSet* given;
        ~GivenBack() { slot = given; }
    } back{m_pResults, given};
    // The liquid volume label in the report's gallons (imperial or US): the
    // building's run leaves the core's labels as they were, and they are
    // given back so.
    const rt::FText<8> gallons = qor::REPTCHC.MIH(2, 12);
    if (m_units != 0) qor::IMPUS(m_units == 2 ? 1 : 0);
    struct GallonLabel {
        rt::FText<8> kept;
        ~GallonLabel() { qor::REPTCHC.MIH(2, 12) = kept; }
    } restore{gallons};
    if (report_box_on(ReportBox::General))
        AddTitleAndFileSection();
    else
        AddTitleSection();
    if (report_box_on(ReportBox::BuildingParameters)) AddBuildingParametersSection();
    if (report_box_on(ReportBox::AirLeakage)) AddAirLeakageSection();
    if (report_box_on(ReportBox::Ventilation)) AddVentilationSummarySection();
    if (report_box_on(ReportBox::RoomLoads)) {
        AddRoomLoadsSummary();
        AddRoomLoadsDetail();
    }
    if (report_box_on(ReportBox::SpaceHeating)) AddSpaceHeatingSection();
    if (report_box_on(ReportBox::AirConditioning)) AddAirConditioningSection();
    if (report_box_on(ReportBox::HotWater)) AddHotWaterSection();
    if (report_box_on(ReportBox::AnnualEnergy)) AddAnnualSummaries();
    if (report_box_on(ReportBox::FuelCosts)) AddFuelConsumptionSection();
    if (report_box_on(ReportBox::MonthlyConsumption)) AddMonthlyEnergySection();
    AddFooter();
}

std::string CMurbTechReport::GetHouseTypeText() const {
    const MurbHouseInfo i = info();
    const int code = i.house ? i.house->m_houseType : qor::RAWDAT.GENDES(1);
    return i.isMurb ? GetListTextByCode(7156, 7157, unsigned(code)) : GetListTextByCode(7154, 7155, unsigned(code));
}

void CMurbTechReport::AddTitleSection() {
    using namespace qor;
    MurbHouseInfo i;
    const bool fromDoc = have_info(i);
    // The document's mode word 0-5 stands for the core modes 1, 3, 2, 4, 6, 2.
    static const int kCoreMode[6] = {1, 3, 2, 4, 6, 2};
    const int mode = fromDoc ? (i.modeWord >= 0 && i.modeWord <= 5 ? kCoreMode[i.modeWord] : 0) : RAWDAT.GENDES(87);
    WriteTitle(*this, i.pathName.empty() ? rt::resolve_path(FixedText(FILNAM.HFILES(1).view())) : i.pathName,
               ModeText(mode, 2));
}

void CMurbTechReport::AddTitleAndFileSection() {
    using namespace qor;
    AddTitleSection();
    const MurbHouseInfo i = info();
    const CHouseData* h = i.house;
    auto core = [](std::string_view f) { return FixedText(f); };
    long b = Block("FileInfo2");
    OptionalText("FileID", core(RAWCHR.FileID.view()), b);
    OptionalText("HseId0(15)", h ? or_blank(cstr(h->m_advisorName)) : core(RAWCHR.HSEID0(15).view()), b);
    Data("DateOfEntry", EntryDate(RAWDAT.GENDES(65), RAWDAT.GENDES(66), RAWDAT.GENDES(67), m_language), b);
    OptionalText("Company", h ? or_blank(cstr(h->m_advisorCompany)) : core(RAWCHR.Company.view()), b);
    OptionalText("HseId0(1)", h ? or_blank(cstr(h->m_clientName)) : core(RAWCHR.HSEID0(1).view()), b);
    OptionalText("HseId0(2)", h ? or_blank(cstr(h->m_clientAddress)) : core(RAWCHR.HSEID0(2).view()), b);
    OptionalText("HseId1(1)", h ? or_blank(cstr(h->m_city)) : core(RAWCHR.HSEID1(1).view()), b);
    // The province by its name, as the title's weather location gives it
    // ("Ontario", never "ON" a few lines further down).
    {
        const std::string given = h ? or_blank(cstr(h->m_province)) : core(RAWCHR.HSEID1(2).view());
        const std::string name = GetProvinceName(given, m_language != 0);
        OptionalText("HseId1(2)", name.empty() ? given : name, b);
    }
    OptionalText("HseId2(3)", h ? or_blank(cstr(h->m_postalCode)) : core(RAWCHR.HSEID2(3).view()), b);
    OptionalText("TelePh", h ? or_blank(cstr(h->m_telephone)) : core(RAWCHR.RCT1.view()), b);
    const std::string mail = h ? or_blank(cstr(h->m_mailingText)) : core(RAWCHR.HSEID0(16).view());
    if (mail[0] != ' ') {
        b = Block("MailInfo");
        Text("HseId0(16)", mail, b);
        Text("HseId1(3)", h ? or_blank(cstr(h->m_identityText3)) : core(RAWCHR.HSEID1(3).view()), b);
        Text("HseId1(4)", core(RAWCHR.HSEID1(4).view()), b);
        Text("HseId2(4)", h ? or_blank(cstr(h->m_identityText7)) : core(RAWCHR.HSEID2(4).view()), b);
    }
    b = Block("GeneralHouseCharacteristics");
    auto code = [&](int record, int gendes) { return unsigned(h ? record : RAWDAT.GENDES(gendes)); };
    Text("HseTyp62", GetHouseTypeText(), b);
    HouseCodes codes;
    codes.storeys = int(code(h ? h->m_storeys : 0, 2));
    codes.planShape = int(code(h ? h->m_planShape : 0, 68));
    codes.front = int(code(h ? h->m_frontOrientation : 0, 69));
    codes.yearCode = int(code(h ? h->m_yearBuiltCategory : 0, 6));
    codes.year = h ? h->m_yearBuilt : RAWDAT.GENDES(7);
    codes.wallColour = int(code(h ? h->m_wallColour : 0, 14));
    codes.roofColour = h ? h->m_roofColour : RAWDAT.ATTINT(7);
    codes.wallUser = RAWDAT.RDR8;
    codes.roofUser = RAWDAT.ATTREL(7);
    codes.soil = int(code(h ? h->m_soilType : 0, 5));
    codes.waterTable = RAWDAT.GENDES(79);
    codes.mass = int(code(h ? h->m_thermalMass : 0, 4));
    WriteHouseCodes(*this, b, codes);
    Data("EffMF", Format("%.3f", h ? h->m_effectiveMassFraction : CALDAT.EffMF), b);
}

void CMurbTechReport::AddBuildingParametersSection() {
    if (!m_pResults) return;  // no results: the section is left out
    const CResultSet& r = *m_pResults;
    BuildingValues v;
    // The result set keeps the calculation's metric figures: areas in m2,
    // resistances in RSI, energies in MJ; the report gives them in its units.
    const double fa = reports::sect::report_factor(*this, units::Quantity::Area), fr = reports::sect::report_factor(*this, units::Quantity::Insulation),
                 fe = reports::sect::report_factor(*this, units::Quantity::Energy);
    for (int i = 0; i < 48; ++i) v.zonctl[i] = r.m_zoneControl[i];
    for (int c = 1; c <= 26; ++c) {
        v.ntries[c] = r.m_componentCounts[c - 1];
        v.area[c] = float(r.m_componentArea[c - 1] * fa);
        v.arnet[c] = float(r.m_componentValues[c - 1] * fa);
        v.rvalue[c] = float(r.m_componentRsi[c - 1] * fr);
    }
    for (int c = 1; c <= 27; ++c) {
        v.qcomp[c] = float(r.m_componentHeatLoss[c - 1] * fe);
        if (c != 26) v.totalHeatLoss += v.qcomp[c];  // the interzone floor is no loss
    }
    for (int z = 0; z < 3; ++z)
        for (int w = 0; w < 9; ++w)
            for (int q = 0; q < 3; ++q)
                v.zonsum[z][w][q] = float(r.m_zoneSummary[q][w][z] * (q == 0 ? fa : q == 1 ? fr : fe));
    v.gendat22 = float(r.m_generalValues.gendat22 * fe);
    v.gendat41 = float(r.m_generalValues.gendat41 * fa);
    v.basement = r.m_generalValues.calFlag;
    for (int k = 0; k < 7; ++k) v.gendat136[k] = float(r.m_generalTail[k] * fa);
    v.crawl = r.m_codeLetters[0] ? r.m_codeLetters[0] : ' ';
    const MurbHouseInfo i = info();
    // The natural-air record's volume is in the document's units, the
    // result set's in m3.
    v.houseVolume = i.natAir && i.doc
                        ? float(i.natAir->houseVolume * reports::sect::report_factor(*this, units::Quantity::Volume, i.doc->GetUnitSystem()))
                        : float(r.m_houseVolume * reports::sect::report_factor(*this, units::Quantity::Volume));
    v.airChange = r.m_airChange[12][1];  // the year's mean air change
    for (int c = 1; c <= 25; ++c) v.compName[c] = FixedText(std::string_view(r.m_componentNames[c - 1].c_str()));
    std::string lower = dv::load_string(3114);
    for (auto& ch : lower) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    // The resistances are raised in a copy: the caller's result set stays
    // as the calculation left it.
    WriteBuildingParameters(*this, v, CoreListItem(519, 7), CoreListItem(519, 13), lower);
}

void CMurbTechReport::AddFuelConsumptionSection() {
    using namespace qor;
    if (!m_pResults) return;
    const CResultSet& r = *m_pResults;
    const MurbHouseInfo i = info();
    auto doc = std::make_unique<CFuelCostDoc>();
    if (!i.fuelCostLibrary.empty()) doc->LoadFromFile(i.fuelCostLibrary);
    long b = Block("EstimatedAnnualFuelConsumptionSummary");
    m_pReport->AddTableRow("FuelConsumptionSummaryTable", "Header", b, 0);
    const int order[5] = {1, 2, 3, 4, 0};
    for (int p = 0; p < 5; ++p) {
        const int f = order[p];
        if (!(r.m_fuelConsumption[4][f] > 1e-6f)) continue;
        const reports::FuelUnit unit = reports::ReportFuelUnit(*this, f + 1);
        std::vector<std::string> row = {p % 2 == 0 ? "#FFFFFF" : "#EEEEEE", HTMLEscape(GetListText(6540, f + 1)),
                                        HTMLEscape(unit.label)};
        for (int k = 0; k < 5; ++k) row.push_back(Format("%.2f", r.m_fuelConsumption[k][f] * unit.factor));
        m_pReport->AddTableRow("FuelConsumptionSummaryTable", "Body", &row, b, 0);
    }
    const bool costs = FUELC01.FCFLdd != 0 && !i.fuelCostLibrary.empty() && i.house && i.house->m_fuelCostSelector != 0;
    if (!costs) return;
    b = Block("EstimatedAnnualFuelCostsSummary");
    Text("FuelCostLibrary", i.fuelCostLibrary, b);
    std::string names[5];
    for (int f = 0; f < 5; ++f) {
        const int number = RAWDAT.FUELRT(f + 1, 1);
        int found = 0, count = 0;
        for (int k = 0; k < doc->rates.GetSize() && number > 0; ++k) {
            const CFuelCostData* rec = doc->rates.GetAt(k);
            if (rec && !rec->deleted && rec->fuelType == f && ++count == number) {
                found = k + 1;
                break;
            }
        }
        if (number > 0 && found == 0) {
            b = Block("EstimatedAnnualError");
            Text("Fuel", GetListText(6540, f + 1), b);
            return;
        }
        names[f] = found ? or_blank(cstr(doc->rates.GetAt(found - 1)->name)) : std::string("-");
    }
    b = Block("EstimatedAnnualFuelConsumptionSummary2");
    for (int f = 0; f < 5; ++f) Text(key1("Type%i", f + 1).c_str(), names[f], b);
    float sum = 0;
    for (int f = 0; f < 5; ++f) {
        Data(key1("FCOSTA%i", f + 1).c_str(), Format("%.2f", r.m_annualCost[f]), b);
        sum += r.m_annualCost[f];
    }
    Data("FCOSTA6", Format("%.2f", sum), b);
}

// The result set keeps every end use in MJ (the capture turned the core's
// kWh of lights, fans and air conditioning into MJ).  Column 2 is the
// other heating systems with the supplementary ones, as in the house
// report.  The fans' year is the one the base loads give (ventilation,
// heating and cooling fans of the building's runs, in kWh), spread over
// the months as the fans' monthly series runs (by days without one): that
// series is of one run only.
void MurbMonthlyEnergy(const CResultSet& r, float mj[7][12]) {
    for (int m = 0; m < 12; ++m) {
        mj[0][m] = r.m_endUseMonthly[0][m];
        mj[1][m] = r.m_endUseMonthly[1][m] + r.m_endUseMonthly[7][m] + r.m_endUseMonthly[8][m];
        for (int j = 2; j < 7; ++j) mj[j][m] = r.m_endUseMonthly[j][m];
    }
    const double fans = qor::unit_facts::kMJPerKWh<double> * (double(r.m_endUse[19]) + r.m_endUse[20] + r.m_endUse[21]);
    double shape = 0;
    for (int m = 0; m < 12; ++m) shape += std::max(0.0f, r.m_endUseMonthly[5][m]);
    for (int m = 0; m < 12; ++m)
        mj[5][m] = float(shape > 0 ? fans * std::max(0.0f, r.m_endUseMonthly[5][m]) / shape
                                   : fans * CResultSet::DaysInMonth(m + 1) / 365.0);
}

void CMurbTechReport::AddMonthlyEnergySection() {
    using namespace qor;
    if (!m_pResults) return;
    const CResultSet& r = *m_pResults;
    // MJ in the report's energy unit.
    const float u = float(reports::sect::report_factor(*this, units::Quantity::Energy));
    long b = Block("MonthlyEnergyConsumptionProfile");
    Data("UNITLABL", reports::sect::report_label(*this, units::Quantity::Energy), b);
    // The columns in MJ, month by month (index 0 to 11), each adding up to
    // the figure the report gives the year elsewhere.
    float mj[7][12] = {};
    MurbMonthlyEnergy(r, mj);
    for (int j = 1; j <= 7; ++j) {
        float annual = 0;
        for (int m = 1; m <= 12; ++m) {
            annual += mj[j - 1][m - 1];
            Data(key2("EC(%i)%i", j, m).c_str(), Format("%.1f", mj[j - 1][m - 1] * u), b);
        }
        Data(key1("EC(%i)13", j).c_str(), Format("%.1f", annual * u), b);
    }
    if (FUELC01.FCFLdd == 0) return;
    b = Block("EstimatedFuelCosts");
    // The columns run electricity, natural gas, oil, propane, wood, as the
    // year's costs (fuel index order); the monthly costs are kept with
    // propane before oil.
    static const int kMonthlyRow[5] = {0, 1, 3, 2, 4};
    float total13 = 0;
    for (int m = 1; m <= 12; ++m) {
        float sum = 0;
        for (int j = 1; j <= 5; ++j) {
            const float cost = r.m_monthlyCost[kMonthlyRow[j - 1]][m - 1];
            Data(key2("EC(%i)%i", j, m).c_str(), Format("%.2f", cost), b);
            sum += cost;
        }
        Data(key2("EC(%i)%i", 6, m).c_str(), Format("%.2f", sum), b);
    }
    for (int j = 1; j <= 5; ++j) {
        Data(key1("EC(%i)13", j).c_str(), Format("%.2f", r.m_annualCost[j - 1]), b);
        total13 += r.m_annualCost[j - 1];
    }
    Data("EC(6)13", Format("%.2f", total13), b);
}

