/*
 * Turns the results of a house's energy-upgrade runs into rows of text cells, shows them in a list
 * and prints them as a fixed-pitch table. The first row is the base run, and the savings in each
 * row are measured against it, so the order of the results matters. Printing takes its texts and
 * widths from the list once that has its columns, and from the stored rows otherwise. The layout
 * is worked out purely in characters; PrintTo then draws the finished lines through whichever
 * print device it is handed.
 */
#include "rt/std_common.h"

#include "upgrades/analysis_dlg.h"

#include <algorithm>
#include <cstdio>

#include "docview/format.h"
#include "docview/resources.h"
#include "upgrades/print_device.h"

namespace upgrades {

namespace {

std::string fmt(const char* f, double v, char decimal = '.') {
    char b[64];
    std::snprintf(b, sizeof b, f, v);
    std::string s = b;
    std::replace(s.begin(), s.end(), '.', decimal);
    return s;
}

// Character positions of the printed columns, used by slot and not by column number, since hidden
// columns take no slot.
constexpr int kStarts[CEnUpAnalysisDlg::kColumns] = {0, 20, 34, 49, 64, 79, 90, 105};
// Pixel widths of the columns in the list; the print layout uses them only to tell which columns
// are hidden.
constexpr int kWidths[CEnUpAnalysisDlg::kColumns] = {115, 100, 82, 92, 92, 72, 95, 78};

// Splits a header before its first '(' so that the unit stands on the second line. A header
// without one goes wholly to the second line and leaves the first empty.
void split_header(const std::string& h, std::string& l1, std::string& l2) {
    const std::size_t p = h.find('(');
    if (p == std::string::npos) {
        l1.clear();
        l2 = h;
    } else {
        l1 = h.substr(0, p);
        l2 = h.substr(p);
    }
}

// Widths in characters: the French headers and labels hold accented
// letters of two bytes.
int chars(const std::string& s) {
    // UTF-8 continuation bytes have the form 10xxxxxx, so counting the other bytes counts the
    // characters.
    int n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// A line that already reaches the column is left as it is, with no blank added, so an overlong
// text runs into the next one.
void pad_to(std::string& line, int column) {
    const int used = chars(line);
    if (used < column) line.append(static_cast<std::size_t>(column - used), ' ');
}

}  // namespace

AnalysisRow RowFromAnalysisResult(const EnergyAnalysisResult& r) {
    AnalysisRow a;
    a.label = std::string(r.label);
    a.cost = r.values[1];
    a.energy = r.values[2];
    a.fuelCost = r.values[3];
    a.rating = r.values[4];
    a.failed = r.values[5] != 0;
    return a;
}

// Formats row r against the base row b. With a base of energy 100 and fuel cost 2000, a row of
// energy 80, fuel cost 1500 and cost 5000 shows savings of 20.0 and 500.00 and a payback of 5000 /
// 500 = 10.0. The rating is the one difference taken as row minus base.
std::vector<std::string> AnalysisCells(const AnalysisRow& r, const AnalysisRow& b, char decimal) {
    std::vector<std::string> c(CEnUpAnalysisDlg::kColumns);
    bool found = false;
    std::string none = dv::load_string(7509, &found);
    if (!found) none = "N/A";
    c[0] = r.label;
    c[1] = fmt("%.1f", r.energy, decimal);
    c[2] = fmt("%.2f", r.fuelCost, decimal);
    const float de = b.energy - r.energy;
    // An energy change within 0.01 counts as none, whatever the fuel costs are. The base row
    // compared with itself takes the other branch and shows zeros and no payback.
    if (de > 0.01f || de < -0.01f) {
        c[3] = fmt("%.1f", de, decimal);
        c[4] = fmt("%.1f", r.rating - b.rating, decimal);
        const float s = b.fuelCost - r.fuelCost;
        c[5] = fmt("%.2f", s, decimal);
        c[6] = fmt("%.2f", r.cost, decimal);
        // Guards the division: equal fuel costs have no payback. A higher fuel cost makes s
        // negative and so gives a negative payback.
        c[7] = s == 0.0f ? none : fmt("%.1f", r.cost / s, decimal);
    } else {
        c[3] = c[4] = c[5] = fmt("%.1f", 0.0, decimal);
        c[6] = fmt("%.2f", r.cost, decimal);
        c[7] = none;
    }
    return c;
}

AnalysisPrintLayout LayoutAnalysisPrint(const std::vector<std::string>& headers, const std::vector<int>& widths,
                                        const std::vector<std::vector<std::string>>& cells) {
    AnalysisPrintLayout out;
    const int n = CEnUpAnalysisDlg::kColumns;
    // The start of each printed column: a column narrowed to 10 pixels or
    // less is left out and every later column moves one start position left.
    // A label longer than the first column moves every later column right.
    int longest = 0;
    for (const auto& row : cells)
        if (!row.empty()) longest = std::max(longest, chars(row[0]));
    // Keeps two blanks after the longest label. A label of 23 characters gives 23 + 2 - 20 = 5, so
    // the second column starts at 25; labels of up to 18 characters shift nothing.
    const int shift = std::max(0, longest + 2 - kStarts[1]);
    std::vector<int> start(static_cast<std::size_t>(n), -1);
    int slot = 0;
    for (int c = 0; c < n; ++c) {
        // A column without a given width counts as shown.
        const int w = c < static_cast<int>(widths.size()) ? widths[static_cast<std::size_t>(c)] : 100;
        if (w <= 10) continue;
        // With column 3 hidden, column 4 takes slot 3 and starts at 49 instead of 64.
        start[static_cast<std::size_t>(c)] = kStarts[slot] + (slot > 0 ? shift : 0);
        ++slot;
    }
    std::vector<std::string> l1(static_cast<std::size_t>(n)), l2(static_cast<std::size_t>(n));
    for (int c = 1; c < n && c < static_cast<int>(headers.size()); ++c)
        split_header(headers[static_cast<std::size_t>(c)], l1[static_cast<std::size_t>(c)], l2[static_cast<std::size_t>(c)]);
    for (int c = 1; c < n; ++c) {
        const auto i = static_cast<std::size_t>(c);
        if (start[i] < 0) continue;
        pad_to(out.header1, start[i]);
        out.header1 += l1[i];
        pad_to(out.header2, start[i]);
        // Right-aligns the lower part so that it ends one character before the end of the upper
        // part. The cells below use the same rule, which keeps numbers under their header.
        const int pad = chars(l1[i]) - chars(l2[i]) - 1;
        if (pad > 0) out.header2.append(static_cast<std::size_t>(pad), ' ');
        out.header2 += l2[i];
    }
    for (const auto& row : cells) {
        std::string line = row.empty() ? std::string() : row[0];
        for (int c = 1; c < n && c < static_cast<int>(row.size()); ++c) {
            const auto i = static_cast<std::size_t>(c);
            if (start[i] < 0) continue;
            pad_to(line, start[i]);
            // With an upper header part of 12 characters, "80.0" gets 12 - 4 - 1 = 7 blanks. When
            // the upper part is empty the sum is negative and the cell starts at the column's left
            // edge.
            const int pad = chars(l1[i]) - chars(row[i]) - 1;
            if (pad > 0) line.append(static_cast<std::size_t>(pad), ' ');
            line += row[i];
        }
        out.rows.push_back(line);
    }
    return out;
}

// Unit system 0 is metric and any other value picks the other texts. The label column's header
// stays empty.
std::vector<std::string> CEnUpAnalysisDlg::Headers(int unitSystem) {
    const bool metric = unitSystem == 0;
    std::vector<std::string> h(kColumns);
    h[1] = dv::load_string(metric ? 7506 : 7500);
    h[2] = dv::load_string(7501);
    h[3] = dv::load_string(metric ? 7507 : 7502);
    h[4] = dv::load_string(7508);
    h[5] = dv::load_string(7503);
    h[6] = dv::load_string(7504);
    h[7] = dv::load_string(7505);
    return h;
}

bool CEnUpAnalysisDlg::OnInitDialog() {
    m_list.SubclassDlgItem(IDC_LIST, this);
    dv::CDialog::OnInitDialog();
    m_list.m_bShowSelAlways = true;
    const std::vector<std::string> h = Headers(m_unitSystem);
    for (int c = 0; c < kColumns; ++c)
        m_list.InsertColumn(c, h[static_cast<std::size_t>(c)],
                            c == 0 ? dv::CListCtrl::LVCFMT_LEFT : dv::CListCtrl::LVCFMT_RIGHT, kWidths[c]);
    // The columns are already in place here, so an empty result shows as an empty table and
    // front() below is never called on an empty vector.
    if (m_results.empty()) return true;
    const AnalysisRow& base = m_results.front();
    for (std::size_t r = 0; r < m_results.size(); ++r) {
        const std::vector<std::string> cells = AnalysisCells(m_results[r], base, dv::decimal_sign());
        const int item = m_list.InsertItem(static_cast<int>(r), cells[0]);
        for (int c = 1; c < kColumns; ++c) m_list.SetItemText(item, c, cells[static_cast<std::size_t>(c)]);
    }
    return true;
}

AnalysisPrintLayout CEnUpAnalysisDlg::PrintLayout() const {
    std::vector<std::string> headers;
    std::vector<int> widths;
    std::vector<std::vector<std::string>> cells;
    // The list counts only with its full set of columns; its current widths then let a column the
    // user has narrowed drop out of the print.
    if (m_list.GetColumnCount() == kColumns) {
        for (int c = 0; c < kColumns; ++c) {
            headers.push_back(m_list.GetColumnHeading(c));
            widths.push_back(m_list.GetColumnWidth(c));
        }
        for (int r = 0; r < m_list.GetItemCount(); ++r) {
            std::vector<std::string> row;
            for (int c = 0; c < kColumns; ++c) row.push_back(m_list.GetItemText(r, c));
            cells.push_back(row);
        }
    } else {
        headers = Headers(m_unitSystem);
        widths.assign(kWidths, kWidths + kColumns);
        for (const AnalysisRow& r : m_results) cells.push_back(AnalysisCells(r, m_results.front()));
    }
    return LayoutAnalysisPrint(headers, widths, cells);
}

bool CEnUpAnalysisDlg::PrintTo(CPrintDevice& dc) {
    PrinterDefaults& pd = printer_defaults();
    const bool wasLandscape = pd.landscape;
    // Landscape has to be set before ask_to_print, which comes next. The old value is put back at
    // the end whether or not anything was printed.
    if (pd.hasDevMode && !pd.landscape) pd.landscape = true;
    const bool print = ask_to_print();
    if (print) {
        const PrintMetrics& m = dc.Metrics();
        // The margins are 250 device units, so their size on paper depends on the printer's
        // resolution.
        const int left = 250, top = 250, right = m.horzRes - 250, bottom = m.vertRes - 250;
        dc.StartDoc(GetWindowText());
        // 10 points in a fixed-pitch font.
        const int height = -((10 * m.logPixelsX + 36) / 72);
        dc.StartPage();
        dc.SelectFont(height);
        int y = top;
        dc.TextOut(left, y, GetWindowText());
        y += 2 * dc.LineHeight();
        const AnalysisPrintLayout lay = PrintLayout();
        dc.TextOut(left, y, lay.header1);
        y += dc.LineHeight();
        dc.TextOut(left, y, lay.header2);
        y += dc.LineHeight();
        for (const std::string& row : lay.rows) {
            const int lh = dc.LineHeight();
            // Tests for the height of one line only. A new page selects the font again and starts
            // at the top margin without repeating the title or headers.
            if (y + lh > bottom) {
                dc.EndPage();
                dc.StartPage();
                dc.SelectFont(height);
                y = top;
            }
            const int drawn = dc.DrawTextWrapped(left, y, right, bottom, row);
            // Moves on by the height the row really took, which may be several wrapped lines, plus
            // a quarter line of space.
            y += drawn + lh / 4;
        }
        dc.SelectFont(0);
        dc.EndPage();
        dc.EndDoc();
    }
    // The default printer keeps the orientation it had.
    if (pd.hasDevMode) pd.landscape = wasLandscape;
    return print;
}

void CEnUpAnalysisDlg::OnPrint() {
    // The desktop's print dialog, else the program's own device.
    if (print_with_host(GetWindowText(), false, [this](CPrintDevice& dc) { PrintTo(dc); }) !=
        dv::PrintResult::NoPrinter)
        return;
    // Reached only when the host reports no printer; any other outcome has already returned.
    // Without a device nothing is printed.
    std::unique_ptr<CPrintDevice> dc = make_print_device();
    if (dc) PrintTo(*dc);
}

void CEnUpAnalysisDlg::OnButton(unsigned id) {
    if (id == ID_PRINT) OnPrint();
}

}  // namespace upgrades
