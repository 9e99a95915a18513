// House page 7 (codes into the library), the global change, footprint and
// roof-input dialogs and the standard's credits page, headless.
#include "test_common.h"

#include <fstream>

#include "docview/user_input.h"
#include "controls/services.h"
#include "editors/footprint_dialog.h"
#include "editors/global_change_dlg.h"
#include "editors/house_page7.h"
#include "editors/house_sheet.h"
#include "editors/roof_input_dialog.h"
#include "editors/rudad_credits.h"
#include "editors_test.h"
#include "records/code_doc.h"
#include "model/baseload_data.h"
#include "model/envelope_data.h"
#include "model/foundation_data.h"

using namespace edtest;

namespace {

// Drives the dialogs and pages through their controls and handlers, then compares the list, the
// record, the library file and the recorded messages. Codes prepares a house and a code library
// that share one code, so a copy has three codes to add and one to leave. Dialogs uses the plain
// fixture, and Credits puts a single page into a sheet of its own. Answers and modal scripts have
// to be queued before the step that opens the box or dialog, since that step runs to its end at
// once.
class Codes : public EditorTest {
protected:
    // The house: four walls with user codes 1001-1004 ("A", "B", "C",
    // "Same"); the library: "Lib" (1) and "Same" as number 1004.
    void SetUp() override {
        EditorTest::SetUp();
        NewHouseOptions o;
        o.walls = 4;
        // This second house, now with four walls, replaces the one of the base SetUp, so the house
        // pointer and the selection are fetched again below.
        ASSERT_TRUE(doc.BuildNewHouse(o));
        house = doc.GetHouseData();
        doc.m_pSelectedData = house;
        const char* names[] = {"A", "B", "C", "Same"};
        // Counts walls and not list positions, since the object list also holds objects without
        // wall data.
        int w = 0;
        for (int i = 0; i < doc.GetObjectList().GetSize(); ++i)
            if (auto* wall = doc.GetObjectList().GetAt(i)->GetDataAs<CWallData>(); wall && w < 4) {
                // A wall refers to its code by text, a D and the number: the first wall gets
                // "D1001" and its code the number 1001. The reference fix is later judged by this
                // text.
                wall->m_code.Format("D%d", 1001 + w);
                auto* c = new CCodeEditData(1001 + w);
                c->m_name = names[w];
                c->m_codeType = 2;
                c->m_kind = 2;
                doc.m_codes.Add(c);
                ++w;
            }
        ASSERT_EQ(w, 4);
        CCodeEditDoc lib;
        lib.AddUserCode(2, "Lib");
        // A new code takes its number from this counter, so setting it chooses the number: "Same"
        // becomes 1004 as in the house, and copies made by the tests begin at 2000.
        lib.m_nextCode = 1004;
        lib.AddUserCode(2, "Same");
        lib.m_nextCode = 2000;
        library = (dir / "codes.cod").string();
        ASSERT_TRUE(lib.OnSaveDocument(library));
        doc.SetModifiedFlag(false);
        // A recorder stands in for the real step, so a fix is seen as "1001>D2000" while the walls
        // keep their old text. Tests of the real step call reset_code_library_steps first.
        code_library_steps().fixReference = [this](CHouseDoc&, CCodeEditData&, int old, const CString& ref) {
            fixes.push_back(std::to_string(old) + ">" + std::string(ref));
        };
    }
    CHousePage7& codesPage() {
        openSheet(new CHouseSheet);
        return page<CHousePage7>(6);
    }
    // Reads the texts as the list shows them: column 0 is the name and column 3 the mark for being
    // in the library.
    std::vector<std::string> column(CHousePage7& p, int col) {
        std::vector<std::string> out;
        auto* list = p.Item<dv::CListCtrl>(CHousePage7::IDC_LIST);
        for (int r = 0; r < list->GetItemCount(); ++r) out.push_back(list->GetItemText(r, col));
        return out;
    }
    std::string library;
    std::vector<std::string> fixes;
};

class Dialogs : public EditorTest {};

// The raw content of a file, for comparing it before and after a step. A file that cannot be
// opened gives an empty vector.
std::vector<std::uint8_t> bytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST_F(Codes, CopyAllCopiesTheMissingCodesWithTheLibrarysNextNumbers) {
    auto& p = codesPage();
    EXPECT_EQ(column(p, 0), (std::vector<std::string>{"A", "B", "C", "Same"}));
    // "Same" agrees with the library in name and number and is marked Y; the other three names are
    // not there.
    EXPECT_EQ(column(p, 3), (std::vector<std::string>{"N", "N", "N", "Y"}));
    EXPECT_EQ(column(p, 1)[0], std::string(DocString(2395)));
    EXPECT_FALSE(p.GetDlgItem(CHousePage7::IDC_COPY)->IsWindowEnabled());
    EXPECT_TRUE(p.GetDlgItem(CHousePage7::IDC_COPY_ALL)->IsWindowEnabled());
    // Answers the question that copying all the codes asks first.
    host.boxes.h.answers = {host::IDOK};
    p.OnCopyMissingCodes();
    EXPECT_EQ(column(p, 3), (std::vector<std::string>{"Y", "Y", "Y", "Y"}));
    // The counter stood at 2000, so A, B and C take 2000 to 2002 in list order, and each fix gets
    // the old number with the new reference.
    EXPECT_EQ(fixes, (std::vector<std::string>{"1001>D2000", "1002>D2001", "1003>D2002"}));
    ASSERT_FALSE(shown().empty());
    EXPECT_NE(shown().back().find("3 "), std::string::npos) << shown().back();
    EXPECT_NE(shown().back().find("codes.cod"), std::string::npos) << shown().back();
    EXPECT_TRUE(doc.IsModified()) << "the house's code numbers changed";
    CCodeEditDoc back;
    back.LoadFromFile(library);
    // Read from disk again: the two codes already there and three copies make 5, and the counter
    // has moved on from 2000 to 2003.
    EXPECT_EQ(back.m_codes.GetSize(), 5);
    EXPECT_EQ(back.m_nextCode, 2003);
    EXPECT_NE(back.FindCode(2002, 2), nullptr);
}

TEST_F(Codes, TheDefaultReferenceFixRewritesTheWalls) {
    // Puts the real fix back in place of the fixture's recorder; without this the walls would keep
    // D1001 to D1003.
    reset_code_library_steps();
    auto& p = codesPage();
    host.boxes.h.answers = {host::IDOK};
    p.OnCopyMissingCodes();
    std::vector<std::string> refs;
    for (int i = 0; i < doc.GetObjectList().GetSize(); ++i)
        if (auto* wall = doc.GetObjectList().GetAt(i)->GetDataAs<CWallData>()) refs.push_back(wall->m_code);
    // The fixture gave codes to the first four walls, so just those are compared. The fourth keeps
    // D1004, as its code was not copied.
    refs.resize(4);
    EXPECT_EQ(refs, (std::vector<std::string>{"D2000", "D2001", "D2002", "D1004"}));
}

// A foundation's codes by their code types: 13 lintel, 15 interior wall
// of a basement or walkout, 16 floor above, 17 interior wall of a crawl
// space or slab and pony wall, 18 slab.
TEST_F(Codes, TheDefaultReferenceFixFollowsTheFoundationsCodeTypes) {
    reset_code_library_steps();
    auto* ob = new CHouseObject(900, 0, "Fnd", kTypeFoundation);
    // The fix is given the document and no foundation, so the foundation has to be in the object
    // list to be found.
    doc.GetObjectList().Add(ob);
    auto* f = ob->GetDataAs<CFoundationData>();
    struct Case {
        int kind, codeType;
        const char* changed;  // the field that takes the new reference
    };
    const Case cases[] = {{1, 13, "lintel"}, {1, 15, "interior"}, {1, 16, "floorAbove"}, {1, 17, "pony"},
                          {1, 18, "slab"},   {2, 17, "interior"}, {3, 17, "interior"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.codeType));
        f->foundationKind = static_cast<decltype(f->foundationKind)>(c.kind);
        // All five fields start with the same old reference, so a field changed by mistake shows
        // as clearly as one left out. With kind 1 and type 15, for instance, the interior wall
        // alone becomes D2500 and the other four stay D1500.
        f->lintelCode = f->interiorWallCode = f->floorAboveCode = f->slabCode = f->ponyWallCode = "D1500";
        CCodeEditData code(2500);
        code.m_codeType = c.codeType;
        code_library_steps().fixReference(doc, code, 1500, "D2500");
        const std::string want = c.changed;
        EXPECT_EQ(std::string(f->lintelCode), want == "lintel" ? "D2500" : "D1500");
        EXPECT_EQ(std::string(f->interiorWallCode), want == "interior" ? "D2500" : "D1500");
        EXPECT_EQ(std::string(f->floorAboveCode), want == "floorAbove" ? "D2500" : "D1500");
        EXPECT_EQ(std::string(f->slabCode), want == "slab" ? "D2500" : "D1500");
        // A crawl space's interior wall shares type 17 with the pony wall.
        EXPECT_EQ(std::string(f->ponyWallCode), want == "pony" || (c.codeType == 17) ? "D2500" : "D1500");
    }
}

