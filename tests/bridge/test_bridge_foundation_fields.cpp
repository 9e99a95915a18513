// Each of the foundation's fields through the core and back, one case a
// field: a value written to the record, the transfer to the core, the way
// back into a record as the document's import starts it (its kind and its
// texts first), and the value read back equal; and where the coded fields
// land in the core, worked by hand.
#include "test_common.h"

#include <functional>
#include <vector>

#include "bridge_test.h"

using namespace bridgetest;
using namespace qor;

namespace {

class FoundationFieldsTest : public BridgeTest {
protected:
    // The core's configuration names, as its parameter sets give them.
    void configurations() {
        DIRWTH.NPARM = 3;
        PARMCH.BSMNAM(1) = "BCNN_1";
        PARMCH.BSMNAM(2) = "BCIN_2";
        PARMCH.BSMNAM(3) = "SCB_25";
    }
    // The record `sent` through the core into a new record of the same
    // kind, read back as the document's import reads it.
    CFoundationData throughTheCore(const CFoundationData& sent) {
        doc.list.DeleteAll();
        auto* f = doc.add<CFoundationData>(kTypeFoundation, 10, 0, "F");
        *f = sent;
        bridge->TransferFoundations(doc);
        *f = CFoundationData();
        f->foundationKind = sent.foundationKind;
        FoundationTextsFromCore(*f, 1);
        bridge->TransferFoundationsBack(doc, 1);
        return *f;
    }
};

struct FieldCase {
    const char* field;
    int kind;
    std::function<void(CFoundationData&)> write;
    std::function<void(const CFoundationData& sent, const CFoundationData& back)> expect;
};

}  // namespace

