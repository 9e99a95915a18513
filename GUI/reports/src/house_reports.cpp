// CHouseReportBase (export files, upgrade list, comments, recommendations),
// the upgrade report and the before/after shares report.
#include "rt/std_common.h"

#include "reports/house_reports.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <string_view>
#include <vector>

#include "bridge/result_set.h"
#include "model/report_units.h"
#include "model/units.h"
#include "qor/blocks/all.h"
#include "qor/blocks/rating_figure.h"
#include "qor/runs.h"
#include "docview/resources.h"
#include "records/report_text_doc.h"
#include "rt/files.h"
#include "rt/host.h"
#include "records/upgrade_data.h"
#include "zudovedad/HTMLReport.h"
#include "zudovedad/HTMLReportChart.h"

using namespace reports;

namespace {
// AddUpgradeList calls this to choose its figures: a step that answers true switches it to the two
// result sets, while null or false leaves it on the export files.
bool (*g_is_murb)() = nullptr;
// When set, this path wins for both languages; while it is empty, report_text_file picks a file
// under the program folder.
std::string g_report_text_file;

// One upgrade category: its export key, its value in a result set and the
// kind of the upgrade selection (23: none).
struct Category {
    const char* key;
    int kind;
};
// The index in this table is the category position. The same index reads lib.choices and the cases
// of result_value, so an entry that moves here has to move in both. AirVentHL stands at 7 and at
// 14 with two upgrade kinds (6 and 10), which lets one loss answer to two selections.
const Category kCategories[15] = {
    {"MainWallHL", 2}, {"CeilHL", 1},    {"FloorsHL", 4},  {"WindowHL", 5},     {"DoorHL", 7},
    {"BasementHL", 3}, {"AnDHWEn", 9},   {"AirVentHL", 6}, {"AnApplEn", 23},    {"AnExteriorEn", 23},
    {"AnLiteEn", 23},  {"AnOtherEn", 23}, {"AnHeatEn", 8}, {"AnCoolEn", 11},    {"AirVentHL", 10},
};

// The result-set value of a category position (annual heat losses and
// energies as the house document's results capture holds them).
double result_value(const CResultSet& r, int position) {
    // Cases follow the order of kCategories. Position 6 (hot water) and 12 (space heating) add the
    // electric and the fossil part, with the cast making the addition run in double. Positions 7
    // and 14 share one loss because both carry the AirVentHL key.
    switch (position) {
    case 0: return r.m_heatLoss[0];
    case 1: return r.m_heatLoss[1];
    case 2: return r.m_heatLoss[2];
    case 3: return r.m_heatLoss[3];
    case 4: return r.m_heatLoss[4];
    case 5: return r.m_heatLoss[5];
    case 6: return double(r.m_hotWaterElectric) + r.m_hotWaterFossil;
    case 7:
    case 14: return r.m_heatLoss[6];
    case 8: return r.m_baseloads[1];
    case 9: return r.m_baseloads[3];
    case 10: return r.m_baseloads[0];
    case 11: return r.m_baseloads[2];
    case 12: return double(r.m_spaceHeatingElectric) + r.m_spaceHeatingFossil;
    case 13: return r.m_endUse[1];
    default: return 0;
    }
}

// LoadExportFile passes a field together with the tab in front of it, so dropping tabs here is
// what removes the separator. Quotes go before TrimRight runs, so that what stood just inside a
// closing quote counts as the end of the text.
std::string clean(std::string_view field) {
    std::string s;
    for (char c : field)
        if (c != '\t' && c != '"') s += c;
    return TrimRight(s);
}
// The pattern must consume exactly one double and write a literal percent sign as %%. snprintf
// cuts the text at 95 characters instead of overrunning the buffer.
std::string pct(const char* pattern, double share) {
    char buf[96];
    std::snprintf(buf, sizeof buf, pattern, share);
    return buf;
}
// Same contract as pct, but the pattern has to consume two doubles, in the order a then b.
std::string pct2(const char* pattern, double a, double b) {
    char buf[96];
    std::snprintf(buf, sizeof buf, pattern, a, b);
    return buf;
}
}  // namespace

void set_report_house_is_murb_step(bool (*step)()) { g_is_murb = step; }
void set_report_text_file(const std::string& path) { g_report_text_file = path; }
// Language 1 picks RapportTexte.rpl, other values ReportText.rpl. The name is joined without a
// separator, so ProgramFolder() has to end in one.
std::string report_text_file(int language) {
    if (!g_report_text_file.empty()) return g_report_text_file;
    return ProgramFolder() + (language == 1 ? "StdLibs/RapportTexte.rpl" : "StdLibs/ReportText.rpl");
}

// A missing key leaves value untouched, so the caller must look at the returned bool before using
// it.
bool ExportFileMap::Lookup(const std::string& key, std::string& value) const {
    auto it = map_.find(key);
    if (it == map_.end()) return false;
    value = it->second;
    return true;
}
// Only a missing key turns into the NotApplicable() text; a key that is present with an empty
// value comes back empty.
std::string ExportFileMap::Get(const std::string& key) const {
    std::string v;
    return Lookup(key, v) ? v : reports::NotApplicable();
}
// A missing key counts as 0, which keeps sums and charts going but cannot be told apart from a
// real zero.
double ExportFileMap::Number(const std::string& key) const {
    std::string v;
    return Lookup(key, v) ? ToNumber(v) : 0.0;
}

