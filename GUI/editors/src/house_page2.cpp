#include "rt/std_common.h"

#include "editors/house_page2.h"

#include "bridge/core_lists.h"

#include <fstream>

#include "doc/house_doc.h"
#include "doc/house_template_doc.h"
#include "editors/editors_env.h"
#include "editors/footprint_dialog.h"
#include "editors/roof_input_dialog.h"
#include "editor_util.h"
#include "model/foundation_data.h"
#include "model/house_data.h"
#include "qor/house.h"

using namespace editors;

CHousePage2::CHousePage2(CHouseData* record) : CHouseDataPage(IDD, record) {}

const unsigned* CHousePage2::GetHelpIds() const {
    static const unsigned ids[] = {0, 0};
    return ids;
}

float CHousePage2::StoreysHeight(int k, bool metric) {
    if (k > 5) k = 2;
    const float h = ((static_cast<float>(k) + 1.0f) * 0.5f) * 2.5f + 0.5f;
    return metric ? h : h * 3.281f;
}

void CHousePage2::DoDataExchange(dv::CDataExchange* dx) {
    dv::DDX_Control(dx, IDC_HOUSETYPE, m_type);
    dv::DDX_Control(dx, IDC_PLAN, m_plan);
    dv::DDX_Control(dx, IDC_STOREYS, m_storeys);
    dv::DDX_Control(dx, IDC_FRONT, m_front);
    dv::DDX_Control(dx, IDC_SOIL, m_soil);
    dv::DDX_Control(dx, IDC_WATER, m_water);
    dv::DDX_Control(dx, IDC_YEARCAT, m_yearCat);
    dv::DDX_Control(dx, IDC_WALLCOL, m_wallCol);
    dv::DDX_Control(dx, IDC_ROOFCOL, m_roofCol);
    dv::DDX_Control(dx, IDC_MASS, m_mass);
    dv::DDX_Control(dx, IDC_YEAR, m_yearEdit);
    dv::DDX_Control(dx, IDC_WALLABS, m_wallAbsEdit);
    dv::DDX_Control(dx, IDC_ROOFABS, m_roofAbsEdit);
    dv::DDX_Control(dx, IDC_MASSFRAC, m_massEdit);
    dv::DDX_Control(dx, IDC_ROOFFLAG, m_roofCheck);
    dv::DDX_Control(dx, IDC_FOOTFLAG, m_footCheck);
    if (!m_massEdit.IsWindow()) return;
    if (dx->m_bSaveAndValidate) {
        m_roofAbs = m_roofAbsEdit.GetValue();
        m_wallAbs = m_wallAbsEdit.GetValue();
        m_massFraction = m_massEdit.GetValue();
        m_year = static_cast<int>(m_yearEdit.GetValue());
    } else {
        m_roofAbsEdit.SetValue(m_roofAbs);
        m_wallAbsEdit.SetValue(m_wallAbs);
        m_massEdit.SetValue(m_massFraction);
        m_massEdit.FormatDecimals();
        m_yearEdit.SetInt(m_year);
    }
    dv::DDX_Check(dx, IDC_ROOFFLAG, m_roofFlag);
    dv::DDX_Check(dx, IDC_FOOTFLAG, m_footFlag);
    dv::DDX_Radio(dx, IDC_SINGLE, m_multi);
}

