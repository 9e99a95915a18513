// The full house report: the technical report of the house held in the
// core, one section per report switch.
#include "rt/std_common.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "docview/resources.h"
#include "qor/blocks/all.h"
#include "qor/blocks/unit_facts.h"
#include "qor/calc/balance.h"
#include "qor/foundation.h"
#include "qor/house.h"
#include "qor/report/page1.h"
#include "qor/services.h"
#include "reports/report_boxes.h"
#include "reports/tech_reports.h"
#include "rt/paths.h"
#include "section_util.h"
#include "zudovedad/HTMLReport.h"

using namespace reports;

namespace {
// Builds the full house report: the constructor takes the core's units and language, keeps a
// snapshot and aligns the core's units, Generate adds the sections in a fixed order as the report
// switches ask, and the destructor gives the core back. The sections share the core's data blocks
// and write keyed fields and table rows into report blocks. The writers in the reports namespace
// take the house's values as arguments, while the section methods copy those values out of the
// core first. The building parameters section also writes back to the core, so the order of calls
// matters.
std::vector<std::string>* g_trace = nullptr;
// An optional step that may change the house type code before it is named. Null leaves the code as
// read, and the step's returned value is not used.
bool (*g_house_type)(int&) = nullptr;
void trace(const char* name) {
    if (g_trace) g_trace->push_back(name);
}
// The pattern must hold exactly one integer conversion. A key longer than 47 characters would be
// cut, not overrun the buffer.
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
}  // namespace

// The pointer is kept, not the list: the caller owns the vector and must keep it alive while
// sections run, or pass null to stop the trace.
void set_section_trace(std::vector<std::string>* calls) { g_trace = calls; }
void reports::trace_section(const char* name) { trace(name); }
void set_report_house_type_step(bool (*step)(int& code)) { g_house_type = step; }

