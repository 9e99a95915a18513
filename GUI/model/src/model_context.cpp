#include "model/model_context.h"

#include <ctime>

namespace {
ModelContext& ctx() {
    static ModelContext c;
    return c;
}
}  // namespace

ModelContext& GetModelContext() { return ctx(); }
void SetModelContext(ModelContext c) { ctx() = std::move(c); }
void ResetModelContext() { ctx() = ModelContext{}; }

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
