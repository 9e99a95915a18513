#include "test_common.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "rt/fmtio.h"

using namespace rt;

namespace {

// Records handed out one by one, as a file unit would.
struct VecSource : RecordSource {
    std::vector<std::string> recs;
    std::size_t k = 0;
    explicit VecSource(std::vector<std::string> r) : recs(std::move(r)) {}
    bool next(std::string& record) override {
        if (k >= recs.size()) return false;
        record = recs[k++];
        return true;
    }
};

std::string write_text(std::string_view fmt, const std::vector<OutItem>& items, int* status = nullptr) {
    std::vector<std::string> recs;
    const int st = format_write(fmt, items, recs);
    if (status) *status = st;
    std::string out;
    for (std::size_t k = 0; k < recs.size(); ++k) out += (k ? "\n" : "") + recs[k];
    return out;
}

}  // namespace

TEST(FormatIo, AcceptanceCases) {
    EXPECT_EQ(fwrite("(1X,A5,I4,F8.3)", {"ABCDE", 12, 3.14159}), " ABCDE  12   3.142");
    EXPECT_EQ(fwrite("(I3)", {1234}), "***");
    double x = -1;
    EXPECT_EQ(fread_from("  123 ", "(F6.1)", {x}), 0);
    EXPECT_DOUBLE_EQ(x, 12.3);
    EXPECT_EQ(fread_from(" 12.34", "(F6.1)", {x}), 0);
    EXPECT_DOUBLE_EQ(x, 12.34);
    int32_t i = 7;
    const int st = fread_from("abc", "(I5)", {i});
    EXPECT_GT(st, 0);
    EXPECT_EQ(st, IOSTAT_BAD_FIELD);
    EXPECT_EQ(i, 7);
}

struct WriteCase {
    const char* fmt;
    std::vector<OutItem> items;
    const char* want;  // records joined with '\n'
};

