// The dates and the files of the reports as a user meets them: every report
// of the bundled houses writes its dates in one form in both languages, a
// report folder copied elsewhere keeps its pictures, and a report run
// leaves nothing in the data folder but what it delivers.
#include "test_common.h"

#include <cctype>
#include <ctime>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <vector>

#include "cli_support.h"

namespace {
using namespace cli_test;

// The report file a report run printed (its last line naming a ".htm").
fs::path printed_report(const std::string& out) {
    std::istringstream in(out);
    fs::path found;
    for (std::string line; std::getline(in, line);) {
        const std::size_t at = line.find('/');
        if (at != std::string::npos && line.size() > 4 && line.compare(line.size() - 4, 4, ".htm") == 0)
            found = line.substr(at);
    }
    return found;
}

// Every text of a report that reads as a date, whatever its form.
std::set<std::string> dates_in(const std::string& html) {
    static const std::regex forms(
        "[0-9]{4}-[0-9]{2}-[0-9]{2}"                                             // 2011-03-09
        "|[0-9]{1,4}/[0-9]{1,2}/[0-9]{1,4}"                                      // 09/03/2011, 9/3/2011
        "|(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec)[a-z]*\\.? [0-9]{1,2}[,/] ?[0-9]{2,4}"  // Mar. 09, 2011
        "|le [0-9]{1,2} [^ <]+ [0-9]{4}");                                       // le 09 mars 2011
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), forms); it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    return found;
}

class ReportDates : public Command {};

// The bundled houses were evaluated on 9 March 2011: each report that shows
// the date writes it as 2011-03-09 in English and in French (the new-format
// label as "Mar. 09, 2011" and "le 09 mars 2011"), and no other date form
// appears anywhere in it.
TEST_F(ReportDates, EveryReportWritesTheEvaluationDateInOneForm) {
    struct Case {
        const char* kind;
        const char* of;  // the house, "" for the kind's default
    };
    const Case cases[] = {{"rating-new", ""},   {"label-new", ""},   {"full", ""},
                          {"basic", ""},        {"rating", ""},      {"label", ""},
                          {"label-full", ""},   {"rating-murb", ""}, {"murb-technical", "TwoUnit.hse"}};
    for (const char* language : {"en", "fr"})
        for (const Case& c : cases) {
            std::string args = data() + "--user-data " + q(user) + " --language " + language + " --report " + c.kind;
            if (*c.of) args += " --report-of " + q(program / c.of);
            const Outcome r = run(args);
            ASSERT_EQ(r.rc, 0) << c.kind << " " << language << "\n" << r.out;
            const fs::path report = printed_report(r.out);
            ASSERT_TRUE(fs::is_regular_file(report)) << c.kind << " " << language << "\n" << r.out;
            // The new-format label keeps its own form, with the month's name.
            const std::string shown = std::string(c.kind) != "label-new" ? "2011-03-09"
                                      : *language == 'f'                 ? "le 09 mars 2011"
                                                                         : "Mar. 09, 2011";
            EXPECT_EQ(dates_in(read(report)), std::set<std::string>{shown}) << c.kind << " " << language;
        }
}

// The house description export is a record file read by other programs:
// its header keeps the file's own date field ("Mon dd/yy ", ten
// characters) in both languages, and names the house by its real path.
TEST_F(ReportDates, TheDescriptionExportKeepsItsOwnDateFieldAndTheRealPath) {
    for (const char* language : {"en", "fr"}) {
        const Outcome r = run(data() + "--user-data " + q(user) + " --language " + language +
                              " --export description --export-house " + q(program / "House1.Hdf"));
        ASSERT_EQ(r.rc, 0) << r.out;
        const std::string text = read(user / "House1-Marvex.Txt");
        const std::string header = text.substr(0, text.find("\r\n"));
        static const std::regex form("\"ExportEE\"\t\"([^\"]*)\"\t\"([A-Z][a-z][a-z] [ 1-3][0-9]/[0-9][0-9] )\"\t\"[0-2][0-9]:[0-5][0-9]:[0-5][0-9]  \"");
        std::smatch m;
        ASSERT_TRUE(std::regex_match(header, m, form)) << language << ": " << header;
        EXPECT_EQ(m[1].str(), (program / "House1").string()) << language;
        EXPECT_EQ(text.find("Z:\\"), std::string::npos) << language;
        // Today's day and month in the field.
        const std::time_t now = std::time(nullptr);
        const std::tm* t = std::localtime(&now);
        char day[8];
        std::snprintf(day, sizeof day, "%2d/%02d", t->tm_mday, t->tm_year % 100);
        EXPECT_EQ(m[2].str().substr(4, 5), day) << language;
    }
}

