#include "rt/std_common.h"

#include "qor/report/readable.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace qor {
namespace {

// Characters, not bytes, of a UTF-8 text (the underline of a heading is as
// long as the heading reads).
std::size_t characters(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::string trim_right(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.pop_back();
    return s;
}

// A unit label printed in a field of fixed width ("(MJ      )") reads
// "(MJ)": the blanks move after the closing parenthesis, so that the
// columns after it stay where they were.
std::string close_unit_labels(const std::string& line) {
    std::string out;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t open = line.find('(', at);
        if (open == std::string::npos) break;
        const std::size_t close = line.find_first_of("()", open + 1);
        out.append(line, at, open + 1 - at);
        at = open + 1;
        if (close == std::string::npos || line[close] != ')' || close - open > 24) continue;
        const std::string inside = line.substr(open + 1, close - open - 1);
        std::size_t used = inside.size();
        while (used > 0 && inside[used - 1] == ' ') --used;
        // A label (not blank, no run of blanks inside) with blanks after it.
        if (used == 0 || used == inside.size() || inside[0] == ' ' || inside.find("  ") < used) continue;
        out.append(inside, 0, used);
        out += ')';
        out.append(inside.size() - used, ' ');
        at = close + 1;
    }
    out.append(line, std::min(at, line.size()), std::string::npos);
    return out;
}

}  // namespace

std::string readable_report(const std::string& marked) {
    std::vector<std::string> in;
    std::size_t at = 0;
    while (at < marked.size()) {
        std::size_t end = marked.find('\n', at);
        if (end == std::string::npos) end = marked.size();
        in.push_back(marked.substr(at, end - at));
        at = end + 1;
    }
    std::string out;
    bool last_blank = true;
    auto put = [&](const std::string& line) {
        const std::string t = trim_right(close_unit_labels(line));
        if (t.empty() && last_blank) return;  // never two empty lines in a row
        out += t;
        out += '\n';
        last_blank = t.empty();
    };
    for (const std::string& raw : in) {
        const std::string line = trim_right(raw);
        if (line.empty()) {
            put("");
            continue;
        }
        const char marker = line[0];
        if (marker == ' ') {
            put(line.substr(1));
        } else if (marker == 'p') {
            put("");
            put(line.substr(1));
        } else if (marker == 's') {
            std::string title = line.substr(1);
            const std::size_t first = title.find_first_not_of(' ');
            title = first == std::string::npos ? std::string() : title.substr(first);
            put("");
            put(title);
            bool heading = !title.empty();
            for (char c : title)
                if (c >= 'a' && c <= 'z') heading = false;
            if (heading) put(std::string(characters(title), '='));
        } else {
            // A line written without its marker column is kept whole.
            put(line);
        }
    }
    while (out.size() >= 2 && out[out.size() - 1] == '\n' && out[out.size() - 2] == '\n') out.pop_back();
    return out;
}

}  // namespace qor