TEST(FormatIo, WriteTable) {
    const bool T = true;
    const WriteCase cases[] = {
        // integers
        {"(I5)", {-42}, "  -42"},
        {"(I5.3)", {7}, "  007"},
        {"(I3.0)", {0}, "   "},
        {"(SP,I4,SS,I3)", {5, 5}, "  +5  5"},
        {"(I0,'|')", {-123}, "-123|"},
        {"(I2)", {-10}, "**"},
        {"(I4)", {2.6}, "   3"},
        // F: rounding, sign of a negative value that rounds to zero, d=0,
        // optional leading zero, overflow, scale factor
        {"(F8.3)", {-1.5}, "  -1.500"},
        {"(F5.1)", {-0.04}, " -0.0"},
        {"(F5.1)", {0.04}, "  0.0"},
        {"(F4.0)", {12.0}, " 12."},
        {"(F4.3)", {0.5}, ".500"},
        {"(F5.2)", {123.456}, "*****"},
        {"(F5.1)", {-99.96}, "*****"},
        {"(F6.2)", {3}, "  3.00"},
        {"(2PF8.2)", {1.5}, "  150.00"},
        {"(F0.2)", {2.5f}, "2.50"},
        // Fw.0 keeps the zero of "0.": no room for it gives asterisks
        {"(F1.0)", {0.2}, "*"},
        {"(F2.0)", {0.2}, "0."},
        {"(F2.0)", {-0.3}, "**"},
        {"(F3.0)", {-0.3}, "-0."},
        {"(F1.0)", {0.7}, "*"},
        {"(G5.1)", {0.0}, "*****"},
        {"(G6.1)", {0.0}, "0.    "},
        // kP scales the exact value before it is rounded
        {"(1PF6.2)", {0.0125}, "  0.13"},
        {"(1PF6.2)", {-0.0125}, " -0.13"},
        {"(-1PF6.2)", {0.125}, "  0.01"},
        {"(-2PF6.1)", {1250.0}, "  12.5"},
        {"(-3PF6.0)", {1500.5}, "    2."},
        {"(2PF7.1)", {0.99996}, "  100.0"},
        {"(1PF4.1)", {0.0}, " 0.0"},
        {"(3PF5.1)", {1e9}, "*****"},
        // E and D
        {"(E10.3)", {12.3}, " 0.123E+02"},
        {"(E9.2)", {-0.0042}, "-0.42E-02"},
        {"(E8.3)", {12.3}, ".123E+02"},
        {"(E7.3)", {12.3}, "*******"},
        {"(E10.3)", {0.0}, " 0.000E+00"},
        {"(E10.3)", {1e200}, " 0.100+201"},
        {"(E12.4E3)", {1.5e-100}, " 0.1500E-099"},
        {"(E9.3E1)", {1e12}, "*********"},
        {"(1PE10.3)", {12.3}, " 1.230E+01"},
        {"(D10.3)", {12.3}, " 0.123D+02"},
        // G picks F or E by the rounded magnitude
        {"(G10.3)", {12.3}, "  12.3    "},
        {"(G10.3)", {0.5}, " 0.500    "},
        {"(G10.3)", {0.0}, "  0.00    "},
        {"(G10.3)", {999.6}, " 0.100E+04"},
        {"(G10.3)", {0.0123}, " 0.123E-01"},
        {"(G10.3)", {5}, "         5"},
        {"(G3.1)", {T}, "  T"},
        // L and A
        {"(L3,L2)", {T, 0}, "  T F"},
        {"(A)", {"abc"}, "abc"},
        {"(A5)", {"abc"}, "  abc"},
        {"(A2)", {"abc"}, "ab"},
        // positioning
        {"('ABCDEF',T3,'xy')", {}, "ABxyEF"},
        {"('ABCDEF',TL2,'Z')", {}, "ABCDZF"},
        {"('A',TR2,'B',2X,'C')", {}, "A  B  C"},
        {"('A',T5,'B')", {}, "A   B"},
        {"('A',3X)", {}, "A"},
        {"(T4,I2,T1,I2)", {1, 2}, " 2  1"},
        // literals and Hollerith
        {"('It''s',\"q\"\"q\")", {}, "It'sq\"q"},
        {"(5HHello,1X,3Ha,b)", {}, "Hello a,b"},
        // records
        {"('a'//'b')", {}, "a\n\nb"},
        {"('a',2/'b')", {}, "a\n\nb"},
        {"(I2/)", {1}, " 1\n"},
        {"(I2)", {}, ""},
        // reversion: to the start, to the last outer group with its count
        {"(I3)", {1, 2, 3}, "  1\n  2\n  3"},
        {"('X',2(I2))", {1, 2, 3, 4, 5}, "X 1 2\n 3 4\n 5"},
        {"(I1,2(I1,'-'),'|')", {1, 2, 3, 4, 5, 6, 7}, "12-3-|\n4-5-|\n6-7-|"},
        {"(1X,(I1),'.')", {1, 2}, " 1.\n2."},
        // nested groups
        {"(2(I1,2('-')),'|')", {1, 2}, "1--2--|"},
        {"(2(A,2(I1)))", {"a", 1, 2, "b", 3, 4}, "a12b34"},
        // items running out; colon
        {"(I2,' kWh',I2,' end')", {1}, " 1 kWh"},
        {"(I2,:,' more')", {1}, " 1"},
        {"(I2,' more')", {1}, " 1 more"},
        // layout of the text: case, blanks, optional commas and parentheses
        {"i3, 2x, a", {5, "ab"}, "  5  ab"},
        {"  ( 2 (i2) , f5.1 )  trailing", {1, 2, 3.25}, " 1 2  3.2"},
        {"(I2/I2'a'2X'b')", {1, 2}, " 1\n 2a  b"},
        // list-directed
        {"*", {12, 1.5f, "kWh"}, " 12 1.500000 kWh"},
        {"*", {"a", "b", -3, T}, " ab -3 T"},
        {"*", {0.1, 0.25f, 1e-5f, 0.0f}, " 0.100000000000000 0.2500000 1.000000E-05 0.000000"},
        {"*", {123.4f, 1.0e7f}, " 123.4000 1.000000E+07"},
    };
    for (const WriteCase& c : cases) {
        int st = -99;
        EXPECT_EQ(write_text(c.fmt, c.items, &st), c.want) << c.fmt;
        EXPECT_EQ(st, 0) << c.fmt;
    }
}

