// The rating labels: the label of the rating report (short and full
// layouts) and the new-format label.  A single house is read from its
// export file, a multi-unit house from its house record, the advisor
// settings and the base result set.
#include "rt/std_common.h"

#include <algorithm>
#include <memory>
#include <string>

#include "bridge/result_set.h"
#include "docview/resources.h"
#include "docview/settings.h"
#include "model/house_data.h"
#include "model/model_context.h"
#include "qor/blocks/all.h"
#include "qor/blocks/rating_figure.h"
#include "qor/blocks/unit_facts.h"
#include "reports/rating_blocks.h"
#include "reports/rating_reports.h"
#include "zudovedad/HTMLReport.h"

using namespace reports;

namespace {
// Fills the label pages with an address, a rating and its marker positions, the fuel use and the
// advisor. The Run functions choose a template, call LoadExportFiles, then Generate, and write the
// page last; a failure in the first two steps ends the run with an empty string. Generate branches
// on whether the active document is a multi-unit house: that path copies the base result set and
// reads it through FiguresOf, the other reads the loaded export map. Both paths fill the same
// small arrays, so the code that writes the rating and the fuels is shared. Advisor details come
// through one replaceable lookup.
std::string (*g_advisor)(const std::string&) = nullptr;

std::string str(const CString& s) { return std::string(s.c_str()); }

// The path of a house's export file for the labels and the new report.
std::unique_ptr<ExportFileMap> load_unless_murb(const std::string& path, bool& ok) {
    IHouseDocument* doc = ActiveHouseDocument();
    if (doc && doc->IsMURB()) {
        // A null map with ok true is the normal result for a multi-unit house. Callers must judge
        // by ok, since a null map on its own does not mean failure.
        ok = true;
        return nullptr;
    }
    auto map = CHouseReportBase::LoadExportFile(RatingExportPath(path));
    ok = map != nullptr;
    return map;
}

// The house's place on a label: its city and region, the comma between
// them only when both are given (a house without a city shows its region
// alone, not ", Manitoba").
void place(CReportBase& r, long b, const std::string& city, const std::string& region) {
    r.Text("LocName", city, b);
    r.Text("RegionName", region, b);
    // Blank text counts as not given, so a city made of spaces does not bring in the comma either.
    const bool both = !rating::TrimBoth(city).empty() && !rating::TrimBoth(region).empty();
    r.Data("RegionSep", both ? ", " : "", b);
}
}  // namespace

namespace reports {
// The step given here replaces the settings lookup for every later AdvisorInfo call; passing null
// brings the settings back.
void set_advisor_info_step(std::string (*step)(const std::string&)) { g_advisor = step; }
std::string AdvisorInfo(const std::string& key) {
    if (g_advisor) return g_advisor(key);
    // A key that is missing from the settings gives an empty string, so callers need no test of
    // their own.
    return dv::settings().get("USER_INFO", key).value_or(std::string());
}
}  // namespace reports

// ------------------------------------------------------------ rating label

std::string CRatingLabelReport::MarkPos(float rating) { return Format("%.0f", float(rating * 360 / 100 - 10)); }
// All three positions stretch 0 to 100 points over 360 units, 3.6 per point, and differ in the
// offset. A rating of 80 lies at 288, so the mark goes to 278 and the text to 264.
std::string CRatingLabelReport::TextPos(float rating) { return Format("%.0f", float(rating * 360 / 100 - 24)); }
std::string CRatingLabelReport::MarkCentre(float rating) {
    // The centre is held at 0 or above, while the two offset positions can go below zero for low
    // ratings: a rating of 5 puts the text at 18 - 24 = -6.
    return Format("%.0f", std::max(0.0f, float(rating * 360 / 100)));
}

// Returns the place of the date first and that of the fuel blocks second; Generate unpacks them in
// this order. The count covers the fuels and generation credits that were written, so it runs from
// 0 to 7.
std::pair<std::string, std::string> CRatingLabelReport::VerticalPositions(int n) {
    if (n >= 7) return {"344", "258"};
    if (n == 6) return {"340", "262"};
    if (n == 5) return {"332", "262"};
    // One to four blocks; a label without any takes the same places.
    return {"332", "272"};
}

