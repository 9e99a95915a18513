// The readable text form of the four libraries: one record a line, fields
// separated by tabs (a tab, line break or backslash inside a text is
// written \t, \n, \\).  Values are those the library holds, in its units.
// Reading the text a library gives builds the same library again.
#pragma once
#include <memory>
#include <string>

#include "records/code_doc.h"
#include "records/fuel_doc.h"
#include "records/report_text_doc.h"
#include "records/weather_doc.h"

namespace libtext {

enum class Kind { unknown, code, weather, fuel, reportText };

// By the file name's extension (".cod", ".wea", ".flc", ".rpl", any case).
Kind KindOfPath(const std::string& path);
// By the first line of a text form.
Kind KindOfText(const std::string& text);

std::string ToText(const CCodeEditDoc& doc);
std::string ToText(const CWeatherDoc& doc);
std::string ToText(const CFuelCostDoc& doc);
std::string ToText(const CReportTextDoc& doc);
// Any of the four.
std::string ToText(const CLibraryDocument& doc);

// A new document of the text's kind, filled from the text; null with the
// reason (and the line) when the text is not a complete library.
std::unique_ptr<CLibraryDocument> FromText(const std::string& text, std::string& why);
// A new, empty document of a kind.
std::unique_ptr<CLibraryDocument> NewDocument(Kind kind);

// The shortest decimal form that reads back as the same float.
std::string FloatText(float v);

}  // namespace libtext