TEST(FormatIo, WriteErrorsNeverThrowAndReportPositive) {
    const WriteCase bad[] = {
        {"(I3", {1}, ""},
        {"(Q5)", {1}, ""},
        {"(I)", {1}, ""},
        {"(3T5)", {}, ""},
        {"(0I3)", {1}, ""},
        {"('open", {}, ""},
        {"", {}, ""},
        {"(((((((((((((((((((((((((((((((((((I1)))))))))))))))))))))))))))))))))))", {1}, ""},
        {"()", {1}, ""},                 // items but no data descriptor
        {"('x',2('y'))", {1}, ""},       // same after the literal
        {"(I1,2('y'))", {1, 2}, "1yy"},  // reversion part has none
        {"(A5)", {3}, ""},               // number under A
        {"(I3,I3)", {1, "ab"}, "  1"},   // text under I
        {"(9(999999X),'a')", {}, ""},    // runaway record
        {"(999999(999999/))", {}, ""},   // runaway record count
        {"(99999(99999(99999X)))", {}, ""},  // runaway loop
    };
    for (const WriteCase& c : bad) {
        int st = 0;
        const std::string out = write_text(c.fmt, c.items, &st);
        EXPECT_GT(st, 0) << c.fmt;
        if (*c.want) {
            EXPECT_EQ(out, c.want) << c.fmt;
        }
    }
}

TEST(FormatIo, NonFiniteRealsWriteAWord) {
    EXPECT_EQ(fwrite("(F10.2)", {INFINITY}), "  Infinity");
    EXPECT_EQ(fwrite("(F5.2)", {-INFINITY}), " -Inf");
    EXPECT_EQ(fwrite("(E10.3)", {NAN}), "       NaN");
    EXPECT_EQ(fwrite("(I4)", {NAN}), "****");
}

struct RealReadCase {
    const char* fmt;
    const char* text;
    double want;
};

TEST(FormatIo, ReadRealTable) {
    const RealReadCase cases[] = {
        {"(F6.1)", "  123 ", 12.3},       // implied decimal point
        {"(F6.1)", " 12.34", 12.34},      // a typed point wins
        {"(F6.1)", "      ", 0.0},        // blank field
        {"(F6.1)", "", 0.0},              // short record
        {"(F6.1)", " 1 2 3", 12.3},       // embedded blanks ignored
        {"(BZ,F6.1)", " 1 2 3", 1020.3},   // ... or zeros under BZ
        {"(F8.2)", "1.5E3", 1500.0},
        {"(F8.2)", "1.5D3", 1500.0},
        {"(F8.2)", "1.5d+3", 1500.0},
        {"(F8.2)", "1.5+3", 1500.0},
        {"(F8.2)", "  1.5-2 ", 0.015},
        {"(F8.1)", "-15E2", -150.0},      // implied point, then exponent
        {"(E10.3)", "  12345   ", 12.345},
        {"(G10.2)", "+.5", 0.5},
        {"(2PF8.0)", "150", 1.5},         // scale factor without exponent
        {"(2PF8.0)", "1.5E2", 150.0},     // ... ignored with one
        {"(I5)", "   42", 42.0},          // I into a real
        {"(F4.1)", "1.252.5", 1.25},      // the field ends at its width
        {"(T3,F3.0)", "xx7.5", 7.5},
        {"(F6.1)", " -0.0 ", -0.0},
    };
    for (const RealReadCase& c : cases) {
        double v = -777;
        EXPECT_EQ(fread_from(c.text, c.fmt, {v}), 0) << c.fmt << " [" << c.text << "]";
        EXPECT_DOUBLE_EQ(v, c.want) << c.fmt << " [" << c.text << "]";
        EXPECT_EQ(std::signbit(v), std::signbit(c.want)) << c.fmt << " [" << c.text << "]";
    }
    float f = 0;
    ASSERT_EQ(fread_from("0.1", "(F10.0)", {f}), 0);
    EXPECT_EQ(f, 0.1f);  // rounded once, straight to single precision
}

