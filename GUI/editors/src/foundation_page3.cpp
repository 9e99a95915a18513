/*
 * Runs the insulation page, which edits the wall, slab and floor codes of a foundation record,
 * their RSI values and the chosen configuration. Most lists are linked to an RSI edit that goes
 * with their user-specified item. The configuration decides which components can be edited and how
 * skirt and thermal break follow the slab. A field change reads the controls, calls
 * ComputeComponentRsi and applies the slab rules, while SaveToRecord writes the codes. The section
 * dialog, the question asked on leaving an RSI field and the configuration wizard write straight
 * into the record.
 */
#include "rt/std_common.h"

#include <cmath>
#include <memory>
#include <utility>

#include "controls/foundation_config.h"
#include "doc/house_doc.h"
#include "editor_util.h"
#include "rt/host.h"
#include "editors/foundation_dialogs.h"
#include "editors/foundation_env.h"
#include "editors/foundation_pages.h"

using namespace editors;

namespace {
constexpr unsigned kRsiUnit = 2812;
// The standard insulation boards named by their resistance, in the house's
// unit system.
unsigned board_list(int units) { return units != 0 ? 6676 : 6637; }
using app::CPopupList;

bool starts(const std::string& s, char c) { return !s.empty() && s[0] == c; }

// One of the three section blocks of the record: 0 interior wall, 1
// exterior wall, 2 pony wall.
struct Sections {
    // Both pointers lead into the record, so writing through them changes it at once, without
    // SaveToRecord.
    std::int32_t* share;
    float* rsi;
};
Sections sections(CFoundationData& f, int c) { return {f.quickEntryInts[c], f.quickEntryRsi[c]}; }
// A block never given (all shares 0) counts as one full section.
bool one_full_section(const Sections& s) {
    // Shares of 60, 40, 0 are split; 100, 0, 0 and 0, 0, 0 are not.
    return s.share[0] == 100 || (s.share[0] == 0 && s.share[1] == 0 && s.share[2] == 0);
}
}  // namespace

CFoundationPage3::CFoundationPage3(CFoundationData* record) : CFoundationRecordPage(IDD, record) {}

void CFoundationPage3::DoDataExchange(dv::CDataExchange* dx) {
    dv::DDX_Control(dx, IDC_INTERIOR, m_interior);
    dv::DDX_Control(dx, IDC_EXTERIOR, m_exterior);
    dv::DDX_Control(dx, IDC_SLAB, m_slab);
    dv::DDX_Control(dx, IDC_ABOVE, m_above);
    dv::DDX_Control(dx, IDC_PONY, m_ponyList);
    dv::DDX_Control(dx, IDC_LINTEL, m_lintel);
    dv::DDX_Control(dx, IDC_INTERIORRSI, m_interiorEdit);
    dv::DDX_Control(dx, IDC_EXTERIORRSI, m_exteriorEdit);
    dv::DDX_Control(dx, IDC_SLABRSI, m_slabEdit);
    dv::DDX_Control(dx, IDC_ABOVERSI, m_aboveEdit);
    dv::DDX_Control(dx, IDC_PONYRSI, m_ponyEdit);
    dv::DDX_Control(dx, IDC_CORNERS, m_cornerEdit);
    dv::DDX_Control(dx, IDC_OPTLEN, m_optEdit);
    dv::DDX_Control(dx, IDC_SKIRT, m_skirtEdit);
    dv::DDX_Control(dx, IDC_BREAK, m_breakEdit);
    dv::DDX_Control(dx, IDC_DEFAULT, m_defaultEdit);
    if (!m_interiorEdit.IsWindow()) return;
    struct Pair {
        app::CNumericEdit& e;
        float& v;
    } pairs[] = {{m_interiorEdit, m_interiorRsi}, {m_exteriorEdit, m_exteriorRsi}, {m_slabEdit, m_slabRsi},
                 {m_aboveEdit, m_floorAboveRsi},  {m_ponyEdit, m_ponyRsi},         {m_optEdit, m_optionLength},
                 {m_skirtEdit, m_skirt},          {m_breakEdit, m_break},          {m_defaultEdit, m_default}};
    for (Pair& p : pairs) {
        if (dx->m_bSaveAndValidate)
            p.v = p.e.GetValue();
        else
            p.e.SetValue(p.v);
    }
    // The corner count is whole: the cast drops a fraction, so 4.7 is read as 4.
    if (dx->m_bSaveAndValidate)
        m_corners = static_cast<int>(m_cornerEdit.GetValue());
    else
        m_cornerEdit.SetInt(m_corners);
    dv::DDX_Text(dx, IDC_KIND, m_kindText);
}

