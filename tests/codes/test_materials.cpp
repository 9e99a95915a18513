// The material table lookup, and the constant tables the construction-code
// routines read (digit table, material table, group pointers, lintel
// heights, section slots, unit factors), checked against an independent
// transcription.
#include "test_common.h"

#include "support.h"

using namespace qor;
using namespace codetest;

namespace {

// Adds nothing to CodesTest; it only makes these tests report under their own suite name.
class Materials : public CodesTest {};

// One MLVAL call. The thickness argument works in both directions: a code with a standard
// thickness overwrites the caller's value (304.8 becomes 300 for MLA27), and other codes must hand
// the preset back unchanged.
struct MlvalCase {
    const char* code;
    float rsi;        // expected RSI per mm
    float preset;     // thickness passed in
    float thickness;  // thickness expected back
};

TEST_F(Materials, LooksUpCodesAndStandardThicknesses) {
    // A code resolves to a position: the group letter's offset (MLBPTR) plus the subgroup digit
    // picks an MLPTRS base, then item + 1 is added. For MLB05 that is 5 + 0 = 5, base 35, position
    // 35 + 5 + 1 = 41, the same as MLA55. Unknown codes give 0.000001, not 0, and keep the preset
    // thickness.
    const MlvalCase cases[] = {
        {"MLA17   ", 0.011f, 12.5f, 12.5f},      // no standard thickness: left alone
        {"MLA27   ", 0.00075f, 304.8f, 300},     // standard thickness replaces the caller's
        {"MLA26   ", 0.000975f, 0, 200},
        {"MLA2C   ", 0.00693f, 0, 254},
        {"MLA2D   ", 0.00071f, 7, 7},            // first code past the solid ones
        {"MLC15   ", 0.0085f, 0, 0},
        {"MLC16   ", 0.009f, 0, 0},              // last material (position 96)
        {"MLB33   ", 0.0277f, 0, 0},
        {"MLA10   ", 0.00173f, 0, 0},            // position 1
        {"MLA19   ", 0.00076f, 0, 0},            // runs on into MLA20
        {"MLB05   ", 0.00056f, 0, 0},            // group B, subgroup 0 = MLA5x
        {"MLA55   ", 0.00056f, 0, 0},
        {"MLA2    ", 0.0085f, 0, 0},             // blank item: last of MLA1x
        {"MLB 0   ", 0.007f, 0, 0},              // blank subgroup with B: MLA4x
        {"MLC17   ", 0.000001f, 5, 5},           // position 97: beyond the table
        {"mla17   ", 0.000001f, 5, 5},           // lower case
        {"MLD10   ", 0.000001f, 5, 5},           // group letter D
        {"ML 10   ", 0.000001f, 5, 5},
        {"MLA1    ", 0.000001f, 5, 5},           // table position 0
        {"MLA 0   ", 0.000001f, 5, 5},           // subgroup -1
        {"UserDef ", 0.000001f, 5, 5},
        {"        ", 0.000001f, 5, 5},
    };
    for (const auto& c : cases) {
        // No case expects -1, so a lookup that leaves rsi unset fails.
        rt::real4 rsi = -1, t = c.preset;
        MLVAL(c.code, rsi, t);
        EXPECT_FLOAT_EQ(rsi, c.rsi) << c.code;
        EXPECT_FLOAT_EQ(t, c.thickness) << c.code;
    }
}

TEST_F(Materials, LogsTheTableSizeOnceAndEveryCodeNotFound) {
    boot_with_log();
    rt::real4 rsi = 0, t = 0;
    MLVAL("MLA17   ", rsi, t);
    MLVAL("MLB33   ", rsi, t);
    // The position logged for this code is 89 + 7 + 1 = 97, one past the last material.
    MLVAL("MLC17", rsi, t);  // a short field is read as if blank-padded
    EXPECT_FLOAT_EQ(rsi, 0.000001f);
    const std::string log = log_text();
    const std::string count_line = " Max # of Material Codes =  96";
    EXPECT_NE(log.find(count_line), std::string::npos) << log;
    // Equal first and last matches mean the line occurs exactly once across three lookups. The
    // check above is needed as well, because both searches would also agree if the line were
    // absent.
    EXPECT_EQ(log.find(count_line), log.rfind(count_line));
    EXPECT_NE(log.find(" Material Code ?? =MLC17    97"), std::string::npos) << log;
    // An unknown material goes to the log only and raises no message box.
    EXPECT_EQ(boxes(), 0);
}

// The digit table: entry, material code, thickness (mm).
struct DigitRow {
    int e;
    const char* code;
    float t;
};
// Entries run from 1 to 85 without a gap; the test below covers 86 to 128 separately. A thickness
// of 0 is real table data here, not an omitted value.
constexpr DigitRow kDigitTable[] = {
    {1, "MLA41", 19},    {2, "MLA44", 10},    {3, "MLA45", 10},    {4, "MLA22", 101.6f}, {5, "MLA2D", 12.7f},
    {6, "MLA2E", 12.7f}, {7, "MLA2F", 152.4f}, {8, "MLA17", 9.5f},  {9, "MLA17", 11.1f}, {10, "MLA17", 15.9f},
    {11, "MLA14", 9.5f}, {12, "MLA14", 12.7f}, {13, "MLA14", 15.5f}, {14, "MLA14", 18.5f}, {15, "MLA15", 9.5f},
    {16, "MLA15", 11.1f}, {17, "MLA11", 9.5f}, {18, "MLA11", 12.7f}, {19, "MLA23", 50.8f}, {20, "MLB32", 50.8f},
    {21, "MLB33", 38.1f}, {22, "MLB33", 76.2f}, {23, "MLB34", 19},  {24, "MLB34", 38.1f}, {25, "MLB34", 63.5f},
    {26, "MLB30", 25.4f}, {27, "MLB35", 19},  {28, "SameA", 0},    {29, "MLB33", 50.8f}, {30, "MLB34", 25.4f},
    {31, "MLB33", 25.4f}, {32, "MLB10", 65},  {33, "MLB13", 89},   {34, "MLB15", 152},  {35, "MLB16", 140},
    {36, "MLB17", 202},  {37, "MLB22", 148},  {38, "MLB22", 207},  {39, "MLB22", 380},  {40, "MLB22", 0},
    {41, "MLB23", 0},    {42, "MLB21", 191},  {43, "MLB21", 265},  {44, "MLB21", 483},  {45, "MLB21", 0},
    {46, "MLB44", 0},    {47, "MLB44", 89},   {48, "MLB44", 140},  {49, "MLB44", 177.8f}, {50, "MLB1E", 280},
    {51, "MLB1F", 72},   {52, "MLB1G", 241},  {53, "MLB26", 0},    {54, "MLB29", 0},    {55, "MLB27", 0},
    {56, "MLB24", 0},    {57, "MLB28", 0},    {58, "MLB32", 0},    {59, "MLB33", 0},    {60, "MLB34", 0},
    {61, "MLA11", 12.7f}, {62, "MLC15", 19},  {63, "MLB10", 6.5f}, {64, "MLA57", 3},    {65, "MLA57", 3},
    {66, "MLA56", 19},   {67, "MLA56", 19},   {68, "MLA52", 12.7f}, {69, "MLA5B", 25.4f}, {70, "MLA23", 76.2f},
    {71, "MLA23", 203.2f}, {72, "MLA23", 304.8f}, {73, "MLA26", 200}, {74, "MLA27", 304.8f}, {75, "MLA2C", 254},
    {76, "MLA23", 203.2f}, {77, "MLA23", 139.7f}, {78, "MLA23", 159}, {79, "MLA59", 304.8f}, {80, "MLA5A", 152.4f},
    {81, "MLA59", 254},  {82, "MLA59", 406.4f}, {83, "MLA2F", 609.6f}, {84, "MLA5A", 101.6f}, {85, "MLA22", 101.6f},
};

TEST_F(Materials, DigitTableAndGroupBasesAreTheConstantData) {
    for (const auto& r : kDigitTable) {
        EXPECT_EQ(CONDATC.MLNAME(r.e).str(), r.code) << "entry " << r.e;
        EXPECT_FLOAT_EQ(CONDAT.LAYTHK(r.e), r.t) << "entry " << r.e;
    }
    // The tail behind the last entry must stay blank and exactly zero, so a row added to the table
    // has to be added to the transcription too.
    for (int e = 86; e <= 128; ++e) {
        EXPECT_TRUE(CONDATC.MLNAME(e).is_blank()) << "entry " << e;
        EXPECT_EQ(CONDAT.LAYTHK(e), 0.0f) << "entry " << e;
    }
    // Each base from the second to the seventh is the number of entries before its group: base 7
    // means that group starts at entry 8 (MLA17). The 85 equals the last filled entry, and the
    // eighth base is 0.
    const int bases[8] = {0, 7, 19, 31, 60, 69, 85, 0};
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(CONDAT.LAYPTR(k), bases[k - 1]) << k;
    // A code character is worth its place in this string counted from 0, so 'C' is 12 and 'V', the
    // last, is 31.
    EXPECT_EQ(CTLCHR.CODALF.str(), "0123456789ABCDEFGHIJKLMNOPQRSTUV");
}

TEST_F(Materials, MaterialTableHoldsEveryMaterialOfTheSubgroups) {
    // Each subgroup's codes in item order; the canonical code of position n
    // must give exactly the transcribed value, and the table must end at 96.
    const struct {
        const char* prefix;
        // List lengths matter as much as the values: 9 + 16 + 3 + 7 + 12 + 17 + 10 + 10 + 5 + 7 =
        // 96. One value too few or too many shifts every later position.
        std::initializer_list<float> values;
    } groups[] = {
        {"MLA1", {0.00173f, 0.0062f, 0.00866f, 0.0095f, 0.0087f, 0.0165f, 0.015f, 0.011f, 0.0085f}},
        {"MLA2", {0.00076f, 0.00113f, 0.00151f, 0.00058f, 0.0013f, 0.0069f, 0.000975f, 0.00075f, 0.001357f, 0.001105f,
                  0.002857f, 0.002684f, 0.00693f, 0.00071f, 0.00069f, 0.00058f}},
        {"MLA3", {0.01417f, 0.0125f, 0.015f}},
        {"MLA4", {0.007f, 0.009473f, 0.010909f, 0.0107f, 0.011f, 0.032f, 0.025f}},
        {"MLA5", {0.0005f, 0.00125f, 0.02882f, 0.01779f, 0.00467f, 0.00056f, 0.00632f, 0.003f, 0.00018f, 0.0081f,
                  0.0081f, 0.0062f}},
        {"MLB1", {0.0217f, 0.02f, 0.02f, 0.0236f, 0.027f, 0.023f, 0.02764f, 0.0243f, 0.0243f, 0.02126f, 0.0243f,
                  0.0243f, 0.0217f, 0.02642f, 0.025f, 0.0236f, 0.02324f}},
        {"MLB2", {0.01832f, 0.0186f, 0.0237f, 0.0253f, 0.0144f, 0.0231f, 0.0169f, 0.0085f, 0.01005f, 0.017f}},
        {"MLB3", {0.0305f, 0.03f, 0.0257f, 0.0277f, 0.0347f, 0.0409f, 0.0305f, 0.0194f, 0.0182f, 0.0257f}},
        {"MLB4", {0.0409f, 0.02215f, 0.02615f, 0.0201f, 0.02496f}},
        {"MLC1", {0.00585f, 0.00585f, 0.0061f, 0.0063f, 0.00655f, 0.0085f, 0.009f}},
    };
    const std::string alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUV";
    // Runs on across the groups while item restarts at 0 in each, so the groups must stay in table
    // order.
    int position = 0;
    for (const auto& g : groups) {
        int item = 0;
        for (float v : g.values) {
            ++position;
            // Four prefix characters, one item character and three blanks fill the eight-column
            // code.
            const std::string code = std::string(g.prefix) + alphabet[std::size_t(item++)] + "   ";
            rt::real4 rsi = 0, t = 0;
            MLVAL(code, rsi, t);
            EXPECT_FLOAT_EQ(rsi, v) << code;
            // Compares the raw table as well, so an error in the data can be told from an error in
            // the lookup's arithmetic.
            EXPECT_FLOAT_EQ(CONDAT.RSIPMM(position), v) << "position " << position;
        }
    }
    EXPECT_EQ(position, 96);
    // These entries hold 0, whereas MLVAL returns 0.000001 for position 97.
    for (int p = 97; p <= 128; ++p) EXPECT_EQ(CONDAT.RSIPMM(p), 0.0f) << p;
    // In order these belong to positions 16 to 22: MLA26 gets 200, MLA27 gets 300 and MLA2C gets
    // 254. MLA2D, at position 23, has none.
    const float thick[7] = {200, 300, 140, 190, 140, 190, 254};
    for (int k = 1; k <= 7; ++k) EXPECT_FLOAT_EQ(CONDAT.THICKMM(k), thick[k - 1]);
    for (int k = 8; k <= 24; ++k) EXPECT_EQ(CONDAT.THICKMM(k), 0.0f);
    // Each base is the running total of the list lengths above, for example 9 + 16 = 25 for MLA3.
    const int mlptrs[10] = {0, 9, 25, 28, 35, 47, 64, 74, 84, 89};
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(CONDAT.MLPTRS(k), mlptrs[k - 1]);
    // Offsets for group letters A, B and C. MLB1 takes MLPTRS entry 5 + 1 = 6, base 47, so MLB10
    // is position 48.
    EXPECT_EQ(CONDAT.MLBPTR(1), 0);
    EXPECT_EQ(CONDAT.MLBPTR(2), 5);
    EXPECT_EQ(CONDAT.MLBPTR(3), 9);
}

TEST_F(Materials, LintelSectionAndUnitTablesAreTheConstantData) {
    // The first subscript of T92312A selects width or height and the second the pair, so 560 goes
    // with 0.14.
    const float widths[4] = {560, 1400, 1960, 2240}, heights[4] = {0.14f, 0.184f, 0.235f, 0.286f};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_FLOAT_EQ(CONDAT.T92312A(1, k), widths[k - 1]);
        EXPECT_FLOAT_EQ(CONDAT.T92312A(2, k), heights[k - 1]);
    }
    // Types without a slot hold 0. Slot 6 is assigned to no type.
    const int locsec[17] = {1, 0, 0, 2, 0, 3, 4, 5, 0, 0, 0, 7, 8, 0, 0, 9, 10};
    for (int t = 1; t <= 17; ++t) EXPECT_EQ(CONDAT.LOCSEC(t), locsec[t - 1]) << t;
    // The first two factors turn feet into metres and square feet into square metres (0.3048
    // squared is 0.09290304); the third turns RSI into the imperial R-value.
    EXPECT_FLOAT_EQ(CONDAT.CVRT(1, 1), 0.3048f);
    EXPECT_FLOAT_EQ(CONDAT.CVRT(1, 2), 0.09290304f);
    EXPECT_FLOAT_EQ(CONDAT.CVRT(2, 4), 5.678263f);
}

