// The parts of a filled report: pages of blocks; blocks of literal text,
// keys (tags) and tables; tables of rows built from row templates.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

class CHTMLReportElement {
public:
    virtual ~CHTMLReportElement() = default;
    virtual std::string GetHTML() const { return "Not a valid Element"; }
    virtual std::string GetName() const { return m_strName; }

protected:
    std::string m_strName;
};

// A key: shows its value once filled, its default text until then.
class CHTMLReportTag : public CHTMLReportElement {
public:
    // From the text between "[:" and ":]".
    explicit CHTMLReportTag(const std::string& keyText);
    std::string GetHTML() const override { return m_bFilled ? m_strValue : m_strDefault; }
    // The value "<UseDefaultData>" sets the default text.
    void SetValue(const std::string& value);

private:
    int m_bFilled = 0;
    std::string m_strKeyText, m_strValue, m_strDefault;
};

// Literal pieces around a sequence of tags, with a name index of the tags:
// the common part of a block and a table row.
class CHTMLReportTaggedText {
public:
    // Appends the literal text before a key and returns the key's tag: the
    // tag already registered under the key's name, or a new one.
    CHTMLReportTag* TakeTag(const std::string& literal, const std::string& keyText);
    CHTMLReportTag* FindTag(const std::string& name) const;

protected:
    std::vector<std::string> m_Literals;
    std::map<std::string, std::unique_ptr<CHTMLReportTag>> m_Tags;
};

class CHTMLReportTableRow : public CHTMLReportElement, public CHTMLReportTaggedText {
public:
    explicit CHTMLReportTableRow(const std::string& rowTemplate);
    std::string GetHTML() const override;
    long CellCount() const { return static_cast<long>(m_Cells.size()); }
    CHTMLReportTag* Cell(long i) const { return m_Cells[static_cast<std::size_t>(i)]; }

private:
    std::vector<CHTMLReportTag*> m_Cells;
};

class CHTMLReportTable : public CHTMLReportElement {
public:
    // From the text between "<!--Table:" and "<!--EndTable-->".
    explicit CHTMLReportTable(const std::string& body);
    std::string GetHTML() const override;
    const std::string* RowTemplate(const std::string& name) const;
    long AddRow(std::unique_ptr<CHTMLReportTableRow> row);
    CHTMLReportTableRow* Row(long i) const;

private:
    std::string m_strHead, m_strTail;
    std::map<std::string, std::string> m_RowTemplates;
    std::vector<std::unique_ptr<CHTMLReportTableRow>> m_Rows;
};

class CHTMLReportBlock : public CHTMLReportElement, public CHTMLReportTaggedText {
public:
    explicit CHTMLReportBlock(const std::string& text);
    std::string GetHTML() const override;
    CHTMLReportTable* FindTable(const std::string& name) const;

private:
    std::vector<CHTMLReportElement*> m_Elements;
    std::map<std::string, std::unique_ptr<CHTMLReportTable>> m_Tables;
};

class CHTMLReportPage {
public:
    long AddBlock(std::unique_ptr<CHTMLReportBlock> b);
    CHTMLReportBlock* Block(long i) const;
    // Renders the blocks in order and keeps the text.
    const std::string& Render();

private:
    std::vector<std::unique_ptr<CHTMLReportBlock>> m_Blocks;
    std::string m_strHTML;
};

// Helpers of the parsers.
std::string ReportTrim(const std::string& s);
// Splits "name-->rest": the trimmed name and the text after "-->".  A name
// not closed by "-->" is empty and the text loses the first two characters.
void SplitMarkerName(const std::string& body, std::string& name, std::string& rest);
