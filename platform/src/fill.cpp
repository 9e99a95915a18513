#include "rt/std_common.h"

#include "rt/fill.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <mutex>

// Set by the linker: the end of the program's initialised data and of its
// zero-filled data.
extern "C" char _edata;
extern "C" char _end;

namespace rt {
namespace {

constexpr std::uint64_t kPresent = std::uint64_t(1) << 63;
constexpr std::uint64_t kSwapped = std::uint64_t(1) << 62;

std::uintptr_t page_size() {
    static const std::uintptr_t size = [] {
        const long s = ::sysconf(_SC_PAGESIZE);
        return s > 0 ? static_cast<std::uintptr_t>(s) : std::uintptr_t(4096);
    }();
    return size;
}

// The process's page map (which pages have memory or are swapped out),
// opened once per process; -1 when it cannot be read.
int page_map() {
    static std::mutex guard;
    static int fd = -1;
    static pid_t owner = 0;
    const std::lock_guard<std::mutex> lock(guard);
    const pid_t pid = ::getpid();
    if (owner != pid) {
        // A child of a fork reads its own map, not its parent's.
        if (fd >= 0) ::close(fd);
        fd = ::open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
        owner = pid;
    }
    return fd;
}

// Whether a page holds nothing but `value`: its first byte is the value
// and every byte equals the one before it (the library's comparison, many
// bytes at a time).
bool page_holds(const unsigned char* page, std::size_t size, unsigned char value) {
    return size > 0 && page[0] == value && std::memcmp(page, page + 1, size - 1) == 0;
}

}  // namespace

void fill_bytes(void* p, std::size_t n, unsigned char value) {
    auto* bytes = static_cast<unsigned char*>(p);
    const std::uintptr_t page = page_size();
    const auto begin = reinterpret_cast<std::uintptr_t>(bytes);
    const std::uintptr_t lo = (begin + page - 1) & ~(page - 1);
    const std::uintptr_t hi = (begin + n) & ~(page - 1);
    // The program's data: initialised up to _edata (read from the program
    // file until written), zero-filled from the next page to _end.
    const auto data_end = reinterpret_cast<std::uintptr_t>(&_edata);
    const auto bss_end = reinterpret_cast<std::uintptr_t>(&_end);
    const std::uintptr_t zero_from = (data_end + page - 1) & ~(page - 1);
    const int map = n >= 4 * page && bss_end > data_end ? page_map() : -1;
    if (map < 0 || lo >= hi || hi <= begin || lo > begin + n) {
        std::memset(p, value, n);
        return;
    }
    std::memset(bytes, value, lo - begin);
    std::memset(reinterpret_cast<unsigned char*>(hi), value, begin + n - hi);
    std::uint64_t entries[512];
    for (std::uintptr_t at = lo; at < hi;) {
        const std::size_t want = static_cast<std::size_t>(std::min<std::uintptr_t>((hi - at) / page, 512));
        const off_t where = static_cast<off_t>(at / page * sizeof(std::uint64_t));
        const ssize_t got = ::pread(map, entries, want * sizeof(std::uint64_t), where);
        const std::size_t known = got > 0 ? static_cast<std::size_t>(got) / sizeof(std::uint64_t) : 0;
        if (known == 0) {
            std::memset(reinterpret_cast<unsigned char*>(at), value, hi - at);
            return;
        }
        for (std::size_t k = 0; k < known; ++k, at += page) {
            auto* pg = reinterpret_cast<unsigned char*>(at);
            const bool untouched = (entries[k] & (kPresent | kSwapped)) == 0;
            // A zero-filled page never touched reads as zeros.
            if (untouched && value == 0 && at >= zero_from && at + page <= bss_end) continue;
            // Any other page is read before it is written: a page of the
            // initialised data never written (still the program file's
            // bytes, which cost no memory of its own) or one cleared before
            // and not used since is left as it is.
            if (!page_holds(pg, page, value)) std::memset(pg, value, page);
        }
    }
}

}  // namespace rt
