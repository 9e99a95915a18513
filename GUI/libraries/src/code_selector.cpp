/*
 * Lets the user put a standard code together in a dialog, one drop-down list for each character
 * position. FillPosition loads a list and then the later ones, because what a list may offer
 * depends on the keys chosen before it; BuildCode then joins the selected keys behind the prefix
 * of the type into m_strCode. InitForType does both for the opening code, and a change in a list
 * repeats them from the next position on. OnInitDialog notes the opened state for Unchanged to
 * compare with, and OnOK stores a new or altered favourite through codelib::AppendCodeToLibrary
 * before the dialog closes.
 */
#include "rt/std_common.h"

#include "libraries/code_selector.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "controls/application.h"
#include "libraries/code_services.h"
#include "rt/host.h"

namespace {

std::string trim(const std::string& s) {
    const std::size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return std::string();
    const std::size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

// The number of a one-character key: digits, then A = 10 and on, as the
// code alphabet counts.
int key_value(const std::string& key) {
    // An empty key counts as 0, so tests such as k1() == 0 also hold for a list that yields no
    // key.
    if (key.empty()) return 0;
    const char c = key[0];
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'Z') return 10 + (c - 'A');
    // A lower-case letter ends up here and atoi makes it 0: "B" gives 11 but "b" gives 0.
    return std::atoi(key.c_str());
}

// The text of a numbered caption list at a position key.
std::string list_text(unsigned texts, unsigned keys, int key) {
    if (app::CApplication* a = app::application()) return a->GetListText(texts, keys, key);
    const std::vector<std::string> t = app::SplitResourceList(dv::load_string(texts));
    const std::vector<std::string> k = app::SplitResourceList(dv::load_string(keys));
    // Without an application object the two resource lists are matched by index: a key found third
    // in the key list returns the third text. A key that is not found leaves the index at 0 and so
    // returns the first text.
    std::size_t at = 0;
    for (std::size_t i = 0; i < k.size(); ++i)
        if (k[i] == std::to_string(key)) at = i;
    return at < t.size() ? t[at] : std::string();
}

}  // namespace

// Gives the longest favourite name accepted for a code of this length; 0 means that no name fits
// and OnOK refuses it. Types 3 and 15 both have codes of six characters, so there the type
// decides: 8 for type 15, 5 for type 3.
int LongestFavouriteName(std::size_t codeLength, int codeType) {
    switch (codeLength) {
        case 10: case 7: case 5: return 8;
        case 6: return codeType == 15 ? 8 : 5;
        case 3: return 2;
        default: return 0;
    }
}

CCodeSelector::CCodeSelector(dv::CWnd* parent) : dv::CDialog(IDD, parent) {
    // The list-customisation switch follows the "SHOW_CODES" setting (on
    // when the setting is missing).
    if (app::CApplication* a = app::application()) m_bCustomCheck = m_bUseExceptions = a->m_bShowCodes ? 1 : 0;
}

// Type 14 runs as type 1 with m_bSecondCeiling set. It shares the prefix and lists of type 1, but
// the flag changes which keys remain in positions 2 and 4, and OnOK turns the type back into 14
// for storing. Call this before DoModal, as OnInitDialog already depends on the type.
void CCodeSelector::SetObjectType(int codeType) {
    if (codeType == 14) {
        m_nCodeType = 1;
        m_bSecondCeiling = 1;
    } else {
        m_nCodeType = codeType;
    }
}

void CCodeSelector::DoDataExchange(dv::CDataExchange* dx) {
    dv::DDX_Text(dx, 1144, m_strCode);
    dv::DDX_Text(dx, 1145, m_strName);
    dv::DDX_Check(dx, 1008, m_bCustomCheck);
    dv::DDX_Check(dx, 1405, m_bFavourite);
    for (int k = 0; k < 10; ++k) dv::DDX_Control(dx, kListIds[k], m_lists[k]);
}

// True for the types whose code begins with a prefix character and whose later lists branch on the
// first key. The set must stay the same as the types that prefix() answers for, or fill and
// BuildCode would disagree about the layout of the code.
bool CCodeSelector::opaque() const {
    switch (m_nCodeType) {
        case 1: case 2: case 5: case 16: case 17: case 19: return true;
        default: return false;
    }
}