namespace reports {
// Each value becomes its percentage of the sum and is formatted with the pattern at the same
// index: values 30 and 10 give 75 and 25. The shorter of the two lists sets how many labels come
// back.
std::vector<std::string> ShareLabels(const std::vector<double>& values, const std::vector<const char*>& patterns) {
    double total = 0;
    for (double v : values) total += v;
    // Stands in for an empty total so that a house with only zeros gets 0% labels and not a
    // division by zero.
    if (total == 0) total = 0.001;
    std::vector<std::string> out;
    for (std::size_t i = 0; i < values.size() && i < patterns.size(); ++i)
        out.push_back(pct(patterns[i], values[i] / total * 100));
    return out;
}

// Bars come out in the fixed order of the key table, and those too small to draw are left out. The
// result can therefore hold fewer than seven entries, and a caller has to number the bars itself.
std::vector<std::pair<std::string, double>> HeatLossBars(const ExportFileMap& m, double toGJ) {
    static const char* const keys[7] = {"CeilHL", "MainWallHL", "FloorsHL", "WindowHL",
                                        "DoorHL", "BasementHL", "AirVentHL"};
    static const char* const labels[7] = {"Ceiling", "Walls", "Floors", "Windows", "Doors", "Basement", "Ventilation"};
    std::vector<std::pair<std::string, double>> out;
    for (int i = 0; i < 7; ++i) {
        const double v = m.Number(keys[i]) * toGJ;
        // The limit applies after conversion, in the unit of toGJ. Floors and windows (2 and 3)
        // need more than 0.1, the others more than 0.01: a converted 0.05 is dropped for floors
        // but kept for doors. Zero and negative losses fall away as well.
        const double limit = (i == 2 || i == 3) ? 0.1 : 0.01;
        if (v > limit) out.emplace_back(labels[i], v);
    }
    return out;
}
}  // namespace reports

// ---------------------------------------------------------------- base
CHouseReportBase::CHouseReportBase(CHTMLReport* report) {
    // Only the pointer is kept, so the report object must outlive the use of this one.
    m_pReport = report;
    if (m_pReport) m_pReport->SetPrintMargins(0.3, 0.3, 0.3, 0.3);
    m_units = 0;
    m_language = qor::DEVICE.IODFLT(6);
    const std::string wood = dv::load_string(6538);
    // The wood unit is what follows the last semicolon of the string resource: "a;b;cord" would
    // give "cord". Without a semicolon the whole string is the unit.
    const auto semi = wood.rfind(';');
    m_woodUnit = semi == std::string::npos ? wood : wood.substr(semi + 1);
    m_gasUnit = m_language == 1 ? "m. cube" : "cu. m";
    m_oilUnit = "L";
    m_propaneUnit = "L";
    m_totalUnit = "GJ";
    m_pReportLibrary = std::make_unique<CReportTextDoc>();
    // A failed load shows a message but does not stop construction. m_pReportLibrary is not null
    // even then, so the methods that read it work with whatever the document holds.
    if (!m_pReportLibrary->LoadLibraryFile(report_text_file(m_language)))
        host::message_box("INTERNAL ERROR! Can't Open Report Library File.", "Ruvovar");
}

// Defaulted here because deleting the library document needs the full CReportTextDoc type, which
// this file includes.
CHouseReportBase::~CHouseReportBase() = default;

// The factor stored when the export file was loaded wins if it is positive; zero or less falls
// back to the general one. Two houses in one report can thus use different factors.
float CHouseReportBase::WoodFactor(const ExportFileMap& house) {
    return house.woodCordsPerKWh > 0 ? house.woodCordsPerKWh : WoodFactor();
}
float CHouseReportBase::WoodFactor() { return qor::wood_cords_per_kwh(); }

// The bare frame of a report: header, page, main block, footer. Block returns the number that ties
// later Data and Text calls to that block, so a block has to be opened before its fields are
// filled.
void CHouseReportBase::Generate() {
    m_pReport->AddHeader("Header");
    m_pReport->AddPage();
    const long b = Block("Main");
    Data("ImagePath", ImageFolder(), b);
    AddFooter();
}

// The file is a line of tab-separated keys followed by a line of values in the same order. Returns
// null, after a message, when the file cannot be read or the two lines differ in their number of
// fields.
std::unique_ptr<ExportFileMap> CHouseReportBase::LoadExportFile(const std::string& path) {
    // Read whole, a failed read told as such: a file that stops reading
    // gives no report (never one of blanks, every figure 0).
    std::string bytes, why;
    if (!rt::read_regular_file(path, std::size_t(16) << 20, bytes, &why)) {
        host::message_box(why, "Ruvovar");
        return nullptr;
    }
    std::string keys, values;
    {
        // Without a newline the whole text counts as keys and the values stay empty. Text after
        // the second line is ignored.
        const std::size_t end = bytes.find('\n');
        keys = bytes.substr(0, end);
        if (end != std::string::npos) {
            const std::size_t second = bytes.find('\n', end + 1);
            // The length excludes both newlines. For "A\tB\n1\t2\n" end is 3 and second is 7, so 7
            // - 3 - 1 = 3 characters are taken: "1\t2".
            values = bytes.substr(end + 1, second == std::string::npos ? std::string::npos : second - end - 1);
        }
    }
    // With CRLF line ends the carriage return would otherwise stick to the last key and the last
    // value, and a lookup of that key would fail.
    if (!keys.empty() && keys.back() == '\r') keys.pop_back();
    if (!values.empty() && values.back() == '\r') values.pop_back();
    auto map = std::make_unique<ExportFileMap>();
    // Walk both lines in step: a field runs from the current position to
    // the next tab after it; the tab that ends one field starts the next.
    // The first field has no tab before it, so its end is looked for from
    // its own first character: an empty first value ends at once.
    std::size_t kp = 0, vp = 0;
    for (bool first = true;; first = false) {
        // After the first pass the position rests on a tab. Searching from one further is what
        // moves the loop on; from the tab itself it would find the same one again. Keys "A\tB"
        // with values "\t5" give A an empty value in the first pass and B the value 5 in the
        // second.
        const std::size_t from = first ? 0 : 1;
        const std::size_t kt = keys.size() > kp ? keys.find('\t', kp + from) : std::string::npos;
        const std::size_t vt = values.size() > vp ? values.find('\t', vp + from) : std::string::npos;
        auto field = [](const std::string& line, std::size_t from, std::size_t to) {
            // Covers an empty line, for which there is no character to take: the field is then
            // empty.
            if (from >= line.size()) return std::string();
            return clean(std::string_view(line).substr(from, to == std::string::npos ? std::string::npos : to - from));
        };
        // Stored before the end test below, because the last field of a line has no tab after it
        // and would otherwise be lost.
        map->SetAt(field(keys, kp, kt), field(values, vp, vt));
        const bool kend = kt == std::string::npos, vend = vt == std::string::npos;
        if (kend || vend) {
            // Both lines have to run out in the same pass. With three keys and two values the
            // second pass still finds a tab among the keys but none among the values, and the map
            // is dropped so that no value can end up under a wrong key.
            if (kend != vend) {
                host::message_box("Error Loading Export File: Early EOF", "Ruvovar");
                return nullptr;
            }
            break;
        }
        kp = kt;
        vp = vt;
    }
    // Kept with the map so that WoodFactor(house) can turn this house's wood energy into cords
    // with the factor belonging to its own file.
    map->woodCordsPerKWh = qor::home_report_wood_cords_per_kwh(path);
    return map;
}

