// The standard's code descriptions, the most used window and the house
// description export with its layer records.
#include "test_common.h"

#include "export_support.h"
#include "qor/services.h"

namespace {
using namespace exporttest;

class Codes : public ExportTest {
protected:
    void SetUp() override {
        ExportTest::SetUp();
        boot_core();
    }
    static std::string item(int list, int n) {
        rt::FText<64> t;
        rt::int32 it = n;
        qor::GETTGL(list, it, t);
        const std::string s = t.trimmed();
        return s.substr(s.find('-') + 2);
    }
};

TEST_F(Codes, AStandardCodeIsDescribedPositionByPosition) {
    std::string line;
    // Kind 7: position 3 then the not-applicable word three times.
    qor::ASTSTR("2710000000", line);
    EXPECT_EQ(trim(line), item(767, 2) + ", N/A, N/A, N/A");
    // Kind 0: lists 699, 705, 706, 707 by the digits + 1.
    qor::ASTSTR("2012300000", line);
    EXPECT_EQ(trim(line), item(699, 2) + ", " + item(705, 3) + ", " + item(706, 4) + ", " + item(707, 1));
    EXPECT_EQ(line.size(), 128u);
    // Kind 8: the not-applicable word twice, then positions 5 and 6.
    qor::ASTSTR("2800100000", line);
    EXPECT_EQ(trim(line), "N/A, N/A, " + item(706, 2) + ", " + item(707, 1));
    // A lower-case character: message 9029 and the line as it was.
    line = "kept";
    const int before = boxes();
    qor::ASTSTR("20a2300000", line);
    EXPECT_EQ(line, "kept");
    EXPECT_GT(boxes(), before);
}

TEST_F(Codes, TheMostUsedWindowCodeIsTheLargestTotalAreaFirstMet) {
    auto& R = qor::RAWDAT;
    auto& X = qor::RAWCHR;
    EXPECT_EQ(qor::FAVORITEWINDOW(), "      ");
    R.NTRIES(18) = 2;  // south
    R.NTRIES(21) = 1;  // north
    X.WINCDE(1, 1) = "AAAAAA";
    X.WINCDE(1, 2) = "BBBBBB";
    X.WINCDE(4, 1) = "BBBBBB";
    qor::CALDAT.ELAREA(18, 1) = 3.0f;
    qor::CALDAT.ELAREA(18, 2) = 1.0f;
    qor::CALDAT.ELAREA(21, 1) = 2.0f;
    EXPECT_EQ(qor::FAVORITEWINDOW(), "AAAAAA");  // 3 = 1 + 2: the first met
    qor::CALDAT.ELAREA(21, 1) = 2.5f;
    EXPECT_EQ(qor::FAVORITEWINDOW(), "BBBBBB");
    X.WINCDE(4, 1) = "0BBBBB";  // an empty slot adds nothing
    EXPECT_EQ(qor::FAVORITEWINDOW(), "AAAAAA");
}

TEST_F(Codes, LayerRecordsOfAnEmptyAndOfConvertedFoundationCodes) {
    std::string out, code = "0000000000";
    qor::EXPLAY(out, 1, code);
    EXPECT_EQ(out, "\"0000000000" + std::string(22, ' ') + "\"\t  0\t\"   Number of Layers\"\t\"   <---Warning : No Layers\"\r\n");
    out.clear();
    code = "12345";
    qor::EXPLAY(out, 3, code);
    EXPECT_EQ(code.substr(0, 10), "3212304500");
    code = "8123456";
    out.clear();
    qor::EXPLAY(out, 2, code);
    EXPECT_EQ(code.substr(0, 2), "13");
    EXPECT_EQ(code.substr(0, 10), "1381345002");
    // A section 1 code of an unknown assembly type.
    out.clear();
    code = "5000000001";
    qor::EXPLAY(out, 1, code);
    EXPECT_NE(out.find(" Ill Typ=5<--\r\n"), std::string::npos);
}

class Description : public ExportTest {};

TEST_F(Description, WrittenOnlyWithTheFlagFileAndWalkableByTabAndCrLf) {
    boot_core();
    ASSERT_TRUE(load(reference_copy()));
    ASSERT_TRUE(calculate());
    EXPECT_FALSE(fs::exists(userdir->path / "Marvex.Txt"));
    write_file(userdir->path / "marvex.qor", "\n");
    ASSERT_TRUE(calculate());
    const fs::path out = userdir->path / "marvex.Txt";
    ASSERT_TRUE(fs::exists(out));
    std::vector<std::string> lines;
    ASSERT_TRUE(crlf_lines(read_file(out), lines));
    ASSERT_GT(lines.size(), 10u);
    EXPECT_EQ(lines[0].substr(0, 11), "\"ExportEE\"\t");
    // The count records say how many records of their kind follow.
    int foundations = -1;
    for (const std::string& l : lines)
        if (l.find("\"   # of Foundations\"") != std::string::npos) foundations = std::stoi(l.substr(0, 3));
    EXPECT_EQ(foundations, 1);
}

TEST_F(Description, WindowsOfADoorAreWrittenOnceUnderThatDoorAndHostsPast9Match) {
    boot_core();
    auto& R = qor::RAWDAT;
    auto& X = qor::RAWCHR;
    R.NTRIES(2) = 10;
    R.NTRIES(3) = 3;
    for (int d = 1; d <= 3; ++d) X.CMPLOC(9, d) = "M2";
    X.AGNAME(3, 1, 3) = "Door three";
    R.NTRIES(18) = 2;
    X.CMPLOC(1, 1) = "D3";
    X.WINDOWNAME(1, 1, 1) = "Door window";
    X.CMPLOC(1, 2) = "M10";
    X.WINDOWNAME(1, 1, 2) = "Tenth wall window";
    const fs::path out = userdir->path / "d.txt";
    ASSERT_TRUE(qor::write_house_description(out.string()));
    const std::string text = read_file(out);
    std::vector<std::string> lines;
    ASSERT_TRUE(crlf_lines(text, lines));
    int door3 = -1, win = -1, count = 0;
    for (int k = 0; k < int(lines.size()); ++k) {
        if (lines[k].rfind("\"Door three", 0) == 0) door3 = k;
        if (lines[k].rfind("\"Door window", 0) == 0) ++count, win = k;
        if (lines[k].rfind(" 10\t  1\t  0\t\" Main Wall #", 0) == 0) ++count;
    }
    EXPECT_EQ(count, 2);  // the door window once, the tenth wall's count of 1
    EXPECT_EQ(win, door3 + 1);
    EXPECT_NE(lines[door3].find("\t  1"), std::string::npos);  // the door's window count
}

}  // namespace
