// Numbered string resources of the main program, one table per language.
//
// Source form (UTF-8), read by the framework's one resource reader
// (docview/resources.h), which also holds dialogs, menus and the like:
//     # comment
//     @text 2421  note on where the text is shown
//     |Temperatures
// A number is defined once; the text is everything after the "|".
#pragma once
#include <map>
#include <string>

#include "classlib/cstring.h"

class CStringResources {
public:
    // Reads a table; false with a message naming the file and line when the
    // file is missing or malformed (the table is then left unchanged).
    bool LoadFile(const std::string& path, std::string* error = nullptr);
    bool LoadText(const std::string& text, std::string* error = nullptr);
    // The text of a number, or an empty text when the table has none.
    CString Get(unsigned id) const;
    bool Has(unsigned id) const { return texts_.count(id) != 0; }
    const std::map<unsigned, CString>& All() const { return texts_; }
    void Clear() { texts_.clear(); }

private:
    std::map<unsigned, CString> texts_;
};
