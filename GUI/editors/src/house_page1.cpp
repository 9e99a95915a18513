/*
 * Moves the name, address, date and identification fields of a CHouseData record between the
 * record and the dialog controls. LoadFromRecord fills m_text and the lists from the record, and
 * DoDataExchange carries m_text to and from the controls. User edits arrive in OnChildNotify, and
 * most of them lead through OnFieldChanged to SaveToRecord, which reads the controls back before
 * it writes the record. The program mode of the document and IsMURB decide which controls are
 * shown or enabled. Names and postal codes are also reshaped on the way, so the stored text can
 * differ from what was typed.
 */
#include "rt/std_common.h"

#include "editors/house_page1.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>

#include "bridge/core_lists.h"
#include "doc/house_doc.h"
#include "editors/editors_env.h"
#include "editors/justify_diag.h"
#include "editor_util.h"
#include "model/house_data.h"
#include "model/model_context.h"
#include "qor/blocks/dirwth.h"

using namespace editors;

namespace {
std::string lower(std::string s) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which accented letters give where char is signed.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
// Strips NULs as well as blanks, so text from fixed-width fields compares and splits cleanly.
std::string rtrim(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
    return s;
}
std::string ltrim(const std::string& s) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    return s.substr(i);
}
void today(int& y, int& m, int& d) {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    // tm_year counts from 1900 and tm_mon from 0, so a tm_mon of 2 becomes 3 for March.
    y = tm.tm_year + 1900, m = tm.tm_mon + 1, d = tm.tm_mday;
}
}  // namespace

// Texts of the page: file id, last and first name, entered by, company,
// street, city, region, postal code, telephone, the four mailing fields,
// the mode-2 identification, edits 1029, 1019, 1481, 1482 and 1028.
const unsigned CHousePage1::kTextIds[20] = {IDC_FILEID, IDC_LASTNAME, IDC_FIRSTNAME, IDC_ENTEREDBY, IDC_COMPANY,
                                            IDC_STREET, IDC_CITY, IDC_REGION, IDC_POSTAL, IDC_PHONE,
                                            IDC_MAIL_STREET, IDC_MAIL_CITY, IDC_MAIL_REGION, IDC_MAIL_POSTAL,
                                            IDC_MODE2_ID, IDC_TEXT1029, IDC_TEXT1019, IDC_TEXT1481, IDC_TEXT1482,
                                            IDC_TEXT1028};

CHousePage1::CHousePage1(CHouseData* record) : CHouseDataPage(IDD, record) {}

const unsigned* CHousePage1::GetHelpIds() const {
    static const unsigned ids[] = {0, 0};
    return ids;
}

// Finds the page's copy of a control's text by the control id, searching kTextIds in step with
// m_text. The reference stays tied to the member, so callers may edit it in place.
std::string& CHousePage1::text(unsigned id) {
    for (int i = 0; i < 20; ++i)
        if (kTextIds[i] == id) return m_text[i];
    // An id that is not in kTextIds gets this one shared string. Text written to it reaches no
    // control and is still there at the next such lookup, so a new text field must be added to
    // kTextIds first.
    static std::string none;
    return none;
}

// Gives 0 when the page has no house document, so callers can compare modes without a null check.
int CHousePage1::programMode() const {
    CHouseDoc* doc = AsHouseDoc(GetDocument());
    return doc ? doc->m_programMode : 0;
}

void CHousePage1::DoDataExchange(dv::CDataExchange* dx) {
    dv::DDX_Control(dx, IDC_LIST1178, m_list1178);
    dv::DDX_Control(dx, IDC_LIST1179, m_list1179);
    // Entry i of kTextIds and entry i of m_text belong together; the two arrays must keep the same
    // length and order.
    for (int i = 0; i < 20; ++i) dv::DDX_Text(dx, kTextIds[i], m_text[i]);
    dv::DDX_Text(dx, IDC_UNITS, m_units);
}

// Repeats the choices that LoadFromRecord makes for the unit count, text 1019 and list 1179, so a
// change of house type or mode made while the page was hidden takes effect.
bool CHousePage1::OnShow() {
    const bool murb = m_pData && m_pData->IsMURB();
    if (dv::CWnd* w = GetDlgItem(IDC_UNITS)) w->ShowWindow(murb);
    if (dv::CWnd* w = GetDlgItem(IDC_UNITS_LABEL)) w->ShowWindow(murb);
    if (dv::CWnd* w = GetDlgItem(IDC_TEXT1019)) w->EnableWindow(programMode() != 5);
    UpdateModePopup();
    return CHouseDataPage::OnShow();
}

