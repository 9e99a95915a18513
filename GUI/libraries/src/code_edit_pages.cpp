/*
 * Edits the codes of a code library and their layers through property pages. When a code or layer
 * page opens, it copies the record under the document's m_selectedKey into its members and fields;
 * apply and OK write them back to the record under m_shownKey. The base class supplies this
 * sequence, and the page classes supply the field maps, the copying and the reactions to their
 * controls. Child notifications go through OnChildNotify, which marks the library changed and
 * hands them to the page's OnControl. Choosing a category refills its material list, and the pair
 * then gives the resistance shown. Page 8 works at once instead, converting the whole library on a
 * click.
 */
#include "rt/std_common.h"

#include "libraries/code_edit_pages.h"

#include <cstdio>
#include <cstdlib>

#include "controls/services.h"
#include "docview/format.h"
#include "libraries/code_selector.h"
#include "libraries/code_services.h"
#include "libraries/library_editors.h"
#include "qor/codes.h"
#include "records/library_rules.h"
#include "rt/host.h"
#include "docview/user_input.h"

namespace {

std::string trim(const std::string& s) {
    const std::size_t a = s.find_first_not_of(" \t\r\n");
    // Text of blanks alone must leave here: substr would throw on a start of npos. Otherwise "  W1
    // " gives a = 2 and a last character at 3, so two characters, "W1".
    if (a == std::string::npos) return std::string();
    return s.substr(a, s.find_last_not_of(" \t\r\n") - a + 1);
}

// A numeric field's whole text is a number (a decimal comma in French).
bool is_number(const std::string& t) { return dv::whole_number_value(trim(t)).has_value(); }

// The first character of a list's key ("0" when it has none).
char key_char(const app::CPopupList& l) {
    // A material key may be a letter or a digit, so the character is passed on as it is and not
    // turned into a number.
    const std::string k = l.GetSelectedKeyString(0);
    return k.empty() ? '0' : k[0];
}

// The unit label part of a numbered ';' list.
std::string unit_part(unsigned id, int units) {
    // The unit system's number picks the part: of "a;b", units 1 gives "b". A number below zero or
    // past the last part gives an empty label.
    const std::vector<std::string> parts = app::SplitResourceList(codelib::CodeLibText(id));
    return units >= 0 && std::size_t(units) < parts.size() ? parts[std::size_t(units)] : std::string();
}

// The records hold their choices and counts as 16-bit numbers, while the controls deliver int. A
// value outside -32768 to 32767 would not survive, so keep list keys within it.
std::int16_t i16(int v) { return static_cast<std::int16_t>(v); }

// The material lists of the categories (Part of the code editor's rules):
// letter, category key -> (texts, keys).
std::pair<unsigned, unsigned> material_list(char letter, int category) {
    // Text lists and key lists alternate, hence the step of two: letter A with category 3 gives
    // 31456 and 31457. Category 0 is left out because the formula would then yield 31450 and
    // 31451, the list of the categories themselves. The same holds for B, whose categories are at
    // 31462. A pair of zeros tells the caller that there is no list to load.
    if (letter == 'A' && category >= 1 && category <= 5) return {31450u + 2u * unsigned(category), 31451u + 2u * unsigned(category)};
    if (letter == 'B' && category >= 1 && category <= 4) return {31462u + 2u * unsigned(category), 31463u + 2u * unsigned(category)};
    if (letter == 'C' && category == 1) return {31474u, 31475u};
    return {0u, 0u};
}

}  // namespace

// ---------------------------------------------------------------- base

const unsigned* CCodeEditPageBase::GetHelpIds() const {
    // Static because the caller receives a bare pointer that has to outlive the call. The pair of
    // zeros stands for an empty list.
    static const unsigned none[] = {0, 0};
    return none;
}

// Null when the page has no document or one of another type, so callers test the result before
// using it.
CCodeEditDoc* CCodeEditPageBase::Doc() const { return dynamic_cast<CCodeEditDoc*>(GetDocument()); }

// Finds the code a tree key means. A layer key carries the code's index in its upper 16 bits and
// the layer's in the lower: 0x00030002 is layer 2 of code 3. A plain code key has the code's index
// in the lower 16 bits. The unsigned cast keeps a key with its top bit set from shifting to a
// negative index; an index beyond the list gives null.
CCodeEditData* CCodeEditPageBase::CodeOf(std::int32_t key, bool layerKey) const {
    CCodeEditDoc* d = Doc();
    if (!d) return nullptr;
    const int index = layerKey ? int(std::uint32_t(key) >> 16) : int(key & 0xFFFF);
    return index >= 0 && index < d->m_codes.GetSize() ? d->m_codes.GetAt(index) : nullptr;
}

// With a plain code key the layer is the first one, index 0, which is how pages 3 and 7 reach the
// single layer they edit. Null comes back for an unknown code and for a layer index beyond the
// code's list, so an empty code has no layer here.
CCodeLayer* CCodeEditPageBase::LayerOf(std::int32_t key, bool layerKey) const {
    CCodeEditData* c = CodeOf(key, layerKey);
    if (!c) return nullptr;
    const int index = layerKey ? int(key & 0xFFFF) : 0;
    return index < c->m_layers.GetSize() ? c->m_layers.GetAt(index) : nullptr;
}

// The order matters. LoadFromRecord sets decimals, ranges and members before UpdateData(false)
// writes the members to the fields, and m_bLoading keeps the notifications this causes from
// reaching OnControl. The derived products read the fields, so they follow. The texts are noted
// last, as the state against which OnChildNotify judges later typing; noted earlier, they would
// miss what the page itself has just filled in.
bool CCodeEditPageBase::OnInitDialog() {
    m_bLoading = true;
    app::CEditorPage::OnInitDialog();
    LoadFromRecord();
    UpdateData(false);
    m_bLoading = false;
    UpdateDerivedResistances();
    m_shownTexts.clear();
    for (dv::CWnd* c : GetChildren())
        if (dynamic_cast<dv::CEdit*>(c)) m_shownTexts[c->GetDlgCtrlID()] = c->GetWindowText();
    return true;
}

// The result is true just when the page sits in a property sheet view and is not its last page.
// The view is two levels up: the page's parent is the sheet, and the sheet's parent is the view.
bool CCodeEditPageBase::OnApply() {
    SaveToRecord();
    SetModified(false);
    auto* view = GetParent() ? dynamic_cast<app::CPropSheetView*>(GetParent()->GetParent()) : nullptr;
    return view ? !view->IsLastPage(this) : false;
}

