#include "rt/std_common.h"

#include "ReportElements.h"

#include <cctype>

namespace {

const std::string kKeyOpen = "[:";
const std::string kKeyClose = ":]";
const std::string kTableOpen = "<!--Table:";
const std::string kTableClose = "<!--EndTable-->";
const std::string kRowOpen = "<!--TableRow:";
const std::string kRowClose = "<!--EndTableRow-->";
const std::string kEndName = "-->";

// s[from, to) with an empty result for a reversed range.
std::string cut(const std::string& s, std::size_t from, std::size_t to) {
    if (from >= s.size() || to <= from) return {};
    return s.substr(from, to - from);
}
std::string tail(const std::string& s, std::size_t from) { return from >= s.size() ? std::string() : s.substr(from); }

bool found_in_order(std::size_t open, std::size_t close) {
    return open != std::string::npos && close != std::string::npos && close > open;
}

}  // namespace

std::string ReportTrim(const std::string& s) {
    std::size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

void SplitMarkerName(const std::string& body, std::string& name, std::string& rest) {
    std::size_t p = body.find(kEndName);
    if (p == std::string::npos) {
        name.clear();
        rest = tail(body, 2);
    } else {
        name = ReportTrim(body.substr(0, p));
        rest = tail(body, p + kEndName.size());
    }
}

CHTMLReportTag::CHTMLReportTag(const std::string& keyText) : m_strKeyText(ReportTrim(keyText)) {
    std::size_t colon = m_strKeyText.find(':');
    if (colon != std::string::npos && colon > 0) {
        m_strName = m_strKeyText.substr(0, colon);
        m_strDefault = m_strKeyText.substr(colon + 1);
    } else {
        m_strName = m_strKeyText;
    }
}

void CHTMLReportTag::SetValue(const std::string& value) {
    m_strValue = value == "<UseDefaultData>" ? m_strDefault : value;
    m_bFilled = 1;
}

CHTMLReportTag* CHTMLReportTaggedText::TakeTag(const std::string& literal, const std::string& keyText) {
    m_Literals.push_back(literal);
    auto tag = std::make_unique<CHTMLReportTag>(keyText);
    auto it = m_Tags.find(tag->GetName());
    if (it != m_Tags.end()) return it->second.get();  // a repeated key is one key
    CHTMLReportTag* t = tag.get();
    m_Tags.emplace(t->GetName(), std::move(tag));
    return t;
}

CHTMLReportTag* CHTMLReportTaggedText::FindTag(const std::string& name) const {
    auto it = m_Tags.find(name);
    return it == m_Tags.end() ? nullptr : it->second.get();
}

CHTMLReportTableRow::CHTMLReportTableRow(const std::string& rowTemplate) {
    std::string rest = rowTemplate;
    for (;;) {
        std::size_t k1 = rest.find(kKeyOpen), k2 = rest.find(kKeyClose);
        if (!found_in_order(k1, k2)) break;
        m_Cells.push_back(TakeTag(rest.substr(0, k1), cut(rest, k1 + 2, k2)));
        rest = tail(rest, k2 + 2);
    }
    m_Literals.push_back(rest);
}

std::string CHTMLReportTableRow::GetHTML() const {
    std::string s = m_Literals[0];
    for (std::size_t i = 0; i < m_Cells.size(); ++i) s += m_Cells[i]->GetHTML() + m_Literals[i + 1];
    return s;
}

CHTMLReportTable::CHTMLReportTable(const std::string& text) {
    std::string rest;
    SplitMarkerName(text, m_strName, rest);
    bool first = true;
    for (;;) {
        std::size_t r1 = rest.find(kRowOpen), r2 = rest.find(kRowClose);
        if (!found_in_order(r1, r2)) break;
        if (first) m_strHead = rest.substr(0, r1);  // text between row templates is dropped
        first = false;
        std::string name, body;
        SplitMarkerName(cut(rest, r1 + kRowOpen.size(), r2), name, body);
        m_RowTemplates[name] = body;
        rest = tail(rest, r2 + kRowClose.size());
    }
    // Without any row template the whole body is the tail, shown once.
    m_strTail = rest;
}

std::string CHTMLReportTable::GetHTML() const {
    std::string s = m_strHead;
    for (const auto& r : m_Rows) s += r->GetHTML();
    return s + m_strTail;
}

const std::string* CHTMLReportTable::RowTemplate(const std::string& name) const {
    auto it = m_RowTemplates.find(name);
    return it == m_RowTemplates.end() ? nullptr : &it->second;
}

long CHTMLReportTable::AddRow(std::unique_ptr<CHTMLReportTableRow> row) {
    m_Rows.push_back(std::move(row));
    return static_cast<long>(m_Rows.size()) - 1;
}

CHTMLReportTableRow* CHTMLReportTable::Row(long i) const {
    if (i < 0 || i >= static_cast<long>(m_Rows.size())) return nullptr;
    return m_Rows[static_cast<std::size_t>(i)].get();
}

CHTMLReportBlock::CHTMLReportBlock(const std::string& text) {
    std::string rest = text;
    for (;;) {
        std::size_t k1 = rest.find(kKeyOpen), k2 = rest.find(kKeyClose);
        std::size_t t1 = rest.find(kTableOpen), t2 = rest.find(kTableClose);
        bool key = found_in_order(k1, k2), table = found_in_order(t1, t2);
        if (!key && !table) break;
        if (key && (!table || k1 < t1)) {
            m_Elements.push_back(TakeTag(rest.substr(0, k1), cut(rest, k1 + 2, k2)));
            rest = tail(rest, k2 + 2);
        } else {
            m_Literals.push_back(rest.substr(0, t1));
            auto t = std::make_unique<CHTMLReportTable>(cut(rest, t1 + kTableOpen.size(), t2));
            auto it = m_Tables.find(t->GetName());
            if (it != m_Tables.end()) {
                m_Elements.push_back(it->second.get());
            } else {
                m_Elements.push_back(t.get());
                std::string name = t->GetName();
                m_Tables.emplace(name, std::move(t));
            }
            rest = tail(rest, t2 + kTableClose.size());
        }
    }
    m_Literals.push_back(rest);
}

std::string CHTMLReportBlock::GetHTML() const {
    std::string s = m_Literals[0];
    for (std::size_t i = 0; i < m_Elements.size(); ++i) s += m_Elements[i]->GetHTML() + m_Literals[i + 1];
    return s;
}

CHTMLReportTable* CHTMLReportBlock::FindTable(const std::string& name) const {
    auto it = m_Tables.find(name);
    return it == m_Tables.end() ? nullptr : it->second.get();
}

long CHTMLReportPage::AddBlock(std::unique_ptr<CHTMLReportBlock> b) {
    m_Blocks.push_back(std::move(b));
    return static_cast<long>(m_Blocks.size()) - 1;
}

CHTMLReportBlock* CHTMLReportPage::Block(long i) const {
    if (i < 0 || i >= static_cast<long>(m_Blocks.size())) return nullptr;
    return m_Blocks[static_cast<std::size_t>(i)].get();
}

const std::string& CHTMLReportPage::Render() {
    m_strHTML.clear();
    for (const auto& b : m_Blocks) m_strHTML += b->GetHTML();
    return m_strHTML;
}