struct IntReadCase {
    const char* fmt;
    const char* text;
    int status;
    int want;  // when status is 0
};

TEST(FormatIo, ReadIntegerAndLogicalTable) {
    const IntReadCase ints[] = {
        {"(I5)", "   42", 0, 42},
        {"(I5)", "  -42", 0, -42},
        {"(I5)", "+7", 0, 7},
        {"(I5)", "     ", 0, 0},
        {"(I5)", " 1 2 ", 0, 12},
        {"(BZ,I5)", " 1 2 ", 0, 1020},
        {"(I3)", "12345", 0, 123},
        {"(I5)", "32767", 0, 32767},
        {"(I6)", "-32768", 0, -32768},
        {"(I5)", "32768", IOSTAT_BAD_FIELD, 0},  // overflows int16
        {"(I5)", "abc", IOSTAT_BAD_FIELD, 0},
        {"(I5)", "1.5", IOSTAT_BAD_FIELD, 0},
        {"(I5)", "   -", IOSTAT_BAD_FIELD, 0},
        {"(I5)", "1-2", IOSTAT_BAD_FIELD, 0},
        {"(F5.0)", "12", 0, 12},
    };
    for (const IntReadCase& c : ints) {
        int16_t v = -1;
        EXPECT_EQ(fread_from(c.text, c.fmt, {v}), c.status) << c.fmt << " [" << c.text << "]";
        EXPECT_EQ(v, c.status ? -1 : c.want) << c.fmt << " [" << c.text << "]";
    }
    const IntReadCase logicals[] = {
        {"(L7)", ".TRUE.", 0, 1},  {"(L7)", "  .false", 0, 0}, {"(L2)", " t", 0, 1},
        {"(L1)", "F", 0, 0},       {"(L3)", "   ", 0, 0},      {"(L3)", " x ", IOSTAT_BAD_FIELD, 0},
        {"(L3)", " . ", IOSTAT_BAD_FIELD, 0},
    };
    for (const IntReadCase& c : logicals) {
        log4 v = -1;
        EXPECT_EQ(fread_from(c.text, c.fmt, {InItem::logical(v)}), c.status) << c.fmt << " [" << c.text << "]";
        EXPECT_EQ(v, c.status ? -1 : c.want) << c.fmt << " [" << c.text << "]";
    }
    int64_t big = 0;
    EXPECT_EQ(fread_from("-9223372036854775808", "(I20)", {big}), 0);
    EXPECT_EQ(big, INT64_MIN);
    EXPECT_EQ(fread_from("9223372036854775808", "(I20)", {big}), IOSTAT_BAD_FIELD);
    float f = 1;
    EXPECT_EQ(fread_from("1E99", "(E8.0)", {f}), IOSTAT_BAD_FIELD);  // beyond single precision
    EXPECT_EQ(f, 1.0f);
}

TEST(FormatIo, ReadTextFields) {
    FText<3> narrow;
    FText<8> wide;
    FText<4> plain;
    ASSERT_EQ(fread_from("ABCDEFGHIJKL", "(A5,T1,A5,A)", {narrow, wide, plain}), 0);
    EXPECT_EQ(narrow.str(), "CDE");       // rightmost chars of a wider field
    EXPECT_EQ(wide.str(), "ABCDE   ");    // left-justified, padded
    EXPECT_EQ(plain.str(), "FGHI");       // A alone: the item's width
    ASSERT_EQ(fread_from("xy", "(A,A3)", {plain, narrow}), 0);
    EXPECT_EQ(plain.str(), "xy  ");       // short record pads with blanks
    EXPECT_EQ(narrow.str(), "   ");
    std::string s;
    ASSERT_EQ(fread_from("ab  cd  ", "(2X,A)", {s}), 0);
    EXPECT_EQ(s, "  cd  ");               // rest of the record as is
    char buf[6] = "-----";
    ASSERT_EQ(fread_from("hello", "(A2)", {TextRef(buf, 5)}), 0);
    EXPECT_EQ(std::string(buf, 5), "he   ");
    int32_t i = 5;
    EXPECT_EQ(fread_from("abc", "(A3)", {i}), IOSTAT_BAD_FORMAT);  // number under A
    EXPECT_EQ(i, 5);
}