void CHousePage2::LoadFromRecord() {
    if (!m_pData) return;
    CHouseData& d = *m_pData;
    dv::CDocument* doc = GetDocument();
    CHouseDoc* house = AsHouseDoc(doc);
    const int mode = house ? house->m_programMode : 0;
    m_roofAbsEdit.SetDecimals(2);
    m_wallAbsEdit.SetDecimals(2);
    m_massEdit.SetDecimals(2);
    m_wallAbs = d.m_insulationA;
    m_roofAbs = d.m_atticInsulation5;
    m_roofFlag = d.m_atticFlag ? 1 : 0;
    m_footFlag = d.m_flag63 ? 1 : 0;
    m_massFraction = d.m_effectiveMassFraction;

    // Multi-unit choice by the marker files.
    dv::CWnd* single = GetDlgItem(IDC_SINGLE);
    dv::CWnd* multi = GetDlgItem(IDC_MULTI);
    if (editor_env().hasMenuOptions()) {
        if (single) single->EnableWindow(true);
        if (multi) multi->EnableWindow(false);
        m_multi = 0;
    } else {
        m_multi = d.m_multiUnit ? 1 : 0;
        std::ifstream beta(editor_env().programFolder() + "murbs.beta");
        if (beta) {
            if (multi) multi->EnableWindow(true);
        } else if (m_multi == 1 && single) {
            single->EnableWindow(false);
        }
    }
    {
        QuietScope quiet(m_quiet);
        CheckRadioButton(IDC_SINGLE, IDC_MULTI, m_multi ? IDC_MULTI : IDC_SINGLE);
    }

    LoadHouseTypeList(true);
    // The water table as the calculation takes the stored code (0, the
    // wizard's, is the normal level), named as its reports name it.
    LoadCoreList(m_water, CoreListItems(kCoreWaterTableList), qor::water_table_item(d.m_waterTable));
    m_plan.LoadItemsSelectInt(6451, 6452, d.m_planShape, 0);
    m_plan.SetPictureControl(IDC_PLAN_PIC, 6529);
    m_plan.UpdatePicture();
    m_front.LoadItemsSelectInt(6449, 6450, d.m_frontOrientation, -1);
    m_front.RemoveItem("0");
    if (m_front.GetCurSel() < 0 && m_front.GetCount() > 0) m_front.SelectIndex(0);
    m_front.SetPictureControl(IDC_FRONT_PIC, 6531);
    m_front.UpdatePicture();
    m_mass.LoadItemsSelectInt(6455, 6456, d.m_thermalMass, 0);
    // The soil kinds and the colours are the calculation's own lists (the
    // ones its reports name): a stored code means one item everywhere.
    LoadCoreList(m_soil, CoreListItems(kCoreSoilList), d.m_soilType);

    // Year built: the standard's modes take an explicit year.
    if (mode == 1 || mode == 2 || mode == 4 || mode == 5) {
        static const int years[] = {1900, 1924, 1934, 1944, 1954, 1964, 1974, 1984, 1994, 2001};
        const int cat = d.m_yearBuiltCategory;
        bool changed = false;
        // A category 0 is a given year too (the calculation takes the year
        // the house gives): it stays as stored.
        if (cat == 0 || cat == 1) {
            m_year = d.m_yearBuilt;
        } else if (cat >= 2 && cat <= 11) {
            m_year = years[cat - 2];
        }
        if ((cat != 0 && cat != 1) || d.m_yearBuilt != static_cast<std::int16_t>(m_year)) changed = true;
        if (cat != 0) d.m_yearBuiltCategory = 1;
        d.m_yearBuilt = static_cast<std::int16_t>(m_year);
        m_yearCat.EnableWindow(false);
        // The record changed: the house must be saved again.
        if (changed) MarkModified(doc);
    } else {
        m_year = d.m_yearBuilt;
        m_yearCat.EnableWindow(true);
    }
    // Category 0 shows as the year given it stands for.
    m_yearCat.LoadItemsSelectInt(6457, 6458, d.m_yearBuiltCategory == 0 ? 1 : d.m_yearBuiltCategory, 9);
    m_yearCat.SetItemKind(0, app::CPopupList::kUserSpecified);
    m_yearCat.SetUseEnable();
    m_yearCat.LinkControl(IDC_YEAR, 0);
    m_yearCat.UpdateLinkedControls();

    // A stored colour code shows the colour the calculation takes for it
    // and the reports name (a roof without one: light grey).
    const std::vector<CoreListItem> colours = CoreColourItems();
    LoadCoreList(m_wallCol, colours, CoreColourItem(d.m_wallColour, d.m_insulationA, false));
    m_wallCol.SetValueControl(IDC_WALLABS);
    m_wallCol.SetUseEnable();
    m_wallCol.SetItemKind(0, app::CPopupList::kUserSpecified);
    m_wallCol.LinkControl(IDC_WALLABS, 0);
    LoadCoreList(m_roofCol, colours, CoreColourItem(d.m_roofColour, d.m_atticInsulation5, true));
    m_roofCol.SetValueControl(IDC_ROOFABS);
    m_roofCol.SetUseEnable();
    m_roofCol.SetItemKind(0, app::CPopupList::kUserSpecified);
    m_roofCol.LinkControl(IDC_ROOFABS, 0);
    {
        // The preset value of a colour goes into its edit: keep it as the
        // page's value, as the user would see it.
        QuietScope quiet(m_quiet);
        m_roofAbsEdit.SetValue(m_roofAbs);
        m_wallAbsEdit.SetValue(m_wallAbs);
        m_wallCol.UpdateLinkedControls();
        m_roofCol.UpdateLinkedControls();
        m_wallAbs = m_wallAbsEdit.GetValue();
        m_roofAbs = m_roofAbsEdit.GetValue();
    }

    m_roofCheck.AddLinkedControl(IDC_ROOFBTN, 0);
    m_footCheck.AddLinkedControl(IDC_FOOTBTN, 0);
    m_roofAbsEdit.SetRange(0, 1);
    m_wallAbsEdit.SetRange(0, 1);
    m_massEdit.SetRange(0, 1);
    if (dv::CWnd* b = GetDlgItem(IDC_ROOFBTN)) b->EnableWindow(m_roofFlag == 0);
    if (dv::CWnd* b = GetDlgItem(IDC_FOOTBTN)) b->EnableWindow(m_footFlag == 0);
    const std::pair<app::CPopupList*, int> shown[] = {
        {&m_type, d.m_houseType}, {&m_plan, d.m_planShape},   {&m_storeys, d.m_storeys},
        {&m_front, d.m_frontOrientation}, {&m_soil, d.m_soilType}, {&m_water, d.m_waterTable},
        {&m_yearCat, d.m_yearBuiltCategory}, {&m_mass, d.m_thermalMass}};
    for (const auto& [list, code] : shown) list->RememberShownKey(code);
}

