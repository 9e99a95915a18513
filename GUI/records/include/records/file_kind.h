// What a file of the program is, by its first bytes rather than its name:
// a reader given a file of another kind (a house where a library is asked
// for, a library where a house template is) says what the file is instead
// of taking its first number for a version it does not read.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace filekind {

enum class Kind {
    unknown,        // none of the kinds below (junk, or an empty file)
    house,          // a house file (.hse)
    houseTemplate,  // a house template (.htp)
    houseData,      // a house data file (.hdf)
    code,           // a construction code library (.cod)
    weather,        // a weather library (.wea)
    fuel,           // a fuel-cost library (.flc)
    reportText,     // a report-text library (.rpl)
    text,           // a text file (a fuel cost file .CST among them)
};

// The kind of a file by its first bytes (the first 64 are enough).
Kind KindOfBytes(const std::vector<std::uint8_t>& bytes);
// The kind of the file at `path` by its first bytes; unknown when it
// cannot be read.
Kind KindOfFile(const std::string& path);
// The version an archive starts with (its first 4 bytes as a real), 0 when
// they are no version any file of the program has had: an archive of an
// older layout has no class records to tell its kind by.
float ArchiveVersion(const std::vector<std::uint8_t>& bytes);

}  // namespace filekind
