// Summary mode of the house window: the component-kind list upper left
// and, upper right, the grid of every live component of the chosen kind
// with its dimensions, code and effective thermal resistance, totals rows
// below; sorting by a column, a bulk change of one column of many
// components at once (with the effective values recomputed by the core),
// deleting components and opening a component's sheet.
#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "docview/controls.h"
#include "docview/windows.h"

class CHouseDoc;
class CHouseObject;
class CWallData;
class CCeilingData;
class CFloorData;
class CFloorHdrData;
class CWindowData;

namespace app {

enum SummaryResource : unsigned { IDB_EDITABLE = 452, IDB_SORTABLE = 677, IDC_GLOBAL_CHANGE_EDIT = 1082, IDD_GLOBAL_CHANGE = 274 };

// ---- steps of other parts
// The global change dialog: limits in, the entered number out; false when
// cancelled.  The default runs a stand-in dialog with one numeric edit
// (1082) that refuses an entry outside the limits.
struct GlobalChangeRequest {
    float max = 0, min = 0, resetHigh = 0, resetLow = 0;
};
void set_global_change_step(std::function<bool(const GlobalChangeRequest&, float&)> step);
// The code library's copy of a user code ("D<n>") into the core; returns
// the name the core knows it by (the default returns the reference).
void set_library_code_to_core_step(std::function<std::string(const std::string& ref, int codeType)> step);
// The document's own copy of a user code into the core (same contract).
void set_document_code_to_core_step(std::function<std::string(CHouseDoc&, const std::string& ref, int codeType)> step);
// The house's window-calculation parameter (default 2.79).
void set_window_calc_parameter_step(std::function<float(CHouseDoc&)> step);
// The core's two routines, replaceable so tests record what they get.
struct SummaryCoreCalls {
    std::function<void(std::array<int, 8>& ints, std::array<float, 8>& reals, int flag, const std::string& code1,
                       const std::string& code2, const std::string& code3)>
        ncallayx;
    std::function<void(const std::string& code, int metric, float height, float width, float slope, float parameter,
                       float& resistance, float& shgc, float& rating)>
        windowcalc;
};
SummaryCoreCalls& summary_core_calls();
void reset_summary_steps();

class CSummaryView : public dv::CView {
public:
    CSummaryView();
    bool Create(const char* cls, const char* name, unsigned long style, const dv::CRect& rect, dv::CWnd* parent,
                unsigned id, void* ctx) override;
    using dv::CWnd::Create;
    void OnInitialUpdate() override;
    void OnUpdate(dv::CView* sender, long hint, void* object) override;
    void OnSize(long cx, long cy) override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    CHouseDoc* GetHouseDoc() const;

    void SetSummaryType(int type) { m_nSummaryType = type; }
    void AddColumn(const std::string& heading, int width, int alignment, int role, unsigned unitId);
    void AddColumns();
    void FillRows();
    void AddTotalRows();
    void RemoveTotalRows();
    void SortByColumn(int column);
    CHouseObject* GetObjectOfRow(int row) const;
    // The profile key of a column (1-based) of a kind.
    static std::string ColumnKey(int kind, int column);
    void SaveColumnWidth(int kind, int column, int width);
    // The user's drag of a column border (the header notification).
    void OnHeaderItemChanged(int column, int width);
    void OnColumnClick(int column);
    bool OnKeyDown(int vk, bool shift = false);
    int OpenSelectedComponent();
    void DeleteSelectedComponents();
    bool IsDeleteEnabled();
    void ActivateLeftPane();

    // Bulk change and effective values.
    void ChangeColumnValues(int column);
    float AskColumnValue();
    float GetWallRsi(CWallData& w);
    float GetCeilingRsi(CCeilingData& c);
    float GetFloorRsi(CFloorData& f);
    float GetFloorHeaderRsi(CFloorHdrData& f, CHouseObject& ob);
    void GetWindowValues(CWindowData& w, float& rsi, float& shgc);
    // The 32-character field of a code for the core (the code type chooses
    // the library look-ups); the name of the section for its message.
    std::string ResolveCode(const std::string& code, int codeType, const char* what, bool lintel = false,
                            bool blankField = false);

    dv::CListCtrl m_list;
    int m_nSummaryType = 1;
    short m_nColumns = 0;
    std::vector<int> m_columnRoles;
    unsigned m_bmpEditable = 0, m_bmpSortable = 0;
    int m_nSortColumn = -1;
    int m_nRequestedSortColumn = 0;
    int m_bHasSelection = 0;
    float m_fLimitMax = 0, m_fLimitMin = 0, m_fResetHigh = 0, m_fResetLow = 0;
    int m_nRowCount = 0;
    float m_fTotal1 = 0, m_fTotal2 = 0, m_fTotal3 = 0, m_fTotal4 = 0;

private:
    void FillRow(int row, CHouseObject& ob, const std::vector<std::string>& favourites,
                 const std::vector<std::string>& library);
    void RegisterCommands();
};

class CHseSummaryView : public dv::CView {
public:
    struct Item {
        unsigned stringId;
        int image;
        int type;
    };
    static const Item kItems[9];
    static const unsigned kImages[8];
    bool Create(const char* cls, const char* name, unsigned long style, const dv::CRect& rect, dv::CWnd* parent,
                unsigned id, void* ctx) override;
    using dv::CWnd::Create;
    void OnInitialUpdate() override;
    void OnSize(long cx, long cy) override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    CHouseDoc* GetHouseDoc() const;
    int OnClick();
    bool OnKeyDown(int vk);
    int ActivateGrid();

    dv::CTreeCtrl m_tree;
    int m_nSummaryType = 0;

private:
    void RegisterCommands();
};

}  // namespace app