// Fills both maps from one base name, for a report on a single house; LoadExportFilePair takes two
// names. Both loads are tried even if the first fails, and the result is true only when both maps
// exist.
bool CHouseReportBase::LoadExportFiles(const std::string& given) {
    std::string path = TrimRight(given);
    // The .hdf ending has to go before .Txt is added: "house.hdf" becomes "house" and then
    // "house.Txt".
    if (EndsWith(path, ".hdf")) path.resize(path.size() - 4);
    if (!EndsWith(path, ".Txt")) path += ".Txt";
    m_pExportMap = LoadExportFile(path);
    std::string second = path;
    if (EndsWith(second, ".Txt") || EndsWith(second, ".txt")) second.resize(second.size() - 4);
    second += ".Txt";
    m_pExportMap2 = LoadExportFile(second);
    return m_pExportMap && m_pExportMap2;
}

// The first name becomes the existing house and the second the upgraded one. The reports take
// differences as first minus second, so swapping the arguments would turn savings negative.
bool CHouseReportBase::LoadExportFilePair(const std::string& given, const std::string& upgradedGiven) {
    std::string path = TrimRight(given);
    if (EndsWith(path, ".hdf")) path.resize(path.size() - 4);
    if (!EndsWith(path, ".Txt")) path += ".Txt";
    m_pExportMap = LoadExportFile(path);
    std::string up = upgradedGiven;
    if (EndsWith(up, ".Txt") || EndsWith(up, ".txt") || EndsWith(up, ".hdf")) up.resize(up.size() - 4);
    up += ".Txt";
    m_pExportMap2 = LoadExportFile(up);
    return m_pExportMap && m_pExportMap2;
}

// The data is not copied, so it has to live until the report is generated. With upgradeRun set,
// AddUpgradeList lists changed categories even if their upgrade is not selected.
void CHouseReportBase::SetUpgradeList(CEnergyUpgradeData* upgrades, bool upgradeRun) {
    m_pUpgradeData = upgrades;
    m_bUpgradeRun = upgradeRun ? 1 : 0;
}

// AddUpgradeList reads these only when the murb step answers true, and a null set then counts as
// zeros. The pointers must stay valid until that call.
void CHouseReportBase::SetResultSets(CResultSet* base, CResultSet* upgraded) {
    m_pBaseResults = base;
    m_pUpgradeResults = upgraded;
}

// Works before a file is loaded too: no map and a missing key both give the NotApplicable() text.
std::string CHouseReportBase::First(const std::string& key) const {
    return m_pExportMap ? m_pExportMap->Get(key) : reports::NotApplicable();
}

std::string CHouseReportBase::ChartPath(const char* name) const { return ChartFile(name); }

namespace {
// Returns the first record with this number that is not marked deleted, or null. Callers skip a
// null, so a list may still name an entry that has since been deleted.
const CReportTextData* entry_of(const CReportTextDoc& lib, unsigned number) {
    for (int i = 0; i < lib.records.GetSize(); ++i) {
        const CReportTextData* r = lib.records.GetAt(i);
        if (r && !r->deleted && static_cast<unsigned>(r->id) == number) return r;
    }
    return nullptr;
}
}  // namespace

