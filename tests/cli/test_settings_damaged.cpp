// The user's settings files as a run finds them after a fault: a
// configuration cut short at any point keeps the fuel costs (each setting
// it lost takes the program folder's value, said once, and the file is
// written whole again); a language file of another letter starts the run
// in the system's language, naming the file and what it may hold.
#include "test_common.h"

#include <cstdlib>
#include <string>

#include "cli_support.h"

namespace {
using namespace cli_test;

using SettingsDamaged = Command;

bool shows(const Outcome& r, const std::string& part) { return r.out.find(part) != std::string::npos; }

std::size_t times_in(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST_F(SettingsDamaged, AConfigurationCutAtAnyTenthKeepsTheCostsAndIsMended) {
    const std::string calc = data() + "--user-data " + q(user) + " --calculate " + bundled("Reference.hdf");
    const Outcome clean = run(calc);
    ASSERT_EQ(clean.rc, 0) << clean.out;
    ASSERT_TRUE(shows(clean, "1401.46 $")) << clean.out;
    const fs::path file = user / "CONFIG.QOR";
    const std::string whole = read(file);
    ASSERT_NE(whole.find("\nALTPTH3"), std::string::npos) << whole;
    for (int tenth = 1; tenth <= 9; ++tenth) {
        SCOPED_TRACE(std::to_string(tenth) + "/10");
        write(file, whole.substr(0, whole.size() * std::size_t(tenth) / 10));
        const Outcome r = run(calc);
        EXPECT_EQ(r.rc, 0) << r.out;
        EXPECT_TRUE(shows(r, "1401.46 $")) << r.out;
        EXPECT_TRUE(shows(r, "1294.63 $")) << r.out;
        EXPECT_FALSE(shows(r, "cost not computed")) << r.out;
        EXPECT_FALSE(shows(r, "default rates")) << r.out;
        // Said once, naming the file.
        EXPECT_EQ(times_in(r.out, "ruvovar: The settings file " + file.string()), 1u) << r.out;
        // Written whole: never emptier than read, and mended for the next run.
        EXPECT_EQ(read(file), whole);
        const Outcome next = run(calc);
        EXPECT_FALSE(shows(next, "The settings file")) << next.out;
    }
}

TEST_F(SettingsDamaged, ALanguageFileOfAnotherLetterStartsInTheSystemsLanguage) {
    write(user / "LANGUAGE.QOR", "X garbage\n");
    const std::string calc = data() + "--user-data " + q(user) + " --calculate " + bundled("Reference.hdf");
    const Outcome english = run(calc);
    EXPECT_EQ(english.rc, 0) << english.out;
    EXPECT_TRUE(shows(english, "ruvovar: The settings file " + (user / "LANGUAGE.QOR").string() +
                                 " holds \"X garbage\", which names no language of the program: its first letter "
                                 "may be E (English) or F (French)"))
        << english.out;
    EXPECT_TRUE(shows(english, "Fuel use and cost")) << english.out;
    EXPECT_FALSE(shows(english, "XQORNDX8")) << english.out;
    const Outcome french = program_test::run_shell("LC_ALL=fr_FR.UTF-8 \"" + std::string(RUVOVAR_BIN) + "\" " + calc + " 2>&1");
    EXPECT_EQ(french.rc, 0) << french.out;
    EXPECT_TRUE(shows(french, "ruvovar: Le fichier de réglages " + (user / "LANGUAGE.QOR").string() +
                                " contient « X garbage »"))
        << french.out;
    EXPECT_TRUE(shows(french, "Maison :")) << french.out;
}

}  // namespace
