#include "test_common.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "rt/fill.h"

namespace {

constexpr std::size_t kPage = 4096;
constexpr std::size_t kPages = 16;

// Zero-filled and initialised program data, as the core's blocks are.
alignas(4096) unsigned char zero_filled[kPages * kPage];
struct Blanks {
    unsigned char bytes[kPages * kPage];
};
constexpr Blanks blank_bytes() {
    Blanks b{};
    for (auto& c : b.bytes) c = ' ';
    return b;
}
alignas(4096) Blanks initialised = blank_bytes();

// Whether the page at `p` has memory of its own (or is swapped out).
bool page_taken(const void* p) {
    const int fd = ::open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return true;
    std::uint64_t entry = 0;
    const auto at = reinterpret_cast<std::uintptr_t>(p) / kPage * sizeof entry;
    const bool ok = ::pread(fd, &entry, sizeof entry, static_cast<off_t>(at)) == sizeof entry;
    ::close(fd);
    return !ok || (entry & (std::uint64_t(3) << 62)) != 0;
}

bool all_are(const unsigned char* p, std::size_t n, unsigned char v) {
    for (std::size_t k = 0; k < n; ++k)
        if (p[k] != v) return false;
    return true;
}

}  // namespace

// Every byte is set whatever the stretch: program data written here and
// there or never touched, heap memory, stretches starting and ending inside
// pages; pages never touched that already read as the filling keep no
// memory of their own.
TEST(FillBytes, SetsEveryByteAndLeavesUntouchedPagesAlone) {
    if (::sysconf(_SC_PAGESIZE) != static_cast<long>(kPage)) GTEST_SKIP() << "other page size";
    // Written on pages 2 and 9, then cleared from byte 100 of page 0.
    zero_filled[2 * kPage + 5] = 1;
    zero_filled[9 * kPage + kPage - 1] = 2;
    zero_filled[50] = 3;
    std::vector<std::size_t> untouched;
    for (std::size_t pg = 3; pg < kPages - 1; ++pg)
        if (pg != 9 && !page_taken(zero_filled + pg * kPage)) untouched.push_back(pg);
    rt::fill_bytes(zero_filled + 100, sizeof zero_filled - 200, 0);
    // (Looked at before the bytes are read: reading maps a page too.)
    EXPECT_FALSE(untouched.empty());
    for (std::size_t pg : untouched) EXPECT_FALSE(page_taken(zero_filled + pg * kPage)) << pg;
    EXPECT_EQ(zero_filled[50], 3);  // before the stretch: left as it was
    EXPECT_TRUE(all_are(zero_filled + 100, sizeof zero_filled - 200, 0));

    // Initialised to blanks, two pages written, cleared to blanks and then
    // to zeros.
    initialised.bytes[3 * kPage] = 'x';
    initialised.bytes[7 * kPage + 17] = 'y';
    rt::fill_bytes(initialised.bytes, sizeof initialised.bytes, ' ');
    EXPECT_TRUE(all_are(initialised.bytes, sizeof initialised.bytes, ' '));
    rt::fill_bytes(initialised.bytes + 1, sizeof initialised.bytes - 2, 0);
    EXPECT_EQ(initialised.bytes[0], ' ');
    EXPECT_TRUE(all_are(initialised.bytes + 1, sizeof initialised.bytes - 2, 0));

    std::vector<unsigned char> heap(kPages * kPage + 123, 9);
    rt::fill_bytes(heap.data() + 7, heap.size() - 7, 0);
    EXPECT_EQ(heap[6], 9);
    EXPECT_TRUE(all_are(heap.data() + 7, heap.size() - 7, 0));
    rt::fill_bytes(heap.data(), 10, 'a');  // shorter than a page
    EXPECT_TRUE(all_are(heap.data(), 10, 'a'));
}
