#include "records/library_rules.h"

#include <set>

#include "qor/econ.h"
#include "records/code_records.h"
#include "records/fuel_doc.h"
#include "records/report_text_doc.h"
#include "records/text_form.h"
#include "records/weather_doc.h"

namespace librules {

std::string FuelRateProblem(const CFuelCostData& r) {
    // The library's fuel types count from 0, the core's from 1.
    const int units = qor::fuel_unit_count(r.fuelType + 1);
    if (r.units < 1 || r.units > units)
        return "unit " + std::to_string(r.units) + " is not one the fuel is sold in (1 to " + std::to_string(units) +
               ")";
    if (r.minimumCharge < 0) return "a negative minimum charge (" + libtext::FloatText(r.minimumCharge) + ")";
    if (r.minimumLimit < 0) return "a negative minimum quantity (" + libtext::FloatText(r.minimumLimit) + ")";
    for (int b = 0; b < 4; ++b) {
        if (r.blockPrice[b] < 0)
            return "block " + std::to_string(b + 1) + " has a negative price (" + libtext::FloatText(r.blockPrice[b]) +
                   ")";
        if (r.blockLimit[b] < 0)
            return "block " + std::to_string(b + 1) + " has a negative limit (" + libtext::FloatText(r.blockLimit[b]) +
                   ")";
    }
    return {};
}

std::string WeatherRecordProblem(CWeatherData& w) {
    if (w.Station(2) < 0) return "negative heating degree-days (" + libtext::FloatText(w.Station(2)) + ")";
    return {};
}

std::string CodeLayerProblem(const CCodeLayer& l) {
    const float res[3] = {l.m_res1, l.m_res2, l.m_res3};
    for (int k = 0; k < 3; ++k)
        if (res[k] < 0)
            return "a negative resistance res" + std::to_string(k + 1) + " (" + libtext::FloatText(res[k]) + ")";
    return {};
}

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
    if (starts.empty() || code.empty() || starts.find(code[0]) != std::string::npos) return {};
    std::string first;
    for (char c : starts) first += (first.empty() ? "" : "/") + std::string(1, c);
    return code + " is no standard code of type " + std::to_string(codeType) + ": a code of that type starts with " +
           first;
}

const std::array<ReportTextList, 4>& ReportTextLists() {
    static const std::array<ReportTextList, 4> lists = {{{"choices", &CReportTextDoc::choices},
                                                         {"recommendations", &CReportTextDoc::recommendations},
                                                         {"comments", &CReportTextDoc::comments},
                                                         {"upgrades", &CReportTextDoc::upgradeTexts}}};
    return lists;
}

std::string ReportTextProblem(const CReportTextDoc& doc, int* list) {
    std::set<std::int32_t> held;
    for (int i = 0; i < doc.records.GetSize(); ++i)
        if (!doc.records.GetAt(i)->deleted) held.insert(doc.records.GetAt(i)->id);
    const auto& lists = ReportTextLists();
    for (int n = 0; n < int(lists.size()); ++n) {
        const CUIntArray& ids = doc.*lists[n].ids;
        for (int k = 0; k < ids.GetSize(); ++k) {
            const std::uint32_t id = ids.GetAt(k);
            if (id == CReportTextDoc::kNone || held.count(std::int32_t(id))) continue;
            if (list) *list = n;
            return std::string("\"") + lists[n].key + "\" names the text " + std::to_string(id) +
                   ", which the library does not hold";
        }
    }
    return {};
}

}  // namespace librules
