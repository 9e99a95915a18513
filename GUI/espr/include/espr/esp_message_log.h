// The exporter's list of findings for the user, shown in the application's
// shared pre-check dialog with "ESP-R: " before its caption.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace espr {

// The template of the shared pre-check dialog.
inline constexpr unsigned kPrecheckTemplate = 425;

// What the exporter uses of the shared pre-check dialog.
class IPrecheckDialog {
public:
    virtual ~IPrecheckDialog() = default;
    virtual std::string GetCaption() const = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    virtual void AddMessage(const std::string& text, bool upgrade) = 0;
};

// The shared dialog, created on first use (CPrecheckDlg::GetInstance of
// the application).  The application installs its own; until then a
// headless stand-in (below) serves.
using PrecheckDialogGetter = std::function<IPrecheckDialog*()>;
void set_precheck_dialog(PrecheckDialogGetter getter);

// The stand-in: caption (the template's, "Pre-check" without one) and
// message lines held in memory.
class PrecheckStandIn : public IPrecheckDialog {
public:
    std::string caption = "Pre-check";
    std::vector<std::string> lines;
    std::string GetCaption() const override { return caption; }
    void SetCaption(const std::string& c) override { caption = c; }
    void AddMessage(const std::string& text, bool upgrade) override {
        lines.push_back(upgrade ? text + " (Upgrade)" : text);
    }
};
// The stand-in in use, or none when it has not been created (tests).
PrecheckStandIn* precheck_stand_in();
// Forgets the stand-in (as closing the dialog does).
void reset_precheck_stand_in();

class EspMessageLog {
public:
    static EspMessageLog& Instance();
    static EspMessageLog& SetCode(int code);
    static void Add(const std::string& text);
    static void Post(const char* text);
    static void Clear();
    static void Show();

    int code = 0;
    std::vector<std::string> messages;

private:
    EspMessageLog() = default;
};

// A finding of the exporter (texts 33200 on): text id of the language in
// force with "%1" to "%9" replaced by `values`; without the resources, the
// number and the values, so the finding still shows what it is about.
std::string EsprText(unsigned id, const std::vector<std::string>& values);
// A value of a finding, as printf writes it with `format` (one double),
// with a decimal comma in French.
std::string EsprNumber(const char* format, double value);
// The finding posted to the message log (EspMessageLog::Add).
void EsprPost(unsigned id, const std::vector<std::string>& values = {});

}  // namespace espr