TEST(FormatIo, ReadPositioningRecordsAndEnd) {
    int32_t a = 0, b = 0, c = 0;
    ASSERT_EQ(fread_from("12345678", "(T3,I2,TL4,I1,X,I2)", {a, b, c}), 0);
    EXPECT_EQ(a, 34);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 34);
    ASSERT_EQ(fread_from("12345678", "(I1,TR2,I1,'xx',I2)", {a, b, c}), 0);  // literal skips its columns
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 4);
    EXPECT_EQ(c, 78);

    {  // reversion reads one record per item
        VecSource src({"  1", "  2", "  3", "  4"});
        int32_t v[3] = {0, 0, 0};
        ASSERT_EQ(format_read("(I3)", std::vector<InItem>{v[0], v[1], v[2]}, src), 0);
        EXPECT_EQ(v[0], 1);
        EXPECT_EQ(v[2], 3);
        EXPECT_EQ(src.k, 3u);
    }
    {  // '/' skips the rest of a record; '//' skips a whole one
        VecSource src({" 1 9", "xx", " 2", " 3"});
        ASSERT_EQ(format_read("(I2//I2)", std::vector<InItem>{a, b}, src), 0);
        EXPECT_EQ(a, 1);
        EXPECT_EQ(b, 2);
    }
    {  // end of file before all items: the items read keep their values
        VecSource src({" 1"});
        a = b = -1;
        EXPECT_EQ(format_read("(I2/I2)", std::vector<InItem>{a, b}, src), IOSTAT_END);
        EXPECT_EQ(a, 1);
        EXPECT_EQ(b, -1);
    }
    {  // a trailing '/' at the end of the file is harmless once all is read
        VecSource src({" 5"});
        EXPECT_EQ(format_read("(I2/)", std::vector<InItem>{a}, src), 0);
        EXPECT_EQ(a, 5);
    }
    {
        VecSource empty({});
        EXPECT_EQ(format_read("(I2)", std::vector<InItem>{a}, empty), IOSTAT_END);
    }
    // A bad field stops the transfer; later items are untouched.
    a = b = -1;
    EXPECT_EQ(fread_from("  1abc", "(2I3)", {a, b}), IOSTAT_BAD_FIELD);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, -1);
    // Internal read: the text is one record.
    a = b = -1;
    EXPECT_EQ(fread_from("  5  6", "(I3/I3)", {a, b}), IOSTAT_END);
    EXPECT_EQ(a, 5);
    EXPECT_EQ(b, -1);
    EXPECT_EQ(fread_from("  5", "(I3", {a}), IOSTAT_BAD_FORMAT);
}

