// A strict reader of separated-value files (RFC 4180, with the file's own
// separator), for the tests of the files the program writes for other
// programs to read.
#pragma once
#include <string>
#include <vector>

namespace coretest {

using Records = std::vector<std::vector<std::string>>;

// Reads `text` under the strict rules of RFC 4180 with `sep` between
// fields: a quoted field may hold separators, CR, LF and doubled quotes and
// ends at its closing quote; an unquoted field holds no quote, CR or LF;
// every record ends in CR LF, the last one too (unless `last_end` is false:
// then the text is one record without its line end).  False, with the
// place in `why`, when the text breaks a rule.
inline bool read_strict(const std::string& text, char sep, Records& out, std::string& why, bool last_end = true) {
    out.clear();
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n || (!last_end && out.empty())) {
        std::vector<std::string> record;
        for (;;) {
            std::string f;
            if (i < n && text[i] == '"') {
                ++i;
                for (;;) {
                    if (i >= n) {
                        why = "a quoted field runs to the end";
                        return false;
                    }
                    if (text[i] == '"') {
                        if (i + 1 < n && text[i + 1] == '"') {
                            f += '"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    f += text[i++];
                }
            } else {
                while (i < n && text[i] != sep && text[i] != '\r') {
                    if (text[i] == '"' || text[i] == '\n') {
                        why = "a bare quote or line end at byte " + std::to_string(i);
                        return false;
                    }
                    f += text[i++];
                }
            }
            record.push_back(f);
            if (i < n && text[i] == sep) {
                ++i;
                continue;
            }
            if (!last_end && i == n) break;
            if (i + 1 < n && text[i] == '\r' && text[i + 1] == '\n') {
                i += 2;
                break;
            }
            why = "record " + std::to_string(out.size() + 1) + " does not end in CR LF at byte " + std::to_string(i);
            return false;
        }
        out.push_back(record);
        if (!last_end && i == n) break;
    }
    return true;
}

}  // namespace coretest
