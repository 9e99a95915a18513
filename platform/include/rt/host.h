// Host services: every message box and alert of the program goes through
// one replaceable handler.  The console handler prints and takes the
// default answer; tests install a scripted handler that records the texts
// and answers from a queue.  Nothing here ends the process.
#pragma once
#include <deque>
#include <string>
#include <vector>

namespace host {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class Icon { None, Information, Warning, Error, Question, Exclamation };
// Answers, numbered as the platform's message-box results.
enum Answer : int { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };

struct Message {
    std::string text, caption;
    Buttons buttons;
    Icon icon;
};

class MessageHandler {
public:
    virtual ~MessageHandler() = default;
    virtual int message_box(const Message& m) = 0;
    virtual void beep() {}
    // Hand a file or address to the desktop to open; false when not done.
    virtual bool open_document(const std::string&) { return false; }
};

// The default answer of a box: the first button (OK, Yes, Retry, Abort).
int default_answer(Buttons b);

class ConsoleHandler : public MessageHandler {
public:
    int message_box(const Message& m) override;
};

class ScriptedHandler : public MessageHandler {
public:
    std::deque<int> answers;          // consumed in order; empty -> default answer
    std::vector<Message> shown;       // every box shown
    int beeps = 0;
    std::vector<std::string> opened;
    int message_box(const Message& m) override;
    void beep() override { ++beeps; }
    bool open_document(const std::string& f) override {
        opened.push_back(f);
        return true;
    }
};

// The handler in force (the console handler unless replaced).
MessageHandler& handler();
// Install a handler; nullptr restores the console handler.  Returns the
// previous one.
MessageHandler* set_handler(MessageHandler* h);

int message_box(const std::string& text, const std::string& caption, Buttons b = Buttons::Ok,
                Icon i = Icon::Warning);

// Installs a scripted handler for the lifetime of the object (tests).
class ScopedScript {
public:
    ScriptedHandler h;
    ScopedScript() { prev_ = set_handler(&h); }
    ~ScopedScript() { set_handler(prev_); }
    ScopedScript(const ScopedScript&) = delete;
    ScopedScript& operator=(const ScopedScript&) = delete;

private:
    MessageHandler* prev_;
};

}  // namespace host
