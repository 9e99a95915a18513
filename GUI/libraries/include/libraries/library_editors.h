// The windows of the weather, fuel-cost, report-text and economics
// libraries: each a tree of the library's records on the left and the pages
// of the selected record on the right, in the library frame family.  Pages
// load from the document's selected index and save into its edited (shown)
// index, so a page applied after the tree moved on writes into its own
// record.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "controls/edit_controls.h"
#include "controls/popup_list.h"
#include "controls/prop_sheet_view.h"
#include "docview/controls.h"
#include "docview/dialog.h"
#include "docview/windows.h"

// Held while a library page handles the change of a field that the program
// filled (an item shown), not the user: such a change marks nothing of the
// library as changed.
class CProgramFill {
public:
    explicit CProgramFill(bool on);
    ~CProgramFill();
    CProgramFill(const CProgramFill&) = delete;
    CProgramFill& operator=(const CProgramFill&) = delete;
    static bool Active();

private:
    bool m_on;
};
#include "libraries/econ_doc.h"
#include "records/fuel_doc.h"
#include "records/report_text_doc.h"
#include "records/weather_doc.h"

// ---------------------------------------------------------------- common bases

// A library tree: the tree control filling the view, its selection change
// handed to OnSelChanged, and helpers over the items.
class CLibraryTreeView : public dv::CView {
public:
    using HTREEITEM = dv::CTreeCtrl::HTREEITEM;
    enum : unsigned { ID_EXPAND_ALL = 10006, ID_COLLAPSE_ALL = 10007 };
    CLibraryTreeView();
    bool Create(const char* cls, const char* name, unsigned long style, const dv::CRect& rect, dv::CWnd* parent,
                unsigned id, void* ctx) override;
    using dv::CWnd::Create;
    void OnDraw() override {}
    void OnSize(long cx, long cy) override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    virtual void OnSelChanged() = 0;
    // Commands of the view with their enabling rule.
    void AddCommand(unsigned id, std::function<void()> run);
    bool IsCommandEnabled(unsigned id) const override;
    virtual bool IsEnabled(unsigned id) const { return id == ID_EXPAND_ALL || id == ID_COLLAPSE_ALL; }

    dv::CTreeCtrl& GetTreeCtrl() { return m_tree; }
    const dv::CTreeCtrl& GetTreeCtrl() const { return m_tree; }
    std::vector<HTREEITEM> Children(HTREEITEM item) const;
    int Image(HTREEITEM item) const;
    void SetImage(HTREEITEM item, int image) { m_tree.SetItemImage(item, image, image); }
    void ExpandAll(bool expand);
    // Shows a view of the class in the frame's right pane.
    template <class V>
    void ShowInRightPane();
    void ShowBlank();

protected:
    // Loads the libraries' texts from the program folder once.
    static void EnsureTexts();
    dv::CTreeCtrl m_tree;
    bool m_built = false;
};

// A page of a library: loads when it opens, saves when applied or left, and
// marks the page and the document modified on every edit.
class CLibraryPage : public app::CEditorPage {
public:
    CLibraryPage(unsigned templateId, unsigned captionId = 0) : app::CEditorPage(templateId, captionId) {}
    const unsigned* GetHelpIds() const override;
    bool OnInitDialog() override;
    bool OnApply() override;
    void OnOK() override;
    void OnCancel() override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    virtual void Load() = 0;
    virtual void Save() = 0;
    virtual void OnControl(unsigned id, unsigned code) {}
    CLibraryDocument* LibDoc() const { return dynamic_cast<CLibraryDocument*>(GetDocument()); }
    void OnFieldChanged();
    // Updates the other views of the document (the tree's labels).
    void UpdateOtherViews();

protected:
    void Bind(dv::CDataExchange* dx, unsigned id, app::CNumericEdit& e, float& v);
    bool m_bLoading = false;
};

class CLibrarySheet : public app::CPropSheetView {
public:
    template <class P>
    P* Page(int i = 0) const {
        return i < int(m_ownedPages.size()) ? dynamic_cast<P*>(m_ownedPages[std::size_t(i)]) : nullptr;
    }
};

// ---------------------------------------------------------------- weather

class CWeatherTreeView : public CLibraryTreeView {
public:
    enum : unsigned { ID_NEW_CITY = 10011, ID_DELETE_ITEM = 10012, ID_NEW_REGION = 10015, ID_EXPORT = 29810 };
    static constexpr unsigned kBitmaps[7] = {211, 212, 213, 214, 215, 216, 217};
    CWeatherTreeView();
    CWeatherDoc* GetDocument() const { return dynamic_cast<CWeatherDoc*>(dv::CView::GetDocument()); }
    void OnInitialUpdate() override;
    void OnUpdate(dv::CView* sender, long hint, void* object) override;
    void OnSelChanged() override;
    bool IsEnabled(unsigned id) const override;
    void OnNewCity();
    void OnNewRegion();
    void OnDeleteItem();
    HTREEITEM FindRegionItem(std::uint32_t regionId) const;
    HTREEITEM FindCityItem(std::uint32_t regionId, int city) const;
    // The image a region item answers: 0 collapsed with cities, 1 expanded,
    // 3 without cities (4 expanded).
    int RegionImage(HTREEITEM item) const;
    bool IsCity(HTREEITEM item) const { return item && m_tree.GetParentItem(item) != 0; }
};