namespace reports {
// Blanks the buffer before the core's list routine fills it, so places the routine leaves
// untouched read as spaces and not as stray memory.
std::string CoreListItem(int list, int item) {
    rt::FText<64> t;
    t.blank();
    rt::int32 k = item;
    qor::GETTGL(list, k, rt::TextRef(t));
    return CReportBase::FixedText(t.view());
}

std::string EntryDate(int y, int m, int d, int language) { return ShortDate(y, m, d, language); }

void WriteHouseCodes(CReportBase& r, long b, const HouseCodes& c) {
    r.Text("NumStor63", r.GetListTextByCode(6453, 6454, unsigned(c.storeys)), b);
    r.Text("PlnShape544", CoreListItem(544, c.planShape), b);
    r.Text("FrtOrt34", CoreListItem(34, c.front), b);
    // A year only when the house gives one; a period by its label
    // (the text report's rule: a year given with any code but a period's);
    // left blank when the house gives neither, as the rating reports do.
    const qor::page1::YearBuilt kind = qor::page1::year_built_kind(c.yearCode, c.year);
    // The field is written in all three cases: with neither a year nor a period it receives empty
    // text.
    std::string built = kind == qor::page1::kYearGiven    ? FormatInt("%i", c.year)
                        : kind == qor::page1::kYearPeriod ? r.GetListTextByCode(6457, 6458, unsigned(c.yearCode))
                                                          : std::string();
    r.Text("YrBuilt64", built, b);
    // The colour as the calculation's list names it (its first 14
    // characters) and the absorptance the calculation takes for it (a
    // roof's code as the house check takes it: a report of the house's
    // record names the colour its calculation used).
    auto colour = [&](int n, float typed, const char* nameKey, const char* valueKey) {
        std::string name = CoreListItem(88, n);
        // Item 1 stands apart: its name is not cut, and its absorptance is the typed one. The cut
        // can end on a space, so the end is trimmed again.
        if (n != 1 && name.size() > 14) name = TrimRight(name.substr(0, 14));
        r.Text(nameKey, name, b);
        r.Data(valueKey, Format("%.2f", n == 1 ? typed : qor::colour_absorptance(n)), b);
    };
    colour(qor::colour_item(c.wallColour, c.wallUser), c.wallUser, "WlColour88", "WallAB");
    colour(qor::roof_colour_item(c.roofColour, c.roofUser), c.roofUser, "RoofC", "RoofAB");
    r.Text("SoilType", CoreListItem(2, c.soil), b);
    r.Text("WaterTableLevel", CoreListItem(681, qor::water_table_item(c.waterTable)), b);
    char mark[8];
    // The letter comes from the character code: mass 1 gives 65, "A", and 4 gives 68, "D". The
    // clamp covers the letter only, so a code of 0 shows "(A) " while the label after it is still
    // looked up with 0.
    std::snprintf(mark, sizeof mark, "(%c) ", char(64 + std::clamp(c.mass, 1, 4)));
    r.Text("HseThermalMass", mark + r.GetListTextByCode(6455, 6456, unsigned(c.mass)), b);
}

// The program-mode text of a mode word (the full house report tests the
// rating sub-mode, the multi-unit report passes a sub-mode of 2).
std::string ModeText(int mode, int subMode) {
    // The sub-mode counts in mode 2 alone. A mode without a case, such as 5, returns empty text
    // without asking for a string.
    unsigned id = 0;
    switch (mode) {
    case 1: id = 10045; break;
    case 2: id = subMode == 2 ? 10047 : 7700; break;
    case 3: id = 10046; break;
    case 4: id = 10048; break;
    case 6: id = 10049; break;
    default: return {};
    }
    return dv::load_string(id);
}

void WriteTitle(CReportBase& r, const std::string& houseFile, const std::string& modeText) {
    using namespace qor;
    long b = r.Block("Title");
    r.Data("RUVOVARVER", CReportBase::VersionMarkup(), b);
    r.Data("ImagePath", ImageFolder(), b);
    b = r.Block("FileInfo");
    r.Text("HseId2(1)", houseFile, b);
    r.Text("AppType2", modeText, b);
    const std::string own = CReportBase::FixedText(FILNAM.HFILES(2).view());
    // A single space is how a blank field is recognised here. A weather file named by the house
    // selects the first block, and otherwise the library's block is written.
    if (own != " ") {
        b = r.Block("UserWeather");
        r.Text("WeatherFile", own, b);
        r.Text("CTYNAM", CReportBase::FixedText(RAWCHR.CTYNAM.view()), b);
        r.Text("USEPRV", CReportBase::FixedText(FILNAM.USEPRV.view()), b);
    } else {
        b = r.Block("LibraryWeather");
        r.Text("CTYNAM", CReportBase::FixedText(RAWCHR.CTYNAM.view()), b);
        // The province of the library's location: the region the run
        // named, else the weather directory's region of the house (in
        // the report's language), else the weather file's own.
        std::string region = CReportBase::FixedText(REPTCHC.RGNAME.view());
        const int reg = RAWDAT.IREG();
        // The range test guards the index into the region names. An IREG outside 1 to 64, or a
        // region name that is itself blank, leaves region at a single space, and the line below
        // falls back to the weather file's own.
        if (region == " " && reg >= 1 && reg <= 64)
            region = CReportBase::FixedText(r.Language() != 0 ? DIRWTHC.FREGONS(reg).view() : DIRWTHC.REGONS(reg).view());
        r.Text("USEPRV", region != " " ? region : CReportBase::FixedText(FILNAM.USEPRV.view()), b);
    }
}

// v is taken by reference and changed: three foundation resistances are raised to a floor before
// use, and the section method copies them back to the core afterwards. The zones are written in
// turn, each with its own running loss H for the footer.
void WriteBuildingParameters(CReportBase& r, BuildingValues& v, const std::string& item7,
                             const std::string& item13, const std::string& text3114) {
    CHTMLReport& rep = *r.Report();
    const float total = v.totalHeatLoss;
    // A house with no total loss shows 0.00 in place of a division by zero. A loss of 25 out of a
    // total of 200 shows 12.50.
    auto pct = [&](float q) { return Format("%.2f", total != 0 ? q * 100 / total : 0.0f); };
    auto header = [&](long b) {
        const long h = rep.AddTableRow("ComponentTable", "Header", b, 0);
        rep.AddTableData("ComponentTable", h, "Ch3a", r.GetUnitLabel(4).c_str(), b, 0);
        rep.AddTableData("ComponentTable", h, "Ch3", r.GetUnitLabel(1).c_str(), b, 0);
        rep.AddTableData("ComponentTable", h, "ENUN", r.GetUnitLabel(6).c_str(), b, 0);
    };
    auto body = [&](long b, const std::vector<std::string>& cells) {
        rep.AddTableRow("ComponentTable", "Body", &cells, b, 0);
    };
    // The footer row has two cells only, the zone's loss and its share of the house's total.
    auto footer = [&](long b, float h) {
        const std::vector<std::string> cells = {Format("%.2f", h), pct(h)};
        rep.AddTableRow("ComponentTable", "Footer", &cells, b, 0);
    };
    // ZONCTL holds three counts, then three offsets, then the codes. With zone 1 and i = 1, an
    // offset of 6 in entry 4 gives position 7, read at index 6 of the array. A position outside 1
    // to 48 gives 0, which the row loops skip.
    auto code_of = [&](int z, int i) {
        const int pos = v.zonctl[z + 2] + i;  // ZONCTL(z + 3) + i, 1-based
        return pos >= 1 && pos <= 48 ? v.zonctl[pos - 1] : 0;
    };
    auto count_of = [&](int z) { return v.zonctl[z - 1]; };
    // The bounds let a code be tested before it is used as an index. A code out of range counts as
    // having no entries.
    auto nt = [&](int c) { return c >= 1 && c <= 26 ? v.ntries[c] : 0; };
    auto zs = [&](int z, int w, int q) { return v.zonsum[z - 1][w - 1][q - 1]; };
    auto name = [&](int c) { return c >= 1 && c <= 25 ? v.compName[c] : std::string(" "); };
    // List 519 begins at code 4, so code 4 is item 1 and code 10 is item 7.
    auto item = [&](int c) { return CoreListItem(519, c - 3); };
    auto f2 = [](float x) { return Format("%.2f", x); };

    r.Block("BuildinParametersSummary");
    // Main zone.
    {
        const long b = r.Block("Zone1");
        header(b);
        float H = 0;
        int row = 0;
        for (int i = 1; i <= count_of(1); ++i) {
            const int c = code_of(1, i);
            if (c < 1 || c > 25) continue;
            // What makes a code present depends on its kind: code 3 needs an area in slot 9 of the
            // zone sums, codes 18 to 25 need one in slots 1 to 8, and the others need at least one
            // entry. Areas of 0.01 or less count as none.
            const bool in = c == 3 ? zs(1, 9, 1) > 0.01f : c >= 18 ? zs(1, c - 17, 1) > 0.01f : nt(c) > 0;
            if (!in) continue;
            float a, an, rv, q;
            std::string label;
            if (c == 3) {
                // A slot of the zone sums has three numbers, the area, the resistance and the
                // loss. The net area therefore comes from arnet here, and is set equal to the
                // gross area for codes 18 and up.
                a = zs(1, 9, 1), an = v.arnet[3], rv = zs(1, 9, 2), q = zs(1, 9, 3), label = name(3);
            } else if (c >= 18) {
                a = an = zs(1, c - 17, 1), rv = zs(1, c - 17, 2), q = zs(1, c - 17, 3);
                // The core's names of the window groups may already say
                // "windows": the suffix is not written twice.
                label = name(c);
                label = reports::WindowRowName(label);
            } else {
                a = v.area[c], an = v.arnet[c], rv = v.rvalue[c], q = v.qcomp[c];
                label = c >= 4 ? item(c) : name(c);
            }
            // Only rows that pass the test above are added, so the footer is the sum of the losses
            // shown in this zone.
            H += q;
            body(b, {row++ % 2 == 0 ? "#FFFFFF" : "#EEEEEE", label, f2(a), f2(an), f2(rv), f2(q), pct(q)});
        }
        footer(b, H);
    }
    // Interzone floor.
    if (v.basement != 0 && nt(26) > 0) {
        // The floor has a block of its own and is added to no zone's footer.
        const long b = r.Block("Interzone");
        r.Data("Ch3a", r.GetUnitLabel(4), b);
        r.Data("Ch3", r.GetUnitLabel(1), b);
        r.Data("ENUN", r.GetUnitLabel(6), b);
        r.Data("AREA", f2(v.area[26]), b);
        r.Data("ARNET", f2(v.arnet[26]), b);
        r.Data("RVALUE", Format("%.3f", v.rvalue[26]), b);
        r.Data("GenDat(22)", f2(v.gendat22), b);
    }
    // Basement zone: the foundation loss shared among its three parts.
    {
        const long b = r.Block("Zone2");
        header(b);
        // Written as "not at least 0.01" so that a value that is not a number is raised too; a
        // plain "less than" would let it through.
        for (int c : {10, 14, 15})
            if (!(v.rvalue[c] >= 0.01f)) v.rvalue[c] = 0.01f;
        // Copied after the floor is applied, so the shares are worked out from the same
        // resistances that the rows print.
        const float arnet[3] = {v.arnet[10], v.arnet[14], v.arnet[15]},
                    rsi[3] = {v.rvalue[10], v.rvalue[14], v.rvalue[15]};
        float share[3];
        // The loss held under code 10 is divided among codes 10, 14 and 15. From here those three
        // take their loss from L, indexed by code, and not from qcomp; using both would count the
        // same heat twice.
        qor::basement_wall_loss_shares(v.qcomp[10], arnet, rsi, v.aboveGradeU, share);
        float L[16] = {};
        L[10] = share[0], L[14] = share[1], L[15] = share[2];
        float H = 0, S = 0;
        int row = 0;
        // Each call moves the stripe on, so it must be called once for each row written. This
        // table starts with the grey stripe, where the main zone starts with white.
        auto colour = [&] { return row++ % 2 == 0 ? "#EEEEEE" : "#FFFFFF"; };
        for (int i = 1; i <= count_of(2); ++i) {
            const int c = code_of(2, i);
            if (c < 1 || c > 25) continue;
            const bool in = c == 3 ? zs(2, 9, 1) > 0.01f : c >= 18 ? zs(2, c - 17, 1) > 0.01f : nt(c) > 0;
            if (!in) continue;
            if (c == 10) {
                H += L[10];
                // Only a dash is shown for the resistance of this row. Its areas are GENDAT(136)
                // and GENDAT(137), and its loss is the first of the three shares.
                body(b, {colour(), item7, f2(v.gendat136[0]), f2(v.gendat136[1]), "-", f2(L[10]), pct(L[10])});
            } else if (c == 14) {
                H += L[14];
                body(b, {colour(), name(14), f2(v.area[14]), f2(v.arnet[14]), f2(v.rvalue[14]), f2(L[14]),
                         pct(L[14])});
            } else if (c == 15) {
                H += L[15];
                body(b, {colour(), name(15), f2(v.gendat136[2]), f2(v.gendat136[3]), f2(v.rvalue[15]), f2(L[15]),
                         pct(L[15])});
            } else if (c == 3) {
                // Code 3 takes this zone's own sums from slot 9, not the whole-house figures, so
                // the main zone's part of the same code is not counted again.
                const float q = zs(2, 9, 3);
                H += q;
                body(b, {colour(), name(3), f2(zs(2, 9, 1)), f2(v.gendat41), f2(zs(2, 9, 2)), f2(q), pct(q)});
            } else if (c >= 18) {
                const float q = zs(2, c - 17, 3);
                H += q;
                // The added text comes lower-cased from the section method, as it follows the name
                // in the same cell. One area serves as both gross and net.
                body(b, {colour(), name(c) + " " + text3114, f2(zs(2, c - 17, 1)), f2(zs(2, c - 17, 1)),
                         f2(zs(2, c - 17, 2)), f2(q), pct(q)});
            } else if (c <= 2) {
                // Codes 1 and 2 have no basement areas of their own: their
                // gross and net areas are shown.
                H += v.qcomp[c];
                body(b, {colour(), name(c), f2(v.area[c]), f2(v.arnet[c]), f2(v.rvalue[c]), f2(v.qcomp[c]),
                         pct(v.qcomp[c])});
            } else {
                // Codes that reach this branch get no row of their own. The losses of codes 4 to 9
                // and 11 to 13 gather in S and are shown together in one row after the loop.
                H += v.qcomp[c];
                if (c <= 13) S += v.qcomp[c];
            }
        }
        // Without a single row above, the zone keeps its header but gets neither the combined row
        // nor a footer.
        if (row > 0) {
            body(b, {colour(), item13, f2(v.gendat136[4]), f2(v.gendat136[4]), "-", f2(S), pct(S)});
            footer(b, H);
        }
    }
    // Crawl space.
    if (v.crawl != ' ') {
        const long b = r.Block("Zone3");
        header(b);
        float H = 0, S = 0;
        int included = 0, last = 0;
        // Rows of codes 18 and up are held here until the loop ends, so they come out together
        // ahead of the combined row. Their first cell stays empty until then, when the stripe is
        // set.
        std::vector<std::vector<std::string>> windows;
        for (int i = 1; i <= count_of(3); ++i) {
            const int c = code_of(3, i);
            if (c < 1 || c > 25) continue;
            const bool in = c >= 18 ? zs(3, c - 17, 1) > 0.01f : nt(c) > 0;
            last = c;
            if (!in) continue;
            ++included;
            if (c >= 18) {
                const float q = zs(3, c - 17, 3);
                H += q;
                windows.push_back({"", name(c), f2(zs(3, c - 17, 1)), f2(zs(3, c - 17, 1)), f2(zs(3, c - 17, 2)),
                                   f2(q), pct(q)});
            } else {
                // Here everything but codes 18 and up is shown as one row: S is that row's loss,
                // while H also takes in the windows and goes to the footer.
                H += v.qcomp[c];
                S += v.qcomp[c];
            }
        }
        int row = 0;
        for (auto& w : windows) {
            w[0] = row++ % 2 == 0 ? "#EEEEEE" : "#FFFFFF";
            body(b, w);
        }
        // One included code is enough. A crawl space with windows alone still gets the combined
        // row, with a loss of 0.00.
        if (included > 0) {
            body(b, {row % 2 == 0 ? "#EEEEEE" : "#FFFFFF", item(last), f2(v.gendat136[5]), f2(v.gendat136[6]), "-",
                     f2(S), pct(S)});
            footer(b, H);
        }
    }
    const long b = r.Block("Ventilation");
    r.Data("ENUN", r.GetUnitLabel(6), b);
    r.Data("Vol3", r.GetUnitLabel(2), b);
    r.Data("HseVol", f2(v.houseVolume), b);
    r.Data("AirChange", Format("%.3f", v.airChange), b);
    // Slot 27 is the loss by air change. The section method counts it in the total, so this share
    // and the zones' shares are parts of the same sum.
    r.Data("HeatLoss", Format("%.3f", v.qcomp[27]), b);
    r.Data("PerHeatLoss", pct(v.qcomp[27]), b);
}
}  // namespace reports

