/*
 * Shows the house's components of one kind as a grid and lets the user sort, delete, open or
 * bulk-change them. CHseSummaryView lists the kinds; a choice is written to the document's
 * m_nSummaryType and the pane is switched, and CSummaryView reads the kind from there to build its
 * columns and rows. Header clicks travel through the document as update hints and come back in
 * OnUpdate. columns_of, FillRow, AddTotalRows and ChangeColumnValues address cells by the same
 * column numbers and have to agree. Figures that depend on changed values are recomputed through
 * replaceable core calls.
 */
#include "rt/std_common.h"

#include "app/summary_view.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "app/child_frame.h"
#include "app/hse_tree_view.h"
#include "app/ruvovar_app.h"
#include "controls/services.h"
#include "classlib/cstring.h"
#include "doc/doc_env.h"
#include "doc/house_doc.h"
#include "docview/dialog.h"
#include "docview/format.h"
#include "docview/resources.h"
#include "docview/trace.h"
#include "model/envelope_data.h"
#include "model/foundation_data.h"
#include "model/opening_data.h"
#include "model/room_data.h"
#include "qor/codes.h"
#include "qor/windows.h"
#include "rt/host.h"

namespace app {
namespace {

// ---- steps

std::function<bool(const GlobalChangeRequest&, float&)>& global_change() {
    // An empty function means that no step is installed, and run_global_change then falls back to
    // the dialog below. The three holders after this one work alike; their users test them before
    // calling.
    static std::function<bool(const GlobalChangeRequest&, float&)> f;
    return f;
}
std::function<std::string(const std::string&, int)>& library_to_core() {
    static std::function<std::string(const std::string&, int)> f;
    return f;
}
std::function<std::string(CHouseDoc&, const std::string&, int)>& document_to_core() {
    static std::function<std::string(CHouseDoc&, const std::string&, int)> f;
    return f;
}
std::function<float(CHouseDoc&)>& window_parameter() {
    static std::function<float(CHouseDoc&)> f;
    return f;
}

// Builds the calls that lead to the qor routines. They are held as replaceable functions in
// summary_core_calls(), so the Rsi methods and GetWindowValues reach the calculation through one
// place.
SummaryCoreCalls default_core_calls() {
    SummaryCoreCalls c;
    c.ncallayx = [](std::array<int, 8>& ints, std::array<float, 8>& reals, int flag, const std::string& code1,
                    const std::string& code2, const std::string& code3) {
        qor::CodeInts iv{};
        qor::CodeReals rv{};
        // The core arrays count from 1 and the std::array ones from 0, so ints[7] becomes iv(8).
        for (int i = 0; i < 8; ++i) iv(i + 1) = ints[static_cast<std::size_t>(i)], rv(i + 1) = reals[static_cast<std::size_t>(i)];
        const rt::int32 f = flag;
        qor::NCALLAYX(iv, rv, f, code1, code2, code3);
        // Only element 3 is carried back, which callers read as reals[2]; the other numbers keep
        // their input values for the caller.
        reals[2] = rv(3);
    };
    c.windowcalc = [](const std::string& code, int metric, float height, float width, float slope, float parameter,
                      float& resistance, float& shgc, float& rating) {
        std::string field = code;
        // The text is handed over with a fixed length of 32, so the string must really have that
        // size: a shorter code gets trailing blanks and a longer one is cut.
        field.resize(32, ' ');
        const rt::int32 m = metric;
        rt::real4 tilt = slope, leak = parameter, r = 0, s = 0, e = 0;
        qor::WINDOWCALC(rt::TextRef(field.data(), 32), m, height, width, tilt, leak, r, s, e);
        resistance = r, shgc = s, rating = e;
    };
    return c;
}

// The stand-in of the global change dialog until the house sheet's own
// is installed: one numeric edit; an entry outside the limits is refused
// with the range message and the put-back value, and the dialog stays.
class CGlobalChangeStandIn : public dv::CDialog {
public:
    explicit CGlobalChangeStandIn(const GlobalChangeRequest& r) : dv::CDialog(IDD_GLOBAL_CHANGE), req_(r) {
        dv::DialogTemplate t;
        t.id = IDD_GLOBAL_CHANGE;
        t.caption = dv::language() == dv::French ? "Changement global" : "Global change";
        t.cx = 160, t.cy = 52;
        dv::ControlTemplate e;
        e.id = IDC_GLOBAL_CHANGE_EDIT, e.kind = dv::ControlKind::Edit, e.x = 10, e.y = 10, e.cx = 80, e.cy = 12;
        e.style = dv::WS_TABSTOP;
        dv::ControlTemplate ok;
        ok.id = dv::IDOK, ok.kind = dv::ControlKind::DefButton, ok.x = 100, ok.y = 8, ok.cx = 50, ok.cy = 14,
        ok.text = "OK";
        // Cancel starts as a copy of OK and so shares its x, width and height. At y 28 it sits
        // below OK, which ends at 22.
        dv::ControlTemplate cancel = ok;
        cancel.id = dv::IDCANCEL, cancel.kind = dv::ControlKind::Button, cancel.y = 28, cancel.text = dv::language() == dv::French ? "Annuler" : "Cancel";
        t.controls = {e, ok, cancel};
        SetTemplate(t);
    }
    // Closes the dialog only when the entry reads as a number and lies within the limits; in the
    // other cases EndDialog is not reached. value is written just before closing, so it means
    // something only after IDOK.
    void OnOK() override {
        const std::string text = GetDlgItemText(IDC_GLOBAL_CHANGE_EDIT);
        // Read with the decimal sign of the program's numeric fields (a
        // comma in French).
        const std::optional<double> typed = dv::whole_number_value(text);
        const float v = typed ? static_cast<float>(*typed) : 0.0f;
        if (!typed) {
            host::message_box(dv::load_string(dv::IDP_PARSE_REAL), dv::load_string(dv::IDS_APP_TITLE));
            return;
        }
        // Both limits 0 means that there is no range to test. The bounds themselves are accepted:
        // with 0 to 100, both 0 and 100 pass.
        if (req_.min != 0 || req_.max != 0) {
            const bool high = v > req_.max, low = v < req_.min;
            if (high || low) {
                const std::string lo = dv::fixed_number_text(req_.min, 2), hi = dv::fixed_number_text(req_.max, 2);
                const std::string m =
                    dv::language() == dv::French
                        ? "Cette valeur est hors limites (min = " + lo + " ; max = " + hi + "). (Suggestion min = " +
                              lo + " ; max = " + hi + ")"
                        : "This entry is out of range (min=" + lo + ", max=" + hi + "). (Suggestion min=" + lo +
                              ", max=" + hi + ")";
                host::message_box(m, dv::load_string(dv::IDS_APP_TITLE));
                // A reset value of 0 means none was given, and the limit that was broken is put
                // back instead. With min 0, max 100, high 30 and low 1, typing 150 puts back 30
                // and typing -5 puts back 1. With max 9999 and high 0, typing 12000 puts back
                // 9999.
                const float back = high ? (req_.resetHigh != 0 ? req_.resetHigh : req_.max)
                                        : (req_.resetLow != 0 ? req_.resetLow : req_.min);
                SetDlgItemText(IDC_GLOBAL_CHANGE_EDIT, dv::number_text("%g", static_cast<double>(back)));
                return;
            }
        }
        value = v;
        EndDialog(dv::IDOK);
    }
    float value = 0;

private:
    GlobalChangeRequest req_;
};

// An installed step replaces the dialog completely, its result included. With the dialog, out is
// written only on OK, so a cancel leaves the caller's number as it was.
bool run_global_change(const GlobalChangeRequest& r, float& out) {
    if (global_change()) return global_change()(r, out);
    CGlobalChangeStandIn dlg(r);
    if (dlg.DoModal() != dv::IDOK) return false;
    out = dlg.value;
    return true;
}

// A figure of the grid, with the decimal sign of the program's numeric
// fields (a comma in French).
std::string fmt2(double v) { return dv::fixed_number_text(v, 2); }

// What a cell without a figure reads, in the run's language.
std::string not_applicable() { return dv::language() == dv::French ? "S.O." : "N.A."; }

// A column of a section.
struct Column {
    unsigned heading;  // 0: the quoted text
    const char* text;
    // align is below 0 for left, 0 for centre and above 0 for right. role decides what a click on
    // the header does: 0 nothing, 1 changes the values of the column, 2 sorts by it.
    int width, align, role;
    // String id of the unit shown in brackets after the heading; 0 adds none.
    unsigned unit;
};

// The position in a list is the column number used by the rest of the view. Inserting or moving an
// entry therefore means changing FillRow, AddTotalRows and the column tests and limits in
// ChangeColumnValues too, and it shifts the stored widths, whose keys carry that number. Kinds 1
// and 14 share one layout; an unknown kind gives no columns.
std::vector<Column> columns_of(int kind) {
    switch (kind) {
        case 1:
        case 14:
            return {{2397, "", 100, -1, 2, 0},    {2400, "", 75, 0, 1, 0},     {2401, "", 79, 1, 1, 2809},
                    {2402, "", 73, 1, 1, 2810},   {2403, "", 83, 1, 1, 0},     {2404, "", 90, 1, 1, 2809},
                    {2405, "", 79, 1, 0, 2812}};
        case 2:
            return {{2395, "", 100, -1, 2, 0}, {2400, "", 75, 0, 1, 0},   {2406, "", 75, 0, 1, 0},
                    {2407, "", 80, 1, 1, 2809}, {2408, "", 90, 1, 1, 2809}, {2402, "", 60, 1, 0, 2810},
                    {2405, "", 80, 1, 0, 2812}};
        case 3:
            return {{2394, "", 100, -1, 2, 0},   {2409, "", 100, -1, 2, 0}, {2410, "", 60, -1, 2, 0},
                    {2400, "", 75, -1, 1, 0},    {0, "#", 40, 0, 1, 0},     {2412, "", 85, 1, 1, 2820},
                    {2407, "", 85, 1, 1, 2820},  {2402, "", 60, 1, 0, 2810}, {2405, "", 75, 1, 0, 2812},
                    {2411, "", 60, 1, 0, 0}};
        case 4:
            return {{2396, "", 100, -1, 2, 0}, {2400, "", 120, -1, 2, 0}, {2407, "", 80, 1, 1, 2809},
                    {2412, "", 80, 1, 1, 2809}, {2402, "", 60, 1, 0, 2810}, {2405, "", 80, 1, 0, 2812},
                    {2409, "", 100, -1, 0, 0}};
        case 5:
            return {{2398, "", 100, -1, 2, 0}, {2400, "", 75, 0, 1, 0}, {2401, "", 80, 1, 1, 2809},
                    {2402, "", 70, 1, 1, 2810}, {2405, "", 80, 1, 0, 2812}};
        case 6:
            return {{2399, "", 100, -1, 2, 0},  {2400, "", 75, 0, 2, 0},    {2408, "", 90, 1, 0, 2809},
                    {2407, "", 80, 1, 0, 2809}, {6790, "", 80, 1, 0, 2809}, {2435, "", 110, 1, 0, 2810},
                    {2436, "", 110, 1, 0, 2810}, {3123, "", 90, 1, 0, 2810}, {2434, "", 80, 1, 0, 2811}};
        case 19:
            return {{2427, "", 100, -1, 2, 0}, {2400, "", 75, 0, 1, 0},    {2409, "", 100, -1, 2, 0},
                    {2407, "", 90, 1, 1, 2809}, {2408, "", 100, 1, 1, 2809}, {2402, "", 60, 1, 0, 2810},
                    {2405, "", 80, 1, 0, 2812}};
        case 20:
        case 24:
            return {{kind == 20 ? 0u : 0u, kind == 20 ? "Room" : "", 100, -1, 2, 0},
                    {2398, "", 120, -1, 2, 0},
                    {2400, "", 80, 1, 2, 0},
                    {2407, "", 80, 1, 0, 2809},
                    {7192, "", 100, 1, 0, 2809},
                    {7193, "", 100, 1, 0, 7194},
                    {2402, "", 80, 1, 0, 2810},
                    {2434, "", 80, 1, 0, 2811}};
        default: return {};
    }
}

// First part of the profile key for a column width. Kinds 1 and 14 return the same prefix and so
// share their stored widths.
const char* key_prefix(int kind) {
    switch (kind) {
        case 1:
        case 14: return "CEIL";
        case 2: return "WALL";
        case 3: return "WINDOW";
        case 4: return "DOOR";
        case 5: return "FLOOR";
        case 6: return "FND";
        case 19: return "FLRHDR";
        case 20: return "ROOM";
        case 24: return "ZONE";
        default: return "";
    }
}

// The name of the entry whose code part equals the code ("name;F3").
bool find_code_name(const std::vector<std::string>& list, const std::string& code, CString& name) {
    // Splits at the first semicolon and compares the whole rest: the entry Brick;F3 is found by
    // the code F3 but not by F30. Entries without a semicolon are passed over, the first match
    // wins, and name is left alone when nothing matches.
    for (const std::string& e : list) {
        const std::size_t semi = e.find(';');
        if (semi == std::string::npos) continue;
        if (e.substr(semi + 1) == code) {
            name = e.substr(0, semi);
            return true;
        }
    }
    return false;
}

// A cell that reads wholly as a number (the totals and component rows).
// A cell's figure, written with the grid's decimal sign (a comma in French).
bool as_number(const std::string& s, double& v) {
    const std::optional<double> n = dv::whole_number_value(s);
    if (n) v = *n;
    return n.has_value();
}

// The texts of the sort column during a sort, by row data.
std::map<std::uintptr_t, std::string>& sort_texts() {
    // Filled by SortByColumn just before the sort and emptied after it, because compare_rows
    // receives only item data and cannot reach a cell from that. The key is the object id, so rows
    // need different ids to keep their own texts.
    static std::map<std::uintptr_t, std::string> m;
    return m;
}

// Gives ascending order. Values are compared as numbers only if both texts read as numbers; a
// figure against N.A. is compared as text.
int compare_rows(std::uintptr_t a, std::uintptr_t b, std::uintptr_t) {
    const std::string& ta = sort_texts()[a];
    const std::string& tb = sort_texts()[b];
    // Numeric columns sort by value (as texts "10.00" came before "9.00");
    // other columns by their text, byte by byte.
    double va = 0, vb = 0;
    if (as_number(ta, va) && as_number(tb, vb)) return va < vb ? -1 : va > vb ? 1 : 0;
    const int c = ta.compare(tb);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

// Null when the parent frame is not a CChildFrame; callers test for that before they touch the
// splitter or a pane.
CChildFrame* frame_of(const dv::CView* v) { return dynamic_cast<CChildFrame*>(v->GetParentFrame()); }

bool is_component_type(int t) {
    return (t >= 1 && t <= 6) || t == 14 || t == 19 || t == 20 || t == 24;
}

// Names the view class that ShowInTopPane is given for a component. The kinds named here are the
// same as in is_component_type, so a new kind has to be added to both.
const char* sheet_of(int t) {
    switch (t) {
        case 1:
        case 14: return "CCeilingSheet";
        case 2: return "CWallSheet";
        case 3: return "CWindowSheet";
        case 4: return "CDoorSheet";
        case 5: return "CFloorSheet";
        case 6: return "CFoundationSheet";
        case 19: return "CFloorHdrSheet";
        case 20: return "CRoomSheet";
        case 24: return "CZoneSheet";
        default: return "CBlankView";
    }
}

}  // namespace

// An empty function removes the step, and the built-in dialog is used again.
void set_global_change_step(std::function<bool(const GlobalChangeRequest&, float&)> step) { global_change() = std::move(step); }
void set_library_code_to_core_step(std::function<std::string(const std::string&, int)> step) {
    library_to_core() = std::move(step);
}
void set_document_code_to_core_step(std::function<std::string(CHouseDoc&, const std::string&, int)> step) {
    document_to_core() = std::move(step);
}
void set_window_calc_parameter_step(std::function<float(CHouseDoc&)> step) { window_parameter() = std::move(step); }
// Returned by reference so that a single call can be swapped in place; reset_summary_steps puts
// the defaults back.
SummaryCoreCalls& summary_core_calls() {
    static SummaryCoreCalls c = default_core_calls();
    return c;
}
void reset_summary_steps() {
    global_change() = nullptr;
    library_to_core() = nullptr;
    document_to_core() = nullptr;
    window_parameter() = nullptr;
    summary_core_calls() = default_core_calls();
}

// ---------------------------------------------------------------- grid

CSummaryView::CSummaryView() {
    // The members hold the picture's id, or 0 if it cannot be found. A missing picture is only
    // traced: the grid still works, without the mark in its headers.
    m_bmpEditable = dv::find_picture(IDB_EDITABLE).empty() ? 0u : unsigned(IDB_EDITABLE);
    if (!m_bmpEditable) dv::trace("Failed to load editable bitmap");
    m_bmpSortable = dv::find_picture(IDB_SORTABLE).empty() ? 0u : unsigned(IDB_SORTABLE);
    if (!m_bmpSortable) dv::trace("Failed to load sortable bitmap");
    RegisterCommands();
}

bool CSummaryView::Create(const char* cls, const char* name, unsigned long style, const dv::CRect& rect,
                          dv::CWnd* parent, unsigned id, void* ctx) {
    // The base window has to exist first, since the list becomes its child and takes over its
    // client area.
    if (!dv::CView::Create(cls, name, style, rect, parent, id, ctx)) return false;
    m_list.CreateWindow("", dv::WS_CHILD | dv::WS_VISIBLE | dv::WS_TABSTOP, this, 1);
    m_list.MoveWindow(GetClientRect());
    return true;
}

void CSummaryView::OnSize(long cx, long cy) { m_list.MoveWindow(dv::CRect(0, 0, cx, cy)); }

CHouseDoc* CSummaryView::GetHouseDoc() const { return dynamic_cast<CHouseDoc*>(GetDocument()); }

void CSummaryView::RegisterCommands() {
    OnCommandHandler(ID_DELETE_COMPONENT, [this] { DeleteSelectedComponents(); });
    OnUpdateHandler(ID_DELETE_COMPONENT, [this](dv::CCmdUI& ui) { ui.Enable(IsDeleteEnabled()); });
    // These commands stay enabled although their handlers do nothing, while the three in the next
    // loop are kept disabled in this view.
    for (unsigned id : {57607u, 57609u}) {
        OnCommandHandler(id, [] {});
        OnUpdateHandler(id, [](dv::CCmdUI& ui) { ui.Enable(true); });
    }
    for (unsigned id : {10028u, 32906u, 32861u}) {
        OnCommandHandler(id, [] {});
        OnUpdateHandler(id, [](dv::CCmdUI& ui) { ui.Enable(false); });
    }
}

// Besides answering the menu, this refreshes m_bHasSelection, which OnKeyDown reads before it acts
// on the Delete key.
bool CSummaryView::IsDeleteEnabled() {
    bool any = false;
    for (int i = 0; i < m_list.GetItemCount(); ++i) any = any || m_list.GetItemState(i, dv::CListCtrl::LVIS_SELECTED);
    m_bHasSelection = any ? 1 : 0;
    return any;
}

// Joins the prefix and the column counted from 1: kind 2 and column 3 give WALL3.
std::string CSummaryView::ColumnKey(int kind, int column) { return key_prefix(kind) + std::to_string(column); }

void CSummaryView::SaveColumnWidth(int kind, int column, int width) {
    if (CRuvovarApp* a = theApp()) a->WriteProfileInt("COL_WIDTH", ColumnKey(kind, column), width);
}

// Header columns count from 0 and the stored keys from 1, as in AddColumns. Without the + 1 a
// width would come back on the neighbouring column.
void CSummaryView::OnHeaderItemChanged(int column, int width) { SaveColumnWidth(m_nSummaryType, column + 1, width); }

void CSummaryView::AddColumn(const std::string& heading, int width, int alignment, int role, unsigned unitId) {
    std::string h = heading;
    if (unitId) {
        // The document's unit system selects which part of the unit string is shown; without a
        // document system 0 is assumed.
        CHouseDoc* doc = GetHouseDoc();
        h += " (" + std::string(UnitStringPart(DocString(unitId), doc ? doc->m_unitSystem : 0)) + ")";
    }
    const int format = alignment < 0 ? dv::CListCtrl::LVCFMT_LEFT
                       : alignment == 0 ? dv::CListCtrl::LVCFMT_CENTER
                                        : dv::CListCtrl::LVCFMT_RIGHT;
    m_list.InsertColumn(m_nColumns, h, format, width);
    if (role == 1 && m_bmpEditable) m_list.SetHeaderBitmap(m_nColumns, m_bmpEditable);
    // The counter and m_columnRoles have to grow together, because OnColumnClick and SortByColumn
    // look a role up by its column number.
    ++m_nColumns;
    m_columnRoles.push_back(role);
}

void CSummaryView::AddColumns() {
    CRuvovarApp* a = theApp();
    int n = 0;
    for (const Column& c : columns_of(m_nSummaryType)) {
        ++n;
        const std::string heading = c.heading ? std::string(DocString(c.heading)) : std::string(c.text);
        // A width stored by the user wins over the built-in one, which is the default of the
        // lookup and also serves when there is no application object.
        const int width = a ? a->GetProfileInt("COL_WIDTH", ColumnKey(m_nSummaryType, n), c.width) : c.width;
        AddColumn(heading, width, c.align, c.role, c.unit);
    }
}

// The kind has to be taken from the document before the columns are chosen, and the columns have
// to exist before FillRows writes into them. Nothing is cleared here, so the method counts on an
// empty list.
void CSummaryView::OnInitialUpdate() {
    m_list.ModifyStyle(0, 0x0001);  // report view
    CHouseDoc* doc = GetHouseDoc();
    if (doc) SetSummaryType(doc->m_nSummaryType);
    AddColumns();
    FillRows();
}

// Finds the object through the id in the row's item data, not through the row number, so the
// answer stays correct after a sort. The result is null for a row out of range, including the -1
// that callers pass for no selection, without a document, and for an id that is not in the list.
CHouseObject* CSummaryView::GetObjectOfRow(int row) const {
    CHouseDoc* doc = GetHouseDoc();
    if (row < 0 || !doc || row >= m_list.GetItemCount()) return nullptr;
    const int i = doc->m_objectList.FindIndexById(static_cast<int>(m_list.GetItemData(row)));
    return i < 0 ? nullptr : doc->m_objectList.GetAt(i);
}

// Writes the cells from column 1 on, column 0 being the name set by FillRows, and adds the figures
// to the running totals. It must therefore run once per row after the totals have been zeroed. An
// object whose data is not of the expected class keeps its other cells empty and adds nothing.
void CSummaryView::FillRow(int row, CHouseObject& ob, const std::vector<std::string>& favourites,
                           const std::vector<std::string>& library) {
    CHouseDoc* doc = GetHouseDoc();
    auto set = [&](int col, const std::string& t) { m_list.SetItemText(row, col, t); };
    // The code's name from the library lists (the record takes it).
    auto codeName = [&](const CString& code, CString& name) {
        // F codes are looked up among the favourites and D codes in the library. Other codes, and
        // those not found, show the name already stored in the record.
        if (!code.empty() && code[0] == 'F') find_code_name(favourites, code, name);
        if (!code.empty() && code[0] == 'D') find_code_name(library, code, name);
        return std::string(name);
    };
    CRuvovarApp* a = theApp();
    auto listText = [&](unsigned texts, unsigned keys, int key) {
        return a ? a->GetListText(texts, keys, key) : std::string();
    };
    switch (m_nSummaryType) {
        case 1:
        case 14:
            if (auto* c = ob.GetDataAs<CCeilingData>()) {
                set(1, codeName(c->m_code, c->m_codeName));
                set(2, fmt2(c->m_length));
                set(3, fmt2(c->m_area));
                set(4, fmt2(c->m_slope));
                set(5, fmt2(c->m_height));
                set(6, fmt2(c->m_insulation));
                // Here m_fTotal1 sums areas and m_fTotal2 lengths. Other kinds use the same
                // members for other figures, so AddTotalRows must put each sum under the column it
                // was taken from.
                m_fTotal2 += c->m_length, m_fTotal1 += c->m_area;
            }
            break;
        case 2:
            if (auto* w = ob.GetDataAs<CWallData>()) {
                set(1, codeName(w->m_code, w->m_codeName));
                // A wall without a lintel stores "N/A" as its code.
                set(2, !w->m_lintelName.empty()                                   ? std::string(w->m_lintelName)
                       : dv::language() == dv::French && w->m_lintelCode == "N/A" ? "S.O."
                                                                                  : std::string(w->m_lintelCode));
                set(3, fmt2(w->m_height));
                set(4, fmt2(w->m_perimeter));
                set(5, fmt2(w->m_area));
                set(6, fmt2(w->m_insulation));
                m_fTotal2 += w->m_perimeter, m_fTotal1 += w->m_area;
            }
            break;
        case 3:
            if (auto* w = ob.GetDataAs<CWindowData>()) {
                set(1, doc ? std::string(doc->m_objectList.GetNameById(ob.m_linkId)) : std::string());
                set(2, listText(6449, 6450, w->m_facing));
                set(3, codeName(w->m_code, w->m_codeName));
                set(4, std::to_string(w->m_count));
                set(5, fmt2(w->m_width));
                set(6, fmt2(w->m_height));
                // The area of all the identical windows (the record holds
                // one window's).
                set(7, fmt2(w->GetTotalArea()));
                set(8, fmt2(w->m_calcInsulation));
                set(9, fmt2(w->m_solarFactor));
                m_fTotal1 += w->GetTotalArea();
            }
            break;
        case 4:
            if (auto* d = ob.GetDataAs<CDoorData>()) {
                set(1, listText(6515, 6516, d->m_doorType));
                set(2, fmt2(d->m_height));
                set(3, fmt2(d->m_width));
                set(4, fmt2(d->m_area));
                set(5, fmt2(d->m_insulation));
                set(6, doc ? std::string(doc->m_objectList.GetNameById(ob.m_linkId)) : std::string());
                m_fTotal1 += d->m_area;
            }
            break;
        case 5:
            if (auto* f = ob.GetDataAs<CFloorData>()) {
                set(1, codeName(f->m_code, f->m_codeName));
                set(2, fmt2(f->m_length));
                set(3, fmt2(f->m_area));
                set(4, fmt2(f->m_insulation));
                m_fTotal2 += f->m_length, m_fTotal1 += f->m_area;
            }
            break;
        case 6:
            if (auto* f = ob.GetDataAs<CFoundationData>()) {
                const int kind = f->foundationKind;
                const std::string na = not_applicable();
                FoundationWallAreas w;
                f->GetNetWallAreas(w);
                set(1, std::string(f->GetKindName()));
                set(2, doc ? fmt2(doc->GetFoundationPerimeter(ob.m_id, 0, false)) : std::string());
                set(3, kind == 3 ? na : fmt2(f->totalWallHeight));
                set(4, kind == 1 ? fmt2(f->depthBelowGrade) : na);
                // Three parts make up the figure above grade. openPart is multiplied by the wall
                // height first, while the other two go in as they are: 20 + 5 + 3 * 2.4 gives
                // 32.2.
                const float above = w.aboveGrade + w.pony + w.openPart * f->totalWallHeight;
                set(5, kind == 3 ? na : fmt2(above));
                set(6, kind == 3 || kind == 2 ? na : fmt2(w.belowGrade));
                float floor = 0, volume = 0;
                // The floor has three sources: kind 4 multiplies its two walkout lengths,
                // floorByPerimeter means that floorWidth is taken as the area itself, and
                // otherwise length times width is used. A length of 10 and a width of 8 give 80,
                // and with a wall height of 2.5 the volume is 200.
                if (kind == 4) {
                    floor = f->walkoutLength1 * f->walkoutLength2;
                } else if (f->floorByPerimeter) {
                    floor = f->floorWidth;
                } else {
                    floor = f->floorLength * f->floorWidth;
                }
                volume = f->totalWallHeight * floor;
                set(7, fmt2(floor));
                set(8, kind == 3 ? na : fmt2(volume));
                m_fTotal1 += above;
                m_fTotal2 += w.belowGrade;
                m_fTotal4 += floor;
                // The volume cell of kind 3 reads as not applicable, so its figure is kept out of
                // the sum below that column.
                if (kind != 3) m_fTotal3 += volume;
            }
            break;
        case 19:
            if (auto* h = ob.GetDataAs<CFloorHdrData>()) {
                set(1, codeName(h->m_code, h->m_codeName));
                set(2, doc ? std::string(doc->m_objectList.GetNameById(ob.m_linkId)) : std::string());
                set(3, fmt2(h->m_height));
                set(4, fmt2(h->m_length));
                set(5, fmt2(h->m_area));
                set(6, fmt2(h->m_insulation));
                m_fTotal2 += h->m_length, m_fTotal1 += h->m_area;
            }
            break;
        case 20:
        case 24:
            if (auto* r = ob.GetDataAs<CRoomBase>()) {
                set(1, listText(6750, 6751, r->m_level));
                set(2, listText(6752, 6753, r->m_roomType));
                // A CRoomData reports its own height, length and width. For other room classes the
                // pointer is null, and the sizes are worked out by the base class methods.
                auto* room = dynamic_cast<CRoomData*>(r);
                const float height = room ? room->GetHeight() : r->GetAverageWallHeight();
                const float length = room ? room->GetLength() : r->ComputeLength();
                const float width = room ? room->GetWidth() : r->ComputeWidth();
                set(3, fmt2(height));
                set(4, fmt2(length));
                set(5, fmt2(width));
                set(6, fmt2(r->GetFloorArea()));
                set(7, fmt2(r->GetVolume()));
                m_fTotal1 += r->GetFloorArea(), m_fTotal2 += r->GetVolume();
            }
            break;
        default: break;
    }
}

// Appends one row for each live object of the current kind and then the total rows. It does not
// empty the list, so a refill has to call DeleteAllItems first. The code lists are fetched once
// here and passed to each row.
void CSummaryView::FillRows() {
    CHouseDoc* doc = GetHouseDoc();
    const int kind = m_nSummaryType;
    std::vector<std::string> favourites = services().GetFavouriteCodes(kind);
    std::vector<std::string> library = services().GetLibraryCodes(kind);
    // Cleared before the test for a document, so that a view without one reports no rows and no
    // sums left over from an earlier fill.
    m_fTotal1 = m_fTotal2 = m_fTotal3 = m_fTotal4 = 0;
    m_nRowCount = 0;
    if (!doc) return;
    for (int i = 0; i < doc->m_objectList.GetSize(); ++i) {
        CHouseObject* ob = doc->m_objectList.GetAt(i);
        if (ob->m_type != kind || ob->IsDeleted()) continue;
        const int row = m_list.InsertItem(m_list.GetItemCount(), std::string(ob->m_name));
        FillRow(row, *ob, favourites, library);
        ++m_nRowCount;
        // The id ties the row to its object for GetObjectOfRow and for the sort; a row number
        // could not, because sorting moves the rows.
        m_list.SetItemData(row, static_cast<std::uintptr_t>(ob->m_id));
    }
    AddTotalRows();
}

// Adds a blank row, a rule and the Total row behind the components, using the sums that FillRow
// left. Nothing is added up here, which is why SortByColumn can take these rows off and put them
// back without a refill.
void CSummaryView::AddTotalRows() {
    CHouseDoc* doc = GetHouseDoc();
    if (!doc || doc->m_objectList.CountType(m_nSummaryType, 99) == 0) return;
    m_list.InsertItem(m_list.GetItemCount(), "");
    m_list.InsertItem(m_list.GetItemCount(), "_______________");
    const int total = m_list.InsertItem(m_list.GetItemCount(), "Total");
    auto put = [&](int col, float v) { m_list.SetItemText(total, col, fmt2(v)); };
    switch (m_nSummaryType) {
        case 1:
        case 14: put(2, m_fTotal2), put(3, m_fTotal1); break;
        case 2: put(4, m_fTotal2), put(5, m_fTotal1); break;
        case 3: put(7, m_fTotal1); break;
        case 4: put(4, m_fTotal1); break;
        case 5: put(2, m_fTotal2), put(3, m_fTotal1); break;
        // The numbering crosses over here: column 7 shows the floor sum held in m_fTotal4, and
        // column 8 the volume sum held in m_fTotal3.
        case 6: put(5, m_fTotal1), put(6, m_fTotal2), put(7, m_fTotal4), put(8, m_fTotal3); break;
        case 19: put(4, m_fTotal2), put(5, m_fTotal1); break;
        case 20:
        case 24: put(6, m_fTotal1), put(7, m_fTotal2); break;
        default: break;
    }
    // Gives the added rows item data 0 instead of an object's id. With 4 components they are rows
    // 4, 5 and 6.
    for (int r = m_nRowCount; r < m_list.GetItemCount(); ++r) m_list.SetItemData(r, 0);
}

// Deletes at the same index again and again, since the rows below move up each time. This relies
// on the total rows being last and on m_nRowCount being the number of component rows.
void CSummaryView::RemoveTotalRows() {
    while (m_list.GetItemCount() > m_nRowCount) m_list.DeleteItem(m_nRowCount);
}

// Sorts upwards each time; a second click on the same column does not reverse the order. The total
// rows are taken off first, or they would be sorted in among the components.
void CSummaryView::SortByColumn(int column) {
    m_nSortColumn = column;
    RemoveTotalRows();
    for (int c = 0; c < m_nColumns; ++c)
        if (m_columnRoles[static_cast<std::size_t>(c)] == 2) m_list.SetHeaderBitmap(c, c == column ? m_bmpSortable : 0);
    sort_texts().clear();
    // The texts are collected after the total rows have gone and before the sort starts, so each
    // row left in the list has its entry.
    for (int r = 0; r < m_list.GetItemCount(); ++r) sort_texts()[m_list.GetItemData(r)] = m_list.GetItemText(r, column);
    m_list.SortItems(compare_rows, reinterpret_cast<std::uintptr_t>(this));
    sort_texts().clear();
    AddTotalRows();
}

// Does not do the work itself but sends a hint through the document, which OnUpdate then acts on.
// The column number travels in the hint's pointer argument. Clicks outside the known columns and
// on columns with role 0 are ignored.
void CSummaryView::OnColumnClick(int column) {
    if (column < 0 || column >= m_nColumns) return;
    CHouseDoc* doc = GetHouseDoc();
    const int role = m_columnRoles[static_cast<std::size_t>(column)];
    if (!doc || role == 0) return;
    doc->UpdateAllViews(nullptr, role == 1 ? HINT_SUMMARY_CHANGE_COLUMN : HINT_SUMMARY_SORT,
                        reinterpret_cast<void*>(static_cast<std::intptr_t>(column)));
}

// The pointer is only a carrier for the column number and must not be dereferenced. A change of
// values sorts by column 0 and refills the rows, so the order last asked for is applied again
// afterwards. Other hints leave the grid as it is.
void CSummaryView::OnUpdate(dv::CView*, long hint, void* object) {
    const int column = static_cast<int>(reinterpret_cast<std::intptr_t>(object));
    if (hint == HINT_SUMMARY_SORT) {
        SortByColumn(column);
        m_nRequestedSortColumn = column;
    } else if (hint == HINT_SUMMARY_CHANGE_COLUMN) {
        ChangeColumnValues(column);
        SortByColumn(m_nRequestedSortColumn);
    }
}

void CSummaryView::OnChildNotify(dv::CWnd* child, unsigned code) {
    if (child == &m_list && code == dv::NM_LIST_COLUMNCLICK) OnColumnClick(m_list.LastColumnClick());
}

void CSummaryView::ActivateLeftPane() {
    if (CChildFrame* f = frame_of(this)) f->m_wndSplitter.SetActivePane(0, 0);
}

// Returns true when the key has been used up. Without a selected component nothing is handled,
// because first stays -1 and GetObjectOfRow returns null. Plain Tab is used up without effect,
// while Shift+Tab and Escape lead to the left pane.
bool CSummaryView::OnKeyDown(int vk, bool shift) {
    int first = -1;
    for (int i = 0; i < m_list.GetItemCount() && first < 0; ++i)
        if (m_list.GetItemState(i, dv::CListCtrl::LVIS_SELECTED)) first = i;
    CHouseObject* ob = GetObjectOfRow(first);
    if (!ob || !is_component_type(ob->m_type)) return false;
    switch (vk) {
        case dv::VK_TAB:
            if (shift) ActivateLeftPane();
            return true;
        case dv::VK_ESCAPE: ActivateLeftPane(); return true;
        case dv::VK_RETURN: OpenSelectedComponent(); return true;
        case CHseTreeView::kVkDelete:
            if (m_bHasSelection) DeleteSelectedComponents();
            return true;
        default: return false;
    }
}

// Opens the first selected row and returns 0, or returns 1 when there is no component, no
// document, no frame, or the sheet cannot be shown.
int CSummaryView::OpenSelectedComponent() {
    int first = -1;
    for (int i = 0; i < m_list.GetItemCount() && first < 0; ++i)
        if (m_list.GetItemState(i, dv::CListCtrl::LVIS_SELECTED)) first = i;
    CHouseObject* ob = GetObjectOfRow(first);
    CHouseDoc* doc = GetHouseDoc();
    if (!ob || !doc || !is_component_type(ob->m_type)) return 1;
    // The document gets the object and its data before the pane is switched, so they are in place
    // when the sheet is shown. m_pCurrentObject follows only after the switch has succeeded.
    // Object, document and frame are held in locals because the members of this view are off
    // limits by then.
    doc->m_pSelectedObject = ob;
    doc->m_pSelectedData = ob->GetData();
    doc->m_pSelectedParentData = nullptr;
    ActivateLeftPane();
    CChildFrame* frame = frame_of(this);
    if (!frame) return 1;
    // The grid is replaced by the sheet: nothing of it is used after.
    if (!frame->ShowInTopPane(sheet_of(ob->m_type))) return 1;
    doc->m_pCurrentObject = ob;
    frame->m_wndSplitter.SetActivePane(0, 1);
    return 0;
}

// Asks first, then marks components as deleted. Nothing is taken out of the document's object list
// here; FillRows leaves the marked objects out when it rebuilds the grid.
void CSummaryView::DeleteSelectedComponents() {
    CHouseDoc* doc = GetHouseDoc();
    if (!doc) return;
    std::vector<CHouseObject*> selected;
    bool children = false;
    for (int i = 0; i < m_list.GetItemCount(); ++i)
        if (m_list.GetItemState(i, dv::CListCtrl::LVIS_SELECTED)) {
            CHouseObject* ob = GetObjectOfRow(i);
            selected.push_back(ob);
            children = ob && doc->m_objectList.HasLiveLinkTo(ob->m_id);
        }
    if (selected.empty() || !selected.back()) return;
    // The component rows of a grid are all of one kind, so the kind of one selected object stands
    // for the others. Kind 24 has a layout and a sheet but cannot be deleted from here.
    static const int deletable[] = {1, 14, 5, 4, 2, 3, 6, 19, 20};
    if (std::find(std::begin(deletable), std::end(deletable), selected.back()->m_type) == std::end(deletable)) return;
    const int answer = host::message_box(std::string(DocString(children ? 2790 : 2786)), dv::load_string(dv::IDS_APP_TITLE),
                                         host::Buttons::YesNo, host::Icon::Question);
    if (answer != host::IDYES) return;
    for (CHouseObject* ob : selected) {
        if (!ob) continue;
        ob->MarkDeleted();
        // Objects linked to a deleted one are marked with it, one level deep. Comparing the ids
        // keeps an object that links to itself from being marked twice.
        for (int i = 0; i < doc->m_objectList.GetSize(); ++i)
            if (doc->m_objectList.GetAt(i)->m_linkId == ob->m_id && doc->m_objectList.GetAt(i)->m_id != ob->m_id)
                doc->m_objectList.GetAt(i)->MarkDeleted();
    }
    doc->SetModifiedFlag(true);
    m_list.DeleteAllItems();
    FillRows();
}

// ---------------------------------------------------------------- bulk change

float CSummaryView::AskColumnValue() {
    GlobalChangeRequest r;
    r.max = m_fLimitMax, r.min = m_fLimitMin, r.resetHigh = m_fResetHigh, r.resetLow = m_fResetLow;
    float v = 0;
    // -1 stands for a cancelled dialog. The ranges set in ChangeColumnValues begin at 0 or 1, so
    // the built-in dialog cannot return -1 as a real entry for those columns.
    return run_global_change(r, v) ? v : -1.0f;
}

// Gives one column the same value in a group of components. It first obtains a code or a number,
// then collects the objects, writes the field that belongs to the kind and column, and recomputes
// what depends on it. A cancelled choice returns before a record is touched.
void CSummaryView::ChangeColumnValues(int column) {
    CHouseDoc* doc = GetHouseDoc();
    if (!doc) return;
    const int kind = m_nSummaryType;
    // The old limits are cleared because a column without a row in the table below would otherwise
    // inherit the range of the previous change.
    m_fLimitMax = m_fLimitMin = m_fResetHigh = m_fResetLow = 0;
    const bool codeColumn = (column == 1 && (kind == 1 || kind == 14 || kind == 2 || kind == 5 || kind == 19)) ||
                            (column == 2 && kind == 2) || (column == 3 && kind == 3);
    std::string code, codeName;
    float value = 0;
    if (codeColumn) {
        CodeSelection sel;
        // Column 2 of a wall holds the lintel, whose codes are of type 13. In the other cases the
        // code type equals the kind.
        sel.code_type = (kind == 2 && column == 2) ? 13 : kind;
        if (!services().ChooseCode(sel)) return;
        // A favourite's reference takes precedence over the plain code text, and a selection
        // without a name uses the code as its name.
        code = !sel.favourite_ref.empty() ? sel.favourite_ref : sel.text;
        codeName = sel.name.empty() ? code : sel.name;
    } else {
        struct Limit {
            int kind, column;
            float min, max, high, low;
        };
        // Each row gives kind and column, the allowed range, and the values put back after an
        // entry that is too high or too low. The window count, kind 3 and column 4, allows 1 to 9:
        // an entry of 12 is refused and 9 is put back.
        static const Limit limits[] = {
            {1, 2, 0, 100, 30, 1},  {1, 3, 0, 9999, 0, 0},  {1, 4, 0, 50, 0, 0},   {1, 5, 0, 30, 0, 0},
            {5, 2, 0, 100, 30, 0},  {5, 3, 0, 9999, 0, 0},  {3, 5, 0, 50000, 10000, 0}, {3, 6, 0, 50000, 10000, 0},
            {3, 4, 1, 9, 9, 1},     {2, 3, 0, 50, 10, 0},   {2, 4, 0, 100, 30, 1},  {4, 2, 0, 50, 10, 0},
            {4, 3, 0, 50, 10, 0},   {19, 3, 0, 50, 10, 0},  {19, 4, 0, 100, 10, 0},
        };
        // Kind 14 has the same columns as kind 1 and uses its limits.
        const int k = kind == 14 ? 1 : kind;
        for (const Limit& l : limits)
            if (l.kind == k && l.column == column)
                m_fLimitMin = l.min, m_fLimitMax = l.max, m_fResetHigh = l.high, m_fResetLow = l.low;
        value = AskColumnValue();
        if (value == -1.0f) return;
    }
    SortByColumn(0);
    // Objects are collected, not row numbers, because the rows are thrown away and rebuilt at the
    // end.
    std::vector<CHouseObject*> targets;
    for (int i = 0; i < m_list.GetItemCount(); ++i)
        if (m_list.GetItemState(i, dv::CListCtrl::LVIS_SELECTED))
            if (CHouseObject* ob = GetObjectOfRow(i); ob && ob->m_type == kind) targets.push_back(ob);
    // With no component selected, the change applies to each live component of the kind.
    if (targets.empty())
        for (int i = 0; i < doc->m_objectList.GetSize(); ++i) {
            CHouseObject* ob = doc->m_objectList.GetAt(i);
            if (ob->m_type == kind && !ob->IsDeleted()) targets.push_back(ob);
        }
    const bool imperial = doc->m_unitSystem != 0;
    for (CHouseObject* ob : targets) {
        // Ceiling data serves kinds 1 and 14. Length and area are separate entries, so a new
        // length does not change the area, and only the insulation is recomputed.
        if (auto* c = ob->GetDataAs<CCeilingData>(); c && (kind == 1 || kind == 14)) {
            if (column == 1) c->m_code = code, c->m_codeName = codeName;
            if (column == 2) c->m_length = value;
            if (column == 3) c->m_area = value;
            if (column == 4) c->m_slope = value;
            if (column == 5) c->m_height = value;
            c->m_insulation = GetCeilingRsi(*c);
        } else if (auto* w = ob->GetDataAs<CWallData>()) {
            if (column == 1) w->m_code = code, w->m_codeName = codeName;
            if (column == 2) w->m_lintelCode = code, w->m_lintelName = codeName;
            if (column == 3) w->m_height = value;
            if (column == 4) w->m_perimeter = value;
            // The area has to be brought up to date before GetWallRsi, which hands it to the core
            // and skips the calculation when it is 0. A height of 2.5 and a perimeter of 40 make
            // 100.
            w->m_area = w->m_height * w->m_perimeter;
            w->m_insulation = GetWallRsi(*w);
        } else if (auto* win = ob->GetDataAs<CWindowData>()) {
            if (column == 3) win->m_code = code, win->m_codeName = codeName;
            // The entry is a float, and its fraction is dropped on the way to the 16-bit count:
            // 3.7 becomes 3.
            if (column == 4) win->m_count = static_cast<std::int16_t>(static_cast<int>(value));
            if (column == 5) win->m_width = value;
            if (column == 6) win->m_height = value;
            // The record keeps one window's area; the window's whole area is
            // that times the number of identical windows.
            if (column != 3) win->UpdateArea(imperial);
            // The results go straight into the record. If a size or the code is missing, the
            // method returns these same two fields, so they stay as they were.
            GetWindowValues(*win, win->m_calcInsulation, win->m_solarFactor);
        } else if (auto* d = ob->GetDataAs<CDoorData>()) {
            if (column == 2) d->m_height = value;
            if (column == 3) d->m_width = value;
            d->m_area = d->m_height * d->m_width;
        } else if (auto* f = ob->GetDataAs<CFloorData>()) {
            if (column == 1) f->m_code = code, f->m_codeName = codeName;
            if (column == 2) f->m_length = value;
            if (column == 3) f->m_area = value;
            f->m_insulation = GetFloorRsi(*f);
        } else if (auto* h = ob->GetDataAs<CFloorHdrData>()) {
            if (column == 1) h->m_code = code, h->m_codeName = codeName;
            if (column == 3) h->m_height = value;
            if (column == 4) h->m_length = value;
            // As for walls, the new area must be in place before the insulation is computed from
            // it.
            h->m_area = h->m_height * h->m_length;
            h->m_insulation = GetFloorHeaderRsi(*h, *ob);
        }
    }
    // A bulk change is a change of the house like any other.
    doc->SetModifiedFlag(true);
    m_list.DeleteAllItems();
    FillRows();
}

// Turns a stored code into the 32-character field that the core calls are given. D codes go
// through the installed steps, F codes through the favourites and the document, and other text is
// taken as it stands. Such a plain code is filled up with zeros unless blankField is set: 1211 is
// followed by 28 zeros, or by 28 blanks.
std::string CSummaryView::ResolveCode(const std::string& code, int codeType, const char* what, bool lintel,
                                      bool blankField) {
    CHouseDoc* doc = GetHouseDoc();
    std::string resolved = code;
    char filler = '0';
    if (!code.empty() && code[0] == 'D') {
        if (library_to_core()) resolved = library_to_core()(code, codeType);
        // A result that still begins with D counts as not resolved, and the document step is then
        // tried with the original code.
        if (!resolved.empty() && resolved[0] == 'D' && document_to_core() && doc)
            resolved = document_to_core()(*doc, code, codeType);
        filler = ' ';
    } else if (!lintel && !code.empty() && code[0] == 'F') {
        resolved = services().GetFavouriteCodeName(code, codeType);
        if (resolved.empty() && doc) resolved = doc->GetCodeNameFromRef(CString(code), codeType);
        // Neither source knows the favourite. The user is told, and the calculation goes on with
        // ten zeros followed by 22 blanks.
        if (resolved.empty()) {
            CString m;
            m.Format("INTERNAL ERROR: Can't find %s code (%s)", what, code.c_str());
            host::message_box(m, dv::load_string(dv::IDS_APP_TITLE));
            resolved = "0000000000";
        }
        // A favourite's resolved name is padded with blanks, as a user
        // code's is.
        filler = ' ';
    }
    // Starts from 32 filler characters and overwrites the front, so short text keeps the filler
    // behind it and text beyond 32 characters is cut.
    std::string field(32, blankField ? ' ' : filler);
    field.replace(0, std::min<std::size_t>(32, resolved.size()), resolved.substr(0, 32));
    return field;
}

// Returns the insulation computed by the core. If a size is 0 or a code has fewer than two
// characters, the stored figure is returned instead, so the caller can assign the result without a
// test. The other Rsi methods follow the same pattern.
float CSummaryView::GetWallRsi(CWallData& w) {
    CHouseDoc* doc = GetHouseDoc();
    if (w.m_area == 0 || w.m_height == 0 || w.m_perimeter == 0 || w.m_code.size() <= 1 || w.m_lintelCode.size() <= 1)
        return w.m_insulation;
    const int unit = doc ? doc->m_unitSystem : 0;
    const std::string code = ResolveCode(w.m_code, 2, "wall");
    const std::string lintel = ResolveCode(w.m_lintelCode, 13, "wall", true);
    // The last number is the unit system counted from 1, so system 0 is passed as 1.
    std::array<int, 8> ints = {2, 1, 2, 0, 1, w.m_wallCode2, w.m_wallCode3, unit + 1};
    // The third element carries the stored insulation in and the computed one out. The area fills
    // both of the first two places.
    std::array<float, 8> reals = {w.m_area, w.m_area, w.m_insulation, w.m_height, w.m_perimeter, 0, 0, 0};
    summary_core_calls().ncallayx(ints, reals, 0, code, lintel, std::string(32, ' '));
    return reals[2];
}

float CSummaryView::GetCeilingRsi(CCeilingData& c) {
    CHouseDoc* doc = GetHouseDoc();
    // Height and slope are passed on but not tested, so a 0 in either still leads to a
    // calculation.
    if (c.m_area == 0 || c.m_length == 0 || c.m_code.size() <= 1) return c.m_insulation;
    const int unit = doc ? doc->m_unitSystem : 0;
    // The ceiling kind in the record decides under which type the code is looked up, 14 for kinds
    // 4 and 5 and 1 for the others; the kind of the grid plays no part.
    const int type = (c.m_ceilingKind == 4 || c.m_ceilingKind == 5) ? 14 : 1;
    const std::string code = ResolveCode(c.m_code, type, "ceiling");
    std::array<int, 8> ints = {1, 1, 1, 0, c.m_ceilingKind, 0, 0, unit + 1};
    std::array<float, 8> reals = {c.m_area, c.m_area, c.m_insulation, c.m_height, 0, c.m_length, 0, c.m_slope};
    summary_core_calls().ncallayx(ints, reals, 0, code, std::string(32, '0'), std::string(32, ' '));
    return reals[2];
}

float CSummaryView::GetFloorRsi(CFloorData& f) {
    CHouseDoc* doc = GetHouseDoc();
    if (f.m_area == 0 || f.m_length == 0 || f.m_code.size() <= 1) return f.m_insulation;
    const int unit = doc ? doc->m_unitSystem : 0;
    const std::string code = ResolveCode(f.m_code, 5, "floor");
    std::array<int, 8> ints = {4, 1, 3, 0, 0, 0, 0, unit + 1};
    std::array<float, 8> reals = {f.m_area, f.m_area, f.m_insulation, 0, 0, f.m_length, 0, 0};
    // Both spare code fields are sent as blanks here, whereas ceilings and floor headers fill the
    // first of them with zeros.
    summary_core_calls().ncallayx(ints, reals, 0, code, std::string(32, ' '), std::string(32, ' '));
    return reals[2];
}

// Needs the object as well as its data, because the link to the parent component is held by the
// object.
float CSummaryView::GetFloorHeaderRsi(CFloorHdrData& h, CHouseObject& ob) {
    CHouseDoc* doc = GetHouseDoc();
    if (h.m_area == 0 || h.m_height == 0 || h.m_length == 0 || h.m_code.size() <= 1) return h.m_insulation;
    const int unit = doc ? doc->m_unitSystem : 0;
    CHouseObject* parent = doc ? doc->m_objectList.FindById(ob.m_linkId) : nullptr;
    const std::string code = ResolveCode(h.m_code, 19, "floor header");
    // A header linked to a wall is passed with 2 in the first place. With another parent, or with
    // none found, it is 14.
    std::array<int, 8> ints = {parent && parent->m_type == kTypeWall ? 2 : 14, 1, 2, 0, 1, 4, 4, unit + 1};
    std::array<float, 8> reals = {h.m_area, h.m_area, h.m_insulation, h.m_height, h.m_length, 0, 0, 0};
    summary_core_calls().ncallayx(ints, reals, 0, code, std::string(32, '0'), std::string(32, ' '));
    return reals[2];
}

// The outputs may be the record's own fields, as in ChangeColumnValues, so the core writes to
// locals and the results are copied after it has returned. Without a size or a code of at least
// two characters the stored figures are given back.
void CSummaryView::GetWindowValues(CWindowData& w, float& rsi, float& shgc) {
    CHouseDoc* doc = GetHouseDoc();
    // The flag runs opposite to m_unitSystem: system 0, or no document, gives 1, and another
    // system gives 0.
    const int metric = doc && doc->m_unitSystem != 0 ? 0 : 1;
    // The fixed 2.79 is used unless a step is installed and there is a document to ask it about.
    const float parameter = doc && window_parameter() ? window_parameter()(*doc) : 2.79f;
    // Tilt kind 1 fixes the slope at 90 and kinds 2 and 3 at 0; m_tiltAngle counts only for the
    // remaining kinds.
    const float slope = w.m_tiltKind == 1 ? 90.0f : (w.m_tiltKind == 2 || w.m_tiltKind == 3) ? 0.0f : w.m_tiltAngle;
    if (w.m_height != 0 && w.m_width != 0 && w.m_code.size() > 1) {
        // The last argument asks for blanks as filler, so a plain window code is not followed by
        // the zeros that a wall code gets.
        const std::string field = ResolveCode(w.m_code, 3, "window", false, true);
        float r = 0, s = 0, e = 0;
        // The rating arrives in e and is not passed on.
        summary_core_calls().windowcalc(field, metric, w.m_height, w.m_width, slope, parameter, r, s, e);
        rsi = r, shgc = s;
        return;
    }
    rsi = w.m_calcInsulation;
    shgc = w.m_solarFactor;
}

// ---------------------------------------------------------------- kind list

const CHseSummaryView::Item CHseSummaryView::kItems[9] = {{2516, 0, 14}, {2879, 0, 1}, {2880, 1, 2},
                                                          {2877, 2, 3},  {2876, 3, 4}, {2878, 4, 5},
                                                          {2794, 5, 20}, {2795, 6, 6}, {2796, 7, 19}};
// Eight pictures for the image numbers 0 to 7 in kItems, so a new entry there with another number
// needs one here too. Kinds 14 and 1 share number 0.
const unsigned CHseSummaryView::kImages[8] = {131, 132, 133, 134, 135, 618, 136, 487};

bool CHseSummaryView::Create(const char* cls, const char* name, unsigned long style, const dv::CRect& rect,
                             dv::CWnd* parent, unsigned id, void* ctx) {
    if (!dv::CView::Create(cls, name, style, rect, parent, id, ctx)) return false;
    m_tree.CreateWindow("", dv::WS_CHILD | dv::WS_VISIBLE | dv::WS_TABSTOP, this, 1);
    m_tree.MoveWindow(GetClientRect());
    RegisterCommands();
    return true;
}

void CHseSummaryView::OnSize(long cx, long cy) { m_tree.MoveWindow(dv::CRect(0, 0, cx, cy)); }

CHouseDoc* CHseSummaryView::GetHouseDoc() const { return dynamic_cast<CHouseDoc*>(GetDocument()); }

void CHseSummaryView::RegisterCommands() {
    for (unsigned id : {10028u, 32906u, 32861u}) {
        OnCommandHandler(id, [] {});
        OnUpdateHandler(id, [](dv::CCmdUI& ui) { ui.Enable(false); });
    }
}

// Builds one entry for each row of kItems and stores the kind in the item data, where
// OnChildNotify reads it. Old entries are removed first, so a repeated call does not double the
// list. The first entry, kind 14, ends up selected.
void CHseSummaryView::OnInitialUpdate() {
    CHouseDoc* doc = GetHouseDoc();
    m_tree.DeleteAllItems();
    dv::CTreeCtrl::HTREEITEM first = 0;
    for (const Item& it : kItems) {
        unsigned text = it.stringId;
        // The text of the room entry depends on the document; without one, the text from kItems is
        // used.
        if (it.type == 20) text = doc && doc->IsMURB() ? 2797 : 2794;
        const auto h = m_tree.InsertItem(std::string(DocString(text)), it.image, it.image);
        m_tree.SetItemData(h, static_cast<std::uintptr_t>(it.type));
        if (!first) first = h;
    }
    m_tree.SelectItem(first);
}

void CHseSummaryView::OnChildNotify(dv::CWnd* child, unsigned code) {
    if (child != &m_tree || code != dv::NM_TREE_SELCHANGED) return;
    // The kind is copied before OnClick runs, because OnClick works from this member and not from
    // the tree.
    m_nSummaryType = static_cast<int>(m_tree.GetItemData(m_tree.GetSelectedItem()));
    OnClick();
}

// The kind is stored in the document before the pane is switched, since CSummaryView reads it from
// there in OnInitialUpdate. Kinds outside the test, 24 among them, bring up the blank view.
int CHseSummaryView::OnClick() {
    CHouseDoc* doc = GetHouseDoc();
    if (doc) doc->m_nSummaryType = m_nSummaryType;
    const int t = m_nSummaryType;
    const bool grid = (t >= 1 && t <= 6) || t == 14 || t == 19 || t == 20;
    if (CChildFrame* f = frame_of(this)) f->ShowInTopPane(grid ? "CSummaryView" : "CBlankView");
    return 0;
}

// Tab is used up even if the grid cannot be activated; other keys are left to the caller.
bool CHseSummaryView::OnKeyDown(int vk) {
    if (vk != dv::VK_TAB) return false;
    ActivateGrid();
    return true;
}

// Goes by the kind stored in the document, not by this view's own member; without a document the
// kind is 0 and the blank view is asked for. Returns 0 once the right pane is active, and 1 if
// there is no frame or the view cannot be shown.
int CHseSummaryView::ActivateGrid() {
    CHouseDoc* doc = GetHouseDoc();
    CChildFrame* f = frame_of(this);
    const int t = doc ? doc->m_nSummaryType : 0;
    const bool grid = (t >= 1 && t <= 6) || t == 14 || t == 19 || t == 20;
    if (!f || !f->ShowInTopPane(grid ? "CSummaryView" : "CBlankView")) return 1;
    if (doc) doc->m_pCurrentObject = doc->m_pSelectedObject;
    f->m_wndSplitter.SetActivePane(0, 1);
    return 0;
}

}  // namespace app
