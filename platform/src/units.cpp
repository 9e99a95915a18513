// Numbered file units over POSIX file descriptors.
//
// Every unit keeps its own byte position and does positioned reads and
// writes (pread/pwrite), so switching between reading and writing never
// depends on stdio buffer state.  Reads go through a small per-unit cache.
// Writes go straight to the file, so what a unit wrote is on the file when
// the call returns, except on a scratch file or a temporary of this
// process (rt::own_temporary: a file written whole and renamed into place,
// which nothing else opens before): there, writes that follow one another
// are gathered in the unit and written in one call, before any read or
// repositioning of the unit, when the unit is closed, before any unit is
// opened or looked up by name, before a file is read, flushed or renamed
// through this layer or a program is started, and when the process ends;
// a failed write is reported by the unit's close.
#include "rt/std_common.h"

#include "rt/units.h"

#include "rt/files.h"
#include "rt/paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace rt {
namespace {

constexpr std::size_t kChunk = 64 * 1024;
constexpr std::size_t kLengthWord = 4;
// Data files read through the kept bytes are small (weather, settings).
constexpr std::size_t kKeptUnitLimit = std::size_t(4) << 20;

struct Unit {
    int fd = -1;
    std::string* image = nullptr;  // a memory unit: its bytes, no file
    // A file read from the kept bytes (image points into them, read only).
    std::shared_ptr<const std::string> kept;
    std::string name;
    Access access = Access::Sequential;
    Form form = Form::Formatted;
    Action action = Action::ReadWrite;
    long recl = 0;
    bool scratch = false;
    dev_t dev = 0;
    ino_t ino = 0;
    long pos = 0;    // byte position of the next transfer
    long size = 0;   // bytes in the file, kept up to date by our writes
    bool at_end = false;   // a read met the end of the file
    bool tail_nl = false;  // the byte before pos is known to end a line
    std::string cache;     // bytes of the file from cache_off on
    long cache_off = 0;
    // Writes gathered (a scratch file, or a temporary of this process that
    // nothing else reads before it is renamed into place): the bytes
    // written but not yet on the file, from pending_off on.  Any other file
    // unit writes at once; a memory unit writes into its bytes.
    bool gather = false;
    std::string pending;
    long pending_off = 0;
    // The reason of the first write to the file that failed (a full disk):
    // its close reports it, so that a file missing bytes is never taken as
    // written.
    int write_errno = 0;
};

std::map<int, Unit>& units() {
    static std::map<int, Unit> m;
    return m;
}

Unit* find(int unit) {
    auto& m = units();
    auto it = m.find(unit);
    return it == m.end() ? nullptr : &it->second;
}


// Read up to n bytes at off; got < n only at end of file.
bool pread_full(int fd, void* buf, std::size_t n, long off, std::size_t& got) {
    got = 0;
    auto* p = static_cast<char*>(buf);
    while (got < n) {
        ssize_t r = ::pread(fd, p + got, n - got, off + static_cast<long>(got));
        if (r < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (r == 0) break;
        got += static_cast<std::size_t>(r);
    }
    return true;
}

bool pwrite_full(int fd, const void* buf, std::size_t n, long off) {
    std::size_t done = 0;
    const auto* p = static_cast<const char*>(buf);
    while (done < n) {
        ssize_t r = ::pwrite(fd, p + done, n - done, off + static_cast<long>(done));
        if (r < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (r == 0) return false;
        done += static_cast<std::size_t>(r);
    }
    return true;
}

// Gathered writes past this many bytes go to the file at once.
constexpr std::size_t kPendingLimit = 64 * 1024;

// The unit's gathered writes put on its file.  A failure is kept for the
// unit's close, which reports it.
bool flush_pending(Unit& u) {
    if (u.pending.empty()) return true;
    const bool ok = pwrite_full(u.fd, u.pending.data(), u.pending.size(), u.pending_off);
    u.pending.clear();
    if (!ok) {
        if (u.write_errno == 0) u.write_errno = errno != 0 ? errno : EIO;
        struct stat st {};
        if (::fstat(u.fd, &st) == 0) u.size = static_cast<long>(st.st_size);
    }
    return ok;
}

// Gathered writes are put on their files when the process ends normally.
void flush_pending_at_exit() {
    static const bool registered = std::atexit([] { flush_unit_writes(); }) == 0;
    (void)registered;
}

UnitReadFailure& read_failure() {
    static UnitReadFailure f;
    return f;
}
// The last file a unit could not open for reading, with the reason.
UnitReadFailure& open_failure() {
    static UnitReadFailure f;
    return f;
}

// Positioned transfers of a unit: its file, or the bytes of a memory unit.
bool unit_pread(Unit& u, void* buf, std::size_t n, long off, std::size_t& got) {
    if (!u.image) {
        got = 0;
        if (!flush_pending(u)) return false;
        if (pread_full(u.fd, buf, n, off, got)) return true;
        const int err = errno != 0 ? errno : EIO;
        if (read_failure().file.empty()) read_failure() = {u.name, err};
        errno = err;
        return false;
    }
    const auto size = static_cast<long>(u.image->size());
    got = off < size ? std::min(n, static_cast<std::size_t>(size - off)) : 0;
    if (got > 0) std::memcpy(buf, u.image->data() + off, got);
    return true;
}
bool unit_pwrite(Unit& u, const void* buf, std::size_t n, long off) {
    if (!u.image) return pwrite_full(u.fd, buf, n, off);
    const std::size_t end = static_cast<std::size_t>(off) + n;
    if (u.image->size() < end) u.image->resize(end);
    std::memcpy(u.image->data() + off, buf, n);
    return true;
}

// Fill the cache with the file's bytes from off on.  False on a read error.
bool refill(Unit& u, long off) {
    // A unit on bytes in memory takes no more than what is left of them: a
    // short file (a weather directory) does not make the process take a
    // whole chunk's pages.
    std::size_t want = kChunk;
    if (u.image) {
        const long size = static_cast<long>(u.image->size());
        want = off < size ? std::min(kChunk, static_cast<std::size_t>(size - off)) : 0;
    }
    u.cache.resize(want);
    std::size_t got = 0;
    bool ok = unit_pread(u, u.cache.data(), want, off, got);
    u.cache.resize(ok ? got : 0);
    u.cache_off = off;
    return ok;
}

// Read up to n bytes at off through the cache.
bool read_at(Unit& u, long off, void* dst, std::size_t n, std::size_t& got) {
    got = 0;
    if (n == 0) return true;
    if (n >= kChunk || u.image) return unit_pread(u, dst, n, off, got);
    long cache_end = u.cache_off + static_cast<long>(u.cache.size());
    if (!(off >= u.cache_off && off + static_cast<long>(n) <= cache_end)) {
        if (!refill(u, off)) return false;
    }
    std::size_t avail = static_cast<std::size_t>(u.cache_off + static_cast<long>(u.cache.size()) - off);
    got = std::min(n, avail);
    std::memcpy(dst, u.cache.data() + (off - u.cache_off), got);
    return true;
}

bool write_at(Unit& u, long off, const void* src, std::size_t n) {
    u.cache.clear();
    if (n == 0) return true;
    if (u.gather) {
        // Gathered with the writes just before it when it follows them.
        if (!u.pending.empty() && off != u.pending_off + static_cast<long>(u.pending.size()) && !flush_pending(u))
            return false;
        if (u.pending.size() + n <= kPendingLimit) {
            if (u.pending.empty()) {
                u.pending_off = off;
                flush_pending_at_exit();
                // Room for all that is gathered at once, taken once: the
                // buffer never moves nor grows.
                u.pending.reserve(kPendingLimit);
            }
            u.pending.append(static_cast<const char*>(src), n);
            u.size = std::max(u.size, off + static_cast<long>(n));
            return true;
        }
        // More than is gathered at once: what was gathered, then this write,
        // go to the file now.
        if (!flush_pending(u)) return false;
    }
    if (!unit_pwrite(u, src, n, off)) {
        if (u.write_errno == 0) u.write_errno = errno != 0 ? errno : EIO;
        struct stat st {};
        if (::fstat(u.fd, &st) == 0) u.size = static_cast<long>(st.st_size);
        return false;
    }
    u.size = std::max(u.size, off + static_cast<long>(n));
    return true;
}

// A sequential write makes the written record the last one of the file.
bool cut_at_pos(Unit& u) {
    if (u.pos >= u.size) return true;
    u.cache.clear();
    if (u.image)
        u.image->resize(static_cast<std::size_t>(u.pos));
    else if (!flush_pending(u) || ::ftruncate(u.fd, u.pos) != 0) {
        if (u.write_errno == 0) u.write_errno = errno != 0 ? errno : EIO;
        return false;
    }
    u.size = u.pos;
    return true;
}

bool can_read(const Unit& u) { return u.action != Action::Write; }
bool can_write(const Unit& u) { return u.action != Action::Read; }
bool is_text(const Unit& u) { return u.form == Form::Formatted && u.access != Access::Direct; }
bool is_binary(const Unit& u) {
    return u.access == Access::Stream || u.access == Access::Direct || u.form == Form::Unformatted;
}

// One text line at the unit's position.  A last line without terminator
// is still a line; a "\r" before the "\n" is dropped.
int read_line(Unit& u, std::string& line) {
    line.clear();
    bool any = false;
    for (;;) {
        long cache_end = u.cache_off + static_cast<long>(u.cache.size());
        if (!(u.pos >= u.cache_off && u.pos < cache_end)) {
            if (!refill(u, u.pos)) return IOSTAT_IO;
            if (u.cache.empty()) {
                if (!any) {
                    u.at_end = true;
                    return IOSTAT_END;
                }
                break;
            }
        }
        const char* b = u.cache.data() + (u.pos - u.cache_off);
        std::size_t avail = static_cast<std::size_t>(u.cache_off + static_cast<long>(u.cache.size()) - u.pos);
        const void* nl = std::memchr(b, '\n', avail);
        if (nl) {
            std::size_t len = static_cast<std::size_t>(static_cast<const char*>(nl) - b);
            line.append(b, len);
            u.pos += static_cast<long>(len) + 1;
            break;
        }
        line.append(b, avail);
        u.pos += static_cast<long>(avail);
        any = true;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return IOSTAT_OK;
}

// Append text records (each followed by "\n") at the unit's position.
int write_lines(Unit& u, const std::vector<std::string>& recs) {
    if (!cut_at_pos(u)) return IOSTAT_IO;
    std::string buf;
    // A file whose last line has no terminator gets one before new lines,
    // so the new record does not run on into the old one.
    if (u.pos > 0 && !u.tail_nl) {
        char c = 0;
        std::size_t got = 0;
        if (read_at(u, u.pos - 1, &c, 1, got) && got == 1 && c != '\n') buf += '\n';
    }
    for (const auto& r : recs) {
        buf += r;
        buf += '\n';
    }
    if (!write_at(u, u.pos, buf.data(), buf.size())) return IOSTAT_IO;
    u.pos += static_cast<long>(buf.size());
    u.at_end = false;
    u.tail_nl = true;
    return IOSTAT_OK;
}

std::uint32_t get_le32(const unsigned char* b) {
    return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
}

void put_le32(unsigned char* b, std::uint32_t v) {
    b[0] = static_cast<unsigned char>(v);
    b[1] = static_cast<unsigned char>(v >> 8);
    b[2] = static_cast<unsigned char>(v >> 16);
    b[3] = static_cast<unsigned char>(v >> 24);
}

// Total bytes of the items; false when the sum overflows.
template <class B>
bool total_bytes(std::span<const B> items, std::size_t& total) {
    total = 0;
    for (const auto& b : items) {
        if (b.n > SIZE_MAX - total) return false;
        total += b.n;
    }
    return true;
}

void scatter(const char* src, std::span<const Bytes> items) {
    for (const auto& b : items) {
        if (b.n) std::memcpy(b.p, src, b.n);
        src += b.n;
    }
}

void gather(char* dst, std::span<const CBytes> items) {
    for (const auto& b : items) {
        if (b.n) std::memcpy(dst, b.p, b.n);
        dst += b.n;
    }
}

// Sequential unformatted: one record of the file into the items.
int read_record(Unit& u, std::span<const Bytes> items) {
    std::size_t want = 0;
    if (!total_bytes(items, want)) return IOSTAT_BAD_RECORD;
    unsigned char word[kLengthWord];
    std::size_t got = 0;
    if (!read_at(u, u.pos, word, kLengthWord, got)) return IOSTAT_IO;
    if (got == 0) {
        u.at_end = true;
        return IOSTAT_END;
    }
    if (got < kLengthWord) return IOSTAT_BAD_RECORD;  // truncated length word
    std::uint32_t len = get_le32(word);
    if (len > static_cast<std::uint32_t>(INT32_MAX)) return IOSTAT_BAD_RECORD;
    long body = u.pos + static_cast<long>(kLengthWord);
    long tail = body + static_cast<long>(len);
    if (!read_at(u, tail, word, kLengthWord, got)) return IOSTAT_IO;
    if (got < kLengthWord || get_le32(word) != len) return IOSTAT_BAD_RECORD;
    if (want > len) return IOSTAT_BAD_RECORD;  // the items need more than the record holds
    std::vector<char> buf(want);
    if (!read_at(u, body, buf.data(), want, got)) return IOSTAT_IO;
    if (got < want) return IOSTAT_BAD_RECORD;
    scatter(buf.data(), items);
    u.pos = tail + static_cast<long>(kLengthWord);
    return IOSTAT_OK;
}

int write_record(Unit& u, std::span<const CBytes> items) {
    std::size_t len = 0;
    if (!total_bytes(items, len) || len > static_cast<std::size_t>(INT32_MAX)) return IOSTAT_BAD_RECORD;
    std::vector<char> buf(len + 2 * kLengthWord);
    auto* b = reinterpret_cast<unsigned char*>(buf.data());
    put_le32(b, static_cast<std::uint32_t>(len));
    gather(buf.data() + kLengthWord, items);
    put_le32(b + kLengthWord + len, static_cast<std::uint32_t>(len));
    if (!cut_at_pos(u)) return IOSTAT_IO;
    if (!write_at(u, u.pos, buf.data(), buf.size())) return IOSTAT_IO;
    u.pos += static_cast<long>(buf.size());
    u.at_end = false;
    return IOSTAT_OK;
}

// Byte offset of direct-access record rec (1-based); false when out of range.
bool record_offset(const Unit& u, long rec, long& off) {
    if (rec < 1 || rec - 1 > LONG_MAX / u.recl) return false;
    off = (rec - 1) * u.recl;
    return off <= LONG_MAX - u.recl;
}

int read_direct(Unit& u, std::span<const Bytes> items, long rec) {
    std::size_t want = 0;
    long off = 0;
    if (!record_offset(u, rec, off)) return IOSTAT_BAD_RECORD;
    if (!total_bytes(items, want) || want > static_cast<std::size_t>(u.recl)) return IOSTAT_BAD_RECORD;
    std::vector<char> buf(want);
    std::size_t got = 0;
    if (!read_at(u, off, buf.data(), want, got)) return IOSTAT_IO;
    // A record never written (beyond the end of the file) or cut short.
    if (got < want || off >= u.size) return IOSTAT_BAD_RECORD;
    scatter(buf.data(), items);
    u.pos = off + u.recl;
    return IOSTAT_OK;
}

int write_direct(Unit& u, std::span<const CBytes> items, long rec) {
    std::size_t len = 0;
    long off = 0;
    if (!record_offset(u, rec, off)) return IOSTAT_BAD_RECORD;
    if (!total_bytes(items, len) || len > static_cast<std::size_t>(u.recl)) return IOSTAT_BAD_RECORD;
    // The record is padded with zeros; a record past the end leaves a gap
    // that reads as zeros.
    std::vector<char> buf(static_cast<std::size_t>(u.recl), 0);
    gather(buf.data(), items);
    if (!write_at(u, off, buf.data(), buf.size())) return IOSTAT_IO;
    u.pos = off + u.recl;
    return IOSTAT_OK;
}

int read_stream(Unit& u, std::span<const Bytes> items) {
    std::size_t want = 0;
    if (!total_bytes(items, want)) return IOSTAT_BAD_RECORD;
    std::vector<char> buf(want);
    std::size_t got = 0;
    if (!read_at(u, u.pos, buf.data(), want, got)) return IOSTAT_IO;
    if (got < want) {
        // Nothing is taken from a read that runs past the end.
        u.at_end = true;
        return IOSTAT_END;
    }
    scatter(buf.data(), items);
    u.pos += static_cast<long>(want);
    return IOSTAT_OK;
}

int write_stream(Unit& u, std::span<const CBytes> items) {
    std::size_t len = 0;
    if (!total_bytes(items, len)) return IOSTAT_BAD_RECORD;
    std::vector<char> buf(len);
    gather(buf.data(), items);
    if (!write_at(u, u.pos, buf.data(), buf.size())) return IOSTAT_IO;
    u.pos += static_cast<long>(len);
    return IOSTAT_OK;
}

// Move back over the text line that ends at the unit's position.
int backspace_line(Unit& u) {
    if (u.pos <= 0) return IOSTAT_OK;
    long p = u.pos;
    char c = 0;
    std::size_t got = 0;
    if (!read_at(u, p - 1, &c, 1, got)) return IOSTAT_IO;
    if (got == 1 && c == '\n') --p;
    // Search back for the end of the line before.
    while (p > 0) {
        long start = std::max(0L, p - static_cast<long>(kChunk));
        std::size_t n = static_cast<std::size_t>(p - start);
        std::vector<char> buf(n);
        if (!unit_pread(u, buf.data(), n, start, got)) return IOSTAT_IO;
        n = std::min(n, got);
        for (std::size_t k = n; k > 0; --k) {
            if (buf[k - 1] == '\n') {
                u.pos = start + static_cast<long>(k);
                return IOSTAT_OK;
            }
        }
        p = start;
    }
    u.pos = 0;
    return IOSTAT_OK;
}

// Move back over the unformatted record that ends at the unit's position.
int backspace_record(Unit& u) {
    if (u.pos <= 0) return IOSTAT_OK;
    if (u.pos < static_cast<long>(2 * kLengthWord)) return IOSTAT_BAD_RECORD;
    unsigned char word[kLengthWord];
    std::size_t got = 0;
    if (!read_at(u, u.pos - static_cast<long>(kLengthWord), word, kLengthWord, got)) return IOSTAT_IO;
    if (got < kLengthWord) return IOSTAT_BAD_RECORD;
    std::uint32_t len = get_le32(word);
    if (len > static_cast<std::uint32_t>(INT32_MAX)) return IOSTAT_BAD_RECORD;
    long start = u.pos - static_cast<long>(len) - static_cast<long>(2 * kLengthWord);
    if (start < 0) return IOSTAT_BAD_RECORD;
    if (!read_at(u, start, word, kLengthWord, got)) return IOSTAT_IO;
    if (got < kLengthWord || get_le32(word) != len) return IOSTAT_BAD_RECORD;
    u.pos = start;
    return IOSTAT_OK;
}

// Input records of a formatted read: the lines of the unit.
struct UnitLines : RecordSource {
    Unit& u;
    int error = 0;
    explicit UnitLines(Unit& unit) : u(unit) {}
    bool next(std::string& record) override {
        int st = read_line(u, record);
        if (st > 0) error = st;
        return st == IOSTAT_OK;
    }
};

int open_scratch(std::string& name) {
    const char* dir = std::getenv("TMPDIR");
    std::string tmpl = (dir && *dir) ? dir : "/tmp";
    tmpl += "/ruvovar-scratch-XXXXXX";
    int fd = ::mkostemp(tmpl.data(), O_CLOEXEC);
    if (fd >= 0) name = tmpl;
    return fd;
}

int open_file(const OpenSpec& s, bool exists, Action& action) {
    int create = 0;
    switch (s.status) {
        case OpenStatus::Old: break;
        case OpenStatus::New: create = O_CREAT | O_EXCL; break;
        case OpenStatus::Replace: create = O_CREAT | O_TRUNC; break;
        case OpenStatus::Unknown: create = O_CREAT; break;
        case OpenStatus::Scratch: return -1;
    }
    if (s.action == Action::Read) {
        // Reading never creates or empties a file.
        if (s.status == OpenStatus::New || s.status == OpenStatus::Replace || !exists) return -1;
        return ::open(s.file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    }
    int fd = ::open(s.file.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK | create, 0666);
    if (fd >= 0 || (errno != EACCES && errno != EROFS && errno != EPERM)) return fd;
    if (s.action == Action::Write) return ::open(s.file.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK | create, 0666);
    // Read-write wanted but the file only allows reading: connect it for
    // reading, as long as opening it would not have changed it anyway.
    if (exists && (s.status == OpenStatus::Old || s.status == OpenStatus::Unknown)) {
        fd = ::open(s.file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd >= 0) action = Action::Read;
    }
    return fd;
}

}  // namespace

void flush_unit_writes() {
    for (auto& [n, u] : units()) {
        (void)n;
        if (!u.image) flush_pending(u);
    }
}

int unit_open(int unit, const OpenSpec& how) {
    // Another opening of a file a unit is writing sees every byte written.
    flush_unit_writes();
    if (unit_is_open(unit)) unit_close(unit);
    if (unit < 0) return IOSTAT_BAD_OPEN;
    if (how.access == Access::Direct && how.recl <= 0) return IOSTAT_BAD_OPEN;

    Unit u;
    u.access = how.access;
    u.form = how.form;
    u.action = how.action;
    u.recl = how.recl;
    int fd = -1;
    bool read_before = false;
    if (how.status == OpenStatus::Scratch) {
        if (how.action == Action::Read) return IOSTAT_BAD_OPEN;
        fd = open_scratch(u.name);
        if (fd < 0) return IOSTAT_BAD_OPEN;
        // Gone from the folder at once: nothing is left behind, even if the
        // program stops without closing the unit.
        ::unlink(u.name.c_str());
        u.scratch = true;
    } else {
        if (how.file.empty()) return IOSTAT_BAD_OPEN;
        struct stat st {};
        if (how.state) st = *how.state;
        bool exists = how.state || ::stat(how.file.c_str(), &st) == 0;
        if (exists) {
            // Only regular files: a device never ends (/dev/zero) and a
            // pipe can block for ever.
            if (!S_ISREG(st.st_mode)) return IOSTAT_BAD_OPEN;
            // A file is connected to one unit at a time, except for reading.
            for (const auto& [n, other] : units()) {
                if ((!other.image || other.kept) && other.dev == st.st_dev && other.ino == st.st_ino && !other.scratch &&
                    (other.action != Action::Read || how.action != Action::Read))
                    return IOSTAT_BAD_OPEN;
            }
        }
        if (how.cached && how.action == Action::Read && exists &&
            (how.status == OpenStatus::Old || how.status == OpenStatus::Unknown)) {
            // A file that cannot be kept (too large, gone meanwhile) is
            // opened as any other.
            std::shared_ptr<const std::string> bytes;
            if (read_regular_file_cached(how.file, kKeptUnitLimit, bytes, nullptr, &st)) {
                u.kept = std::move(bytes);
                // Never written through: the unit only reads.
                u.image = const_cast<std::string*>(u.kept.get());
                u.name = how.file;
                u.dev = st.st_dev;
                u.ino = st.st_ino;
                u.size = static_cast<long>(u.image->size());
                units()[unit] = std::move(u);
                return IOSTAT_OK;
            }
        }
        fd = open_file(how, exists, u.action);
        read_before = exists && u.action != Action::Write &&
                      (how.status == OpenStatus::Old || how.status == OpenStatus::Unknown);
        if (fd < 0) {
            // The open's reason stays in errno for the caller to tell.
            const int err = errno;
            if (exists && how.action == Action::Read) note_program_file_lost(how.file, err);
            if (how.action == Action::Read) open_failure() = {how.file, err};
            errno = err;
            return IOSTAT_BAD_OPEN;
        }
        u.name = how.file;
    }
    // Opened without blocking (a pipe put in place after the check above
    // must not hang the open); what was opened must be a regular file.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return IOSTAT_BAD_OPEN;
    }
    // The no-blocking flag stays: reads and writes of a regular file do not
    // depend on it (as for the files read whole through rt::read_regular_file).
    // A file there before, opened to be read (not one made or emptied).
    if (read_before) note_file_read(st, u.name);
    u.fd = fd;
    u.gather = u.action != Action::Read && (u.scratch || own_temporary(u.name));
    u.dev = st.st_dev;
    u.ino = st.st_ino;
    u.size = static_cast<long>(st.st_size);
    if (how.append) u.pos = u.size;
    units()[unit] = std::move(u);
    return IOSTAT_OK;
}

void resolve_open_file(OpenSpec& how, std::string_view stored, struct stat& state) {
    bool known = false;
    how.file = resolve_path(stored, state, known);
    how.state = known ? &state : nullptr;
}

int unit_open_image(int unit, std::string& image, Action action, const std::string& name) {
    if (unit_is_open(unit)) unit_close(unit);
    if (unit < 0) return IOSTAT_BAD_OPEN;
    Unit u;
    u.access = Access::Stream;
    u.form = Form::Unformatted;
    u.action = action;
    u.image = &image;
    u.name = name;
    if (action == Action::Write) image.clear();
    u.size = static_cast<long>(image.size());
    units()[unit] = std::move(u);
    return IOSTAT_OK;
}

UnitReadFailure take_unit_read_failure() { return std::exchange(read_failure(), UnitReadFailure{}); }
UnitReadFailure take_unit_open_failure() { return std::exchange(open_failure(), UnitReadFailure{}); }

int unit_close(int unit, bool remove) {
    auto& m = units();
    auto it = m.find(unit);
    if (it == m.end()) return IOSTAT_OK;
    Unit u = std::move(it->second);
    m.erase(it);
    int st = IOSTAT_OK;
    if (u.image) return st;
    flush_pending(u);
    int err = u.write_errno;
    if (::close(u.fd) != 0 && err == 0) err = errno;
    if (remove && !u.scratch && ::unlink(u.name.c_str()) != 0 && errno != ENOENT && err == 0) err = errno;
    if (err != 0) {
        st = IOSTAT_IO;
        errno = err;
    }
    return st;
}

int unit_rewind(int unit) {
    Unit* u = find(unit);
    if (!u) return IOSTAT_NO_UNIT;
    if (!u->image) flush_pending(*u);
    u->pos = 0;
    u->at_end = false;
    u->tail_nl = false;
    return IOSTAT_OK;
}

int unit_backspace(int unit) {
    Unit* u = find(unit);
    if (!u) return IOSTAT_NO_UNIT;
    if (u->access != Access::Sequential) return IOSTAT_WRONG_ACCESS;
    if (!u->image) flush_pending(*u);
    u->tail_nl = false;
    if (u->at_end) {
        // After the end of the file: back to just after the last record.
        u->at_end = false;
        return IOSTAT_OK;
    }
    if (!can_read(*u)) return IOSTAT_WRONG_ACCESS;
    return u->form == Form::Formatted ? backspace_line(*u) : backspace_record(*u);
}

bool unit_is_open(int unit) { return find(unit) != nullptr; }

std::string unit_name(int unit) {
    Unit* u = find(unit);
    return u ? u->name : std::string();
}

std::shared_ptr<const std::string> unit_kept_bytes(int unit) {
    Unit* u = find(unit);
    return u ? u->kept : nullptr;
}

int unit_of_name(std::string_view native_path) {
    flush_unit_writes();
    std::string path(native_path);
    struct stat st {};
    bool found = !path.empty() && ::stat(path.c_str(), &st) == 0;
    for (const auto& [n, u] : units()) {
        if (u.image && !u.kept) continue;
        if (found ? (!u.scratch && u.dev == st.st_dev && u.ino == st.st_ino) : (!path.empty() && u.name == path))
            return n;
    }
    return 0;
}

int unit_free(int from) {
    int n = std::max(from, 0);
    while (unit_is_open(n) && n < INT_MAX) ++n;
    return n;
}

void unit_close_all() {
    while (!units().empty()) unit_close(units().begin()->first);
}

int unit_write(int unit, std::string_view fmt, std::span<const OutItem> items) {
    Unit* u = find(unit);
    if (!u) return IOSTAT_NO_UNIT;
    if (!is_text(*u) || !can_write(*u)) return IOSTAT_WRONG_ACCESS;
    std::vector<std::string> recs;
    int st = format_write(fmt, items, recs);
    if (st > 0) return st;  // nothing of a failed transfer reaches the file
    return write_lines(*u, recs);
}

int unit_read(int unit, std::string_view fmt, std::span<const InItem> items) {
    Unit* u = find(unit);
    if (!u) return IOSTAT_NO_UNIT;
    if (!is_text(*u) || !can_read(*u)) return IOSTAT_WRONG_ACCESS;
    u->tail_nl = false;
    UnitLines src(*u);
    int st = format_read(fmt, items, src);
    if (src.error) return src.error;
    if (st < 0) u->at_end = true;
    return st;
}

int unit_read_line(int unit, std::string& line) {
    Unit* u = find(unit);
    if (!u) return IOSTAT_NO_UNIT;
    if (!is_text(*u) || !can_read(*u)) return IOSTAT_WRONG_ACCESS;
    u->tail_nl = false;
    return read_line(*u, line);
}

int unit_write_line(int unit, std::string_view line) {
    Unit* u = find(unit);
    if (!u) return IOSTAT_NO_UNIT;
    if (!is_text(*u) || !can_write(*u)) return IOSTAT_WRONG_ACCESS;
    return write_lines(*u, std::vector<std::string>{std::string(line)});
}

int unit_read_bin(int unit, std::span<const Bytes> items, long rec) {
    Unit* u = find(unit);
    if (!u) return IOSTAT_NO_UNIT;
    if (!is_binary(*u) || !can_read(*u)) return IOSTAT_WRONG_ACCESS;
    if (u->access == Access::Direct) return read_direct(*u, items, rec);
    if (rec != 0) return IOSTAT_WRONG_ACCESS;
    if (u->access == Access::Stream) return read_stream(*u, items);
    return read_record(*u, items);
}

int unit_write_bin(int unit, std::span<const CBytes> items, long rec) {
    Unit* u = find(unit);
    if (!u) return IOSTAT_NO_UNIT;
    if (!is_binary(*u) || !can_write(*u)) return IOSTAT_WRONG_ACCESS;
    if (u->access == Access::Direct) return write_direct(*u, items, rec);
    if (rec != 0) return IOSTAT_WRONG_ACCESS;
    if (u->access == Access::Stream) return write_stream(*u, items);
    return write_record(*u, items);
}

long unit_tell(int unit) {
    Unit* u = find(unit);
    return u ? u->pos : -1;
}

long unit_file_size(int unit) {
    Unit* u = find(unit);
    return u ? u->size : -1;
}

}  // namespace rt