// ------------------------------------------------------------ the report
CFullHouseReport::CFullHouseReport(CHTMLReport* report) {
    m_pReport = report;
    m_pReport->AddHeader("Header");
    m_pReport->AddPage();
    // The device setting counts from 1 and m_units from 0, so a setting of 1 becomes 0, which the
    // sections read as metric.
    m_units = qor::DEVICE.IODFLT(4) - 1;
    m_language = qor::DEVICE.IODFLT(6);
    // The core is given back as it was when the report is done, whether or
    // not its units change.
    m_keep = std::make_unique<CoreSnapshot>();
    // Must follow the snapshot: taken after this call, it would keep the aligned units and the
    // core would not return to its earlier state.
    AlignCoreUnits(m_units);
}

CFullHouseReport::~CFullHouseReport() {
    // The restore is tied to the life of the object and not to the end of Generate, so the core
    // stays changed until the report is destroyed.
    if (m_keep) m_keep->Restore();
}

// The title is written whatever the switches say; the General switch only chooses the longer form,
// which itself begins with the plain title.
void CFullHouseReport::Generate() {
    if (report_box_on(ReportBox::General))
        AddTitleAndFileSection();
    else
        AddTitleSection();
    if (report_box_on(ReportBox::Windows)) AddWindowSchedulesSection();
    if (report_box_on(ReportBox::Envelope)) AddComponentSchedulesSection();
    // Two switches ask for this section, and the single test keeps it from being written twice
    // when both are on.
    if (report_box_on(ReportBox::Envelope) || report_box_on(ReportBox::Foundations)) AddFoundationsSection();
    if (report_box_on(ReportBox::Foundations)) AddFoundationCodeSchedulesSection();
    if (report_box_on(ReportBox::Envelope)) AddRoofCavitySection();
    if (report_box_on(ReportBox::Assemblies)) AddAssemblyDetailsSection();
    // This call raises resistances in the core's results. Moving it would change which of the
    // other sections read the raised values.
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
    if (report_box_on(ReportBox::MonthlyBalance)) AddMonthlyEnergyProfiles();
    if (report_box_on(ReportBox::HeatingPerformance)) AddSpaceHeatingSystemPerformance();
    if (report_box_on(ReportBox::CoolingPerformance)) AddAcSystemPerformance();
    if (report_box_on(ReportBox::MonthlyConsumption)) {
        AddMonthlyEnergySection();
        AddMonthlyPhotovoltaicSection();
    }
    // The footer depends on no switch and must stay last.
    trace("AddFooter");
    AddFooter();
}