// Both parts are trimmed first. Without a name the company is left out too, and the result is
// empty.
std::string CRatingLabelReport::NameAndCompany(const std::string& name, const std::string& company) {
    const std::string n = rating::TrimBoth(name), c = rating::TrimBoth(company);
    return n.empty() ? n : n + ", " + c;
}

// A part that is blank after trimming adds neither its text nor its caption, so two blank inputs
// give an empty string.
std::string CRatingLabelReport::TelephoneAndEmail(const std::string& telephone, const std::string& email) {
    const std::string t = rating::TrimBoth(telephone), e = rating::TrimBoth(email);
    std::string out;
    if (!t.empty()) out = "Tel: " + t;
    if (!e.empty()) out += ",   Email: " + e;
    return out;
}

// Must run before Generate, which reads the map kept here. For a multi-unit house the map stays
// null and the call still reports success.
bool CRatingLabelReport::LoadExportFiles(const std::string& path) {
    bool ok = false;
    m_pExportMap = load_unless_murb(path, ok);
    return ok;
}

void CRatingLabelReport::Generate() {
    IHouseDocument* doc = ActiveHouseDocument();
    // Decided afresh from the active document, by the same test load_unless_murb uses. The two
    // have to agree, or the single-house branch would read an empty map.
    const bool murb = doc && doc->IsMURB();
    CHouseData* house = murb ? rating::HouseRecord(doc) : nullptr;
    // Stands in when no map was loaded, so the lookups below need no null test. It has to outlive
    // the reference a, which may be bound to it.
    const ExportFileMap empty;
    const ExportFileMap& a = m_pExportMap ? *m_pExportMap : empty;
    m_pReport->AddHeader("Header");
    m_pReport->AddPage();
    const long b = Block("Main");
    Data("ImagePath", ImageFolder(), b);
    Data("yOffset", "200", b);

    float R = 0;
    // Filled in the order of the blocks table below, which reads it by the same index.
    float amount[7] = {0, 0, 0, 0, 0, 0, 0};  // as shown: kWh, m3, L, L, cords, kWh, kWh
    std::string date;
    if (murb) {
        Text("Addr1", house ? str(house->m_clientAddress) : std::string(), b);
        place(*this, b, house ? str(house->m_city) : std::string(), house ? str(house->m_province) : std::string());
        Text("AuditID", house ? str(house->m_fileId) : std::string(), b);
        if (m_pBaseResults) {
            // A copy: the rating and the figures leave the given set alone.
            CResultSet set = *m_pBaseResults;
            R = set.GetRatingOfActiveHouse();
            const rating::SetFigures f = rating::FiguresOf(set, doc);
            // MurbFuels has already converted to display units, so these amounts take no further
            // factor. Just the quantities are used; the label shows no costs.
            const rating::FuelColumn q = rating::MurbFuels(*this, f, "%.1f");
            for (int i = 0; i < 5; ++i) amount[i] = q.qty[i];
            // The credits are taken over without conversion, because they are shown in kWh as they
            // stand.
            amount[5] = f.pvCredit;
            amount[6] = f.windCredit;
        }
        Text("PrefName+Company", NameAndCompany(AdvisorInfo("NAME"), AdvisorInfo("COMPANY")), b);
        Text("PrefTele+Email", TelephoneAndEmail(AdvisorInfo("PHONE"), AdvisorInfo("EMAIL")), b);
        date = house ? str(house->m_evaluationDate) : std::string();
    } else {
        Text("Addr1", a.Get("Addr1"), b);
        place(*this, b, a.Get("LocName"), a.Get("RegionName"));
        Text("AuditID", a.Get("AuditID"), b);
        R = float(a.Number("CheersRate"));
        amount[0] = float(a.Number("ElectricEn"));
        // The export file gives energies, so each fuel except electricity is multiplied by its
        // factor to reach the unit shown. Wood's factor is worked out from the export map itself.
        amount[1] = float(a.Number("NatGasEn")) * m_gasFactor;
        amount[2] = float(a.Number("OilEn")) * m_oilFactor;
        amount[3] = float(a.Number("PropaneEn")) * m_propaneFactor;
        amount[4] = float(a.Number("WoodEn")) * WoodFactor(a);
        amount[5] = float(a.Number("PV_Credit"));
        amount[6] = float(a.Number("WindCredit"));
        // For a single house the advisor is the one stored in the export file; the multi-unit
        // branch asks AdvisorInfo instead.
        Text("PrefName+Company", NameAndCompany(a.Get("PrefName"), a.Get("PrefComp")), b);
        Text("PrefTele+Email", TelephoneAndEmail(a.Get("PrefTele"), a.Get("PrefEmail")), b);
        date = a.Get("AuditDate");
    }
    // The printed figure goes through the shown() rule, while the marker positions below use the
    // rating as it was calculated.
    Data("CheersRate", Format("%.0f", qor::rating_figure::shown(R)), b);
    Data("DavevorozPos", MarkPos(R), b);
    Data("DavevorozTextPos", TextPos(R), b);
    Data("DavevorozCentre", MarkCentre(R), b);

    // One block per fuel used and per generation credit.
    struct FuelBlock {
        const char* block;
        const char* key;
        const char* pattern;
        const char* unitKey;
        // Held as a string of its own because most units come from report members, while the keys
        // and patterns are literals.
        std::string unit;
    };
    // Row i belongs to amount[i]. Wood is the one row with a decimal, so 2.5 cords are not rounded
    // to a whole number.
    const FuelBlock blocks[7] = {{"ElectricityComp", "ElectricEn", "%.0f", "kWh", "kWh"},
                                 {"GasComp", "NatGasEn", "%.0f", "GasUnit", m_gasUnit},
                                 {"OilComp", "OilEnLitres", "%.0f", "OilUnit", m_oilUnit},
                                 {"PropaneComp", "PropaneEnLitres", "%.0f", "PropaneUnit", m_propaneUnit},
                                 {"WoodComp", "WoodEnCords", "%.1f", "WoodUnit", m_woodUnit},
                                 {"PVComp", "PVEnkWh", "%.0f", "PVUnit", "kWh"},
                                 {"WindComp", "WindEnkWh", "%.0f", "WindUnit", "kWh"}};
    int n = 0;
    for (int i = 0; i < 7; ++i) {
        // Written as a negated test so that zero, negative and not-a-number amounts are all
        // skipped.
        if (!(amount[i] > 0)) continue;
        // Each fuel opens its own block, and its keys must go to that block's number. The main
        // block stays reachable through b, which the date and positions below still use.
        const long fb = Block(blocks[i].block);
        Data(blocks[i].key, Format(blocks[i].pattern, amount[i]), fb);
        Data(blocks[i].unitKey, blocks[i].unit, fb);
        ++n;
    }
    Text("AuditDate", ReportDate(date, m_language), b);
    // Can be worked out just here, because the places depend on how many blocks the loop wrote.
    const auto [dateV, fuelsV] = VerticalPositions(n);
    Data("DateVPos", dateV, b);
    Data("VPosFuels", fuelsV, b);
    Block("Main2");
    AddFooter();
}

