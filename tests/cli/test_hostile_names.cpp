// House files of hostile names (quotes, markup, "#", "%", "?", accents, a
// long name) through every HTML report of a house: no name becomes markup
// in a page, every link in it is encoded and every picture it links is
// there.
#include "test_common.h"

#include <cctype>
#include <regex>
#include <string>
#include <vector>

#include "cli_support.h"

namespace {
using namespace cli_test;

using HostileNames = Command;

// `p` quoted for the shell whatever it holds.
std::string sq(const fs::path& p) {
    std::string out = "'";
    for (char c : p.string()) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// The link `value` of an attribute decoded ("%22" to '"'), or "" when it
// holds a byte a link must not hold raw.
std::string decoded(const std::string& value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(value[i]);
        if (c == '%' && i + 2 < value.size() + 0 && std::isxdigit(value[i + 1]) && std::isxdigit(value[i + 2])) {
            out += static_cast<char>(std::stoi(value.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/' || c == ':') {
            out += static_cast<char>(c);
        } else {
            return {};
        }
    }
    return out;
}

TEST_F(HostileNames, EveryReportEscapesTheNameAndLoadsEveryChart) {
    const std::vector<std::string> names = {"q\" onerror=\"alert(7)\" x=\"", "<img src=x onerror=alert(1)>", "House #2",
                                            "50% off", "why?", "Pré référence n°1", std::string(200, 'h')};
    // The reports of one house, and those of a house and its upgrade.
    const std::vector<std::string> single = {"basic", "rating", "rating-new", "full", "label", "label-full", "label-new"};
    const std::vector<std::string> pair = {"upgrade", "shares", "rating-upgrade"};
    const std::string u = data() + "--user-data " + q(user) + " --report ";
    static const std::regex attribute(R"re(\s([A-Za-z-]+)\s*=\s*"([^"]*)")re"), tag(R"re(<[A-Za-z][^>]*>)re");
    int pages = 0, pictures = 0;
    for (const std::string& name : names) {
        const fs::path house = root / (name + ".hdf");
        fs::copy_file(program / "Reference.hdf", house, fs::copy_options::overwrite_existing);
        fs::copy_file(program / "ReferenceUpgraded.hdf", root / "up.hdf", fs::copy_options::overwrite_existing);
        std::vector<std::string> runs;
        for (const std::string& k : single) runs.push_back(k + " --report-of " + sq(house));
        for (const std::string& k : pair) runs.push_back(k + " --report-of " + sq(house) + " --upgraded " + sq(root / "up.hdf"));
        for (const std::string& args : runs) {
            SCOPED_TRACE(name.substr(0, 40) + ": " + args.substr(0, args.find(' ')));
            const Outcome r = run(u + args);
            ASSERT_EQ(r.rc, 0) << r.out;
            // The report's path is the last line the command prints.
            std::string path = r.out.substr(0, r.out.find_last_not_of('\n') + 1);
            path = path.substr(path.find_last_of('\n') + 1);
            ASSERT_TRUE(fs::is_regular_file(path)) << r.out;
            const std::string page = read(path);
            ++pages;
            // Every tag holds only the attributes the templates give: none
            // a name brought in.
            for (auto t = std::sregex_iterator(page.begin(), page.end(), tag); t != std::sregex_iterator(); ++t) {
                const std::string text = t->str();
                EXPECT_EQ(text.find("onerror=\""), std::string::npos) << text;
                EXPECT_EQ(text.find("<script"), std::string::npos) << text;
                for (auto a = std::sregex_iterator(text.begin(), text.end(), attribute); a != std::sregex_iterator(); ++a) {
                    const std::string key = (*a)[1], value = (*a)[2];
                    EXPECT_TRUE(key != "x" && key != "onerror") << text;
                    if (key != "src" && key != "href") continue;
                    const std::string link = decoded(value);
                    ASSERT_FALSE(link.empty()) << "a link not encoded: " << value;
                    if (link.rfind("data:", 0) == 0 || link.rfind("http", 0) == 0 || link[0] == '#') continue;
                    const fs::path file = link[0] == '/' ? fs::path(link) : fs::path(path).parent_path() / link;
                    EXPECT_TRUE(fs::is_regular_file(file)) << "a picture that does not load: " << value;
                    ++pictures;
                }
            }
            // The name itself shows as text.
            EXPECT_EQ(page.find("<img src=x"), std::string::npos);
        }
    }
    EXPECT_GT(pictures, pages);
}

}  // namespace
