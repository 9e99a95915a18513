// Numbered texts used as run-time formats.
#include "rt/std_common.h"

#include "qor/numbered_format.h"

#include <span>
#include <vector>

#include "qor/services.h"

namespace qor {

// Lays values out by a text used as a format, joining the records with a separator and keeping
// their trailing blanks. When the format fails, the values follow the text in list-directed form,
// without the separator. numbered_format fetches text n with GETSTR, which must run before reqstr
// hands it over.
std::string format_items(std::string_view layout, std::initializer_list<rt::OutItem> items,
                         std::string_view separator) {
    std::vector<std::string> records;
    const std::span<const rt::OutItem> span(items.begin(), items.size());
    std::string out;
    if (rt::format_write(layout, span, records) == 0) {
        for (std::size_t k = 0; k < records.size(); ++k) {
            if (k) out += separator;
            out += records[k];
        }
        return out;
    }
    // Not a format: the text with the values after it.
    records.clear();
    rt::format_write("*", span, records);
    out = layout;
    for (const auto& r : records) out += r;
    return out;
}

std::string numbered_format(rt::int32 n, std::initializer_list<rt::OutItem> items, std::string_view separator) {
    GETSTR(n);
    return format_items(reqstr(), items, separator);
}

}  // namespace qor
