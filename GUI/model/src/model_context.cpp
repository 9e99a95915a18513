/*
 * Holds the process-wide settings the model reads: the context with its active document and
 * optional hooks, the default weather step and the string table. Text and date requests try the
 * context's hook first and otherwise use a built-in source. None of this state is locked here.
 */
#include "rt/std_common.h"

#include "model/model_context.h"

#include <ctime>
#include <string>
#include <vector>

namespace {
// Being a function static, the context is built at first use, so code running during static
// initialisation can use it.
ModelContext& ctx() {
    static ModelContext c;
    return c;
}
}  // namespace

ModelContext& GetModelContext() { return ctx(); }
void SetModelContext(ModelContext c) { ctx() = std::move(c); }
void ResetModelContext() { ctx() = ModelContext{}; }

namespace {
std::function<DefaultWeather()>& default_weather_step() {
    static std::function<DefaultWeather()> step;
    return step;
}
}  // namespace

void set_default_weather_step(std::function<DefaultWeather()> step) { default_weather_step() = std::move(step); }
void reset_default_weather_step() { default_weather_step() = nullptr; }
DefaultWeather DefaultWeatherOfNewHouse() {
    // Without a step set, a new house gets a value-initialised DefaultWeather.
    return default_weather_step() ? default_weather_step()() : DefaultWeather{};
}

CStringResources& ModelStrings() {
    static CStringResources r;
    return r;
}

CString TodayText() {
    if (ctx().today) return ctx().today();
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y/%m/%d", &tm);
    return CString(buf);
}

CString LoadResourceString(unsigned id) {
    if (ctx().loadString) return ctx().loadString(id);
    return ModelStrings().Get(id);
}

IHouseDocument* ActiveHouseDocument() { return ctx().activeDocument; }

// Empty parts are kept so positions stay aligned: "a;;b" gives three parts, and an empty text
// gives one empty part.
std::vector<CString> SplitList(const CString& s) {
    std::vector<CString> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t cut = s.find(';', start);
        parts.emplace_back(s.substr(start, cut == std::string::npos ? std::string::npos : cut - start));
        if (cut == std::string::npos) break;
        start = cut + 1;
    }
    return parts;
}

// Pairs two lists by position: with keys "1; 3" and texts "A;B", number 3 gives "B". An unknown
// number gives an empty text.
CString GetListText(unsigned textsId, unsigned keysId, int number) {
    const std::vector<CString> texts = SplitList(LoadResourceString(textsId));
    const std::vector<CString> keys = SplitList(LoadResourceString(keysId));
    const CString wanted = std::to_string(number);
    for (std::size_t i = 0; i < keys.size() && i < texts.size(); ++i) {
        // Trim changes the string, hence the copy.
        CString key = keys[i];
        if (key.Trim() == wanted) return texts[i];
    }
    return CString();
}
