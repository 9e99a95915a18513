// The roof cavity and the table of construction details of the full house
// report.
#include "rt/std_common.h"

#include <algorithm>
#include <string>

#include "qor/blocks/all.h"
#include "qor/blocks/unit_facts.h"
#include "reports/tech_reports.h"
#include "section_util.h"

using namespace reports;
using namespace reports::sect;

// Writes two sections of the full house report from the core's data: the roof cavity and the table
// of construction details. Both methods test their inputs first, and the roof section leaves
// nothing behind when it has no roof to show. The roof method fills keyed fields block by block.
// The table method first gathers entries, from the component lists or from the foundations, then
// hands each gathered list to one helper that writes the heading and rows. A foundation can appear
// in more than one group, as the groups choose by kind.
void CFullHouseReport::AddRoofCavitySection() {
    using namespace qor;
    trace_section("AddRoofCavitySection");
    if (!(RAWDAT.ATTINT(1) > 0 || RAWDAT.ATTINT(2) > 0)) return;
    auto A = [](int k) { return F("%.2f", RAWDAT.ATTREL(k)); };
    // The materials by the calculation's own lists (those the text report
    // names them by).
    Block("RoofCavityBlock");
    if (RAWDAT.ATTINT(1) > 0) {
        const long b = Block("RoofCavityBlock2");
        Data("Ch3", GetUnitLabel(1), b);
        Data("Ch3a", GetUnitLabel(4), b);
        Data("Vol3", GetUnitLabel(2), b);
        Data("TotalArea", A(1), b);
        Text("SheathingMaterial", CoreListItem(486, RAWDAT.ATTINT(3)), b);
        Data("RV1", A(2), b);
        Text("ExteriorMaterial", CoreListItem(487, RAWDAT.ATTINT(4)), b);
        Data("RV2", A(3), b);
    }
    const long b = Block("RoofCavityBlock3");
    Data("Ch3", GetUnitLabel(1), b);
    Data("Ch3a", GetUnitLabel(4), b);
    Data("Vol3", GetUnitLabel(2), b);
    Data("TotalArea2", A(4), b);
    Text("SheathingMaterial2", CoreListItem(486, RAWDAT.ATTINT(5)), b);
    Data("RV3", A(5), b);
    Text("ExteriorMaterial2", CoreListItem(488, RAWDAT.ATTINT(6)), b);
    Data("RV4", A(6), b);
    Data("TotVol", F("%.1f", RAWDAT.ATTREL(8)), b);
    Data("VentRate", A(9), b);
}

void CFullHouseReport::AddAssemblyDetailsSection() {
    using namespace qor;
    trace_section("AddAssemblyDetailsSection");
    // A house without these results gets a short block in place of the table, so the reader sees
    // that the details are not complete.
    if (RAWDAT.GENDES(61) == 0 || RAWDAT.GENDES(13) < 1) {
        Block("AssemblyDetailsNotComplete");
        return;
    }
    const long b = Block("BuildingAssemblyDetails");
    Table t{*m_pReport, b, "ComponentTable"};
    t.header_key(t.header(), "Ch3a", GetUnitLabel(4));
    // The construction values are held in metric units.
    const double K = m_units == 0 ? 1.0 : qor::unit_facts::to_imperial(4);
    // One table row before it is written. The code only decides whether the row is kept, kind and
    // k locate its two values in BLDASS, and third is printed as held, without the factor K.
    struct Entry {
        std::string code, name, second;
        int kind, k;
        float third;
    };
    // The heading waits for the first kept entry, so a group whose entries are all skipped leaves
    // no trace. i counts kept rows only, which keeps the stripes alternating.
    auto group = [&](const std::string& heading, const std::vector<Entry>& entries) {
        int i = 0;
        for (const auto& e : entries) {
            // Codes of seven or ten zeros are passed over. The comparison is exact, which is why
            // the codes are trimmed when gathered.
            if (e.code == "0000000" || e.code == "0000000000") continue;
            if (i == 0) t.row({"#CCCCCC", esc(heading)}, "SubHeader");
            t.row({stripe(i), esc(e.name), esc(e.second), F("%.2f", K * SUMMR1.BLDASS(1, e.kind, e.k)),
                   F("%.2f", K * SUMMR1.BLDASS(2, e.kind, e.k)), F("%.2f", e.third)});
            ++i;
        }
    };
    auto components = [&](int c) {
        std::vector<Entry> v;
        // The count is held to 0 to 64: a negative count gives no rows, and 70 would give 64.
        for (int k = 1; k <= std::clamp<int>(RAWDAT.NTRIES(c), 0, 64); ++k)
            v.push_back({RAWCHR.WCFCOD(c, k).trimmed(), FixedText(RAWCHR.AGNAME(c, 1, k).view()),
                         FixedText(RAWCHR.AGNAME(c, 2, k).view()), c, k, CALDAT.ELRVAL(c, k)});
        return v;
    };
    auto foundations = [&](std::initializer_list<int> kinds, int codeSlot, int nameSlot, int t, int rsi) {
        std::vector<Entry> v;
        for (int f = 1; f <= 24; ++f)
            if (std::find(kinds.begin(), kinds.end(), int(BSMT96.IFNDATN(f, 1))) != kinds.end())
                v.push_back({BSMT96C.CFND10(f, codeSlot).trimmed(), FixedText(BSMT96C.FNDLABEL(f, 1).view()),
                             FixedText(BSMT96C.FNDLABEL(f, nameSlot).view()), t, f, BSMT96.RFNDATN(f, rsi)});
        return v;
    };
    group(reports::Label(7620, "CEILING COMPONENTS"), components(1));
    group(reports::Label(7621, "MAIN WALL COMPONENTS"), components(2));
    group(reports::Label(7622, "EXPOSED FLOORS"), components(4));
    group(reports::Label(7623, "FLOORS ABOVE BASEMENTS"), foundations({2, 7}, 2, 4, 18, 16));
    group(reports::Label(7624, "CRAWL SPACE WALLS"), foundations({4, 5}, 1, 2, 5, 15));
    group(reports::Label(7625, "FLOORS ABOVE CRAWL SPACE"), foundations({3, 4, 5, 6}, 2, 4, 7, 16));
}
