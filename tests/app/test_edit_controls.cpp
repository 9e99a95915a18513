#include "test_common.h"

#include "controls/edit_controls.h"

#include "app_fixture.h"

using namespace app;

namespace {

const char* kDialog = R"(@dialog 100
caption|Edits
size|200|100
control|10|edit|5|5|50|12|tabstop|
control|11|edit|5|25|50|12|tabstop|
control|12|check|5|45|50|10|tabstop|Link
control|13|edit|60|45|50|12|tabstop|
control|14|edit|60|65|50|12|tabstop|
)";

class EditControls : public apptest::AppTest {
protected:
    dv::CDialog dlg{100};
    CNumericEdit num;
    void SetUp() override {
        AppTest::SetUp();
        apptest::register_text(kDialog);
        ASSERT_TRUE(dlg.Create());
        ASSERT_TRUE(num.SubclassDlgItem(10, &dlg));
    }
    // Types text into the numeric edit, then moves the focus to edit 11.
    void leave_with(const std::string& text) {
        num.SetFocus();
        num.SetWindowText(text);
        dlg.GetDlgItem(11)->SetFocus();
    }
};

TEST_F(EditControls, OutOfRangeEntryIsReplacedAndReported) {
    num.SetRangeInt(1, 9);
    leave_with("12");
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "This entry is out of range (min=1, max=9). (Suggestion min=1, max=9)");
    EXPECT_EQ(boxes()[0].buttons, ::host::Buttons::Ok);
    EXPECT_EQ(num.GetWindowText(), "9");
    EXPECT_EQ(services().m_bRangeWarning, 1);
    EXPECT_EQ(dv::CWnd::GetFocus(), &num);  // the focus came back
    // The next focus loss with a value in range clears the flag.
    leave_with("1");  // exactly the minimum
    EXPECT_EQ(services().m_bRangeWarning, 0);
    EXPECT_EQ(boxes().size(), 1u);
    EXPECT_EQ(CNumericEdit::s_pLastFocused, &num);
}

TEST_F(EditControls, SuggestionsReplaceOutOfRangeValues) {
    num.AllowNegative();
    num.SetRangeAndSuggestionInt(0, 100, 10, 50);
    leave_with("200");
    EXPECT_EQ(num.GetWindowText(), "50");
    leave_with("-5");
    EXPECT_EQ(num.GetWindowText(), "10");
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[1].text, "This entry is out of range (min=0, max=100). (Suggestion min=10, max=50)");
    // Decimals shape the four numbers of the message.
    num.SetDecimals(1);
    leave_with("100.5");
    EXPECT_EQ(boxes()[2].text, "This entry is out of range (min=0.0, max=100.0). (Suggestion min=10.0, max=50.0)");
    EXPECT_EQ(num.GetWindowText(), "50.0");
}

TEST_F(EditControls, ZeroRangeNeverWarns) {
    leave_with("99999");
    leave_with("-3");
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(services().m_bRangeWarning, 0);
}

TEST_F(EditControls, FormatDecimalsTruncatesAndPads) {
    num.SetDecimals(2);
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {{"", "0.00"}, {"12.345", "12.34"}, {".5", "0.50"}, {"7", "7.00"}, {"3.999", "3.99"}};
    for (auto& c : cases) {
        num.SetWindowText(c.in);
        num.FormatDecimals();
        EXPECT_EQ(num.GetWindowText(), c.out) << c.in;
    }
    num.SetReadOnly(true);
    num.SetWindowText("4");
    num.FormatDecimals();
    EXPECT_EQ(num.GetWindowText(), "4");
}