TEST_F(Codes, ASameNamedCodeIsRenamedOnlyAfterYes) {
    auto& p = codesPage();
    auto* list = p.Item<dv::CListCtrl>(CHousePage7::IDC_LIST);
    CCodeEditData* same = doc.m_codes.GetAt(3);
    same->m_codeNumber = 1500;  // the name is in the library under another number
    // The list was filled while the numbers still agreed, so the mark for a name held under
    // another number is set by hand.
    list->SetItemText(3, 3, "Y*");
    const auto before = bytes(library);
    list->ClickItem(3);
    EXPECT_TRUE(p.GetDlgItem(CHousePage7::IDC_COPY)->IsWindowEnabled());
    // With No, the file, the name, the number and the document's mark must all stay as they were.
    host.boxes.h.answers = {host::IDNO};
    p.OnCopySelectedCode();
    EXPECT_EQ(bytes(library), before);
    EXPECT_EQ(same->m_name, "Same");
    EXPECT_EQ(same->m_codeNumber, 1500);
    EXPECT_FALSE(doc.IsModified());
    host.boxes.h.answers = {host::IDYES};
    p.OnCopySelectedCode();
    // The library's next number, 2000, gives the code both its new number and its new name, and
    // the row shows them without a refill.
    EXPECT_EQ(same->m_name, "Code2000");
    EXPECT_EQ(same->m_codeNumber, 2000);
    EXPECT_EQ(list->GetItemText(3, 0), "Code2000");
    EXPECT_EQ(list->GetItemText(3, 3), "Y");
}