// Every picture a report links: the src attribute values.
std::vector<std::string> links_of(const std::string& html) {
    static const std::regex src("src=\"([^\"]*)\"");
    std::vector<std::string> out;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), src); it != std::sregex_iterator(); ++it)
        out.push_back((*it)[1].str());
    return out;
}

// Every file of the user's data folder but the reports and the settings
// the first run writes.
std::map<std::string, std::string> data_files(const fs::path& user) {
    std::map<std::string, std::string> m;
    for (const auto& e : fs::directory_iterator(user)) {
        const std::string name = e.path().filename().string();
        if (name == "Reports" || name == "CONFIG.QOR") continue;
        m[name] = e.is_regular_file() ? read(e.path()) : "<folder>";
    }
    return m;
}

class ReportFiles : public Command {
protected:
    std::string R() const { return data() + "--user-data " + q(user) + " "; }
};

// The logo, the rating scales and the charts are linked by their names
// alone and lie beside the report: the reports folder moved elsewhere (as a
// user copies or mails it) still shows every picture, the program's own
// pictures copied whole.
TEST_F(ReportFiles, AReportFolderMovedElsewhereKeepsEveryPicture) {
    const char* kinds[] = {"rating", "label-new", "full", "basic", "label-full", "rating-murb"};
    std::vector<std::string> reports;
    for (const char* kind : kinds) {
        const Outcome r = run(R() + "--report " + kind);
        ASSERT_EQ(r.rc, 0) << kind << "\n" << r.out;
        reports.push_back(printed_report(r.out).filename().string());
    }
    const fs::path moved = root / "mailed";
    fs::rename(user / "Reports", moved);
    std::set<std::string> pictures;
    for (const std::string& report : reports) {
        const std::vector<std::string> links = links_of(read(moved / report));
        EXPECT_FALSE(links.empty()) << report;
        for (const std::string& link : links) {
            EXPECT_EQ(link.find('/'), std::string::npos) << report << ": " << link;
            EXPECT_TRUE(fs::is_regular_file(moved / link)) << report << ": " << link;
            pictures.insert(link);
        }
    }
    // The rating report shows the logo and its scale, and charts of its own.
    for (const char* bundled : {"logo.svg", "DavevorozScale.svg", "TMLabelNewScale.svg"}) {
        ASSERT_EQ(pictures.count(bundled), 1u) << bundled;
        EXPECT_EQ(read(moved / bundled), read(program / "Reports" / "Images" / bundled)) << bundled;
    }
    EXPECT_EQ(pictures.count("Reference-rating-AnnualHeatLoss.jpg"), 1u);
}

// A program folder whose path holds a blank and an accent: every picture
// the rating report links (the bundled ones copied from that folder, and
// its charts) lies beside the report under the name linked.
TEST_F(ReportFiles, PicturesOfAProgramFolderNamedWithABlankAndAnAccent) {
    const fs::path named = root / "Mes programmes \xc3\xa9nergie";
    fs::rename(program, named);
    program = named;
    const Outcome r = run(R() + "--report rating");
    ASSERT_EQ(r.rc, 0) << r.out;
    const fs::path report = printed_report(r.out);
    ASSERT_TRUE(fs::is_regular_file(report)) << r.out;
    const std::vector<std::string> links = links_of(read(report));
    ASSERT_FALSE(links.empty());
    bool logo = false;
    for (const std::string& link : links) {
        EXPECT_TRUE(fs::is_regular_file(report.parent_path() / link)) << link;
        logo = logo || link == "logo.svg";
    }
    EXPECT_TRUE(logo);
}