TEST_F(EditControls, KeystrokeFilter) {
    struct Case {
        const char* text;
        int start, end, decimals;
        bool negative;
        unsigned ch;
        bool accepted;
    } cases[] = {
        {"12.34", 5, 5, 2, false, '5', false},  // a third decimal
        {"12.34", 0, 0, 2, false, '5', true},   // the integer part
        {"12.3", 4, 4, 2, false, '4', true},    // the second decimal
        {"12.34", 3, 5, 2, false, '9', false},  // over selected full decimals: still refused
        {"12.34", 2, 5, 2, false, '9', true},   // the selection reaches over the '.' 
        {"12", 2, 2, 0, false, '.', false},     // no decimals
        {"12.5", 3, 4, 2, false, '.', false},   // the '.' outside the selection stays
        {"12.5", 0, 4, 2, false, '.', true},    // the whole text selected
        {"5", 1, 1, 0, true, '-', false},       // not at position 0
        {"5", 0, 0, 0, true, '-', true},
        {"5", 0, 0, 0, false, '-', false},      // negatives not allowed
        {"-5", 0, 0, 0, true, '-', false},      // one sign only
        {"5", 1, 1, 0, false, 'a', false},
        {"5", 1, 1, 0, false, '\t', false},
        {"5", 1, 1, 0, false, 8, true},         // backspace
    };
    for (auto& c : cases) {
        CNumericEdit e;
        e.SetDecimals(c.decimals);
        if (c.negative) e.AllowNegative();
        e.SetWindowText(c.text);
        e.SetSel(c.start, c.end);
        e.OnChar(c.ch);
        EXPECT_EQ(e.GetWindowText() != c.text, c.accepted) << c.text << " + " << char(c.ch);
    }
}

// In French a numeric field shows a decimal comma and reads a typed comma
// (or point) back as the number; in English it keeps the point and
// refuses a comma.
TEST_F(EditControls, DecimalSignFollowsTheLanguage) {
    struct Case {
        dv::Language lang;
        const char* typed;
        const char* shown;  // after the keys, then after the focus left
        const char* left;
        float value;
    } cases[] = {
        {dv::French, "3,75", "3,75", "3,75", 3.75f},
        {dv::French, "3.75", "3,75", "3,75", 3.75f},   // a point typed becomes the comma
        {dv::French, "3,7,.5", "3,75", "3,75", 3.75f},  // one sign only
        {dv::French, "12,3", "12,3", "12,30", 12.3f},
        {dv::English, "3.75", "3.75", "3.75", 3.75f},
        {dv::English, "3,75", "375", "375.00", 375.0f},  // no comma in English
    };
    for (const Case& c : cases) {
        dv::set_language(c.lang);
        const bool fr = c.lang == dv::French;
        num.SetDecimals(2);
        num.SetRangeInt(0, 0);
        num.SetValue(2.5f);
        EXPECT_EQ(num.GetWindowText(), fr ? "2,50" : "2.50");
        EXPECT_FLOAT_EQ(num.GetValue(), 2.5f);
        num.SetFocus();
        num.SetWindowText("");
        num.SetSel(0, 0);
        for (const char* k = c.typed; *k; ++k) dv::dispatch_key(&num, 0, static_cast<unsigned char>(*k));
        EXPECT_EQ(num.GetWindowText(), c.shown) << c.typed;
        EXPECT_FLOAT_EQ(num.GetValue(), c.value) << c.typed;
        dlg.GetDlgItem(11)->SetFocus();
        EXPECT_EQ(num.GetWindowText(), c.left) << c.typed;
        EXPECT_FLOAT_EQ(num.GetValue(), c.value) << c.typed;
    }
    // A point set by the program or pasted is read in French and shown
    // with the comma once the focus leaves.
    dv::set_language(dv::French);
    leave_with("4.5");
    EXPECT_EQ(num.GetWindowText(), "4,50");
    // The range is read and reported with the comma: a value on the limit
    // passes, one above it takes the suggestion.
    num.SetRangeAndSuggestion(0, 10.5f, 1.25f, 9.75f);
    leave_with("10,5");
    EXPECT_TRUE(boxes().empty());
    leave_with("10,51");
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "This entry is out of range (min=0,00, max=10,50). (Suggestion min=1,25, max=9,75)");
    EXPECT_EQ(num.GetWindowText(), "9,75");
    dv::set_language(dv::English);
}

