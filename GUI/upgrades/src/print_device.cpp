/*
 * Collects drawn text as records of position, text and font height, page by page, and turns the
 * pages into output. A host device lays them out as HTML rows and has the application host write a
 * file, while print_with_host draws on a plain device inside the print host's layout callback and
 * passes the records on. The replaceable steps live in function-local statics, and
 * make_print_device asks the factory first, then the folder step.
 */
#include "rt/std_common.h"

#include "upgrades/print_device.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "docview/host.h"

namespace upgrades {

namespace {
PrintDeviceFactory& factory() {
    static PrintDeviceFactory f;
    return f;
}
std::function<bool()>& dialog_step() {
    static std::function<bool()> f;
    return f;
}
std::function<std::string()>& folder_step() {
    static std::function<std::string()> f;
    return f;
}

std::string html_escape(const std::string& s) {
    std::string o;
    for (char c : s) {
        if (c == '<') o += "&lt;";
        else if (c == '>') o += "&gt;";
        else if (c == '&') o += "&amp;";
        else o += c;
    }
    return o;
}
}  // namespace

// Pages of an earlier document are dropped here and not in EndDoc, so they can still be read once
// drawing has ended.
bool CPrintDevice::StartDoc(const std::string& name) {
    m_docName = name;
    m_pages.clear();
    m_inDoc = true;
    return true;
}
void CPrintDevice::EndDoc() { m_inDoc = false; }
void CPrintDevice::StartPage() {
    m_pages.emplace_back();
    m_inPage = true;
}
void CPrintDevice::EndPage() { m_inPage = false; }
void CPrintDevice::SelectFont(int height) { m_fontHeight = height; }
int CPrintDevice::LineHeight() const {
    if (m_fontHeight == 0) return m_metrics.defaultLineHeight;
    // A character height plus an eighth of it as leading.
    const int h = std::abs(m_fontHeight);
    // The sign is ignored and the division drops the fraction: a height of -20 gives 20 + 2 = 22.
    return h + h / 8;
}
int CPrintDevice::CharWidth() const {
    if (m_fontHeight == 0) return m_metrics.defaultCharWidth;
    // A height of 20 gives 12, but a height of 1 gives 0, so code that divides by the width first
    // raises it to 1.
    return std::abs(m_fontHeight) * 3 / 5;
}
void CPrintDevice::TextOut(int x, int y, const std::string& text) {
    if (m_pages.empty()) m_pages.emplace_back();
    m_pages.back().push_back({x, y, text, m_fontHeight});
}

int CPrintDevice::DrawTextWrapped(int x, int y, int right, int bottom, const std::string& text) {
    const int cw = CharWidth() > 0 ? CharWidth() : 1;
    const std::size_t perLine = right - x >= cw ? static_cast<std::size_t>((right - x) / cw) : 1;
    const int lh = LineHeight();
    int drawn = 0;
    std::size_t pos = 0;
    if (text.empty()) return lh;
    while (pos < text.size()) {
        std::size_t n = std::min(perLine, text.size() - pos);
        if (pos + n < text.size()) {
            // Break at the last blank inside the line when there is one.
            const std::size_t blank = text.rfind(' ', pos + n);
            // The search includes the character just past the line, so a blank there is taken
            // along: with pos 0, n 10 and a blank at 10, n becomes 11 and the next line starts
            // with a word.
            if (blank != std::string::npos && blank > pos) n = blank - pos + 1;
        }
        // The first line is drawn even if it does not fit; later ones that would pass the bottom
        // are dropped, and the returned height leaves them out.
        if (y + drawn + lh > bottom && drawn > 0) break;
        TextOut(x, y + drawn, text.substr(pos, n));
        drawn += lh;
        pos += n;
    }
    return drawn;
}

void CHostPrintDevice::EndDoc() {
    CPrintDevice::EndDoc();
    std::string html = "<html><body>";
    const int lh = LineHeight() > 0 ? LineHeight() : 1;
    const int cw = CharWidth() > 0 ? CharWidth() : 1;
    for (std::size_t p = 0; p < m_pages.size(); ++p) {
        html += p + 1 < m_pages.size() ? "<pre style=\"page-break-after:always\">" : "<pre>";
        int line = 0;
        std::string row;
        int rowY = -1;
        auto flush = [&] {
            if (rowY >= 0) html += html_escape(row) + "\n";
            row.clear();
        };
        for (const PrintedText& t : m_pages[p]) {
            const int ty = t.y / lh;
            if (ty != rowY) {
                flush();
                // line is the next row to write. After row 0, text in row 3 finds line at 1 and
                // adds two empty rows first, which relies on records coming from top to bottom.
                for (; line < ty; ++line) html += "\n";
                rowY = ty;
                line = ty + 1;
            }
            const std::size_t col = static_cast<std::size_t>(std::max(0, t.x / cw));
            if (row.size() < col) row.append(col - row.size(), ' ');
            // The row was padded up to col, so the text lands in its column and overwrites what an
            // earlier record put there.
            row.replace(std::min(col, row.size()), t.text.size(), t.text);
        }
        flush();
        html += "</pre>";
    }
    html += "</body></html>";
    std::string name = m_docName.empty() ? std::string("Print") : m_docName;
    for (char& c : name)
        if (c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' || c == '>' || c == '|')
            c = '_';
    m_lastFile = (std::filesystem::path(m_folder) / (name + ".pdf")).string();
    // An empty m_lastFile tells the caller that no file was written.
    if (!dv::app_host().print_to_file(html, m_lastFile)) m_lastFile.clear();
}

dv::PrintResult print_with_host(const std::string& name, bool preview,
                                const std::function<void(CPrintDevice&)>& draw) {
    dv::PrintJob job;
    job.name = name;
    job.preview = preview;
    // draw is held by reference, so the layout has to run before this function returns.
    job.layout = [&draw](const dv::PrinterMetrics& pm) {
        PrintMetrics m;
        m.horzRes = pm.horzRes, m.vertRes = pm.vertRes;
        m.logPixelsX = pm.logPixelsX, m.logPixelsY = pm.logPixelsY;
        m.physWidth = pm.physWidth, m.physHeight = pm.physHeight;
        m.offsetX = pm.offsetX, m.offsetY = pm.offsetY;
        m.defaultLineHeight = pm.lineHeight, m.defaultCharWidth = pm.charWidth;
        CPrintDevice dc(m);
        draw(dc);
        std::vector<dv::PrintedPage> pages;
        for (const auto& page : dc.m_pages) {
            dv::PrintedPage out;
            for (const PrintedText& t : page) out.push_back({t.x, t.y, t.text, t.fontHeight});
            pages.push_back(std::move(out));
        }
        return pages;
    };
    return dv::print_host().print(job);
}

void set_print_device_factory(PrintDeviceFactory f) { factory() = std::move(f); }
std::unique_ptr<CPrintDevice> make_print_device() {
    if (factory()) return factory()();
    const std::string folder = folder_step() ? folder_step()() : std::filesystem::temp_directory_path().string();
    return std::make_unique<CHostPrintDevice>(folder);
}
void set_print_dialog_step(std::function<bool()> askToPrint) { dialog_step() = std::move(askToPrint); }
bool ask_to_print() { return dialog_step() ? dialog_step()() : true; }
void set_print_folder(std::function<std::string()> folder) { folder_step() = std::move(folder); }
void reset_print_steps() {
    factory() = nullptr;
    dialog_step() = nullptr;
    printer_defaults() = PrinterDefaults();
}
PrinterDefaults& printer_defaults() {
    static PrinterDefaults d;
    return d;
}

}  // namespace upgrades