// Library entries are matched to category positions, ranked by saving per cost and written from
// the best ratio down; library texts and extra upgrades follow without a cost. The threshold is a
// fraction of the existing figure: 0.001 stands for a change of 0.1%.
void CHouseReportBase::AddUpgradeList(double threshold) {
    const bool murb = g_is_murb && g_is_murb();
    // Both sources are read by position, so ranking and listing work alike for either. A missing
    // map or result set yields 0.
    auto values = [&](int p, double& base, double& upgraded) {
        if (murb) {
            base = m_pBaseResults ? result_value(*m_pBaseResults, p) : 0;
            upgraded = m_pUpgradeResults ? result_value(*m_pUpgradeResults, p) : 0;
        } else {
            base = m_pExportMap ? m_pExportMap->Number(kCategories[p].key) : 0;
            upgraded = m_pExportMap2 ? m_pExportMap2->Number(kCategories[p].key) : 0;
        }
    };
    const CReportTextDoc& lib = *m_pReportLibrary;
    // The (position, entry) pairs that take part: an entry whose number is
    // the library's upgrade-text number of the position.
    struct Pair {
        int position;
        const CReportTextData* entry;
        double ratio;
    };
    std::vector<Pair> pairs;
    for (int p = 0; p < 15; ++p) {
        if (p >= lib.choices.GetSize()) break;
        const unsigned number = lib.choices.GetAt(p);
        for (int i = 0; i < lib.records.GetSize(); ++i) {
            const CReportTextData* r = lib.records.GetAt(i);
            // The search does not stop at the first match: each live record with the number forms
            // a pair of its own.
            if (!r || r->deleted || static_cast<unsigned>(r->id) != number) continue;
            double base = 0, up = 0;
            values(p, base, up);
            // An entry without a value is divided by 0.01 instead of 0, which ranks it high: a
            // saving of 10 gives a ratio of 1000.
            const double cost = r->value == 0 ? 0.01 : r->value;
            pairs.push_back({p, r, (base - up) / cost});
        }
    }
    auto selected = [&](const CUpgrade* u) { return u && u->m_selected != 0; };
    double previous = -1;
    // Each round handles one distinct ratio, the highest below the previous round's, so ratios 3,
    // 1, 3 and 0 take the rounds 3, 1 and 0. Equal ratios are written in the same round in
    // position order. The strict comparison with previous makes the loop end, and negative ratios
    // are never picked.
    for (bool first = true;; first = false) {
        double best = 0;
        bool any = false;
        for (const auto& pr : pairs)
            if (pr.ratio >= 0 && (first || pr.ratio < previous) && (!any || pr.ratio > best)) {
                best = pr.ratio;
                any = true;
            }
        // With nothing left to pick, 0 serves as the end mark tested after the inner loop. A pair
        // with ratio 0 has equal figures and so no change to list.
        if (!any) best = 0;
        for (const auto& pr : pairs) {
            if (pr.ratio != best) continue;
            double base = 0, up = 0;
            values(pr.position, base, up);
            // A drop from 200 to 150 gives 0.25. A base of 0 or less gives 0, which avoids the
            // division and leaves the category out.
            const double change = base > 0 ? (base - up) / base : 0;
            if (!(change > threshold || change < -threshold)) continue;
            const int kind = kCategories[pr.position].kind;
            // Kind 23 has no selection and must not be asked for, so item stays null and the
            // library's texts are used.
            CUpgrade* item = m_pUpgradeData && kind < 23 ? m_pUpgradeData->GetUpgrade(kind) : nullptr;
            // Ceilings (position 1) are covered by two upgrades, kinds 0 and 1; selecting either
            // one is enough to list the category.
            CUpgrade* item0 = m_pUpgradeData && pr.position == 1 ? m_pUpgradeData->GetUpgrade(0) : nullptr;
            if (!(selected(item) || selected(item0) || m_bUpgradeRun)) continue;
            const long b = Block("Upgrade");
            // The null test comes first because item is read only when it exists. Otherwise the
            // upgrade itself decides between the library's wording and its own, for title and text
            // alike.
            const bool standard = !item || item->m_useStandardText != 0;
            Text("UpgradeTitle", standard ? pr.entry->title : item->m_title, b);
            bool costShown = false;
            if (pr.position == 1) {
                // Only selected ceiling upgrades enter the printed sum, while a cost on either of
                // them makes the line appear. With 500 selected and 300 not selected, all is 800
                // and the line reads 500.00.
                double sum = 0, all = 0;
                for (CUpgrade* u : {item, item0})
                    if (u) {
                        all += u->m_cost;
                        if (u->m_selected) sum += u->m_cost;
                    }
                if (all > 0) {
                    Data("UpgradeCost", Format("%.2f", sum), b);
                    costShown = true;
                }
            } else if (item && item->m_cost > 0) {
                Data("UpgradeCost", Format("%.2f", item->m_cost), b);
                costShown = true;
            }
            if (!costShown) {
                // The two fields open and close a markup comment, so that what the template places
                // between them does not show when there is no cost.
                Data("CostHideOpen", "<!--", b);
                Data("CostHideClose", "-->", b);
            }
            Text("UpgradeText", standard ? pr.entry->text : item->m_text, b);
        }
        // This follows the listing, so the round for ratio 0 is still run before the loop ends.
        if (best == 0) break;
        previous = best;
    }
    // For texts that carry no cost: the same block as a ranked upgrade, with the cost part hidden.
    auto hidden = [&](const std::string& title, const std::string& text) {
        const long b = Block("Upgrade");
        Text("UpgradeTitle", title, b);
        Data("CostHideOpen", "<!--", b);
        Data("CostHideClose", "-->", b);
        Text("UpgradeText", text, b);
    };
    for (int i = 0; i < lib.upgradeTexts.GetSize(); ++i)
        if (const CReportTextData* r = entry_of(lib, lib.upgradeTexts.GetAt(i))) hidden(r->title, r->text);
    if (m_pUpgradeData)
        for (int i = 0; i < m_pUpgradeData->GetExtraUpgradeCount(); ++i) {
            const CUpgrade* u = m_pUpgradeData->GetExtraUpgrade(i);
            hidden(u->m_title, u->m_text);
        }
}

// The notice appears when at least one of the three texts is usable; blanks, "N/A" and the
// NotApplicable() text do not count. All three are then written as passed.
void CHouseReportBase::AddAdvisorNotice(const std::string& name, const std::string& company,
                                        const std::string& telephone) {
    // NotApplicable() is what a missing export key reads as.
    auto given = [](const std::string& t) {
        return t.find_first_not_of(' ') != std::string::npos && t != "N/A" && t != reports::NotApplicable();
    };
    if (!given(name) && !given(company) && !given(telephone)) return;
    const long b = Block("NoticeBlock");
    Text("AdvisorName", name, b);
    Text("AdvisorComp", company, b);
    Text("AdvisorTel", telephone, b);
}

void CHouseReportBase::AddComments() {
    if (!m_pReportLibrary) return;
    const CReportTextDoc& lib = *m_pReportLibrary;
    // Set only once an entry is found, so a list whose numbers lead to no live record produces no
    // heading.
    bool headed = false;
    for (int i = 0; i < lib.comments.GetSize(); ++i)
        if (const CReportTextData* r = entry_of(lib, lib.comments.GetAt(i))) {
            // The heading only above comments the advisor wrote.
            if (!headed) Block("CommentsHeading");
            headed = true;
            const long b = Block("Comments");
            Text("CommentHeader", r->title, b);
            Text("Comments", r->text, b);
        }
}

void CHouseReportBase::AddRecommendations() {
    if (!m_pReportLibrary) return;
    const CReportTextDoc& lib = *m_pReportLibrary;
    // Header and footer frame the recommendations and must be written as a pair, so an empty list
    // leaves before the first of them.
    if (lib.recommendations.GetSize() == 0) return;
    Block("RecommendationsHeader");
    for (int i = 0; i < lib.recommendations.GetSize(); ++i)
        if (const CReportTextData* r = entry_of(lib, lib.recommendations.GetAt(i))) {
            const long b = Block("Recommendations");
            Text("RecTitle", r->title, b);
            Text("RecDesc", r->text, b);
        }
    Block("RecommendationsFooter");
}