TEST(FormatIo, ListDirectedRead) {
    int32_t a = 0, d = 0, e = 0, f = 0, g = -5;
    double b = 0;
    FText<5> c;
    ASSERT_EQ(fread_from("1, 2.5 'abc' 3*7 /", "*", {a, b, c, d, e, f, g}), 0);
    EXPECT_EQ(a, 1);
    EXPECT_DOUBLE_EQ(b, 2.5);
    EXPECT_EQ(c.str(), "abc  ");
    EXPECT_EQ(d, 7);
    EXPECT_EQ(e, 7);
    EXPECT_EQ(f, 7);
    EXPECT_EQ(g, -5);  // '/' ended the transfer

    {  // several records, empty values, quotes doubled, plain words, logicals
        VecSource src({"1,,3", "  'it''s'  .TRUE.", "word,2*,1.5E1", "ignored"});
        int32_t x = 0, y = 99, z = 0, n1 = 8, n2 = 9;
        std::string s, w;
        log4 t = 0;
        float r = 0;
        ASSERT_EQ(format_read("*", std::vector<InItem>{x, y, z, s, InItem::logical(t), w, n1, n2, r}, src), 0);
        EXPECT_EQ(x, 1);
        EXPECT_EQ(y, 99);
        EXPECT_EQ(z, 3);
        EXPECT_EQ(s, "it's");
        EXPECT_EQ(t, 1);
        EXPECT_EQ(w, "word");
        EXPECT_EQ(n1, 8);
        EXPECT_EQ(n2, 9);
        EXPECT_EQ(r, 15.0f);
        EXPECT_EQ(src.k, 3u);
    }
    {  // a quoted text may run on into the next record
        VecSource src({"'ab", "cd' 4"});
        std::string s;
        ASSERT_EQ(format_read("*", std::vector<InItem>{s, a}, src), 0);
        EXPECT_EQ(s, "abcd");
        EXPECT_EQ(a, 4);
    }
    a = d = -1;
    EXPECT_EQ(fread_from("1 2", "*", {a, d, e}), IOSTAT_END);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(d, 2);
    EXPECT_EQ(fread_from("x", "*", {a}), IOSTAT_BAD_FIELD);
    EXPECT_EQ(fread_from("2.5", "*", {a}), IOSTAT_BAD_FIELD);
    EXPECT_EQ(fread_from("'7'", "*", {a}), IOSTAT_BAD_FIELD);
    EXPECT_EQ(fread_from("0*3", "*", {a}), IOSTAT_BAD_FIELD);
    EXPECT_EQ(fread_from("'open", "*", {c}), IOSTAT_END);
    EXPECT_EQ(a, 1);
}

TEST(FormatIo, InternalWrite) {
    FText<10> t;
    t = "xxxxxxxxxx";
    EXPECT_EQ(fwrite_into(t, "(I3)", {5}), 0);
    EXPECT_EQ(t.str(), "  5       ");
    EXPECT_GT(fwrite_into(t, "(I3/I3)", {1, 2}), 0);  // a second record does not fit
    EXPECT_EQ(t.str(), "  1       ");
    EXPECT_GT(fwrite_into(t, "(A)", {"0123456789AB"}), 0);  // nor does a longer record
    EXPECT_EQ(t.str(), "0123456789");
    t = "keep";
    EXPECT_EQ(fwrite_into(t, "(I3", {1}), IOSTAT_BAD_FORMAT);
    EXPECT_EQ(t.str(), "keep      ");
    // The items may be the destination itself.
    EXPECT_EQ(fwrite_into(t, "('<',A,'>')", {std::string_view(t.c, 4)}), 0);
    EXPECT_EQ(t.str(), "<keep>    ");
    FText<12> lst;
    EXPECT_EQ(fwrite_into(lst, "*", {3, 1.5f}), 0);
    EXPECT_EQ(lst.str(), " 3 1.500000 ");
}

