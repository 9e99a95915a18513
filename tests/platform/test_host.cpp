/*
 * Checks the message-box layer: the default answer for each button set, a console handler that
 * gives that default, and a scripted handler that plays back prepared answers and records what it
 * was shown. Calls to host::message_box go to one current handler, which ScopedScript replaces for
 * the length of a scope and set_handler replaces directly. The tests share that handler, so each
 * must leave the console in place for the next.
 */
#include "test_common.h"

#include <gtest/gtest.h>

#include "rt/host.h"

namespace {

using host::Buttons;
using host::Icon;

TEST(HostDefaults, FirstButtonOfEachBox) {
    const struct {
        Buttons b;
        int answer;
    } cases[] = {
        {Buttons::Ok, host::IDOK},         {Buttons::OkCancel, host::IDOK},
        {Buttons::YesNo, host::IDYES},     {Buttons::YesNoCancel, host::IDYES},
        {Buttons::RetryCancel, host::IDRETRY}, {Buttons::AbortRetryIgnore, host::IDABORT},
    };
    for (const auto& c : cases) EXPECT_EQ(host::default_answer(c.b), c.answer) << int(c.b);
}

TEST(HostConsole, PrintsCaptionAndTextAndTakesDefault) {
    host::ConsoleHandler console;
    // Capture has to start before the call, because the prompt goes to stderr.
    testing::internal::CaptureStderr();
    int a = console.message_box({"Overwrite the file?", "Ruvovar", Buttons::YesNoCancel, Icon::Question});
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(a, host::IDYES);
    EXPECT_NE(err.find("Ruvovar: Overwrite the file?"), std::string::npos) << err;
    EXPECT_NE(err.find("Yes/No/Cancel"), std::string::npos) << err;
}

TEST(HostScript, AnswersInOrderThenDefaultsAndRecordsEveryBox) {
    host::ScopedScript s;
    // Two answers serve four boxes: the third and fourth find the list used up and get their
    // defaults, IDRETRY and IDOK.
    s.h.answers = {host::IDNO, host::IDCANCEL};
    EXPECT_EQ(host::message_box("first", "A", Buttons::YesNo), host::IDNO);
    EXPECT_EQ(host::message_box("second", "B", Buttons::OkCancel, Icon::Error), host::IDCANCEL);
    EXPECT_EQ(host::message_box("third", "C", Buttons::RetryCancel), host::IDRETRY);
    EXPECT_EQ(host::message_box("fourth", "D"), host::IDOK);
    // Fatal on a mismatch, since the lines below index up to shown[3].
    ASSERT_EQ(s.h.shown.size(), 4u);
    EXPECT_EQ(s.h.shown[0].text, "first");
    EXPECT_EQ(s.h.shown[1].caption, "B");
    EXPECT_EQ(s.h.shown[1].buttons, Buttons::OkCancel);
    EXPECT_EQ(s.h.shown[1].icon, Icon::Error);
    EXPECT_EQ(s.h.shown[3].icon, Icon::Warning);
    host::handler().beep();
    EXPECT_TRUE(host::handler().open_document("report.txt"));
    EXPECT_EQ(s.h.beeps, 1);
    EXPECT_EQ(s.h.opened, std::vector<std::string>{"report.txt"});
}

TEST(HostScript, ScopesNestAndRestoreTheConsole) {
    ASSERT_NE(dynamic_cast<host::ConsoleHandler*>(&host::handler()), nullptr);
    {
        host::ScopedScript outer;
        {
            host::ScopedScript inner;
            host::message_box("inner", "x");
            EXPECT_EQ(inner.h.shown.size(), 1u);
        }
        // The end of the inner scope brings back the outer script, not the console; a count of one
        // also shows that the inner box never reached it.
        host::message_box("outer", "x");
        ASSERT_EQ(outer.h.shown.size(), 1u);
        EXPECT_EQ(outer.h.shown[0].text, "outer");
    }
    EXPECT_NE(dynamic_cast<host::ConsoleHandler*>(&host::handler()), nullptr);
    // nullptr puts the console back and hands over the handler it replaced.
    host::ScriptedHandler h;
    // The handler is held by address, so h must be taken out again before it goes out of scope.
    host::set_handler(&h);
    EXPECT_EQ(host::set_handler(nullptr), &h);
    EXPECT_NE(dynamic_cast<host::ConsoleHandler*>(&host::handler()), nullptr);
    EXPECT_FALSE(host::handler().open_document("x"));
}

}  // namespace
