// The two dialogs the bridge shows and does not own: the shared pre-check
// dialog (the findings of the pre-calculation check) and the progress
// dialog of the long runs (multi-unit houses, full reports, exports).  The
// bridge reaches them through these interfaces; the house window installs
// its dialogs with set_bridge_dialogs, and until then a recording stand-in
// keeps what was said (tests read it, the command line prints it).
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "classlib/cstring.h"

class IPrecheckDialog {
public:
    virtual ~IPrecheckDialog() = default;
    virtual CString GetTitle() const = 0;
    virtual void SetTitle(const CString& title) = 0;
    // Appends a finding; the dialog marks it " (Upgrade)" when the flag is set.
    virtual void AddMessage(const CString& text, int upgrade) = 0;
};

class IProgressDialog {
public:
    virtual ~IProgressDialog() = default;
    virtual void SetRange(int low, int high) = 0;
    virtual void SetPos(int pos) = 0;
    virtual void SetStatus(const CString& text) = 0;
};

// The recording stand-ins.
class CRecordingPrecheckDialog : public IPrecheckDialog {
public:
    CString GetTitle() const override { return m_title; }
    void SetTitle(const CString& title) override { m_title = title; }
    void AddMessage(const CString& text, int upgrade) override {
        m_messages.push_back(upgrade ? CString(std::string(text) + " (Upgrade)") : text);
    }
    CString m_title = "Pre-calculation check";
    std::vector<CString> m_messages;
};

class CRecordingProgressDialog : public IProgressDialog {
public:
    void SetRange(int low, int high) override { m_low = low, m_high = high; }
    void SetPos(int pos) override { m_positions.push_back(pos); }
    void SetStatus(const CString& text) override { m_status.push_back(text); }
    int m_low = 0, m_high = 0;
    std::vector<int> m_positions;
    std::vector<CString> m_status;
};

struct BridgeDialogs {
    // The one shared pre-check dialog (created on first use).
    std::function<IPrecheckDialog&()> precheck;
    // A new progress dialog over the main window; destroyed by the caller.
    std::function<std::unique_ptr<IProgressDialog>()> progress;
};
void set_bridge_dialogs(BridgeDialogs dialogs);
// Back to the recording stand-ins, emptied (tests).
void reset_bridge_dialogs();
IPrecheckDialog& bridge_precheck_dialog();
std::unique_ptr<IProgressDialog> bridge_progress_dialog();
// The stand-ins themselves (what was recorded while no dialog is installed).
CRecordingPrecheckDialog& recorded_precheck();
CRecordingProgressDialog& recorded_progress();
