// ';'-separated resource lists of the application object.
#include "test_common.h"

#include <gtest/gtest.h>

#include "app/ruvovar_app.h"
#include "docview/resources.h"
#include "qor/blocks/device.h"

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

namespace {

// Counts the core's steps and the closing of documents.
class CountingApp : public CRuvovarApp {
public:
    int prefer = 0, config = 0, lastConfigOp = -1, closes = 0;
    CountingApp() {
        m_preferStep = [this] { ++prefer; };
        m_configStep = [this](int op) {
            ++config;
            lastConfigOp = op;
        };
    }

protected:
    void CloseDocumentsForLanguage() override { ++closes; }
};

class ShellLanguage : public ::testing::Test {
protected:
    // The resource bundles of both languages are present.
    void SetUp() override {
        dv::reset_resources();
        for (dv::Language l : {dv::English, dv::French}) {
            dv::ResourceSet set;
            set.strings[57344] = "Ruvovar";
            dv::register_resources(l, set);
        }
    }
    void TearDown() override {
        dv::set_language(dv::English);
        dv::reset_resources();
    }
};

TEST_F(ShellLanguage, SameLanguageAgainClosesNothingButRerunsTheCoreSteps) {
    CountingApp a;
    a.SetFolders("/opt/ruvovar", "/home/u/ruvovar");
    a.m_bCoreBooted = 1;
    a.m_nLanguage = 1;
    a.LoadLanguageDll();
    EXPECT_EQ(a.closes, 1);  // the first load always closes
    EXPECT_EQ(a.m_strLanguageDll, "QORFRN.DLL");
    EXPECT_EQ(dv::language(), dv::French);
    EXPECT_EQ(qor::DEVICE.IODFLT(6), 1);
    EXPECT_EQ(a.m_strHelpFilePath, "/opt/ruvovar/RUVOVARf.hlp");
    a.LoadLanguageDll();
    EXPECT_EQ(a.closes, 1);
    EXPECT_EQ(a.prefer, 2);
    EXPECT_EQ(a.config, 2);
    EXPECT_EQ(a.lastConfigOp, 1);
    EXPECT_EQ(a.m_nHelpSetups, 2);
    EXPECT_EQ(a.m_strHelpSetupPath, "/opt/ruvovar/RUVOVARf.hlp");
    a.m_nLanguage = 0;
    a.LoadLanguageDll();
    EXPECT_EQ(a.closes, 2);
    EXPECT_EQ(a.m_strLanguageDll, "QORENG.DLL");
    EXPECT_EQ(dv::language(), dv::English);
    EXPECT_EQ(qor::DEVICE.IODFLT(6), 0);
    EXPECT_EQ(a.m_strHelpFilePath, "/opt/ruvovar/RUVOVAR.hlp");
}

TEST_F(ShellLanguage, BeforeBootAndForAnUnknownLanguage) {
    CountingApp a;
    a.m_nLanguage = 0;
    a.LoadLanguageDll();
    EXPECT_EQ(a.prefer, 0);  // the core has not booted
    EXPECT_EQ(a.config, 0);
    EXPECT_EQ(a.m_nHelpSetups, 1);
    a.m_nLanguage = 2;
    a.m_bCoreBooted = 1;
    a.LoadLanguageDll();
    EXPECT_EQ(a.prefer, 0);
    EXPECT_EQ(a.m_nHelpSetups, 1);
    EXPECT_EQ(a.m_strLanguageDll, "QORENG.DLL");
}

}  // namespace