// The record is written before the base class acts on OK, while the fields can still be read.
void CCodeEditPageBase::OnOK() {
    SaveToRecord();
    app::CEditorPage::OnOK();
}

// Puts the members' values back into the fields, so that text typed since the last exchange does
// not stay on show.
void CCodeEditPageBase::OnCancel() {
    UpdateData(false);
    app::CEditorPage::OnCancel();
}


// The CProgramFill object lives until the function returns, so it also covers what OnControl and
// the base class do in response. OnFieldChanged returns early while a fill is active, and this is
// how a field filled by the page leaves the library unmarked.
void CCodeEditPageBase::OnChildNotify(dv::CWnd* child, unsigned code) {
    // A field the page (or another of its handlers) fills while a code is
    // shown is no change of the user's: the library stays unchanged.
    CProgramFill filled(code == dv::EN_CHANGE && !dv::had_user_input(child));
    // A field typed away from the text it showed marks the library changed
    // at once (closing its window then asks first), as the other
    // libraries' pages do; the page's own filling of its fields does not.
    if (!m_bLoading && code == dv::EN_CHANGE) {
        // A field that was not among the edits noted in OnInitDialog has no text to compare with
        // and is passed over here. OnControl may still mark the change.
        auto shown = m_shownTexts.find(child->GetDlgCtrlID());
        if (shown != m_shownTexts.end() && shown->second != child->GetWindowText()) OnFieldChanged();
    }
    if (!m_bLoading && (code == dv::EN_CHANGE || code == dv::CBN_SELENDOK || code == dv::BN_CLICKED))
        OnControl(child->GetDlgCtrlID(), code);
    app::CEditorPage::OnChildNotify(child, code);
}

// Returns the label of the first numeric field whose text is no number, or an empty string when
// there is none. Hidden and read-only fields are skipped, since the user could not correct them.
std::string CCodeEditPageBase::InvalidNumberField() const {
    const dv::DialogTemplate* t = GetTemplate();
    for (dv::CWnd* c : GetChildren()) {
        auto* e = dynamic_cast<app::CNumericEdit*>(c);
        if (!e || !e->IsWindowVisible() || e->IsReadOnly() || is_number(e->GetWindowText())) continue;
        // The label: the static text before the field in the template.
        std::string label;
        if (t)
            for (const dv::ControlTemplate& ct : t->controls) {
                // The search stops at the field itself, so the last non-empty static text before
                // it wins. This relies on the template listing a label ahead of its field; a
                // static placed between the two would be taken for the label.
                if (ct.id == e->GetDlgCtrlID()) break;
                if (ct.kind == dv::ControlKind::Static && !ct.text.empty()) label = ct.text;
            }
        // "Thickness:" is reported as "Thickness". With no label found, the control's number is
        // given instead, because an empty result would mean that all fields are in order.
        if (!label.empty() && label.back() == ':') label.pop_back();
        return label.empty() ? std::to_string(e->GetDlgCtrlID()) : trim(label);
    }
    return std::string();
}

// True means refused, and the user has then been told why. The rule is tried on a copy, so the
// stored layer keeps its old values. Callers must ask before they write their first member, or a
// refusal would leave the record half changed.
bool CCodeEditPageBase::RefusedByRule(const CCodeLayer& layer, float res1, float res2, float res3) const {
    // The resistances the page writes (0 for those it does not, which it
    // cannot mend), refused whole by the library's rule.
    CCodeLayer kept = layer;
    kept.m_res1 = res1, kept.m_res2 = res2, kept.m_res3 = res3;
    const std::string why = librules::CodeLayerProblem(kept);
    if (!why.empty()) host::message_box(why, "Ruvovar", host::Buttons::Ok, host::Icon::Warning);
    return !why.empty();
}

// Sets both the page's own flag and the document's. Without the test for an active fill, merely
// showing a code would mark the library as changed.
void CCodeEditPageBase::OnFieldChanged() {
    if (CProgramFill::Active()) return;
    SetModified(true);
    if (CCodeEditDoc* d = Doc()) d->SetModifiedFlag(true);
}

// The page's own sheet view is named as the sender of the update. If the page is not inside a
// view, the sender is null.
void CCodeEditPageBase::UpdateOtherViews() {
    CCodeEditDoc* d = Doc();
    auto* view = GetParent() ? dynamic_cast<dv::CView*>(GetParent()->GetParent()) : nullptr;
    if (d) d->UpdateAllViews(view, 0, nullptr);
}

// stringId names a ';' list with one label for each unit system. Without a document the first
// label is used.
void CCodeEditPageBase::SetUnitLabel(unsigned staticId, unsigned stringId) {
    CCodeEditDoc* d = Doc();
    SetDlgItemText(staticId, unit_part(stringId, d ? d->m_units : 0));
}

// The limits are given in unit system 0 and converted when the document uses another. quantity
// tells the conversion what is measured; the callers here pass 0 for a resistance, 1 for a length
// and 2 for a resistance per length. lo and hi bound the field, slo and shi are the suggested
// range.
void CCodeEditPageBase::SetRange(app::CNumericEdit& e, float lo, float hi, float slo, float shi, int quantity) {
    CCodeEditDoc* d = Doc();
    if (d && d->m_units != 0) {
        lo = app::ConvertUnit(quantity, 0, lo), hi = app::ConvertUnit(quantity, 0, hi);
        slo = app::ConvertUnit(quantity, 0, slo), shi = app::ConvertUnit(quantity, 0, shi);
    }
    e.SetRangeAndSuggestion(lo, hi, slo, shi);
}

// Six decimals are needed because the suggested range starts at 0.00045, which two decimals would
// show as 0.00.
void CCodeEditPageBase::SetResPerLengthRange(app::CNumericEdit& e) {
    e.SetDecimals(6);
    SetRange(e, 0, 0.5f, 0.00045f, 0.05f, 2);
}

void CCodeEditPageBase::SetLengthRange(app::CNumericEdit& e) {
    e.SetDecimals(2);
    // Limits given as whole numbers: converted by the integer conversion,
    // which truncates.
    int lo = 0, hi = 2000, slo = 1, shi = 500;
    CCodeEditDoc* d = Doc();
    if (d && d->m_units != 0) {
        lo = app::ConvertUnitInt(1, 0, lo), hi = app::ConvertUnitInt(1, 0, hi);
        slo = app::ConvertUnitInt(1, 0, slo), shi = app::ConvertUnitInt(1, 0, shi);
    }
    e.SetRangeAndSuggestionInt(lo, hi, slo, shi);
}

