// A cumulative meter read twice on one day, the second reading lower (a
// reading mended on the spot), is no roll-over; the same lower reading a
// day later is one, past the highest index of the meter's digits.
#include "test_common.h"

#include <string>
#include <vector>

#include "reconcile_fixture.h"

namespace {

using MeterSameDay = rectest::ReconcileTest;

TEST_F(MeterSameDay, LowerSecondReadingOfTheDayIsNoRollOver) {
    boot_core();  // the notes are texts of the language files
    const std::string head = "meter Gas\nfuel 2\nunit 5\nkind 1\n";
    std::string why;
    std::vector<std::string> notes;
    ASSERT_TRUE(qor::read_meter_file(head + "2014-01-06 500\n2014-01-06 480\n2014-02-06 520\n", why, &notes)) << why;
    EXPECT_TRUE(notes.empty()) << notes.front();
    EXPECT_EQ(qor::METER01.MSPECS(1, 1), 3);

    notes.clear();
    ASSERT_TRUE(qor::read_meter_file(head + "2014-01-06 500\n2014-01-07 480\n", why, &notes)) << why;
    ASSERT_EQ(notes.size(), 1u);
    // 500 has three digits: the meter rolled over past 999.
    EXPECT_NE(notes[0].find("line 6: the reading 480 is below the one before (500)"), std::string::npos) << notes[0];
    EXPECT_NE(notes[0].find("past 999"), std::string::npos) << notes[0];

    // A kind-2 meter (amounts, not an index) is never a roll-over.
    notes.clear();
    ASSERT_TRUE(qor::read_meter_file("meter Tank\nfuel 3\nunit 6\nkind 2\n2014-01-06 500\n2014-01-07 480\n", why, &notes))
        << why;
    EXPECT_TRUE(notes.empty());
}

}  // namespace
