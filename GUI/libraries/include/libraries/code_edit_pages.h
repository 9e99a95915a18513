// The code editor's sheets and pages: the right-hand pane of the code
// library window shows one sheet with one page for the selected code, layer
// or the library itself.  A page loads from the record of the document's
// selected key and saves into the record of its shown key, so a page that
// is applied while the tree already points elsewhere writes into its own
// record.
#pragma once
#include <map>
#include <string>

#include "controls/edit_controls.h"
#include "controls/popup_list.h"
#include "controls/prop_sheet_view.h"
#include "docview/controls.h"
#include "records/code_doc.h"

// ---- the base of the eight pages
class CCodeEditPageBase : public app::CEditorPage {
public:
    CCodeEditPageBase(unsigned templateId, unsigned captionId = 0) : app::CEditorPage(templateId, captionId) {}
    const unsigned* GetHelpIds() const override;
    bool OnInitDialog() override;
    bool OnApply() override;
    void OnOK() override;
    void OnCancel() override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;

    virtual void LoadFromRecord() = 0;
    virtual void SaveToRecord() = 0;
    virtual void UpdateDerivedResistances() {}
    // A control's notification: id and code (EN_CHANGE, CBN_SELENDOK,
    // BN_CLICKED).
    virtual void OnControl(unsigned id, unsigned code) {}

    // The label of the first number field whose text is not a number;
    // empty when all hold numbers.
    std::string InvalidNumberField() const;

    CCodeEditDoc* Doc() const;
    // The code (and layer) of a key: a layer key holds the code index in its
    // upper 16 bits; pages 1, 3 and 7 take the code index from the lower 16.
    CCodeEditData* CodeOf(std::int32_t key, bool layerKey) const;
    CCodeLayer* LayerOf(std::int32_t key, bool layerKey) const;

protected:
    // True (the rule's reason shown) when the resistances the page writes
    // are ones the library may not hold; the page then keeps nothing.
    bool RefusedByRule(const CCodeLayer& layer, float res1, float res2, float res3) const;
    void OnFieldChanged();
    void UpdateOtherViews();
    void SetUnitLabel(unsigned staticId, unsigned stringId);
    // Ranges written in metric, converted when the library is imperial.
    void SetResPerLengthRange(app::CNumericEdit& e);
    void SetLengthRange(app::CNumericEdit& e);
    void SetRange(app::CNumericEdit& e, float lo, float hi, float slo, float shi, int quantity);
    // Category list item 0 is the user's own value; `linked` (0: none) is
    // editable only while it is chosen.
    void SetupCategory(app::CPopupList& cat, unsigned texts, unsigned keys, const std::string& select, unsigned linked);
    void FillMaterialList(app::CPopupList& cat, app::CPopupList& mat, char letter, const std::string& select);
    // MLVAL of the code, converted to the library's units, into the field.
    void ShowMaterial(app::CNumericEdit& field, const std::string& code);
    void Derived(app::CNumericEdit& out, const app::CNumericEdit& thickness, const app::CNumericEdit& res);
    bool m_bLoading = false;
    // The fields' texts as the page showed the record: a field typed away
    // from its text marks the library changed.
    std::map<unsigned, std::string> m_shownTexts;
};

// Page 1: a code's name and description; a favourite's standard code.
class CCodeEditPage1 : public CCodeEditPageBase {
public:
    CCodeEditPage1() : CCodeEditPageBase(176) {}
    void DoDataExchange(dv::CDataExchange* dx) override;
    void LoadFromRecord() override;
    void SaveToRecord() override;
    void OnControl(unsigned id, unsigned code) override;
    void OnSelectStandardCode();
    void RefreshName();
    std::string m_strName, m_strDescription;
};

// Page 2: a layer of one material (variant 1 letter A, variant 2 letter B).
class CCodeEditPage2 : public CCodeEditPageBase {
public:
    CCodeEditPage2(int variant, unsigned captionId) : CCodeEditPageBase(177, captionId), m_nVariant(variant) {}
    void DoDataExchange(dv::CDataExchange* dx) override;
    void LoadFromRecord() override;
    void SaveToRecord() override;
    void UpdateDerivedResistances() override;
    void OnControl(unsigned id, unsigned code) override;
    void LookUpMaterial();
    int m_nVariant;
    float m_fResistance = 0, m_fThickness = 0;
    std::string m_strDescription;
    int m_nLayerNumber = 0;
    app::CPopupList m_category, m_material;
    app::CNumericEdit m_res, m_thick, m_derived;
};