void CHousePage1::LoadFromRecord() {
    if (!m_pData) return;
    CHouseData& d = *m_pData;
    const int mode = programMode();
    const int limits[][2] = {{IDC_LASTNAME, 26}, {IDC_FIRSTNAME, 26}, {IDC_ENTEREDBY, 30}, {IDC_COMPANY, 32},
                             {IDC_STREET, 30}, {IDC_CITY, 20}, {IDC_POSTAL, 10}, {IDC_PHONE, 12},
                             {IDC_MAIL_STREET, 30}, {IDC_MAIL_CITY, 20}, {IDC_MAIL_POSTAL, 10},
                             {IDC_MODE2_ID, 10}, {IDC_TEXT1481, 64}, {IDC_TEXT1482, 64}, {IDC_DESC1, 64},
                             {IDC_DESC1 + 1, 64}, {IDC_DESC1 + 2, 64}, {IDC_DESC1 + 3, 64}};
    for (const auto& l : limits)
        if (auto* e = Item<dv::CEdit>(static_cast<unsigned>(l[0]))) e->SetLimitText(l[1]);
    // The file id may have 10 characters in modes 2 and 5, and 32 in the others.
    if (auto* e = Item<dv::CEdit>(IDC_FILEID)) e->SetLimitText(mode == 2 || mode == 5 ? 10 : 32);
    if (dv::CWnd* w = GetDlgItem(IDC_TEXT1019)) w->EnableWindow(mode != 5);
    text(IDC_FILEID) = d.m_fileId;

    // The entry date; an impossible one is shown swapped or as today.
    int y = 0, m = 0, day = 0;
    // The count of converted fields tells how much of the date is usable. "2011/03/09" gives 3,
    // while "20110309" gives 1, because %04d stops after four digits and no slash follows; month
    // and day are then 0 and today is shown.
    const int got = std::sscanf(std::string(d.m_evaluationDate).c_str(), "%04d/%02d/%02d", &y, &m, &day);
    if (got < 1) y = 0;
    if (got < 2) m = 0;
    if (got < 3) day = 0;
    auto* picker = Item<dv::CDateTimeCtrl>(IDC_DATE);
    auto show = [&](int yy, int mm, int dd) {
        if (picker) picker->SetTime(yy, mm, dd);
    };
    // The body is empty because SetTime in the condition already shows the date. If the picker
    // refuses it, the next branches are tried; without a picker the range check alone decides.
    if (m >= 1 && m <= 12 && day >= 1 && day <= 31 && y >= 1 && y <= 9999 && (!picker || picker->SetTime(y, m, day))) {
    } else if (m >= 1 && m <= 31 && day >= 1 && day <= 12 && y >= 1 && y <= 9999) {
        // Month and day are exchanged here: "2011/25/03" has month 25, fails the first test and is
        // shown as 25 March 2011. The record is left alone until the next save, which finds the
        // shown date different and writes it.
        show(y, day, m);
        ShowMessage(FillNumbers(Text(12114), {double(y), double(m), double(day), double(y), double(day), double(m)}));
    } else {
        int ty, tm, td;
        today(ty, tm, td);
        show(ty, tm, td);
        // The three zeros stand in the message where the stored date would be, followed by today's
        // date.
        ShowMessage(FillNumbers(Text(12114), {0, 0, 0, double(ty), double(tm), double(td)}));
    }

    text(IDC_ENTEREDBY) = d.m_advisorName;
    SplitClientName(d.m_clientName, text(IDC_LASTNAME), text(IDC_FIRSTNAME));
    // The names as split are remembered so that SaveToRecord can tell whether the user changed
    // either of them.
    m_loadedLast = text(IDC_LASTNAME);
    m_loadedFirst = text(IDC_FIRSTNAME);
    text(IDC_COMPANY) = d.m_advisorCompany;
    text(IDC_STREET) = d.m_clientAddress;
    text(IDC_CITY) = d.m_city;
    text(IDC_REGION) = d.m_province;
    text(IDC_POSTAL) = d.m_postalCode;
    text(IDC_PHONE) = d.m_telephone;
    text(IDC_MAIL_STREET) = d.m_mailingText;
    text(IDC_MAIL_CITY) = d.m_identityText3;
    text(IDC_MAIL_REGION) = d.m_identityText9;
    text(IDC_MAIL_POSTAL) = d.m_identityText7;
    // The four description fields are not part of m_text. They go straight to the controls, whose
    // ids must run on from IDC_DESC1, and SaveToRecord reads them back the same way.
    for (int i = 0; i < 4; ++i) SetDlgItemText(IDC_DESC1 + static_cast<unsigned>(i), d.m_quickEntryText[i]);
    text(IDC_MODE2_ID) = d.m_identityText20;
    text(IDC_TEXT1029) = d.m_text21;
    text(IDC_TEXT1019) = d.m_builderName;
    text(IDC_TEXT1481) = d.m_text24;
    text(IDC_TEXT1482) = d.m_text25;
    text(IDC_TEXT1028) = d.m_text22;
    m_units = d.m_value43;

    const bool mode2 = mode == 2 || mode == 5;
    if (mode2) SetDlgItemText(IDC_MODE2_STATIC, Text(10053));
    if (dv::CWnd* w = GetDlgItem(IDC_MODE2_LABEL)) w->ShowWindow(mode2);
    if (dv::CWnd* w = GetDlgItem(IDC_MODE2_ID)) w->ShowWindow(mode2);
    const bool murb = d.IsMURB();
    if (dv::CWnd* w = GetDlgItem(IDC_UNITS)) w->ShowWindow(murb);
    if (dv::CWnd* w = GetDlgItem(IDC_UNITS_LABEL)) w->ShowWindow(murb);
    FillRegionLists();
    m_list1178.LoadItemsSelectInt(7004, 7005, d.m_code23, 0);
    UpdateModePopup();
}

