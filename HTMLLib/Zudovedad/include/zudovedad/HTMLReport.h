// CHTMLReport: turns an HTML template file into a finished report file.
//
// A template holds named blocks ("<!--TemplateBlock:Name-->...
// <!--EndTemplateBlock-->"); inside a block, keys ("[:name:default:]")
// mark where values go and tables ("<!--Table:Name-->...<!--EndTable-->")
// hold row templates ("<!--TableRow:Name-->...<!--EndTableRow-->") that are
// repeated once per added row.  A report is a list of pages; each page holds
// copies of template blocks, filled through the operations below, and the
// generated file is the header, the pages with a page break between two
// pages, and the footer.
//
// Filling operations return 0 (or an index) on success, else one of the
// codes below.  Values are inserted as given: markup in a value is markup
// in the page.  Text that comes from a user (names, addresses, comments)
// goes in through AddUserData or HTMLEscape, so that it shows as typed.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CHTMLReportPage;

enum HTMLReportResult : long {
    HTMLREPORT_BAD_BLOCK = -101,
    HTMLREPORT_NOT_FOUND = -102,  // key or cell, or too many row values
    HTMLREPORT_NO_TABLE = -103,
    HTMLREPORT_NO_ROW_TEMPLATE = -104,
    HTMLREPORT_BAD_PAGE = -106,
};

// The value that makes a key show its template default.
inline constexpr const char* HTMLReportUseDefault = "<UseDefaultData>";

// Text with "&", "<", ">", double and single quotes replaced by their
// character references, so that it shows as typed in a page.
std::string HTMLEscape(std::string_view text);
// A file's path as a link (an attribute value such as img src): every
// byte but letters, digits, "-._~" and "/" percent-encoded, so that a name
// holding quotes, "<", "#", "%" or "?" stays one file name and no markup.
std::string URLEncodePath(std::string_view path);

class CHTMLReport {
public:
    CHTMLReport();
    virtual ~CHTMLReport();
    CHTMLReport(const CHTMLReport&) = delete;
    CHTMLReport& operator=(const CHTMLReport&) = delete;

    // Discards all blocks and pages, then reads the template (AddTemplate).
    int SelectTemplate(const char* path, int index);
    // Adds the blocks of one more template file: 1 when read, 0 when the
    // file cannot be opened.  An index of 0 or more reads a scrambled
    // template (and always gives 1).
    int AddTemplate(const char* path, int index);

    long AddPage();
    long AddBlock(const char* block, long page);
    long AddData(const char* key, const char* value, long block, long page);
    // AddData with the value HTML-escaped: for text typed by a user.
    long AddUserData(const char* key, const char* value, long block, long page);
    long AddTableRow(const char* table, const char* row, const std::vector<std::string>* values, long block,
                     long page);
    long AddTableRow(const char* table, const char* row, long block, long page);
    long AddTableData(const char* table, long row, const char* key, const char* value, long block, long page);
    long AddTableDataByIndex(const char* table, long row, long column, const char* value, long block, long page);
    void AddHeader(const char* block);
    void AddFooter(const char* block);

    std::string GetHTML(int first, int last);
    // Writes the pages first..last (-1: the last page) with header and
    // footer; the full path of the file, or "" when it cannot be written.
    std::string GenerateReport(const char* path, int first, int last);
    int GetNumPages() const { return static_cast<int>(m_Pages.size()); }

    void SetPrintMargins(double left, double right, double top, double bottom);
    int PrintMarginsSet() const { return m_bMarginsSet; }
    double GetLMargin() const { return m_LMargin; }
    double GetRMargin() const { return m_RMargin; }
    double GetTMargin() const { return m_TMargin; }
    double GetBMargin() const { return m_BMargin; }

    // The 92-character paragraph written between two pages.
    static const char* const PageBreak;

protected:
    void Cleanup();
    void ParseBlocks();
    void AssembleReport(int first, int last);
    int WriteReportToFile(const char* path);

    static const char* const OpenBlock;
    static const int OpenBlockSize;
    static const char* const CloseBlock;
    static const int CloseBlockSize;
    static const char* const EndBlockName;
    static const int EndBlockNameSize;

    double m_LMargin = 1.0, m_RMargin = 1.0, m_BMargin = 1.0, m_TMargin = 1.0;
    int m_bMarginsSet = 0;
    std::string m_strHTML;
    std::string m_strHeader, m_strFooter;
    std::vector<std::unique_ptr<CHTMLReportPage>> m_Pages;
    std::map<std::string, std::string> m_Blocks;

private:
    CHTMLReportPage* page(long index) const;
};

// Templates read from files are parsed once per contents: a template whose
// bytes equal those of one parsed before reuses that parse.  Tests start
// from none.
void reset_report_template_cache();