std::string CCodeSelector::prefix() const {
    switch (m_nCodeType) {
        case 2: case 17: case 19: return "1";
        case 5: return "3";
        case 16: return "4";
        case 1: return "2";
        default: return std::string();
    }
}

// Finds the character of the present code on which list k starts. With a prefix, position k is at
// index k, otherwise at k - 1: list 3 reads '3' from "1203000000" of type 2, but '0' from "120300"
// of type 3. A code that is too short gives "0".
std::string CCodeSelector::startKey(int k) const {
    const std::size_t at = prefix().empty() ? std::size_t(k - 1) : std::size_t(k);
    if (at < m_strCode.size()) return std::string(1, m_strCode[at]);
    return "0";
}

// Letters count on from 10, so a comparison such as k1() > 5 also holds for lettered keys.
int CCodeSelector::keyNum(int k) const {
    return key_value(const_cast<CCodeSelector*>(this)->List(k).GetSelectedKeyString(0));
}
int CCodeSelector::k1() const { return keyNum(1); }
char CCodeSelector::c2() const {
    const std::string s = const_cast<CCodeSelector*>(this)->List(2).GetSelectedKeyString(0);
    return s.empty() ? '0' : s[0];
}

// The starting key comes from m_strCode, which BuildCode replaces only after a whole run of fills.
// During a run the lists therefore start from the code as it was before the change.
void CCodeSelector::load(int k, unsigned texts, unsigned keys, int def) {
    List(k).LoadItemsWithExceptions(texts, keys, startKey(k), def, m_bUseExceptions);
}

// An emptied list has a count of 0. FillPosition then has no key to put back, and BuildCode writes
// '0' or the digit of the given code for this position.
void CCodeSelector::empty(int k) {
    List(k).ResetList();
    List(k).EnableWindow(false);
}

// Each character of keys is a key of its own: "05AB" takes out the four entries 0, 5, A and B.
void CCodeSelector::remove(int k, const char* keys) {
    for (const char* p = keys; *p; ++p) List(k).RemoveItem(std::string(1, *p));
}

void CCodeSelector::SetPositionCaptions(unsigned captionList) {
    for (int k = 0; k < 10; ++k) SetDlgItemText(kCaptionIds[k], list_text(captionList, 5427, k + 1));
}

namespace {
// The caption lists of a type: at start (and the first list), and the
// second list.
struct Captions {
    // Types with second = 0 keep their first captions throughout: the captions change only in the
    // branch of list 3 for prefixed types, and those have both lists.
    unsigned first = 0, second = 0;
};
Captions captions_of(int t) {
    switch (t) {
        case 1: return {5434, 5428};
        case 2: case 17: case 19: return {5436, 5426};
        case 5: return {5435, 5429};
        case 16: return {5463, 5431};
        case 3: return {5433, 0};
        case 13: return {5432, 0};
        case 15: return {5430, 0};
        case 18: return {5459, 0};
        default: return {};
    }
}
// strchr also finds the terminating zero of the set, so a zero character has to be turned away
// first.
bool one_of(char c, const char* set) { return c && std::strchr(set, c) != nullptr; }
}  // namespace

// Refills list k and then, by recursion, the lists after it up to 9. The order has to rise, since
// fill reads the selections of earlier lists: a change in list 3 calls this with 4, and lists 4 to
// 9 follow.
void CCodeSelector::FillPosition(int k) {
    if (k > 10) return;
    if (k == 10) return;  // never filled
    if (k == 1) {
        fill(1);
        FillPosition(2);
        return;
    }
    app::CPopupList& l = List(k);
    const std::string noted = l.GetSelectedKeyString(0);
    fill(k);
    // The reload has put the list on its starting key, so the noted key is selected again to keep
    // what was chosen. If the list ends on another key, its notice appears to show that the choice
    // was lost. On the first fill m_bFilled is not yet set and no notice is raised.
    if (l.GetCount() > 0 && m_bFilled) {
        l.SelectKey(noted);
        dv::CWnd* notice = GetDlgItem(kNoticeIds[k - 1]);
        if (notice) notice->ShowWindow(l.GetSelectedKeyString(0) != noted);
    }
    FillPosition(k + 1);
}