// Item 0 is the user's own value, and linked is the control tied to that item, here a resistance
// field; 0 means no tie. The linked controls are brought up to date last, once the list has its
// selection and the link exists.
void CCodeEditPageBase::SetupCategory(app::CPopupList& cat, unsigned texts, unsigned keys, const std::string& select,
                                      unsigned linked) {
    cat.LoadItems(texts, keys, select, 0);
    if (cat.GetCount() > 0) cat.SetItemKind(0, app::CPopupList::kUserSpecified);
    if (linked) {
        cat.SetKeepValue();
        cat.LinkControl(linked, 0);
    }
    cat.UpdateLinkedControls();
}

// Refills the material list for the category now selected, so the category list must be loaded
// first. Category 0, the user's own value, has no materials: the list stays empty and disabled. An
// empty key counts as 0 as well, since atoi gives 0 for it. The list is reset first so that no
// material of the former category remains.
void CCodeEditPageBase::FillMaterialList(app::CPopupList& cat, app::CPopupList& mat, char letter,
                                         const std::string& select) {
    mat.ResetList();
    mat.EnableWindow(true);
    const int key = std::atoi(cat.GetSelectedKeyString(0).c_str());
    if (key == 0) {
        mat.EnableWindow(false);
        return;
    }
    const auto [texts, keys] = material_list(letter, key);
    if (texts) mat.LoadItems(texts, keys, select, 0);
}

// The look-up works on a code of ten characters, so a shorter one is filled with blanks: "MLB25"
// gets five. It delivers its value in unit system 0, which is converted for the document before it
// is shown. The thickness that comes with it is not used.
void CCodeEditPageBase::ShowMaterial(app::CNumericEdit& field, const std::string& code) {
    std::string c = code;
    c.resize(10, ' ');
    rt::real4 rsi = 0, thick = 0;
    qor::MLVAL(c, rsi, thick);
    CCodeEditDoc* d = Doc();
    if (d && d->m_units != 0) rsi = app::ConvertUnit(2, 0, rsi);
    field.SetValue(rsi);
}

// The product of a length and a resistance per length: 4 and 0.25 show 1.00. Both are read from
// the controls and not from the page's members, so the result follows the typing before anything
// is saved.
void CCodeEditPageBase::Derived(app::CNumericEdit& out, const app::CNumericEdit& thickness,
                                const app::CNumericEdit& res) {
    out.SetDecimals(2);
    out.SetValue(thickness.GetValue() * res.GetValue());
}

// ---------------------------------------------------------------- page 1

void CCodeEditPage1::DoDataExchange(dv::CDataExchange* dx) {
    dv::DDX_Text(dx, 1345, m_strName);
    dv::DDX_Text(dx, 1346, m_strDescription);
}

// Fills the members from the code selected in the tree; with no such code the fields stay as they
// are. Button 1347, which opens the selector of standard codes, is shown for favourites and hidden
// for other codes.
void CCodeEditPage1::LoadFromRecord() {
    CCodeEditDoc* d = Doc();
    CCodeEditData* c = d ? CodeOf(d->m_selectedKey, false) : nullptr;
    if (!c) return;
    const bool fav = c->m_kind == CCodeEditData::kFavourite;
    // The name's length depends on the code: 5 characters for a favourite of type 3, 3 for a
    // favourite of type 13, and 8 for any other code.
    if (auto* e = Item<dv::CEdit>(1345)) e->SetLimitText(fav && c->m_codeType == 3 ? 5 : fav && c->m_codeType == 13 ? 3 : 8);
    if (auto* e = Item<dv::CEdit>(1346)) e->SetLimitText(30);
    m_strName = c->m_name;
    m_strDescription = c->m_description;
    if (fav) {
        if (dv::CWnd* b = GetDlgItem(1347)) b->ShowWindow(true);
    } else if (dv::CWnd* b = GetDlgItem(1347)) {
        b->ShowWindow(false);
    }
}

// Writes to m_shownKey, whereas loading reads m_selectedKey. The two must not be swapped: if the
// selection has already moved on, the texts of this page would land in another code.
void CCodeEditPage1::SaveToRecord() {
    CCodeEditDoc* d = Doc();
    CCodeEditData* c = d ? CodeOf(d->m_shownKey, false) : nullptr;
    if (!c) return;
    UpdateData(true);
    m_strName = trim(m_strName);
    // Shows the trimmed name, so that the field and the record agree. The comparison below then
    // also treats added blanks as no change.
    UpdateData(false);
    // The code shown and left as it was leaves the library unchanged.
    if (m_strName == std::string(c->m_name) && m_strDescription == std::string(c->m_description)) return;
    // The code's own number goes along with the name, to tell the check which code is asking. A
    // name that is empty or already taken is replaced in the field by the stored one; the
    // description is saved either way.
    if (!m_strName.empty() && d->m_codes.IsNameUnique(m_strName, c->m_codeNumber)) {
        c->m_name = m_strName;
    } else {
        m_strName = c->m_name;
        SetDlgItemText(1345, m_strName);
        host::message_box(codelib::CodeLibText(2793), "Ruvovar", host::Buttons::Ok, host::Icon::Warning);
    }
    c->m_description = m_strDescription;
    d->SetModifiedFlag(true);
    UpdateOtherViews();
}

void CCodeEditPage1::OnControl(unsigned id, unsigned code) {
    if (id == 1347 && code == dv::BN_CLICKED) OnSelectStandardCode();
}

// Lets the user pick another standard code for a favourite, starting from the present code and
// name. Cancelling the dialog or a code refused by the library's rule leaves the record as it was;
// otherwise code and name change together.
void CCodeEditPage1::OnSelectStandardCode() {
    CCodeEditDoc* d = Doc();
    CCodeEditData* c = d ? CodeOf(d->m_selectedKey, false) : nullptr;
    if (!c) return;
    CCodeSelector sel(nullptr);
    sel.SetObjectType(c->m_codeType);
    sel.m_strCode = c->m_standardCode;
    sel.m_strName = c->m_name;
    sel.m_bNameLock = 1;
    if (sel.DoModal() != dv::IDOK) return;
    if (const std::string why = librules::StandardCodeProblem(c->m_codeType, sel.m_strCode); !why.empty()) {
        host::message_box(why, "Ruvovar", host::Buttons::Ok, host::Icon::Warning);
        return;
    }
    c->m_standardCode = sel.m_strCode;
    c->m_name = sel.m_strName;
    d->SetModifiedFlag(true);
}