void CFoundationPage3::LoadFromRecord() {
    if (!m_pFnd) return;
    const CFoundationData& f = *m_pFnd;
    QuietScope quiet(m_quiet);
    Label(1199, 2809);
    for (unsigned id = 1200; id <= 1207; ++id) Label(id, kRsiUnit);
    Label(1378, kRsiUnit);
    // The resistance labels name the unit the fields beside them show.
    const CString unit = UnitLabel(GetDocument(), kRsiUnit);
    for (auto [id, text] : {std::pair{1375u, 6634u}, {1685u, 6635u}, {1686u, 6636u}})
        if (dv::CWnd* w = GetDlgItem(id)) w->SetWindowText(FillStrings(Text(text), {unit}));
    m_corners = f.cornerCount;
    m_floorAboveRsi = f.floorAboveRsi;
    m_slabRsi = f.slabRsi;
    m_exteriorRsi = f.exteriorWallRsi;
    m_interiorRsi = f.interiorWallRsi;
    m_ponyRsi = f.ponyWallRsi;
    m_optionLength = f.partialHeight;
    m_skirt = f.skirtRsi;
    m_break = f.thermalBreakRsi;
    if (auto* spin = Item<dv::CSpinButtonCtrl>(IDC_SPIN)) {
        // The same limits are set on the corner edit below; the two must change together.
        spin->SetRange(0, 32);
        spin->SetBuddy(IDC_CORNERS);
        spin->SetPos(m_corners);
    }
    for (app::CNumericEdit* e : {&m_aboveEdit, &m_slabEdit, &m_exteriorEdit, &m_interiorEdit, &m_ponyEdit,
                                 &m_skirtEdit, &m_breakEdit, &m_defaultEdit})
        e->SetDecimals(2);
    m_optEdit.SetDecimals(1);

    LoadLintelList(std::string(f.lintelCode), std::string(f.lintelLabel));
    // The record keeps the wall type as a character code, with 0 standing for the key '0'. A
    // stored 65 becomes the key "A", and SaveToRecord turns the first character of the key back
    // into 65.
    const char ext = f.exteriorWallType == 0 ? '0' : static_cast<char>(f.exteriorWallType);
    LoadExteriorWallList(std::string(1, ext));
    LoadPonyWallList(std::string(f.ponyWallCode), std::string(f.ponyWallLabel));
    LoadInteriorWallList(std::string(f.interiorWallCode), std::string(f.interiorWallLabel), f.foundationKind);
    LoadSlabList(std::string(f.slabCode), std::string(f.slabLabel));
    LoadFloorAboveList(std::string(f.floorAboveCode), std::string(f.floorAboveLabel));

    const int units = Units();
    m_cornerEdit.SetRangeInt(0, 32);
    for (app::CNumericEdit* e : {&m_aboveEdit, &m_slabEdit, &m_exteriorEdit, &m_interiorEdit, &m_ponyEdit})
        e->SetRangeConvertedInt(0, 50, 0, 20, 0, units);
    m_optEdit.SetRangeConverted(0, 2.4f, 0, 2.4f, 3, units);

    // These steps need the members filled above. UpdateOptionLength can reset the option length,
    // and ApplySlabConfigRules can overwrite skirt and break from the slab RSI, so neither may run
    // before the record has been copied.
    ShowConfiguration();
    UpdateOptionLength();
    UpdatePonyWallControls();
    ApplySlabConfigRules();
}

