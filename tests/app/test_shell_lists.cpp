// ';'-separated resource lists of the application object.
#include <gtest/gtest.h>

#include "app/ruvovar_app.h"
#include "docview/resources.h"

using app::CRuvovarApp;

namespace {

class ShellLists : public ::testing::Test {
protected:
    void SetUp() override {
        dv::register_strings("shell-lists-test", dv::English,
                             {{9001, "A;B;C"}, {9002, "1;2;3"}, {9003, "1;2;2"}, {9004, "X;Y;"}, {9005, "1;2"}});
    }
    void TearDown() override { dv::unregister_strings("shell-lists-test"); }
    CRuvovarApp a;
};

TEST_F(ShellLists, KeyedTexts) {
    EXPECT_EQ(a.GetListText(9001, 9002, 3), "C");
    EXPECT_EQ(a.GetListText(9001, 9002, 1), "A");
    EXPECT_EQ(a.GetListText(9001, 9002, 7), "A");  // unknown key: the first text
    EXPECT_EQ(a.GetListText(9001, 9003, 2), "C");  // the last equal key wins
    EXPECT_EQ(a.GetListTextByKey(9001, 9002, "2"), "B");
    EXPECT_EQ(a.GetListTextByKey(9001, 9002, " 2"), "A");  // exact comparison
}

TEST_F(ShellLists, TrailingSeparatorAddsNoPart) {
    EXPECT_EQ(CRuvovarApp::SplitList("X;Y;"), (std::vector<std::string>{"X", "Y"}));
    EXPECT_EQ(CRuvovarApp::SplitList("X;;Y"), (std::vector<std::string>{"X", "", "Y"}));
    EXPECT_TRUE(CRuvovarApp::SplitList("").empty());
    EXPECT_EQ(a.GetStringPart(9004, 1), "Y");
    EXPECT_EQ(a.GetStringPart(9004, 2), "");  // no third part
    EXPECT_EQ(a.GetStringPart(9004, -1), "");
    EXPECT_EQ(a.GetStringPart(9999, 0), "");  // a missing string has no parts
    // A key found at a position the texts do not reach gives an empty text.
    EXPECT_EQ(a.GetListText(9004, 9002, 3), "");
}

}  // namespace
