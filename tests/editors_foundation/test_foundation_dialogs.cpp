// The configuration choosers and the section dialogs, headless.
#include "test_common.h"

#include "controls/foundation_config.h"
#include "editors/foundation_dialogs.h"
#include "docview/user_input.h"
#include "foundation_test.h"

using namespace fdntest;

namespace {
class BsmtWiz : public FoundationTest {};
class SlabWiz : public FoundationTest {};
class Sections : public FoundationTest {};

std::vector<std::string> rows(const app::CMultiLineListCtrl& l) {
    std::vector<std::string> r;
    for (int i = 0; i < l.GetItemCount(); ++i) r.push_back(l.GetItemText(i, 0));
    return r;
}
// Gives the first column of the selected row, or an empty string when no row is selected.
std::string selectedRow(const app::CMultiLineListCtrl& l) {
    const int i = l.GetNextSelected();
    return i < 0 ? std::string() : l.GetItemText(i, 0);
}
// Enters a value as a user would and leaves the edit, which is when the dialog takes it. The cast
// is unchecked, so the id has to belong to an edit.
void leave(dv::CDialog& d, unsigned id, const std::string& t) {
    auto* e = static_cast<dv::CEdit*>(d.GetDlgItem(id));
    dv::note_user_input(e);  // typed by the user
    e->OnSetFocus(nullptr);
    e->SetWindowText(t);
    e->OnKillFocus(nullptr);
}
bool okEnabled(dv::CDialog& d) { return d.GetDlgItem(dv::IDOK)->IsWindowEnabled(); }
// Gives the value attached to the chosen item, or -1 with no choice. It is not the position: once
// a list drops an entry, the item at position 5 can carry the value 6.
int dataOf(const dv::CComboBox& c) { return c.GetCurSel() < 0 ? -1 : static_cast<int>(c.GetItemData(c.GetCurSel())); }
}  // namespace

TEST_F(BsmtWiz, OpensOnTheCallersConfigurationAndEveryChangeWaitsForARow) {
    CBsmtWiz1 d(&frame);
    // The caller's choice is set before Create, which reads it to preselect the lists and the row.
    d.m_code = "BCIA", d.m_number = 4;
    ASSERT_TRUE(d.Create());
    EXPECT_EQ(dataOf(d.m_kind), 0);   // C
    // The code BCIA is taken apart into kind C, insulation IB and slab A, and its number 4 selects
    // the row.
    EXPECT_EQ(dataOf(d.m_insul), 4);  // IB
    EXPECT_EQ(d.m_insul.GetCurSel(), 4);
    EXPECT_EQ(dataOf(d.m_slab), 0);   // A
    EXPECT_EQ(d.m_code, "BCIA");
    EXPECT_EQ(selectedRow(d.m_list), "BCIA_4");
    EXPECT_EQ(d.m_list.GetItemText(d.m_list.GetNextSelected(), 1), "about BCIA_4");
    EXPECT_TRUE(okEnabled(d));

    d.m_kind.SelectFromUser(2);  // B: no NN, no CN
    EXPECT_EQ(d.m_insul.GetCount(), 5);
    // A change of kind rebuilds the rows and drops the selection. OK stays closed until a row is
    // picked, so the old number 4 cannot be confirmed together with a new code.
    EXPECT_FALSE(okEnabled(d));
    EXPECT_EQ(d.m_number, 4) << "the number waits for a row";
    d.m_kind.SelectFromUser(1);  // W: no CN
    EXPECT_EQ(d.m_insul.GetCount(), 6);
    d.m_insul.SelectFromUser(5);  // the seventh item, CB: no such code
    EXPECT_EQ(dataOf(d.m_insul), 6);
    // A combination without a code leaves the code empty and the list without rows, so there is
    // nothing OK could return.
    EXPECT_EQ(d.m_code, "");
    EXPECT_EQ(d.m_list.GetItemCount(), 0);
    EXPECT_FALSE(okEnabled(d));

    d.m_kind.SelectFromUser(0);
    d.m_insul.SelectFromUser(1);  // IN
    EXPECT_EQ(d.m_code, "BCIN");
    EXPECT_EQ(rows(d.m_list), (std::vector<std::string>{"BCIN_1", "BCIN_2", "BCIN_3", "BCIN_4"}));
    EXPECT_FALSE(okEnabled(d));
    // Rows count from 0, so row 2 is BCIN_3 and sets the number 3.
    d.m_list.ClickItem(2);
    EXPECT_EQ(d.m_number, 3);
    EXPECT_TRUE(okEnabled(d));
    // The keyboard has to move the number as the mouse does: End goes to the fourth row, Up back
    // to the third.
    d.OnListKeyDown(35);  // End
    EXPECT_EQ(d.m_number, 4);
    d.OnListKeyDown(38);  // Up
    EXPECT_EQ(d.m_number, 3);
}

TEST_F(BsmtWiz, ACodeWithoutChoicesTakesTheFirstItems) {
    CBsmtWiz1 d(&frame);
    d.m_code = "XY", d.m_number = 1;
    ASSERT_TRUE(d.Create());
    EXPECT_EQ(d.m_kind.GetCurSel(), 0);
    EXPECT_EQ(d.m_insul.GetCurSel(), 0);
    // Nothing in the lists matches "XY", so both fall back to their first items and the code is
    // written anew from them as BCNN, not left at the unknown value.
    EXPECT_EQ(d.m_code, "BCNN");
    EXPECT_FALSE(d.m_slab.IsWindowEnabled());
}