// Widths and positions count characters: an accented letter (two bytes of
// UTF-8) fills one column, so the values after it stay in their columns.
TEST(FormatIo, ColumnsCountCharacters) {
    const WriteCase cases[] = {
        // A value after an accented text lands where it does after an ASCII one.
        {"(1X,A10,I4)", {"Fenêtres"}, "   Fenêtres"},
        {"(1X,A10,I4)", {"Fenêtres", 7}, "   Fenêtres   7"},
        {"(1X,A10,I4)", {"Windows", 7}, "    Windows   7"},
        {"(1X,A,T12,I4)", {"Fenêtres", 7}, " Fenêtres     7"},
        // Cut to the width by characters, never inside one.
        {"(A10)", {"Fenêtres sud"}, "Fenêtres s"},
        {"(A3)", {"été"}, "été"},
        {"(A2)", {"été"}, "ét"},
        // Tabs and skips count columns.
        {"('Déperd.',T12,I3)", {5}, "Déperd.      5"},
        {"(A,T3,'X')", {"àéîõü"}, "àéXõü"},       // overwrites one character
        {"(A,TL2,'XY',I2)", {"àéî", 1}, "àXY 1"},
        {"(A,2X,A)", {"ç", "ü"}, "ç  ü"},
        // A three- and a four-byte character are one column each.
        {"(A,T4,'|')", {"€€€€"}, "€€€|"},
        {"(A,T3,'|')", {"𝄞𝄞𝄞"}, "𝄞𝄞|"},
        // A byte that starts no character (Latin-1 é) is a column of its own.
        {"(A,T3,'|')", {"\xE9\xE9\xE9"}, "\xE9\xE9|"},
        {"(A2)", {"\xC3"}, " \xC3"},
        // A text as wide as the field in bytes (a fixed-width name) but
        // narrower in characters fills it from the left.
        {"(A5,'|')", {"été"}, "été  |"},
        {"(A5,'|')", {"ét  "}, "ét   |"},
        {"(A6,'|')", {"ét  "}, "  ét  |"},
    };
    for (const WriteCase& c : cases) {
        int st = -9;
        EXPECT_EQ(write_text(c.fmt, c.items, &st), c.want) << c.fmt;
        EXPECT_EQ(st, 0) << c.fmt;
    }
}

TEST(FormatIo, ReadColumnsCountCharacters) {
    // A record written with accents reads back field by field.
    std::string name;
    FText<12> fixed;
    FText<10> ten;
    int32_t n = 0;
    double x = 0;
    const std::string rec = write_text("(A,T11,I4,F8.2)", {"Décalage", 42, 3.25});
    ASSERT_EQ(rec, "Décalage    42    3.25");
    ASSERT_EQ(fread_from(rec, "(A10,I4,F8.2)", {ten, n, x}), 0);
    EXPECT_EQ(ten.str(), "Décalage ");  // ten characters in eleven bytes: the last blank gives way
    EXPECT_EQ(n, 42);
    EXPECT_DOUBLE_EQ(x, 3.25);
    ASSERT_EQ(fread_from("ÉtéX  7", "(T4,A1,I3)", {fixed, n}), 0);
    EXPECT_EQ(fixed.str(), "X           ");
    EXPECT_EQ(n, 7);
    ASSERT_EQ(fread_from("àb  cd", "(2X,A)", {name}), 0);
    EXPECT_EQ(name, "  cd");
    ASSERT_EQ(fread_from("'é' 5", "('''x''',I2)", {n}), 0);  // a literal skips its characters
    EXPECT_EQ(n, 5);
    // A fixed text shorter than the field keeps its rightmost characters,
    // whole.
    FText<3> narrow;
    ASSERT_EQ(fread_from("abcdé", "(A5)", {narrow}), 0);
    EXPECT_EQ(narrow.str(), "dé");
    FText<4> four;
    ASSERT_EQ(fread_from("abcdé", "(A5)", {four}), 0);
    EXPECT_EQ(four.str(), "cdé");  // "bcdé" needs five bytes: the rightmost whole characters that fit
}

TEST(FormatIo, InternalWriteOfAccentedText) {
    FText<10> t;
    // Ten characters in twelve bytes: trailing blanks give way.
    EXPECT_EQ(fwrite_into(t, "(A,T10,A1)", {"Été", " "}), 0);
    EXPECT_EQ(t.str(), "Été     ");
    // Ten characters that all carry text do not fit in ten bytes, and the
    // cut falls between characters.
    EXPECT_EQ(fwrite_into(t, "(A)", {"Fenêtres s"}), IOSTAT_BAD_RECORD);
    EXPECT_EQ(t.str(), "Fenêtres ");
    EXPECT_EQ(fwrite_into(t, "(A)", {"ééééé"}), 0);  // exactly ten bytes
    EXPECT_EQ(t.str(), "ééééé");
}