// Loads list k for the type, narrowed by the selections in earlier lists. In several branches the
// full list is loaded and the keys that do not go with those selections are then removed.
void CCodeSelector::fill(int k) {
    const int t = m_nCodeType;
    const bool op = opaque();
    // An earlier pass may have disabled this list through empty(). For the types without a prefix,
    // the branches that can empty a list enable it again themselves.
    if (op) List(k).EnableWindow(true);
    switch (k) {
        case 1:
            if (t == 19) {
                load(1, 6473, 6474, 8);
                // A floor header offers the board-and-panel build-up alone.
                remove(1, "01234567");
                List(1).SelectKey("8");
            } else if (t == 2) {
                load(1, 6473, 6474);
            } else if (t == 1 || t == 5 || t == 16 || t == 17) {
                load(1, 6473, 6474);
                remove(1, "8");
            } else if (t == 13) {
                load(1, 6505, 6506);
            } else if (t == 3) {
                load(1, 6517, 6518);
            } else if (t == 15 || t == 18) {
                load(1, 6639, 6640);
            }
            // A load that leaves no selection falls back to the first entry, because later lists
            // take their branch from this key.
            if (List(1).GetCurSel() < 0 && List(1).GetCount() > 0) List(1).SelectIndex(0);
            return;
        case 2: {
            if (t == 15) {
                load(2, 6641, 6642);
                // For type 15 a first key of 0 empties lists 2, 3 and 4. Any other first key must
                // enable them again, or they would stay locked after a change away from 0.
                if (k1() == 0) empty(2); else List(2).EnableWindow(true);
            } else if (t == 18) {
                load(2, 6641, 6642);
            } else if (t == 13) {
                load(2, 6507, 6508);
            } else if (t == 3 || (op && k1() == 4)) {
                if (t == 3) {
                    load(2, 6519, 6520);
                    if (k1() == 1) remove(2, "12346789");
                    else if (k1() == 4) remove(2, "05AB");
                    else if (k1() == 5) remove(2, "12346789AB");
                } else {
                    load(2, 6479, 6480);
                    // Plain type 1 loses keys 2 to C here, whereas the second ceiling and the
                    // other prefixed types lose 0 and 1, so the same resource list serves both
                    // groups.
                    if (t != 1 || m_bSecondCeiling) remove(2, "01");
                    else remove(2, "23456789ABC");
                }
                // A starting key that was removed gives way to the first
                // remaining entry.
                const std::string sk = startKey(2);
                bool present = false;
                for (const std::string& key : List(2).Keys()) present = present || key == sk;
                if (!present && List(2).GetCount() > 0) List(2).SelectIndex(0);
            } else if (op) {
                switch (k1()) {
                    // A wood frame (0) takes its member sizes from the same
                    // list as the second series: left empty, opening a
                    // wood-frame code would turn its member size into 0.
                    case 0: case 2: load(2, 6475, 6476); break;
                    case 3: load(2, 6477, 6478); break;
                    case 5: load(2, 6481, 6482); break;
                    case 6: load(2, 6499, 6500); break;
                    case 7: load(2, 6503, 6504); break;
                    case 8: empty(2); break;
                    default: break;  // the list keeps its entries
                }
            }
            return;
        }
        case 3: {
            if (t == 15) {
                load(3, 6495, 6496);
                if (k1() == 0) empty(3); else List(3).EnableWindow(true);
            } else if (t == 18) {
                load(3, 6643, 6644);
            } else if (t == 13) {
                load(3, 6509, 6510);
            } else if (t == 3) {
                load(3, 6521, 6522);
                if (k1() == 1) {
                    empty(3);
                } else {
                    List(3).EnableWindow(true);
                    if (k1() == 5) remove(3, "3456");
                }
            } else if (op) {
                const Captions cap = captions_of(t);
                // Second key 5 is missing from this set but present in the one tested for lists 4
                // and 5. With first key 6 and second key 5, list 3 is therefore emptied while list
                // 5 is still loaded.
                if (k1() == 6 && one_of(c2(), "01234DEF")) {
                    load(3, 6501, 6502);
                    // The captions change together with the list: type 2 shows caption list 5436
                    // here and 5426 in the last branch. The emptying branch leaves the captions as
                    // they are.
                    SetPositionCaptions(cap.first);
                } else if (k1() == 6 || k1() == 7 || k1() == 8) {
                    empty(3);
                } else {
                    load(3, 6483, 6484);
                    SetPositionCaptions(cap.second);
                }
            }
            return;
        }
        case 4: {
            if (t == 18) {
                load(4, 6683, 6684);
            } else if (t == 3) {
                load(4, 6527, 6528);
                if (k1() == 1) {
                    empty(4);
                } else {
                    List(4).EnableWindow(true);
                    remove(4, (k1() == 3 || k1() == 4) ? "1" : "3");
                }
            } else if (t == 13) {
            } else if (t == 15) {
                load(4, 6485, 6486);
                remove(4, "678BCDI");
                if (k1() == 0) empty(4); else List(4).EnableWindow(true);
            } else if (op) {
                const int a = k1();
                if (a == 6 && one_of(c2(), "012345DEF")) {
                    if (t != 1) {
                        load(4, 6485, 6486);
                        remove(4, "6789ABCDE");
                    }
                } else if (a == 6) {
                    empty(4);
                } else if (a == 7) {
                    // The list is filled and then disabled, so it shows a key that the user cannot
                    // change. BuildCode still reads that key, since it looks at the selection and
                    // not at the enabled state.
                    empty(4);
                    load(4, 6485, 6486);
                    remove(4, "89ADEF");
                    List(4).EnableWindow(false);
                } else if (a == 8) {
                    load(4, 6485, 6486);
                    remove(4, "89ADEF");
                } else {
                    load(4, 6485, 6486);
                }
                if (t == 2 || t == 17 || t == 19) remove(4, "678BCD");
                if (t == 5 || t == 16) remove(4, "678BCDGH");
                if (t == 19) remove(4, "MNOPQRST");
                if (t == 2 || t == 17) {
                    remove(4, "I");
                    if (a == 8) remove(4, "MNOPQRST");
                }
                if (t == 1) {
                    remove(4, "FH");
                    remove(4, m_bSecondCeiling ? "678BCD" : "9AE");
                }
            }
            return;
        }
        case 5: {
            if (t == 18) {
                load(5, 6491, 6492);
                remove(5, "C");
            } else if (t == 13) {
            } else if (t == 3) {
                load(5, 6523, 6524);
                remove(5, "6");
                if (keyNum(4) != 0) remove(5, "3");
            } else if (t == 15) {
                load(5, 6643, 6644);
            } else if (op) {
                const int a = k1();
                if ((a == 6 && !one_of(c2(), "012345DEF")) || a == 7)
                    empty(5);
                else
                    load(5, 6487, 6488);
            }
            return;
        }
        case 6: {
            // Codes of type 13 end after three positions and those of type 18 after five, so
            // nothing is loaded and BuildCode does not read this list.
            if (t == 13 || t == 18) {
            } else if (t == 3) {
                load(6, 6525, 6526);
                // What remains depends on the first and the fifth list together. With first key 2
                // and fifth key 3, entries 4 and 5 go; with fifth key 4, only entry 4 goes.
                const int a = k1(), k5 = keyNum(5);
                if (a == 1) remove(6, "13456");
                if ((a == 2 || a == 5) && (k5 == 3 || k5 == 4)) {
                    remove(6, "4");
                    if (k5 == 3) remove(6, "5");
                }
                if (a == 3 || a == 4 || a == 6 || a == 7 || a == 8) {
                    if (k5 == 3) remove(6, "456");
                    if (k5 == 4) remove(6, "14");
                }
                if (k5 == 5) remove(6, "6");
            } else if (t == 15) {
                load(6, 6489, 6490);
                remove(6, "8");
            } else if (op) {
                if (k1() == 8) {
                    empty(6);
                } else {
                    load(6, 6489, 6490);
                    if (t == 1 || t == 2 || t == 17 || t == 19) remove(6, "8");
                }
            }
            return;
        }
        case 7:
            if (t == 3 || t == 13 || t == 15 || t == 18) return;
            load(7, 6491, 6492);
            if (t == 2 || t == 17) remove(7, "C");
            return;
        case 8:
            if (t == 13) return;
            if (t == 16) load(8, 6683, 6684);
            else load(8, 6493, 6494);
            return;
        case 9:
            if (t == 13) return;
            List(9).EnableWindow(true);
            // A ninth list is loaded only for types 2, 5, 16 and 17, and only for a first key from
            // 0 to 5.
            if (k1() > 5) {
                empty(9);
            } else if (t == 2 || t == 17) {
                load(9, 6495, 6496);
            } else if (t == 5 || t == 16) {
                load(9, 6497, 6498);
            } else {
                empty(9);
            }
            return;
        default:
            return;
    }
}