void CFoundationPage3::SaveToRecord() {
    if (!m_pFnd) return;
    CFoundationData& f = *m_pFnd;
    f.cornerCount = static_cast<std::int16_t>(m_corners);
    f.floorAboveRsi = m_floorAboveRsi;
    f.slabRsi = m_slabRsi;
    f.exteriorWallRsi = m_exteriorRsi;
    f.interiorWallRsi = m_interiorRsi;
    f.ponyWallRsi = m_ponyRsi;
    f.partialHeight = m_optionLength;
    f.lintelCode = m_lintel.GetSelectedKeyString(0);
    f.lintelLabel = m_lintel.GetSelectedText();
    f.floorAboveCode = m_above.GetSelectedKeyString(0);
    f.floorAboveLabel = m_above.GetSelectedText();
    const std::string ext = m_exterior.GetSelectedKeyString(0);
    f.exteriorWallType = static_cast<std::int16_t>(ext.empty() ? '0' : ext[0]);
    f.slabCode = m_slab.GetSelectedKeyString(0);
    f.slabLabel = m_slab.GetSelectedText();
    // For a crawl space of kind 2 the interior wall is not kept: the fixed key "0" and a blank
    // label replace whatever the list shows. Otherwise an empty list or the key "X" leaves the
    // stored code alone.
    if (f.foundationKind == CFoundationData::kCrawlSpace && f.crawlSpaceKind == 2) {
        f.interiorWallCode = "0";
        f.interiorWallLabel = " ";
    } else if (m_interior.GetCount() > 0 && m_interior.GetSelectedKeyString(0) != "X") {
        f.interiorWallCode = m_interior.GetSelectedKeyString(0);
        f.interiorWallLabel = m_interior.GetSelectedText();
    }
    // The same guard as for the interior wall: a list that was not filled must not wipe out the
    // stored code.
    if (m_ponyList.GetCount() > 0 && m_ponyList.GetSelectedKeyString(0) != "X") {
        f.ponyWallCode = m_ponyList.GetSelectedKeyString(0);
        f.ponyWallLabel = m_ponyList.GetSelectedText();
    }
    f.skirtRsi = m_skirt;
    f.thermalBreakRsi = m_break;
}

bool CFoundationPage3::OnApply() {
    SaveToRecord();
    SetModified(false);
    return !IsLastPageOfSheet(this);
}

// ---------------------------------------------------------------- lists

namespace {
// Holds what differs between the lists that load_code_list fills. The callers give the values by
// position, so the order of the fields matters, above all for the three bools in a row, where a
// swap would still compile.
struct CodeListSpec {
    int codeType;
    const char* noCode;
    unsigned edit;
    bool linkItem1;       // linked to item 1 rather than the last user item
    bool ownAfterLibrary; // the record's own code after the library codes
    bool selectAlways;    // selected even when it is the no-code marker
};

// Fills a list in a fixed order: choose-code and user-specified items at index 0 and 1, then the
// record's own code, the favourites and the library codes, and last the selection. The first two
// must stay in front, because their kinds and the link to item 1 are set by index.
void load_code_list(CPopupList& l, const CodeListSpec& s, const std::string& code, const std::string& text) {
    l.LoadItems(6628, 6629, "0", -1);
    l.SetItemKind(0, CPopupList::kChooseCode);
    l.SetItemKind(1, CPopupList::kUserSpecified);
    l.SetKeepValue();
    if (s.linkItem1)
        l.LinkControl(s.edit, 1);
    else
        l.LinkControlToUserItem(s.edit);
    l.SetCodeType(s.codeType);
    // A code counts as the record's own unless it is empty, the no-code marker, "1", or starts
    // with F or D. For "F02" no item is added here; SelectOrAddCode deals with it once favourites
    // and library codes are in the list.
    const bool own = !code.empty() && code != s.noCode && code != "1" && !starts(code, 'F') && !starts(code, 'D');
    auto addOwn = [&] { l.SetItemKind(l.AddItem(text, code), CPopupList::kChosenCode); };
    if (own && !s.ownAfterLibrary) addOwn();
    l.AddFavouriteCodes();
    l.AddLibraryCodes();
    if (own && s.ownAfterLibrary) addOwn();
    if (s.selectAlways || code != s.noCode) l.SelectOrAddCode(code, text);
    // Comes last, when the selection is final, because the linked edit follows the selected item.
    l.UpdateLinkedControls();
}
}  // namespace

// The foundation kind picks the code type: 17 with a ten-digit marker for crawl spaces, 15 with a
// six-digit one for the other kinds. For a slab the list is left as it is.
void CFoundationPage3::LoadInteriorWallList(const std::string& code, const std::string& text, int mode) {
    QuietScope quiet(m_quiet);
    if (mode == CFoundationData::kSlab) return;
    if (mode == CFoundationData::kCrawlSpace)
        load_code_list(m_interior, {17, "0000000000", IDC_INTERIORRSI, false, false, false}, code, text);
    else
        load_code_list(m_interior, {15, "000000", IDC_INTERIORRSI, false, false, false}, code, text);
}

// Unlike the interior wall and the floor above, the pony wall puts the record's own code behind
// the library codes.
void CFoundationPage3::LoadPonyWallList(const std::string& code, const std::string& text) {
    QuietScope quiet(m_quiet);
    load_code_list(m_ponyList, {17, "1000000000", IDC_PONYRSI, false, true, false}, code, text);
}