// Pages 4, 5 and 6: framed, air-space and strapping layers.
class CFramedLayerPage : public CCodeEditPageBase {
public:
    CFramedLayerPage(unsigned templateId, int page) : CCodeEditPageBase(templateId), m_nPage(page) {}
    void DoDataExchange(dv::CDataExchange* dx) override;
    void LoadFromRecord() override;
    void SaveToRecord() override;
    void UpdateDerivedResistances() override;
    void OnControl(unsigned id, unsigned code) override;
    void LookUpFirst();
    void LookUpSecond();
    int m_nPage;
    float m_fRes1 = 0, m_fThick = 0, m_fRes2 = 0, m_fLen3 = 0, m_fLen1 = 0, m_fLen2 = 0, m_fLen6 = 0, m_fLen7 = 0,
          m_fLen4 = 0;
    int m_nList1 = 0, m_nList2 = 0, m_nList3 = 0, m_bOption = 0, m_nLayerNumber = 0;
    std::string m_strDescription;
    app::CPopupList m_cat1, m_mat1, m_cat2, m_mat2, m_choice3, m_choice1, m_choice2, m_choice6;
    app::CNumericEdit m_res1, m_thick, m_res2, m_len3, m_len1, m_len2, m_len6, m_len7, m_len4, m_count1, m_count2,
        m_count3, m_d1064, m_d1065, m_d1540;
    dv::CSpinButtonCtrl m_spin[3];
};
class CCodeEditPage4 : public CFramedLayerPage {
public:
    CCodeEditPage4() : CFramedLayerPage(179, 4) {}
};
class CCodeEditPage5 : public CFramedLayerPage {
public:
    CCodeEditPage5() : CFramedLayerPage(252, 5) {}
};
class CCodeEditPage6 : public CFramedLayerPage {
public:
    CCodeEditPage6() : CFramedLayerPage(253, 6) {}
};

// Page 3: a lintel code and its one layer.
class CCodeEditPage3 : public CCodeEditPageBase {
public:
    CCodeEditPage3() : CCodeEditPageBase(178) {}
    void DoDataExchange(dv::CDataExchange* dx) override;
    void LoadFromRecord() override;
    void SaveToRecord() override;
    void OnControl(unsigned id, unsigned code) override;
    void UpdateLintelControls();
    std::string m_strName, m_strDescription;
    float m_fRes1 = 0, m_fRes2 = 0, m_fThick = 0;
    app::CPopupList m_choice4, m_choice5, m_cat1, m_mat1, m_cat2, m_mat2;
    app::CNumericEdit m_res1, m_res2, m_thick;
};

// Page 7: a window code and its one layer.
class CCodeEditPage7 : public CCodeEditPageBase {
public:
    CCodeEditPage7() : CCodeEditPageBase(423) {}
    void DoDataExchange(dv::CDataExchange* dx) override;
    void LoadFromRecord() override;
    void SaveToRecord() override;
    void OnControl(unsigned id, unsigned code) override;
    std::string m_strDescription;
    float m_fRes1 = 0, m_fRes2 = 0, m_fRes3 = 0, m_fLen5 = 0, m_fPlain = 0;
    app::CPopupList m_windowChoice;
    app::CNumericEdit m_res1, m_res2, m_res3, m_len5, m_plain;
};

// Page 8: the library's unit system.
class CCodeEditPage8 : public CCodeEditPageBase {
public:
    CCodeEditPage8() : CCodeEditPageBase(2480) {}
    void DoDataExchange(dv::CDataExchange* dx) override;
    void LoadFromRecord() override;
    void SaveToRecord() override {}
    void OnControl(unsigned id, unsigned code) override;
    void OnUnitSystemClicked();
    int m_nUnits = -1;
};

// ---- the nine sheets, one page each
class CCodeEditSheet : public app::CPropSheetView {
public:
    explicit CCodeEditSheet(dv::CPropertyPage* page) {
        AddOwnedPage(page);
    }
    CCodeEditPageBase* Page() const {
        return m_ownedPages.empty() ? nullptr : dynamic_cast<CCodeEditPageBase*>(m_ownedPages.front());
    }
};
class CCodeEditSheet1 : public CCodeEditSheet {
public:
    CCodeEditSheet1() : CCodeEditSheet(new CCodeEditPage1) {}
    void OnUpdate(dv::CView* sender, long hint, void* object) override;
};
class CCodeEditSheet2 : public CCodeEditSheet {
public:
    CCodeEditSheet2() : CCodeEditSheet(new CCodeEditPage2(1, 6623)) {}
};
class CCodeEditSheet3 : public CCodeEditSheet {
public:
    CCodeEditSheet3() : CCodeEditSheet(new CCodeEditPage2(2, 6624)) {}
};
class CCodeEditSheet4 : public CCodeEditSheet {
public:
    CCodeEditSheet4() : CCodeEditSheet(new CCodeEditPage6) {}
};
class CCodeEditSheet5 : public CCodeEditSheet {
public:
    CCodeEditSheet5() : CCodeEditSheet(new CCodeEditPage5) {}
};
class CCodeEditSheet6 : public CCodeEditSheet {
public:
    CCodeEditSheet6() : CCodeEditSheet(new CCodeEditPage4) {}
};
class CCodeEditSheet7 : public CCodeEditSheet {
public:
    CCodeEditSheet7() : CCodeEditSheet(new CCodeEditPage3) {}
};
class CCodeEditSheet8 : public CCodeEditSheet {
public:
    CCodeEditSheet8() : CCodeEditSheet(new CCodeEditPage7) {}
};
class CCodeEditSheet9 : public CCodeEditSheet {
public:
    CCodeEditSheet9() : CCodeEditSheet(new CCodeEditPage8) {}
};
