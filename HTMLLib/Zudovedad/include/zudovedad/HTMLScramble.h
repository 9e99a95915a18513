// CHTMLScramble: reads template files kept scrambled, so that a template
// shipped that way cannot be edited as plain text.  The format is a
// 6-byte mark "RVSCR1" followed by the template's bytes, each combined
// (exclusive or) with a key stream drawn from the template index; the same
// operation scrambles and unscrambles.
#pragma once
#include <string>
#include <string_view>

class CHTMLScramble {
public:
    static constexpr std::string_view Mark = "RVSCR1";
    // The plain text of the scrambled template at path, or "" when the file
    // cannot be read or is not a scrambled template of that index form.
    void ReadTemplate(const char* path, std::string& text, int index);
    // The scrambled form of a template (mark included), for writing one.
    static std::string Scramble(std::string_view plain, int index);

private:
    static void Apply(std::string& bytes, int index);
};
