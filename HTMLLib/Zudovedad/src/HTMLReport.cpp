/*
 * Builds an HTML report from named template blocks. A template is parsed into m_Blocks, pages
 * receive copies of those blocks, and the AddData and AddTable calls fill in their tags and rows.
 * AssembleReport then joins header, pages and footer into m_strHTML, which GetHTML returns and
 * GenerateReport writes to disk. Parsed templates are shared between reports through a small
 * cache, and a failed chart stops the next report file from being written.
 */
#include "rt/std_common.h"

#include "zudovedad/HTMLReport.h"
#include "zudovedad/HTMLReportChart.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "ReportElements.h"
#include "docview/trace.h"
#include "rt/files.h"
#include "rt/paths.h"
#include "rt/visible.h"
#include "zudovedad/HTMLScramble.h"

const char* const CHTMLReport::OpenBlock = "<!--TemplateBlock:";
// The size constants must equal the lengths of their marker texts, because the parser skips that
// many characters after a match.
const int CHTMLReport::OpenBlockSize = 18;
const char* const CHTMLReport::CloseBlock = "<!--EndTemplateBlock-->";
const int CHTMLReport::CloseBlockSize = 23;
const char* const CHTMLReport::EndBlockName = "-->";
const int CHTMLReport::EndBlockNameSize = 3;
const char* const CHTMLReport::PageBreak =
    "<p style=\"page-break-after:always;font-size:0pt;margin-bottom:0pt;margin-top:0pt\">&nbsp;</p>";

std::string HTMLEscape(std::string_view given) {
    // A control character of a name (ESC, a line end) is shown as its
    // escape: a browser, a copy to a terminal or a printer would act on it.
    const std::string text = rt::visible_text(given);
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
    return out;
}

