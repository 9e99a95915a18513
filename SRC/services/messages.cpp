// Message boxes, alerts, abnormal-end messages and the diagnostics log.
#include "rt/std_common.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "internal.h"
#include "qor/blocks/services_all.h"
#include "qor/run_outcome.h"
#include "qor/services.h"
#include "rt/files.h"
#include "rt/host.h"
#include "rt/paths.h"
#include "rt/units.h"

namespace qor {
using namespace svc;

namespace {

// Shows texts to the user through host::message_box and keeps a diagnostics log on a numbered
// unit. Alerts and abnormal ends take their wording from the loaded language by number, with
// built-in wording where most of those texts are absent. Function-local statics carry the state
// between calls: the abnormal ends, the first write failure and the log. The first WINMSG or
// winmsg_on call decides whether there is a log, and that holds until reset_winmsg.
constexpr const char* kCaption = "RUVOVAR-Core ";
constexpr std::size_t kMaxBox = 1022;
constexpr std::size_t kMaxLogLine = 254;
constexpr int kLogUnit = 49;

// The text a box shows: it ends at a NUL (the box takes a terminated text),
// trailing blanks cut, at most 1022 characters.
std::string box_text(std::string_view text) {
    // The cut at the NUL comes before the trim, so blanks standing before the NUL go too. Without
    // a NUL, find gives npos and substr takes the whole text.
    std::string t = trim_right(text.substr(0, text.find('\0')));
    if (t.size() > kMaxBox) t.resize(kMaxBox);
    return t;
}

}  // namespace

std::string svc::format_line(std::string_view fmt, std::initializer_list<rt::OutItem> items) {
    std::vector<std::string> recs;
    // On failure the values are dropped, whereas fill_numbered appends them to the text.
    if (rt::format_write(fmt, std::span<const rt::OutItem>(items.begin(), items.size()), recs) > 0)
        return trim_right(fmt);
    std::string out;
    for (std::size_t k = 0; k < recs.size(); ++k) {
        if (k) out += '\n';
        out += trim_right(recs[k]);
    }
    return out;
}

std::string fill_numbered(rt::int32 n, std::initializer_list<rt::OutItem> items, std::string_view between,
                          bool trim) {
    // GETSTR leaves the text where reqstr reads it, so the copy is taken before another look-up
    // can replace it.
    GETSTR(n);
    const std::string fmt = reqstr();
    const std::span<const rt::OutItem> span(items.begin(), items.size());
    std::vector<std::string> recs;
    std::string out;
    if (rt::format_write(fmt, span, recs) > 0) {
        // The failed attempt may have left records behind; they must not mix with the
        // list-directed ones. On this path neither between nor trim has an effect.
        recs.clear();
        rt::format_write("*", span, recs);
        out = fmt;
        for (const auto& r : recs) out += r;
        return out;
    }
    for (std::size_t k = 0; k < recs.size(); ++k) {
        if (k) out += between;
        out += trim ? trim_right(recs[k]) : recs[k];
    }
    return out;
}

// ------------------------------------------------------------------ boxes
rt::int32 WINMB(std::string_view text) {
    return host::message_box(box_text(text), kCaption, host::Buttons::Ok, host::Icon::Warning);
}

rt::int32 WINMB2S(std::string_view caption, std::string_view text) {
    // The caption ends at its first NUL (callers mark its end that way).
    const std::size_t nul = caption.find('\0');
    std::string cap = trim_right(caption.substr(0, nul));
    return host::message_box(box_text(text), cap, host::Buttons::Ok, host::Icon::Warning);
}

void WINMBD(std::string_view text) {
    // decide_log sets this switch, so before the first WINMSG or winmsg_on call the test sees
    // whatever value it already held.
    if (DEVICE.LSWTCH(10) != 0) WINMB(text);
}

// The size of style picks the buttons and its sign asks for the reqstr text below the alert. Style
// -10008 gives Yes/No with that text added, and answer is 1 for Yes, -1 for anything else.
void ALERT(const rt::int32& n, const rt::int32& style, rt::int32& answer) {
    const rt::int32 kind = style < 0 ? -style : style;
    host::Buttons buttons = host::Buttons::Ok;
    if (kind == 10008) buttons = host::Buttons::YesNo;
    if (kind == 10046) buttons = host::Buttons::OkCancel;
    if (kind == 18000) buttons = host::Buttons::YesNoCancel;

    std::string text;
    if (auto a = alert_of(n)) {
        text = *a;
    } else {
        text = "Error in ALERT ( ZeMsg " + std::to_string(n) + " )";
        // The answer is still mapped by kind: an OK here gives -1 for 10008 and 18000, but 1 for
        // 10046.
        buttons = host::Buttons::Ok;
    }
    if (style < 0) text += "\n\n" + reqstr();
    const int r = host::message_box(text, kCaption, buttons, host::Icon::Exclamation);
    switch (kind) {
        case 10008: answer = r == host::IDYES ? 1 : -1; break;
        case 10046: answer = r == host::IDOK ? 1 : -1; break;
        case 18000: answer = r == host::IDYES ? 1 : r == host::IDNO ? 2 : -1; break;
        default: answer = r; break;
    }
}

void MSALERT(rt::int32* answers) {
    if (HOST.alert_proc && answers) HOST.alert_proc(answers);
}

namespace {
AbnormalEnds& abnormal_state() {
    static AbnormalEnds a;
    return a;
}
}  // namespace

const AbnormalEnds& abnormal_ends() { return abnormal_state(); }
void reset_abnormal_ends() { abnormal_state() = AbnormalEnds{}; }

// Counts the end before any box is shown. Only numbers from 1 up have a text of their own to show;
// 0 and below get the general message.
rt::int32 BYEQOR(const rt::int32& n) {
    ++abnormal_state().count;
    abnormal_state().last = n;
    if (!texts_loaded()) {
        WINMB("ERROR: Abnormal termination code #" + rt::fwrite("(I6)", {int(n)}));
        if (n >= 1) WINMB(" String NOT LOADED #" + std::to_string(n));
    } else {
        WINMB(format_line(text_of(1061).value_or("(' ERROR: Abnormal termination code #',I6)"), {int(n)}));
        if (n >= 1) {
            if (auto t = text_of(n))
                WINMB(format_line(*t, {}));
            else
                WINMB(" String NOT LOADED #" + std::to_string(n));
        }
        WINMB(format_line(text_of(1062).value_or(""), {}));
    }
    // 9028 asks the caller to stop; the process itself always goes on.
    return n == 9028 ? 9028 : 0;
}

namespace {
WriteFailure& write_failure() {
    static WriteFailure w;
    return w;
}
}  // namespace

void note_write_failure(const std::string& why, bool told) {
    // The first failure is kept until take_write_failure collects it, and later ones are dropped.
    // An empty why marks the slot as free, so a failure without a reason gets stock wording.
    if (write_failure().why.empty()) write_failure() = WriteFailure{why.empty() ? std::string("write failed") : why, told};
}

WriteFailure take_write_failure() { return std::exchange(write_failure(), WriteFailure{}); }

void FILE_PROBLEM(std::string_view name, const rt::int32& err) {
    // Read before anything else, since the string, path and text calls below may change errno.
    const int reason = errno;
    const std::string file = trim_right(name);
    std::string msg;
    if (err == 6421) {
        // The file as the user knows it, and what the system said (a full
        // disk is not a file in use).
        const std::string native = rt::resolve_path(file);
        msg = reason != 0 ? format_line(text_of(1638).value_or("(' The file ',A,' could not be written: ',A)"),
                                        {native, rt::reason_text(reason)})
                          : format_line(text_of(1637).value_or("(' Cannot write file ',A)"), {native});
        WINMB(msg);
        const std::string told = trim_right(msg);
        // Drops the leading blank the format puts out. For an all-blank message find gives npos,
        // which min caps at the size so that substr does not throw. The flag is true because WINMB
        // has just shown the message.
        note_write_failure(told.substr(std::min(told.size(), told.find_first_not_of(' '))), true);
    } else {
        msg = format_line(text_of(1222).value_or("(' Cannot open file ',A,' error',I6)"), {rt::resolve_path(file), int(err)});
        WINMB(msg);
    }
    WINMSG(msg);
}

rt::int32 DEVPLOT(rt::int32 op) { return HOST.plot_proc ? HOST.plot_proc(op) : 0; }

// ------------------------------------------------------- diagnostics log
namespace {

struct LogState {
    // True with open false means the decision was for no log, or its file did not open.
    bool decided = false;
    bool open = false;
    bool boxes = false;  // "WINMBX": every line also in a box
    std::string path;
};
LogState& log_state() {
    static LogState s;
    return s;
}

void decide_log() {
    LogState& s = log_state();
    // Set first, so that every early return below counts as a decision and a nested WINMSG does
    // not come back here.
    s.decided = true;
    DEVICE.LSWTCH(10) = 0;
    const std::string home = home_folder();
    if (home.empty()) return;
    const std::string flag = home + "ROutStr.Qor";
    if (!rt::file_exists(flag)) return;
    // The flag file's first line: two 6-character switch words.
    std::string first;
    {
        const int u = rt::unit_free(60);
        rt::OpenSpec in;
        in.file = rt::resolve_path(flag);
        in.status = rt::OpenStatus::Old;
        in.action = rt::Action::Read;
        if (rt::unit_open(u, in) == 0) {
            if (rt::unit_read_line(u, first) != 0) first.clear();
            rt::unit_close(u);
        }
    }
    first = upper(first);
    // The words go by column: "winmbx nodhww" gives WINMBX and, after the blank, NODHWW. A shorter
    // first word must be padded to six characters, or it swallows the start of the second.
    const std::string w1 = first.substr(0, std::min<std::size_t>(6, first.size()));
    std::string rest = first.size() > 6 ? first.substr(6) : std::string();
    rest.erase(0, rest.find_first_not_of(" \t"));
    const std::string w2 = rest.substr(0, std::min<std::size_t>(6, rest.size()));
    s.boxes = w1 == "WINMBX";
    // This takes effect even when the log file then fails to open.
    if (w2 == "NODHWW") DEVICE.LSWTCH(12) = 1;

    rt::OpenSpec out;
    out.file = rt::resolve_path(home + "ROutStr.Txt");
    out.status = rt::OpenStatus::Replace;
    out.action = rt::Action::Write;
    if (rt::unit_is_open(kLogUnit)) rt::unit_close(kLogUnit);
    if (rt::unit_open(kLogUnit, out) != 0) return;
    s.open = true;
    s.path = out.file;
    DEVICE.LSWTCH(10) = 1;
}

}  // namespace

void WINMSG(std::string_view text) {
    LogState& s = log_state();
    if (!s.decided) decide_log();
    if (!s.open) return;
    // Trailing blanks and a final NUL do not count (as LENSTR measures).
    std::string line = trim_right(text);
    while (!line.empty() && line.back() == '\0') line = trim_right(line.substr(0, line.size() - 1));
    if (line.size() > kMaxLogLine) line.resize(kMaxLogLine);
    rt::unit_write_line(kLogUnit, line);
    if (s.boxes) WINMB(line);
}

bool winmsg_on() {
    LogState& s = log_state();
    if (!s.decided) decide_log();
    return s.open;
}

void reset_winmsg() {
    LogState& s = log_state();
    if (s.open) rt::unit_close(kLogUnit);
    // Back to undecided: the next WINMSG looks for the flag file again, and a log opened then
    // replaces an existing one in that folder.
    s = LogState{};
}

// Does not itself decide the log, so the path is empty until WINMSG or winmsg_on has opened it.
std::string winmsg_log_path() { return log_state().open ? log_state().path : std::string(); }

std::string log_values(const char* label, std::initializer_list<double> values) {
    std::string s = label;
    char b[32];
    for (double x : values) {
        // Four significant digits in at least 12 columns: 1234.5678 prints as 1235. The longest
        // double, such as -1.235E-308, has 11 characters, so b is ample.
        std::snprintf(b, sizeof b, " %12.4G", x);
        s += b;
    }
    return s;
}

}  // namespace qor