TEST_F(SlabWiz, OpensOnTheEntryAndNarrowsByItsAttributes) {
    CSlabWiz1 d(&frame);
    d.m_code = "SCB", d.m_number = 3;
    ASSERT_TRUE(d.Create());
    EXPECT_EQ(d.m_kind.GetCurSel(), 1);
    EXPECT_TRUE(d.m_part.IsWindowEnabled());
    EXPECT_EQ(selectedRow(d.m_list), "SCB_3");
    EXPECT_TRUE(okEnabled(d));
    // The first kind has no parts to choose from, so that list is emptied and closed, and the rows
    // are narrowed to the new code.
    d.m_kind.SelectFromUser(0);  // SCN
    EXPECT_EQ(d.m_part.GetCount(), 0);
    EXPECT_FALSE(d.m_part.IsWindowEnabled());
    EXPECT_EQ(d.m_code, "SCN");
    EXPECT_FALSE(okEnabled(d));
    for (int i = 0; i < d.m_list.GetItemCount(); ++i) {
        // The row's data leads back to the full configuration. Its second attribute has to be 0 in
        // every listed row, as this kind has no part.
        const app::CFoundationConfig& c = app::FindFoundationConfig(static_cast<int>(d.m_list.GetItemData(i)));
        EXPECT_EQ(c.m_nAttr[1], 0) << c.GetName();
    }
}

TEST_F(Sections, CombinedAndAddedResistances) {
    struct Case {
        bool added;
        int s1, s2, s3;
        float r1, r2, r3, base;
        const char* result;
    } cases[] = {
        // 1 / (0.5/2 + 0.3/1 + 0.2/4) = 1 / 0.6
        {false, 50, 30, 20, 2.0f, 1.0f, 4.0f, 0, "1.67"},
        // 1 / (1 / (2 + 1)) - 1
        {true, 100, 0, 0, 2.0f, 0, 0, 1.0f, "2.00"},
        // A section with a share and no RSI: no result.
        {false, 50, 50, 0, 2.0f, 0, 0, 0, "0.00"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CCompRSIDlg> d(c.added ? new CCompRsiDlgAddedIns(&frame) : new CCompRSIDlg(&frame));
        d->m_share[0] = c.s1, d->m_share[1] = c.s2, d->m_share[2] = c.s3;
        // The three shares add up to 100 in each case, so the fourth resistance, 9, must not
        // influence the result.
        d->m_rsi[0] = c.r1, d->m_rsi[1] = c.r2, d->m_rsi[2] = c.r3, d->m_rsi[3] = 9;
        d->m_base = c.base;
        ASSERT_TRUE(d->Create());
        // The resistance is the inverse of the sum of share over resistance: 0.25 + 0.3 + 0.05 =
        // 0.6 gives 1.67. For added insulation the base is added to each section first and taken
        // off the result. The last case shows 0.00 where a division by 0 would otherwise come up.
        EXPECT_EQ(d->GetDlgItemText(1047), c.result) << c.s1 << "/" << c.s2;
        EXPECT_EQ(d->GetDlgItemText(1412), "0");
    }
}

TEST_F(Sections, OkRefusesSharesAbove100MissingAndLowRsis) {
    CCompRSIDlg d(&frame);
    d.m_share[0] = 60, d.m_share[1] = 50;
    d.m_rsi[0] = 2, d.m_rsi[1] = 2;
    ASSERT_TRUE(d.Create());
    // The remainder is allowed to go negative on display: 100 - 60 - 50 = -10. The refusal comes
    // with OK.
    EXPECT_EQ(d.GetDlgItemText(1412), "-10");
    {
        // OK on the sections as they came is no entry: nothing checked,
        // nothing taken (the caller's record stays as it was).
        CCompRSIDlg untouched(&frame);
        untouched.m_share[0] = 60, untouched.m_share[1] = 50;
        ASSERT_TRUE(untouched.Create());
        untouched.OnOK();
        EXPECT_TRUE(shown().empty());
        EXPECT_TRUE(untouched.IsEnded());
        // OK on an unchanged dialog reports IDCANCEL, so the caller treats it as nothing entered.
        EXPECT_EQ(untouched.GetResult(), dv::IDCANCEL);
    }
    // Without this note the dialog d would also close unchecked, as the untouched one did.
    dv::note_user_input(d.GetDlgItem(1410));  // the shares as the user typed them
    d.OnOK();
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0], "Area exceeds 100%!  Adjust percentages.");
    EXPECT_FALSE(d.IsEnded());

    leave(d, 1410, "30");
    leave(d, 1411, "10");
    leave(d, 1472, "0");
    // The shares now fit within 100, so the check moves on to the resistances and names section 3,
    // whose value is 0.
    d.OnOK();
    EXPECT_EQ(shown().back(), std::string(FillNumbers(Text(6804), {3.0})));
    EXPECT_FALSE(d.IsEnded());
    // Section 3 low: an OK-only note, the dialog stays open.
    leave(d, 1472, "0.3");
    d.OnOK();
    EXPECT_EQ(shown().back(), std::string(FillNumbers(Text(6808), {3.0})));
    EXPECT_FALSE(d.IsEnded());
    // A resistance of 1.0 passes where 0.3 did not, and this time OK closes the dialog.
    leave(d, 1472, "1.0");
    d.OnOK();
    EXPECT_TRUE(d.IsEnded());

    // The added-insulation dialog makes no RSI checks.
    CCompRsiDlgAddedIns a(&frame);
    a.m_share[0] = 50, a.m_share[1] = 50;
    ASSERT_TRUE(a.Create());
    // shown() still holds the messages of the first dialog, so the count is compared and not
    // tested for being empty.
    const std::size_t before = shown().size();
    a.OnOK();
    EXPECT_TRUE(a.IsEnded());
    EXPECT_EQ(shown().size(), before);
}