// The floor above is selected even when its code is the no-code marker, and its edit is linked to
// item 1 by index.
void CFoundationPage3::LoadFloorAboveList(const std::string& code, const std::string& text) {
    QuietScope quiet(m_quiet);
    load_code_list(m_above, {16, "1000000000", IDC_ABOVERSI, true, false, true}, code, text);
}

// This list has no linked edit, so it does not go through load_code_list. The record's own code is
// put at index 0 and selected at once; the closing SelectOrAddCode settles the selection after
// favourites and library codes have been added. The codes "0" and "N/A" get no item here.
void CFoundationPage3::LoadLintelList(const std::string& code, const std::string& text) {
    QuietScope quiet(m_quiet);
    m_lintel.LoadItems(6621, 6622, code, -1);
    m_lintel.SetCodeType(13);
    m_lintel.SetItemKind(1, CPopupList::kChooseCode);
    if (!code.empty() && code != "0" && code != "N/A" && !starts(code, 'F') && !starts(code, 'D')) {
        m_lintel.InsertItem(0, text, code);
        m_lintel.SetItemKind(0, CPopupList::kChosenCode);
        m_lintel.SelectIndex(0);
    }
    m_lintel.AddFavouriteCodes();
    m_lintel.AddLibraryCodes();
    m_lintel.SelectOrAddCode(code, text);
}

void CFoundationPage3::LoadExteriorWallList(const std::string& key) {
    QuietScope quiet(m_quiet);
    m_exterior.LoadItems(board_list(Units()), 6638, key, -1);
    // Item 10 is the user-specified entry. OnComputeSectionRsi selects it by the same index, so a
    // change in the number of boards has to be followed there too.
    m_exterior.LinkControl(IDC_EXTERIORRSI, 10);
    m_exterior.SetItemKind(10, CPopupList::kUserSpecified);
    m_exterior.UpdateLinkedControls();
}

void CFoundationPage3::LoadSlabList(const std::string& code, const std::string& text) {
    // Component 3 stands for the slab: without it the list keeps its contents. Component 5 then
    // chooses between a list of codes and the plain boards, and with it the index of the
    // user-specified item, 1 or 10.
    if (!m_pFnd || !m_pFnd->ConfigHasComponent(3)) return;
    QuietScope quiet(m_quiet);
    if (m_pFnd->ConfigHasComponent(5)) {
        m_slab.LoadItems(6628, 6629, code, -1);
        m_slab.SetItemKind(0, CPopupList::kChooseCode);
        m_slab.SetCodeType(18);
        m_slab.SetItemKind(1, CPopupList::kUserSpecified);
        m_slab.SetKeepValue();
        m_slab.LinkControl(IDC_SLABRSI, 1);
        m_slab.AddFavouriteCodes();
        const bool valid = app::IsValidWindowCode(code, "00000");
        if (!code.empty() && !starts(code, 'D') && !starts(code, 'F') && valid)
            m_slab.SetItemKind(m_slab.AddItem(text, code), CPopupList::kChosenCode);
        // One-character keys such as "0" are left to LoadItems, which was given the code above. A
        // longer code is selected if it passes the check or consists of F and two more characters.
        if (code.size() > 1 && (valid || (code.size() == 3 && starts(code, 'F')))) m_slab.SelectOrAddCode(code, text);
    } else {
        m_slab.LoadItems(board_list(Units()), 6680, code, -1);
        m_slab.LinkControl(IDC_SLABRSI, 10);
        m_slab.SetItemKind(10, CPopupList::kUserSpecified);
        m_slab.SetKeepValue();
    }
    m_slab.UpdateLinkedControls();
}

// ---------------------------------------------------------------- showing

void CFoundationPage3::ShowConfiguration() {
    if (!m_pFnd) return;
    const app::CFoundationConfig& cfg =
        app::FindFoundationConfigByCode(std::string(m_pFnd->configCode), m_pFnd->configSubtype);
    // A configuration without a picture id leaves the previous picture in place.
    if (const int pic = cfg.GetBitmapId(); pic > 0) {
        m_picture = static_cast<unsigned>(pic);
        if (auto* s = Item<dv::CStatic>(IDC_CONFIGPIC)) s->SetPicture(m_picture);
    }
    SetDlgItemText(IDC_CONFIGNAME, cfg.GetName());
    const int k = m_pFnd->foundationKind;
    if (k == CFoundationData::kCrawlSpace || k == CFoundationData::kSlab) {
        m_kindText = "Not Applicable";
        m_default = 0;
    } else {
        m_kindText = cfg.GetKindName();
        // OnComputeSectionRsi later hands this default to the section dialog as its base value.
        m_default = cfg.GetDefaultRsi();
    }
    Refill();
}

