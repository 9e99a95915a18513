// The foundation schedules of the full house report: each foundation with
// its dimensions, insulation, attachments, exposure and configuration text;
// then the codes the foundations use, the pony walls, the basement floor
// headers and the lintel codes.
#include "rt/std_common.h"

#include <algorithm>
#include <string>
#include <vector>

#include "qor/blocks/all.h"
#include "qor/codes.h"
#include "qor/report/page1.h"
#include "reports/tech_reports.h"
#include "section_util.h"

using namespace reports;
using namespace reports::sect;

namespace {
// The match is exact, so letter case and trailing spaces count. Callers therefore pass names
// prepared in the same way as the ones they stored.
bool is_listed(const std::vector<std::string>& list, const std::string& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}
}  // namespace

// Walks the 24 foundation slots and adds a run of report blocks for each one in use. The order is
// dimensions, shape, attachments, data-file values, exposure and configuration text. Blocks appear
// in the order in which they are added, so the lambdas below must be called in reading order. Each
// returns or keeps its own block id, because keys are written to a given block.
void CFullHouseReport::AddFoundationsSection() {
    using namespace qor;
    trace_section("AddFoundationsSection");
    CHTMLReport& rep = *m_pReport;
    Block("Foundations");
    for (int f = 1; f <= 24; ++f) {
        // Integer slots read below: 1 is the kind, 2 the data type, 3 the corner count, 4 the
        // walkout layout, 11 the configuration passed to BSMCFG, and 12 the choice between
        // perimeter and length by width.
        auto I_ = [&](int j) { return int(BSMT96.IFNDATN(f, j)); };
        // Formats a real slot to two decimals. The meaning of a slot depends on the kind and
        // layout, so check the branch that reads it before reusing a number.
        auto R = [&](int j) { return F("%.2f", BSMT96.RFNDATN(f, j)); };
        auto N = [&](int m) { return CReportBase::FixedText(BSMT96C.FNDLABEL(f, m).view()); };
        // Label numbers used in this section: 0 goes with lengths and heights, 1 with areas, 2
        // with the volume and 4 with the thermal values.
        auto U = [&](int q) { return GetUnitLabel(q); };
        const int kind = I_(1);
        // Skips unused slots. Everything after this line may rely on a kind from 1 to 7, and the
        // default case of the switch below then covers 4 to 6 only.
        if (kind < 1 || kind > 7) continue;
        // A crawl space's ventilation (kinds 4 closed, 5 vented, 6 open) by
        // the keys of its list, in full.
        static const int crawlKey[3] = {3, 1, 2};
        // The range test must come before the lookup, since kind - 4 indexes a three-entry array.
        // Kind 5 gives index 1 and so list key 1, while kind 4 gives index 0 and key 3. Other
        // kinds get a single space.
        const std::string crawl = kind >= 4 && kind <= 6 ? GetListText(6631, crawlKey[kind - 4]) : std::string(" ");
        std::string K;
        switch (kind) {
        case 1: K = GetListTextByCode(6596, 6596, 0); break;
        case 2: K = GetListText(6617, 1); break;
        case 3: K = GetListText(6617, 3); break;
        case 7: K = GetListText(6617, 4); break;
        // Kinds 4 to 6 share one list entry and differ by the ventilation text put in front of it.
        default: K = crawl + " " + GetListText(6617, 2);
        }
        const std::string D = GetListText(6658, I_(2));
        // Data type 2 means the foundation is described by a file. It selects a different set of
        // blocks below, adds the file's own values and leaves out the configuration text.
        const bool file = I_(2) == 2;
        const bool byPerimeter = I_(12) == 2;

        // The blocks and their keys.
        long attachBlock = -1;
        auto add = [&](const char* name) { return Block(name); };
        // Common start of the blocks for every kind except slabs, which write their name and type
        // themselves because they show no volume.
        auto head = [&](const char* name, bool withVolume) {
            const long b = add(name);
            Text("Name", N(1), b);
            Text("FoundType", K, b);
            if (withVolume) {
                Data("Vol", F("%.1f", BSMT96.RFNDATN(f, 26)), b);
                Data("Vol3", U(2), b);
            }
            return b;
        };
        auto b2177 = [&](const char* name, bool thermalBreak) {
            const long b = head(name, true);
            Text("DataType", D, b);
            Data("Opening", R(6), b);
            Data("Ch3", U(1), b);
            if (thermalBreak) {
                Data("ThermalBreakRV", R(7), b);
                Data("Ch3a", U(4), b);
            }
            return b;
        };
        // The crawl space counterpart of b2177: it adds the ventilation text and has no opening
        // area. With `more` set, Ch3a is written twice, once after each thermal value, so keep
        // each unit next to its value.
        auto b2182 = [&](const char* name, bool more) {
            const long b = head(name, true);
            Text("DataType", D, b);
            Text("VentType", crawl, b);
            if (more) {
                Data("ThermalBreakRV", R(7), b);
                Data("Ch3a", U(4), b);
                Data("SkirtRV", R(9), b);
                Data("Ch3a", U(4), b);
            }
            return b;
        };
        // Used when slot 12 is 2: real slots 3 and 5 then hold the perimeter and the floor area,
        // so both a length and an area unit are written.
        auto perimeterWalls = [&](const char* name) {  // 2179, 2155
            const long b = add(name);
            Data("Ch2", U(0), b);
            Data("Ch3", U(1), b);
            Data("TotWallHeight", R(1), b);
            Data("DepthBelowGrade", R(2), b);
            Data("FloorPer", R(3), b);
            Data("FloorArea", R(5), b);
        };
        // Here FloorPer and FloorArea receive slots 4 and 18, the same slots that slabShape and
        // crawlShape write as floor length and width. Both are lengths, which is why no area unit
        // is added. The key names alone do not tell which quantity is shown.
        auto lengthWalls = [&](const char* name) {  // 2178, 2154
            const long b = add(name);
            Data("Ch2", U(0), b);
            Data("TotWallHeight", R(1), b);
            Data("DepthBelowGrade", R(2), b);
            Data("FloorPer", R(4), b);
            Data("FloorArea", R(18), b);
        };
        // The same two blocks serve file and configuration foundations, so unlike the wall lambdas
        // this one takes no block name.
        auto slabShape = [&] {
            if (byPerimeter) {
                const long b = add("FoundationsBlock2163");
                Data("Ch2", U(0), b);
                Data("Ch3", U(1), b);
                Data("FloorPer", R(3), b);
                Data("FloorArea", R(5), b);
            } else {
                const long b = add("FoundationsBlock2162");
                Data("Ch2", U(0), b);
                Data("FloorLength", R(4), b);
                Data("FloorWidth", R(18), b);
            }
        };
        auto crawlShape = [&] {
            if (byPerimeter) {
                const long b = add("FoundationsBlock2159");
                Data("Ch2", U(0), b);
                Data("TotWallHeight", R(1), b);
                Data("FloorPer", R(3), b);
                Data("FloorArea", R(5), b);
                Data("Ch3", U(1), b);
            } else {
                const long b = add("FoundationsBlock2158");
                Data("Ch2", U(0), b);
                Data("Ch3", U(1), b);
                Data("TotWallHeight", R(1), b);
                Data("FloorLen", R(4), b);
                Data("FloorWidth", R(18), b);
            }
        };
        // Walkout layouts: `second` the layouts of a foundation described by
        // its configuration.
        auto walkout = [&](int layout, bool second) {
            // Any layout other than 1, 2 or 3 falls through to the last name, so callers must pass
            // only 1 to 4.
            const char* name = layout == 1   ? "FoundationsBlock2164"
                               : layout == 2 ? "FoundationsBlock2165"
                               : layout == 3 ? "FoundationsBlock2203"
                                             : "FoundationsBlock2204";
            const long b = add(name);
            Data("Ch2", U(0), b);
            Data("TotWallHeight", R(1), b);
            // The two descriptions store their lengths in different slots. Here slots 8 and 9 are
            // L1 and L2, and slots 3 and 4 are a height and a length for layout 1, but both are
            // lengths for layout 2. In the configuration form below, lengths come from slots 18,
            // 28, 29 and 30, and slots 3 and 4 are heights.
            if (!second) {
                Data("L1", R(8), b);
                Data("HC1", R(2), b);
                Data("L2", R(9), b);
                if (layout == 1) {
                    Data("HC2", R(3), b);
                    Data("L3", R(4), b);
                    Data("HC3", R(5), b);
                } else {
                    Data("L3", R(3), b);
                    Data("L4", R(4), b);
                }
                return;
            }
            Data("L1", R(18), b);
            Data("HC1", R(2), b);
            Data("L2", R(28), b);
            // Layouts 1 and 3 have three lengths and layouts 2 and 4 have four. The last height
            // comes from slot 5 in layouts 1 and 2 but from slot 9 in layouts 3 and 4.
            if (layout == 1 || layout == 3) {
                Data("HC2", R(3), b);
                Data("L3", R(29), b);
                if (layout == 1) {
                    Data("HC3", R(4), b);
                    Data("HC4", R(5), b);
                } else {
                    Data("HC3", R(9), b);
                }
            } else {
                Data("L3", R(29), b);
                Data("L4", R(30), b);
                // Layout 2 reads slot 5 and layout 4 reads slot 9, the two layouts that can reach
                // this branch.
                Data("HC4", R(layout == 2 ? 5 : 9), b);
            }
        };
        auto b2180 = [&] {
            const long b = add("FoundationsBlock2180");
            Text("LintelType", reports::Shown(N(5)), b);
            Text("FloorsAboveFound", N(4), b);
            Data("RValue", R(16), b);
            Data("Ch3a", U(4), b);
            return b;
        };
        auto b2183 = [&] {
            const long b = add("FoundationsBlock2183");
            Text("WallType", N(2), b);
            Data("RV1", R(15), b);
            Data("Ch3a", U(4), b);
            Text("LintelType", reports::Shown(N(5)), b);
            Text("Floors", N(4), b);
            Data("RV2", R(16), b);
            Data("Ch3a", U(4), b);
            return b;
        };
        // Values of a file-described foundation, shown with three decimals instead of the two that
        // R gives: 0.004 would otherwise print as 0.00.
        auto b2142 = [&] {
            const long b = add("FoundationsBlock2142");
            Text("FileName", CReportBase::FixedText(BSMT96C.CFNDID(f, 1).view()), b);
            Text("Descrip", CReportBase::FixedText(BSMT96C.CFNDID(f, 2).view()), b);
            Data("AbvGrade", F("%.3f", BSMT96.RFNDATN(f, 10)), b);
            Data("BelowGrade", F("%.3f", BSMT96.RFNDATN(f, 11)), b);
            Data("BelowGradeVar", F("%.3f", BSMT96.RFNDATN(f, 12)), b);
            Data("PhaseAngle", F("%.3f", BSMT96.RFNDATN(f, 13)), b);
        };
        // The exterior wall and the slab as the text report names them: the
        // wall type or "Not specified", the slab's insulation or "N/A".
        auto ewall = [&] { return qor::page1::exterior_wall_text(f); };
        // The text report may give its "not applicable" mark in either of two spellings. Both are
        // replaced by this report's own wording, and any other text passes unchanged.
        auto slabText = [&] {
            const std::string t = qor::page1::slab_text(f);
            return t == "N/A" || t == "S/O" ? reports::NotApplicable() : t;
        };
        // Closing block for basements and walkouts described by a configuration; b2180 is its
        // shorter counterpart for the file form.
        auto b2156 = [&] {
            const long b = add("FoundationsBlock2156");
            Text("IWallType", N(2), b);
            Data("RValue1", R(15), b);
            Data("Ch3a", U(4), b);
            Text("EWallType", ewall(), b);
            Data("RValue2", R(19), b);
            Data("NumOfCorner", I(I_(3)), b);
            Text("LintelType", reports::Shown(N(5)), b);
            Text("AddedToSlab", slabText(), b);
            Data("RValue3", R(14), b);
            Text("FloorAboveFound", N(4), b);
            Data("RValue4", R(16), b);
            return b;
        };

        // Each branch below must leave attachBlock set to its closing block, because the
        // attachment table is placed in that block afterwards. The last else takes kinds 4 to 6
        // and also kind 1, for which the ventilation text is a single space.
        if (file) {
            if (kind == 2) {
                b2177("FoundationsBlock2177", false);
                byPerimeter ? perimeterWalls("FoundationsBlock2179") : lengthWalls("FoundationsBlock2178");
                attachBlock = b2180();
            } else if (kind == 3) {
                const long b = add("FoundationsBlock2181");
                Text("Name", N(1), b);
                Text("FoundType", K, b);
                Text("DataType", D, b);
                attachBlock = b;
                slabShape();
            } else if (kind == 7) {
                b2177("FoundationsBlock2177", false);
                // The layout comes from a general house setting here, not from slot 4 of the
                // foundation as in the configuration form. Only layouts 1 and 2 can result.
                walkout(RAWDAT.GENDES(97) == 2 ? 2 : 1, false);
                attachBlock = b2180();
            } else {
                b2182("FoundationsBlock2182", false);
                crawlShape();
                attachBlock = b2183();
            }
        } else {
            if (kind == 2) {
                b2177("FoundationsBlock2153", false);
                byPerimeter ? perimeterWalls("FoundationsBlock2155") : lengthWalls("FoundationsBlock2154");
                attachBlock = b2156();
            } else if (kind == 3) {
                const long b = add("FoundationsBlock2161");
                Text("Name", N(1), b);
                Text("FoundType", K, b);
                Data("ThrmalBreak", R(7), b);
                Data("Ch3a", U(4), b);
                Text("DataType", D, b);
                Data("SkirtRV", R(9), b);
                Data("Ch3a", U(4), b);
                slabShape();
                const long s = add("FoundationsBlock2166");
                Text("SlabType", slabText(), s);
                Data("RValue", R(14), s);
                Data("Ch3a", U(4), s);
                attachBlock = s;
            } else if (kind == 7) {
                b2177("FoundationsBlock2184", true);
                // With a layout outside 1 to 4 the dimension block is left out, while the heading
                // and closing blocks still appear.
                if (I_(4) >= 1 && I_(4) <= 4) walkout(I_(4), true);
                attachBlock = b2156();
            } else {
                b2182("FoundationsBlock2157", true);
                crawlShape();
                const long b = add("FoundationsBlock2160");
                Text("WallType", N(2), b);
                Data("Ch3a", U(4), b);
                Data("RV1", R(15), b);
                Data("NumCorners", I(I_(3)), b);
                Text("SlabType", slabText(), b);
                Text("LintelType", reports::Shown(N(5)), b);
                Data("RV2", R(14), b);
                Text("Floors", N(4), b);
                Data("RV3", R(16), b);
                attachBlock = b;
            }
        }
        // The foundations this one is attached to.
        auto attachments = [&](long b) {
            bool any = false;
            // Looks for an attachment first, so that a foundation without one gets no table
            // header. The same 24 slots are then walked again to write the rows.
            for (int g = 1; g <= 24; ++g) any |= BSMT96.IATTACHTO(f, g) > 0;
            if (!any) return;
            Table t{rep, b, "AddedToAttachmentTable"};
            const long h = t.header();
            t.header_key(h, "ThisFndLabel", esc(N(1)));
            t.header_key(h, "Ch3", U(1));
            t.header_key(h, "Ch3b", U(0));
            for (int g = 1; g <= 24; ++g)
                if (BSMT96.IATTACHTO(f, g) > 0)
                    t.row({cell(BSMT96C.FNDLABEL(g, 1).view()), F("%.2f", BSMT96.RATTACHTO(f, g, 1)),
                           F("%.2f", BSMT96.RATTACHTO(f, g, 2)), F("%.2f", BSMT96.RATTACHTO(f, g, 3))});
        };
        // Must follow the branches above, which choose the block that holds the table.
        attachments(attachBlock);
        if (file) b2142();

        // Exposure.
        if (BSMT96.ISPECEXPOSED(f) == 1) {
            // The block id is reassigned as further blocks are added, so each value goes to the
            // latest one. A walkout with layout 3 or 4 ends up with three blocks: perimeter,
            // walkout areas and pony wall area.
            long b = add("FoundationExposedAreaPerim");
            Text("Name", N(1), b);
            Data("EPerim", F("%.2f", BSMT96.RSPECEXPOSED(f, 1)), b);
            Data("Ch2", U(0), b);
            if (kind == 7) {
                b = add("FoundationExposedAreaWalkout");
                Data("ExposedAG", F("%.2f", BSMT96.RSPECEXPOSED(f, 2)), b);
                Data("ExposedBG", F("%.2f", BSMT96.RSPECEXPOSED(f, 3)), b);
                Data("Ch3", U(1), b);
                if (I_(4) > 2) {
                    b = add("FoundationExposedAreaPonyWall");
                    Data("ExposedPW", F("%.2f", BSMT96.RSPECEXPOSED(f, 4)), b);
                    Data("Ch3", U(1), b);
                }
            }
        } else if (BSMT96.ISPECEXPOSED(f) == 2) {
            // The block is added before the attachments are looked up, so it appears even when
            // there are none to list.
            attachments(add("FoundationAddedToAttachment"));
        }

        // The insulation configuration as the core describes it.
        if (!file) {
            const long b = add("FoundationsConfigurationText");
            ConfigLines lines;
            // Every line is blanked before the call, so a line that BSMCFG does not write stays
            // blank.
            for (int i = 1; i <= 9; ++i) lines(i).blank();
            rt::int32 n = 0, status = 0;
            BSMCFG(I_(11), n, lines, status);
            std::string config;
            // The returned count is held to 0 to 9 to stay within the lines prepared above; a
            // count of 12 would read nine. Each line is escaped before its break is appended,
            // because escaping the joined string would turn the breaks into visible text.
            for (int i = 1; i <= std::clamp<int>(n, 0, 9); ++i) config += HTMLEscape(lines(i).str()) + "<br>";
            Data("Config", config, b);
        }
    }
}

