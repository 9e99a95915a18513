// Numbered texts, lists and alerts of the language files: the store and
// GETSTR, GETTGL, SETQUE, FORSTR.
#include "rt/std_common.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>

#include "internal.h"
#include "qor/blocks/services_all.h"
#include "qor/langfiles.h"
#include "qor/services.h"
#include "rt/files.h"
#include "rt/paths.h"
#include "rt/units.h"

namespace qor {
namespace svc {

namespace lf = langfile;

TextStore& store() {
    static TextStore s;
    return s;
}

const StoreEntry* find_entry(const std::vector<StoreEntry>& group, rt::int32 number) {
    std::size_t lo = 0, hi = group.size();
    while (lo < hi) {
        std::size_t mid = (lo + hi) / 2;
        if (group[mid].number < number)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo < group.size() && group[lo].number == number ? &group[lo] : nullptr;
}

const StoreEntry* find_list(rt::int32 number) {
    const TextStore& s = store();
    if (number >= lf::kFirstAddedList && number < lf::kFirstAddedList + rt::int32(s.added.size())) {
        const StoreEntry& e = s.added[std::size_t(number - lf::kFirstAddedList)];
        return e.number == number ? &e : nullptr;
    }
    return find_entry(s.lists, number);
}

namespace {

// The text file's bytes, read with its index (load_language).  A store
// set up without them (tests) reads them on the first use of a record; a
// file that then does not read, or no longer has the size its index was
// checked against, gives blank records (reported once in the diagnostics
// log): the offsets checked at loading stay inside them.
const std::string& text_bytes() {
    TextStore& s = store();
    if (!s.bytes) {
        std::string error;
        std::shared_ptr<const std::string> b;
        const bool read = rt::read_regular_file_cached(s.text_file, s.text_size, b, &error);
        if (read && b->size() == s.text_size) {
            s.bytes = std::move(b);
        } else {
            s.bytes = std::make_shared<const std::string>(s.text_size, ' ');
            WINMSG(" Texts not read, shown blank: " +
                   (read ? s.text_file + ": size does not match its index" : error));
        }
    }
    return *s.bytes;
}

}  // namespace

std::string_view StoreEntry::rec(std::size_t k) const {
    constexpr std::size_t L = lf::kRecordLength;
    if (added) return std::string_view(store().added_records[added - 1].data() + k * L, L);
    return std::string_view(text_bytes().data() + (first + k) * L, L);
}

namespace {

std::string joined(const StoreEntry& e) {
    std::string t;
    for (std::size_t k = 0; k < e.size(); ++k) t += e.rec(k);
    return trim_right(t);
}

std::uint32_t get32(const std::string& b, std::size_t at) {
    return std::uint32_t((unsigned char)b[at]) | std::uint32_t((unsigned char)b[at + 1]) << 8 |
           std::uint32_t((unsigned char)b[at + 2]) << 16 | std::uint32_t((unsigned char)b[at + 3]) << 24;
}

}  // namespace

std::optional<std::string> text_of(rt::int32 number) {
    const StoreEntry* e = find_entry(store().texts, number);
    if (!e) return std::nullopt;
    return joined(*e);
}

std::optional<std::string> alert_of(rt::int32 number) {
    const StoreEntry* e = find_entry(store().alerts, number);
    if (!e) return std::nullopt;
    return joined(*e);
}

// Read a whole file through a numbered unit (binary stream).
// Largest language files read: far above what the numbered texts need,
// far below what would strain memory.
constexpr long kMaxIndexBytes = 1L << 20;
constexpr long kMaxTextBytes = 16L << 20;

bool read_whole_file(const std::string& native, std::shared_ptr<const std::string>& out, std::string& why,
                     long max_bytes) {
    // The bytes the file cache keeps for a regular file of at most
    // max_bytes; every other case (a missing or too large file, a folder)
    // through the numbered unit, which gives the messages.
    struct stat st {};
    if (max_bytes >= 0 && ::stat(native.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= max_bytes &&
        rt::read_regular_file_cached(native, std::size_t(max_bytes), out, nullptr, &st))
        return true;
    std::string bytes;
    if (!read_whole_file(native, bytes, why, max_bytes)) return false;
    out = std::make_shared<const std::string>(std::move(bytes));
    return true;
}

bool read_whole_file(const std::string& native, std::string& out, std::string& why, long max_bytes) {
    const int unit = rt::unit_free(60);
    rt::OpenSpec how;
    how.file = native;
    how.access = rt::Access::Stream;
    how.form = rt::Form::Unformatted;
    how.status = rt::OpenStatus::Old;
    how.action = rt::Action::Read;
    how.cached = true;  // read once while unchanged
    if (int st = rt::unit_open(unit, how); st != 0) {
        why = "cannot open " + native + " (status " + std::to_string(st) + ")";
        return false;
    }
    long size = rt::unit_file_size(unit);
    if (size > max_bytes) {
        rt::unit_close(unit);
        why = native + " is larger than its format allows (" + std::to_string(size) + " bytes, at most " +
              std::to_string(max_bytes) + ")";
        return false;
    }
    bool ok = size >= 0;
    out.assign(std::size_t(std::max(0L, size)), '\0');
    if (ok && size > 0) ok = rt::unit_read_bin(unit, {rt::Bytes(out.data(), out.size())}) == 0;
    rt::unit_close(unit);
    if (!ok) why = "cannot read " + native;
    return ok;
}

bool load_language(const std::string& home, char letter, std::string& why) {
    const std::string L(1, letter);
    const std::string ndx_name = native_in_program(L + "QORNDX8.DAT");
    const std::string res_name = native_in_program(L + "QORres8.DAT");
    std::shared_ptr<const std::string> index;
    if (!read_whole_file(ndx_name, index, why, kMaxIndexBytes)) return false;
    const std::string& ndx = *index;
    // The text file is read here with its index (a few hundred kilobytes,
    // kept by the file cache): a file that stops reading later (removed,
    // its disk gone) can never make a run go on with blank texts, whose
    // formats and numbers would give other figures.  Its bytes are shared
    // with the file cache and kept by the store, the entries giving
    // offsets into them.
    std::shared_ptr<const std::string> res_bytes;
    {
        std::string error;
        if (!rt::read_regular_file_cached(res_name, std::size_t(kMaxTextBytes), res_bytes, &error)) {
            // The reader's own message (missing, not a regular file, too
            // large, a failed read).
            why = "cannot read " + res_name + (error.empty() ? std::string() : ": " + error);
            return false;
        }
    }
    const std::uint64_t res_size = std::uint64_t(res_bytes->size());

    const std::size_t head = 8 + 4 * lf::kHeaderWords;
    auto bad = [&](const std::string& what) {
        why = ndx_name + ": " + what;
        return false;
    };
    if (ndx.size() < head) return bad("too short");
    if (ndx.compare(0, 7, lf::index_magic()) != 0 || ndx[7] != letter) return bad("not a language index of language " + L);
    const std::uint32_t version = get32(ndx, 8), recl = get32(ndx, 12), nrec = get32(ndx, 16);
    const std::uint32_t count[3] = {get32(ndx, 20), get32(ndx, 24), get32(ndx, 28)};
    if (version != std::uint32_t(lf::kVersion) || recl != std::uint32_t(lf::kRecordLength)) return bad("unknown version");
    const std::uint64_t entries = std::uint64_t(count[0]) + count[1] + count[2];
    if (ndx.size() != head + 12 * entries) return bad("size does not match its counts");
    if (res_size != std::uint64_t(nrec) * recl) {
        why = res_name + ": size does not match its index";
        return false;
    }
    const int max_recs[3] = {lf::kMaxTextRecords, 1 + lf::kContinuationItem, lf::kMaxAlertRecords};
    TextStore fresh;
    fresh.letter = letter;
    fresh.text_file = res_name;
    fresh.text_size = std::size_t(res_size);
    fresh.bytes = std::move(res_bytes);
    std::vector<StoreEntry>* groups[3] = {&fresh.texts, &fresh.lists, &fresh.alerts};
    std::size_t at = head;
    for (int g = 0; g < 3; ++g) {
        groups[g]->reserve(count[g]);
        for (std::uint32_t k = 0; k < count[g]; ++k, at += 12) {
            const rt::int32 number = rt::int32(get32(ndx, at));
            const std::uint32_t first = get32(ndx, at + 4), n = get32(ndx, at + 8);
            if (first < 1 || n < 1 || n > std::uint32_t(max_recs[g]) || std::uint64_t(first) + n - 1 > nrec)
                return bad("entry " + std::to_string(number) + " points outside the text file");
            if (!groups[g]->empty() && groups[g]->back().number >= number) return bad("entries not in order");
            StoreEntry e;
            e.number = number;
            e.first = first - 1;
            e.count = n;
            groups[g]->push_back(std::move(e));
        }
    }
    fresh.loaded = true;
    store() = std::move(fresh);
    return true;
}

}  // namespace svc

using namespace svc;

// ------------------------------------------------------------------ GETSTR
void GETSTR(const rt::int32& n) {
    REPTCHC.REQSTR.blank();
    if (auto t = text_of(n)) {
        REPTCHC.REQSTR = *t;
        REPTCH.REQLEN = std::max(1, REPTCHC.REQSTR.used());
        return;
    }
    // An unknown number: one log line, one box, and a placeholder that
    // shows what went wrong wherever the text is used (also as a format).
    const std::string line = " GetStr ? # " + std::to_string(n);
    WINMSG(line);
    WINMB(line);
    REPTCHC.REQSTR = "(' Text " + std::to_string(n) + " not found')";
    REPTCH.REQLEN = REPTCHC.REQSTR.used();
}

std::string reqstr() { return REPTCHC.REQSTR.trimmed(); }

bool texts_loaded() { return store().loaded; }
rt::int32 text_count() { return rt::int32(store().texts.size()); }

// ------------------------------------------------------------------ GETTGL
namespace {

// Item count in a list head ("ZeMnLo"), -1 when it does not read.
int head_count(const StoreEntry& e) {
    if (e.empty()) return -1;
    rt::int32 n = -1;
    if (!parse_int(e.rec(0).substr(0, 8), n)) return -1;
    if (n < 0 || n > lf::kContinuationItem || std::size_t(n) + 1 > e.size()) return -1;
    return n;
}

// The continuation list number held in item 24; 0 when it does not read.
rt::int32 continuation(const StoreEntry& e) {
    rt::int32 c = 0;
    if (!parse_int(e.rec(std::size_t(lf::kContinuationItem)), c)) return 0;
    return c > 0 ? c : 0;
}

void gettgl_failure(rt::int32 list, const StoreEntry* e, int status, rt::TextRef text) {
    std::string first20 = e && !e->empty() ? std::string(e->rec(0).substr(0, 20)) : std::string(20, ' ');
    REPTCHC.ASTRING = "FATAL ERROR in GETTGL, trying to read ZeMnLo =" + first20 + " status " +
                      std::to_string(status) + " list " + std::to_string(list);
    WINMB(REPTCHC.ASTRING.view());
    WINMSG(REPTCHC.ASTRING.view());
    text = "FATAL ERROR in GETTGL";
}

// Item `item` of list `list` into text; false after a failure (reported).
bool get_item(rt::int32 list, rt::int32& item, rt::TextRef text, int depth) {
    const StoreEntry* e = find_list(list);
    const int count = e ? head_count(*e) : -1;
    if (count < 0 || depth > 64) {
        gettgl_failure(list, e, e ? 1 : 2, text);
        return false;
    }
    if (item >= lf::kContinuationItem) {
        const rt::int32 cont = count == lf::kContinuationItem ? continuation(*e) : 0;
        if (cont > 0) {
            rt::int32 sub = item - (lf::kContinuationItem - 1);
            if (!get_item(cont, sub, text, depth + 1)) return false;
            item = sub + (lf::kContinuationItem - 1);
            return true;
        }
        item = 1;
    }
    const int own = std::min(count, lf::kMaxOwnItems);
    if (item < 1 || item > own) item = 1;
    // The item (64 characters at most) fills the caller's field, blank-padded
    // to its whole length and cut at its end.
    text = item <= own ? e->rec(std::size_t(item)) : std::string_view();
    return true;
}

}  // namespace

int svc::list_total(rt::int32 number) {
    int total = 0;
    for (int depth = 0; depth < 64; ++depth) {
        const StoreEntry* e = find_list(number);
        const int count = e ? head_count(*e) : -1;
        if (count < 0) return -1;
        if (count < lf::kContinuationItem) return total + count;
        total += lf::kMaxOwnItems;
        number = continuation(*e);
        if (number <= 0) return -1;
    }
    return -1;
}

void GETTGL(const rt::int32& list, rt::int32& item, rt::TextRef text) {
    if (list <= 0) {
        // Count mode: the number of items of list |list|.
        const int total = list == 0 ? -1 : list_total(-list);
        if (total < 0) {
            if (list != 0) gettgl_failure(-list, find_list(-list), 3, text);
            item = 0;
        } else {
            item = total;
        }
        return;
    }
    get_item(list, item, text, 0);
}

// ------------------------------------------------------------------ SETQUE
void SETQUE(rt::int32& list, const rt::int32& nlines, const rt::FText<64>* lines) {
    TextStore& s = store();
    constexpr int kSlots = 768;
    if (nlines < 0 || nlines > lf::kMaxOwnItems || (nlines > 0 && !lines)) {
        WINMB("SETQUE: a question list holds 0 to 23 lines");
        return;
    }
    // Slot: the list named on entry when it is one of ours and still in the
    // index, else the first freed entry after the start-up ones, else a new one.
    const rt::int32 lo = REPTCH.QADDLO;
    rt::int32& hi = REPTCH.QADDHI;
    int slot = 0;
    if (list >= lf::kFirstAddedList && list < lf::kFirstAddedList + kSlots) {
        for (rt::int32 k = lo + 1; k <= hi && !slot; ++k)
            if (REPTCH.ZEMNQU(k) == list) slot = k;
    }
    for (rt::int32 k = lo + 1; k <= hi && !slot; ++k)
        if (REPTCH.ZEMNQU(k) == 0) slot = k;
    if (!slot) {
        if (hi >= kSlots) {
            WINMB("Virtual memory FULL @SetQue1");
            return;
        }
        slot = ++hi;
    }
    const rt::int32 number = lf::kFirstAddedList + slot - 1;
    if (s.added.size() < std::size_t(slot)) s.added.resize(std::size_t(slot), StoreEntry{});
    if (s.added_records.size() < std::size_t(slot)) s.added_records.resize(std::size_t(slot));
    StoreEntry e;
    e.number = number;
    e.added = std::uint32_t(slot);
    char head[16];
    std::snprintf(head, sizeof head, "%8d", int(nlines));
    std::string h(head);
    h.resize(lf::kRecordLength, ' ');
    std::string& records = s.added_records[std::size_t(slot - 1)];
    records = h;
    for (int k = 0; k < nlines; ++k) records += lines[k].str();
    e.count = std::uint32_t(nlines) + 1;
    s.added[std::size_t(slot - 1)] = e;
    REPTCH.ZEMNQU(slot) = number;
    list = number;
}

// ------------------------------------------------------------------ FORSTR
void FORSTR(const rt::int32& kind, const rt::int32& number, rt::int32& item, rt::TextRef buffer) {
    auto put = [&](const std::string& t) {
        if (buffer.n == 0) return;
        const std::size_t n = std::min(t.size(), buffer.n - 1);
        std::memcpy(buffer.p, t.data(), n);
        buffer.p[n] = '\0';
    };
    if (kind == 1) {
        if (auto t = text_of(number)) {
            put(*t);
            item = std::max<rt::int32>(1, rt::int32(t->size()));
        } else {
            WINMB("OOPS trouble coming, FORSTR will fail to find GETSTR String #" + std::to_string(number));
            put(" ");
            item = 0;
        }
        return;
    }
    const int total = number > 0 ? list_total(number) : -1;
    if (total < 0) {
        WINMB("OOPS trouble coming, FORSTR will fail to find GETTGL String #" + std::to_string(number));
        put(" ");
        item = 0;
        return;
    }
    rt::int32 k = item < 1 || item > total ? 1 : item;
    rt::FText<64> t;
    t.blank();
    get_item(number, k, t, 0);
    put(t.trimmed());
    item = total;
}

}  // namespace qor

namespace qor {

std::string fuel_source_name(int f) {
    if (f < 1 || f > 5) return " ";
    constexpr rt::int32 kFuelSources = 96;
    if (svc::list_total(kFuelSources) < f) return REPTCHC.SRCE(f).trimmed();
    rt::FText<64> t;
    t.blank();
    rt::int32 k = f;
    get_item(kFuelSources, k, t, 0);
    return t.trimmed();
}

std::string fuel_source_field(int f) {
    std::string s = fuel_source_name(f);
    std::size_t chars = 0;
    for (unsigned char c : s) chars += (c & 0xC0) != 0x80;
    if (chars < 11) s.append(11 - chars, ' ');
    return s;
}

}  // namespace qor