// ------------------------------------------------------------ new-format label

float CRatingLabelNewReport::ScalePosition(float R) {
    // Each row gives a start, a width, the position where the piece begins and its length. The
    // pieces join up: 12 + 84 = 96, 96 + 84 = 180, 180 + 73 = 253. A rating of 67.5 falls in the
    // second piece: 2.5 / 5 * 84 + 12 = 54.
    static const rating::ScaleSegment seg[5] = {{0, 65, 10, 2}, {65, 5, 12, 84}, {70, 5, 96, 84}, {75, 6, 180, 73}, {81, 20, 253, 84}};
    return rating::ScalePosition(seg, R);
}

// Follows the same rule as NameAndCompany: without a name the telephone number is not shown
// either.
std::string CRatingLabelNewReport::NameAndTelephone(const std::string& name, const std::string& phone) {
    const std::string n = rating::TrimBoth(name);
    return n.empty() ? n : n + ", " + rating::TrimBoth(phone);
}

// Takes the seven amounts in kWh, five fuels and then the two credits, and builds one line of
// markup. Each amount is multiplied by its factor as it is written, so v must not be converted
// beforehand.
std::string CRatingLabelNewReport::FuelLine(const float v[7], float woodFactor) const {
    bool any = false;
    for (int i = 0; i < 7; ++i) any = any || v[i] > 0;
    // With nothing above zero the line is empty, and Generate then opens no fuel block. This test
    // comes first because the loop below would otherwise write an electricity entry of 0.
    if (!any) return std::string();
    // The full stops are coloured white, so on a white label they act as fixed gaps between the
    // figure and its unit.
    static const char* const kwh = ":<FONT COLOR=\"FFFFFF\">.</FONT>%.0f<FONT COLOR=\"FFFFFF\">.</FONT>kWh&nbsp;&nbsp;";
    // Wood in the reports' own word for cords, in the report's language.
    const std::string wood =
        ":<FONT COLOR=\"FFFFFF\">.</FONT>%.0f<FONT COLOR=\"FFFFFF\">.</FONT>" + HTMLEscape(m_woodUnit) + "&nbsp;&nbsp;";
    struct Segment {
        unsigned text;
        float factor;
        // A plain pointer; for wood it points into the string built above, which therefore has to
        // live as long as the table.
        const char* pattern;
    };
    const Segment seg[7] = {
        {3240, 1.0f, kwh},
        {3241, m_gasFactor, ":<FONT COLOR=\"FFFFFF\">.</FONT>%.0f<FONT COLOR=\"FFFFFF\">.</FONT>m&sup3;&nbsp;&nbsp;"},
        {3242, m_oilFactor, ":<FONT COLOR=\"FFFFFF\">.</FONT>%.0f<FONT COLOR=\"FFFFFF\">.</FONT>L&nbsp;&nbsp;"},
        {2846, m_propaneFactor, ":<FONT COLOR=\"FFFFFF\">.</FONT>%.0f<FONT COLOR=\"FFFFFF\">.</FONT>L&nbsp;&nbsp;"},
        {3243, woodFactor, wood.c_str()},
        {2502, 1.0f, kwh},
        {3244, 1.0f, kwh}};
    std::string line;
    for (int i = 0; i < 7; ++i) {
        if (i > 0 && !(v[i] > 0)) continue;  // electricity is always written
        // The loaded name is escaped because the line is assembled as markup, and the pattern adds
        // tags of its own.
        line += HTMLEscape(dv::load_string(seg[i].text)) + Format(seg[i].pattern, float(v[i] * seg[i].factor));
        if (i < 6) line += " ";
    }
    return line;
}

