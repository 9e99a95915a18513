// The user-defined code check and the wall-thickness estimates.
#include "test_common.h"

#include "envelope_support.h"

namespace {
using namespace envtest;

class UserCodes : public EnvelopeTest {
protected:
    // User code i with its text and layer count; every layer starts as an
    // insulation layer of the user's own values.
    static void code(int i, const std::string& text, int layers) {
        if (CODAT1.NUMUCD() < i) CODAT1.NUMUCD() = i;
        CODAT2.USTRCD(i) = text;
        CODAT1.NUMLAY(i) = rt::int16(layers);
        for (int l = 1; l <= 10; ++l) {
            CODAT1.UCODINT(i, l, 1) = 6;
            CODAT2.UCODID(i, l, 1) = "UserDef";
            CODAT2.UCODID(i, l, 2) = "UserDef";
            for (int k = 1; k <= 9; ++k) CODAT1.UCODREL(i, l, k) = 10;
        }
    }
    static rt::int32 chkudf() {
        rt::int32 st = -1;
        qor::CHKUDF(st);
        return st;
    }
};

TEST_F(UserCodes, KindsAndLayerTypes) {
    EXPECT_EQ(chkudf(), 0);  // no user codes
    code(1, "11Wall", 2);
    CODAT1.UCODINT(1, 1, 1) = 2;
    CODAT1.UCODINT(1, 1, 3) = 1;
    CODAT1.UCODINT(1, 2, 1) = 9;
    CODAT1.UCODINT(1, 5, 1) = 0;  // beyond the layer count: reset, not counted
    EXPECT_EQ(chkudf(), 1001);
    EXPECT_EQ(CODAT1.UCODINT(1, 2, 1), 1);
    EXPECT_EQ(CODAT1.UCODINT(1, 5, 1), 1);
    EXPECT_EQ(CODAT1.UCODINT(1, 1, 1), 2);
    EXPECT_EQ(boxes(), 0);

    code(2, "51Bad", 1);
    CODAT1.UCODINT(2, 1, 1) = 9;
    code(5, "10NotUser", 1);
    EXPECT_EQ(chkudf(), 3005);
    EXPECT_EQ(boxes(), 2);
    EXPECT_NE(box(0).find("51Bad"), std::string::npos) << box(0);
    EXPECT_EQ(CODAT1.UCODINT(2, 1, 1), 9);  // left as it is
    code(3, "21Skipped", 0);
    CODAT2.USTRCD(3) = "9";
    EXPECT_EQ(chkudf(), 3005);  // a code without layers is not looked at
}

TEST_F(UserCodes, StrappingFramingAndSteel) {
    // Strapping thinner than 0.009 mm: alert 491, nothing raised.
    code(1, "11Strap", 1);
    CODAT1.UCODINT(1, 1, 1) = 4;
    CODAT1.UCODREL(1, 1, 2) = 0.005f;
    CODAT1.UCODREL(1, 1, 1) = 0;
    EXPECT_EQ(chkudf(), 491);
    ASSERT_EQ(boxes(), 1);
    EXPECT_FLOAT_EQ(CODAT1.UCODREL(1, 1, 2), 0.005f);
    EXPECT_FLOAT_EQ(CODAT1.UCODREL(1, 1, 1), 0.000001f);

    // A framed layer with width 0 and a library material: the width is
    // raised silently, the resistivity comes from the material table.
    script.h.shown.clear();
    code(1, "11Frame", 1);
    CODAT1.UCODINT(1, 1, 1) = 2;
    CODAT1.UCODINT(1, 1, 3) = 1;
    CODAT1.UCODREL(1, 1, 3) = 0;
    CODAT2.UCODID(1, 1, 1) = "MLC15";
    EXPECT_EQ(chkudf(), 0);
    EXPECT_EQ(boxes(), 0);
    EXPECT_FLOAT_EQ(CODAT1.UCODREL(1, 1, 3), 0.0001f);
    EXPECT_FLOAT_EQ(CODAT1.UCODREL(1, 1, 1), 0.0085f);

    // Trusses without truss type (475); scissor trusses in a wall (498), not
    // in a ceiling, whose ridge board of 0 becomes 50.8.
    struct Case {
        const char* text;
        int truss, status;
    };
    for (const Case& c : {Case{"11Wall", 1, 475}, {"11Wall", 3, 498}, {"21Ceiling", 3, 0}}) {
        code(1, c.text, 1);
        CODAT1.UCODINT(1, 1, 1) = 2;
        CODAT1.UCODINT(1, 1, 3) = 2;
        CODAT1.UCODINT(1, 1, 4) = rt::int16(c.truss);
        CODAT1.UCODREL(1, 1, 8) = 0;
        EXPECT_EQ(chkudf(), c.status) << c.text << c.truss;
        EXPECT_FLOAT_EQ(CODAT1.UCODREL(1, 1, 8), c.text[0] == '2' ? 50.8f : 0.0f);
    }

    // Steel: gauge 3 of the list; no gauge and no thickness gives 443.
    code(1, "11Steel", 1);
    CODAT1.UCODINT(1, 1, 1) = 3;
    CODAT1.UCODINT(1, 1, 3) = 3;
    CODAT1.UCODINT(1, 1, 4) = 5;
    CODAT2.UCODID(1, 1, 1) = "MLC15";
    EXPECT_EQ(chkudf(), 0);
    EXPECT_FLOAT_EQ(CODAT1.UCODREL(1, 1, 7), 0.719f);
    EXPECT_TRUE(CODAT2.UCODID(1, 1, 1).is_blank());
    EXPECT_EQ(CODAT1.UCODINT(1, 1, 4), 1);
    EXPECT_EQ(CODAT1.UCODINT(1, 1, 3), 3);
    CODAT1.UCODINT(1, 1, 3) = 1;
    CODAT1.UCODREL(1, 1, 7) = 0;
    EXPECT_EQ(chkudf(), 443);
}

TEST_F(UserCodes, WallThicknesses) {
    rt::real4 t = 0;
    qor::MWALLTHICK("0000000000", t);
    EXPECT_FLOAT_EQ(t, 0.6f);
    qor::MWALLTHICK("11Unknown", t);
    EXPECT_FLOAT_EQ(t, 0.6f);
    // A user code: the sum of its layers.
    code(1, "11Mine", 3);
    CODAT1.UCODREL(1, 1, 2) = 13;
    CODAT1.UCODREL(1, 2, 2) = 89;
    CODAT1.UCODREL(1, 3, 2) = 13;
    qor::MWALLTHICK("11Mine", t);
    EXPECT_FLOAT_EQ(t, 0.115f);
    // A standard code: the sum of the layers its expansion gives.
    qor::MWALLTHICK("1000000000", t);
    rt::real4 sum = 0;
    for (int l = 1; l <= CODAT1.NUMLAY(32); ++l) sum += CODAT1.UCODREL(32, l, 2);
    EXPECT_GT(sum, 0);
    EXPECT_FLOAT_EQ(t, sum / 1000);

    foundation(1, 2, 1, 10, 10);
    BSMT96.RFNDATN(1, 15) = 3;
    PARM.IFNDFLAG(1, 4) = 0;
    qor::FWALLTHICK(1, t);
    EXPECT_FLOAT_EQ(t, 0.4f);
    PARM.IFNDFLAG(1, 4) = 1;
    qor::FWALLTHICK(1, t);
    EXPECT_FLOAT_EQ(t, 0.25f);
    // The resistance counts up to the model's RSI 5: 5 / 15 m at most.
    BSMT96.RFNDATN(1, 15) = 7;
    qor::FWALLTHICK(1, t);
    EXPECT_FLOAT_EQ(t, 0.05f + 5.0f / 15);
    BSMT96.RFNDATN(1, 15) = 4.5f;
    qor::FWALLTHICK(1, t);
    EXPECT_FLOAT_EQ(t, 0.05f + 0.3f);
    // A coded wall: its layers, in the share RSI 5 is of its resistance
    // past RSI 5.
    BSMT96C.CFND7(1) = "1002010";
    BSMT96.RFNDATN(1, 15) = 2;
    qor::FWALLTHICK(1, t);
    const rt::real4 layers = t - 0.05f;
    EXPECT_GT(layers, 0.05f);
    BSMT96.RFNDATN(1, 15) = 5;
    qor::FWALLTHICK(1, t);
    EXPECT_FLOAT_EQ(t, 0.05f + layers);
    BSMT96.RFNDATN(1, 15) = 10;
    qor::FWALLTHICK(1, t);
    EXPECT_FLOAT_EQ(t, 0.05f + layers / 2);
    BSMT96C.CFND7(1) = "0000000";

    // Characters 1, 2, 4, 5, 6 and 3 of the wall code go to places 3, 4, 5,
    // 6, 7 and 10; place 2 tells the kind of its first character.
    using qor::check_detail::basement_wall_code;
    EXPECT_EQ(basement_wall_code("8123456"), "1381345002");
    EXPECT_EQ(basement_wall_code("9123456"), "1391345002");
    EXPECT_EQ(basement_wall_code("0123456"), "1001345002");
    EXPECT_EQ(basement_wall_code("7123456"), "1271345002");
    EXPECT_EQ(basement_wall_code("1123456"), "1211345002");
}

}  // namespace
