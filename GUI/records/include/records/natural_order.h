// The order names are listed in: runs of digits compare by their value,
// letters without case ("wall 2" before "Wall 10", "attic R40" before
// "Basement R12").  The code library's tree and every sorted list of names
// use this one key.
#pragma once
#include <string>

namespace app {

class NaturalOrderKey {
public:
    explicit NaturalOrderKey(std::string text) : text_(std::move(text)) {}
    virtual ~NaturalOrderKey() = default;
    bool operator<(const NaturalOrderKey& o) const { return Compare(text_, o.text_) < 0; }
    const std::string& Text() const { return text_; }
    // -1, 0 or 1: digit runs compare by value, letters without case.
    static int Compare(const char* a, const char* b);
    static int Compare(const std::string& a, const std::string& b) { return Compare(a.c_str(), b.c_str()); }

private:
    std::string text_;
};

}  // namespace app