TEST_F(FoundationFieldsTest, EachFieldComesBackAsWritten) {
    configurations();
    std::vector<FieldCase> cases = {
        {"configuration of a basement", 1, [](CFoundationData& r) { r.configCode = "BCIN", r.configSubtype = 2; },
         [](const CFoundationData& s, const CFoundationData& b) {
             EXPECT_EQ(std::string(b.configCode), std::string(s.configCode));
             EXPECT_EQ(b.configSubtype, s.configSubtype);
         }},
        {"configuration of a slab", 3, [](CFoundationData& r) { r.configCode = "SCB", r.configSubtype = 25; },
         [](const CFoundationData& s, const CFoundationData& b) {
             EXPECT_EQ(std::string(b.configCode), std::string(s.configCode));
             EXPECT_EQ(b.configSubtype, s.configSubtype);
         }},
        {"no exterior wall type", 1, [](CFoundationData& r) { r.exteriorWallType = 0; },
         [](const CFoundationData&, const CFoundationData& b) { EXPECT_EQ(b.exteriorWallType, 0); }},
        {"exterior wall type", 1, [](CFoundationData& r) { r.exteriorWallType = 'B'; },
         [](const CFoundationData&, const CFoundationData& b) { EXPECT_EQ(b.exteriorWallType, 'B'); }},
        {"a crawl space's exterior wall type", 2, [](CFoundationData& r) { r.exteriorWallType = '7'; },
         [](const CFoundationData&, const CFoundationData& b) { EXPECT_EQ(b.exteriorWallType, '7'); }},
        {"pony wall of a basement", 1,
         [](CFoundationData& r) {
             r.hasPonyWall = 1, r.ponyWallHeight = 0.625f, r.ponyWallRsi = 1.75f, r.totalWallHeight = 2.5f;
             r.ponyWallLabel = "Studs 2x4";
         },
         [](const CFoundationData& s, const CFoundationData& b) {
             EXPECT_EQ(b.hasPonyWall, 1);
             EXPECT_EQ(b.ponyWallHeight, s.ponyWallHeight);
             EXPECT_EQ(b.ponyWallRsi, s.ponyWallRsi);
             EXPECT_EQ(b.totalWallHeight, s.totalWallHeight);
             EXPECT_EQ(std::string(b.ponyWallLabel), "Studs 2x4");
         }},
        {"pony wall of a walkout", 4,
         [](CFoundationData& r) {
             r.hasPonyWall = 1, r.walkoutPonyHeight = 0.5f, r.ponyWallRsi = 2.25f, r.ponyWallLabel = "Pony";
         },
         [](const CFoundationData& s, const CFoundationData& b) {
             EXPECT_EQ(b.hasPonyWall, 1);
             EXPECT_EQ(b.walkoutPonyHeight, s.walkoutPonyHeight);
             EXPECT_EQ(b.ponyWallRsi, s.ponyWallRsi);
             EXPECT_EQ(std::string(b.ponyWallLabel), "Pony");
         }},
        {"texts", 2,
         [](CFoundationData& r) {
             r.fileName = "crawl.bsm", r.description = "Vented crawl", r.interiorWallLabel = "Wall";
             r.slabLabel = "Slab", r.floorAboveLabel = "  Joists";
         },
         [](const CFoundationData& s, const CFoundationData& b) {
             EXPECT_EQ(std::string(b.fileName), std::string(s.fileName));
             EXPECT_EQ(std::string(b.description), std::string(s.description));
             EXPECT_EQ(std::string(b.interiorWallLabel), std::string(s.interiorWallLabel));
             EXPECT_EQ(std::string(b.slabLabel), std::string(s.slabLabel));
             EXPECT_EQ(std::string(b.floorAboveLabel), std::string(s.floorAboveLabel));
         }},
        {"opening of the editor's first size", 1, [](CFoundationData& r) { r.openingArea = 1.56f; },
         [](const CFoundationData&, const CFoundationData& b) { EXPECT_EQ(b.openingChoice, 1); }},
        {"no opening", 1, [](CFoundationData& r) { r.openingArea = 0; },
         [](const CFoundationData&, const CFoundationData& b) { EXPECT_EQ(b.openingChoice, 2); }},
        {"opening of the editor's third size", 4, [](CFoundationData& r) { r.openingArea = 8.64f; },
         [](const CFoundationData&, const CFoundationData& b) { EXPECT_EQ(b.openingChoice, 3); }},
        {"opening of its own", 1, [](CFoundationData& r) { r.openingArea = 2.0f; },
         [](const CFoundationData&, const CFoundationData& b) {
             EXPECT_EQ(b.openingChoice, 4);
             EXPECT_EQ(b.openingArea, 2.0f);
         }},
    };
    // A walkout's option and pony wall, every pair.
    for (std::int16_t option : {0, 1})
        for (std::int16_t pony : {0, 1})
            cases.push_back({"walkout option and pony wall", 4,
                             [=](CFoundationData& r) { r.walkoutOption = option, r.hasPonyWall = pony; },
                             [=](const CFoundationData&, const CFoundationData& b) {
                                 EXPECT_EQ(b.walkoutOption, option);
                                 EXPECT_EQ(b.hasPonyWall, pony);
                             }});
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.field);
        CFoundationData sent;
        sent.foundationKind = static_cast<std::int16_t>(c.kind);
        c.write(sent);
        const CFoundationData back = throughTheCore(sent);
        EXPECT_EQ(back.foundationKind, c.kind);
        c.expect(sent, back);
    }
}

// The coded fields where the core reads them, worked by hand: the
// configuration's number, a walkout's one value of option and pony wall
// (1 option, 2 neither, 3 both, 4 pony wall), the exterior wall's type
// and the description's short form, the presence marks of the kinds.
TEST_F(FoundationFieldsTest, CodedFieldsInTheCore) {
    configurations();
    auto* b = doc.add<CFoundationData>(kTypeFoundation, 10, 0, "Basement");
    b->foundationKind = 1, b->configCode = "SCB", b->configSubtype = 25, b->exteriorWallType = 'C';
    b->description = "Poured";
    auto* w = doc.add<CFoundationData>(kTypeFoundation, 11, 0, "Walkout");
    w->foundationKind = 4, w->configCode = "XXXX", w->walkoutOption = 0, w->hasPonyWall = 1;
    bridge->TransferFoundations(doc);
    EXPECT_EQ(BSMT96.IFNDATN(1, 11), 3);
    EXPECT_EQ(BSMT96.IFNDATN(2, 11), 0);  // a name the core lacks
    EXPECT_EQ(BSMT96.IFNDATN(2, 4), 4);
    EXPECT_EQ(BSMT96C.CFND2(1, 2).str(), "C0");
    EXPECT_EQ(BSMT96C.CFND2(2, 2).str(), "00");
    EXPECT_EQ(BSMT96C.CFND2(1, 1).str(), "Po");
    EXPECT_EQ(RAWCHR.BSMINS(3).str(), "I");
    EXPECT_TRUE(RAWCHR.BSMINS(1).is_blank());
    EXPECT_TRUE(RAWCHR.BSMINS(2).is_blank());
    EXPECT_EQ(CALDAT.HtdBsm, 1);
    w->walkoutOption = 1;
    bridge->TransferFoundations(doc);
    EXPECT_EQ(BSMT96.IFNDATN(2, 4), 3);
    w->hasPonyWall = 0;
    bridge->TransferFoundations(doc);
    EXPECT_EQ(BSMT96.IFNDATN(2, 4), 1);
    w->walkoutOption = 0;
    bridge->TransferFoundations(doc);
    EXPECT_EQ(BSMT96.IFNDATN(2, 4), 2);
    // A crawl space and a slab mark theirs; no basement, no basement flag.
    b->foundationKind = 2, w->foundationKind = 3;
    bridge->TransferFoundations(doc);
    EXPECT_EQ(RAWCHR.BSMINS(1).str(), "I");
    EXPECT_EQ(RAWCHR.BSMINS(2).str(), "I");
    EXPECT_TRUE(RAWCHR.BSMINS(3).is_blank());
    EXPECT_EQ(CALDAT.HtdBsm, 0);
}

