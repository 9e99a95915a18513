/*
 * Runs the rt unit calls against real files in a fresh temporary folder and checks three things
 * side by side: the returned status, the values transferred and the bytes on disk. A test fills an
 * OpenSpec, connects it to a unit number, moves data by that number, then reads the file by path
 * behind the layer's back. Statuses follow one sign rule: 0 is success, negative is end of file,
 * positive is an error. Unit numbers, drive roots and the file cache outlive a single call, so
 * tests close, clear or reset them to stay independent.
 */
#include "test_common.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "rt/files.h"
#include "rt/launch.h"
#include "rt/paths.h"
#include "rt/units.h"

namespace fs = std::filesystem;

namespace {

// Opens the file afresh by path, so it sees just the bytes that have left the unit. A missing file
// also gives "", so a test that cares about existence has to ask for it separately.
std::string slurp(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces any earlier content. The stream is a temporary, destroyed at the end of its statement,
// so the bytes are flushed before a test opens the file.
void put(const std::string& p, std::string_view bytes) {
    fs::create_directories(fs::path(p).parent_path());
    std::ofstream(p, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

class UnitsTest : public testing::Test {
protected:
    std::string tmp;
    void SetUp() override {
        // mkdtemp overwrites the X's in place, so this must be a writable array and not a pointer
        // to a literal.
        char tmpl[] = "/tmp/ruvo_units_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        tmp = tmpl;
    }
    void TearDown() override {
        // Units go first, while their files still exist; the folder is removed last. A unit left
        // open here would stay connected under its number in the next test.
        rt::unit_close_all();
        rt::clear_drive_roots();
        fs::remove_all(tmp);
    }
    std::string file(const char* name) const { return tmp + "/" + name; }

    // Leaves access, form and action at OpenSpec's defaults, which the tests rely on to get a unit
    // for lines of text. Tests that need another action change the returned spec.
    static rt::OpenSpec text(const std::string& f, rt::OpenStatus st = rt::OpenStatus::Unknown) {
        rt::OpenSpec s;
        s.file = f;
        s.status = st;
        return s;
    }
    // The record length matters for Direct access; left at 0, a Direct open is refused, as
    // OpenStatusAndAction checks.
    static rt::OpenSpec binary(const std::string& f, rt::Access a, rt::OpenStatus st = rt::OpenStatus::Unknown,
                               int recl = 0) {
        rt::OpenSpec s;
        s.file = f;
        s.access = a;
        s.form = rt::Form::Unformatted;
        s.status = st;
        s.recl = recl;
        return s;
    }
    // Stops at the first nonzero status, be it end of file or an error, so a failed read shows up
    // as a vector that is too short. Afterwards the unit stands past the end, and one backspace
    // just returns it to behind the last line.
    std::vector<std::string> lines(int unit) {
        std::vector<std::string> out;
        std::string l;
        while (rt::unit_read_line(unit, l) == 0) out.push_back(l);
        return out;
    }
};

using Lines = std::vector<std::string>;

// ---- sequential text ------------------------------------------------------

TEST_F(UnitsTest, TextLinesRoundTripAndEndOfFile) {
    std::string f = file("a.txt");
    ASSERT_EQ(rt::unit_open(10, text(f, rt::OpenStatus::Replace)), 0);
    for (const char* l : {"alpha", "", "  gamma  "}) ASSERT_EQ(rt::unit_write_line(10, l), 0);
    EXPECT_EQ(slurp(f), "alpha\n\n  gamma  \n");
    ASSERT_EQ(rt::unit_rewind(10), 0);
    EXPECT_EQ(lines(10), (Lines{"alpha", "", "  gamma  "}));
    std::string l = "kept";
    // Reading on after the end stays an end of file: the second attempt is negative too, not a
    // positive error.
    EXPECT_LT(rt::unit_read_line(10, l), 0);
    EXPECT_LT(rt::unit_read_line(10, l), 0);
}

TEST_F(UnitsTest, TextReadTakesCrLfAndAnUnterminatedLastLine) {
    std::string f = file("crlf.txt");
    // Mixes the line ends: "\r\n", a bare "\n", an empty line ended by "\r\n", and a last line
    // with no terminator at all.
    put(f, "one\r\ntwo\n\r\nthree");
    ASSERT_EQ(rt::unit_open(10, text(f, rt::OpenStatus::Old)), 0);
    EXPECT_EQ(lines(10), (Lines{"one", "two", "", "three"}));
    // Read to the end, step back before it and add a line: the old last
    // line gets its terminator instead of running into the new one.
    ASSERT_EQ(rt::unit_backspace(10), 0);
    ASSERT_EQ(rt::unit_write_line(10, "four"), 0);
    // The write touches the end alone, so the carriage returns of the earlier lines survive while
    // the new terminators are plain "\n".
    EXPECT_EQ(slurp(f), "one\r\ntwo\n\r\nthree\nfour\n");
}

TEST_F(UnitsTest, TextBackspaceRereadsAndWriteEndsTheFile) {
    std::string f = file("b.txt");
    put(f, "a\nbb\nccc\n");
    ASSERT_EQ(rt::unit_open(10, text(f, rt::OpenStatus::Old)), 0);
    std::string l;
    ASSERT_EQ(rt::unit_read_line(10, l), 0);
    ASSERT_EQ(rt::unit_read_line(10, l), 0);
    // Two reads have passed "a" and "bb", so this steps to just before "bb". The reread moves past
    // it again, which is why a second backspace is needed before "B" can take its place.
    ASSERT_EQ(rt::unit_backspace(10), 0);
    ASSERT_EQ(rt::unit_read_line(10, l), 0);
    EXPECT_EQ(l, "bb");
    ASSERT_EQ(rt::unit_backspace(10), 0);
    ASSERT_EQ(rt::unit_write_line(10, "B"), 0);  // replaces "bb" and drops what followed
    EXPECT_EQ(slurp(f), "a\nB\n");
    ASSERT_EQ(rt::unit_rewind(10), 0);
    ASSERT_EQ(rt::unit_backspace(10), 0);  // at the start: stays there
    // Written at the very start, the line cuts off everything behind it, so "a" and "B" both
    // vanish.
    ASSERT_EQ(rt::unit_write_line(10, "only"), 0);
    EXPECT_EQ(slurp(f), "only\n");
}

TEST_F(UnitsTest, LinesAndRecordsLongerThanTheReadBuffer) {
    std::string f = file("long.txt");
    std::string big(200000, 'x');
    // One differing byte gives the run a recognisable position; with 200000 equal characters,
    // pieces joined in the wrong order would still compare equal.
    big[70000] = 'y';
    put(f, "s\n" + big + "\r\nend");
    // Read from the file and from its kept bytes (a unit on bytes in memory).
    rt::reset_file_cache();
    rt::set_file_cache_settling(0);
    for (const bool kept : {false, true}) {
        SCOPED_TRACE(kept ? "kept bytes" : "file");
        rt::OpenSpec how = text(f, rt::OpenStatus::Old);
        how.action = kept ? rt::Action::Read : how.action;
        // The second pass asks for the kept bytes and is opened for reading only; the first keeps
        // the default action and works on the file itself.
        how.cached = kept;
        ASSERT_EQ(rt::unit_open(10, how), 0);
        EXPECT_EQ(lines(10), (Lines{"s", big, "end"}));
        ASSERT_EQ(rt::unit_backspace(10), 0);  // behind "end"
        ASSERT_EQ(rt::unit_backspace(10), 0);  // before "end"
        ASSERT_EQ(rt::unit_backspace(10), 0);  // before the long line
        std::string l;
        ASSERT_EQ(rt::unit_read_line(10, l), 0);
        EXPECT_EQ(l, big);
        ASSERT_EQ(rt::unit_read_line(10, l), 0);
        EXPECT_EQ(l, "end");
        EXPECT_EQ(rt::unit_read_line(10, l), rt::IOSTAT_END);
        rt::unit_close(10);
    }
    // The file was opened in both passes, yet the count is 1: the plain open does not go through
    // the cache.
    EXPECT_EQ(rt::file_cache_counts().reads, 1u);
    rt::reset_file_cache();

    std::string u = file("long.bin");
    ASSERT_EQ(rt::unit_open(11, binary(u, rt::Access::Sequential, rt::OpenStatus::Replace)), 0);
    std::int32_t tag = 5;
    ASSERT_EQ(rt::unit_write_bin(11, {rt::CBytes(big.data(), big.size())}), 0);
    // A short record behind the long one: getting 5 back proves that the unit found the exact end
    // of the 200000 bytes.
    ASSERT_EQ(rt::unit_write_bin(11, {tag}), 0);
    ASSERT_EQ(rt::unit_rewind(11), 0);
    std::string back(big.size(), ' ');
    ASSERT_EQ(rt::unit_read_bin(11, {rt::Bytes(back.data(), back.size())}), 0);
    EXPECT_EQ(back, big);
    // Cleared first, so that the 5 can come from nowhere but the file.
    tag = 0;
    ASSERT_EQ(rt::unit_read_bin(11, {tag}), 0);
    EXPECT_EQ(tag, 5);
}

TEST_F(UnitsTest, AppendAddsAfterTheLastLine) {
    std::string f = file("log.txt");
    put(f, "x\ny");
    rt::OpenSpec s = text(f, rt::OpenStatus::Old);
    // Positions the unit at the end on opening. The file ends in an unterminated "y", which must
    // get its newline before "z" is added: "x\ny" becomes "x\ny\nz\n".
    s.append = true;
    ASSERT_EQ(rt::unit_open(10, s), 0);
    ASSERT_EQ(rt::unit_write_line(10, "z"), 0);
    EXPECT_EQ(slurp(f), "x\ny\nz\n");
}

// ---- opening and closing ----------------------------------------------------

TEST_F(UnitsTest, OpenStatusAndAction) {
    using S = rt::OpenStatus;
    using A = rt::Action;
    // One row per combination: whether a file holding "old" exists beforehand, how it is opened,
    // whether that works, and what is left after the close. For example, Replace with ReadWrite on
    // an existing file succeeds and leaves it empty, while New on the same file fails and leaves
    // "old" alone.
    const struct {
        bool exists;
        S status;
        A action;
        bool ok;
        std::optional<std::string> after;  // file content afterwards, nullopt = no file
    } cases[] = {
        {false, S::Old, A::ReadWrite, false, std::nullopt},
        {true, S::Old, A::Read, true, "old"},
        {true, S::New, A::ReadWrite, false, "old"},
        {false, S::New, A::Write, true, ""},
        {true, S::Replace, A::ReadWrite, true, ""},
        {false, S::Replace, A::Write, true, ""},
        {true, S::Unknown, A::ReadWrite, true, "old"},
        {false, S::Unknown, A::ReadWrite, true, ""},
        // Reading never creates or empties a file.
        {false, S::Unknown, A::Read, false, std::nullopt},
        {false, S::New, A::Read, false, std::nullopt},
        {true, S::Replace, A::Read, false, "old"},
    };
    int k = 0;
    for (const auto& c : cases) {
        // A new name for each row keeps one row's leftovers from deciding the next. The counter is
        // raised here, before the trace below prints it, so trace number 1 belongs to file "s0".
        std::string f = file(std::string("s").append(std::to_string(k++)).c_str());
        if (c.exists) put(f, "old");
        rt::OpenSpec s = text(f, c.status);
        s.action = c.action;
        int st = rt::unit_open(20, s);
        SCOPED_TRACE(k);
        EXPECT_EQ(st == 0, c.ok) << st;
        if (!c.ok) {
            // A refused open is a positive error, never the negative end-of-file code, and must
            // not leave the unit connected.
            EXPECT_GT(st, 0);
            EXPECT_FALSE(rt::unit_is_open(20));
        }
        // Runs for refused rows too, where there is nothing to close. It has to come before the
        // file is examined, since "after" describes the state once the unit has let go.
        rt::unit_close(20);
        EXPECT_EQ(fs::exists(f), c.after.has_value());
        if (c.after) {
            EXPECT_EQ(slurp(f), *c.after);
        }
    }
    EXPECT_GT(rt::unit_open(20, text(tmp, rt::OpenStatus::Old)), 0);  // a folder
    // An empty name is an error here, whereas a Scratch open takes one and supplies a name itself.
    EXPECT_GT(rt::unit_open(20, text("")), 0);
    EXPECT_GT(rt::unit_open(-1, text(file("neg"))), 0);
    EXPECT_GT(rt::unit_open(20, binary(file("d"), rt::Access::Direct)), 0);  // no record length
}

TEST_F(UnitsTest, ReadOnlyFileOpensForReadingByDefault) {
    std::string f = file("ro.txt");
    put(f, "data\n");
    // The spec leaves the action at its default, so the open must succeed although an ordinary
    // user cannot write to a file of mode 0444.
    chmod(f.c_str(), 0444);
    ASSERT_EQ(rt::unit_open(10, text(f, rt::OpenStatus::Old)), 0);
    EXPECT_EQ(lines(10), Lines{"data"});
}

TEST_F(UnitsTest, ReopenCloseRemoveAndScratch) {
    std::string a = file("a.txt"), b = file("b.txt");
    ASSERT_EQ(rt::unit_open(10, text(a)), 0);
    ASSERT_EQ(rt::unit_write_line(10, "in a"), 0);
    ASSERT_EQ(rt::unit_open(10, text(b)), 0);  // closes a first
    EXPECT_EQ(rt::unit_name(10), b);
    EXPECT_EQ(slurp(a), "in a\n");
    // The second argument makes the close delete the file; the plain close of the first file, done
    // by the reopening above, left it in place.
    EXPECT_EQ(rt::unit_close(10, true), 0);
    EXPECT_FALSE(fs::exists(b));
    EXPECT_TRUE(fs::exists(a));
    EXPECT_EQ(rt::unit_close(10), 0);  // closing a closed unit is harmless

    rt::OpenSpec s = binary("", rt::Access::Sequential, rt::OpenStatus::Scratch);
    ASSERT_EQ(rt::unit_open(11, s), 0);
    // Fetched while the unit is open, because an unconnected unit reports an empty name and the
    // path is needed below to see that the close removed the file.
    std::string name = rt::unit_name(11);
    EXPECT_FALSE(name.empty());
    double x = 3.25, y = 0;
    ASSERT_EQ(rt::unit_write_bin(11, {x}), 0);
    ASSERT_EQ(rt::unit_rewind(11), 0);
    ASSERT_EQ(rt::unit_read_bin(11, {y}), 0);
    EXPECT_EQ(y, 3.25);
    EXPECT_EQ(rt::unit_close(11), 0);
    EXPECT_FALSE(fs::exists(name));
}

TEST_F(UnitsTest, OneFileOneWritingUnit) {
    std::string f = file("shared.txt");
    put(f, "x\n");
    ASSERT_EQ(rt::unit_open(10, text(f)), 0);
    // The path is spelled differently but leads to the same file, so comparing names as plain
    // strings would miss the conflict.
    EXPECT_GT(rt::unit_open(11, text(tmp + "/./shared.txt")), 0);
    rt::unit_close(10);
    rt::OpenSpec r = text(f, rt::OpenStatus::Old);
    // Sharing depends on the action: with both units opened for Read, each keeps its own position
    // and reads the whole file.
    r.action = rt::Action::Read;
    ASSERT_EQ(rt::unit_open(10, r), 0);
    ASSERT_EQ(rt::unit_open(11, r), 0);  // two readers are fine
    EXPECT_EQ(lines(10), Lines{"x"});
    EXPECT_EQ(lines(11), Lines{"x"});
}

// A data file opened for reading from the kept bytes reads as the file
// does (lines, direct records, the end, the inquiries), is read once while
// unchanged, and still keeps a writing unit off the file.
TEST_F(UnitsTest, KeptDataFilesReadAsTheFile) {
    rt::reset_file_cache();
    rt::set_file_cache_settling(0);
    const std::string f = file("WTH910.Dir");
    put(f, "one\r\ntwo\nthree");
    rt::OpenSpec r = text(f, rt::OpenStatus::Old);
    r.action = rt::Action::Read;
    r.cached = true;
    for (int pass = 1; pass <= 2; ++pass) {
        ASSERT_EQ(rt::unit_open(10, r), 0);
        EXPECT_EQ(lines(10), (Lines{"one", "two", "three"}));
        EXPECT_EQ(rt::unit_name(10), f);
        EXPECT_EQ(rt::unit_of_name(f), 10);
        EXPECT_GT(rt::unit_open(11, text(f)), 0) << "a writing unit on a file being read";
        rt::unit_close(10);
    }
    // Two passes opened the file but it was read once, so the second was served from the kept
    // bytes. This is checked before the next file is opened, which would go through the cache as
    // well.
    EXPECT_EQ(rt::file_cache_counts().reads, 1u);
    EXPECT_TRUE(fs::exists(f)) << "closing removes nothing";

    const std::string d = file("WTH910.DAT");
    std::string recs(48, '\0');
    const std::int32_t n = 42;
    // Offset 32 is (3 - 1) * 16, the start of record 3 when records are 16 bytes long. The 48
    // bytes hold exactly three records, so record 4 would begin at the end of the file.
    std::memcpy(recs.data() + 32, &n, sizeof n);
    put(d, recs);
    rt::OpenSpec dr = binary(d, rt::Access::Direct, rt::OpenStatus::Old, 16);
    dr.action = rt::Action::Read;
    dr.cached = true;
    ASSERT_EQ(rt::unit_open(12, dr), 0);
    std::int32_t got = -1;
    ASSERT_EQ(rt::unit_read_bin(12, {got}, 3), 0);
    EXPECT_EQ(got, 42);
    EXPECT_GT(rt::unit_read_bin(12, {got}, 4), 0) << "past the end";
    EXPECT_GT(rt::unit_write_bin(12, {got}, 1), 0) << "never written through";
    rt::reset_file_cache();
}

TEST_F(UnitsTest, Inquire) {
    std::string f = file("q.txt");
    ASSERT_EQ(rt::unit_open(10, text(f)), 0);
    ASSERT_EQ(rt::unit_open(11, text(file("r.txt"))), 0);
    // Unit 12 is deliberately left out: the gap between 11 and 13 is what the search for a free
    // number has to find.
    ASSERT_EQ(rt::unit_open(13, text(file("s.txt"))), 0);
    EXPECT_TRUE(rt::unit_is_open(10));
    EXPECT_FALSE(rt::unit_is_open(12));
    EXPECT_EQ(rt::unit_name(10), f);
    EXPECT_EQ(rt::unit_name(12), "");
    EXPECT_EQ(rt::unit_of_name(f), 10);
    EXPECT_EQ(rt::unit_of_name(tmp + "/./q.txt"), 10);
    // 0 stands for "no unit has this file".
    EXPECT_EQ(rt::unit_of_name(file("none.txt")), 0);
    // Without an argument the search starts at 10, so it passes 10 and 11 and returns 12. With an
    // argument it starts there: 13 is taken and gives 14, 2 is free and is returned as it is.
    EXPECT_EQ(rt::unit_free(), 12);
    EXPECT_EQ(rt::unit_free(13), 14);
    EXPECT_EQ(rt::unit_free(2), 2);
    rt::unit_close_all();
    EXPECT_FALSE(rt::unit_is_open(10));
    EXPECT_EQ(rt::unit_free(), 10);
}

TEST_F(UnitsTest, TransfersMustMatchTheOpenKind) {
    std::string f = file("k.txt");
    int v = 0;
    std::string l;
    // Unit 30 was never opened, so reading, writing and positioning alike report the missing unit
    // and not a wrong kind of access.
    EXPECT_EQ(rt::unit_read_line(30, l), rt::IOSTAT_NO_UNIT);
    EXPECT_EQ(rt::unit_write_bin(30, {v}), rt::IOSTAT_NO_UNIT);
    EXPECT_EQ(rt::unit_rewind(30), rt::IOSTAT_NO_UNIT);

    ASSERT_EQ(rt::unit_open(10, text(f)), 0);
    EXPECT_EQ(rt::unit_read_bin(10, {v}), rt::IOSTAT_WRONG_ACCESS);
    // Opening unit 10 again closes its previous connection, so one number can go through every
    // kind of access on the same file.
    ASSERT_EQ(rt::unit_open(10, binary(f, rt::Access::Sequential)), 0);
    EXPECT_EQ(rt::unit_write_line(10, "x"), rt::IOSTAT_WRONG_ACCESS);
    // A record number has a meaning for Direct access alone; a sequential unit refuses it even
    // though the form matches.
    EXPECT_EQ(rt::unit_write_bin(10, {v}, 3), rt::IOSTAT_WRONG_ACCESS);
    ASSERT_EQ(rt::unit_open(10, binary(f, rt::Access::Stream)), 0);
    // A stream has no record boundaries, so there is nothing to step back over.
    EXPECT_EQ(rt::unit_backspace(10), rt::IOSTAT_WRONG_ACCESS);
    rt::OpenSpec r = text(f, rt::OpenStatus::Old);
    r.action = rt::Action::Read;
    ASSERT_EQ(rt::unit_open(10, r), 0);
    EXPECT_EQ(rt::unit_write_line(10, "x"), rt::IOSTAT_WRONG_ACCESS);
    r.action = rt::Action::Write;
    ASSERT_EQ(rt::unit_open(10, r), 0);
    EXPECT_EQ(rt::unit_read_line(10, l), rt::IOSTAT_WRONG_ACCESS);
    // None of the refused writes may have put a byte on the file.
    EXPECT_EQ(slurp(f), "");
}

// ---- binary stream ----------------------------------------------------------

TEST_F(UnitsTest, StreamItemsBackToBack) {
    std::string f = file("s.bin");
    ASSERT_EQ(rt::unit_open(10, binary(f, rt::Access::Stream, rt::OpenStatus::Replace)), 0);
    std::int32_t i = -7;
    double d = 1.5;
    char c[3] = {'a', 'b', 'c'};
    ASSERT_EQ(rt::unit_write_bin(10, {i, d}), 0);
    ASSERT_EQ(rt::unit_write_bin(10, {rt::CBytes(c, 3)}), 0);
    // 4 bytes of integer, 8 of double and 3 characters make 15, with neither padding nor length
    // words between the items.
    EXPECT_EQ(rt::unit_tell(10), 15);
    EXPECT_EQ(rt::unit_file_size(10), 15);
    EXPECT_EQ(fs::file_size(f), 15u);  // no record markers
    ASSERT_EQ(rt::unit_rewind(10), 0);
    std::int32_t i2 = 0;
    double d2 = 0;
    char c2[3] = {};
    ASSERT_EQ(rt::unit_read_bin(10, {i2, d2, rt::Bytes(c2, 3)}), 0);
    EXPECT_EQ(i2, -7);
    EXPECT_EQ(d2, 1.5);
    EXPECT_EQ(std::memcmp(c2, c, 3), 0);
    // Past the end: end of file, the item keeps its value.
    std::int32_t keep = 77;
    EXPECT_LT(rt::unit_read_bin(10, {keep}), 0);
    EXPECT_EQ(keep, 77);
    // Overwriting in place leaves the rest of the stream.
    ASSERT_EQ(rt::unit_rewind(10), 0);
    std::int32_t j = 9;
    ASSERT_EQ(rt::unit_write_bin(10, {j}), 0);
    EXPECT_EQ(fs::file_size(f), 15u);
    ASSERT_EQ(rt::unit_rewind(10), 0);
    ASSERT_EQ(rt::unit_read_bin(10, {i2, d2}), 0);
    EXPECT_EQ(i2, 9);
    EXPECT_EQ(d2, 1.5);
    // A short tail: not enough bytes for the item.
    ASSERT_EQ(rt::unit_read_bin(10, {rt::Bytes(c2, 1)}), 0);
    keep = 5;
    EXPECT_LT(rt::unit_read_bin(10, {keep}), 0);
    EXPECT_EQ(keep, 5);
}

// ---- direct access ----------------------------------------------------------

TEST_F(UnitsTest, DirectRecords) {
    std::string f = file("d.bin");
    ASSERT_EQ(rt::unit_open(10, binary(f, rt::Access::Direct, rt::OpenStatus::Replace, 16)), 0);
    std::int32_t n = 42;
    double x = 2.5;
    // Record 3 starts at offset 32. The two values fill just 12 of its 16 bytes, yet the file ends
    // at 3 * 16 = 48, so a short write still produces a full record.
    ASSERT_EQ(rt::unit_write_bin(10, {n, x}, 3), 0);  // beyond the end: extends the file
    EXPECT_EQ(fs::file_size(f), 48u);
    std::int32_t n2 = -1;
    double x2 = -1;
    ASSERT_EQ(rt::unit_read_bin(10, {n2, x2}, 1), 0);  // the gap reads as zeros
    EXPECT_EQ(n2, 0);
    EXPECT_EQ(x2, 0.0);
    ASSERT_EQ(rt::unit_read_bin(10, {n2, x2}, 3), 0);
    EXPECT_EQ(n2, 42);
    EXPECT_EQ(x2, 2.5);
    ASSERT_EQ(rt::unit_write_bin(10, {x}, 1), 0);

    char big[17] = {};
    // Requests that must fail on a file of three 16-byte records: 4 and 100 lie past the end, 0
    // and -2 before the first record, 17 bytes exceed the record length, and for LONG_MAX the byte
    // offset (rec - 1) * 16 does not fit in a long.
    const struct {
        long rec;
        std::size_t bytes;
    } bad[] = {{4, 4}, {100, 4}, {0, 4}, {-2, 4}, {1, 17}, {LONG_MAX, 4}};
    for (const auto& b : bad) {
        // The filler shows that a failed read leaves the caller's buffer alone.
        std::memset(big, 0x5a, sizeof big);
        EXPECT_GT(rt::unit_read_bin(10, {rt::Bytes(big, b.bytes)}, b.rec), 0) << b.rec << " " << b.bytes;
        EXPECT_EQ(big[0], 0x5a);
        // Writing past the end is legal and would extend the file, as record 3 did above. Numbers
        // from 4 upwards are therefore replaced by -1, while the 17-byte case goes to record 1 and
        // fails for its size.
        EXPECT_GT(rt::unit_write_bin(10, {rt::CBytes(big, b.bytes)}, b.rec < 4 ? b.rec : -1), 0);
    }
    EXPECT_GT(rt::unit_write_bin(10, {rt::CBytes(big, 17)}, 2), 0);
    EXPECT_EQ(fs::file_size(f), 48u);

    // Reopened later, the records are as written.
    rt::unit_close(10);
    ASSERT_EQ(rt::unit_open(11, binary(f, rt::Access::Direct, rt::OpenStatus::Old, 16)), 0);
    ASSERT_EQ(rt::unit_read_bin(11, {x2}, 1), 0);
    EXPECT_EQ(x2, 2.5);
    ASSERT_EQ(rt::unit_read_bin(11, {n2, x2}, 3), 0);
    EXPECT_EQ(n2, 42);
    // A file cut inside its last record: that record is an error.
    rt::unit_close(11);
    fs::resize_file(f, 40);
    ASSERT_EQ(rt::unit_open(11, binary(f, rt::Access::Direct, rt::OpenStatus::Old, 16)), 0);
    // Cut to 40 bytes, record 3 keeps offsets 32 to 39. Both values need 12 bytes and fail; the
    // integer alone needs 4 and can still be read.
    EXPECT_GT(rt::unit_read_bin(11, {n2, x2}, 3), 0);
    ASSERT_EQ(rt::unit_read_bin(11, {n2}, 3), 0);
}

// ---- sequential unformatted -------------------------------------------------

TEST_F(UnitsTest, UnformattedRecordsLayoutAndPositioning) {
    std::string f = file("u.bin");
    ASSERT_EQ(rt::unit_open(10, binary(f, rt::Access::Sequential, rt::OpenStatus::Replace)), 0);
    std::int32_t a = 1, b = 2;
    std::int16_t c = 3;
    ASSERT_EQ(rt::unit_write_bin(10, {a, b}), 0);
    ASSERT_EQ(rt::unit_write_bin(10, {c}), 0);
    ASSERT_EQ(rt::unit_write_bin(10, std::span<const rt::CBytes>()), 0);  // an empty record
    // Each record is its body between two copies of its length, low byte first: 4 + 8 + 4, then 4
    // + 2 + 4, then 4 + 0 + 4, which makes 34 bytes. The size is passed explicitly because the
    // literal contains zero bytes, at which a plain string would stop.
    EXPECT_EQ(slurp(f), std::string("\x08\0\0\0\x01\0\0\0\x02\0\0\0\x08\0\0\0"
                                    "\x02\0\0\0\x03\0\x02\0\0\0"
                                    "\0\0\0\0\0\0\0\0",
                                    34));
    ASSERT_EQ(rt::unit_rewind(10), 0);
    std::int32_t x = 0;
    std::int16_t y = 0;
    ASSERT_EQ(rt::unit_read_bin(10, {x}), 0);  // takes part, skips the rest
    EXPECT_EQ(x, 1);
    EXPECT_GT(rt::unit_read_bin(10, {x}), 0);  // 4 bytes from a 2-byte record
    // The failed read did not use up the record: asking for the right size now gets the same
    // 2-byte record.
    ASSERT_EQ(rt::unit_read_bin(10, {y}), 0);
    EXPECT_EQ(y, 3);
    // A read with no items still consumes one record, here the empty one, so the next read meets
    // the end.
    ASSERT_EQ(rt::unit_read_bin(10, std::span<const rt::Bytes>()), 0);
    EXPECT_LT(rt::unit_read_bin(10, {y}), 0);
    // After the end, one backspace gets back behind the last record, the
    // next ones step over whole records.
    ASSERT_EQ(rt::unit_backspace(10), 0);
    ASSERT_EQ(rt::unit_backspace(10), 0);
    ASSERT_EQ(rt::unit_backspace(10), 0);
    // The three backspaces led from past the end to behind record 3, then before record 3, then
    // before record 2, whose value is 3.
    ASSERT_EQ(rt::unit_read_bin(10, {y}), 0);
    EXPECT_EQ(y, 3);
    // A write after a backspace makes that record the last one.
    ASSERT_EQ(rt::unit_backspace(10), 0);
    std::int32_t z = 9;
    ASSERT_EQ(rt::unit_write_bin(10, {z}), 0);
    // The first record is still there with 16 bytes, followed by the new one with 4 + 4 + 4. The
    // old second record and the empty one are gone.
    EXPECT_EQ(fs::file_size(f), 16u + 12u);
    ASSERT_EQ(rt::unit_backspace(10), 0);
    ASSERT_EQ(rt::unit_read_bin(10, {x}), 0);
    EXPECT_EQ(x, 9);
    EXPECT_LT(rt::unit_read_bin(10, {x}), 0);
}

TEST_F(UnitsTest, CorruptUnformattedFilesGiveErrors) {
    const std::string good("\x04\0\0\0\x2a\0\0\0\x04\0\0\0", 12);
    // Just a file with nothing left to read counts as end of file; any partial or inconsistent
    // record is an error. The "huge length" word is -1 when taken as a signed 32-bit number, and
    // "length past end" is 2147483647, so both must be refused before that many bytes are read.
    const struct {
        const char* what;
        std::string bytes;
        int first;  // sign of the first read's status
    } cases[] = {
        {"empty file", "", -1},
        {"cut length word", std::string("\x04\0", 2), +1},
        {"body cut short", std::string("\x08\0\0\0\x01\0\0\0", 8), +1},
        {"trailer missing", std::string("\x04\0\0\0\x01\0\0\0", 8), +1},
        {"trailer differs", std::string("\x04\0\0\0\x01\0\0\0\x05\0\0\0", 12), +1},
        {"huge length", std::string("\xff\xff\xff\xff\x01\0\0\0", 8), +1},
        {"length past end", std::string("\xff\xff\xff\x7f\x01\0\0\0", 8), +1},
        {"good then cut", good + std::string("\x04\0\0\0\x07\0", 6), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string f = file("c.bin");
        put(f, c.bytes);
        ASSERT_EQ(rt::unit_open(10, binary(f, rt::Access::Sequential, rt::OpenStatus::Old)), 0);
        std::int32_t v = -5;
        int st = rt::unit_read_bin(10, {v});
        // Reduces the status to -1, 0 or 1, so the table depends on the sign and not on particular
        // error codes.
        EXPECT_EQ((st > 0) - (st < 0), c.first) << st;
        if (st == 0) {
            EXPECT_EQ(v, 42);
            // Reset after the good record, so that the check below proves for this row too that a
            // failing read leaves the item unchanged.
            v = -5;
            EXPECT_GT(rt::unit_read_bin(10, {v}), 0);
        }
        EXPECT_EQ(v, -5);
        rt::unit_close(10);
    }
    // Backspace over a record whose length words disagree.
    std::string f = file("c.bin");
    put(f, std::string("\x04\0\0\0\x01\0\0\0\x03\0\0\0", 12));
    rt::OpenSpec s = binary(f, rt::Access::Sequential, rt::OpenStatus::Old);
    // Opens the unit behind the record, so the backspace has to work from the trailing length
    // alone: it says 3 while the leading one says 4.
    s.append = true;
    ASSERT_EQ(rt::unit_open(10, s), 0);
    EXPECT_GT(rt::unit_backspace(10), 0);
}

// ---- stored names -------------------------------------------------------------

TEST_F(UnitsTest, StoredWindowsNameOpensWhateverTheCase) {
    // Neither spelling matches the "DATA" asked for below, so a lookup that is exact or merely
    // tries one fixed case would fail on at least one of them.
    for (const char* folder : {"data", "Data"}) {
        SCOPED_TRACE(folder);
        std::string root = tmp + "/" + folder + "_root";
        put(root + "/" + folder + "/WTH910.Dir", "weather index\r\n");
        // The second pass points the same drive letter at another root, which must take effect at
        // once; TearDown clears the mapping.
        rt::set_drive_root('C', root);
        std::string native = rt::resolve_path("C:\\DATA\\wth910.dir");
        EXPECT_EQ(native, root + "/" + folder + "/WTH910.Dir");
        ASSERT_EQ(rt::unit_open(10, text(native, rt::OpenStatus::Old)), 0);
        EXPECT_EQ(lines(10), Lines{"weather index"});
        EXPECT_EQ(rt::unit_of_name(native), 10);
        rt::unit_close(10);
    }
}

// ---- formatted transfers --------------------------------------------------------

TEST_F(UnitsTest, FormattedWriteAndReadUseWholeRecords) {
    std::string f = file("fmt.txt");
    ASSERT_EQ(rt::unit_open(10, text(f, rt::OpenStatus::Replace)), 0);
    ASSERT_EQ(rt::unit_write(10, "(I4)", {12}), 0);
    // The slash in the format ends a record, so this one call writes two lines; the matching read
    // further down consumes two lines likewise.
    ASSERT_EQ(rt::unit_write(10, "(I3/I3)", {1, 2}), 0);
    ASSERT_EQ(rt::unit_write_line(10, "tail"), 0);
    EXPECT_EQ(slurp(f), "  12\n  1\n  2\ntail\n");
    EXPECT_GT(rt::unit_write(10, "(I4", {1}), 0);  // a bad format writes nothing
    // 5 + 4 + 4 + 5 bytes, the same as before the failed call.
    EXPECT_EQ(fs::file_size(f), 18u);

    ASSERT_EQ(rt::unit_rewind(10), 0);
    std::int32_t a = 0, b = 0, c = 0;
    ASSERT_EQ(rt::unit_read(10, "(I4)", {a}), 0);
    ASSERT_EQ(rt::unit_read(10, "(I3/I3)", {b, c}), 0);
    EXPECT_EQ(a, 12);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 2);
    std::string l;
    ASSERT_EQ(rt::unit_read_line(10, l), 0);
    EXPECT_EQ(l, "tail");
    a = 99;
    EXPECT_LT(rt::unit_read(10, "(I4)", {a}), 0);
    EXPECT_EQ(a, 99);
    // After the failed read the unit is past the end: the first backspace brings it behind "tail"
    // and the second before it.
    ASSERT_EQ(rt::unit_backspace(10), 0);
    ASSERT_EQ(rt::unit_backspace(10), 0);
    EXPECT_GT(rt::unit_read(10, "(I4)", {a}), 0);  // "tail" is no number
}

}  // namespace

// ---- writes gathered in the unit -------------------------------------------

namespace {

// A unit holding `n` lines written one call each, still open.
std::string numbered_lines(int n) {
    // Builds the expected text in memory and touches no unit. It must stay in step with the loops
    // below that write "line " and the number, starting from 1.
    std::string all;
    for (int k = 1; k <= n; ++k) all += "line " + std::to_string(k) + "\n";
    return all;
}

}  // namespace

// Writes to a temporary of this process are gathered; whatever looks at
// the file sees every byte written so far: the file read through this
// layer, the unit looked up by name, the unit's own reading after a rewind,
// another unit opened, its close, a program started.
TEST_F(UnitsTest, WrittenLinesReachEveryLaterReader) {
    // The function is handed the path while unit 7 is still open with its lines written, does the
    // one thing named in "what", and returns the bytes that are visible from there.
    struct Case {
        const char* what;
        std::function<std::string(const std::string&)> look;
    };
    const std::vector<Case> cases = {
        {"read through the layer",
         [](const std::string& f) {
             std::string bytes;
             EXPECT_TRUE(rt::read_regular_file(f, 1 << 20, bytes));
             return bytes;
         }},
        {"unit looked up by name",
         [](const std::string& f) {
             // The order matters: slurp goes straight to the file, so it is the lookup before it
             // that must have put the gathered lines there.
             EXPECT_EQ(rt::unit_of_name(f), 7);
             return slurp(f);
         }},
        {"another unit opened",
         [this](const std::string& f) {
             EXPECT_EQ(rt::unit_open(8, text(file("other.txt"))), 0);
             return slurp(f);
         }},
        {"closed",
         [](const std::string& f) {
             EXPECT_EQ(rt::unit_close(7), 0);
             return slurp(f);
         }},
        {"rewound and read by the unit",
         [this](const std::string&) {
             EXPECT_EQ(rt::unit_rewind(7), 0);
             std::string all;
             // Reading strips the terminators, so they are added back to compare with the same
             // expected text as the other cases.
             for (const auto& l : lines(7)) all += l + "\n";
             return all;
         }},
        {"a program started",
         [this](const std::string& f) {
             // Another process does the reading, which has no access to this one's memory; its
             // copy holds exactly what had reached the file when it ran.
             const std::string copy = file("copy.txt");
             rt::LaunchRequest req;
             req.program = "/bin/cp";
             req.args = {f, copy};
             req.working_folder = tmp;
             req.output_path = file("cp.out");
             req.error_path = file("cp.err");
             const auto r = rt::run_program(req);
             EXPECT_EQ(r.status, rt::LaunchStatus::exited) << r.error;
             EXPECT_EQ(r.exit_code, 0);
             return slurp(copy);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string f = rt::make_temporary_beside(file("gathered.txt"));
        // Guards the premise of the test: under a name not taken as this process's temporary,
        // writes go out at once and the cases would pass without showing anything.
        ASSERT_TRUE(rt::own_temporary(f)) << f;
        ASSERT_EQ(rt::unit_open(7, text(f, rt::OpenStatus::Replace)), 0);
        for (int k = 1; k <= 300; ++k) ASSERT_EQ(rt::unit_write_line(7, "line " + std::to_string(k)), 0);
        // The size must include lines not yet on the file: 300 times 6 bytes for "line " and the
        // newline, plus 792 digits, gives 2592.
        EXPECT_EQ(rt::unit_file_size(7), static_cast<long>(numbered_lines(300).size()));
        EXPECT_EQ(c.look(f), numbered_lines(300));
        rt::unit_close_all();
        fs::remove(f);
    }
}

// The end of the process puts a unit's gathered writes on its file even
// when the unit was never closed; a backspace reads the lines written.
TEST_F(UnitsTest, GatheredWritesReachTheFileAtExitAndBeforeABackspace) {
    // The child chooses the temporary's name, so it leaves that name in this file for the parent
    // to pick up.
    const std::string named = file("name.txt");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const std::string mine = rt::make_temporary_beside(file("left-open.txt"));
        std::ofstream(named) << mine;
        if (rt::unit_open(7, text(mine, rt::OpenStatus::Replace)) != 0) ::_exit(2);
        for (int k = 1; k <= 50; ++k)
            if (rt::unit_write_line(7, "line " + std::to_string(k)) != 0) ::_exit(3);
        // Ends the child through the normal exit handlers, which _exit would skip, so the open
        // unit's lines can still reach the file. TearDown does not run on this path, so the folder
        // stays for the parent.
        std::exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // The inner call yields the name the child stored, the outer one the content of that file.
    EXPECT_EQ(slurp(slurp(named)), numbered_lines(50));

    const std::string f = rt::make_temporary_beside(file("backspaced.txt"));
    ASSERT_EQ(rt::unit_open(7, text(f, rt::OpenStatus::Replace)), 0);
    for (const char* l : {"one", "two", "three"}) ASSERT_EQ(rt::unit_write_line(7, l), 0);
    // The unit stands behind "three" and has not run into the end, so a single backspace already
    // steps before that line, unlike after reading to the end.
    ASSERT_EQ(rt::unit_backspace(7), 0);
    std::string line;
    ASSERT_EQ(rt::unit_read_line(7, line), 0);
    EXPECT_EQ(line, "three");
    ASSERT_EQ(rt::unit_close(7), 0);
    EXPECT_EQ(slurp(f), "one\ntwo\nthree\n");
}

// Writes that do not follow one another (direct records out of order, a
// stream rewritten in its middle, more than the unit gathers at once) land
// where they were written; a file of another name takes each write at once.
TEST_F(UnitsTest, WritesOutOfOrderAndPastWhatIsGatheredLandInPlace) {
    const std::string d = rt::make_temporary_beside(file("direct.bin"));
    ASSERT_EQ(rt::unit_open(7, binary(d, rt::Access::Direct, rt::OpenStatus::Unknown, 4)), 0);
    // With 4-byte records these go to offsets 8, 0, 4 and 16. Record 4 is never written, which is
    // why the file is 20 bytes long and the check below leaves that record out.
    for (int rec : {3, 1, 2, 5}) {
        const rt::int32 v = rec * 11;
        ASSERT_EQ(rt::unit_write_bin(7, {rt::CBytes(v)}, rec), 0);
    }
    rt::int32 back = 0;
    // Reads through the unit while it is still open for writing, so a record written earlier must
    // be found whether or not it has reached the file.
    ASSERT_EQ(rt::unit_read_bin(7, {rt::Bytes(back)}, 3), 0);
    EXPECT_EQ(back, 33);
    ASSERT_EQ(rt::unit_close(7), 0);
    const std::string bytes = slurp(d);
    ASSERT_EQ(bytes.size(), 20u);
    for (int rec : {1, 2, 3, 5}) {
        rt::int32 v = 0;
        std::memcpy(&v, bytes.data() + (rec - 1) * 4, 4);
        EXPECT_EQ(v, rec * 11) << rec;
    }

    const std::string s = rt::make_temporary_beside(file("stream.bin"));
    std::string big(200000, '\0');
    // The pattern repeats every 251 bytes, which does not divide 1000, so neighbouring blocks
    // differ and a lost or swapped block would show.
    for (std::size_t k = 0; k < big.size(); ++k) big[k] = static_cast<char>(k * 7 % 251);
    ASSERT_EQ(rt::unit_open(7, binary(s, rt::Access::Stream)), 0);
    for (std::size_t at = 0; at < big.size(); at += 1000)
        ASSERT_EQ(rt::unit_write_bin(7, {rt::CBytes(big.data() + at, 1000)}), 0);
    ASSERT_EQ(rt::unit_close(7), 0);
    EXPECT_EQ(slurp(s), big);

    const std::string plain = file("plain.txt");
    ASSERT_EQ(rt::unit_open(7, text(plain)), 0);
    ASSERT_EQ(rt::unit_write_line(7, "at once"), 0);
    // Looks at the file with no close or other unit call in between, so the line must have been on
    // disk when the write returned.
    EXPECT_EQ(slurp(plain), "at once\n");
}

// A write the file refuses (a full disk) is reported by the close at the
// latest, so a file missing bytes is never taken as written.
TEST_F(UnitsTest, AGatheredWriteTheFileRefusesFailsTheClose) {
    // The size limit and the ignored signal apply to the whole process, so they are set in a child
    // and cannot disturb the other tests.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const std::string f = rt::make_temporary_beside(file("full.txt"));
        ::signal(SIGXFSZ, SIG_IGN);
        // By default, going over the limit raises SIGXFSZ and kills the process; with the signal
        // ignored, the write fails with an error instead. The 50 lines come to 391 bytes, well
        // over the 100 allowed.
        const rlimit small{100, 100};
        ::setrlimit(RLIMIT_FSIZE, &small);
        if (rt::unit_open(7, text(f)) != 0) ::_exit(2);
        bool refused = false;
        // Goes on after a refusal and merely remembers it, since a gathering unit may accept lines
        // that the file turns down later.
        for (int k = 1; k <= 50; ++k) refused |= rt::unit_write_line(7, "line " + std::to_string(k)) != 0;
        // The exit code tells the parent what happened: 0 if the close reported the I/O error, 4
        // if a write did but the close did not, 5 if neither noticed.
        const int closed = rt::unit_close(7);
        ::_exit(closed == rt::IOSTAT_IO ? 0 : refused ? 4 : 5);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}