// A name already set in m_houseFile is used as it stands; only the core's own name is turned into
// a path. GENDES(87) gives the program mode and GENDES(166) its sub-mode.
void CFullHouseReport::AddTitleSection() {
    using namespace qor;
    trace("AddTitleSection");
    // The house file by its path on this machine (the core keeps it in the
    // stored form, with a drive letter and backslashes).
    WriteTitle(*this, m_houseFile.empty() ? rt::resolve_path(FixedText(FILNAM.HFILES(1).view())) : m_houseFile,
               ModeText(RAWDAT.GENDES(87), RAWDAT.GENDES(166)));
}

void CFullHouseReport::AddTitleAndFileSection() {
    using namespace qor;
    // Called before this section's own trace entry, so the trace lists the plain title first and
    // then this section.
    AddTitleSection();
    trace("AddTitleAndFileSection");
    long b = Block("FileInfo2");
    OptionalText("FileID", FixedText(RAWCHR.FileID.view()), b);
    OptionalText("HseId0(15)", FixedText(RAWCHR.HSEID0(15).view()), b);
    {
        const int y = RAWDAT.GENDES(65), m = RAWDAT.GENDES(66), d = RAWDAT.GENDES(67);
        Data("DateOfEntry", EntryDate(y, m, d, m_language), b);
    }
    OptionalText("Company", FixedText(RAWCHR.Company.view()), b);
    OptionalText("HseId0(1)", FixedText(RAWCHR.HSEID0(1).view()), b);
    OptionalText("HseId0(2)", FixedText(RAWCHR.HSEID0(2).view()), b);
    OptionalText("HseId1(1)", FixedText(RAWCHR.HSEID1(1).view()), b);
    OptionalText("HseId1(2)", FixedText(RAWCHR.HSEID1(2).view()), b);
    OptionalText("HseId2(3)", FixedText(RAWCHR.HSEID2(3).view()), b);
    OptionalText("TelePh", FixedText(RAWCHR.RCT1.view()), b);
    // The first mailing line decides for all four: if it begins with a space or a null character,
    // the block is left out even when the other three hold text.
    if (RAWCHR.HSEID0(16)[0] != ' ' && RAWCHR.HSEID0(16)[0] != '\0') {
        b = Block("MailInfo");
        Text("HseId0(16)", FixedText(RAWCHR.HSEID0(16).view()), b);
        Text("HseId1(3)", FixedText(RAWCHR.HSEID1(3).view()), b);
        Text("HseId1(4)", FixedText(RAWCHR.HSEID1(4).view()), b);
        Text("HseId2(4)", FixedText(RAWCHR.HSEID2(4).view()), b);
    }
    b = Block("GeneralHouseCharacteristics");
    int houseType = RAWDAT.GENDES(1);
    // The step receives a local copy by reference, so a changed type affects the label below and
    // not the house's record.
    if (g_house_type) g_house_type(houseType);
    auto G = [](int n) { return int(RAWDAT.GENDES(n)); };
    Text("HseTyp62", GetListTextByCode(7154, 7155, unsigned(houseType)), b);
    // The codes are gathered as plain values, so WriteHouseCodes does not read them from the core
    // itself and can serve a caller that holds them elsewhere.
    HouseCodes codes;
    codes.storeys = G(2);
    codes.planShape = G(68);
    codes.front = G(69);
    codes.yearCode = G(6);
    codes.year = RAWDAT.GENDES(7);
    codes.wallColour = G(14);
    codes.wallUser = RAWDAT.RDR8;
    codes.roofColour = RAWDAT.ATTINT(7);
    codes.roofUser = RAWDAT.ATTREL(7);
    codes.soil = G(5);
    codes.waterTable = G(79);
    codes.mass = G(4);
    WriteHouseCodes(*this, b, codes);
    Data("EffMF", Format("%.3f", CALDAT.EffMF), b);
    for (int k = 1; k <= 3; ++k) {
        Data(key1("NumOcc(%i)", k).c_str(), FormatInt("%i", RAWDAT.NUMOCC(k)), b);
        Data(key1("OccFrc(%i)", k).c_str(), Format("%.1f", RAWDAT.OCCFRC(k)), b);
    }
    Data("OCCHTG", Format("%.2f", RAWDAT.RDR12), b);

    const std::string deg = GetUnitLabel(10);
    b = Block("HouseTempuratures");
    Data("TMAIN", Format("%.1f", RAWDAT.TMAIN), b);
    Data("DEGREZ", deg, b);
    Data("TBSMNT", Format("%.1f", RAWDAT.TBSMNT), b);
    if (RAWCHR.BSMINS(1)[0] != ' ') {
        b = Block("HeatingTempCrawlspace");
        // An unheated crawl space shows the word in place of a set temperature, and the calculated
        // mean below is left out as well.
        const bool unheated = RAWCHR.CSBSMT(1)[0] == 'U';
        Data("TCRAWL", unheated ? HTMLEscape(dv::load_string_or(7691, "Unheated")) : Format("%.1f", RAWDAT.TCRAWL), b);
        if (!unheated && RAWDAT.GENDES(13) > 0) {
            float sum = 0;
            // Each month is weighted by its days before the division by 365, so a long month
            // counts for more than a short one. A steady 10 degrees sums to 3650 over 365 days and
            // gives 10.0.
            for (int m = 1; m <= 12; ++m) sum += CONDAT.DAYMON(m) * CALDAT.TMPCS(m);
            const float T = sum / 365.0f;
            // A mean within 0.01 of zero is taken as no result and the block is left out. The
            // absolute value keeps means below zero in the report.
            if (std::fabs(T) > 0.01f) {
                b = Block("HeatingTempCalcCrawlspace");
                // The monthly temperatures are held in the report's units.
                Data("CalcCrawl", Format("%.1f", T), b);
            }
        }
    }
    b = Block("HouseTempuratures2");
    Data("TMAIN", Format("%.1f", RAWDAT.TMAIN), b);
    Data("DEGREZ", deg, b);
    Data("TRISE", Format("%.1f", RAWDAT.RDR4), b);
    if (RAWCHR.AIRCON()[0] == 'Y') {
        b = Block("HeatingTempAirCon");
        if (CALDAT.HtdBsm != 0 && RAWDAT.GENDES(19) != 2) Data("plusBasement", reports::Label(7631, " + Basement"), b);
        Data("COOLTS", Format("%.2f", COOLCM.COOLTS), b);
        Data("DEGREZ", deg, b);
    }
    if (CALDAT.HtdBsm != 0) {
        b = Block("BasementHeated");
        // Yes and no in the report's language.
        auto yes_no = [&](int v) { return v == 1 ? reports::Label(7628, "YES") : reports::Label(7629, "NO"); };
        // Only 1 reads as yes; 0, 2 and other values print the word for no.
        Data("HtYesNo", yes_no(RAWDAT.GENDES(18)), b);
        Data("ClYesNo", yes_no(RAWDAT.GENDES(19)), b);
        Data("TSYesNo", yes_no(RAWDAT.GENDES(22)), b);
        Data("SplitGn", Format("%.3f", RAWDAT.SplitGn), b);
    }
    b = Block("HouseTempuratures3");
    Data("HeatTemp", Format("%.1f", RAWDAT.GENDAT(10)), b);
    Data("DEGREZ", deg, b);
    Data("CoolTemp", Format("%.1f", RAWDAT.GENDAT(11)), b);
    Data("DEGREZ", deg, b);
}