void CHousePage2::LoadCoreList(app::CPopupList& list, const std::vector<CoreListItem>& items, int select) {
    std::vector<std::string> texts, keys;
    std::vector<float> values;
    for (const CoreListItem& i : items) {
        texts.push_back(i.text);
        keys.push_back(std::to_string(i.key));
        values.push_back(i.value);
    }
    list.LoadGivenItems(texts, keys, values, std::to_string(select));
}

void CHousePage2::LoadHouseTypeList(bool keep) {
    if (!m_pData) return;
    if (m_multi)
        m_type.LoadItemsSelectInt(7156, 7157, m_pData->m_houseType, 0);
    else
        m_type.LoadItemsSelectInt(7154, 7155, m_pData->m_houseType, 0);
    m_type.SetPictureControl(IDC_HOUSETYPE_PIC, m_multi ? 7153 : 7152);
    m_type.UpdatePicture();
    LoadStoreysList(keep);
}

void CHousePage2::LoadStoreysList(bool keep) {
    if (!m_pData) return;
    CHouseData& d = *m_pData;
    m_storeys.LoadItemsSelectInt(6453, 6454, d.m_storeys, -1);
    m_storeys.SetPictureControl(IDC_STOREYS_PIC, 6530);
    const int type = m_type.GetCurSel() >= 0 ? m_type.GetSelectedKeyInt() : d.m_houseType;
    bool forced = false;
    if (type == 3 || type == 9 || type == 11) {
        if (d.m_storeys == 1 || d.m_storeys == 2 || d.m_storeys == 5) {
            d.m_storeys = 3;
            m_storeys.SelectKeyInt(3);
            forced = true;
        }
        for (const char* k : {"1", "2", "5"}) m_storeys.RemoveItem(k);
        if (!keep) d.m_storeys = 3;
    } else if (type == 4 || type == 10 || type == 12) {
        if (d.m_storeys == 1 || d.m_storeys == 2) {
            d.m_storeys = 4;
            m_storeys.SelectKeyInt(4);
            forced = true;
        }
        for (const char* k : {"1", "2"}) m_storeys.RemoveItem(k);
        if (!keep) d.m_storeys = 3;
    }
    if (!keep && m_storeys.GetCount() > 0) m_storeys.SelectIndex(0);
    m_storeys.UpdatePicture();
    // A forced storeys value is a change of the record.
    if (forced) MarkModified(GetDocument());
}