bool CRatingLabelNewReport::LoadExportFiles(const std::string& path) {
    bool ok = false;
    m_pExportMap = load_unless_murb(path, ok);
    return ok;
}

void CRatingLabelNewReport::Generate() {
    IHouseDocument* doc = ActiveHouseDocument();
    const bool murb = doc && doc->IsMURB();
    // Looked up for a single house as well, unlike in the other label: the file number, builder
    // and date below prefer the record whenever there is one.
    CHouseData* house = rating::HouseRecord(doc);
    const ExportFileMap empty;
    const ExportFileMap& a = m_pExportMap ? *m_pExportMap : empty;
    m_pReport->AddHeader("Header");
    m_pReport->AddPage();
    const long b = Block("Main");
    Data("ImagePath", ImageFolder(), b);
    Data("yOffset", "200", b);
    float R = 0;
    float v[7] = {0, 0, 0, 0, 0, 0, 0};  // kWh
    if (murb) {
        Text("Addr1", house ? str(house->m_clientAddress) : std::string(), b);
        place(*this, b, house ? str(house->m_city) : std::string(), house ? str(house->m_province) : std::string());
        if (m_pBaseResults) {
            CResultSet set = *m_pBaseResults;
            R = set.GetRatingOfActiveHouse();
            const rating::SetFigures f = rating::FiguresOf(set, doc);
            const float mj[5] = {f.electricity, f.gas, f.oil, f.propane, f.wood};
            // The result set holds MJ, and FuelLine expects kWh for every entry: 3600 MJ becomes
            // 1000. The credits that follow are copied without conversion.
            for (int i = 0; i < 5; ++i) v[i] = qor::unit_facts::kwh_of_mj(mj[i]);
            v[5] = f.pvCredit;
            v[6] = f.windCredit;
        }
    } else {
        Text("Addr1", a.Get("Addr1"), b);
        place(*this, b, a.Get("LocName"), a.Get("RegionName"));
        R = float(a.Number("CheersRate"));
        // Listed in the order of FuelLine's segments, since the position decides the name and the
        // factor an amount gets.
        static const char* const keys[7] = {"ElectricEn", "NatGasEn", "OilEn", "PropaneEn",
                                            "WoodEn", "PV_Credit", "WindCredit"};
        for (int i = 0; i < 7; ++i) v[i] = float(a.Number(keys[i]));
    }
    Data("CheersRate", Format("%.0f", qor::rating_figure::shown(R)), b);
    const float pos = ScalePosition(R);
    Data("DavevorozPos", Format("%.0f", pos), b);
    // The text sits 10 units before the mark and is held at 0 when the mark lies closer to the
    // edge than that. The lowest place on the scale is 10, which gives 0.
    Data("DavevorozTPos", Format("%.0f", pos >= 10 ? pos - 10 : 0.0f), b);
    // A multi-unit house has no export map, so its wood factor comes from the report and not from
    // the file.
    const std::string line = FuelLine(v, murb ? WoodFactor() : WoodFactor(a));
    // The block is opened inside the call, so it appears on the label only when there is a line to
    // put in it.
    if (!line.empty()) Data("FuelString1", line, Block("FuelBlock1"));

    // The file, the program, the builder and the advisor; the house record
    // when there is one, else the export file.
    Text("AuditID", house ? str(house->m_fileId) : a.Get("AuditID"), b);
    Data("RUVOVARVER", VersionMarkup(), b);
    Text("BuilderName", house ? str(house->m_builderName) : a.Get("BuilderName"), b);
    // Here the advisor comes from AdvisorInfo for single houses too, not from the export file.
    Text("PrefName+Tele", NameAndTelephone(AdvisorInfo("NAME"), AdvisorInfo("PHONE")), b);
    Text("PrefCompany", AdvisorInfo("COMPANY"), b);
    Text("AuditDate", LabelDate(house ? str(house->m_evaluationDate) : a.Get("AuditDate")), b);
    AddFooter();
}