// ---------------------------------------------------------------- upgrade
namespace {
// A shares-of-a-whole chart of seven values with "Name (NN%)" labels.
std::string share_chart(const ExportFileMap& m, const char* const keys[7], const char* const labels[7],
                        dv::CRect graph, const char* xLabel, const std::string& path) {
    // Keys and labels are matched by index and must both hold seven entries in the same order. The
    // labels are patterns for ShareLabels, each taking one percentage.
    CHTMLReportChart chart;
    chart.ChartSetup(791, 416, 0xFFFFFF);
    // One argument depends on the rectangle: a graph that starts at 0 passes 1, and one that
    // starts lower passes 0. Moving the top of the energy chart therefore changes more than its
    // place.
    chart.DefineGraph(7, graph, "Arial", 16, graph.top == 0 ? 1 : 0, 0, 0, 0);
    chart.AddLegend(dv::CRect(70, 10, 100, 90), "Arial", 16, 0, 0, 0, 0);
    if (xLabel) chart.LabelXAxis(xLabel);
    chart.NameDataGroup(0, "Current");
    // The values are collected before any bar is added, because a label's percentage needs the sum
    // of all seven.
    std::vector<double> v;
    for (int i = 0; i < 7; ++i) v.push_back(m.Number(keys[i]));
    const auto text = reports::ShareLabels(v, std::vector<const char*>(labels, labels + 7));
    for (int i = 0; i < 7; ++i) chart.AddData(0, i, v[std::size_t(i)], text[std::size_t(i)].c_str());
    return chart.GenerateChart(path.c_str());
}
}  // namespace

void CUpgradeReport::Generate() {
    // Stands in for an export file that was not loaded, so that lookups give the NotApplicable()
    // text and numbers give 0 without null tests further down.
    const ExportFileMap empty;
    const ExportFileMap& a = m_pExportMap ? *m_pExportMap : empty;
    const ExportFileMap& u = m_pExportMap2 ? *m_pExportMap2 : empty;
    m_pReport->AddHeader("Header");
    m_pReport->AddPage();
    const long b = Block("Main");
    Data("ImagePath", ImageFolder(), b);
    // Each pair is the template's field name followed by the export key that fills it; the two
    // often differ, so their order matters.
    const char* ids[][2] = {{"ClientName", "ClientN"}, {"ClientAddress", "Addr1"}, {"CityName", "LocName"},
                            {"ProvName", "RegionName"}, {"PostalCode", "PostalCode"}, {"PhoneNum", "Phone"},
                            {"FileID", "AuditID"},     {"HouseType", "HouseType"}, {"YearBuilt", "YearBuilt"}};
    for (auto& k : ids)
        Text(k[0], HomeFileName(k[1], a.Get(k[1])), b);
    Text("AuditDate", ReportDate(a.Get("AuditDate"), m_language), b);
    OptionalText("Auditor", a.Get("DataInBy"), b);  // no advisor named: no row

    const ChartLabels& labels = ChartLabelsOf(m_language);
    const char* const* enLabels = labels.endUses;
    Data("EnImagePath", share_chart(a, reports::kEndUseKeys, enLabels, dv::CRect(0, 0, 70, 100), nullptr,
                                    ChartPath("AnnualEnergyConsumption.jpg")), b);
    static const char* const hlKeys[7] = {"CeilHL", "MainWallHL", "FloorsHL", "WindowHL",
                                          "DoorHL", "BasementHL", "AirVentHL"};
    const char* const* hlLabels = labels.heatLoss;
    Data("HeatImagePath", share_chart(a, hlKeys, hlLabels, dv::CRect(0, 12, 70, 100), "GJ",
                                      ChartPath("HeatChart.jpg")), b);
    {
        CHTMLReportChart chart;
        chart.ChartSetup(1145, 729, 0xFFFFFF);
        chart.DefineGraph(3, dv::CRect(0, 0, 100, 80), "Comic Sans MS", 16, 0, 0, 0, 0);
        chart.LabelXAxis(labels.axis);
        chart.NameDataGroup(0, labels.existing);
        // The existing figure and the target come from the first file, and only the third bar
        // comes from the upgraded one.
        chart.AddData(0, 0, a.Number("OrigSp+DHW"), labels.existing, 0xFF0000, false, false);
        chart.AddData(0, 1, a.Number("AstTarget"), "Rudad", 0x00FFFF, false, false);
        chart.AddData(0, 2, u.Number("OrigSp+DHW"), labels.upgrade, 0x0000FF, false, false);
        Data("EnCompImagePath", chart.GenerateChart(ChartPath("CompChart.jpg").c_str()), b);
    }
    Text("OrigSp+DHW", a.Get("OrigSp+DHW"), b);
    // From here the order of the calls is the order in which the blocks are added to the page.
    Block("UpgradeOptions");
    AddUpgradeList(0.001);
    AddRecommendations();
    AddEnergyRates();
    Block("NoticeBlock");
    AddComments();
    AddFooter();
}