// Takes over a name that was changed elsewhere. m_strName is set along with the field, because a
// later UpdateData(false) would otherwise bring the old name back. The window test covers an
// update that arrives while the page has no window.
void CCodeEditPage1::RefreshName() {
    CCodeEditDoc* d = Doc();
    CCodeEditData* c = d ? CodeOf(d->m_selectedKey, false) : nullptr;
    if (c && IsWindow()) {
        m_strName = c->m_name;
        SetDlgItemText(1345, c->m_name);
    }
}

// Other pages and views announce changes through the document's UpdateAllViews; this is where the
// name page picks them up.
void CCodeEditSheet1::OnUpdate(dv::CView* sender, long hint, void* object) {
    app::CPropSheetView::OnUpdate(sender, hint, object);
    if (auto* p = dynamic_cast<CCodeEditPage1*>(Page())) p->RefreshName();
}

// ---------------------------------------------------------------- page 2

void CCodeEditPage2::DoDataExchange(dv::CDataExchange* dx) {
    dv::DDX_Control(dx, 1351, m_category);
    dv::DDX_Control(dx, 1352, m_material);
    dv::DDX_Control(dx, 1353, m_res);
    dv::DDX_Control(dx, 1037, m_thick);
    dv::DDX_Control(dx, 1064, m_derived);
    dv::DDX_Text(dx, 1353, m_fResistance);
    dv::DDX_Text(dx, 1037, m_fThickness);
    dv::DDX_Text(dx, 1346, m_strDescription);
    dv::DDX_Text(dx, 1350, m_nLayerNumber);
}

// Loads one layer, so the key is read as a layer key. m_nVariant 1 uses the category and material
// lists of letter A, any other value those of letter B.
void CCodeEditPage2::LoadFromRecord() {
    CCodeEditDoc* d = Doc();
    CCodeEditData* c = d ? CodeOf(d->m_selectedKey, true) : nullptr;
    CCodeLayer* l = d ? LayerOf(d->m_selectedKey, true) : nullptr;
    if (!c || !l) return;
    SetUnitLabel(1195, 2836);
    SetUnitLabel(1197, 2820);
    SetUnitLabel(1198, 2812);
    m_strDescription = c->m_description;
    m_fResistance = l->m_res1;
    m_fThickness = l->m_thickness;
    // The number shown comes from the layer's position as the list counts it, not from the index
    // in the key.
    m_nLayerNumber = c->m_layers.GetLivePosition(d->m_selectedKey & 0xFFFF);
    m_thick.SetDecimals(2);
    m_derived.SetDecimals(2);
    SetResPerLengthRange(m_res);
    SetLengthRange(m_thick);
    // The category comes before the material list, because FillMaterialList reads the category's
    // selected key. Control 1353, the resistance, is tied to the category for the user's own
    // value.
    SetupCategory(m_category, m_nVariant == 1 ? 31450 : 31462, m_nVariant == 1 ? 31451 : 31463, l->m_cat1, 1353);
    FillMaterialList(m_category, m_material, m_nVariant == 1 ? 'A' : 'B', l->m_key1);
}

// The rule is asked first, so a refused resistance leaves thickness, category and material unsaved
// too.
void CCodeEditPage2::SaveToRecord() {
    CCodeEditDoc* d = Doc();
    CCodeLayer* l = d ? LayerOf(d->m_shownKey, true) : nullptr;
    if (!l) return;
    if (RefusedByRule(*l, m_fResistance, 0, 0)) return;
    l->m_res1 = m_fResistance;
    l->m_thickness = m_fThickness;
    l->m_cat1 = m_category.GetSelectedKeyString(0);
    // An empty material list, as with the user's own value, stores an empty key, so no material of
    // an earlier category lingers in the record.
    l->m_key1 = m_material.GetCount() ? m_material.GetSelectedKeyString(0) : std::string();
    UpdateOtherViews();
}

void CCodeEditPage2::UpdateDerivedResistances() { Derived(m_derived, m_thick, m_res); }

// Builds the material's code from letter, category and material key: variant 1, category 2 and key
// "5" give "MLA25". With no material selected the last character is '0'.
void CCodeEditPage2::LookUpMaterial() {
    char b[16];
    std::snprintf(b, sizeof b, "ML%c%d%c", m_nVariant == 1 ? 'A' : 'B', std::atoi(m_category.GetSelectedKeyString(0).c_str()),
                  m_material.GetCurSel() < 0 ? '0' : key_char(m_material));
    ShowMaterial(m_res, b);
}

void CCodeEditPage2::OnControl(unsigned id, unsigned code) {
    if ((id == 1346 || id == 1353 || id == 1037) && code == dv::EN_CHANGE) {
        OnFieldChanged();
        UpdateDerivedResistances();
    } else if (id == 1351 && code == dv::CBN_SELENDOK) {
        OnFieldChanged();
        UpdateDerivedResistances();
        CCodeEditDoc* d = Doc();
        CCodeLayer* l = d ? LayerOf(d->m_selectedKey, true) : nullptr;
        FillMaterialList(m_category, m_material, m_nVariant == 1 ? 'A' : 'B', l ? std::string(l->m_key1) : "");
        LookUpMaterial();
        UpdateDerivedResistances();
    } else if (id == 1352 && code == dv::CBN_SELENDOK) {
        LookUpMaterial();
    }
}

// ---------------------------------------------------------------- pages 4, 5, 6

