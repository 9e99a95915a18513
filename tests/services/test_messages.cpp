// Message boxes, abnormal-end messages, file problems, host callbacks and
// the diagnostics log switches.
#include "test_common.h"

#include <cerrno>

#include "support.h"

using namespace qor;
using namespace svctest;

namespace {

class Messages : public CoreTest {};

TEST_F(Messages, WinmbTrimsAndCutsTheText) {
    std::string text(1500, 'a');
    text += "      ";
    EXPECT_EQ(WINMB(text), host::IDOK);
    ASSERT_EQ(boxes(), 1);
    const host::Message& m = script.h.shown[0];
    EXPECT_EQ(m.caption, "RUVOVAR-Core ");
    EXPECT_EQ(m.text, std::string(1022, 'a'));
    EXPECT_EQ(m.icon, host::Icon::Warning);
    // A box shows its text up to a NUL, as the callers mark an end.
    WINMB(std::string("QorCore - Basement  ") + '\0' + "left-over text");
    EXPECT_EQ(last_box(), "QorCore - Basement");

    // The caption of WINMB2S ends at its first NUL.
    rt::FText<64> caption;
    const std::string with_nul = std::string("My caption") + '\0' + "rubbish";
    caption = with_nul;
    WINMB2S(caption, "Body   ");
    EXPECT_EQ(script.h.shown.back().caption, "My caption");
    EXPECT_EQ(script.h.shown.back().text, "Body");

    // WINMBD shows only while the diagnostics switch is on.
    WINMBD("hidden");
    EXPECT_EQ(boxes(), 3);
    DEVICE.LSWTCH(10) = 1;
    WINMBD("shown");
    EXPECT_EQ(last_box(), "shown");
}

TEST_F(Messages, ByeqorShowsItsMessagesAndNeverEndsTheProcess) {
    // Texts not loaded yet.
    EXPECT_EQ(BYEQOR(17), 0);
    ASSERT_EQ(boxes(), 2);
    EXPECT_EQ(script.h.shown[0].text, "ERROR: Abnormal termination code #    17");
    EXPECT_EQ(script.h.shown[1].text, " String NOT LOADED #17");

    ASSERT_NE(boot(bundled()), 0);
    script.h.shown.clear();
    EXPECT_EQ(BYEQOR(0), 0);
    ASSERT_EQ(boxes(), 2);  // code below 1: 1061 with the code, then 1062
    EXPECT_NE(script.h.shown[0].text.find("     0"), std::string::npos);
    GETSTR(1062);
    EXPECT_EQ(script.h.shown[1].text, rt::fwrite(reqstr(), {}));

    script.h.shown.clear();
    EXPECT_EQ(BYEQOR(9028), 9028);  // a stop request comes back to the caller
    ASSERT_EQ(boxes(), 3);
    GETSTR(9028);
    EXPECT_EQ(script.h.shown[1].text, rt::fwrite(reqstr(), {}));

    script.h.shown.clear();
    EXPECT_EQ(BYEQOR(9999), 0);  // a number without a text
    ASSERT_EQ(boxes(), 3);
    EXPECT_EQ(script.h.shown[1].text, " String NOT LOADED #9999");
}

TEST_F(Messages, NumberedTextsFilledAsFormats) {
    ASSERT_NE(boot(bundled()), 0);
    // Two records: one a line each without trailing blanks, or one line
    // as written.
    EXPECT_EQ(fill_numbered(1154, {"X", "Oil"}), "X\n No rate entry for         Oil");
    EXPECT_EQ(fill_numbered(1155, {"1", "   ", "   ", "Lib"}), "1    Fuel-cost library\n Lib");
    EXPECT_EQ(fill_numbered(1155, {"1", "   ", "   ", "Lib"}, " ", false), "1    Fuel-cost library      Lib");
    // A text that is no format keeps its words and shows the values after.
    GETSTR(9007);
    const std::string text = reqstr();
    EXPECT_EQ(fill_numbered(9007, {}), text);
    const std::string with_value = fill_numbered(9007, {rt::int32(42)});
    EXPECT_EQ(with_value.rfind(text, 0), 0u) << with_value;
    EXPECT_NE(with_value.find("42", text.size()), std::string::npos) << with_value;
}

// A file that could not be written is named as the user knows it (the
// stored name resolved), with the system's reason when there is one, and
// noted as a failed write; one that could not be opened keeps its number.
TEST_F(Messages, FileProblemNamesTheFile) {
    ASSERT_NE(boot(bundled()), 0);
    take_write_failure();
    errno = ENOSPC;
    FILE_PROBLEM("C:\\Houses\\My house.HDF    ", 6421);
    ASSERT_EQ(boxes(), 1);
    EXPECT_EQ(last_box(), " The file /Houses/My house.HDF could not be written: No space left on device");
    const WriteFailure f = take_write_failure();
    EXPECT_EQ(f.why, "The file /Houses/My house.HDF could not be written: No space left on device");
    EXPECT_TRUE(f.told);
    errno = 0;
    FILE_PROBLEM("C:\\Houses\\My house.HDF", 6421);
    EXPECT_NE(last_box().find(" /Houses/My house.HDF could not be written: it may be in use or read-only."),
              std::string::npos)
        << last_box();
    EXPECT_FALSE(take_write_failure().why.empty());
    FILE_PROBLEM("C:\\Houses\\Other.HDF", 29);
    EXPECT_NE(last_box().find("Other.HDF"), std::string::npos);
    EXPECT_NE(last_box().find("29"), std::string::npos);
}

TEST_F(Messages, HostCallbacksAreOptional) {
    rt::int32 answers[4] = {5, 0, 0, 0};
    MSALERT(answers);
    EXPECT_EQ(answers[0], 5);  // no callback: the value stays
    set_alert_proc([](rt::int32* a) { a[0] = 1; });
    MSALERT(answers);
    EXPECT_EQ(answers[0], 1);

    EXPECT_EQ(DEVPLOT(7), 0);
    set_plot_proc([](rt::int32 op) { return op * 2; });
    EXPECT_EQ(DEVPLOT(7), 14);
}

TEST_F(Messages, DiagnosticsLogNeedsTheFlagFile) {
    TempDir t;
    copy_bundled(t.path);
    ASSERT_NE(boot(t.path), 0);
    WINMSG("a line that goes nowhere");
    EXPECT_EQ(DEVICE.LSWTCH(10), 0);
    EXPECT_TRUE(winmsg_log_path().empty());
    EXPECT_FALSE(fs::exists(t.path / "ROutStr.Txt"));

    // The flag file's first switch word sends the lines to boxes as well.
    write_file(t.path / "ROutStr.Qor", "WINMBX\n");
    ASSERT_NE(boot(t.path), 0);
    script.h.shown.clear();
    WINMSG("seen twice");
    EXPECT_EQ(DEVICE.LSWTCH(10), 1);
    EXPECT_EQ(DEVICE.LSWTCH(12), 0);
    EXPECT_EQ(last_box(), "seen twice");
    reset_winmsg();
    EXPECT_NE(read_file(t.path / "ROutStr.Txt").find("seen twice\n"), std::string::npos);
}

}  // namespace