void CUpgradeReport::AddEnergyRates() {
    const ExportFileMap empty;
    const ExportFileMap& a = m_pExportMap ? *m_pExportMap : empty;
    const ExportFileMap& u = m_pExportMap2 ? *m_pExportMap2 : empty;
    const long b = Block("EnergyRates");
    // The electricity figures are written without a factor, so this label is fixed while the other
    // units come from members.
    Data("kWh", "kWh", b);
    Data("GasUnit", m_gasUnit, b);
    Data("OilUnit", m_oilUnit, b);
    Data("PropaneUnit", m_propaneUnit, b);
    Data("TotalUnit", m_totalUnit, b);
    Data("WoodUnit", m_woodUnit, b);
    // Every fuel, wood too: the totals are those of the rating pages.
    struct House {
        // Energies come first, then costs in the same fuel order. The struct is filled by
        // position, so read and the difference below have to list their values in exactly this
        // order.
        float E, G, O, P, W, cE, cG, cO, cP, cW;
    };
    auto read = [](const ExportFileMap& m) {
        return House{float(m.Number("ElectricEn")),  float(m.Number("NatGasEn")),  float(m.Number("OilEn")),
                     float(m.Number("PropaneEn")),   float(m.Number("WoodEn")),    float(m.Number("ElectricCst")),
                     float(m.Number("NatGasCst")),   float(m.Number("OilCst")),    float(m.Number("PropaneCst")),
                     float(m.Number("WoodCst"))};
    };
    // h is the existing house and g the upgraded one; the difference s is h minus g, so a positive
    // figure is a saving.
    const House h = read(a), g = read(u);
    const House s{h.E - g.E,   h.G - g.G,   h.O - g.O,   h.P - g.P,   h.W - g.W,
                  h.cE - g.cE, h.cG - g.cG, h.cO - g.cO, h.cP - g.cP, h.cW - g.cW};
    auto put = [&](const House& x, const std::string& sfx) {
        Data(("TotalEn" + sfx).c_str(), Format("%.0f", float((x.E + x.G + x.O + x.P + x.W) * m_totalFactor)), b);
        Data(("TotalCost" + sfx).c_str(), Format("%.0f", x.cE + x.cG + x.cO + x.cP + x.cW), b);
        Data(("ElectricEn" + sfx).c_str(), Format("%.0f", x.E), b);
        Data(("NatGasEnCubicMeters" + sfx).c_str(), Format("%.0f", float(x.G * m_gasFactor)), b);
        Data(("OilEnLitres" + sfx).c_str(), Format("%.0f", float(x.O * m_oilFactor)), b);
        Data(("PropaneEnLitres" + sfx).c_str(), Format("%.0f", float(x.P * m_propaneFactor)), b);
    };
    put(h, "");
    put(g, "I");
    put(s, "S");
    // Wood in the cords of each house's own calculation.
    const float cords = h.W * WoodFactor(a), cordsI = g.W * WoodFactor(u);
    Data("WoodEnCords", Format("%.1f", cords), b);
    Data("WoodEnCordsI", Format("%.1f", cordsI), b);
    // Each house may have its own factor, so the saving is taken between cords and not from the
    // energy difference. 10000 kWh at 0.0002 and 5000 kWh at 0.0003 give 2.0 and 1.5 cords, a
    // saving of 0.5.
    Data("WoodEnCordsS", Format("%.1f", cords - cordsI), b);
    // The two cost columns show the export's own text, so a missing cost reads as NotApplicable()
    // there, while the saving column is calculated and counts it as 0.
    Text("ElectricCost", a.Get("ElectricCst"), b);
    Text("ElectricCostI", u.Get("ElectricCst"), b);
    Data("ElectricCostS", Format("%.0f", s.cE), b);
    Text("GasCost", a.Get("NatGasCst"), b);
    Text("GasCostI", u.Get("NatGasCst"), b);
    Data("GasCostS", Format("%.0f", s.cG), b);
    Text("OilCost", a.Get("OilCst"), b);
    Text("OilCostI", u.Get("OilCst"), b);
    Data("OilCostS", Format("%.0f", s.cO), b);
    Text("PropaneCost", a.Get("PropaneCst"), b);
    Text("PropaneCostI", u.Get("PropaneCst"), b);
    Data("PropaneCostS", Format("%.0f", s.cP), b);
    Text("WoodCost", a.Get("WoodCst"), b);
    Text("WoodCostI", u.Get("WoodCst"), b);
    Data("WoodCostS", Format("%.0f", s.cW), b);
}

