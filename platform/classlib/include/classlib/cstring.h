// Text of the main program: a std::string holding UTF-8, with the few
// operations of the platform's text class that the program uses.  Lengths
// and positions are in bytes.
#pragma once
#include <string>
#include <string_view>

class CString : public std::string {
public:
    CString() = default;
    CString(const char* s) : std::string(s ? s : "") {}
    CString(std::string s) : std::string(std::move(s)) {}
    CString(std::string_view s) : std::string(s) {}

    int GetLength() const { return static_cast<int>(size()); }
    bool IsEmpty() const { return empty(); }
    void Empty() { clear(); }
    const char* GetString() const { return c_str(); }

    CString Left(int n) const;
    CString Right(int n) const;
    CString Mid(int first, int n = -1) const;
    // Index of the first occurrence, or -1.
    int Find(std::string_view what, int start = 0) const;
    CString& TrimRight();
    CString& TrimLeft();
    CString& Trim() { return TrimRight().TrimLeft(); }
    // Byte-wise comparison: negative, 0 or positive.
    int Compare(std::string_view other) const { return std::string_view(*this).compare(other); }
    // Replaces the text with the printf-style formatting of the arguments.
    void Format(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
};
