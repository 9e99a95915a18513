// A French session of the desktop program, offscreen: the details of a
// damaged file's boxes are French.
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

}  // namespace