// The option length survives for a basement whose configuration has option 12 in the core.
// Otherwise it is set to 0, so that a length left from an earlier configuration does not reach the
// record at the next save.
void CFoundationPage3::UpdateOptionLength() {
    if (!m_pFnd) return;
    const bool basement = m_pFnd->foundationKind == CFoundationData::kBasement;
    for (unsigned id : {1069u, 1199u, 1373u}) Show(id, basement);
    if (!basement) m_optionLength = 0;
    const std::string name =
        app::FindFoundationConfigByCode(std::string(m_pFnd->configCode), m_pFnd->configSubtype).GetName();
    const bool allowed = foundation_core_steps().configHasOption(name, 12);
    if (!allowed) m_optionLength = 0;
    Enable(IDC_OPTLEN, allowed);
    Refill();
}

void CFoundationPage3::UpdatePonyWallControls() {
    if (!m_pFnd) return;
    const float D = m_pFnd->totalWallHeight - m_pFnd->depthBelowGrade;
    const bool enough = Units() == 0 ? D > 0.3f : D > 0.98f;
    const bool on = m_pFnd->hasPonyWall != 0 && enough;
    for (unsigned id : {1094u, 1470u, 1049u, 1204u, 1400u, 1373u, 1374u}) Enable(id, on);
    if (m_pFnd->hasPonyWall != 0) {
        QuietScope quiet(m_quiet);
        m_ponyList.UpdateLinkedControls();
    }
    // Skipped until the page is initialised, so a first load does not start the calculation from
    // here.
    if (m_initialised) ComputeComponentRsi();
}

// Derives skirt and thermal break from the configuration and the slab RSI. With code SCB, subtype
// 9 and a slab RSI of 1.5, both become 1.5 and both fields are locked. With SCN and subtype 7 the
// skirt stays open to the user and the break copies it. Running it again on the same input gives
// the same result, so it can follow a field change as well as a load.
void CFoundationPage3::ApplySlabConfigRules() {
    if (!m_pFnd) return;
    const std::string code = m_pFnd->configCode;
    const int t = m_pFnd->configSubtype;
    auto in = [t](std::initializer_list<int> l) {
        for (int x : l)
            if (x == t) return true;
        return false;
    };
    const float S = m_slabRsi;
    // skirt: -1 unchanged, 0 zero, 1 the slab RSI; the same for the break,
    // 2 meaning the skirt value.
    int skirt = -2, brk = 0;
    bool skirtOn = false, breakOn = false;
    if (code == "SCN") {
        if (in({1, 2})) skirt = 0, brk = 0;
        else if (in({3, 4})) skirt = 0, brk = -1, breakOn = true;
        else if (in({7, 8})) skirt = -1, brk = 2, skirtOn = true;
    } else if (code == "SCB") {
        if (in({1, 2, 3, 4, 13, 14, 25, 26})) skirt = 0, brk = 0;
        else if (in({5, 6, 17, 18, 29, 30, 31, 32, 37, 38, 39, 40})) skirt = 0, brk = 1;
        else if (in({9, 10, 21, 22, 33, 34})) skirt = 1, brk = 1;
        else if (in({11, 12, 23, 24, 35, 36})) skirt = 1, brk = 0;
    } else if (code == "SCA") {
        if (in({17, 18})) skirt = 0, brk = 0;
        else if (in({19, 20})) skirt = 0, brk = 1;
        else if (in({21, 22})) skirt = 1, brk = 1;
        else if (in({23, 24})) skirt = 1, brk = 0;
    }
    // A skirt of -2 means that no rule matched: values and enabled state then stay as they were.
    if (skirt != -2) {
        Enable(IDC_SKIRT, skirtOn);
        Enable(IDC_BREAK, breakOn);
        // The skirt is settled before the break, because a break of 2 copies the new skirt.
        if (skirt == 0) m_skirt = 0;
        if (skirt == 1) m_skirt = S;
        if (brk == 0) m_break = 0;
        if (brk == 1) m_break = S;
        if (brk == 2) m_break = m_skirt;
    }
    Refill();
}

