/*
 * Holds the small services the editors share: finding the document behind a page, filling numbered
 * texts, converting weather paths and showing messages. The document helpers accept a house or a
 * template document and give null or 0 for anything else. FillNumbers and FillStrings both run the
 * one parser, fill, and differ in the callback that supplies the values.
 */
#include "rt/std_common.h"

#include "editor_util.h"

#include "bridge/core_lists.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "controls/prop_sheet_view.h"
#include "doc/doc_env.h"
#include "docview/format.h"
#include "doc/house_doc.h"
#include "doc/house_template_doc.h"
#include "model/house_data.h"
#include "rt/host.h"
#include "rt/paths.h"

namespace editors {

bool IsLastPageOfSheet(dv::CPropertyPage* page) {
    dv::CPropertySheet* sheet = page->GetSheet();
    auto* view = sheet ? dynamic_cast<app::CPropSheetView*>(sheet->GetParent()) : nullptr;
    // A view keeping its own pages answers for itself. Otherwise the position in the sheet
    // decides: index 2 of 3 pages is the last.
    if (view) return view->IsLastPage(page);
    return sheet && sheet->GetPageIndex(page) + 1 == sheet->GetPageCount();
}

CHouseDoc* AsHouseDoc(dv::CDocument* doc) { return dynamic_cast<CHouseDoc*>(doc); }
CHouseTemplateDoc* AsTemplateDoc(dv::CDocument* doc) { return dynamic_cast<CHouseTemplateDoc*>(doc); }

CHouseData* SelectedHouseData(dv::CDocument* doc) {
    if (CHouseDoc* h = AsHouseDoc(doc)) return dynamic_cast<CHouseData*>(h->m_pSelectedData);
    if (CHouseTemplateDoc* t = AsTemplateDoc(doc)) return dynamic_cast<CHouseData*>(t->m_pSelectedData);
    return nullptr;
}

int UnitSystemOf(dv::CDocument* doc) {
    if (CHouseDoc* h = AsHouseDoc(doc)) return h->m_unitSystem;
    if (CHouseTemplateDoc* t = AsTemplateDoc(doc)) return t->m_unitSystem;
    return 0;
}

CString UnitLabel(dv::CDocument* doc, unsigned id) { return UnitStringPart(DocString(id), UnitSystemOf(doc)); }

void MarkModified(dv::CDocument* doc) {
    if (doc) doc->SetModifiedFlag(true);
}

CString Text(unsigned id) { return DocString(id); }

namespace {
// Replaces each printf-like field of the text in turn by the value the
// callback gives for it; "%%" stays a percent sign.
template <class F>
CString fill(const CString& text, F value) {
    std::string out;
    const std::string& s = text;
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '%' || i + 1 >= s.size()) {
            out += s[i];
            continue;
        }
        if (s[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        int decimals = -1;
        // Skips width, precision and length marks up to the conversion letter. In "%.2f" the
        // period sets decimals to 2 and the scan stops at 'f'; "%ld" is treated like "%d".
        while (j < s.size() && (std::isdigit(static_cast<unsigned char>(s[j])) || s[j] == '.' || s[j] == '-' ||
                                s[j] == 'l')) {
            if (s[j] == '.') decimals = std::atoi(s.c_str() + j + 1);
            ++j;
        }
        // The text ended before a conversion letter, so the unfinished field is copied as it
        // stands.
        if (j >= s.size()) {
            out += s.substr(i);
            break;
        }
        out += value(n++, s[j], decimals);
        // Leaves i on the conversion letter; the loop's own step then moves past it.
        i = j;
    }
    return CString(out);
}
}  // namespace

CString FillNumbers(const CString& text, std::initializer_list<double> values) {
    const std::vector<double> v(values);
    return fill(text, [&](std::size_t n, char conv, int decimals) -> std::string {
        // A field beyond the supplied values gets 0 instead of reading past the end.
        const double x = n < v.size() ? v[n] : 0.0;
        // Whole-number fields cut the decimals off: 7.9 shows as 7. Other fields take the stated
        // precision, or six decimals as printf does when none is given.
        if (conv == 'd' || conv == 'i' || conv == 'u') return std::to_string(static_cast<long long>(x));
        return FormatFixed(x, decimals < 0 ? 6 : decimals);
    });
}

CString FillStrings(const CString& text, std::initializer_list<std::string> values) {
    const std::vector<std::string> v(values);
    return fill(text, [&](std::size_t n, char, int) { return n < v.size() ? v[n] : std::string(); });
}

std::string NativeWeatherPath(const std::string& path) { return rt::native_separators(path); }

bool WeatherDirectoryExists(const std::string& path) { return rt::file_exists(NativeWeatherPath(path)); }

std::string CoreWeatherDirectoryPath(const std::string& path) {
    // The path is made native first so that the file can be looked up, and only the resolved name
    // is turned into the stored form.
    return rt::to_stored_path(rt::resolve_path(NativeWeatherPath(path)));
}

std::string DirectoryName(const std::string& raw) { return DirectoryListName(raw); }

// 1 asks with OK and Cancel, 2 with Yes and No. Any other value shows OK alone, and a value other
// than 0 brings the question icon.
int ShowMessage(const CString& text, int buttons) {
    return host::message_box(text, "Ruvovar", buttons == 1 ? host::Buttons::OkCancel
                                              : buttons == 2 ? host::Buttons::YesNo
                                                             : host::Buttons::Ok,
                             buttons ? host::Icon::Question : host::Icon::Information);
}

std::string FormatFixed(double v, int decimals) { return dv::fixed_number_text(v, decimals); }

}  // namespace editors
