// Standard code expansion: the layer lists of standard construction codes,
// the reset of the slot, and the fallbacks of unreadable list texts.
#include "test_common.h"

#include <vector>

#include "support.h"

using namespace qor;
using namespace codetest;

namespace {

class Genlay : public CodesTest {
protected:
    void SetUp() override {
        CodesTest::SetUp();
        boot_bundled();
    }
};

// One expected layer: kind, first material, thickness (mm).
struct L {
    int kind;
    const char* id1;
    float r2;
};

void expect_layers(int s, const std::string& code, const std::vector<L>& want) {
    ASSERT_EQ(CODAT1.NUMLAY(s), int(want.size())) << code;
    for (std::size_t j = 0; j < want.size(); ++j) {
        const Layer l{s, int(j) + 1};
        EXPECT_EQ(l.kind(), want[j].kind) << code << " layer " << j + 1;
        EXPECT_EQ(l.id(1), (std::string(want[j].id1) + "        ").substr(0, 8)) << code << " layer " << j + 1;
        EXPECT_FLOAT_EQ(l.r(2), want[j].r2) << code << " layer " << j + 1;
    }
}

TEST_F(Genlay, ExpandsStandardCodesInBuildOrder) {
    const struct {
        const char* code;
        std::vector<L> layers;
    } cases[] = {
        // Brick veneer (position 9 = 4) adds its air space; 38 x 89 studs, empty cavity.
        {"1000000040", {{5, "MLA22", 101.6f}, {5, "MLA30", 12}, {2, "MLC15", 89}}},
        // A ceiling's air space is MLA31; sheathing, continuous insulation, structure.
        {"2000010140", {{5, "MLA22", 101.6f}, {5, "MLA31", 12}, {5, "MLA17", 9.5f}, {6, "MLB32", 50.8f}, {2, "MLC15", 89}}},
        // Position 7 = 5: gypsum board then hardboard.
        {"1000005000", {{2, "MLC15", 89}, {5, "MLA11", 12.7f}, {5, "MLA57", 3}}},
        // Type 4, position 9 = 3: strapping with fill and gypsum first, as an inner face.
        {"4000000030", {{4, "MLC15", 64}, {5, "MLA11", 12.7f}, {2, "MLC15", 89}}},
        // Floor branch: continuous insulation, the position-10 sheet and insulation, joists, sheathing.
        {"3000210502", {{6, "MLB32", 50.8f}, {5, "MLA17", 6.35f}, {6, "MLB13", 89}, {2, "MLC15", 89}, {5, "MLA14", 12.7f}}},
        // Position 6 = 9 takes the position-5 material; with position 5 = 0 it adds nothing.
        {"1000290000", {{6, "MLB13", 89}, {2, "MLC15", 89}}},
        {"1000090000", {{2, "MLC15", 89}}},
        // A lower-case letter in a material position adds no layer.
        {"10000000a0", {{2, "MLC15", 89}}},
        // Solid structure k = 16: veneer, air layer, veneer again, no furring.
        {"16F0000000", {{5, "MLA22", 101.6f}, {5, "MLA30", 11.9f}, {5, "MLA22", 101.6f}}},
        // Solid wall with furring but no insulation: the furring cavity holds air.
        {"1641000000", {{5, "MLA27", 304.8f}, {2, "MLC15", 19}}},
        // Solid k = 8: two foam layers behind the concrete.
        {"1670000000", {{5, "MLA23", 139.7f}, {6, "MLB33", 65}, {6, "MLB33", 50}}},
        // Fixed build-up 7, k = 2: frame, foam, frame.
        {"1710000000", {{2, "MLC15", 38}, {6, "MLB32", 63.5f}, {2, "MLC15", 38}}},
        // Structure types above 8 add no structure.
        {"1900000000", {}},
    };
    for (const auto& c : cases) {
        GENLAY(32, code32(c.code));
        expect_layers(32, c.code, c.layers);
    }
    // Details of two of them: the furring cavity's air and the MLA27 layer
    // keeping its table thickness although the material has a standard one.
    GENLAY(32, code32("1641000000"));
    EXPECT_EQ(Layer({32, 2}).id(2), "MLA30   ");
    EXPECT_FLOAT_EQ(Layer({32, 2}).r(6), 19);
    EXPECT_FLOAT_EQ(Layer({32, 2}).r(4), 600);
    EXPECT_FLOAT_EQ(Layer({32, 1}).r(1), 0.00075f);
    EXPECT_EQ(boxes(), 0);
}

TEST_F(Genlay, FramedLayersCarryMembersSpacingAndFill) {
    // Wall, 38 x 140 studs at 610 mm, MLB13 89 mm fill, framing details "1".
    GENLAY(32, code32("1011200001"));
    const Layer f{32, 1};
    EXPECT_EQ(f.kind(), 2);
    EXPECT_FLOAT_EQ(f.r(2), 140);
    EXPECT_FLOAT_EQ(f.r(3), 38);
    EXPECT_FLOAT_EQ(f.r(4), 610);
    EXPECT_EQ(f.id(2), "MLB13   ");
    EXPECT_FLOAT_EQ(f.r(5), 0.0236f);
    EXPECT_FLOAT_EQ(f.r(6), 89);  // the fill is thinner than the studs
    EXPECT_FLOAT_EQ(f.r(1), 0.0085f);
    EXPECT_EQ(f.i(3), -2);        // structure type 0: framing category -2
    for (int k = 5; k <= 7; ++k) EXPECT_EQ(f.i(k), 4);  // details digit + 3

    const struct {
        const char* code;
        float fill;
    } fills[] = {
        {"1080200000", 38},   // 89 mm fill in 38 mm members is cut
        {"2080200000", 89},   // ceilings keep their whole insulation
        {"1000900000", 89},   // a table thickness of 0 fills the member depth
    };
    for (const auto& c : fills) {
        GENLAY(32, code32(c.code));
        const int j = CODAT1.NUMLAY(32);
        EXPECT_FLOAT_EQ(Layer({32, j}).r(6), c.fill) << c.code;
    }

    // Engineered members: the framing grade follows the size digit.
    const int grades[10] = {3, 3, 2, 2, 4, 4, 4, 5, 5, 5};
    for (int d = 0; d <= 9; ++d) {
        GENLAY(32, code32(std::string("14") + char('0' + d) + "0000000"));
        EXPECT_EQ(Layer({32, 1}).i(3), 2);
        EXPECT_EQ(Layer({32, 1}).i(4), grades[d]) << d;
    }
}

TEST_F(Genlay, SteelFramingInTheGeneralAndFloorBranches) {
    GENLAY(32, code32("1300000001"));
    Layer w{32, 1};
    EXPECT_EQ(w.kind(), 3);
    EXPECT_EQ(w.i(3), 4);
    EXPECT_FLOAT_EQ(w.r(7), 1.0f);
    EXPECT_FLOAT_EQ(w.r(2), 92);
    EXPECT_FLOAT_EQ(w.r(3), 41);
    EXPECT_EQ(w.id(1), "        ");
    EXPECT_EQ(w.r(1), 0.0f);
    EXPECT_EQ(w.i(5), 4);

    GENLAY(32, code32("3300000000"));
    Layer f{32, 1};
    EXPECT_EQ(f.kind(), 3);
    EXPECT_EQ(f.i(3), 3);
    EXPECT_FLOAT_EQ(f.r(7), 0.85f);
    for (int k = 5; k <= 7; ++k) EXPECT_EQ(f.i(k), 1);
}

TEST_F(Genlay, PanelThicknessFollowsThePanelRsiOfItsList) {
    // Structure type 8 with position 5 = 3: MLB15, whose list item reads RSI 3.50.
    rt::int32 list = 406, item = 4;
    GETTGL(list, item, rt::TextRef(REPTCHC.DUM64C));
    float panel = 0;
    ASSERT_TRUE(read_fixed_number(REPTCHC.DUM64C.view(), 8, 12, panel));
    EXPECT_FLOAT_EQ(panel, 3.5f);

    GENLAY(32, code32("1800300000"));
    ASSERT_EQ(numlay(32), 2);
    EXPECT_EQ(Layer({32, 1}).id(1), "MLA18   ");
    EXPECT_FLOAT_EQ(Layer({32, 1}).r(2), 38);
    const Layer p{32, 2};
    EXPECT_EQ(p.kind(), 2);
    EXPECT_EQ(p.id(2), "MLB15   ");
    EXPECT_NEAR(p.r(6), 3.5 / 0.023, 1e-3);
    EXPECT_FLOAT_EQ(p.r(2), p.r(6));
    EXPECT_FLOAT_EQ(p.r(3), 38);
    EXPECT_FLOAT_EQ(p.r(4), 600);
    EXPECT_EQ(p.i(5), 1);
}

TEST_F(Genlay, UnreadableMemberSizeFallsBackAfterMessage1066) {
    boot_with_log();
    // Position 2 = "1" sends the size to list 400, whose items hold names only.
    GENLAY(32, code32("1100000000"));
    const Layer f{32, 1};
    EXPECT_FLOAT_EQ(f.r(3), 38);
    EXPECT_FLOAT_EQ(f.r(2), 89);
    ASSERT_EQ(boxes(), 1);
    EXPECT_NE(last_box().find("1100000000: list  400, item  1 gives no member size"), std::string::npos)
        << last_box();
    EXPECT_NE(log_text().find("gives no member size"), std::string::npos);
}

TEST_F(Genlay, FurringFallbackAndTheSolidSanityCheck) {
    // Furring digit 6 asks for an item list 466 lacks: its first item holds
    // no size, so the furring is 38 x 89 after message 1067.
    GENLAY(32, code32("1646000000"));
    ASSERT_EQ(numlay(32), 2);
    EXPECT_FLOAT_EQ(Layer({32, 2}).r(3), 38);
    EXPECT_FLOAT_EQ(Layer({32, 2}).r(2), 89);
    EXPECT_EQ(Layer({32, 2}).id(2), "MLA30   ");
    ASSERT_EQ(boxes(), 1);
    EXPECT_NE(last_box().find("1646000000: list  466"), std::string::npos) << last_box();
    EXPECT_NE(last_box().find("gives no furring size"), std::string::npos) << last_box();

    // A solid structure beyond the table: a blank layer of no thickness,
    // the sanity-check message, and no furring.
    GENLAY(32, code32("16G1000000"));
    ASSERT_EQ(numlay(32), 1);
    EXPECT_EQ(Layer({32, 1}).id(1), "        ");
    EXPECT_EQ(Layer({32, 1}).r(2), 0.0f);
    EXPECT_FLOAT_EQ(Layer({32, 1}).r(1), 0.000001f);
    ASSERT_EQ(boxes(), 2);
    EXPECT_NE(last_box().find("GenLay failed sanity check => QorCore8 - No Framing Layer: This is a BUG 86 17"),
              std::string::npos)
        << last_box();
}

TEST_F(Genlay, EveryListThatNamesACodeDigitIsInTheLanguageFiles) {
    for (rt::int32 list : {399, 400, 401, 402, 403, 404, 405, 406, 407, 408, 409, 410, 411, 412, 465, 466, 467, 459, 468,
                           669, 521}) {
        rt::int32 count = 0;
        GETTGL(rt::int32(-list), count, rt::TextRef(REPTCHC.DUM64C));
        EXPECT_GT(count, 0) << list;
    }
    EXPECT_EQ(boxes(), 0);
}

TEST_F(Genlay, ReexpandingASlotResetsTheLayersBeyondTheNewList) {
    // The longest standard list: two outer layers, sheathing, continuous
    // insulation, four structure layers, two inner layers.
    GENLAY(5, code32("16F1015140"));
    expect_layers(5, "16F1015140",
                  {{5, "MLA22", 101.6f}, {5, "MLA30", 12}, {5, "MLA17", 9.5f}, {6, "MLB32", 50.8f},
                   {5, "MLA22", 101.6f}, {5, "MLA30", 11.9f}, {5, "MLA22", 101.6f}, {2, "MLC15", 19},
                   {5, "MLA11", 12.7f}, {5, "MLA57", 3}});
    const int numlay_32 = numlay(32);

    GENLAY(5, code32("1000000040"));
    EXPECT_EQ(numlay(5), 3);
    for (int j = 4; j <= 10; ++j) {
        const Layer l{5, j};
        for (int k = 1; k <= 8; ++k) EXPECT_EQ(l.i(k), 1) << j;
        for (int k = 1; k <= 9; ++k) EXPECT_EQ(l.r(k), 0.0f) << j;
        EXPECT_EQ(l.id(1), "        ");
        EXPECT_EQ(l.id(2), "        ");
    }
    EXPECT_EQ(numlay(32), numlay_32);  // only the named slot changes

    // A slot outside 1..32 is refused without writing anywhere.
    GENLAY(33, code32("1000000040"));
    GENLAY(0, code32("1000000040"));
    EXPECT_EQ(numlay(5), 3);
}

TEST_F(Genlay, DiagnosticsLinesFollowTheLevelOption) {
    boot_with_log();
    DEVICE.IODFLT(7) = 0;
    GENLAY(32, code32("1000010000"));
    DEVICE.IODFLT(7) = 7;
    GENLAY(32, code32("1000020000"));
    const std::string log = log_text();
    EXPECT_EQ(log.find("IL2 code -->MLB32"), std::string::npos);
    EXPECT_NE(log.find("IL2 code -->MLB33      0   1   38.10  0.02770"), std::string::npos) << log;
    EXPECT_NE(log.find("Layer list of code 1000020000:  2 layers in slot 32"), std::string::npos) << log;
}

}  // namespace
