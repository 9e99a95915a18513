// The values a library record may not hold because a house priced or
// calculated with them would be wrong: one rule for every road into a
// library (its text form, its editors).  Each returns why the record is
// refused, or an empty text when it is not.
#pragma once
#include <array>
#include <initializer_list>
#include <string>

#include "records/report_text_doc.h"

class CFuelCostData;
class CWeatherData;
class CCodeLayer;

namespace librules {

// A text of the rules, the text form and the imports in the language the
// library texts were loaded in (text `id` of the library resources; its
// English `english` when they are not loaded), each %s given the next of
// `args`.
std::string RuleText(unsigned id, const char* english, std::initializer_list<std::string> args = {});

// A rate's fuel is one of the library's five; its unit is one its fuel is
// sold in; its minimum charge and quantity and its blocks' limits and
// prices are not negative.
std::string FuelRateProblem(const CFuelCostData& rate);
// A city's heating degree-days are not negative.
std::string WeatherRecordProblem(CWeatherData& record);
// A layer's thickness and thermal resistances are not negative.
std::string CodeLayerProblem(const CCodeLayer& layer);
// The characters a standard code of an above-grade type starts with, which
// name its kind: "1" a wall or header (types 2, 19), "2" a ceiling (1, 14),
// "34" a floor (5); empty for the other types (windows, lintels and
// foundations have codes of their own forms).
std::string StandardCodeStarts(int codeType);
// A code's standard code, when it has one, is of its type's kind.
std::string StandardCodeProblem(int codeType, const std::string& standardCode);

// The report-text library's lists of chosen texts: the key each has in the
// text form and the document's list.
struct ReportTextList {
    const char* key;
    CUIntArray CReportTextDoc::*ids;
};
const std::array<ReportTextList, 4>& ReportTextLists();
// No two texts of the library have one id, and every text a list names
// (9999 none) is one the library holds (a deleted text is not stored);
// `list`, when given, receives the index in ReportTextLists of the list
// that names a missing one (-1 for a text held twice).
std::string ReportTextProblem(const CReportTextDoc& doc, int* list = nullptr);

}  // namespace librules