// Copies what the table needs out of the core, lets WriteBuildingParameters write it, then stores
// the three raised resistances back. The copy back must come last, as the writer is what raises
// them.
void CFullHouseReport::AddBuildingParametersSection() {
    using namespace qor;
    trace("AddBuildingParametersSection");
    BuildingValues v;
    // ZONCTL is moved down to count from 0, while the arrays filled next keep the component code
    // as their index. The writer's index arithmetic relies on both.
    for (int i = 1; i <= 48; ++i) v.zonctl[i - 1] = CONDAT.ZONCTL(i);
    for (int c = 1; c <= 26; ++c) {
        v.ntries[c] = RAWDAT.NTRIES(c);
        v.area[c] = CALDAT.AREA(c);
        v.arnet[c] = CALDAT.ARNET(c);
        v.rvalue[c] = CALDAT.RVALUE(c);
    }
    // The shares are of the house's own heat loss: the floor between the
    // main floors and the basement passes heat between two heated zones and
    // is no loss of the house.
    for (int c = 1; c <= 27; ++c) {
        // Slot 26 is still copied, as the writer may need it; only the sum passes over it. The
        // loop runs to 27 so that the loss by air change is in the total. The sum builds on the
        // value v starts with, which has to be zero.
        v.qcomp[c] = CALDAT.QCOMP(c);
        if (c != 26) v.totalHeatLoss += CALDAT.QCOMP(c);
    }
    for (int z = 1; z <= 3; ++z)
        for (int w = 1; w <= 9; ++w)
            for (int q = 1; q <= 3; ++q) v.zonsum[z - 1][w - 1][q - 1] = SUMMR1.ZONSUM(z, w, q);
    // The calculation's heat exchange, in MJ whatever the house's units.
    v.gendat22 = float(RAWDAT.GENDAT(22) * reports::sect::report_factor(*this, units::Quantity::Energy));
    v.gendat41 = RAWDAT.GENDAT(41);
    // Index k stands for GENDAT(136 + k), so gendat136[4] in the writer is GENDAT(140).
    for (int k = 0; k < 7; ++k) v.gendat136[k] = RAWDAT.GENDAT(136 + k);
    v.basement = CALDAT.HtdBsm;
    v.crawl = RAWCHR.BSMINS(1)[0];
    v.houseVolume = RAWDAT.HSEVOL;
    v.airChange = CALDAT.AACHR(2, 13);  // the year's mean air change
    // Fills the three above-grade values through its arguments. The writer passes them on when it
    // shares out the basement loss, so they must be set before it is called.
    basement_above_grade_parts(v.aboveGradeU[0], v.aboveGradeU[1], v.aboveGradeU[2]);
    for (int c = 1; c <= 25; ++c) v.compName[c] = FixedText(REPTCHC.COMPNM(c).view());
    std::string lower = dv::load_string(3114);
    // The cast matters: tolower is undefined for a negative char, which an accented letter can be.
    for (auto& ch : lower) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    // Item 7 is the list's name for code 10, the row that takes the first share of the basement
    // loss. Item 13 names the basement's combined row.
    WriteBuildingParameters(*this, v, CoreListItem(519, 7), CoreListItem(519, 13), lower);
    // The raised foundation resistances stay in the result arrays for the
    // sections that follow (the core is given back when the report ends).
    for (int c : {10, 14, 15}) CALDAT.RVALUE(c) = v.rvalue[c];
}

