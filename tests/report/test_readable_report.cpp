// The report as a person reads it: the marker column interpreted, nothing
// of it left, and a heading's underline as long as the heading reads.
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

TEST(ReadableReport, EmptyStaysEmpty) { EXPECT_EQ(qor::readable_report(""), ""); }

}  // namespace
