// A French session of the desktop program, offscreen: the details of a
// damaged file's boxes are French; no row of the French full house report
// writes its figures with two decimal signs.
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "program_fixture.h"

namespace {

using namespace program_test;

std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The file reader's texts of one language, each as a pattern its filled
// form matches (%1, %2... stand for any text).
std::vector<std::regex> reader_texts(const char* lang) {
    std::vector<std::regex> v;
    std::istringstream in(read_file(std::string(RUVOVAR_SOURCE_DATA "/resources/framework.") + lang + ".txt"));
    std::string line;
    bool ours = false;
    while (std::getline(in, line)) {
        if (line.rfind("@text ", 0) == 0) {
            const int id = std::atoi(line.c_str() + 6);
            ours = id >= 41180 && id <= 41199;
        } else if (ours && line.rfind("|", 0) == 0) {
            std::string re;
            for (std::size_t i = 1; i < line.size(); ++i) {
                if (line[i] == '%' && i + 1 < line.size() && std::isdigit(static_cast<unsigned char>(line[i + 1]))) {
                    re += ".*";
                    ++i;
                } else if (std::strchr(".^$|()[]{}*+?\\", line[i])) {
                    re += std::string("\\") + line[i];
                } else {
                    re += line[i];
                }
            }
            v.emplace_back(re);
        }
    }
    return v;
}

bool matches_any(const std::string& s, const std::vector<std::regex>& v) {
    for (const std::regex& r : v)
        if (std::regex_search(s, r)) return true;
    return false;
}

using French = Program;

// Damaged house files opened with Ctrl+O in a French session: an empty
// file, the reference house cut at seeded places, seeded random bytes.
// Every box that gives the file reader's details gives them in French.
TEST_F(French, DamagedFileDetailsAreFrench) {
    stop();
    language = 1;
    start();
    const std::vector<std::regex> en = reader_texts("en"), fr = reader_texts("fr");
    ASSERT_GE(en.size(), 15u);
    ASSERT_EQ(en.size(), fr.size());
    const std::string whole = read_file(RUVOVAR_DATA "/Reference.hse");
    ASSERT_GT(whole.size(), 100u);
    std::mt19937 rng(115);
    std::vector<std::string> contents{std::string()};
    for (int i = 0; i < 4; ++i)
        contents.push_back(whole.substr(0, std::uniform_int_distribution<std::size_t>(1, whole.size() - 1)(rng)));
    std::string noise(600, '\0');
    for (char& c : noise) c = char(rng());
    contents.push_back(noise);
    int french = 0;
    for (std::size_t i = 0; i < contents.size(); ++i) {
        const fs::path p = root / "user" / ("damaged" + std::to_string(i) + ".hse");
        std::ofstream(p, std::ios::binary) << contents[i];
        host::ScopedScript boxes;
        key_with_file(Qt::Key_O, p.string());
        EXPECT_EQ(active_house(), nullptr) << i;
        ASSERT_FALSE(boxes.h.shown.empty()) << i << ": no box";
        for (const host::Message& m : boxes.h.shown) {
            EXPECT_FALSE(matches_any(m.text, en) && !matches_any(m.text, fr)) << i << ": " << m.text;
            french += matches_any(m.text, fr);
        }
    }
    // The empty and the cut files name their fault with the reader's texts.
    EXPECT_GE(french, 3);
}

// The rows of an HTML page (from one "<TR" to the next), tags left out,
// that hold a figure with a decimal point and one with a decimal comma.
std::vector<std::string> rows_of_two_signs(const std::string& html) {
    std::vector<std::string> bad;
    const std::regex row("<TR", std::regex::icase), tag("<[^>]*>");
    const std::regex point("[0-9]\\.[0-9]"), comma("[0-9],[0-9]");
    for (std::sregex_token_iterator it(html.begin(), html.end(), row, -1), end; it != end; ++it) {
        const std::string text = std::regex_replace(it->str(), tag, " ");
        if (std::regex_search(text, point) && std::regex_search(text, comma)) bad.push_back(text);
    }
    return bad;
}

// The Full House Report of the reference house made in a French session
// and by `ruvovar --lang fr --report full` of the saved house: each row
// writes its figures with one decimal sign, the comma of the French
// session where the row's texts (a window code's description, the window
// leakage type) write theirs.
TEST_F(French, FullReportRowsUseOneDecimalSign) {
    stop();
    language = 1;
    start();
    const std::string house = (root / "user" / "Reference.hse").string();
    fs::copy_file(RUVOVAR_DATA "/Reference.hse", house);
    key_with_file(Qt::Key_O, house);
    ASSERT_NE(active_house(), nullptr);
    QTimer answer;
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout, [] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (d && d->isVisible()) click_button(d, QStringLiteral("OK"));
    });
    answer.start();
    mw->action(29792)->trigger();
    qthost::refresh_all();
    const fs::path page = root / "user" / "Reports" / "Reference-full.htm";
    ASSERT_TRUE(wait_for([&] { return !report_text(mw).isEmpty() && fs::is_regular_file(page); })) << "no full report";
    answer.stop();
    const std::string desktop = read_file(page);
    close_report_windows(mw);

    const fs::path hdf = root / "cli" / "Reference.hdf";
    run_cli((root / "cli").string(), {"--to-hdf", QString::fromStdString(house), "--save", QString::fromStdString(hdf.string())});
    ASSERT_TRUE(fs::is_regular_file(hdf));
    const std::string out = run_cli((root / "cli").string(), {"--lang", "fr", "--report", "full", "--report-of",
                                                              QString::fromStdString(hdf.string())});
    const fs::path cliPage = root / "cli" / "Reports" / "Reference-full.htm";
    ASSERT_TRUE(fs::is_regular_file(cliPage)) << out;
    const std::string cli = read_file(cliPage);
    for (const std::string* html : {&desktop, &cli}) {
        ASSERT_NE(html->find("Rapport complet de la maison"), std::string::npos);
        for (const std::string& row : rows_of_two_signs(*html)) ADD_FAILURE() << (html == &cli ? "cli: " : "desktop: ") << row;
        // The window code's row: its description's figures and the window's
        // own, all with commas.
        EXPECT_TRUE(std::regex_search(*html, std::regex("ER\\* = [0-9]+,[0-9]{2}, Eff\\. RSI= [0-9]+,[0-9]{2}")));
    }
}

}  // namespace