void CFramedLayerPage::DoDataExchange(dv::CDataExchange* dx) {
    const bool p4 = m_nPage == 4, p5 = m_nPage == 5, p6 = m_nPage == 6;
    if (!p5) {
        dv::DDX_Control(dx, 1351, m_cat1);
        dv::DDX_Control(dx, 1352, m_mat1);
        dv::DDX_Control(dx, 1353, m_res1);
        dv::DDX_Text(dx, 1353, m_fRes1);
    }
    dv::DDX_Control(dx, 1037, m_thick);
    dv::DDX_Control(dx, 1355, m_cat2);
    dv::DDX_Control(dx, 1356, m_mat2);
    dv::DDX_Control(dx, 1357, m_res2);
    dv::DDX_Control(dx, 1041, m_len3);
    dv::DDX_Control(dx, 1354, m_len1);
    dv::DDX_Control(dx, 1039, m_len2);
    dv::DDX_Text(dx, 1037, m_fThick);
    dv::DDX_Text(dx, 1357, m_fRes2);
    dv::DDX_Text(dx, 1041, m_fLen3);
    dv::DDX_Text(dx, 1354, m_fLen1);
    dv::DDX_Text(dx, 1039, m_fLen2);
    if (!p6) {
        dv::DDX_Control(dx, 1047, m_len6);
        dv::DDX_Control(dx, 1048, m_len7);
        dv::DDX_Control(dx, 1044, m_count1);
        dv::DDX_Control(dx, 1045, m_count2);
        dv::DDX_Control(dx, 1046, m_count3);
        dv::DDX_Control(dx, 1100, m_spin[0]);
        dv::DDX_Control(dx, 1101, m_spin[1]);
        dv::DDX_Control(dx, 1102, m_spin[2]);
        dv::DDX_Control(dx, 1097, m_choice3);
        dv::DDX_Text(dx, 1047, m_fLen6);
        dv::DDX_Text(dx, 1048, m_fLen7);
        dv::DDX_Text(dx, 1044, m_nList1);
        dv::DDX_Text(dx, 1045, m_nList2);
        dv::DDX_Text(dx, 1046, m_nList3);
        dv::DDX_Check(dx, 1008, m_bOption);
    }
    if (p4) {
        dv::DDX_Control(dx, 1348, m_choice1);
        dv::DDX_Control(dx, 1349, m_choice2);
        dv::DDX_Control(dx, 1064, m_d1064);
        dv::DDX_Control(dx, 1065, m_d1065);
    }
    if (p5) {
        dv::DDX_Control(dx, 1380, m_choice6);
        dv::DDX_Control(dx, 1040, m_len4);
        dv::DDX_Control(dx, 1064, m_d1064);
        dv::DDX_Text(dx, 1040, m_fLen4);
    }
    if (p6) {
        dv::DDX_Control(dx, 1065, m_d1065);
        dv::DDX_Control(dx, 1540, m_d1540);
    }
    dv::DDX_Text(dx, 1346, m_strDescription);
    dv::DDX_Text(dx, 1350, m_nLayerNumber);
}

void CFramedLayerPage::LoadFromRecord() {
    CCodeEditDoc* d = Doc();
    CCodeEditData* c = d ? CodeOf(d->m_selectedKey, true) : nullptr;
    CCodeLayer* l = d ? LayerOf(d->m_selectedKey, true) : nullptr;
    if (!c || !l) return;
    // m_nPage must be 4, 5 or 6, since p - 4 picks the row of the label table. A 0 in the table
    // means that the page leaves that static alone: page 5 skips 1239 and page 6 skips 1202.
    const int p = m_nPage;
    const unsigned labels[3][10] = {{2836, 2820, 2820, 2820, 2836, 2820, 2820, 2820, 2812, 2812},
                                    {2820, 2820, 2820, 2820, 2836, 2820, 2820, 2820, 2812, 0},
                                    {2836, 2820, 2820, 2820, 2836, 2820, 2820, 0, 2812, 2812}};
    const unsigned statics[10] = {1195, 1196, 1197, 1198, 1199, 1200, 1201, 1202, 1238, 1239};
    for (int i = 0; i < 10; ++i)
        if (labels[p - 4][i]) SetUnitLabel(statics[i], labels[p - 4][i]);
    // The code's type decides which fields pages 4 and 5 offer. Types 1, 14, 5 and 16 lose the ten
    // controls of the first list. Types 5 and 16 also lose 1375 and 1376, while types 1 and 14
    // reuse these two as captions for the widths in 1047 and 1048. Other types keep the template
    // as it is.
    if (p != 6) {
        const int t = c->m_codeType;
        const unsigned hide[] = {1362, 1097, 1377, 1046, 1102, 1008, 1100, 1101, 1045, 1044};
        if (t == 1 || t == 14 || t == 5 || t == 16)
            for (unsigned id : hide)
                if (dv::CWnd* w = GetDlgItem(id)) w->ShowWindow(false);
        if (t == 5 || t == 16) {
            for (unsigned id : {1375u, 1376u, 1045u, 1044u})
                if (dv::CWnd* w = GetDlgItem(id)) w->ShowWindow(false);
        }
        if (t == 1 || t == 14) {
            SetDlgItemText(1375, "Ridge Board Width");
            SetDlgItemText(1376, "Blocking Width");
            for (unsigned id : {1047u, 1048u, 1201u, 1202u})
                if (dv::CWnd* w = GetDlgItem(id)) w->ShowWindow(true);
        }
    }
    m_strDescription = c->m_description;
    m_nLayerNumber = c->m_layers.GetLivePosition(d->m_selectedKey & 0xFFFF);
    m_fRes1 = l->m_res1, m_fThick = l->m_thickness, m_fRes2 = l->m_res2, m_fLen3 = l->m_len3, m_fLen1 = l->m_len1;
    m_fLen2 = l->m_len2, m_fLen6 = l->m_len6, m_fLen7 = l->m_len7, m_fLen4 = l->m_len4;
    m_nList1 = l->m_list1, m_nList2 = l->m_list2, m_nList3 = l->m_list3, m_bOption = l->m_option;
    for (app::CNumericEdit* e : {&m_thick, &m_len3, &m_len1, &m_len2, &m_len6, &m_len7}) SetLengthRange(*e);
    if (p != 5) SetResPerLengthRange(m_res1);
    SetResPerLengthRange(m_res2);
    // The spin buttons further down have the same limits, 0 to 4. Change both together, or the
    // arrows could produce a count that lies outside the field's range.
    for (app::CNumericEdit* e : {&m_count1, &m_count2, &m_count3}) {
        e->SetDecimals(0);
        e->SetRangeAndSuggestionInt(0, 4, 0, 4);
    }
    for (auto& s : m_spin) s.SetRange(0, 4);
    m_len4.SetDecimals(d->m_units ? 4 : 2);
    // The lists, in the page's order.
    auto choice = [](app::CPopupList& l2, unsigned t, unsigned k, int v) { l2.LoadItemsSelectInt(t, k, v, 0); };
    // The item that frees a linked control differs: on page 4 it is the second item of m_choice1,
    // tied to list 1349, and on page 5 the first item of m_choice6, tied to length 1040. The index
    // given to LinkControl has to match the one marked kUserSpecified.
    if (p == 4) {
        choice(m_choice1, 31480, 31481, l->m_choice1);
        if (m_choice1.GetCount() > 1) m_choice1.SetItemKind(1, app::CPopupList::kUserSpecified);
        m_choice1.LinkControl(1349, 1);
        m_choice1.UpdateLinkedControls();
        SetupCategory(m_cat2, 31462, 31463, l->m_cat2, 1357);
        SetupCategory(m_cat1, 31472, 31473, l->m_cat1, 1353);
        choice(m_choice3, 31478, 31479, l->m_choice3);
        choice(m_choice2, 31482, 31483, l->m_choice2);
    } else if (p == 5) {
        choice(m_choice6, 31476, 31477, l->m_choice6);
        if (m_choice6.GetCount() > 0) m_choice6.SetItemKind(0, app::CPopupList::kUserSpecified);
        m_choice6.LinkControl(1040, 0);
        m_choice6.UpdateLinkedControls();
        SetupCategory(m_cat2, 31462, 31463, l->m_cat2, 1357);
        choice(m_choice3, 31478, 31479, l->m_choice3);
    } else {
        SetupCategory(m_cat1, 31472, 31473, l->m_cat1, 1353);
        SetupCategory(m_cat2, 31462, 31463, l->m_cat2, 1357);
    }
    // Both material lists wait until the categories above have their selection, which decides the
    // list to load. Page 5 has no first material.
    if (p != 5) FillMaterialList(m_cat1, m_mat1, 'C', l->m_key1);
    FillMaterialList(m_cat2, m_mat2, 'B', l->m_key2);
}