namespace {
// The rate record chosen for fuel f (0-4) in month m: the number-th record
// of the fuel's own records; 0 when the house chose none, -1 when the
// number names no record of the fuel.
int rate_record(int f, int month) {
    using namespace qor;
    // Fuels count from 0 here and from 1 in the core, hence f + 1. The month is used as given,
    // from 1 to 12.
    const int number = RAWDAT.FUELRT(f + 1, month);
    if (number <= 0) return 0;
    int count = 0;
    // Counts only records of the wanted fuel. If records 1 to 3 have fuel types 1, 2 and 1, then
    // number 2 of fuel 0 is record 3. The limit of 80 holds the search even if the stored count is
    // larger.
    for (int i = 1; i <= std::min<int>(FUELC01.NUMFUEL, 80); ++i)
        if (FUELC01.FUELTYP(i) == f + 1 && ++count == number) return i;
    return -1;
}
}  // namespace

void CFullHouseReport::AddFuelConsumptionSection() {
    using namespace qor;
    trace("AddFuelConsumptionSection");
    long b = Block("EstimatedAnnualFuelConsumptionSummary");
    m_pReport->AddTableRow("FuelConsumptionSummaryTable", "Header", b, 0);
    // Puts the fuel at index 0 last and keeps the others in their own order.
    const int order[5] = {1, 2, 3, 4, 0};
    for (int p = 0; p < 5; ++p) {
        const int f = order[p];
        // A fuel whose fifth column does not exceed a millionth gets no row. A value that is not a
        // number fails the test too and is skipped.
        if (!(SUMMR1.FULCON(f + 1, 5) > 1e-6f)) continue;
        // The label and the factor come from one call, so the five figures of the row are scaled
        // to the unit printed beside them.
        const reports::FuelUnit unit = reports::ReportFuelUnit(*this, f + 1);
        std::vector<std::string> row = {p % 2 == 0 ? "#FFFFFF" : "#EEEEEE", HTMLEscape(FixedText(qor::fuel_source_field(f + 1))),
                                        HTMLEscape(unit.label)};
        for (int k = 1; k <= 5; ++k) row.push_back(Format("%.2f", SUMMR1.FULCON(f + 1, k) * unit.factor));
        m_pReport->AddTableRow("FuelConsumptionSummaryTable", "Body", &row, b, 0);
    }
    // The consumption table above is already written at this point; only the costs depend on these
    // flags.
    if (!(FUELC01.FCFLdd != 0 && FUELC01.FCCalc != 0)) return;
    b = Block("EstimatedAnnualFuelCostsSummary");
    Text("FuelCostLibrary", rt::resolve_path(FixedText(FUELC02.FCFILN.view())), b);
    std::string names[5];
    for (int f = 0; f < 5; ++f) {
        // The rate of month 1 gives the name for the whole year's table. A record that cannot be
        // found ends the section with an error block naming the fuel, so no costs are shown
        // without their rates, while a fuel with no rate chosen shows "-".
        const int i = rate_record(f, 1);
        if (i < 0) {
            b = Block("EstimatedAnnualError");
            Text("Fuel", FixedText(qor::fuel_source_field(f + 1)), b);
            return;
        }
        names[f] = i == 0 ? std::string("-") : FixedText(FUELC02.FUELNAM(i).view());
    }
    b = Block("EstimatedAnnualFuelConsumptionSummary2");
    for (int f = 0; f < 5; ++f) Text(key1("Type%i", f + 1).c_str(), names[f], b);
    for (int j = 1; j <= 6; ++j) Data(key1("FCOSTA%i", j).c_str(), Format("%.2f", FUELC01.FCOSTA(j)), b);
}