// ---------------------------------------------------------------- before/after
void CGcaReport::Generate() {
    // The report's units (metric unless chosen): the export's metric
    // quantities and their labels in them.
    m_units = qor::DEVICE.IODFLT(4) - 1;
    // The stored setting counts from 1, so 1, 2 and 3 become 0, 1 and 2. Other values fall back to
    // 0, metric.
    if (m_units < 0 || m_units > 2) m_units = 0;
    if (m_units != 0) {
        // The factors are multiplied in place and the labels replaced with them, so this must run
        // once per report object and before a figure is written. Metric needs no conversion and
        // keeps the labels set in the constructor.
        m_gasFactor = float(m_gasFactor * units::convert_figure(units::Quantity::Volume, 1, units::kMetric, m_units));
        // Oil and propane are both liquids, so they share this conversion and one label.
        const double liquid = units::convert_figure(units::Quantity::Liquid, 1, units::kMetric, m_units);
        m_oilFactor = float(m_oilFactor * liquid);
        m_propaneFactor = float(m_propaneFactor * liquid);
        m_totalFactor = float(m_totalFactor * units::convert_figure(units::Quantity::EnergyGJ, 1, units::kMetric, m_units));
        m_gasUnit = units::figure_label(units::Quantity::Volume, m_units);
        m_oilUnit = m_propaneUnit = units::figure_label(units::Quantity::Liquid, m_units);
        m_totalUnit = units::figure_label(units::Quantity::EnergyGJ, m_units);
    }
    const ExportFileMap empty;
    const ExportFileMap& a = m_pExportMap ? *m_pExportMap : empty;
    const ExportFileMap& u = m_pExportMap2 ? *m_pExportMap2 : empty;
    m_pReport->AddHeader("Header");
    m_pReport->AddPage();
    long b = Block("Main");
    Data("ImagePath", ImageFolder(), b);
    const char* ids[][2] = {{"ClientName", "ClientN"}, {"ClientAddress", "Addr1"}, {"CityName", "LocName"},
                            {"ProvName", "RegionName"}, {"PostalCode", "PostalCode"}, {"FileID", "AuditID"}};
    for (auto& k : ids)
        Text(k[0], HomeFileName(k[1], a.Get(k[1])), b);
    const float R = float(a.Number("CheersRate")), R2 = float(u.Number("CheersRate"));
    const double Rn = qor::rating_figure::shown(R), Rn2 = qor::rating_figure::shown(R2);
    // The marker positions advance 5 per rating point, with the T position 5 lower: a shown rating
    // of 68 gives 340 and 335. These use the shown rating, so that marker and printed number
    // agree.
    Data("TallyBasePos", Format("%.0f", Rn * 5), b);
    Data("CheersRate", Format("%.0f", qor::rating_figure::shown(R)), b);
    Data("TallyBaseTPos", Format("%.0f", Rn * 5 - 5), b);
    Data("TallyUpgPos", Format("%.0f", Rn2 * 5), b);
    Data("UpgCheersRate", Format("%.0f", qor::rating_figure::shown(R2)), b);
    Data("TallyUpgTPos", Format("%.0f", Rn2 * 5 - 5), b);
    Text("DateOfEval", ReportDate(a.Get("AuditDate"), m_language), b);
    // Unlike TallyBasePos, this pair is placed from the rating as exported: 67.6 gives 338 and
    // 333.
    Data("TallyPos", Format("%.0f", float(R * 5)), b);
    Data("TallyTPos", Format("%.0f", float(R * 5 - 5)), b);
    Text("HouseType", TrimRight(a.Get("HouseType")), b);
    Text("YearBuilt", EnteredValue(a.Get("YearBuilt")), b);
    // The export's metric figures in the report's units, each with its
    // label.  The floor area is the volume over a storey of 2.5 m.
    auto figure = [&](const char* key, const char* unitKey, units::Quantity q, double metric) {
        // Value and label come from the same conversion, so they cannot name different units. Both
        // go to the block b refers to at the time of the call.
        const units::Figure f = units::report_figure(q, metric, units::kMetric, m_units);
        Data(key, Format("%.0f", f.value), b);
        Data(unitKey, ReportUnitMarkup(f.label), b);
    };
    // A volume of 500 gives an area of 200, which is then converted to the report's units.
    figure("Sarea", "SareaUnit", units::Quantity::Area, a.Number("Volume") / 2.5);
    Text("AIR50P", a.Get("AIR50P"), b);
    figure("LeakAR", "LeakARUnit", units::Quantity::SmallArea, a.Number("LEAKAR"));
    // The export holds a fraction, printed here as a percentage: 0.85 becomes 85.
    Data("SHeff", Format("%.0f", a.Number("SHeff") * 100), b);
    Data("pDHWEF", Format("%.2f", a.Number("pDHWEF")), b);
    figure("DesHtl", "DesHtlUnit", units::Quantity::Power, a.Number("DESHTL"));
    Data("ASF", Format("%.0f", a.Number("ASF") * 100), b);
    AddUpgradeList(0.001);
    AddRecommendations();

    // The second main block reuses b, which the figure lambda captured by reference. Figures meant
    // for the first block therefore have to be written above this line.
    b = Block("Main2");
    Data("ImagePath", ImageFolder(), b);
    Data("kWh", "kWh", b);
    Data("GasUnit", m_gasUnit, b);
    Data("OilUnit", m_oilUnit, b);
    Data("PropaneUnit", m_propaneUnit, b);
    struct House {
        float E, G, O, P, W;
        // Wood is part of the sum although the table below gives it no row of its own.
        float sum() const { return E + G + O + P + W; }
    };
    auto read = [](const ExportFileMap& m) {
        return House{float(m.Number("ElectricEn")), float(m.Number("NatGasEn")), float(m.Number("OilEn")),
                     float(m.Number("PropaneEn")), float(m.Number("WoodEn"))};
    };
    const House h = read(a), g = read(u);
    Data("TotalEn", Format("%.0f", h.sum() * m_totalFactor), b);
    Data("TotalUnit", m_totalUnit, b);
    Data("ElectricEn", Format("%.0f", h.E), b);
    Data("NatGasEnCubicMeters", Format("%.0f", h.G * m_gasFactor), b);
    Data("OilEnLitres", Format("%.0f", h.O * m_oilFactor), b);
    Data("PropaneEnLitres", Format("%.0f", h.P * m_propaneFactor), b);
    Data("TotalEnI", Format("%.0f", g.sum() * m_totalFactor), b);
    Data("ElectricEnI", Format("%.0f", g.E), b);
    Data("NatGasEnCubicMetersI", Format("%.0f", g.G * m_gasFactor), b);
    Data("OilEnLitresI", Format("%.0f", g.O * m_oilFactor), b);
    Data("PropaneEnLitresI", Format("%.0f", g.P * m_propaneFactor), b);
    // The savings are taken from unrounded figures, so they may differ by one from the printed
    // columns. With a factor of 1, totals of 100.4 and 50.6 print as 100 and 51, and the saving of
    // 49.8 prints as 50.
    Data("TotalEnS", Format("%.0f", (h.sum() - g.sum()) * m_totalFactor), b);
    Data("ElectricEnS", Format("%.0f", h.E - g.E), b);
    Data("NatGasEnCubicMetersS", Format("%.0f", (h.G - g.G) * m_gasFactor), b);
    Data("OilEnLitresS", Format("%.0f", (h.O - g.O) * m_oilFactor), b);
    Data("PropaneEnLitresS", Format("%.0f", (h.P - g.P) * m_propaneFactor), b);
    // The note has to explain the same unit labels as the table, so it is chosen by m_units: 1 is
    // the set with imperial gallons, 2 the one with US gallons.
    Data("Table1Note", m_units == 0 ? "cu.m=cubic metre; L=Litres; GJ=gigajoule"
                                     : m_units == 1 ? "ft3=cubic feet; gal=imperial gallons; MBtu=million Btu"
                                                    : "ft3=cubic feet; US gal=US gallons; MBtu=million Btu",
         b);
    // Depends on the existing house alone: wood burned only after the upgrade does not bring up
    // the note.
    if (h.W > 0) Block("WoodNote");

    {
        CHTMLReportChart chart;
        chart.ChartSetup(1250, 416, 0xFFFFFF);
        chart.DefineGraph(3, dv::CRect(0, 0, 75, 80), "Arial", 16, 0, 0, 0, 0);
        // The bars are scaled with m_totalFactor, so the axis takes the matching label.
        chart.LabelXAxis(m_totalUnit.c_str());
        chart.AddLegend(dv::CRect(75, 40, 100, 60), "Arial", 16, 0, 0, 0, 0);
        chart.NameDataGroup(0, "After Improvements");
        chart.NameDataGroup(1, "Current");
        // The counter restarts for each house and follows the filtered list, so bars that
        // HeatLossBars drops leave no gap. The group number must match the names given above: 1 is
        // the existing house, 0 the improved one.
        auto bars = [&](const ExportFileMap& m, long group, std::uint32_t colour) {
            long n = 0;
            for (const auto& bar : reports::HeatLossBars(m, m_totalFactor))
                chart.AddData(group, n++, bar.second, bar.first.c_str(), colour, false, false);
        };
        bars(a, 1, 0x0000FF);
        bars(u, 0, 0x00FF00);
        Data("HeatImagePath", chart.GenerateChart(ChartPath("AnnualHeatLoss.jpg").c_str()), b);
    }
    {
        CHTMLReportChart chart;
        chart.ChartSetup(1250, 416, 0xFFFFFF);
        chart.DefineGraph(5, dv::CRect(20, 0, 60, 100), "Arial", 12, 0, 0, 0, 0);
        chart.AddLegend(dv::CRect(60, 20, 95, 80), "Arial", 16, 0, 0, 0, 0);
        chart.NameDataGroup(0, "Before");
        chart.NameDataGroup(1, "After");
        // The values are shares of the total: the value axis says so.
        chart.LabelYAxis("%");
        // Every bar and label is a share of the house's own total, so that
        // the house's shares are its pies' and the after bars with the
        // saving make the whole.
        const reports::EnergyShareBars e = reports::EnergyShares(a, u);
        const double s = e.savings;
        chart.AddData(0, 0, e.before[0], pct2("Heating (%.0f%% to %.0f%%)", e.before[0], e.after[0]).c_str(),
                      0x0000FF, false, false);
        chart.AddData(0, 1, e.before[1], pct2("Hot Water (%.0f%% to %.0f%%)", e.before[1], e.after[1]).c_str(),
                      0xFF0000, false, false);
        chart.AddData(0, 2, e.before[2],
                      pct2("Lights & Appliances (%.0f%% to %.0f%%)", e.before[2], e.after[2]).c_str(), 0x00FFFF,
                      false, false);
        // The before group has no saving to draw, so its fourth bar has height 0, but its label
        // still states the share. Both groups thus have four entries with matching colours.
        chart.AddData(0, 3, 0, pct("Savings (%.0f%%)", s).c_str(), 0x00FF00, false, false);
        chart.AddData(1, 0, e.after[0], pct("Heating (%.0f%%)", e.after[0]).c_str(), 0x0000FF, false, false);
        chart.AddData(1, 1, e.after[1], pct("Hot Water (%.0f%%)", e.after[1]).c_str(), 0xFF0000, false, false);
        chart.AddData(1, 2, e.after[2], pct("Lights & Appliances (%.0f%%)", e.after[2]).c_str(), 0x00FFFF,
                      false, false);
        // The saving is stacked against the three after shares: after shares of 40, 12.5 and 22.5
        // leave 25 to reach 100.
        chart.AddData(1, 3, s, pct("Savings (%.0f%%)", s).c_str(), 0x00FF00, false, false);
        Data("EnImagePath", chart.GenerateChart(ChartPath("TotalEnergyUse.jpg").c_str()), b);
    }
    // The advisor's block only for a house that names its advisor: no
    // block of empty rows.
    auto given = [&](const char* key) { return a.Get(key).find_first_not_of(' ') != std::string::npos; };
    // One of the three being filled is enough; the block then writes all of them, together with
    // the file number.
    if (given("PrefName") || given("PrefComp") || given("PrefTele")) {
        b = Block("Advisor");
        Data("ImagePath", ImageFolder(), b);
        Text("PrefName", a.Get("PrefName"), b);
        Text("PrefComp", a.Get("PrefComp"), b);
        Text("PrefTele", a.Get("PrefTele"), b);
        Text("FileNum", a.Get("AuditID"), b);
    }
    AddComments();
    AddFooter();
}

