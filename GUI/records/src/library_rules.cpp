/*
 * Checks library records and words what is wrong with them; an empty result means no problem was
 * found. The text reader runs these checks on what it reads, and the report-text document runs
 * ReportTextProblem before a save, so both refuse the same contents with the same words. Each
 * check stops at the first problem it meets. The texts come from the libraries' string table, with
 * the English at the call as fallback.
 */
#include "rt/std_common.h"

#include "records/library_rules.h"

#include <set>

#include "qor/econ.h"
#include "records/code_records.h"
#include "records/library_doc.h"
#include "records/fuel_doc.h"
#include "records/report_text_doc.h"
#include "records/text_form.h"
#include "records/weather_doc.h"

namespace librules {

// The arguments fill the "%s" marks from left to right, so a translated text must keep them in the
// order of the English one.
std::string RuleText(unsigned id, const char* english, std::initializer_list<std::string> args) {
    const CString t = LibraryStrings().Has(id) ? LibraryStrings().Get(id) : CString(english);
    return FillTexts(t, args);
}

std::string FuelRateProblem(const CFuelCostData& r) {
    // The library's fuel types count from 0, the core's from 1.
    if (r.fuelType < 0 || r.fuelType > 4)
        return RuleText(3088, "fuel %s is not one of the fuels 1 to 5", {std::to_string(r.fuelType + 1)});
    // The range check above has to come first, as the count is asked only for fuels 1 to 5. Units
    // count from 1, so 0 is refused.
    const int units = qor::fuel_unit_count(r.fuelType + 1);
    if (r.units < 1 || r.units > units)
        return RuleText(3050, "unit %s is not one the fuel is sold in (1 to %s)",
                        {std::to_string(r.units), std::to_string(units)});
    using libtext::FloatText;
    if (r.minimumCharge < 0) return RuleText(3051, "a negative minimum charge (%s)", {FloatText(r.minimumCharge)});
    if (r.minimumLimit < 0) return RuleText(3052, "a negative minimum quantity (%s)", {FloatText(r.minimumLimit)});
    for (int b = 0; b < 4; ++b) {
        if (r.blockPrice[b] < 0)
            return RuleText(3053, "block %s has a negative price (%s)",
                            {std::to_string(b + 1), FloatText(r.blockPrice[b])});
        if (r.blockLimit[b] < 0)
            return RuleText(3054, "block %s has a negative limit (%s)",
                            {std::to_string(b + 1), FloatText(r.blockLimit[b])});
    }
    return {};
}

std::string WeatherRecordProblem(CWeatherData& w) {
    // Only the second station figure is checked; zero passes.
    if (w.Station(2) < 0)
        return RuleText(3055, "negative heating degree-days (%s)", {libtext::FloatText(w.Station(2))});
    return {};
}

std::string CodeLayerProblem(const CCodeLayer& l) {
    if (l.m_thickness < 0) return RuleText(3059, "a negative thickness (%s)", {libtext::FloatText(l.m_thickness)});
    const float res[3] = {l.m_res1, l.m_res2, l.m_res3};
    for (int k = 0; k < 3; ++k)
        if (res[k] < 0)
            return RuleText(3056, "a negative resistance res%s (%s)",
                            {std::to_string(k + 1), libtext::FloatText(res[k])});
    return {};
}

// Each character of the result is one allowed first character, so "34" means a code starting with
// 3 or with 4. An empty result means the type has no such rule.
std::string StandardCodeStarts(int codeType) {
    switch (codeType) {
        case 2: case 19: return "1";
        case 1: case 14: return "2";
        case 5: return "34";
        default: return {};
    }
}

std::string StandardCodeProblem(int codeType, const std::string& code) {
    const std::string starts = StandardCodeStarts(codeType);
    // An empty code passes for every type. For type 5, "27" is refused because 2 is not in "34",
    // and the loop below words the choice as "3/4".
    if (starts.empty() || code.empty() || starts.find(code[0]) != std::string::npos) return {};
    std::string first;
    for (char c : starts) first += (first.empty() ? "" : "/") + std::string(1, c);
    return RuleText(3057, "%s is no standard code of type %s: a code of that type starts with %s",
                    {code, std::to_string(codeType), first});
}

// The order matters: ReportTextProblem returns an index into it, and the text form reads its id
// lines in it. The keys are also the line names that the text form writes.
const std::array<ReportTextList, 4>& ReportTextLists() {
    static const std::array<ReportTextList, 4> lists = {{{"choices", &CReportTextDoc::choices},
                                                         {"recommendations", &CReportTextDoc::recommendations},
                                                         {"comments", &CReportTextDoc::comments},
                                                         {"upgrades", &CReportTextDoc::upgradeTexts}}};
    return lists;
}

// Sets list to the index of the list at fault, or to -1 for an id held twice; it is left alone
// when nothing is wrong, and may be null.
std::string ReportTextProblem(const CReportTextDoc& doc, int* list) {
    std::set<std::int32_t> held;
    for (int i = 0; i < doc.records.GetSize(); ++i)
        if (!doc.records.GetAt(i)->deleted && !held.insert(doc.records.GetAt(i)->id).second) {
            if (list) *list = -1;
            return RuleText(3061, "the text id %s is held twice", {std::to_string(doc.records.GetAt(i)->id)});
        }
    const auto& lists = ReportTextLists();
    for (int n = 0; n < int(lists.size()); ++n) {
        const CUIntArray& ids = doc.*lists[n].ids;
        for (int k = 0; k < ids.GetSize(); ++k) {
            const std::uint32_t id = ids.GetAt(k);
            // kNone marks an empty place in a list and needs no record.
            if (id == CReportTextDoc::kNone || held.count(std::int32_t(id))) continue;
            if (list) *list = n;
            return RuleText(3058, "\"%s\" names the text %s, which the library does not hold",
                            {lists[n].key, std::to_string(id)});
        }
    }
    return {};
}

}  // namespace librules