// ------------------------------------------------------------ foundation codes
void CFullHouseReport::AddFoundationCodeSchedulesSection() {
    using namespace qor;
    trace_section("AddFoundationCodeSchedulesSection");
    CHTMLReport& rep = *m_pReport;
    std::vector<std::string> listed;
    long block = -1;
    const char* table = "";
    // A row of the current schedule, its block added at the first row.
    auto start = [&](const char* blockName, const char* tableName) {
        // Clears what the previous schedule left behind. Without this its names would suppress
        // rows here, and new rows would go to its block.
        listed.clear();
        block = -1;
        table = tableName;
        return blockName;
    };
    // Captured by reference in `row`, so assigning the result of `start` is enough to redirect the
    // next block.
    const char* blockName = "";
    auto row = [&](const std::string& name, const std::string& code, int kind, bool test) {
        // Duplicates are judged by name alone. If foundations 2 and 5 use the same name, only the
        // row of foundation 2 is written.
        if (test && is_listed(listed, name)) return;
        // The block and its header wait for the first row, so a schedule with no entries leaves no
        // empty table.
        if (block < 0) {
            block = Block(blockName);
            rep.AddTableRow(table, "Header", block, 0);
        }
        // The name is recorded even when no duplicate test was asked for, because the list size
        // also serves as the row number. It is stored before the row is built, so the first row is
        // number 1.
        listed.push_back(name);
        // The kind number is only passed on to DescribeCode. Interior and pony walls share 15,
        // floors above and floor headers share 16, and lintels use 13.
        Table{rep, block, table}.row({stripe(long(listed.size())), esc(name), esc(code), esc(DescribeCode(code, kind))});
    };
    auto N = [](int f, int m) { return CReportBase::FixedText(BSMT96C.FNDLABEL(f, m).view()); };
    auto kind = [](int f) { return int(BSMT96.IFNDATN(f, 1)); };

    Block("FoundationsCodeSchedule");
    blockName = start("AddedToSlab", "AddedToSlabTable");
    for (int f = 1; f <= 24; ++f) {
        if (kind(f) < 1 || kind(f) > 7) continue;
        const std::string code = CReportBase::FixedText(BSMT96C.CFND5(f).view());
        // A code of all zeros or a blank one means there is nothing to describe.
        if (code != "00000" && code != " ") row(N(f, 3), code, 18, true);
    }
    blockName = start("InteriorWall", "InteriorWallTable");
    for (int f = 1; f <= 24; ++f) {
        if (kind(f) != 2 && kind(f) != 7) continue;
        const std::string code = CReportBase::FixedText(BSMT96C.CFND7(f).view());
        if (code[0] != '0' && code != " ") row(N(f, 2), code, 15, true);
    }
    blockName = start("CrawlSpaceWall", "CrawlspaceWallTable");
    for (int f = 1; f <= 24; ++f) {
        if (kind(f) < 4 || kind(f) > 6) continue;
        const std::string code = CReportBase::FixedText(BSMT96C.CFND10(f, 1).view());
        // A '1' in second place marks a user-defined code, which goes to the user-defined table
        // further down instead. The length is tested first so that a one-character code is not
        // read past its text.
        if (code != "0000000000" && code != " " && !(code.size() > 1 && code[1] == '1')) row(N(f, 2), code, 17, true);
    }
    blockName = start("FloorsAboveFoundations", "FloorAboveFoundationTable");
    for (int f = 1; f <= 24; ++f) {
        // Slabs, kind 3, are left out, as they are in the user-defined table below.
        if (kind(f) < 1 || kind(f) > 7 || kind(f) == 3) continue;
        const std::string code = CReportBase::FixedText(BSMT96C.CFND10(f, 2).view());
        if (code != "0000000000" && code != " " && !(code.size() > 1 && code[1] == '1')) row(N(f, 4), code, 16, true);
    }
    // User-defined structure codes that foundations use.
    listed.clear();
    {
        long ub = -1;
        // The stored count is limited to 32 before it is used as a loop bound.
        const int users = std::clamp<int>(CODAT1.UCODCNT, 0, 32);
        for (int f = 1; f <= 24; ++f) {
            const int k = kind(f);
            if (k < 1 || k > 7 || k == 3) continue;
            const std::string floorName = N(f, 4), wallName = N(f, 2);
            // Trimmed here, as are the user codes they are compared with, so padding in the
            // fixed-width fields cannot prevent a match.
            const std::string floorCode = BSMT96C.CFND10(f, 2).trimmed();
            const std::string wallCode = k >= 4 && k <= 6 ? BSMT96C.CFND10(f, 1).trimmed() : std::string();
            // Both choices are named strings, so the reference binds to one of them directly. For
            // crawl spaces the wall code is the one tested, for the other kinds the floor code.
            const std::string& tested = k >= 4 && k <= 6 ? wallCode : floorCode;
            // The length test must stay ahead of the look at the second character. With no user
            // codes the block is never opened.
            if (is_listed(listed, floorName) || floorName == "~      &       ~" || tested.size() < 2 || tested[1] != '1' ||
                users <= 0)
                continue;
            if (ub < 0) {
                ub = Block("UserDefinedStructureCodesSched");
                rep.AddTableRow("UserDefinedStructCodesTable", "Header", ub, 0);
            }
            Table t{rep, ub, "UserDefinedStructCodesTable"};
            for (int u = 1; u <= users; ++u) {
                const std::string code = CODAT2.USTRCD(u).trimmed();
                const std::string text = CReportBase::FixedText(CODAT2.UCODSTR(u).view());
                // The empty test keeps a blank floor code from matching a blank user entry. One
                // user code may match both the floor and the wall, which then gives two rows.
                if (!floorCode.empty() && code == floorCode) {
                    listed.push_back(floorName);
                    t.row({stripe(long(listed.size())), esc(floorName), esc(floorCode), esc(text)});
                }
                if (!wallCode.empty() && code == wallCode) {
                    listed.push_back(wallName);
                    t.row({stripe(long(listed.size())), esc(wallName), esc(wallCode), esc(text)});
                }
            }
        }
    }
    // Pony walls, with their own code schedule.
    {
        long pb = -1;
        const int ponies = std::clamp<int>(RAWDAT.NTRIES(15), 0, 64);
        blockName = start("PonyWallCodeSched", "PonyWallCodeSchedTable");
        for (int p = 1; p <= ponies; ++p) {
            // Entries with location 0 are passed over, so the block opens at the first placed pony
            // wall.
            if (RAWDAT.LOCPONY(p) == 0) continue;
            if (pb < 0) {
                pb = Block("PonyWallComponents");
                Table t{rep, pb, "PonyWallComponentsTable"};
                const long h = t.header();
                t.header_key(h, "Ch3a", GetUnitLabel(4));
                t.header_key(h, "Ch2", GetUnitLabel(0));
                t.header_key(h, "Ch3", GetUnitLabel(1));
            }
            // The stored selection is lowered by one for this list, so 1 asks for key 0. The
            // stripe number follows p, so a skipped entry still uses up a number.
            Table{rep, pb, "PonyWallComponentsTable"}.row(
                {stripe(p - 1), cell(RAWCHR.AGNAME(6, 1, p).view()), cell(RAWCHR.AGNAME(6, 2, p).view()),
                 esc(reports::Shown(FixedText(RAWCHR.LTLCOD(3, p).view()))), esc(GetListText(6449, RAWDAT.WCFINT(15, 1, p) - 1)),
                 I(RAWDAT.WCFINT(15, 2, p)), I(RAWDAT.WCFINT(15, 3, p)), F("%.2f", RAWDAT.WCFREL(15, 1, p)),
                 F("%.2f", RAWDAT.WCFREL(15, 2, p)), F("%.2f", CALDAT.ELAREA(15, p)), F("%.2f", CALDAT.ELRVAL(15, p))});
            const std::string code = CReportBase::FixedText(RAWCHR.WCFCOD(15, p).view());
            // The code schedule opens while the component table is still being filled. This works
            // because each row names its own block, and `pb` is kept apart from the block that
            // `row` manages.
            if (code != "0000000000") row(CReportBase::FixedText(RAWCHR.AGNAME(6, 2, p).view()), code, 15, true);
        }
    }
    // Basement floor headers, with their own code schedule.
    {
        long hb = -1;
        const int headers = std::clamp<int>(RAWDAT.NTRIES(14), 0, 64);
        blockName = start("BasementsFloorHeaderCodeSched", "BasementFloorHeaderSchedTable");
        for (int h = 1; h <= headers; ++h) {
            // Written as a negated comparison so that an area that is not a number is skipped as
            // well as one of 0.01 or less.
            if (!(CALDAT.ELAREA(14, h) > 0.01f)) continue;
            if (hb < 0) {
                hb = Block("BasementFloorHeaderComponents");
                Table t{rep, hb, "BasementFloorCompTable"};
                const long r = t.header();
                t.header_key(r, "Ch3a", GetUnitLabel(4));
                t.header_key(r, "Ch2", GetUnitLabel(0));
                t.header_key(r, "Ch3", GetUnitLabel(1));
            }
            // A header without a name of its own goes by its foundation's;
            // its type is the wall type the text report names.
            std::string name = cell(RAWCHR.AGNAME(5, 1, h).view());
            const int at = RAWDAT.LOCBSMHEADER(h);
            // The range is checked before the foundation's name is read. The replacement is
            // escaped here because `name` goes into the row as it stands.
            if (name.find_first_not_of(" ") == std::string::npos && at >= 1 && at <= 24) name = esc(N(at, 1));
            Table{rep, hb, "BasementFloorCompTable"}.row(
                {stripe(h - 1), name, cell(RAWCHR.AGNAME(5, 2, h).view()), esc(reports::NotApplicable()),
                 esc(TrimRight(CoreListItem(449, RAWDAT.WCFINT(14, 1, h)))), I(RAWDAT.WCFINT(14, 2, h)),
                 I(RAWDAT.WCFINT(14, 3, h)), F("%.2f", RAWDAT.WCFREL(14, 1, h)), F("%.2f", RAWDAT.WCFREL(14, 2, h)),
                 F("%.2f", CALDAT.ELAREA(14, h)), F("%.2f", CALDAT.ELRVAL(14, h))});
            const std::string code = CReportBase::FixedText(RAWCHR.WCFCOD(14, h).view());
            if (code != "0000000000") row(CReportBase::FixedText(RAWCHR.AGNAME(5, 2, h).view()), code, 16, true);
        }
    }
    // Lintel codes of main walls, foundations and pony walls, in one table.
    // Main walls and pony walls carry no lintel name: their rows show the
    // name of the component that holds the lintel.
    blockName = start("LintelCodeSched", "LintelCodeScheduleTable");
    // Returns an empty string for a code that does not begin with 0, 1 or 2, and callers take that
    // as no lintel. Unlike the structure codes above, a leading zero is accepted here. An empty
    // code is handled too, since reading position 0 of an empty string yields a null character.
    auto lintel = [](std::string_view field) {
        const std::string code = CReportBase::FixedText(field);
        return code[0] == '0' || code[0] == '1' || code[0] == '2' ? code : std::string();
    };
    for (int k = 1; k <= std::clamp<int>(RAWDAT.NTRIES(2), 0, 64); ++k) {
        const std::string code = lintel(RAWCHR.LTLCOD(1, k).view());
        // No duplicate test here: the name is that of the wall, so two walls with the same name
        // each keep their row.
        if (!code.empty()) row(CReportBase::FixedText(RAWCHR.AGNAME(2, 1, k).view()), code, 13, false);
    }
    for (int f = 1; f <= 24; ++f) {
        if (kind(f) < 2 || kind(f) > 7 || kind(f) == 3) continue;
        const std::string code = lintel(BSMT96C.CFND3(f).view());
        // Foundations do have lintel names, so a lintel shared by several foundations is listed
        // once.
        if (!code.empty()) row(N(f, 5), code, 13, true);
    }
    for (int p = 1; p <= std::clamp<int>(RAWDAT.NTRIES(15), 0, 64); ++p) {
        // A free pony-wall entry (foundation 0) has no lintel to show.
        const int at = RAWDAT.LOCPONY(p);
        if (at < 1 || at > 64) continue;
        const std::string code = lintel(RAWCHR.LTLCOD(3, at).view());
        if (!code.empty()) row(CReportBase::FixedText(RAWCHR.AGNAME(6, 1, p).view()), code, 13, false);
    }
    // The house's user lintel codes.
    const int lintels = std::clamp<int>(CODAT1.LNTCNT, 0, 8);
    // This table is filled directly, without `row`, so its stripe numbers start at 0 and repeated
    // names are all shown.
    if (lintels > 0) {
        const long b = Block("UserDefinedLintelCodesSched");
        Table t{rep, b, "UserDefinedLintelCodesTable"};
        t.header();
        for (int k = 1; k <= lintels; ++k)
            t.row({stripe(k - 1), cell(CODAT2.LINTELNAME(k).view()), cell(CODAT2.LINTELNAME(k).view()),
                   cell(CODAT2.LCODSTR(k).view())});
    }
}
