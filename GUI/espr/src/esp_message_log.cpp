#include "rt/std_common.h"

#include "espr/esp_message_log.h"
#include "docview/format.h"

#include <cstdio>
#include <memory>

#include "docview/resources.h"

namespace espr {

namespace {
std::unique_ptr<PrecheckStandIn>& stand_in() {
    static std::unique_ptr<PrecheckStandIn> d;
    return d;
}
PrecheckDialogGetter& getter() {
    static PrecheckDialogGetter g;
    return g;
}
IPrecheckDialog* get_dialog() {
    if (getter()) return getter()();
    if (!stand_in()) {
        stand_in() = std::make_unique<PrecheckStandIn>();
        // The caption of the pre-check dialog's template when it is loaded.
        if (const dv::DialogTemplate* t = dv::find_dialog(kPrecheckTemplate); t && !t->caption.empty())
            stand_in()->caption = t->caption;
    }
    return stand_in().get();
}
}  // namespace

void set_precheck_dialog(PrecheckDialogGetter g) { getter() = std::move(g); }
PrecheckStandIn* precheck_stand_in() { return stand_in().get(); }
void reset_precheck_stand_in() { stand_in().reset(); }

EspMessageLog& EspMessageLog::Instance() {
    static EspMessageLog log;
    return log;
}

EspMessageLog& EspMessageLog::SetCode(int c) {
    Instance().code = c;
    return Instance();
}

void EspMessageLog::Add(const std::string& text) { Instance().messages.push_back(text); }
void EspMessageLog::Post(const char* text) { Add(text ? text : ""); }
void EspMessageLog::Clear() { Instance().messages.clear(); }

std::string EsprText(unsigned id, const std::vector<std::string>& values) {
    bool found = false;
    const std::string t = dv::load_string(id, &found);
    if (found && !t.empty()) return dv::fill_values(t, values);
    // A missing or empty resource still leaves a trace: id 33224 with the values a and b gives
    // "[ESP-r text 33224] a; b".
    std::string out = "[ESP-r text " + std::to_string(id) + "]";
    for (std::size_t k = 0; k < values.size(); ++k) out += (k ? "; " : " ") + values[k];
    return out;
}

std::string EsprNumber(const char* format, double value) { return dv::number_text(format, value); }

void EsprPost(unsigned id, const std::vector<std::string>& values) { EspMessageLog::Add(EsprText(id, values)); }

void EspMessageLog::Show() {
    EspMessageLog& log = Instance();
    if (log.messages.empty()) return;
    IPrecheckDialog* dlg = get_dialog();
    if (!dlg) return;
    // The exporter's mark goes before the caption once, however many lists
    // the dialog shows.
    const std::string mark = "ESP-R: ", caption = dlg->GetCaption();
    if (caption.compare(0, mark.size(), mark) != 0) dlg->SetCaption(mark + caption);
    for (const std::string& m : log.messages) dlg->AddMessage(m, false);
}

}  // namespace espr