class CWeatherPage1 : public CLibraryPage {
public:
    CWeatherPage1() : CLibraryPage(174) {}
    void DoDataExchange(dv::CDataExchange* dx) override;
    void Load() override;
    void Save() override;
    CWeatherDoc* Doc() const { return dynamic_cast<CWeatherDoc*>(GetDocument()); }
    float m_values[7] = {};
    app::CNumericEdit m_edits[7];
};

class CWeatherPage2 : public CLibraryPage {
public:
    CWeatherPage2() : CLibraryPage(175) {}
    void DoDataExchange(dv::CDataExchange* dx) override;
    void Load() override;
    void Save() override;
    CWeatherDoc* Doc() const { return dynamic_cast<CWeatherDoc*>(GetDocument()); }
    static unsigned ControlOf(int series, int month) { return 1002u + 7u * unsigned(month - 1) + unsigned(series - 1); }
    float m_values[84] = {};
    app::CNumericEdit m_edits[84];
};

class CWeatherPage3 : public CLibraryPage {
public:
    // The library unit page's template (radios 1329 metric, 1330 imperial).
    CWeatherPage3() : CLibraryPage(2480) {}
    void DoDataExchange(dv::CDataExchange* dx) override;
    void Load() override;
    void Save() override;
    void OnControl(unsigned id, unsigned code) override;
    CWeatherDoc* Doc() const { return dynamic_cast<CWeatherDoc*>(GetDocument()); }
    int m_nUnits = -1;
};

class CWeatherSheet : public CLibrarySheet {
public:
    CWeatherSheet() {
        AddOwnedPage(new CWeatherPage1);
        AddOwnedPage(new CWeatherPage2);
    }
};
class CWeatherSheet2 : public CLibrarySheet {
public:
    CWeatherSheet2() { AddOwnedPage(new CWeatherPage3); }
};

class CNewCityDlg : public dv::CDialog {
public:
    CNewCityDlg() : dv::CDialog(215) {}
    bool OnInitDialog() override;
    void OnOK() override;
    std::string m_strCity, m_strRegion;
};
class CNewRegionDlg : public dv::CDialog {
public:
    CNewRegionDlg() : dv::CDialog(214) {}
    bool OnInitDialog() override;
    void OnOK() override;
    std::string m_strRegion;
};

// ---------------------------------------------------------------- fuel costs

class CFuelCostTreeView : public CLibraryTreeView {
public:
    enum : unsigned { ID_NEW_RATE = 10008, ID_MAKE_DEFAULT = 10009, ID_DELETE_RATE = 10010 };
    static constexpr unsigned kBitmaps[7] = {218, 219, 220, 221, 222, 223, 224};
    static constexpr int kMaxRatesPerType = 16;
    CFuelCostTreeView();
    CFuelCostDoc* GetDocument() const { return dynamic_cast<CFuelCostDoc*>(dv::CView::GetDocument()); }
    void OnInitialUpdate() override;
    void OnUpdate(dv::CView* sender, long hint, void* object) override;
    void OnSelChanged() override;
    bool IsEnabled(unsigned id) const override;
    void OnNewRate();
    void OnDeleteRate();
    void OnMakeDefaultRate();
    HTREEITEM FindTypeItem(int fuelType) const;
    bool IsRate(HTREEITEM item) const { return item && m_tree.GetParentItem(item) != 0; }
    // A new rate's code: "Block %i" with the next id, kept within the
    // core's 8 characters and unique within the fuel type.
    CString NewRateName(int fuelType) const;

private:
    HTREEITEM insertRate(int index);
};

class CFuelCostPage : public CLibraryPage {
public:
    CFuelCostPage() : CLibraryPage(172) {}
    void DoDataExchange(dv::CDataExchange* dx) override;
    void Load() override;
    void Save() override;
    CFuelCostDoc* Doc() const { return dynamic_cast<CFuelCostDoc*>(GetDocument()); }
    std::string m_strName, m_strComment;
    float m_fMinimumCharge = 0, m_fMinimumLimit = 0, m_fLimit[4] = {}, m_fPrice[4] = {};
    app::CPopupList m_units;
    app::CNumericEdit m_minCharge, m_minLimit, m_limit[4], m_price[4];
};

class CFuelCostSheet : public CLibrarySheet {
public:
    CFuelCostSheet() { AddOwnedPage(new CFuelCostPage); }
};

// The unit list of a fuel type: (texts, keys); zeros for another type.
std::pair<unsigned, unsigned> FuelUnitList(int fuelType);

// ---------------------------------------------------------------- report texts

