// Fixed-width, blank-padded texts with no terminator: the character fields
// of the core's blocks and the text arguments of its routines.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace rt {

// Used length of a blank-padded field: position of the last non-blank.
inline int len_trim(std::string_view s) {
    std::size_t n = s.size();
    while (n > 0 && s[n - 1] == ' ') --n;
    return int(n);
}

// Copy src into a field of width n: truncate, or pad with blanks.  The
// source may be part of the field itself (t = t.sub(3, 8) shifts a text).
inline void assign_field(char* dst, std::size_t n, std::string_view src) {
    const std::size_t k = std::min(n, src.size());
    if (k) std::memmove(dst, src.data(), k);  // an empty view may have no data
    std::memset(dst + k, ' ', n - k);
}

// Compare two texts as fixed-width fields: the shorter one counts as if
// padded with blanks.
inline int compare_fields(std::string_view a, std::string_view b) {
    const std::size_t n = std::max(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char ca = i < a.size() ? (unsigned char)a[i] : ' ';
        const unsigned char cb = i < b.size() ? (unsigned char)b[i] : ' ';
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    return 0;
}
inline bool fields_equal(std::string_view a, std::string_view b) { return compare_fields(a, b) == 0; }

template <std::size_t N>
struct FText {
    static_assert(N > 0);
    static constexpr std::size_t width = N;
    char c[N];

    FText& operator=(std::string_view s) {
        assign_field(c, N, s);
        return *this;
    }
    template <std::size_t M>
    FText& operator=(const FText<M>& o) {
        assign_field(c, N, o.view());
        return *this;
    }
    static FText of(std::string_view s) {
        FText t;
        t = s;
        return t;
    }
    void blank() { std::memset(c, ' ', N); }

    std::string_view view() const { return std::string_view(c, N); }
    operator std::string_view() const { return view(); }
    std::string str() const { return std::string(c, N); }
    // Text without trailing blanks.
    std::string trimmed() const { return std::string(c, std::size_t(len_trim(view()))); }
    int used() const { return len_trim(view()); }
    bool is_blank() const { return used() == 0; }

    char& operator[](std::size_t i) { return c[i]; }              // 0-based
    const char& operator[](std::size_t i) const { return c[i]; }
    // 1-based character position, as substring (k:k).
    char& at1(std::size_t k) { return c[k - 1]; }
    // Substring (a:b), 1-based inclusive, clamped to the field.
    std::string_view sub(std::size_t a, std::size_t b) const {
        if (a < 1) a = 1;
        if (b > N) b = N;
        if (a > b) return {};
        return std::string_view(c + a - 1, b - a + 1);
    }
    // Assign into substring (a:b) with blank padding inside it.
    void set_sub(std::size_t a, std::size_t b, std::string_view s) {
        if (a < 1) a = 1;
        if (b > N) b = N;
        if (a > b) return;
        assign_field(c + a - 1, b - a + 1, s);
    }
    char* data() { return c; }
    const char* data() const { return c; }
    static constexpr std::size_t size() { return N; }

    friend bool operator==(const FText& a, std::string_view b) { return fields_equal(a.view(), b); }
    template <std::size_t M>
    friend bool operator==(const FText& a, const FText<M>& b) { return fields_equal(a.view(), b.view()); }
    friend bool operator<(const FText& a, std::string_view b) { return compare_fields(a.view(), b) < 0; }
};

// A non-owning reference to a text argument: address and length, as the
// core's routines receive their text arguments.
struct TextRef {
    char* p;
    std::size_t n;
    TextRef(char* p_, std::size_t n_) : p(p_), n(n_) {}
    template <std::size_t N>
    TextRef(FText<N>& t) : p(t.c), n(N) {}
    std::string_view view() const { return std::string_view(p, n); }
    void operator=(std::string_view s) const { assign_field(p, n, s); }
    int used() const { return len_trim(view()); }
    std::string trimmed() const { return std::string(p, std::size_t(used())); }
};

}  // namespace rt