// A date that was not entered gives an empty string, and text that cannot be read as a date is
// shown as it was given, so an odd entry still reaches the label.
std::string CRatingLabelNewReport::LabelDate(std::string_view text) const {
    if (EnteredValue(text).empty()) return {};
    int y = 0, m = 0, d = 0;
    if (!ParseDate(text, y, m, d)) return std::string(text);
    // The list of months counts from 0, so March is looked up as 2. The text pair gives the month
    // in the report's language.
    const std::string month = GetCodeTextPair(7135, 7136, unsigned(m - 1));
    char day[8], year[8];
    std::snprintf(day, sizeof day, "%02d", d);
    std::snprintf(year, sizeof year, "%04d", y);
    // Day and year are padded: 5 March 2024 ends in "05, 2024" in one form and starts with "le 05"
    // in the other.
    return m_language != 0 ? "le " + std::string(day) + " " + month + " " + year
                           : month + ". " + day + ", " + year;
}

namespace reports {
// The flag full changes the template and nothing else; both layouts are filled with the same keys.
// An empty result means that the template or the export file could not be loaded.
std::string RunRatingLabelReport(const std::string& house, bool full) {
    CHTMLReport report;
    if (!SelectReportTemplate(report, full ? "T-TMLabelFull.htm" : "T-TMLabel.htm")) return {};
    CRatingLabelReport r(&report);
    // Has to come before Generate, which would otherwise fill a single house's label from an empty
    // map.
    if (!r.LoadExportFiles(house)) return {};
    r.Generate();
    return WriteReport(report, "HouseReport.htm");
}

std::string RunRatingLabelNewReport(const std::string& house) {
    CHTMLReport report;
    if (!SelectReportTemplate(report, qor::DEVICE.IODFLT(6) == 1 ? "T-TMLabelNewf.htm" : "T-TMLabelNewe.htm"))
        return {};
    CRatingLabelNewReport r(&report);
    if (!r.LoadExportFiles(house)) return {};
    r.Generate();
    return WriteReport(report, "HouseReport.htm");
}
}  // namespace reports