void CFramedLayerPage::SaveToRecord() {
    CCodeEditDoc* d = Doc();
    CCodeLayer* l = d ? LayerOf(d->m_shownKey, true) : nullptr;
    if (!l) return;
    const int p = m_nPage;
    // Page 5 does not show the first resistance, so 0 is tried in its place. Nothing has been
    // written yet if the rule refuses.
    if (RefusedByRule(*l, p != 5 ? m_fRes1 : 0, m_fRes2, 0)) return;
    if (p != 5) {
        l->m_res1 = m_fRes1;
        l->m_cat1 = m_cat1.GetSelectedKeyString(0);
        l->m_key1 = m_mat1.GetCount() ? m_mat1.GetSelectedKeyString(0) : std::string();
    }
    l->m_thickness = m_fThick, l->m_res2 = m_fRes2, l->m_len3 = m_fLen3, l->m_len1 = m_fLen1, l->m_len2 = m_fLen2;
    l->m_cat2 = m_cat2.GetSelectedKeyString(0);
    l->m_key2 = m_mat2.GetCount() ? m_mat2.GetSelectedKeyString(0) : std::string();
    // Page 6 has no controls for these members, and its copies must not replace what the layer
    // holds. The tests for pages 4 and 5 below protect the other pages' members in the same way.
    if (p != 6) {
        l->m_len6 = m_fLen6, l->m_len7 = m_fLen7;
        l->m_list1 = i16(m_nList1), l->m_list2 = i16(m_nList2), l->m_list3 = i16(m_nList3);
        l->m_option = m_bOption;
        l->m_choice3 = i16(m_choice3.GetSelectedKeyInt());
    }
    if (p == 4) {
        l->m_choice1 = i16(m_choice1.GetSelectedKeyInt());
        l->m_choice2 = i16(m_choice2.GetSelectedKeyInt());
    }
    if (p == 5) {
        l->m_choice6 = i16(m_choice6.GetSelectedKeyInt());
        l->m_len4 = m_fLen4;
    }
    UpdateOtherViews();
}

// The same control can show different products: 1064 is thickness times first resistance on page
// 4, but length 3 times second resistance on page 5. On page 6 the first product goes to 1540 and
// the second to 1065.
void CFramedLayerPage::UpdateDerivedResistances() {
    if (m_nPage == 4) {
        Derived(m_d1064, m_thick, m_res1);
        Derived(m_d1065, m_len3, m_res2);
    } else if (m_nPage == 5) {
        Derived(m_d1064, m_len3, m_res2);
    } else {
        Derived(m_d1065, m_len3, m_res2);
        Derived(m_d1540, m_thick, m_res1);
    }
}

void CFramedLayerPage::LookUpFirst() {
    // The key's own character: a material key may be a letter.
    char b[16];
    std::snprintf(b, sizeof b, "MLC%d%c", std::atoi(m_cat1.GetSelectedKeyString(0).c_str()),
                  m_mat1.GetCurSel() < 0 ? '0' : key_char(m_mat1));
    ShowMaterial(m_res1, b);
}

void CFramedLayerPage::LookUpSecond() {
    char b[16];
    std::snprintf(b, sizeof b, "MLB%d%c", std::atoi(m_cat2.GetSelectedKeyString(0).c_str()),
                  m_mat2.GetCurSel() < 0 ? '0' : key_char(m_mat2));
    ShowMaterial(m_res2, b);
    if (m_nPage != 4) UpdateDerivedResistances();
}

// Sorts notifications by kind and then by control, with page tests for controls that the three
// pages share or lack. The layer's stored material keys are fetched at the start, so that a
// refilled material list can select the stored material again if it is there.
void CFramedLayerPage::OnControl(unsigned id, unsigned code) {
    const int p = m_nPage;
    CCodeEditDoc* d = Doc();
    CCodeLayer* l = d ? LayerOf(d->m_selectedKey, true) : nullptr;
    const std::string key1 = l ? std::string(l->m_key1) : "", key2 = l ? std::string(l->m_key2) : "";
    if (code == dv::CBN_SELENDOK) {
        switch (id) {
            case 1351:
                if (p == 5) return;
                OnFieldChanged();
                FillMaterialList(m_cat1, m_mat1, 'C', key1);
                LookUpFirst();
                if (p == 6) UpdateDerivedResistances();
                return;
            case 1352:
                if (p != 5) LookUpFirst();
                return;
            case 1355:
                OnFieldChanged();
                FillMaterialList(m_cat2, m_mat2, 'B', key2);
                LookUpSecond();
                // On pages 5 and 6 LookUpSecond has already computed the products again.
                if (p == 4) UpdateDerivedResistances();
                return;
            case 1356:
                LookUpSecond();
                return;
            case 1097: case 1348: case 1349: case 1380:
                if (p != 6) OnFieldChanged();
                return;
            default:
                return;
        }
    }
    if (code == dv::BN_CLICKED && id == 1008 && p != 6) {
        OnFieldChanged();
        return;
    }
    if (code != dv::EN_CHANGE) return;
    switch (id) {
        case 1037:
            // On page 6 typing a thickness only renews the products here. The change itself has
            // been marked by then, as OnChildNotify compares the typed text with the one shown
            // before it calls this method.
            if (p == 6) UpdateDerivedResistances(); else OnFieldChanged();
            return;
        case 1041:
            UpdateDerivedResistances();
            return;
        case 1353: case 1357: case 1039:
            OnFieldChanged();
            return;
        case 1354: case 1044: case 1045: case 1046: case 1047: case 1048:
            if (p != 6) OnFieldChanged();
            return;
        case 1040:
            if (p == 5) OnFieldChanged();
            return;
        default:
            return;
    }
}