// List 1179 belongs to mode 2 alone, unlike the identification field, which mode 5 shows too. In
// other modes it is emptied, and SaveToRecord stores 0 for a list without a selection.
void CHousePage1::UpdateModePopup() {
    const bool mode2 = programMode() == 2;
    if (dv::CWnd* w = GetDlgItem(IDC_LIST1179_LABEL)) w->ShowWindow(mode2);
    m_list1179.ShowWindow(mode2);
    if (mode2) {
        m_list1179.LoadItemsSelectInt(7006, 7007, m_pData ? m_pData->m_value86 : 0, -1);
    } else {
        m_list1179.ResetList();
    }
}

void CHousePage1::FillRegionLists() {
    const bool french = editor_env().french();
    for (unsigned id : {unsigned(IDC_REGION), unsigned(IDC_MAIL_REGION)}) {
        auto* box = Item<dv::CComboBox>(id);
        if (!box) continue;
        // The text is read before the box is emptied and put back afterwards, so a region typed by
        // hand that matches no item is kept.
        const std::string keep = box->GetWindowText();
        box->ResetContent();
        for (const CoreListItem& r : DirectoryRegions(french)) box->AddString(r.text);
        box->SetWindowText(keep);
    }
}

// Only the first 30 characters count. "Smith, John" splits at the comma and "John Smith" at the
// first blank, both giving last "Smith" and first "John". A single word becomes the first name and
// leaves the last name empty.
void CHousePage1::SplitClientName(const std::string& stored, std::string& last, std::string& first) {
    std::string s = rtrim(stored.substr(0, std::min<std::size_t>(30, stored.size())));
    const std::size_t comma = s.find(',');
    if (comma != std::string::npos) {
        last = s.substr(0, comma);
        first = ltrim(s.substr(comma + 1));
    } else if (const std::size_t blank = s.find(' '); blank != std::string::npos) {
        first = s.substr(0, blank);
        last = ltrim(s.substr(blank + 1));
    } else {
        first = s;
        last.clear();
    }
}