void CFullHouseReport::AddMonthlyEnergySection() {
    using namespace qor;
    trace("AddMonthlyEnergySection");
    const bool metric = m_units == 0;
    const char* fmt = metric ? "%0.1f" : "%0.3f";
    // MJ in the report's energy unit; the series of kWh are 3.6 MJ each.
    const float c = float(reports::sect::report_factor(*this, units::Quantity::Energy));
    long b = Block("MonthlyEnergyConsumptionProfile");
    const std::string unit = reports::sect::report_label(*this, units::Quantity::Energy);
    Data("DeviceUnit", unit, b);
    // Takes a reader as its first argument, so the monthly and the yearly figures go through the
    // same sums. In series 5, items 10 to 13 are in MJ and must become kWh before item 5 is added:
    // 36 MJ with 5 kWh makes 15 kWh.
    auto value = [](auto M, int j) {
        if (j == 2) return M(2) + M(8) + M(9);
        if (j == 5) return qor::unit_facts::kwh_of_mj(M(10) + M(11) + M(12) + M(13)) + M(5);
        return M(j);
    };
    for (int j = 1; j <= 7; ++j) {
        // Series 5 to 7 are in kWh and pass through MJ on their way to the report's unit: 15 kWh
        // is 54 MJ, which is then multiplied by c.
        const float factor = j <= 4 ? c : qor::unit_facts::kMJPerKWh<float> * c;
        for (int m = 1; m <= 12; ++m) {
            auto M = [m](int i) { return FUELC01.ECONMN(i, m); };
            Data(key2("EC(%i)%i", j, m).c_str(), Format(fmt, value(M, j) * factor), b);
        }
        // The yearly figures are read from the core's own annual array and are not added up from
        // the months above.
        auto A = [](int i) { return FUELC01.ECONAN(i); };
        Data(key1("EC(%i)13", j).c_str(), Format(fmt, value(A, j) * factor), b);
    }
    if (RAWDAT.NDHWTYP(3) == 6) {
        b = Block("MonthlyDHWSolarProfile");
        Data("SolarDHWUnit", unit, b);
        const float k = c;
        float sum = 0;
        for (int m = 1; m <= 12; ++m) {
            Data(key1("SDHW%i", m).c_str(), Format(fmt, k * SUMMR1.OTHMON(10, m)), b);
            // The sum is kept in the core's unit and scaled once when printed, so the rounding of
            // the monthly figures does not enter the total.
            sum += SUMMR1.OTHMON(10, m);
        }
        Data("SDHWT", Format(fmt, k * sum), b);
    }
    // Ends the section for a house without fuel costs; the energy tables above are already in the
    // report.
    if (FUELC01.FCFLdd == 0) return;
    b = Block("EstimatedFuelCosts");
    for (int m = 1; m <= 12; ++m)
        for (int j = 1; j <= 6; ++j) Data(key2("EC(%i)%i", j, m).c_str(), Format("%.2f", FUELC01.FCOSTM(j, m)), b);
    for (int j = 1; j <= 6; ++j) Data(key1("EC(%i)13", j).c_str(), Format("%.2f", FUELC01.FCOSTA(j)), b);
    // Checks the first month's rate of all five fuels before the rate table is begun. The first
    // one that names no record is reported, and the section stops there.
    for (int f = 0; f < 5; ++f)
        if (rate_record(f, 1) < 0) {
            b = Block("EstimatedAnnualError");
            Text("Fuel", FixedText(qor::fuel_source_field(f + 1)), b);
            return;
        }
    // The months in which a fuel's chosen rate record changes.
    bool changes = false;
    // Compares each month with the next, up to months 11 and 12; December is not compared with
    // January. One change in one fuel is enough to write the table.
    for (int f = 0; f < 5 && !changes; ++f)
        for (int m = 1; m < 12; ++m)
            if (RAWDAT.FUELRT(f + 1, m) != RAWDAT.FUELRT(f + 1, m + 1)) changes = true;
    if (!changes) return;
    b = Block("MonthlyVariableFuelRates");
    int row = 0;
    for (int f = 0; f < 5; ++f)
        for (int m = 1; m <= 12; ++m) {
            // A row marks the month a rate starts to apply. Rates of 1 in months 1 to 3 and 2 from
            // month 4 on give two rows, for months 1 and 4.
            if (m > 1 && RAWDAT.FUELRT(f + 1, m) == RAWDAT.FUELRT(f + 1, m - 1)) continue;
            if (m == 1) {
                // Month 1 has no month before it, so the whole year is looked at here. A fuel with
                // one rate all year leaves the month loop at once and gets no rows.
                bool varies = false;
                for (int k = 1; k < 12; ++k) varies |= RAWDAT.FUELRT(f + 1, k) != RAWDAT.FUELRT(f + 1, k + 1);
                if (!varies) break;
            }
            // Both 0 and -1 print "-" here: the check before this table covers month 1 only, so a
            // later month can still name no record.
            const int i = rate_record(f, m);
            const std::vector<std::string> cells = {
                row++ % 2 == 0 ? "#FFFFFF" : "#EEEEEE", HTMLEscape(FixedText(qor::fuel_source_field(f + 1))),
                HTMLEscape(FixedText(qor::month_abbreviation(m))),
                i > 0 ? HTMLEscape(FixedText(FUELC02.FUELNAM(i).view())) : std::string("-")};
            m_pReport->AddTableRow("VariableRateTable", "Body", &cells, b, 0);
        }
}