// Encodes byte by byte and keeps the slash, so a path stays a path: "/a b" becomes "/a%20b", and
// the two UTF-8 bytes C3 A9 become "%C3%A9".
std::string URLEncodePath(std::string_view path) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(path.size());
    for (const char ch : path) {
        // Without the unsigned cast a byte above 127 could be negative and index outside the hex
        // table.
        const unsigned char c = static_cast<unsigned char>(ch);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~' || c == '/') {
            out += ch;
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// A new report begins with no chart failed.
CHTMLReport::CHTMLReport() { zud::reset_chart_failure(); }

CHTMLReport::~CHTMLReport() { Cleanup(); }

void CHTMLReport::Cleanup() {
    m_Blocks.clear();
    m_Pages.clear();  // pages own their blocks, blocks their tags and tables
}

// Starts over with one template: blocks and pages built so far are dropped. AddTemplate alone adds
// blocks to those already loaded and keeps the pages.
int CHTMLReport::SelectTemplate(const char* path, int index) {
    Cleanup();
    return AddTemplate(path, index);
}

namespace {
using Blocks = std::map<std::string, std::string>;

// A block's opening and closing markers.
struct Markers {
    const char* open;
    std::size_t openSize;
    const char* close;
    std::size_t closeSize;
};

// The blocks of a template text, in order; a later block of a name
// replaces an earlier one.
void parse_blocks(const std::string& text, Blocks& into, const Markers& m) {
    std::size_t at = 0;
    for (;;) {
        const std::size_t o = text.find(m.open, at), c = text.find(m.close, at);
        // Both markers are searched from the same place, so a missing marker, or a closing one
        // that comes before the next opening one, ends the parse and the rest of the text yields
        // no blocks.
        if (o == std::string::npos || c == std::string::npos || c <= o) break;
        std::string name, body;
        const std::size_t from = o + m.openSize;
        SplitMarkerName(from < c ? text.substr(from, c - from) : std::string(), name, body);
        into[name] = std::move(body);
        at = c + m.closeSize;
    }
}

// The templates parsed so far, keyed on their whole contents (never on a
// name or a time): a changed file is parsed again.  A report is made from
// one of a score of templates, so a few are kept.
struct ParsedTemplate {
    std::string bytes;
    Blocks blocks;
};
// The cache is a function-local static shared by all reports, with no lock around it.
std::vector<ParsedTemplate>& parsed_templates() {
    static std::vector<ParsedTemplate> kept;
    return kept;
}
constexpr std::size_t kKeptTemplates = 24;

// Finds or parses a template and moves it to the front. The returned reference holds only until
// the next call, which may shift or drop entries; AddTemplate therefore copies the blocks at once.
const Blocks& blocks_of(std::string&& bytes, const Markers& m) {
    std::vector<ParsedTemplate>& kept = parsed_templates();
    for (std::size_t i = 0; i < kept.size(); ++i)
        if (kept[i].bytes == bytes) {
            // The latest first: the next look-up of it is the shortest.
            if (i != 0) std::rotate(kept.begin(), kept.begin() + std::ptrdiff_t(i), kept.begin() + std::ptrdiff_t(i) + 1);
            return kept.front().blocks;
        }
    // The text is parsed before it is moved into the entry, since parsing still reads it.
    ParsedTemplate t;
    parse_blocks(bytes, t.blocks, m);
    t.bytes = std::move(bytes);
    // Entries are kept in order of use, so the last one is the least recently used: the 25th
    // distinct template pushes it out.
    if (kept.size() >= kKeptTemplates) kept.pop_back();
    kept.insert(kept.begin(), std::move(t));
    return kept.front().blocks;
}
}  // namespace

// Reports keep their own copies of the blocks, so clearing the cache does not affect them.
void reset_report_template_cache() { parsed_templates().clear(); }

int CHTMLReport::AddTemplate(const char* path, int index) {
    // A negative index means a plain text file; zero or more selects the scrambled form, whose
    // text passes through m_strHTML to ParseBlocks.
    if (index >= 0) {
        CHTMLScramble scramble;
        scramble.ReadTemplate(path, m_strHTML, index);
        ParseBlocks();
        return 1;
    }
    const std::string native = rt::resolve_path(path ? path : "");
    // A template is a regular file of at most 16 MiB (never a device or a
    // pipe).
    std::string bytes;
    if (native.empty() || !rt::read_regular_file(native, std::size_t(16) << 20, bytes)) {
        dv::trace("Can't open file %s, error = %u\n", path ? path : "", static_cast<unsigned>(errno));
        return 0;
    }
    auto nul = bytes.find('\0');
    // The text ends at the first null byte, as a C string would, and this shorter text is also the
    // cache key.
    if (nul != std::string::npos) bytes.resize(nul);
    const Markers m{OpenBlock, std::size_t(OpenBlockSize), CloseBlock, std::size_t(CloseBlockSize)};
    // A block whose name is already known is replaced, so the template added last wins.
    for (const auto& [name, body] : blocks_of(std::move(bytes), m)) m_Blocks[name] = body;
    m_strHTML.clear();
    return 1;
}

void CHTMLReport::ParseBlocks() {
    parse_blocks(m_strHTML, m_Blocks, {OpenBlock, std::size_t(OpenBlockSize), CloseBlock, std::size_t(CloseBlockSize)});
    m_strHTML.clear();
}

// Null for an index outside the pages; the callers turn that into HTMLREPORT_BAD_PAGE.
CHTMLReportPage* CHTMLReport::page(long index) const {
    if (index < 0 || index >= static_cast<long>(m_Pages.size())) return nullptr;
    return m_Pages[static_cast<std::size_t>(index)].get();
}

// Returns the zero-based index that the later calls expect as pageIndex.
long CHTMLReport::AddPage() {
    m_Pages.push_back(std::make_unique<CHTMLReportPage>());
    return static_cast<long>(m_Pages.size()) - 1;
}

long CHTMLReport::AddBlock(const char* block, long pageIndex) {
    CHTMLReportPage* p = page(pageIndex);
    if (!p) return HTMLREPORT_BAD_PAGE;
    auto it = m_Blocks.find(block ? block : "");
    // An unknown block name is not an error: the page gets an empty block in its place.
    return p->AddBlock(std::make_unique<CHTMLReportBlock>(it == m_Blocks.end() ? std::string() : it->second));
}

// Looks up page, block and tag in turn, with a different error code for each. The value goes in as
// it stands, markup included; AddUserData escapes it first.
long CHTMLReport::AddData(const char* key, const char* value, long block, long pageIndex) {
    CHTMLReportPage* p = page(pageIndex);
    if (!p) return HTMLREPORT_BAD_PAGE;
    CHTMLReportBlock* b = p->Block(block);
    if (!b) return HTMLREPORT_BAD_BLOCK;
    CHTMLReportTag* t = b->FindTag(key ? key : "");
    if (!t) return HTMLREPORT_NOT_FOUND;
    t->SetValue(value ? value : "");
    return 0;
}

long CHTMLReport::AddUserData(const char* key, const char* value, long block, long pageIndex) {
    return AddData(key, HTMLEscape(value ? value : "").c_str(), block, pageIndex);
}

// The row is built and filled before it joins the table, so a failed call leaves the table as it
// was.
long CHTMLReport::AddTableRow(const char* table, const char* row, const std::vector<std::string>* values,
                              long block, long pageIndex) {
    CHTMLReportPage* p = page(pageIndex);
    if (!p) return HTMLREPORT_BAD_PAGE;
    CHTMLReportBlock* b = p->Block(block);
    if (!b) return HTMLREPORT_BAD_BLOCK;
    CHTMLReportTable* t = b->FindTable(table ? table : "");
    if (!t) return HTMLREPORT_NO_TABLE;
    const std::string* tmpl = t->RowTemplate(row ? row : "");
    if (!tmpl) return HTMLREPORT_NO_ROW_TEMPLATE;
    auto r = std::make_unique<CHTMLReportTableRow>(*tmpl);
    if (values) {
        // More values than cells is refused; with fewer, the remaining cells are left unset.
        if (static_cast<long>(values->size()) > r->CellCount()) return HTMLREPORT_NOT_FOUND;
        for (std::size_t i = 0; i < values->size(); ++i) r->Cell(static_cast<long>(i))->SetValue((*values)[i]);
    }
    return t->AddRow(std::move(r));
}

long CHTMLReport::AddTableRow(const char* table, const char* row, long block, long pageIndex) {
    return AddTableRow(table, row, nullptr, block, pageIndex);
}

long CHTMLReport::AddTableData(const char* table, long row, const char* key, const char* value, long block,
                               long pageIndex) {
    CHTMLReportPage* p = page(pageIndex);
    if (!p) return HTMLREPORT_BAD_PAGE;
    CHTMLReportBlock* b = p->Block(block);
    CHTMLReportTable* t = b ? b->FindTable(table ? table : "") : nullptr;
    CHTMLReportTableRow* r = t ? t->Row(row) : nullptr;
    CHTMLReportTag* tag = r ? r->FindTag(key ? key : "") : nullptr;
    // Apart from a bad page, a missing block, table, row or tag gives the same code here, unlike
    // AddTableRow, which tells them apart.
    if (!tag) return HTMLREPORT_NOT_FOUND;
    tag->SetValue(value ? value : "");
    return 0;
}

long CHTMLReport::AddTableDataByIndex(const char* table, long row, long column, const char* value, long block,
                                      long pageIndex) {
    CHTMLReportPage* p = page(pageIndex);
    if (!p) return HTMLREPORT_BAD_PAGE;
    CHTMLReportBlock* b = p->Block(block);
    CHTMLReportTable* t = b ? b->FindTable(table ? table : "") : nullptr;
    CHTMLReportTableRow* r = t ? t->Row(row) : nullptr;
    // Columns count from 0, so a row with 3 cells accepts 0 to 2.
    if (!r || column < 0 || column >= r->CellCount()) return HTMLREPORT_NOT_FOUND;
    r->Cell(column)->SetValue(value ? value : "");
    return 0;
}

void CHTMLReport::AddHeader(const char* block) {
    auto it = m_Blocks.find(block ? block : "");
    // An unknown name leaves the present header in place.
    if (it != m_Blocks.end()) m_strHeader = it->second;
}

void CHTMLReport::AddFooter(const char* block) {
    auto it = m_Blocks.find(block ? block : "");
    if (it != m_Blocks.end()) m_strFooter = it->second;
}

// Pages count from 0 and a negative bound means the first or last page: with 5 pages, -1 and -1
// give 0 to 4. A range outside the pages, or a report without pages, assembles nothing.
void CHTMLReport::AssembleReport(int first, int last) {
    const int n = GetNumPages();
    if (first < 0) first = 0;
    if (last < 0) last = n - 1;
    if (first > last || first >= n || last >= n) return;
    std::string out = m_strHeader;
    for (int i = first; i <= last; ++i) {
        // The break goes between pages only, so three pages get two breaks and no blank sheet
        // follows the last.
        if (i > first) out += PageBreak;
        out += m_Pages[static_cast<std::size_t>(i)]->Render();
    }
    out += m_strFooter;
    // No control character but the line ends and tabs reaches the file,
    // whatever text a page took without escaping it.
    std::erase_if(out, [](char ch) {
        // Bytes from 0x80 up are kept, so UTF-8 text passes unchanged.
        const unsigned char c = static_cast<unsigned char>(ch);
        return (c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f') || c == 0x7F;
    });
    m_strHTML = std::move(out);
}

std::string CHTMLReport::GetHTML(int first, int last) {
    AssembleReport(first, last);
    return m_strHTML;
}

// Returns the absolute path of the written file, or an empty string on failure. Reading the chart
// failure also clears it, so it blocks one call only.
std::string CHTMLReport::GenerateReport(const char* path, int first, int last) {
    // A page whose chart could not be written (told when it failed) is not
    // written: the old report stays.
    if (!zud::take_chart_failure().empty()) return {};
    AssembleReport(first, last);
    const std::string native = rt::resolve_path(path ? path : "");
    // The file is written whole through a temporary file, so a failure never
    // leaves a half-written report over an earlier one.
    errno = 0;
    if (native.empty() || !rt::write_file_atomic(native, m_strHTML)) {
        dv::trace("Can't open file %s, error = %u\n", path ? path : "", static_cast<unsigned>(errno));
        return {};
    }
    // The error_code form does not throw; if no absolute path can be had, the resolved name is
    // returned, as the file is already written.
    std::error_code ec;
    auto full = std::filesystem::absolute(native, ec);
    return ec ? native : full.lexically_normal().string();
}

int CHTMLReport::WriteReportToFile(const char*) { return 0; }

void CHTMLReport::SetPrintMargins(double left, double right, double top, double bottom) {
    m_LMargin = left;
    m_RMargin = right;
    m_TMargin = top;
    m_BMargin = bottom;
    // Marks the margins as given by the caller, which the numbers alone could not show.
    m_bMarginsSet = 1;
}