TEST_F(EditControls, ConvertedRangeUsesTheDocumentsUnits) {
    struct Units : AppServices {
        int units = Metric;
        int DocumentUnits() const override { return units; }
    } s;
    AppServices* prev = set_services(&s);
    s.units = US;
    num.SetRangeConverted(0, 100, 0, 0, 11, 1);
    EXPECT_NEAR(num.GetMax(), 26.4172f, 1e-4);
    EXPECT_EQ(num.GetUnitQuantity(), 11);
    s.units = Imperial;
    num.SetRangeConverted(0, 100, 0, 0, 11, 1);
    EXPECT_NEAR(num.GetMax(), 21.99692f, 1e-4);
    num.SetRangeConverted(0, 100, 0, 0, 11, 0);  // not converted
    EXPECT_EQ(num.GetMax(), 100.0f);
    s.units = US;
    num.SetRangeConvertedInt(0, 100, 0, 10, 18, 1);  // L/s to US gallons per minute, truncated
    EXPECT_EQ(num.GetMax(), 1585.0f);
    EXPECT_EQ(num.GetSuggestedMax(), 158.0f);
    set_services(prev);
}

TEST(UnitConversion, HandWorkedCases) {
    EXPECT_FLOAT_EQ(ConvertUnit(13, 0, 20.0f), 68.0f);
    EXPECT_FLOAT_EQ(ConvertUnit(13, 2, 68.0f), 20.0f);
    EXPECT_FLOAT_EQ(ConvertUnit(13, 3, 20.0f), 20.0f);
    EXPECT_EQ(ConvertUnitInt(13, 0, 21), 69);
    EXPECT_EQ(ConvertUnitInt(3, 0, 10), 32);
    EXPECT_NEAR(ConvertUnit(11, 0, 10.0f), 2.199692f, 1e-6);
    EXPECT_NEAR(ConvertUnit(11, 1, 10.0f), 2.641720f, 1e-6);
    EXPECT_NEAR(ConvertUnit(18, 4, 100.0f), 6.309021f, 1e-5);
    EXPECT_NEAR(ConvertUnit(18, 3, 1.0f), 1.20095f, 1e-6);
    EXPECT_EQ(GetConversionDirection(1, 1), -1);
    EXPECT_EQ(GetConversionDirection(2, 0), 4);
    EXPECT_EQ(GetConversionDirection(0, 2), 1);
    EXPECT_EQ(GetConversionDirection(3, 0), -1);
}

TEST_F(EditControls, AlphanumericEditTakesLettersDigitsAndSpace) {
    CAlphanumericEdit e;
    for (unsigned ch : {unsigned('a'), unsigned('Z'), unsigned('5'), unsigned(' ')}) e.OnChar(ch);
    for (unsigned ch : {unsigned('-'), unsigned('.'), unsigned('!'), unsigned('\t')}) e.OnChar(ch);
    EXPECT_EQ(e.GetWindowText(), "aZ5 ");
    e.OnChar(8);
    EXPECT_EQ(e.GetWindowText(), "aZ5");
}

TEST_F(EditControls, CheckBoxFollowsLinksAndNotifiesOncePerClick) {
    CCheckBox box;
    ASSERT_TRUE(box.SubclassDlgItem(12, &dlg));
    int sent = 0;
    dlg.OnMessage(WM_CHECKBOX_CLICKED, [&](std::uintptr_t w, std::intptr_t l) {
        EXPECT_EQ(w, 0u);
        EXPECT_EQ(l, 0);
        ++sent;
        return 0L;
    });
    box.AddLinkedControl(13, 1);
    box.AddLinkedControl(14, 0);
    box.UpdateLinkedControls();
    EXPECT_FALSE(dlg.GetDlgItem(13)->IsWindowEnabled());
    EXPECT_TRUE(dlg.GetDlgItem(14)->IsWindowEnabled());
    box.Click();
    EXPECT_EQ(box.GetCheck(), 1);
    EXPECT_TRUE(dlg.GetDlgItem(13)->IsWindowEnabled());
    EXPECT_FALSE(dlg.GetDlgItem(14)->IsWindowEnabled());
    EXPECT_EQ(sent, 1);
    box.Click();
    EXPECT_FALSE(dlg.GetDlgItem(13)->IsWindowEnabled());
    EXPECT_TRUE(dlg.GetDlgItem(14)->IsWindowEnabled());
    EXPECT_EQ(sent, 2);
    // An indeterminate state counts as checked.
    box.SetCheck(2);
    box.UpdateLinkedControls();
    EXPECT_TRUE(dlg.GetDlgItem(13)->IsWindowEnabled());
}

}  // namespace
