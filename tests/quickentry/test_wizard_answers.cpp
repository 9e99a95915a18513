// The wizard answers file reader.
#include <string>

#include "core_test.h"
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