// ---------------------------------------------------------------- page 3

void CCodeEditPage3::DoDataExchange(dv::CDataExchange* dx) {
    dv::DDX_Control(dx, 1094, m_choice4);
    dv::DDX_Control(dx, 1382, m_choice5);
    dv::DDX_Control(dx, 1351, m_cat1);
    dv::DDX_Control(dx, 1352, m_mat1);
    dv::DDX_Control(dx, 1355, m_cat2);
    dv::DDX_Control(dx, 1356, m_mat2);
    dv::DDX_Control(dx, 1353, m_res1);
    dv::DDX_Control(dx, 1357, m_res2);
    dv::DDX_Control(dx, 1037, m_thick);
    dv::DDX_Text(dx, 1345, m_strName);
    dv::DDX_Text(dx, 1346, m_strDescription);
    dv::DDX_Text(dx, 1353, m_fRes1);
    dv::DDX_Text(dx, 1357, m_fRes2);
    dv::DDX_Text(dx, 1037, m_fThick);
}

// The key is a plain code key here, so the page edits the code's name and description together
// with its first layer.
void CCodeEditPage3::LoadFromRecord() {
    CCodeEditDoc* d = Doc();
    CCodeEditData* c = d ? CodeOf(d->m_selectedKey, false) : nullptr;
    CCodeLayer* l = d ? LayerOf(d->m_selectedKey, false) : nullptr;
    if (!c || !l) return;
    SetUnitLabel(1195, 2820);
    SetUnitLabel(1197, 2836);
    SetUnitLabel(1198, 2836);
    if (auto* e = Item<dv::CEdit>(1345)) e->SetLimitText(2);
    m_strName = c->m_name, m_strDescription = c->m_description;
    m_fRes1 = l->m_res1, m_fRes2 = l->m_res2, m_fThick = l->m_thickness;
    m_thick.SetDecimals(2);
    m_res1.SetDecimals(6);
    m_res2.SetDecimals(6);
    m_choice5.LoadItemsSelectInt(31484, 31485, l->m_choice5, 0);
    m_choice4.LoadItemsSelectInt(31486, 31487, l->m_choice4, 0);
    SetupCategory(m_cat2, 31462, 31463, l->m_cat2, 1357);
    // No control is linked to the first category, because UpdateLintelControls decides itself when
    // the first resistance may be edited.
    SetupCategory(m_cat1, 31472, 31473, l->m_cat1, 0);
    SetResPerLengthRange(m_res1);
    SetResPerLengthRange(m_res2);
    SetLengthRange(m_thick);
    // Reads the selections of m_choice4 and m_cat1, so both lists have to be loaded by now.
    UpdateLintelControls();
    FillMaterialList(m_cat1, m_mat1, 'C', l->m_key1);
    FillMaterialList(m_cat2, m_mat2, 'B', l->m_key2);
}

// With key 1 in m_choice4 the first category counts: category 0 opens the resistance for typing
// and disables the material list, and any other category does the reverse. With another key the
// category and material are disabled and the resistance is fixed and read-only.
void CCodeEditPage3::UpdateLintelControls() {
    if (m_choice4.GetSelectedKeyInt() == 1) {
        m_cat1.EnableWindow(true);
        const bool own = std::atoi(m_cat1.GetSelectedKeyString(0).c_str()) == 0;
        m_mat1.EnableWindow(!own);
        m_res1.SetReadOnly(!own);
        return;
    }
    // Steel members: their fixed resistance per length.
    float r = 0.0000161f;
    // The fixed value is in unit system 0, like the limits in SetRange, and needs the same
    // conversion.
    CCodeEditDoc* d = Doc();
    if (d && d->m_units != 0) r = app::ConvertUnit(2, 0, r);
    m_res1.SetValue(r);
    m_cat1.EnableWindow(false);
    m_mat1.EnableWindow(false);
    m_res1.SetReadOnly(true);
}

void CCodeEditPage3::SaveToRecord() {
    CCodeEditDoc* d = Doc();
    CCodeEditData* c = d ? CodeOf(d->m_shownKey, false) : nullptr;
    CCodeLayer* l = d ? LayerOf(d->m_shownKey, false) : nullptr;
    if (!c || !l) return;
    // A lintel's name must be unique and not empty, as every code's.
    const std::string name = trim(m_strName);
    // A refused name goes back to the stored one, while the description, the layer's values and
    // the choices below are saved all the same.
    if (!name.empty() && d->m_codes.IsNameUnique(name, c->m_codeNumber)) {
        c->m_name = name;
    } else {
        m_strName = c->m_name;
        SetDlgItemText(1345, m_strName);
        host::message_box(codelib::CodeLibText(2793), "Ruvovar", host::Buttons::Ok, host::Icon::Warning);
    }
    c->m_description = m_strDescription;
    l->m_res1 = m_fRes1, l->m_res2 = m_fRes2, l->m_thickness = m_fThick;
    l->m_cat1 = m_cat1.GetSelectedKeyString(0);
    l->m_cat2 = m_cat2.GetSelectedKeyString(0);
    l->m_key1 = m_mat1.GetCount() ? m_mat1.GetSelectedKeyString(0) : std::string();
    l->m_key2 = m_mat2.GetCount() ? m_mat2.GetSelectedKeyString(0) : std::string();
    l->m_choice4 = i16(m_choice4.GetSelectedKeyInt());
    l->m_choice5 = i16(m_choice5.GetSelectedKeyInt());
    UpdateOtherViews();
}