// Also runs again when the list customisation is switched. By then m_strCode is set, so the
// default is passed over and the lists reopen on the present code. The lists must be filled before
// BuildCode reads them, and m_bFilled comes last to keep the first fill quiet.
void CCodeSelector::InitForType() {
    SetPositionCaptions(captions_of(m_nCodeType).first);
    if (m_strCode.empty()) {
        switch (m_nCodeType) {
            case 2: case 17: case 19: m_strCode = "1000000000"; break;
            case 5: m_strCode = "3000000000"; break;
            case 16: m_strCode = "4000000000"; break;
            // This is the prefix with six positions; BuildCode then appends "000" and brings the
            // code to ten characters.
            case 1: m_strCode = "2000000"; break;
            case 3: case 15: m_strCode = "000000"; break;
            case 13: m_strCode = "000"; break;
            case 18: m_strCode = "00000"; break;
            default: break;
        }
        SetDlgItemText(1144, m_strCode);
    }
    FillPosition(1);
    BuildCode();
    m_bFilled = 1;
}

bool CCodeSelector::OnInitDialog() {
    dv::CDialog::OnInitDialog();
    // A reference means that an existing favourite is being edited. Name and tick are locked,
    // because AppendCodeToLibrary changes nothing but the standard code when it is given a key.
    if (!m_strFavouriteRef.empty()) {
        m_bFavourite = 1;
        CheckDlgButton(1405, 1);
        m_bNameLock = 1;
    }
    if (m_bNameLock) {
        if (auto* e = Item<dv::CEdit>(1145)) e->SetReadOnly(true);
        if (dv::CWnd* c = GetDlgItem(1405)) c->EnableWindow(false);
    }
    if (auto* e = Item<dv::CEdit>(1145)) e->SetLimitText(16);
    for (auto& l : m_lists) l.SetExceptionIndex(m_nCodeType);
    for (unsigned id : kNoticeIds)
        if (dv::CWnd* n = GetDlgItem(id)) n->ShowWindow(false);
    // Must be noted before InitForType, whose BuildCode overwrites m_strCode and takes from
    // m_givenCode the digits that have no list.
    m_givenCode = m_strCode;
    InitForType();
    // Empties and hides the lists from the given position on, with their captions. The position
    // must be one more than the count used in BuildCode, for example 4 for type 13 with its three
    // positions, or a list that is still read would vanish.
    auto put_away = [this](int from) {
        for (int k = from; k <= 10; ++k) {
            empty(k);
            List(k).ShowWindow(false);
            if (dv::CWnd* c = GetDlgItem(kCaptionIds[k - 1])) c->ShowWindow(false);
        }
    };
    switch (m_nCodeType) {
        case 1: case 3: case 15: put_away(7); break;
        case 13: put_away(4); break;
        case 18: put_away(6); break;
        case 2: case 5: case 16: case 17: empty(10); break;
        default: break;
    }
    // Taken after InitForType, so that a default code or the zeros added by BuildCode do not count
    // as a change by the user.
    m_openedCode = m_strCode;
    m_openedName = trim(m_strName);
    m_openedFavourite = m_bFavourite;
    return true;
}

