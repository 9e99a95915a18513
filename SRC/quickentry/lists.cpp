// The construction lists of the quick-entry questions: list sizes (QEMLST)
// and the code tables of the main walls, crawl-space walls, pony walls and
// ceilings, read from numbered lists of the language files.
#include "rt/std_common.h"

#include <string>

#include "internal.h"
#include "qor/services.h"

namespace qor {

namespace {

// Numbered lists: main walls, crawl-space walls, pony walls, ceilings.
constexpr rt::int32 kLists[4] = {961, 962, 963, 964};

// One list item: entry (columns 1-2), sub-choice (4-5), code (7-16).
bool read_item(const rt::FText<64>& text, rt::int32& entry, rt::int32& sub, std::string& code) {
    const std::string_view v = text.view();
    if (!read_fixed_integer(v, 1, 2, entry) || !read_fixed_integer(v, 4, 5, sub)) return false;
    code = std::string(v.substr(6, 10));
    return true;
}

}  // namespace

void load_quick_entry_lists() {
    auto& Q = QEM001;
    auto& C = QEM002;
    Q.QEMLST.fill(0);
    for (auto& c : C.MWCODE) c = qem::kZero10;
    for (auto& c : C.FNCODE) c = qem::kZero10;
    for (auto& c : C.PWCODE) c = qem::kZero10;
    for (auto& c : C.CECODE) c = qem::kZero10;
    for (int l = 0; l < 4; ++l) {
        const rt::int32 list = kLists[l];
        rt::int32 count = 0;
        rt::FText<64> text;
        GETTGL(-list, count, text);
        for (rt::int32 i = 1; i <= count; ++i) {
            rt::int32 item = i, entry = 0, sub = 0;
            std::string code;
            GETTGL(list, item, text);
            const int maxentry = l == 3 ? 2 : (l == 1 ? 8 : 15);
            const int maxsub = l == 3 ? 16 : 12;
            if (!read_item(text, entry, sub, code) || entry < 1 || entry > maxentry || sub < 1 || sub > maxsub) {
                WINMSG(" Quick-entry list" + rt::fwrite("(I6)", {list}) + ": item" + rt::fwrite("(I4)", {i}) +
                       " not read: " + text.trimmed());
                continue;
            }
            const bool has_code = rt::len_trim(code) > 0;
            switch (l) {
                case 0:
                    if (has_code) C.MWCODE(entry, sub) = code;
                    break;
                case 1:
                    if (has_code) C.FNCODE(entry, sub) = code;
                    break;
                case 2:
                    if (has_code) C.PWCODE(entry, sub) = code;
                    break;
                default:
                    if (has_code) C.CECODE(entry, sub) = code;
                    continue;
            }
            // List sizes: the number of entries and of each entry's sub-choices.
            if (entry > Q.QEMLST(l + 1, 1, 1)) Q.QEMLST(l + 1, 1, 1) = entry;
            if (sub > Q.QEMLST(l + 1, 1, entry + 1)) Q.QEMLST(l + 1, 1, entry + 1) = sub;
        }
    }
}

}  // namespace qor
