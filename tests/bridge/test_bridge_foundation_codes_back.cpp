// A foundation's part codes, lintel label and exterior type back from the
// core's texts by the bindings the transfer to the core reads (the
// document's import of a house data file reads them so): each policy's
// texts for no code, a code and a structure the document resolves.
#include "test_common.h"

#include <string>
#include <vector>

#include "bridge_test.h"

using namespace bridgetest;
using namespace qor;

namespace {
class FoundationCodesBackTest : public BridgeTest {};
}  // namespace

TEST_F(FoundationCodesBackTest, EachPolicyReadsTheCoreText) {
    struct Case {
        int kind;
        const char *lintel, *slab, *interiorLong, *interiorShort, *above, *pony, *exterior;
        const char *wantLintel, *wantSlab, *wantInterior, *wantAbove, *wantPony;
        int wantInteriorType, wantExterior;
    };
    const Case cases[] = {
        // No code anywhere: "N/A" for the lintel, "1" for the others.
        {1, "", "00000", "", "0000000", "0000000000", "", "00", "N/A", "1", "1", "1", "1", 15, 0},
        // Codes as they stand; the interior wall's long form first.
        {4, " 101 ", "00300", "2411A00000", "2411A00", "1234500000", "2310000000", "B0", "101", "00300",
         "[15]2411A00000", "[16]1234500000", "[17]2310000000", 15, 'B'},
        // A crawl space's interior wall by its short form when the long
        // one is blank, found among the other wall codes.
        {2, "N/A", "4", "", "2411A00", "", "", "  ", "N/A", "4", "[17]2411A00", "1", "1", 17, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", slab " << c.slab);
        qor::reset_all_blocks();
        BSMT96C.CFND3(1) = std::string_view(c.lintel);
        BSMT96C.CFND5(1) = std::string_view(c.slab);
        BSMT96C.CFND10(1, 1) = std::string_view(c.interiorLong);
        BSMT96C.CFND7(1) = std::string_view(c.interiorShort);
        BSMT96C.CFND10(1, 2) = std::string_view(c.above);
        RAWCHR.WCFCOD(15, 1) = std::string_view(c.pony);
        BSMT96C.CFND2(1, 2) = std::string_view(c.exterior);
        BSMT96C.FNDLABEL(1, 5) = std::string_view("  Lintel 1  ");
        CFoundationData f;
        f.foundationKind = static_cast<decltype(f.foundationKind)>(c.kind);
        std::vector<int> types;
        // The document's import: no code is "1", another text its own code
        // of the type asked.
        FoundationCodesFromCore(f, 1, [&](const std::string& text, int type) {
            types.push_back(type);
            const bool none = text.find_first_not_of('0') == std::string::npos;
            return none ? CString("1") : CString("[" + std::to_string(type) + "]" + text);
        });
        FoundationExteriorTypeFromCore(f, 1);
        EXPECT_EQ(std::string(f.lintelCode), c.wantLintel);
        EXPECT_EQ(std::string(f.slabCode), c.wantSlab);
        EXPECT_EQ(std::string(f.interiorWallCode), c.wantInterior);
        EXPECT_EQ(std::string(f.floorAboveCode), c.wantAbove);
        EXPECT_EQ(std::string(f.ponyWallCode), c.wantPony);
        EXPECT_EQ(std::string(f.lintelLabel), "Lintel 1");
        EXPECT_EQ(f.exteriorWallType, c.wantExterior);
        EXPECT_EQ(types, (std::vector<int>{c.wantInteriorType, 16, 17}));
    }
}
