// The upgrade sheet of the house window's lower right pane: the options
// page (which upgrade kinds take part, their costs, the individual
// analysis, the analysis button) and the report-text page (how the upgrade
// report presents each upgrade, and the extra report items).
#pragma once
#include <string>

#include "controls/edit_controls.h"
#include "controls/prop_sheet_view.h"
#include "docview/controls.h"

class CHouseDoc;
class CUpgrade;

namespace upgrades {

class CEnUpgrOptionsPage : public app::CEditorPage {
public:
    static constexpr unsigned IDD = 617, IDC_INDIVIDUALLY = 1513, IDC_ANALYSE = 1568, IDC_WINDOW_COST = 1502;
    static const unsigned kCheckIds[23];
    static const unsigned kCostIds[23];
    CEnUpgrOptionsPage() : app::CEditorPage(IDD, 0) {}
    const unsigned* GetHelpIds() const override;
    bool OnInitDialog() override;
    // A page first shown before its view had its document loads then.
    bool OnSetActive() override;
    bool OnKillActive() override { return true; }
    bool DestroyWindow() override;
    void OnButton(unsigned id) override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    void OnDocumentUpdate(dv::CView* sender, long hint, void* object);
    void LoadFromDocument();
    void SaveToDocument();
    void UpdateControlStates();
    void RecomputeWindowCost();
    void RunAnalysis();
    CHouseDoc* GetHouseDoc() const;
    app::CNumericEdit m_cost[23];

private:
    bool m_loading = false;
    bool m_loaded = false;
};

class CEnUpgRptTextPage : public app::CEditorPage {
public:
    static constexpr unsigned IDD = 712, IDC_LIST = 1575, IDC_LABEL = 1542, IDC_TITLE = 1573, IDC_TEXT = 1574,
                              IDC_STANDARD = 1576, IDC_ADD = 1571, IDC_DELETE = 1572, IDC_ADD_TO_LIBRARY = 1569,
                              IDC_REPLACE = 1177;
    CEnUpgRptTextPage() : app::CEditorPage(IDD, 0) {}
    const unsigned* GetHelpIds() const override;
    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnKillActive() override { return true; }
    void OnButton(unsigned id) override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;

    static int CategoryOfKind(int itemData);
    // The standard title and text of a category from the report-text
    // library named by the settings; outputs unchanged when it has none.
    static void LookupStandardText(int category, std::string& title, std::string& text);
    void AddRow(int category, int itemId, CUpgrade* item);
    void FillList();
    void OnSelectRow();
    void OnTextChanged();
    void UpdateButtons();
    void OnAddExtra();
    void OnDeleteExtra();
    void OnAddStandardText();
    void OnReplaceStandardText();
    CHouseDoc* GetHouseDoc() const;
    CUpgrade* ItemOfRow(int row) const;
    int SelectedRow() const;

    dv::CListCtrl m_list;
    std::string m_label, m_title, m_text;
    int m_standard = 0;

private:
    void showFields();
    void readFields();
    bool libraryOpenInWindow() const;
    int m_quiet = 0;
};

class CEnUpgrSheet : public app::CPropSheetView {
public:
    CEnUpgrSheet();
    void OnInitialUpdate() override;
    void OnUpdate(dv::CView* sender, long hint, void* object) override;
    CEnUpgrOptionsPage* m_options;
    CEnUpgRptTextPage* m_texts;
};

// Where the report-text page finds the library: the path of the library in
// use (REPTEXT_FILE) and whether an open library window holds that path.
struct ReportTextLibrarySteps {
    std::function<std::string()> libraryPath;
    std::function<bool(const std::string& path)> isOpenInWindow;
};
ReportTextLibrarySteps& report_text_library_steps();
void reset_report_text_library_steps();

}  // namespace upgrades
