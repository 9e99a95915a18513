#include "rt/std_common.h"

#include "classlib/cstring.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <vector>

CString CString::Left(int n) const { return CString(substr(0, static_cast<size_t>(std::max(0, n)))); }

CString CString::Right(int n) const {
    const size_t k = std::min(size(), static_cast<size_t>(std::max(0, n)));
    return CString(substr(size() - k));
}

CString CString::Mid(int first, int n) const {
    const size_t f = std::min(size(), static_cast<size_t>(std::max(0, first)));
    return CString(n < 0 ? substr(f) : substr(f, static_cast<size_t>(n)));
}

int CString::Find(std::string_view what, int start) const {
    if (start < 0 || static_cast<size_t>(start) > size()) return -1;
    const size_t p = find(what, static_cast<size_t>(start));
    return p == npos ? -1 : static_cast<int>(p);
}

CString& CString::TrimRight() {
    const size_t e = find_last_not_of(" \t\r\n");
    erase(e == npos ? 0 : e + 1);
    return *this;
}

CString& CString::TrimLeft() {
    erase(0, std::min(size(), find_first_not_of(" \t\r\n")));
    return *this;
}

void CString::Format(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    va_list ap2;
    va_copy(ap2, ap);
    const int n = std::vsnprintf(nullptr, 0, fmt, ap);
    va_end(ap);
    std::vector<char> buf(static_cast<size_t>(std::max(n, 0)) + 1);
    std::vsnprintf(buf.data(), buf.size(), fmt, ap2);
    va_end(ap2);
    assign(buf.data(), static_cast<size_t>(std::max(n, 0)));
}
