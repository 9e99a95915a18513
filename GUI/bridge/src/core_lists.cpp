/*
 * Builds item lists from the core's numbered texts, its colours and its weather directory, for
 * callers that need a text with the core's own number. Keys start at 1, as the core counts, and
 * trailing blanks and NULs are cut. Each call reads the core afresh, so texts and directory must
 * be loaded first; without them the lists come back empty.
 */
#include "rt/std_common.h"

#include "bridge/core_lists.h"

#include <algorithm>

#include "qor/blocks/dirwth.h"
#include "qor/calc/balance.h"
#include "qor/services.h"
#include "rt/ftext.h"

namespace {
std::string trimmed(std::string_view s) {
    std::size_t n = s.size();
    while (n > 0 && (s[n - 1] == ' ' || s[n - 1] == '\0')) --n;
    return std::string(s.substr(0, n));
}
}  // namespace

std::vector<CoreListItem> CoreListItems(int list) {
    std::vector<CoreListItem> out;
    if (!qor::texts_loaded() || list <= 0) return out;
    rt::FText<64> text;
    text.blank();
    rt::int32 count = 0;
    // The negated list number asks for the length, returned in count; the positive number below
    // fetches one text.
    qor::GETTGL(-list, count, rt::TextRef(text));
    for (rt::int32 k = 1; k <= count; ++k) {
        text.blank();
        rt::int32 item = k;
        qor::GETTGL(list, item, rt::TextRef(text));
        CoreListItem i;
        i.text = trimmed(text.view());
        i.key = k;
        out.push_back(std::move(i));
    }
    return out;
}

std::vector<CoreListItem> CoreColourItems() {
    std::vector<CoreListItem> out = CoreListItems(kCoreColourList);
    for (CoreListItem& i : out) {
        // Item 1 keeps its whole text and gets no absorptance.
        if (i.key == 1) continue;
        // The name stands before the absorptance's columns (15 to 20).
        i.text = trimmed(std::string_view(i.text).substr(0, std::min<std::size_t>(i.text.size(), 14)));
        i.value = qor::colour_absorptance(i.key);
    }
    return out;
}

int CoreColourItem(int code, float typed, bool roof) {
    return roof ? qor::roof_colour_item(code, typed) : qor::colour_item(code, typed);
}

std::string DirectoryListName(std::string_view name) {
    std::string s(name);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
    // A name with a small letter carries its own capitals ("Colombie-
    // Britannique", "Territoire du N.-O.", "Miami, FL, USA"): kept.
    if (std::any_of(s.begin(), s.end(), [](char c) { return c >= 'a' && c <= 'z'; })) return s;
    // Capitals survive only at the start and after a blank, point or hyphen: "ST. JOHN" becomes
    // "St. John".
    bool start = true;
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z' && !start) c = static_cast<char>(c - 'A' + 'a');
        start = c == ' ' || c == '.' || c == '-';
    }
    return s;
}

std::vector<CoreListItem> DirectoryRegions(bool french) {
    std::vector<CoreListItem> out;
    // The clamp keeps r within 64 regions even if the core's count is out of range.
    const int n = std::clamp<int>(qor::DIRWTH.NREGON, 0, 64);
    for (int r = 1; r <= n; ++r)
        out.push_back({DirectoryListName(french ? qor::DIRWTHC.FREGONS(r).view() : qor::DIRWTHC.REGONS(r).view()), r});
    return out;
}

std::vector<CoreListItem> DirectoryStations(int region, bool french) {
    std::vector<CoreListItem> out;
    const int n = std::clamp<int>(qor::DIRWTH.NSTATN, 0, 256);
    for (int s = 1; s <= n; ++s)
        if (qor::DIRWTH.CTYPTR(s) == region)
            out.push_back({DirectoryListName(french ? qor::DIRWTHC.FNAMCTY(s).view() : qor::DIRWTHC.NAMCTY(s).view()), s});
    return out;
}
