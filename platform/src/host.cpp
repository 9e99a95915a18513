// Message boxes and other desktop services through one replaceable handler.
#include "rt/std_common.h"

#include "rt/host.h"

#include <atomic>
#include <cstdio>

namespace host {
namespace {

// Built on first use, so a message box asked for during static initialisation still finds a
// handler.
ConsoleHandler& console() {
    static ConsoleHandler h;
    return h;
}

// Holds a plain pointer and owns nothing: a handler must outlive its time as the current one.
std::atomic<MessageHandler*>& current() {
    static std::atomic<MessageHandler*> h{&console()};
    return h;
}

const char* button_names(Buttons b) {
    switch (b) {
        case Buttons::Ok: return "OK";
        case Buttons::OkCancel: return "OK/Cancel";
        case Buttons::YesNo: return "Yes/No";
        case Buttons::YesNoCancel: return "Yes/No/Cancel";
        case Buttons::RetryCancel: return "Retry/Cancel";
        case Buttons::AbortRetryIgnore: return "Abort/Retry/Ignore";
    }
    return "OK";
}

}  // namespace

// Picks the first button of each set, so YesNoCancel gives IDYES and AbortRetryIgnore gives
// IDABORT.
int default_answer(Buttons b) {
    switch (b) {
        case Buttons::Ok:
        case Buttons::OkCancel: return IDOK;
        case Buttons::YesNo:
        case Buttons::YesNoCancel: return IDYES;
        case Buttons::RetryCancel: return IDRETRY;
        case Buttons::AbortRetryIgnore: return IDABORT;
    }
    return IDOK;
}

int ConsoleHandler::message_box(const Message& m) {
    std::fprintf(stderr, "%s: %s [%s]\n", m.caption.c_str(), m.text.c_str(), button_names(m.buttons));
    std::fflush(stderr);
    return default_answer(m.buttons);
}

// Answers are used up front to back, then defaults take over: with only IDNO queued, two YesNo
// boxes return IDNO, then IDYES.
int ScriptedHandler::message_box(const Message& m) {
    shown.push_back(m);
    if (answers.empty()) return default_answer(m.buttons);
    int a = answers.front();
    answers.pop_front();
    return a;
}

MessageHandler& handler() { return *current().load(); }

// Null puts the console handler back. The result is the handler replaced, never null, so a caller
// can restore it later.
MessageHandler* set_handler(MessageHandler* h) {
    return current().exchange(h ? h : &console());
}

int message_box(const std::string& text, const std::string& caption, Buttons b, Icon i) {
    return handler().message_box(Message{text, caption, b, i});
}

}  // namespace host