namespace reports {
// share_chart pairs these with the end-use labels by index, so the order here has to match theirs.
// EnergyShares adds up the same seven keys for its totals.
const char* const kEndUseKeys[7] = {"AnHeatEn", "AnCoolEn", "AnDHWEn", "AnLiteEn",
                                    "AnOtherEn", "AnApplEn", "AnExteriorEn"};

// The saving in percent of the before figure: 80 after 100 gives 20, and a rise gives a negative
// result. Zeros are replaced by 0.001, so two zeros give 0% and a zero before does not divide by
// zero.
double SavingsShare(double after, double before) {
    if (after == 0) after = 0.001;
    if (before == 0) before = 0.001;
    return (1 - after / before) * 100;
}

// Both houses are measured against the existing house's total. Totals of 200 and 150, heating 120
// and 80, hot water 30 and 25 give 60, 15 and 25 before, 40, 12.5 and 22.5 after, and a saving of
// 25.
EnergyShareBars EnergyShares(const ExportFileMap& house, const ExportFileMap& upgraded) {
    auto total = [](const ExportFileMap& m) {
        double t = 0;
        for (const char* k : kEndUseKeys) t += m.Number(k);
        return t;
    };
    const double T = total(house), A = total(upgraded);
    const double whole = T == 0 ? 0.001 : T;
    const double H = house.Number("AnHeatEn"), W = house.Number("AnDHWEn");
    const double H2 = upgraded.Number("AnHeatEn"), W2 = upgraded.Number("AnDHWEn");
    EnergyShareBars e{};
    e.before[0] = H / whole * 100;
    e.before[1] = W / whole * 100;
    // The third share is the remainder after heating and hot water, so cooling and the exterior
    // use are counted in it as well. Taking it from the total keeps the three shares adding up to
    // 100.
    e.before[2] = (T - H - W) / whole * 100;
    e.after[0] = H2 / whole * 100;
    e.after[1] = W2 / whole * 100;
    e.after[2] = (A - H2 - W2) / whole * 100;
    e.savings = SavingsShare(A, T);
    return e;
}
}  // namespace reports