// The report runs read home report files of their own making: they stay in
// the run's working folder, and the files of an earlier --home-report (the
// one command that delivers them, the pass file naming them by their real
// paths) are left as they were.
TEST_F(ReportFiles, ReportRunsLeaveTheHomeReportFilesOfTheUserAlone) {
    Outcome r = run(R() + "--home-report " + q(program / "House1.Hdf"));
    ASSERT_EQ(r.rc, 0) << r.out;
    const std::string pass = read(user / "CheersRM.Qor");
    EXPECT_EQ(pass, " 1 1 1 1\r\n" + (user / "House1.Txt").string() + "\r\n");
    EXPECT_EQ(read(user / "SCHEMA.INI").rfind("[House1.Txt]\r\n", 0), 0u);
    const auto before = data_files(user);
    ASSERT_EQ(before.size(), 3u);  // House1.Txt, SCHEMA.INI, CheersRM.Qor
    struct Case {
        const char* kind;
        std::string of;
    };
    const std::string pair = " --report-of " + q(program / "Reference.hdf") + " --upgraded " +
                             q(program / "ReferenceUpgraded.hdf");
    const Case cases[] = {{"rating", ""},   {"basic", ""},   {"label", ""},          {"rating-new", ""},
                          {"upgrade", pair}, {"shares", pair}, {"rating-upgrade", pair},
                          {"rating", " --report-of " + q(program / "House1.Hdf")}};
    for (const Case& c : cases) {
        r = run(R() + "--report " + c.kind + c.of);
        ASSERT_EQ(r.rc, 0) << c.kind << "\n" << r.out;
        EXPECT_TRUE(data_files(user) == before) << c.kind << ": the data folder changed";
    }
}

// --upgrade-measures writes its readable report under the one name
// --calculate --report gives it, never a second file beside it.
TEST_F(ReportFiles, OneReadableTextReportInTheDataFolder) {
    Outcome r = run(R() + "--calculate " + q(program / "House1.Hdf") + " --report");
    ASSERT_EQ(r.rc, 0) << r.out;
    r = run(R() + "--upgrade-measures " + q(program / "QuickUpgrade.hdf"));
    ASSERT_EQ(r.rc, 0) << r.out;
    std::vector<std::string> readable;
    for (const auto& e : fs::directory_iterator(user)) {
        std::string lower = e.path().filename().string();
        for (char& ch : lower) ch = char(std::tolower(static_cast<unsigned char>(ch)));
        if (lower == "browse.txt") readable.push_back(e.path().filename().string());
    }
    EXPECT_EQ(readable, std::vector<std::string>{"Browse.Txt"});
}

// The calculation of a house file names the house file, not the working
// copy that is gone when the run ends; the run leaves nothing behind.
TEST_F(ReportFiles, CalculatingAHouseFileNamesNoWorkingFile) {
    const Outcome r = run(R() + "--calculate " + q(program / "Reference.hse"));
    ASSERT_EQ(r.rc, 0) << r.out;
    EXPECT_NE(r.out.find("Calculation of the house file " + (program / "Reference.hse").string() +
                         ", converted to a house data file for this run:"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(r.out.find(".ruvovar-work"), std::string::npos) << r.out;
    // What it names in the data folder is there: the text report.
    EXPECT_NE(r.out.find("Report:   " + (user / "Browse.Rpt").string()), std::string::npos) << r.out;
    EXPECT_TRUE(fs::is_regular_file(user / "Browse.Rpt"));
    EXPECT_EQ(data_files(user).size(), 1u) << "only Browse.Rpt";
}

}  // namespace