// Needs a record; OnShow tests for null before it gets here. The component numbers of the
// configuration say which groups can be edited, and a crawl space of kind 2 locks the group of
// component 1 even if the configuration lists it.
void CFoundationPage3::Reenable() {
    const CFoundationData& f = *m_pFnd;
    const bool openCrawl = f.foundationKind == CFoundationData::kCrawlSpace && f.crawlSpaceKind == 2;
    for (unsigned id : {1088u, 1066u, 1048u}) Enable(id, f.ConfigHasComponent(2));
    for (unsigned id : {1087u, 1067u, 1047u}) Enable(id, f.ConfigHasComponent(1) && !openCrawl);
    for (unsigned id : {1092u, 1065u}) Enable(id, f.ConfigHasComponent(3));
    for (unsigned id : {1093u, 1064u}) Enable(id, f.ConfigHasComponent(4));
    for (unsigned id : {1094u, 1470u, 1049u}) Enable(id, f.ConfigHasComponent(7));
    for (unsigned id : {1090u, 1059u, 1100u}) Enable(id, !openCrawl);
}

// Fits the page to the kind and configuration the record has now: first what is visible, then the
// lists, then what is enabled, and last the values. Without a record just the base page's part
// runs.
bool CFoundationPage3::OnShow() {
    if (!m_pFnd) return CFoundationRecordPage::OnShow();
    CFoundationData& f = *m_pFnd;
    CFoundationSheet* s = Sheet();
    // False while the sheet works with ground coefficients, which hides the insulation groups of a
    // basement or walkout.
    const bool F = !(s && s->m_coefficients);
    const int k = f.foundationKind;
    const bool bw = k == CFoundationData::kBasement || k == CFoundationData::kWalkout;
    const bool crawl = k == CFoundationData::kCrawlSpace, slab = k == CFoundationData::kSlab;
    for (unsigned id : {1361u, 1372u, 1203u, 1379u, 1087u, 1047u, 1059u, 1100u, 1090u, 1067u})
        Show(id, bw ? F : crawl);
    for (unsigned id : {1362u, 1371u, 1202u, 1204u, 1400u, 1088u, 1066u, 1068u, 1094u, 1470u, 1375u, 1205u})
        Show(id, bw && F);
    for (unsigned id : {1367u, 1378u, 1092u, 1065u}) Show(id, F);
    for (unsigned id : {1368u, 1369u, 1200u, 1093u, 1064u}) Show(id, !slab && F);
    if (!bw) Show(1370, F);
    for (unsigned id : {1365u, 1366u, 1060u, 1373u, 1374u, 1048u, 1049u})
        if (!bw) Show(id, false);
    if (slab) Show(1363, false), Show(1364, false);
    Show(1201, false);
    for (unsigned id : {1684u, 1685u, 1686u, 1070u, 1071u, 1206u, 1207u}) Show(id, !bw && F);

    CHouseDoc* doc = AsHouseDoc(GetDocument());
    if (crawl) {
        if (dv::CWnd* w = GetDlgItem(1361)) w->SetWindowText(Text(2400));
        // Key and text are copied out first, since LoadInteriorWallList rebuilds the list they
        // come from.
        const std::string key = m_interior.GetSelectedKeyString(0), text = m_interior.GetSelectedText();
        if (starts(key, 'D')) {
            bool found = false;
            // Called for its effect on the house's code list: the returned name and found are not
            // used, and the interior list keeps the D key.
            foundation_core_steps().userCode(doc, CString(key), 17, found);
        }
        LoadInteriorWallList(key, text, 2);
    } else if (bw) {
        // A library code of the interior wall stays the record's code: it is
        // copied into the core like a crawl space's (the code is not lost).
        const std::string key = m_interior.GetSelectedKeyString(0), text = m_interior.GetSelectedText();
        if (starts(key, 'D')) {
            bool found = false;
            foundation_core_steps().userCode(doc, CString(key), 15, found);
        }
        LoadInteriorWallList(key, text, 1);
    }
    LoadSlabList(m_slab.GetSelectedKeyString(0), m_slab.GetSelectedText());
    Reenable();
    // The slab rules come after this, so skirt and break take the slab RSI as the calculation
    // leaves it.
    ComputeComponentRsi();
    UpdatePonyWallControls();
    ApplySlabConfigRules();
    return CFoundationRecordPage::OnShow();
}

// ---------------------------------------------------------------- changes

void CFoundationPage3::OnFieldChanged() {
    Touch();
    // The controls must be read before the next two steps, which work on the members. A typed
    // skirt, for instance, reaches the break through the slab rules.
    UpdateData(true);
    ComputeComponentRsi();
    ApplySlabConfigRules();
}