void CHousePage2::SaveToRecord() {
    if (!m_pData) return;
    UpdateData(true);
    CHouseData& d = *m_pData;
    // A list showing no item (a stored code it does not hold), or the item
    // it showed for the stored code when the record was loaded, keeps the
    // code: only an item the user chose changes it.
    auto key = [](app::CPopupList& l, std::int16_t stored) { return static_cast<std::int16_t>(l.KeptKeyInt(stored)); };
    // A colour list showing the colour the stored code stands for keeps the
    // code, and a preset colour its stored absorptance (the calculation
    // takes the colour's own); the user's own value is the one typed.
    auto colour = [](app::CPopupList& l, bool roof, std::int16_t& code, float& absorptance, float edited) {
        if (l.GetCurSel() < 0) return;
        const int chosen = l.GetSelectedKeyInt();
        const bool same = CoreColourItem(code, absorptance, roof) == chosen;
        if (!same) code = static_cast<std::int16_t>(chosen);
        if (!same || chosen == 1) absorptance = edited;
    };
    colour(m_roofCol, true, d.m_roofColour, d.m_atticInsulation5, m_roofAbs);
    colour(m_wallCol, false, d.m_wallColour, d.m_insulationA, m_wallAbs);
    d.m_atticFlag = m_roofFlag;
    d.m_flag63 = m_footFlag;
    d.m_yearBuilt = static_cast<std::int16_t>(m_year);
    d.m_effectiveMassFraction = m_massFraction;
    d.m_houseType = key(m_type, d.m_houseType);
    d.m_planShape = key(m_plan, d.m_planShape);
    d.m_frontOrientation = key(m_front, d.m_frontOrientation);
    d.m_thermalMass = key(m_mass, d.m_thermalMass);
    d.m_storeys = key(m_storeys, d.m_storeys);
    d.m_yearBuiltCategory = key(m_yearCat, d.m_yearBuiltCategory);
    d.m_soilType = key(m_soil, d.m_soilType);
    d.m_waterTable = key(m_water, d.m_waterTable);
    // With the detailed-simulation options the page offers no multi-unit
    // choice: the stored flag stays as it is.
    if (!editor_env().hasMenuOptions()) d.m_multiUnit = m_multi;
}

void CHousePage2::OnFieldChanged() {
    SetModified(true);
    MarkModified(GetDocument());
    SaveToRecord();
}

void CHousePage2::OnStoreysChanged() {
    // The storeys the house has, picked again: nothing changes.
    if (m_pData && m_storeys.KeptKeyInt(m_pData->m_storeys) == m_pData->m_storeys) return;
    OnFieldChanged();
    if (CHouseDoc* doc = AsHouseDoc(GetDocument()))
        doc->SetNatAirHeight(StoreysHeight(m_storeys.GetSelectedKeyInt(), doc->m_unitSystem == 0));
}