void CFullHouseReport::AddMonthlyPhotovoltaicSection() {
    using namespace qor;
    trace("AddMonthlyPhotovoltaicSection");
    // A house without a module gets no block at all, not a table of zeros.
    if (ORBDAT.PV_Module <= 0) return;
    const long b = Block("PhotovoltaicMonthlyPerformance");
    Data("UNITS1", GetUnitLabel(24), b);
    Data("UNITS2", GetUnitLabel(10), b);
    Data("UNITS3", GetUnitLabel(24), b);
    // These two units are fixed text and stay the same in metric and imperial reports.
    Data("UNITS4", "Watts", b);
    Data("UNITS5", "kWh", b);
    for (int m = 1; m <= 12; ++m) {
        Text(key1("MTH(%i)", m).c_str(), FixedText(qor::month_abbreviation(m)), b);
        // The weather's radiation and temperature, metric in the core.
        Data(key1("PV(1)%d", m).c_str(),
             Format("%0.2f", reports::sect::to_report(*this, units::Quantity::Radiation, PARM.GLOBAL(m))), b);
        Data(key1("PV(2)%d", m).c_str(), Format("%0.1f", reports::sect::temperature_to_report(*this, PARM.TEMP(m))), b);
        Data(key1("PV(3)%d", m).c_str(), Format("%0.2f", ORBDAT.PV_SOLAR(m)), b);
        Data(key1("PV(4)%d", m).c_str(), Format("%0.1f", ORBDAT.PV_MONTHLY(1, m)), b);
        Data(key1("PV(5)%d", m).c_str(), Format("%0.1f", ORBDAT.PV_MONTHLY(2, m)), b);
    }
    // The year's column is taken from the core's summary; nothing is added up or averaged from the
    // months here.
    Data("PV(1)13", Format("%0.2f", ORBDAT.PV_SUMMARY(1)), b);
    Data("PV(2)13", Format("%0.1f", ORBDAT.PV_SUMMARY(2)), b);
    Data("PV(3)13", Format("%0.2f", ORBDAT.PV_SUMMARY(3)), b);
    Data("PV(4)13", Format("%0.1f", ORBDAT.PV_SUMMARY(4)), b);
    Data("PV(5)13", Format("%0.1f", ORBDAT.PV_SUMMARY(5)), b);
}