bool CCodeSelector::Unchanged() const {
    return m_strCode == m_openedCode && trim(m_strName) == m_openedName && m_bFavourite == m_openedFavourite;
}

void CCodeSelector::BuildCode() {
    int used = 9;
    switch (m_nCodeType) {
        case 1: used = 6; break;
        case 3: case 15: used = 6; break;
        case 13: used = 3; break;
        case 18: used = 5; break;
        default: break;
    }
    const std::string pfx = prefix();
    std::string code = pfx;
    for (int k = 1; k <= used; ++k) {
        const std::string key = List(k).GetSelectedKeyString(0);
        // A digit of the code given that no list of this structure shows
        // (its position has no field) is kept as it was given: the
        // selector cannot show it, so it cannot have been changed.
        const std::size_t at = pfx.size() + std::size_t(k - 1);
        // The given digit counts only while the prefix and first key are still those of the given
        // code, since another first key means another structure. With "1700000009" of type 2, list
        // 9 is empty and index 9 keeps its '9'; once the first key becomes 8, the position falls
        // back to '0'.
        if (k > 1 && List(k).GetCount() == 0 && m_givenCode.size() > at &&
            m_givenCode.compare(0, pfx.size() + 1, code, 0, pfx.size() + 1) == 0) {
            code += m_givenCode[at];
            continue;
        }
        code += key.empty() ? '0' : key[0];
    }
    if (m_nCodeType == 1) code += "000";
    m_strCode = code;
    SetDlgItemText(1144, code);
}