// The construction codes by their policies: a plain code as it stands
// (a slab's single digit as the core's slab code), "1" and "0" as no
// insulation (a pony wall keeps "0"), a favourite as its text with the
// lintel's label marked, and a pony wall's favourite that nobody knows
// carried by its own resistance from then on.
TEST_F(FoundationFieldsTest, CodesByTheirPolicies) {
    host.favourites["F2/13"] = "LintelFav";
    host.favourites["F3/15"] = "BasementWallFav";
    host.favourites["F3/17"] = "CrawlWallFav";
    auto* f = doc.add<CFoundationData>(kTypeFoundation, 10, 0, "F");
    f->foundationKind = 1, f->lintelCode = "101", f->lintelLabel = "Lin", f->slabCode = "3";
    f->interiorWallCode = "0", f->floorAboveCode = "1", f->hasPonyWall = 1, f->ponyWallCode = "0";
    f->ponyWallHeight = 0.5f;
    bridge->TransferFoundations(doc);
    EXPECT_EQ(BSMT96C.CFND3(1).trimmed(), "101");
    EXPECT_EQ(BSMT96C.FNDLABEL(1, 5).trimmed(), "Lin");
    EXPECT_EQ(BSMT96C.CFND5(1).str(), "00300");
    EXPECT_EQ(BSMT96C.CFND7(1).str(), "0000000");
    EXPECT_EQ(BSMT96C.CFND10(1, 1).trimmed(), "0000000000");
    EXPECT_EQ(BSMT96C.CFND10(1, 2).trimmed(), "0000000000");
    EXPECT_EQ(RAWCHR.WCFCOD(15, 1).trimmed(), "0");
    f->lintelCode = "F2", f->slabCode = "1", f->interiorWallCode = "F3", f->ponyWallCode = "F9";
    f->ponyWallRsi = 1.5f;
    bridge->TransferFoundations(doc);
    EXPECT_EQ(BSMT96C.CFND3(1).trimmed(), "LintelFav");
    EXPECT_EQ(BSMT96C.FNDLABEL(1, 5).trimmed(), "LLin");
    EXPECT_EQ(BSMT96C.CFND5(1).str(), "00000");
    EXPECT_EQ(BSMT96C.CFND10(1, 1).trimmed(), "BasementWallFav");
    EXPECT_EQ(BSMT96C.CFND7(1).str(), "Basemen");
    EXPECT_EQ(RAWCHR.WCFCOD(15, 1).trimmed(), "0000000000");
    EXPECT_EQ(std::string(f->ponyWallCode), "1");
    EXPECT_EQ(boxes(), 0);
    // A crawl space's interior wall is found among the other wall codes;
    // a favourite nobody knows is said.
    f->foundationKind = 2, f->hasPonyWall = 0, f->floorAboveCode = "F8";
    bridge->TransferFoundations(doc);
    EXPECT_EQ(BSMT96C.CFND10(1, 1).trimmed(), "CrawlWallFav");
    EXPECT_EQ(boxesWith("Can't find foundation floor above code (F8)"), 1);
}