void CFoundationPage3::OnConfiguration() {
    if (!m_pFnd) return;
    const int k = m_pFnd->foundationKind;
    int result = dv::IDCANCEL;
    std::string code;
    int number = 0;
    // Taken before the dialog opens, so that a cancelled or unchanged dialog can put the marks
    // back as they were.
    const UserInputMarks marks(this);
    if (k == CFoundationData::kCrawlSpace || k == CFoundationData::kSlab) {
        CSlabWiz1 dlg(this);
        dlg.m_code = std::string(m_pFnd->configCode);
        dlg.m_number = m_pFnd->configSubtype;
        dlg.m_units = Units();
        result = RunDialog(dlg);
        code = dlg.m_code, number = dlg.m_number;
    } else {
        CBsmtWiz1 dlg(this);
        dlg.m_code = std::string(m_pFnd->configCode);
        dlg.m_number = m_pFnd->configSubtype;
        dlg.m_units = Units();
        result = RunDialog(dlg);
        code = dlg.m_code, number = dlg.m_number;
    }
    Show(IDC_CONFIGHINT, false);
    // OK on the configuration the record holds changes nothing.
    if (result != dv::IDOK || (code == std::string(m_pFnd->configCode) && number == m_pFnd->configSubtype)) {
        marks.Restore();
        return;
    }
    m_pFnd->configCode = code;
    m_pFnd->configSubtype = static_cast<std::int16_t>(number);
    // The record changed: the house must be saved again.
    Touch();
    // The new code and subtype must be in the record by now, since these calls look the
    // configuration up from there.
    ShowConfiguration();
    UpdateOptionLength();
    OnSetActive();
}

// Lets the user split a wall into up to three sections and takes the dialog's combined RSI; c is 0
// for the interior wall, 1 for the exterior wall and 2 for the pony wall. The controls are read
// first, so the dialog starts from the value now in the field.
void CFoundationPage3::OnComputeSectionRsi(int c) {
    if (!m_pFnd) return;
    UpdateData(true);
    float* value = c == 0 ? &m_interiorRsi : c == 1 ? &m_exteriorRsi : &m_ponyRsi;
    Sections s = sections(*m_pFnd, c);
    float rsi[4] = {s.rsi[0], s.rsi[1], s.rsi[2], s.rsi[3]};
    int share[3] = {s.share[0], s.share[1], s.share[2]};
    // With stored shares 0, 0, 0 and a value of 2.1 the dialog opens with 100, 0, 0 and 2.1 in the
    // first section. These filled-in numbers are also what the unchanged test compares with, so
    // confirming them counts as no change.
    if (share[0] == 0 && share[1] == 0 && share[2] == 0) share[0] = 100;
    for (int i = 0; i < 3; ++i)
        if (share[i] == 100) rsi[i] = *value;
    // Pony walls and the interior wall of a crawl space get the plain dialog; the other one also
    // takes the configuration's default RSI as its base.
    const bool plain = c == 2 || (c == 0 && m_pFnd->foundationKind == CFoundationData::kCrawlSpace);
    std::unique_ptr<CCompRSIDlg> dlg(plain ? new CCompRSIDlg(this) : new CCompRsiDlgAddedIns(this));
    for (int i = 0; i < 3; ++i) dlg->m_share[i] = share[i];
    for (int i = 0; i < 4; ++i) dlg->m_rsi[i] = rsi[i];
    dlg->m_result = *value;
    if (!plain) dlg->m_base = m_default;
    // OK with the shares and their values as they were changes nothing:
    // the list keeps the code it shows and the value stays as stored (not
    // the result worked out again from the shares).
    auto unchanged = [&] {
        for (int i = 0; i < 3; ++i)
            if (dlg->m_share[i] != share[i]) return false;
        for (int i = 0; i < 4; ++i)
            if (dlg->m_rsi[i] != rsi[i]) return false;
        return true;
    };
    const UserInputMarks marks(this);
    const bool ok = RunDialog(*dlg) == dv::IDOK;
    if (!ok || unchanged()) marks.Restore();
    if (ok && !unchanged()) {
        CPopupList& list = c == 0 ? m_interior : c == 1 ? m_exterior : m_ponyList;
        {
            QuietScope quiet(m_quiet);
            // The result belongs to no listed code, so the list moves to its user-specified item:
            // index 10 among the boards, 1 in the code lists. QuietScope keeps this from running
            // OnFieldChanged, which would read the edits before they hold the new value.
            list.SelectIndex(c == 1 ? 10 : 1);
            list.UpdateLinkedControls();
        }
        *value = dlg->m_result;
        // The arrays lie in the record, so the sections are stored now and not at the next save.
        for (int i = 0; i < 3; ++i) s.share[i] = dlg->m_share[i];
        for (int i = 0; i < 4; ++i) s.rsi[i] = dlg->m_rsi[i];
        // Must come before the closing UpdateData(true), which reads the edits back into the
        // members and would otherwise bring back the old value.
        Refill();
        Touch();
    }
    UpdateData(true);
}