TEST(CodeAlphabet, DigitValuesAndFixedColumnReads) {
    using namespace qor::codes_detail;
    EXPECT_EQ(digit_value('0'), 0);
    EXPECT_EQ(digit_value('9'), 9);
    EXPECT_EQ(digit_value('A'), 10);
    EXPECT_EQ(digit_value('V'), 31);
    // Letters past 'V' and lower case count as no digit, like a blank. The -1 still enters the
    // position sum: "MLA2" with a blank item gives 9 - 1 + 1 = 9, the last MLA1x material. The
    // character is printed as a number because a blank or NUL would not show.
    for (char c : {'W', 'Z', 'a', ' ', '-', '\0'}) EXPECT_EQ(digit_value(c), -1) << int(c);

    const struct {
        const char* text;
        // Columns count from 1 and both ends are included: 4 to 6 of the first text is " 38".
        int first, last;
        bool ok;
        // Compared only when ok is true; what a failed read leaves behind is not tested.
        float value;
    } reals[] = {
        {"0:  38 x  89 - 2x4", 4, 6, true, 38},  {"0:  38 x  89 - 2x4", 9, 12, true, 89},
        {"1: RSI  2.10 - batt", 8, 12, true, 2.1f}, {"   3 5", 4, 7, true, 35},  // inner blanks skipped
        {"      ", 1, 6, true, 0},                 {"  -1.5E1", 1, 8, true, -15},
        {"  1.5D2", 1, 7, true, 150},              {"   +.5", 1, 6, true, 0.5f},
        {"0 - none", 4, 6, false, 0},              {"FATAL ERROR in GETTGL", 4, 6, false, 0},
        {"12x4", 1, 4, false, 0},                  {"  .  ", 1, 5, false, 0},
        {"ab", 5, 8, true, 0},  // columns beyond the text are blank
    };
    for (const auto& c : reals) {
        // No case expects -99, so a successful read that stores nothing is caught, also for blank
        // fields, which must yield 0.
        float v = -99;
        EXPECT_EQ(read_fixed_number(c.text, c.first, c.last, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_FLOAT_EQ(v, c.value) << c.text;
        }
    }
    int n = -1;
    // Only columns 1 and 2 count; the later digits must not leak in.
    EXPECT_TRUE(read_fixed_integer(" 7 5 1", 1, 2, n));
    EXPECT_EQ(n, 7);
    EXPECT_TRUE(read_fixed_integer("7 ", 1, 2, n));  // a digit in either column of its field
    EXPECT_EQ(n, 7);
    // n still holds 7 here, so this shows that a blank field succeeds and actually stores 0.
    EXPECT_TRUE(read_fixed_integer("  ", 1, 2, n));
    EXPECT_EQ(n, 0);
    EXPECT_FALSE(read_fixed_integer(" x", 1, 2, n));
    // A sign without a digit is an error, unlike an entirely blank field.
    EXPECT_FALSE(read_fixed_integer(" -", 1, 2, n));
}

}  // namespace
