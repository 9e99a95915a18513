#include "rt/std_common.h"

#include "controls/services.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "docview/app.h"
#include "docview/windows.h"
#include "model/units.h"

namespace app {
namespace {

AppServices& defaults() {
    static AppServices s;
    return s;
}

AppServices*& in_force() {
    static AppServices* s = nullptr;
    return s;
}

}  // namespace

// The conversions of the application over the house model's one factor
// table.  The application answers -1 for "no direction" (the table 255) and
// converts nothing outside the table (the table would give 0 and wipe the
// value).
int GetConversionDirection(int from, int to) {
    const int d = ::GetConversionDirection(from, to);
    return d >= 0 && d <= 5 ? d : -1;
}

double UnitFactor(int q, int d) {
    if (q < 0 || q > 19 || d < 0 || d > 5) return 1.0;
    return ::UnitFactor(q, d);
}

float ConvertUnit(int q, int d, float v) {
    if (q < 0 || q > 19 || d < 0 || d > 5) return v;
    return ::ConvertUnit(static_cast<std::int16_t>(q), static_cast<std::int16_t>(d), v);
}

int ConvertUnitInt(int q, int d, int v) {
    // The value converted as a real, rounded to single precision, then
    // truncated toward zero.  The rounding matters: the constants are single
    // precision (1.8f is 1.79999995), so an exact conversion carried on in
    // extended precision would fall just short of its whole number and
    // truncate one below (10 C would show as 49 F, 254 mm as 9 in).
    const float r = ConvertUnit(q, d, static_cast<float>(v));
    if (!(std::fabs(r) < 2147483520.0f)) return r < 0 ? -2147483647 : 2147483647;
    return static_cast<int>(r);
}

std::vector<std::pair<std::string, SelectionReader>>& readers() {
    static std::vector<std::pair<std::string, SelectionReader>> r;
    return r;
}

void set_selection_reader(const std::string& kind, SelectionReader reader) {
    auto& all = readers();
    for (auto it = all.begin(); it != all.end(); ++it)
        if (it->first == kind) {
            all.erase(it);
            break;
        }
    if (reader) all.emplace_back(kind, std::move(reader));
}
void reset_selection_readers() { readers().clear(); }

dv::CDocument* ActiveDocument() {
    dv::CWinApp* a = dv::AfxGetApp();
    auto* main = a ? dynamic_cast<dv::CFrameWnd*>(a->m_pMainWnd) : nullptr;
    if (!main) return nullptr;
    dv::CFrameWnd* frame = main->GetActiveFrame();
    return frame ? frame->GetActiveDocument() : nullptr;
}

namespace {
SelectedRecord selection() {
    SelectedRecord s;
    dv::CDocument* doc = ActiveDocument();
    if (!doc) return s;
    for (const auto& r : readers()) {
        SelectedRecord got;
        if (r.second(*doc, got)) return got;
    }
    return s;
}
}  // namespace

void* AppServices::GetSelectedData() const { return selection().data; }
void* AppServices::GetSelectedParentData() const { return selection().parent; }
int AppServices::GetSelectedObjectKey() const { return selection().key; }
int AppServices::DocumentUnits() const { return selection().units; }

AppServices& services() { return in_force() ? *in_force() : defaults(); }

AppServices* set_services(AppServices* s) {
    AppServices* prev = in_force();
    in_force() = s;
    return prev;
}

void reset_services() { defaults().m_bRangeWarning = 0; }

}  // namespace app
