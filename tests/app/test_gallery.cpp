#include "test_common.h"

#include "controls/gallery.h"

#include "app_fixture.h"

using namespace app;

namespace {

class Gallery : public apptest::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        std::string err;
        ASSERT_TRUE(dv::load_program_resources(RUVOVAR_SOURCE_DIR "/data/resources", &err)) << err;
    }
};

// The controls a dialog's members stand for keep their own drawing kind
// when they take the template's place: the findings wrap, the list draws
// its codes in colour.
TEST_F(Gallery, MembersTakeTheTemplatesControlsAndKeepTheirKind) {
    GalleryDialog g;
    ASSERT_TRUE(g.Create());
    EXPECT_EQ(g.GetDlgItem(IDC_GAL_FINDINGS), &g.m_findings);
    EXPECT_TRUE(g.m_findings.IsVariableHeight());
    EXPECT_GT(g.m_findings.GetItemHeight(0), 13);  // the long finding wraps
    EXPECT_EQ(g.m_findings.GetItemHeight(1), 13);
    EXPECT_TRUE(g.m_list.IsOwnerDraw());
    EXPECT_EQ(g.m_list.PaintItem(2, false).text_color, dv::RGB(255, 0, 0));
    EXPECT_EQ(g.m_list.GetCount(), 5);
    EXPECT_EQ(dv::CWnd::GetFocus(), &g.m_number);
    EXPECT_EQ(g.GetDlgItemText(IDC_GAL_SPINVALUE), "5");
}

TEST_F(Gallery, SheetMakesItsSecondPageWhenShown) {
    GallerySheet s;
    ASSERT_TRUE(s.Create(nullptr, dv::WS_VISIBLE));
    EXPECT_TRUE(s.m_page1.IsWindow());
    EXPECT_FALSE(s.m_page2.IsWindow());
    EXPECT_EQ(s.m_page1.m_area.GetWindowText(), "148.50");
    EXPECT_FALSE(s.m_page1.GetDlgItem(IDC_PG1_LOW)->IsWindowEnabled());  // heated: the low field is off
    ASSERT_TRUE(s.SetActivePage(1));
    EXPECT_TRUE(s.m_page2.IsWindow());
    EXPECT_EQ(s.m_page2.m_list.GetCount(), 5);
}

}  // namespace