void CCodeSelector::OnPositionChanged(int k) {
    if (k < 10) {
        FillPosition(k + 1);
        // The user has now chosen in this list, so its notice has served its purpose. The notices
        // of later lists were set by FillPosition just before and stay.
        if (dv::CWnd* n = GetDlgItem(kNoticeIds[k - 1])) n->ShowWindow(false);
    }
    if (m_bFilled) BuildCode();
}

bool CCodeSelector::IsNoticeShown(int k) const {
    dv::CWnd* n = k >= 1 && k <= 9 ? GetDlgItem(kNoticeIds[k - 1]) : nullptr;
    return n && n->IsWindowVisible();
}

void CCodeSelector::OnCustomListsClicked() {
    // Reads the tick box into m_bCustomCheck first; otherwise the lists would be reloaded with the
    // previous setting.
    UpdateData(true);
    m_bUseExceptions = m_bCustomCheck;
    InitForType();
}

void CCodeSelector::OnChildNotify(dv::CWnd* child, unsigned code) {
    const unsigned id = child->GetDlgCtrlID();
    if (code == dv::CBN_SELENDOK) {
        for (int k = 0; k < 10; ++k)
            if (kListIds[k] == id) OnPositionChanged(k + 1);
        return;
    }
    if (code == dv::BN_CLICKED && id == 1008) {
        OnCustomListsClicked();
        return;
    }
    dv::CDialog::OnChildNotify(child, code);
}

bool CCodeSelector::ValidateCode() {
    if (m_nCodeType != 5) return true;
    const std::string code = GetDlgItemText(1144);
    // With the prefix at index 0, code[9] is position 9 and code[4] is position 4. "3000900001" is
    // refused: position 9 is '1' while position 4 is '9'.
    if (code.size() > 9 && code[9] == '1' && code.size() > 4 && one_of(code[4], "9AE")) {
        host::message_box(codelib::CodeLibText(2792), "Ruvovar", host::Buttons::Ok, host::Icon::Warning);
        return false;
    }
    return true;
}

void CCodeSelector::OnOK() {
    if (!ValidateCode()) return;
    // Has to come before the favourite test, because it brings m_bFavourite and the name up to
    // date for Unchanged().
    if (!UpdateData(true)) return;
    m_strName = trim(m_strName);
    SetDlgItemText(1145, m_strName);
    // A favourite confirmed as it was is not written again.
    if (!m_bFavourite || Unchanged()) {
        EndDialog(dv::IDOK);
        return;
    }
    const std::string lib = codelib::CodeLibraryPath();
    app::CApplication* a = app::application();
    bool open = false;
    if (a && a->m_pCodeLibDocTemplate)
        for (auto& d : a->m_pCodeLibDocTemplate->GetDocuments()) open = open || (!lib.empty() && d->GetPathName() == lib);
    if (open) {
        host::message_box(codelib::CodeLibText(106), "Ruvovar", host::Buttons::Ok, host::Icon::Warning);
        return;
    }
    const std::size_t longest = std::size_t(LongestFavouriteName(m_strCode.size(), m_nCodeType));
    // An empty or overlong name ends at the message below and leaves the dialog open for another
    // try.
    if (!m_strName.empty() && m_strName.size() <= longest) {
        // The type goes back to 14 for a second ceiling, or the favourite would be listed under
        // type 1 and not be found under 14.
        const std::string ref = codelib::AppendCodeToLibrary(m_strName, m_strCode, m_bSecondCeiling ? 14 : m_nCodeType,
                                                            m_strFavouriteRef);
        // An empty reference means that nothing was stored, so the dialog stays open with the
        // entries as they are.
        if (ref.empty()) return;
        m_strFavouriteRef = ref;
        EndDialog(dv::IDOK);
        return;
    }
    host::message_box(codelib::CodeLibText(2862), "Ruvovar", host::Buttons::Ok, host::Icon::Warning);
}
