// Wizard answers shared by the builder tests: a metric one-storey detached
// house on a slab at station 1, with the bungalow record of the bundled
// structure default library transferred.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "qor/quickentry.h"
#include "zezideda/transfer.h"

inline void bungalow_answers(const std::filesystem::path& bundled) {
    using namespace qor;
    CString key("Bungalow");
    const std::string lib = (bundled / "Dat" / "Vovad.ero").string();
    ASSERT_EQ(TransferLibraryRCDtoCMN(CString(lib), key, 1985), 1);
    auto& I = WIZARD.IWIZARD;
    I(1) = 1, I(2) = 1, I(3) = 3, I(4) = 1, I(5) = 1, I(6) = 0, I(7) = 1, I(8) = 10, I(9) = 1, I(10) = 2;
    I(11) = 2, I(12) = 3, I(13) = 2, I(14) = 2, I(16) = 4, I(17) = 1, I(22) = 2, I(23) = 1985, I(24) = 1;
    I(25) = 2, I(26) = 2;
    WIZARD.RWIZARD(1) = 12, WIZARD.RWIZARD(2) = 9;
}