// A value typed over a split wall contradicts its sections, so the user is asked. With shares 60,
// 40, 0 and a change from 2 to 3, yes stores shares 100, 0, 0 with RSI values 3, 0, 0, 0, while no
// returns the field to 2. An unsplit wall takes the new value without a question.
void CFoundationPage3::OnRsiKillFocus(int c) {
    if (!m_pFnd) return;
    OnFieldChanged();
    app::CNumericEdit& edit = c == 0 ? m_interiorEdit : c == 1 ? m_exteriorEdit : m_ponyEdit;
    float& value = c == 0 ? m_interiorRsi : c == 1 ? m_exteriorRsi : m_ponyRsi;
    Sections s = sections(*m_pFnd, c);
    if (value != m_focusValue && !one_full_section(s)) {
        if (ShowMessage(Text(2934), 2) == host::IDYES) {
            s.share[0] = 100, s.share[1] = 0, s.share[2] = 0;
            s.rsi[0] = value, s.rsi[1] = s.rsi[2] = s.rsi[3] = 0;
        } else {
            value = m_focusValue;
            QuietScope quiet(m_quiet);
            edit.SetValue(value);
        }
        // QuietScope keeps the returning focus from being noted as a new start, so m_focusValue is
        // unchanged. After a no, value and m_focusValue agree, and leaving the field again without
        // an edit asks nothing.
        QuietScope quiet(m_quiet);
        edit.SetFocus();
    }
}

void CFoundationPage3::OnChildNotify(dv::CWnd* child, unsigned code) {
    if (m_quiet || !m_initialised) return app::CEditorPage::OnChildNotify(child, code);
    const unsigned id = child->GetDlgCtrlID();
    if (code == dv::CBN_SELENDOK) {
        for (unsigned l : {1087u, 1088u, 1090u, 1092u, 1093u, 1094u})
            if (id == l) return OnFieldChanged();
    }
    if (code == dv::EN_SETFOCUS && (id == IDC_INTERIORRSI || id == IDC_EXTERIORRSI || id == IDC_PONYRSI)) {
        // Remembers the RSI on entry to the field; OnRsiKillFocus compares with it and goes back
        // to it when the user declines.
        if (auto* e = dynamic_cast<app::CNumericEdit*>(child)) m_focusValue = e->GetValue();
        return;
    }
    if (code == dv::EN_KILLFOCUS) {
        if (id == IDC_INTERIORRSI) return OnRsiKillFocus(0);
        if (id == IDC_EXTERIORRSI) return OnRsiKillFocus(1);
        if (id == IDC_PONYRSI) return OnRsiKillFocus(2);
        for (unsigned e : {1059u, 1061u, 1062u, 1063u, 1064u, 1065u, 1068u, 1069u, 1070u, 1071u, 1091u})
            if (id == e) return OnFieldChanged();
    }
    if (code == dv::NM_SPIN_DELTA && id == IDC_SPIN) {
        if (auto* spin = dynamic_cast<dv::CSpinButtonCtrl*>(child)) {
            m_corners = spin->GetPos();
            QuietScope quiet(m_quiet);
            // The edit must follow the spin before OnFieldChanged runs: its UpdateData(true) reads
            // the corner count from the edit and would undo the step.
            m_cornerEdit.SetInt(m_corners);
        }
        return OnFieldChanged();
    }
    if (code == dv::BN_CLICKED) {
        if (id == 1008) return OnFieldChanged();
        if (id == IDC_INTERIORSEC) return OnComputeSectionRsi(0);
        if (id == IDC_EXTERIORSEC) return OnComputeSectionRsi(1);
        if (id == IDC_PONYSEC) return OnComputeSectionRsi(2);
        if (id == IDC_CONFIG) return OnConfiguration();
    }
    app::CEditorPage::OnChildNotify(child, code);
}