TEST_F(Codes, TheRenameTakesTheNextFreeName) {
    CCodeEditDoc lib;
    lib.LoadFromFile(library);
    lib.AddUserCode(2, "Code2001");  // number 2000: the new number's name is taken
    ASSERT_TRUE(lib.OnSaveDocument(library));
    auto& p = codesPage();
    // Makes the house's "Same" differ from the library's 1004, which is what leads to the rename.
    doc.m_codes.GetAt(3)->m_codeNumber = 1500;
    p.Item<dv::CListCtrl>(CHousePage7::IDC_LIST)->ClickItem(3);
    host.boxes.h.answers = {host::IDYES};
    p.OnCopySelectedCode();
    // The number is the next one, 2001, but "Code2001" is already the name of number 2000. The
    // name therefore moves on to "Code2002", and name and number no longer agree.
    EXPECT_EQ(doc.m_codes.GetAt(3)->m_name, "Code2002");
    EXPECT_EQ(doc.m_codes.GetAt(3)->m_codeNumber, 2001);
}

TEST_F(Codes, TheLibraryOpenElsewhereOrUnreadableIsNeverWritten) {
    auto& p = codesPage();
    editor_env().isDocumentOpen = [this](const std::string& path) { return path == library; };
    const auto before = bytes(library);
    host.boxes.h.answers = {host::IDOK};
    p.OnCopyMissingCodes();
    p.Item<dv::CListCtrl>(CHousePage7::IDC_LIST)->ClickItem(0);
    p.OnCopySelectedCode();
    // Copying all asks its question and is then refused; copying the one row is refused straight
    // away. That makes three boxes, the last two with the same text.
    EXPECT_EQ(shown().size(), 3u);
    EXPECT_EQ(shown()[1], std::string(DocString(106)));
    EXPECT_EQ(shown()[2], std::string(DocString(106)));
    EXPECT_EQ(bytes(library), before);
    EXPECT_TRUE(fixes.empty());

    // A library that cannot be read: nothing is saved over it.
    reset_editor_env();
    // The stream is a temporary and closes at the end of the statement, so the damaged text is on
    // disk before it is read below.
    std::ofstream(library, std::ios::binary | std::ios::trunc) << "not a library";
    const auto damaged = bytes(library);
    host.boxes.h.answers = {host::IDOK};
    p.OnCopyMissingCodes();
    p.OnCopySelectedCode();
    EXPECT_EQ(bytes(library), damaged);
    EXPECT_TRUE(fixes.empty());
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(Codes, CopyAllWithNothingMissingLeavesTheFileAlone) {
    auto& p = codesPage();
    auto* list = p.Item<dv::CListCtrl>(CHousePage7::IDC_LIST);
    // Copying all goes by the marks in the list: A, B and C are still absent from the library, yet
    // with Y in each row nothing is copied.
    for (int r = 0; r < 4; ++r) list->SetItemText(r, 3, "Y");
    const auto before = bytes(library);
    host.boxes.h.answers = {host::IDOK};
    p.OnCopyMissingCodes();
    EXPECT_EQ(bytes(library), before);
    EXPECT_NE(shown().back().find("0 "), std::string::npos) << shown().back();
}

// The preferences give the library in its stored form, a backslash before
// the file name as in "StdLibs\\codeLib.cod": the page reads and writes
// the file that name stands for, and makes no file named with a backslash.
TEST_F(Codes, ALibraryNamedInItsStoredFormIsReadAndWritten) {
    DocSettings s = CurrentDocSettings();
    s.codeLibFile = dir.string() + "\\codes.cod";
    set_doc_settings(s);
    auto& p = codesPage();
    EXPECT_EQ(column(p, 3), (std::vector<std::string>{"N", "N", "N", "Y"}));
    host.boxes.h.answers = {host::IDOK};
    p.OnCopyMissingCodes();
    EXPECT_EQ(column(p, 3), (std::vector<std::string>{"Y", "Y", "Y", "Y"}));
    CCodeEditDoc back;
    back.LoadFromFile(library);
    EXPECT_EQ(back.m_codes.GetSize(), 5);
    EXPECT_NE(shown().back().find("codes.cod"), std::string::npos) << shown().back();
    // Here a backslash is an ordinary character in a file name, so a path used without conversion
    // would have left a second file beside the library.
    EXPECT_FALSE(fs::exists(dir.string() + "\\codes.cod"));
}

// ---- the global change dialog

TEST_F(Dialogs, GlobalChangeRefusesValuesOutsideTheLimits) {
    // A refused entry is replaced by the nearer bound. With limits 0 to 50 and suggestions 0 to
    // 10, 60 becomes the suggested 10.00, while 50 is accepted although it is above the
    // suggestion. With both suggestions 0 the limits themselves are used, so 0.5 becomes 1.00 and
    // 101 becomes 100.00. With all four 0 there is no limit and -7 passes.
    struct Case {
        float min, max, smin, smax;
        const char* typed;
        bool closes;
        const char* shown;
    } cases[] = {{0, 50, 0, 10, "60", false, "10.00"}, {0, 50, 0, 10, "50", true, "50.00"},
                 {1, 100, 0, 0, "0.5", false, "1.00"},  {1, 100, 0, 0, "101", false, "100.00"},
                 {0, 0, 0, 0, "-7", true, "-7"}};
    for (const Case& c : cases) {
        CGlobalChangeDlg dlg;
        dlg.m_min = c.min, dlg.m_max = c.max, dlg.m_suggestedMin = c.smin, dlg.m_suggestedMax = c.smax;
        ASSERT_TRUE(dlg.Create());
        // The messages add up over the cases, so a refusal is checked as one more than before.
        const std::size_t before = shown().size();
        dlg.m_edit.SetWindowText(c.typed);
        dlg.OnOK();
        EXPECT_EQ(dlg.IsEnded(), c.closes) << c.typed;
        if (!c.closes) {
            EXPECT_EQ(dlg.m_edit.GetWindowText(), c.shown) << c.typed;
            ASSERT_EQ(shown().size(), before + 1);
        }
    }
    EXPECT_EQ(shown()[0], "This entry is out of range (min=0.00, max=50.00). (Suggestion min=0.00, max=50.00)");
    // A cancelled dialog gives -1, which no entry within 0 to 50 can give.
    host.h.modal_scripts.push_back([](dv::CDialog& d) { return int(dv::IDCANCEL); });
    EXPECT_EQ(RunGlobalChange(0, 50, 0, 10), -1.0f);
    host.h.modal_scripts.push_back([](dv::CDialog& d) {
        d.SetDlgItemText(1082, "12.5");
        d.OnOK();
        return d.GetResult();
    });
    EXPECT_EQ(RunGlobalChange(0, 50, 0, 10), 12.5f);
}

// ---- the footprint dialog

TEST_F(Dialogs, FootprintAreaFollowsTheTypingAndCancelWritesNothing) {
    // The area is the product of the two lengths: 12.5 by 8 gives 100.0, and the width 9 typed
    // below gives 112.5.
    house->m_length64 = 12.5f;
    house->m_length65 = 8.0f;
    CFootprintDialog dlg;
    dlg.m_pData = house;
    dlg.m_pDoc = &doc;
    ASSERT_TRUE(dlg.Create());
    EXPECT_EQ(dlg.m_areaEdit.GetWindowText(), "100.0");
    EXPECT_EQ(dlg.GetDlgItemText(CFootprintDialog::IDC_UNIT1), "m");
    dlg.m_widthEdit.SetWindowText("9");
    EXPECT_EQ(dlg.m_areaEdit.GetWindowText(), "112.5");
    dlg.OnCancel();
    EXPECT_FLOAT_EQ(house->m_length65, 8.0f);
    EXPECT_FALSE(doc.IsModified());
    // Through page 2: OK marks the house.
    openSheet(new CHouseSheet);
    view->SetActivePage(1);
    // The script is queued before the button is clicked, because the click runs the dialog until
    // the script returns its result.
    host.h.modal_scripts.push_back([](dv::CDialog& d) {
        dv::note_user_input(d.GetDlgItem(CFootprintDialog::IDC_WIDTH));  // typed by the user
        d.SetDlgItemText(CFootprintDialog::IDC_WIDTH, "9");
        d.OnOK();
        return d.GetResult();
    });
    static_cast<dv::CButton*>(view->GetActivePage()->GetDlgItem(1046))->Click();  // unlock the button
    static_cast<dv::CButton*>(view->GetActivePage()->GetDlgItem(1047))->Click();
    EXPECT_FLOAT_EQ(house->m_length65, 9.0f);
    EXPECT_TRUE(doc.IsModified());
}

// ---- the roof-input dialog

TEST_F(Dialogs, RoofInputListsLockTheirResistanceAndTheRateIsLimited) {
    house->m_atticInsulation[0] = 1.5f;
    house->m_atticCode[0] = 1;  // user specified
    CRoofInputDialog dlg;
    dlg.m_pData = house;
    dlg.m_pDoc = &doc;
    ASSERT_TRUE(dlg.Create());
    EXPECT_FALSE(dlg.m_edit[2].IsReadOnly());
    EXPECT_EQ(dlg.m_edit[2].GetWindowText(), "1.50");
    // Position 2 in the list is code 3, as the record shows after OK. Picking it takes the edit
    // from the user and replaces the 1.50 with that choice's resistance, 0.
    dlg.m_sheath1.SelectFromUser(2);
    EXPECT_TRUE(dlg.m_edit[2].IsReadOnly());
    EXPECT_EQ(dlg.m_edit[2].GetValue(), 0.0f);
    // A rate of 0 is refused when the edit is left.
    dlg.m_edit[7].SetFocus();
    dlg.m_edit[7].SetWindowText("0");
    // Moving the focus to another edit is what sets off the check; the text 0 alone is left
    // standing until then.
    dlg.m_edit[6].SetFocus();
    EXPECT_EQ(dlg.m_edit[7].GetWindowText(), "0.10");
    dlg.OnOK();
    EXPECT_EQ(house->m_atticCode[0], 3);
    EXPECT_FLOAT_EQ(house->m_atticInsulation[0], 0.0f);
    EXPECT_NEAR(house->m_atticFraction, 0.1f, 1e-6);

    // The document and the services each answer for the units, so both are set to imperial before
    // the second dialog is created.
    doc.m_unitSystem = 1;
    struct Imperial : app::AppServices {
        int DocumentUnits() const override { return 1; }
    } services;
    app::AppServices* before = app::set_services(&services);
    CRoofInputDialog imperial;
    imperial.m_pData = house;
    imperial.m_pDoc = &doc;
    ASSERT_TRUE(imperial.Create());
    // 9999 times 10.7639 is about 107628.3, and the limit is kept without its fraction.
    EXPECT_EQ(imperial.m_edit[0].GetMax(), 107628.0f) << "9999 m2 in ft2, whole";
    EXPECT_EQ(imperial.GetDlgItemText(1195), "ft²");
    // The services object lives in this test, so the earlier pointer goes back before the object
    // is gone.
    app::set_services(before);
}

// ---- the standard's credits page

namespace {
class Credits : public EditorTest {
protected:
    // Opens the page alone in a new sheet on the document's baseload record. The program mode has
    // to be set before this call, since the page takes its state from it when shown. The credits
    // pointer holds until the sheet is replaced or torn down.
    CRudadCredits& open() {
        bl = doc.GetBaseloadData();
        EXPECT_NE(bl, nullptr);
        auto* v = new app::CPropSheetView;
        credits = new CRudadCredits(bl);
        v->AddOwnedPage(credits);
        openSheet(v);
        return *credits;
    }
    void click(unsigned id) { static_cast<dv::CButton*>(credits->GetDlgItem(id))->Click(); }
    CBaseloadData* bl = nullptr;
    CRudadCredits* credits = nullptr;
};
}  // namespace

TEST_F(Credits, TotalConvertsLineThreeAndTheTotalsUnitButtonConvertsAgain) {
    doc.m_programMode = 1;
    auto& p = open();
    click(1248);
    p.m_lineEdit[2].SetWindowText("1");
    EXPECT_EQ(p.GetDlgItemText(1660), "kWh");
    click(1660);  // kWh -> GJ
    click(1660);  // GJ -> MBtu
    // Typed again after the unit clicks, so that the 1 is an amount in MBtu whatever they made of
    // the 1 typed as kWh.
    p.m_lineEdit[2].SetWindowText("1");
    // The total follows when the edit loses the focus, so that notice is sent by hand. 1 MBtu is
    // 293.07 kWh.
    p.OnChildNotify(&p.m_lineEdit[2], dv::EN_KILLFOCUS);
    EXPECT_EQ(p.m_totalEdit.GetWindowText(), "293.07");
    click(CRudadCredits::IDC_TOTAL_UNIT);
    // The same energy in the next unit: 293.07 kWh times 0.0036 is 1.055 GJ, shown as 1.06.
    EXPECT_EQ(p.m_totalEdit.GetWindowText(), "1.06");
    EXPECT_EQ(p.GetDlgItemText(CRudadCredits::IDC_TOTAL_UNIT), "GJ");
    EXPECT_EQ(bl->creditCode4, 3);
    EXPECT_EQ(bl->creditCodes[0], 1);
}

TEST_F(Credits, AFourthLightingTickIsUndoneWithABeep) {
    doc.m_programMode = 1;
    auto& p = open();
    // Three ticks are the most the page takes, so these pass without a beep.
    for (unsigned id : {1245u, 1249u, 1253u}) click(id);
    EXPECT_EQ(host.boxes.h.beeps, 0);
    click(1258);
    EXPECT_EQ(host.boxes.h.beeps, 1);
    // The refused tick must leave no trace in the box or in the record, while the first three
    // stay.
    EXPECT_EQ(p.IsDlgButtonChecked(1258), 0);
    EXPECT_EQ(bl->lightingFlags[4], 0);
    EXPECT_EQ(bl->lightingFlags[0] + bl->lightingFlags[1] + bl->lightingFlags[2], 3);
    EXPECT_FLOAT_EQ(bl->lightingValues[1], 70.0f);
    EXPECT_EQ(p.m_totalEdit.GetWindowText(), "245.00");
}

TEST_F(Credits, ModeTwoClearsEveryCreditButLinesFourAndFive) {
    doc.m_programMode = 2;
    CBaseloadData* b = doc.GetBaseloadData();
    // Values 10 to 16, one for each line, so a value found later tells which line it came from: 13
    // is line four and 14 line five.
    for (int i = 0; i < 7; ++i) b->creditFlags[i] = 1, b->creditValues[i] = 10.0f + i;
    b->blText1 = "x";
    b->lightingFlags[0] = 1;
    b->blInt5 = 1, b->blValue13 = 3;
    auto& p = open();
    EXPECT_FALSE(p.GetDlgItem(1244)->IsWindowVisible());
    // Shown, the page leaves the credits; the user's first change saves it.
    view->Apply();
    EXPECT_EQ(b->creditValues[0], 10.0f);
    // Changing the total's unit counts as a change by the user, so the next Apply saves the page
    // and with it clears the credits that mode 2 does not have.
    click(CRudadCredits::IDC_TOTAL_UNIT);
    view->Apply();
    for (int i : {0, 1, 2, 5, 6}) EXPECT_EQ(b->creditValues[i], 0.0f) << i;
    EXPECT_EQ(b->creditValues[3], 13.0f);
    EXPECT_EQ(b->creditValues[4], 14.0f);
    EXPECT_EQ(b->creditFlags[4], 1);
    EXPECT_EQ(b->blText1, "");
    EXPECT_EQ(b->lightingFlags[0], 0);
    EXPECT_EQ(b->blValue13, 0.0f);
}
