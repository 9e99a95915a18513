// The wizard answers file reader.
#include <string>

#include "core_test.h"
#include "qor/blocks/all.h"
#include "qor/quickentry.h"

namespace {
using namespace qor;

class WizardAnswersFile : public coretest::CoreTest {};

TEST_F(WizardAnswersFile, ReadsLinesAndRefusesBadOnes) {
    WizardAnswers a =
        read_wizard_answers("# comment\r\n\nlibrary Row house | 1970\nname  Our row house \ni 5 4\nr 2 9.5\n");
    EXPECT_EQ(a.error, "");
    EXPECT_EQ(a.name, "Our row house");
    EXPECT_EQ(a.key, "Row house");
    EXPECT_EQ(a.number, 1970);
    EXPECT_EQ(WIZARD.IWIZARD(5), 4);
    EXPECT_FLOAT_EQ(WIZARD.RWIZARD(2), 9.5f);
    for (const char* bad : {"i 33 1\n", "r 0 1\n", "i 5 x\n", "r 2 1e40\n", "i 5 1 2\n", "library Bungalow\n",
                            "library |1985\n", "house 1\n", "i 5\n", "name\n",
                            "name 1234567890123456789012345678901\n"}) {
        a = read_wizard_answers(std::string("i 1 7\n") + bad);
        EXPECT_NE(a.error, "") << bad;
        EXPECT_EQ(a.error.rfind("line 2", 0), 0u) << bad;
        EXPECT_EQ(WIZARD.IWIZARD(1), 0) << "nothing is kept after a bad line";
        EXPECT_EQ(a.name, "") << bad;
    }
}

}  // namespace

// A name is counted in letters, not in bytes: 30 letters of two bytes
// each are a name, 31 are not, and a text that is not UTF-8 is none.
TEST_F(WizardAnswersFile, ANameIsCountedInLetters) {
    std::string thirty;
    for (int k = 0; k < 30; ++k) thirty += "\xC3\xA9";  // e acute
    WizardAnswers a = read_wizard_answers("name " + thirty + "\n");
    EXPECT_EQ(a.error, "");
    EXPECT_EQ(a.name, thirty);
    EXPECT_NE(read_wizard_answers("name " + thirty + "\xC3\xA9\n").error, "");
    EXPECT_NE(read_wizard_answers("name caf\xE9\n").error, "");
}

// Answers of which no house that calculates is built are refused with the
// line and the element named; the same answers otherwise build.
TEST_F(WizardAnswersFile, AnswersNoWorkingHouseIsBuiltOfAreRefused) {
    CONDAT.NUMDHW(2) = 11;
    const std::string base = "library Bungalow|1985\ni 7 1\ni 6 3\ni 8 2\ni 13 2\ni 14 11\ni 22 1\ni 26 2\nr 1 12\nr 2 9\n";
    struct Case {
        const char* from;
        const char* to;
        const char* named;
        int line;
    };
    const Case cases[] = {
        {"i 26 2", "i 26 6", "(i 26)", 8},  {"i 13 2", "i 13 6", "(i 13)", 5},
        {"i 14 11", "i 14 12", "(i 14)", 6}, {"i 7 1", "i 7 2", "(i 6)", 3},
        {"i 7 1", "i 7 4", "(i 6)", 3},      {"i 8 2", "i 8 3", "(i 22 1)", 7},
        {"i 8 2", "i 8 10", "(i 22 1)", 7},
    };
    WizardAnswers a = read_wizard_answers(base);
    ASSERT_EQ(a.error, "");
    EXPECT_EQ(check_wizard_answers(a, 33), "");
    for (const Case& c : cases) {
        std::string text = base;
        text.replace(text.find(c.from), std::string(c.from).size(), c.to);
        a = read_wizard_answers(text);
        ASSERT_EQ(a.error, "") << c.to;
        const std::string why = check_wizard_answers(a, 33);
        EXPECT_EQ(why.rfind("line " + std::to_string(c.line) + ":", 0), 0u) << c.to << ": " << why;
        EXPECT_NE(why.find(c.named), std::string::npos) << c.to << ": " << why;
    }
    // A house built whose house file's check finds an error: the program
    // mode of the standard, or the window distribution, is named.
    a = read_wizard_answers(base + "i 10 7\n");
    WIZARD.IWIZARD(26) = 3;
    EXPECT_EQ(wizard_house_refusal(a, ""), "");
    EXPECT_EQ(wizard_house_refusal(a, "No hot water system meets the standard.").rfind("line 8: program mode (i 26) 3", 0),
              0u);
    WIZARD.IWIZARD(26) = 1;
    EXPECT_EQ(wizard_house_refusal(a, "Wall \"W\": its area (2) is smaller than the area of its doors and windows (3).")
                  .rfind("line 11: window distribution (i 10) 7", 0),
              0u);
}