void CHousePage2::OnHouseTypeChanged() {
    // The type the house has, picked again: its storeys and foundations
    // stay as they are.  Another type chosen is the house's, even the item
    // the list showed for a type it does not hold.
    if (m_pData && m_type.GetSelectedKeyInt() == m_pData->m_houseType) return;
    m_type.RememberShownKey(m_type.GetSelectedKeyInt());
    OnFieldChanged();
    if (CHouseDoc* doc = AsHouseDoc(GetDocument())) {
        if (!doc->IsHouseTypeMultiFoundation()) {
            CHouseObjectList& list = doc->GetObjectList();
            for (int i = 0; i < list.GetSize(); ++i) {
                CHouseObject* ob = list.GetAt(i);
                if (ob->IsDeleted() || ob->m_type != kTypeFoundation) continue;
                auto* f = ob->GetDataAs<CFoundationData>();
                if (!f) continue;
                while (f->attachedSections.FindByKey(999)) f->attachedSections.RemoveByKey(999);
            }
        }
    }
    {
        QuietScope quiet(m_quiet);
        LoadStoreysList(false);
    }
    SaveToRecord();
}

void CHousePage2::OnMultiUnitClicked() {
    const int before = m_multi;
    OnFieldChanged();
    if (m_multi != before) {
        dv::CDocument* d = GetDocument();
        if (CHouseDoc* doc = AsHouseDoc(d)) {
            const CString single = Text(2904), murb = Text(7114);
            CHouseObjectList& list = doc->GetObjectList();
            for (int i = 0; i < list.GetSize(); ++i) {
                CHouseObject* ob = list.GetAt(i);
                if (ob->IsDeleted() || ob->m_type != kTypeHouse) continue;
                const CString& from = m_multi ? single : murb;
                if (ob->m_name == from) {
                    ob->SetName(m_multi ? murb : single);
                    doc->UpdateAllViews(nullptr, HINT_REFRESH_LABEL, ob);
                }
            }
        }
        m_pData->m_houseType = static_cast<std::int16_t>(m_multi ? 9 : 1);
    }
    {
        QuietScope quiet(m_quiet);
        LoadHouseTypeList(false);
        m_type.SelectIndex(0);
        LoadStoreysList(false);
    }
    SaveToRecord();
    Refill();
}

void CHousePage2::OnRoofInput() {
    if (!m_pData) return;
    CRoofInputDialog dlg;
    dlg.m_pData = m_pData;
    dlg.m_pDoc = GetDocument();
    if (RunDialogOn(dlg, m_pData) == dv::IDOK) MarkModified(GetDocument());
}

void CHousePage2::OnFootprint() {
    if (!m_pData) return;
    CFootprintDialog dlg;
    dlg.m_pData = m_pData;
    dlg.m_pDoc = GetDocument();
    if (RunDialogOn(dlg, m_pData) == dv::IDOK) MarkModified(GetDocument());
}

void CHousePage2::OnChildNotify(dv::CWnd* child, unsigned code) {
    if (m_quiet || !m_initialised) return app::CEditorPage::OnChildNotify(child, code);
    const unsigned id = child->GetDlgCtrlID();
    if (code == dv::CBN_SELENDOK) {
        if (id == IDC_STOREYS) return OnStoreysChanged();
        if (id == IDC_HOUSETYPE) return OnHouseTypeChanged();
        for (unsigned l : {1029u, 1033u, 1034u, 1035u, 1038u, 1040u, 1041u, 1043u})
            if (id == l) return OnFieldChanged();
    }
    if (code == dv::EN_KILLFOCUS && (id == IDC_YEAR || id == IDC_MASSFRAC || id == IDC_WALLABS || id == IDC_ROOFABS))
        return OnFieldChanged();
    if (code == dv::BN_CLICKED) {
        if (id == IDC_ROOFFLAG || id == IDC_FOOTFLAG) return OnFieldChanged();
        if (id == IDC_SINGLE || id == IDC_MULTI) return OnMultiUnitClicked();
        if (id == IDC_ROOFBTN) return OnRoofInput();
        if (id == IDC_FOOTBTN) return OnFootprint();
    }
    app::CEditorPage::OnChildNotify(child, code);
}
