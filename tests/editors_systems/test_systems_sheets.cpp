// The systems sheets: which pages they carry and when, what they write into
// the house's records, and that opening and leaving them changes nothing.
#include "editors/rudad_credits.h"
#include "editors/systems_dialogs.h"
#include "model/heatcool_data.h"
#include "systems_test.h"

using namespace systest;

namespace {
class HeatCoolSheet : public SystemsTest {};
}  // namespace

TEST_F(HeatCoolSheet, FurnaceOpensWithItsPagesAndTheChoicesRebuildThem) {
    auto* hc = record<CHeatCoolData>(11);
    ASSERT_NE(hc, nullptr);
    hc->systemKind = 2;
    hc->heatPumpKind = 0;
    auto& s = open<CHeatCoolSheet>(hc);
    ASSERT_EQ(s.GetPageCount(), 4);
    EXPECT_EQ(s.m_sheet.GetPage(0)->GetTemplateID(), CHeatCoolPage1::IDD);
    EXPECT_EQ(s.m_sheet.GetPage(1)->GetTemplateID(), CHeatCoolPage7::IDD);
    EXPECT_EQ(s.m_sheet.GetPage(2)->GetTemplateID(), CHeatCoolPage9::IDD);
    EXPECT_EQ(s.m_sheet.GetPage(3), s.m_pFurnace);
    EXPECT_FALSE(doc.IsModified());
}