void CHousePage1::SaveToRecord() {
    if (!m_pData) return;
    // Brings the typed text into m_text and m_units; without it the values from the last exchange
    // would be stored.
    UpdateData(true);
    CHouseData& d = *m_pData;
    d.m_fileId = text(IDC_FILEID);
    if (auto* picker = Item<dv::CDateTimeCtrl>(IDC_DATE)) {
        int y, m, day;
        picker->GetTime(y, m, day);
        // The date as stored stays while it is the one shown (a file may
        // write it "2011/3/9").
        int sy = 0, sm = 0, sd = 0;
        const bool same = std::sscanf(std::string(d.m_evaluationDate).c_str(), "%d/%d/%d", &sy, &sm, &sd) == 3 &&
                          sy == y && sm == m && sd == day;
        char buf[32];
        std::snprintf(buf, sizeof buf, "%04d/%02d/%02d", y, m, day);
        if (!same) d.m_evaluationDate = buf;
    }
    d.m_advisorName = text(IDC_ENTEREDBY);
    std::string& first = text(IDC_FIRSTNAME);
    // Untouched names leave the stored string as it is. Rejoining them regardless would turn a
    // stored "John Smith" into "Smith, John" on an edit of some other field.
    if (first != m_loadedFirst || text(IDC_LASTNAME) != m_loadedLast) {
        first = ltrim(first);
        std::string name = text(IDC_LASTNAME) + ", " + first;
        // A joined name over 30 characters has its first name cut to an initial. A last name of 20
        // and a first name of 9 make 31 with the comma and blank, and become 24. The 26-character
        // limit on the last name fits this exactly: 26 + 2 + 2 = 30.
        if (name.size() > 30) {
            first = first.empty() ? std::string(".") : first.substr(0, 1) + ".";
            name = text(IDC_LASTNAME) + ", " + first;
            // Since first refers into m_text, the refill shows the user the shortened name.
            Refill();
        }
        d.m_clientName = name;
        m_loadedLast = text(IDC_LASTNAME);
        m_loadedFirst = first;
    }
    d.m_advisorCompany = text(IDC_COMPANY);
    d.m_clientAddress = text(IDC_STREET);
    d.m_city = text(IDC_CITY);
    d.m_province = text(IDC_REGION);
    d.m_postalCode = text(IDC_POSTAL);
    d.m_telephone = text(IDC_PHONE);
    d.m_mailingText = text(IDC_MAIL_STREET);
    d.m_identityText3 = text(IDC_MAIL_CITY);
    d.m_identityText9 = text(IDC_MAIL_REGION);
    d.m_identityText7 = text(IDC_MAIL_POSTAL);
    for (int i = 0; i < 4; ++i) d.m_quickEntryText[i] = GetDlgItemText(IDC_DESC1 + static_cast<unsigned>(i));
    d.m_identityText20 = text(IDC_MODE2_ID);
    d.m_text21 = text(IDC_TEXT1029);
    d.m_builderName = text(IDC_TEXT1019);
    d.m_text24 = text(IDC_TEXT1481);
    d.m_text25 = text(IDC_TEXT1482);
    d.m_text22 = text(IDC_TEXT1028);
    d.m_code23 = static_cast<std::int16_t>(m_list1178.GetCurSel() >= 0 ? m_list1178.GetSelectedKeyInt() : 0);
    d.m_value43 = m_units;
    d.m_value86 = m_list1179.GetCurSel() >= 0 ? m_list1179.GetSelectedKeyInt() : 0;
}

void CHousePage1::OnFieldChanged() {
    if (!m_initialised) return;
    SetModified(true);
    MarkModified(GetDocument());
    // Saving reads the whole page, so one changed field also stores any others still pending.
    SaveToRecord();
}

// Accepts English or French region names and two-letter abbreviations, ignoring case. The
// directory's "Other" and "Autre" entries do not count as Canadian.
bool CHousePage1::IsCanadianRegion(const std::string& region) {
    const std::string r = lower(region);
    // The directory count is held within 0 to 64 before it bounds the loop, and entries are
    // numbered from 1.
    const int n = std::clamp<int>(qor::DIRWTH.NREGON, 0, 64);
    for (int i = 1; i <= n; ++i) {
        const std::string en = lower(rtrim(qor::DIRWTHC.REGONS(i).trimmed()));
        const std::string fr = lower(rtrim(qor::DIRWTHC.FREGONS(i).trimmed()));
        if ((r == en || r == fr) && r != "other" && r != "autre") return true;
    }
    static const char* abbreviations[] = {"ab", "bc", "mb", "nb", "nl", "nt", "ns", "nu", "on", "pe", "qc", "sk", "yk"};
    if (r.size() == 2)
        for (const char* a : abbreviations)
            if (r == a) return true;
    return false;
}