void CCodeEditPage3::OnControl(unsigned id, unsigned code) {
    CCodeEditDoc* d = Doc();
    CCodeLayer* l = d ? LayerOf(d->m_selectedKey, false) : nullptr;
    auto first = [this] {
        char b[16];
        std::snprintf(b, sizeof b, "MLC%d%c", std::atoi(m_cat1.GetSelectedKeyString(0).c_str()),
                      m_mat1.GetCurSel() < 0 ? '0' : key_char(m_mat1));
        ShowMaterial(m_res1, b);
        // Must follow the look-up: it sets the resistance to read-only or editable for the new
        // category, and where m_choice4 asks for the fixed resistance, that value replaces the one
        // just looked up.
        UpdateLintelControls();
    };
    auto second = [this] {
        char b[16];
        std::snprintf(b, sizeof b, "MLB%d%c", std::atoi(m_cat2.GetSelectedKeyString(0).c_str()),
                      m_mat2.GetCurSel() < 0 ? '0' : key_char(m_mat2));
        ShowMaterial(m_res2, b);
    };
    if (code == dv::EN_CHANGE && (id == 1345 || id == 1346 || id == 1353 || id == 1357 || id == 1037)) {
        OnFieldChanged();
    } else if (code == dv::CBN_SELENDOK) {
        if (id == 1382) {
            OnFieldChanged();
        } else if (id == 1351) {
            OnFieldChanged();
            // The list is refilled before first() runs, since the look-up code contains the
            // material selected in it.
            FillMaterialList(m_cat1, m_mat1, 'C', l ? std::string(l->m_key1) : "");
            first();
        } else if (id == 1352) {
            first();
        } else if (id == 1355) {
            OnFieldChanged();
            FillMaterialList(m_cat2, m_mat2, 'B', l ? std::string(l->m_key2) : "");
            second();
        } else if (id == 1356) {
            second();
        } else if (id == 1094) {
            UpdateLintelControls();
        }
    }
}

// ---------------------------------------------------------------- page 7

void CCodeEditPage7::DoDataExchange(dv::CDataExchange* dx) {
    dv::DDX_Control(dx, 1078, m_windowChoice);
    dv::DDX_Control(dx, 1353, m_res1);
    dv::DDX_Control(dx, 1357, m_res2);
    dv::DDX_Control(dx, 1358, m_res3);
    dv::DDX_Control(dx, 1061, m_len5);
    dv::DDX_Control(dx, 1067, m_plain);
    dv::DDX_Text(dx, 1346, m_strDescription);
    dv::DDX_Text(dx, 1353, m_fRes1);
    dv::DDX_Text(dx, 1357, m_fRes2);
    dv::DDX_Text(dx, 1358, m_fRes3);
    dv::DDX_Text(dx, 1061, m_fLen5);
    dv::DDX_Text(dx, 1067, m_fPlain);
}

// The three resistances are whole resistances and not per length, so they are converted as
// quantity 0, unlike those of the layer pages.
void CCodeEditPage7::LoadFromRecord() {
    CCodeEditDoc* d = Doc();
    CCodeEditData* c = d ? CodeOf(d->m_selectedKey, false) : nullptr;
    CCodeLayer* l = d ? LayerOf(d->m_selectedKey, false) : nullptr;
    if (!c || !l) return;
    SetUnitLabel(1195, 2812);
    SetUnitLabel(1197, 2812);
    SetUnitLabel(1198, 2812);
    SetUnitLabel(1196, 2820);
    m_strDescription = c->m_description;
    m_fRes1 = l->m_res1, m_fRes2 = l->m_res2, m_fRes3 = l->m_res3, m_fLen5 = l->m_len5, m_fPlain = l->m_plain;
    if (auto* e = Item<dv::CEdit>(1346)) e->SetLimitText(30);
    for (app::CNumericEdit* e : {&m_res1, &m_res2, &m_res3}) {
        e->SetDecimals(6);
        SetRange(*e, 0, 10, 0, 10, 0);
    }
    m_len5.SetDecimals(2);
    SetRange(m_len5, 0, 200, 0, 100, 1);
    m_plain.SetDecimals(2);
    // This value runs from 0 to 1, with 0.4 to 1 suggested, in every unit system. It therefore
    // bypasses SetRange, which would convert the limits.
    m_plain.SetRangeAndSuggestion(0, 1, 0.4f, 1);
    m_windowChoice.LoadItemsSelectInt(6671, 6672, l->m_windowChoice, 1);
}

void CCodeEditPage7::SaveToRecord() {
    CCodeEditDoc* d = Doc();
    CCodeEditData* c = d ? CodeOf(d->m_shownKey, false) : nullptr;
    CCodeLayer* l = d ? LayerOf(d->m_shownKey, false) : nullptr;
    if (!c || !l) return;
    // All three resistances are on this page, so the real values are tried. The test stands before
    // the description as well, so a refusal leaves code and layer both untouched.
    if (RefusedByRule(*l, m_fRes1, m_fRes2, m_fRes3)) return;
    c->m_description = m_strDescription;
    l->m_res1 = m_fRes1, l->m_res2 = m_fRes2, l->m_res3 = m_fRes3, l->m_len5 = m_fLen5, l->m_plain = m_fPlain;
    l->m_windowChoice = i16(m_windowChoice.GetSelectedKeyInt());
    UpdateOtherViews();
}

void CCodeEditPage7::OnControl(unsigned id, unsigned code) {
    // The window page's changes mark the library modified like every page's.
    if ((code == dv::EN_CHANGE && (id == 1346 || id == 1353 || id == 1357 || id == 1358 || id == 1061 || id == 1067)) ||
        (code == dv::CBN_SELENDOK && id == 1078))
        OnFieldChanged();
}

// ---------------------------------------------------------------- page 8

void CCodeEditPage8::DoDataExchange(dv::CDataExchange* dx) { dv::DDX_Radio(dx, 1329, m_nUnits); }

// The radio group starts at 1329, so m_nUnits 0 is that button and 1 is button 1330, matching the
// document's m_units.
void CCodeEditPage8::LoadFromRecord() {
    if (dv::CWnd* w = GetDlgItem(1331)) w->ShowWindow(false);
    if (CCodeEditDoc* d = Doc()) m_nUnits = d->m_units;
}

void CCodeEditPage8::OnControl(unsigned id, unsigned code) {
    if (code == dv::BN_CLICKED && (id == 1329 || id == 1330)) OnUnitSystemClicked();
}

// Switches the unit system of the whole library as soon as a button is clicked. UpdateData(true)
// has to come before the comparison, because m_nUnits still holds the old choice until then. No
// button chosen, or the system already in use, ends the matter, so values are not converted a
// second time.
void CCodeEditPage8::OnUnitSystemClicked() {
    OnFieldChanged();
    UpdateData(true);
    CCodeEditDoc* d = Doc();
    if (!d || m_nUnits == d->m_units || m_nUnits < 0) return;
    // The direction is worked out from the old and the new system, so it must be taken before
    // m_units is overwritten. A negative direction means that there is nothing to convert, and
    // only the setting changes.
    const int direction = app::GetConversionDirection(d->m_units, m_nUnits);
    d->m_units = static_cast<std::int16_t>(m_nUnits);
    if (direction >= 0) d->m_codes.ConvertUnits(direction);
}
