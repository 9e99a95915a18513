// The report as a person reads it: the marker column interpreted, nothing
// of it left, and a heading's underline as long as the heading reads.
#include "test_common.h"

#include <gtest/gtest.h>

#include <string>

#include "qor/report/readable.h"

namespace {

TEST(ReadableReport, MarkersBecomeLayout) {
    const std::string marked =
        "REFERENCE\n"
        " DETAILED REPORT\n"
        "sHEAT LOSS BY ZONE\n"
        " Component      Gross\n"
        "pZone 1: main floors\n"
        " Ceilings       83.87   \n"
        "sHouse type: Single detached\n"
        "Concrete foundation walls\n"
        "\n"
        "\n"
        "sPERTES DE CHALEUR PAR ÉTAGE\n";
    const std::string expected =
        "REFERENCE\n"
        "DETAILED REPORT\n"
        "\n"
        "HEAT LOSS BY ZONE\n"
        "=================\n"
        "Component      Gross\n"
        "\n"
        "Zone 1: main floors\n"
        "Ceilings       83.87\n"
        "\n"
        "House type: Single detached\n"
        "Concrete foundation walls\n"
        "\n"
        "PERTES DE CHALEUR PAR ÉTAGE\n"
        "===========================\n";
    EXPECT_EQ(qor::readable_report(marked), expected);
}

// A unit label printed in a fixed-width field is closed up; the blanks move
// after it, so the figures stay in their columns.  Anything else in
// parentheses stays as it is.
TEST(ReadableReport, PaddedUnitLabelsAreClosedUp) {
    const struct {
        const char* line;
        const char* readable;
    } cases[] = {
        {" Heat supplied (MJ      )        12.0", "Heat supplied (MJ)              12.0"},
        {" Daily hot water (US gal  )      59.4", "Daily hot water (US gal)        59.4"},
        {" Oil         (gal     )   1.0 (L   )", "Oil         (gal)        1.0 (L)"},
        {" Weather (height in m       ): flat", "Weather (height in m)       : flat"},
        {" Air leakage (   MJ   ): house", "Air leakage (   MJ   ): house"},
        {" Space (  )  and (a  b ) and ((x ) )", "Space (  )  and (a  b ) and ((x)  )"},
        {" Open (MJ   and more", "Open (MJ   and more"},
    };
    for (const auto& c : cases) EXPECT_EQ(qor::readable_report(c.line), std::string(c.readable) + "\n") << c.line;
}

TEST(ReadableReport, EmptyStaysEmpty) { EXPECT_EQ(qor::readable_report(""), ""); }

}  // namespace