class CReportTextTreeView : public CLibraryTreeView {
public:
    enum : unsigned { ID_ADD_TEXT = 10029, ID_DELETE_TEXT = 32935, ID_CHOOSE_TEXT = 10058 };
    static constexpr unsigned kBitmaps[4] = {693, 694, 695, 696};
    static constexpr int kMaxTexts = 16;
    static constexpr int kChosen = 0, kNotChosen = 6;
    CReportTextTreeView();
    CReportTextDoc* GetDocument() const { return dynamic_cast<CReportTextDoc*>(dv::CView::GetDocument()); }
    void OnInitialUpdate() override;
    void OnUpdate(dv::CView* sender, long hint, void* object) override;
    void OnSelChanged() override;
    bool IsEnabled(unsigned id) const override;
    void OnAddText();
    void OnDeleteText();
    void OnChooseText();
    HTREEITEM FindCategoryItem(int category) const;
    bool IsRecord(HTREEITEM item) const { return item && m_tree.GetParentItem(item) != 0; }
    // Categories 1000 and 14 are shown as 8, 12 as 9, 13 as 10.
    static int Renumbered(int category);
};

class CReportTextPage : public CLibraryPage {
public:
    CReportTextPage() : CLibraryPage(676) {}
    void DoDataExchange(dv::CDataExchange* dx) override;
    void Load() override;
    void Save() override;
    CReportTextDoc* Doc() const { return dynamic_cast<CReportTextDoc*>(GetDocument()); }
    float m_fValue = 0;
    std::string m_strTitle, m_strText;
};

class CReportTextSheet : public CLibrarySheet {
public:
    CReportTextSheet() { AddOwnedPage(new CReportTextPage); }
};

// ---------------------------------------------------------------- economics

class CEconDataTreeView : public CLibraryTreeView {
public:
    static constexpr unsigned kTopics[4] = {31446, 31447, 31448, 31449};
    CEconDataDoc* GetDocument() const { return dynamic_cast<CEconDataDoc*>(dv::CView::GetDocument()); }
    void OnInitialUpdate() override;
    void OnSelChanged() override;
};

// One numeric field of an economics page: control, range, decimals,
// negative sign allowed, and where it lives in the record.
struct EconField {
    unsigned id;
    float lo, hi;
    int decimals;  // -1: the control's own
    bool negative;
    float* real;
    std::int16_t* years;
};

class CEconPage : public CLibraryPage {
public:
    CEconPage(unsigned templateId, int house) : CLibraryPage(templateId), m_nHouse(house) {}
    void DoDataExchange(dv::CDataExchange* dx) override;
    void Load() override;
    void Save() override;
    CEconDataDoc* Doc() const { return dynamic_cast<CEconDataDoc*>(GetDocument()); }
    // The page's fields over a record.
    virtual std::vector<EconField> Fields(CEconDataData& r) const = 0;
    app::CNumericEdit* Edit(unsigned id);
    int m_nHouse;
    std::vector<float> m_values;
    std::vector<std::unique_ptr<app::CNumericEdit>> m_edits;
    std::string m_strName;
};
class CEconGeneralPage : public CEconPage {
public:
    CEconGeneralPage() : CEconPage(224, 0) {}
    std::vector<EconField> Fields(CEconDataData& r) const override;
};
class CEconHousePage : public CEconPage {
public:
    explicit CEconHousePage(int house = 0) : CEconPage(225, house) {}
    std::vector<EconField> Fields(CEconDataData& r) const override;
    void DoDataExchange(dv::CDataExchange* dx) override;
    void Load() override;
    void Save() override;
};
class CEconItemsPage : public CEconPage {
public:
    CEconItemsPage() : CEconPage(251, 0) {}
    struct House2 {};
    explicit CEconItemsPage(House2) : CEconPage(251, 1) {}
    std::vector<EconField> Fields(CEconDataData& r) const override;
};
class CEconLastGroupPage : public CEconPage {
public:
    CEconLastGroupPage() : CEconPage(226, 0) {}
    std::vector<EconField> Fields(CEconDataData& r) const override;
};

class CEconDataSheet1 : public CLibrarySheet {
public:
    CEconDataSheet1() { AddOwnedPage(new CEconGeneralPage); }
};
class CEconDataSheet2 : public CLibrarySheet {
public:
    CEconDataSheet2() {
        AddOwnedPage(new CEconHousePage(0));
        AddOwnedPage(new CEconItemsPage);
    }
};
class CEconDataSheet3 : public CLibrarySheet {
public:
    CEconDataSheet3() {
        AddOwnedPage(new CEconHousePage(1));
        AddOwnedPage(new CEconItemsPage(CEconItemsPage::House2{}));
    }
};
class CEconDataSheet4 : public CLibrarySheet {
public:
    CEconDataSheet4() { AddOwnedPage(new CEconLastGroupPage); }
};

// ---------------------------------------------------------------- template helper

#include "libraries/library_frame.h"

template <class V>
void CLibraryTreeView::ShowInRightPane() {
    if (auto* f = dynamic_cast<CLibraryFrame*>(GetParentFrame()))
        f->ShowInRightPane([] { return std::unique_ptr<dv::CView>(new V); });
}