// Other regions pass with the code unchanged. For Canadian ones the code is rewritten in place,
// even if the check then fails: "k1a0b1" becomes "K1A 0B1" and passes, while an empty code fails
// on its length.
bool CHousePage1::CheckPostalCode(std::string& code, const std::string& region) {
    if (!IsCanadianRegion(region)) return true;
    for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if ((code.size() == 6 || code.size() == 7) && code[3] != ' ') code.insert(3, " ");
    if (code.size() != 7) return false;
    // Positions count from 1, as in the pattern letter-digit-letter, blank, digit-letter-digit.
    // The length test above must come first, since these read the string unchecked.
    auto letter = [&](int pos) { return code[static_cast<std::size_t>(pos - 1)] >= 'A' && code[static_cast<std::size_t>(pos - 1)] <= 'Z'; };
    auto digit = [&](int pos) { return code[static_cast<std::size_t>(pos - 1)] >= '0' && code[static_cast<std::size_t>(pos - 1)] <= '9'; };
    return letter(1) && letter(3) && letter(6) && digit(2) && digit(5) && digit(7) && code[3] == ' ';
}

void CHousePage1::OnPostalCodeLeft(unsigned postalId, unsigned regionId) {
    UpdateData(true);
    std::string& code = text(postalId);
    const bool ok = CheckPostalCode(code, text(regionId));
    // The reformatted code must reach the control before OnFieldChanged, because saving reads the
    // controls again and would bring back the text as typed. A failed check only shows a message;
    // the code is stored all the same.
    Refill();
    if (!ok) ShowMessage(Text(3166));
    OnFieldChanged();
}

void CHousePage1::OnCopyAddress() {
    UpdateData(true);
    text(IDC_MAIL_STREET) = text(IDC_STREET);
    text(IDC_MAIL_CITY) = text(IDC_CITY);
    text(IDC_MAIL_REGION) = text(IDC_REGION);
    text(IDC_MAIL_POSTAL) = text(IDC_POSTAL);
    auto* from = Item<dv::CComboBox>(IDC_REGION);
    auto* to = Item<dv::CComboBox>(IDC_MAIL_REGION);
    // FillRegionLists fills both boxes from the same list in the same order, so an index means the
    // same region in each.
    if (from && to) to->SetCurSel(from->GetCurSel());
    Refill();
}

void CHousePage1::OnJustify() {
    if (!m_pData) return;
    CJustifyDiag dlg;
    dlg.m_pData = m_pData;
    dlg.m_pDoc = GetDocument();
    if (RunDialogOn(dlg, m_pData) == dv::IDOK) OnFieldChanged();
}

void CHousePage1::OnChildNotify(dv::CWnd* child, unsigned code) {
    // Notifications that come while the page is being filled, or before it is ready, are not user
    // edits and must not write to the record.
    if (m_quiet || !m_initialised) return app::CEditorPage::OnChildNotify(child, code);
    const unsigned id = child->GetDlgCtrlID();
    if (code == dv::BN_CLICKED && id == IDC_COPY_ADDRESS) return OnCopyAddress();
    if (code == dv::BN_CLICKED && id == IDC_JUSTIFY) return OnJustify();
    if (code == dv::EN_KILLFOCUS && id == IDC_POSTAL) return OnPostalCodeLeft(IDC_POSTAL, IDC_REGION);
    if (code == dv::EN_KILLFOCUS && id == IDC_MAIL_POSTAL) return OnPostalCodeLeft(IDC_MAIL_POSTAL, IDC_MAIL_REGION);
    // The unit count is saved when its field is left, not at each keystroke, so a half-typed
    // number is not stored.
    if (code == dv::EN_KILLFOCUS && id == IDC_UNITS) return OnFieldChanged();
    // Changes to text 1029 do not trigger a save themselves; its text is stored with the next save
    // that another field causes.
    if (code == dv::EN_CHANGE && id != IDC_TEXT1029 && id != IDC_UNITS) return OnFieldChanged();
    if (code == dv::CBN_SELENDOK && (id == IDC_REGION || id == IDC_MAIL_REGION || id == IDC_LIST1178 || id == IDC_LIST1179))
        return OnFieldChanged();
    // The region boxes accept free text, so typing in them has to be caught as well as choosing an
    // item.
    if (code == dv::CBN_EDITCHANGE && (id == IDC_REGION || id == IDC_MAIL_REGION)) return OnFieldChanged();
    app::CEditorPage::OnChildNotify(child, code);
}
