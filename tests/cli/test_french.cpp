// The command line in French: every command run with --language fr over
// the bundled houses prints no English word of the command line's own
// texts or of the ESP-r exporter's findings; the reconciliation plots keep
// their accented letters and French months; the French text report's
// tables keep their numbers in one column.
#include "test_common.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <regex>
#include <set>
#include <sstream>
#include <vector>

#include "cli_support.h"

namespace {
using namespace cli_test;

// The texts of a resource source: what follows "|" on each line.
std::vector<std::string> texts(const fs::path& source) {
    std::vector<std::string> out;
    std::istringstream in(read(source));
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] == '|') out.push_back(line.substr(1));
    return out;
}

// The words of a text in lower case: runs of ASCII letters, leaving out
// option names ("--house2"), file names and paths (a run touching ".",
// "/", "_" or "$"), placeholders and words of fewer than four letters.
std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string token; in >> token;) {
        if (token.rfind("--", 0) == 0 || token.find_first_of("/._$\\") != std::string::npos) continue;
        // Capitals are names: option values (FILE, HOUSE), keys, files.
        if (token.find_first_of("abcdefghijklmnopqrstuvwxyz") == std::string::npos) continue;
        // Letters are ASCII letters and the bytes of UTF-8 letters; a word
        // holding any of the latter is no English word.
        std::string w;
        bool ascii = true;
        for (std::size_t i = 0; i <= token.size(); ++i) {
            const unsigned char c = i < token.size() ? static_cast<unsigned char>(token[i]) : ' ';
            if (c >= 0x80 || std::isalpha(c)) {
                ascii = ascii && c < 0x80;
                w += char(std::tolower(c));
                continue;
            }
            if (ascii && w.size() >= 4) out.push_back(w);
            w.clear();
            ascii = true;
        }
    }
    return out;
}

// The English words of the command line's texts and of the ESP-r
// exporter's findings it prints that their French texts do not use (option
// values such as "full" or "metric" stay as they are in both and so drop
// out).
std::set<std::string> english_words() {
    const fs::path res = fs::path(RUVOVAR_SOURCE_DATA) / "resources";
    std::set<std::string> french;
    for (const char* source : {"cli.fr.txt", "espr.fr.txt"})
        for (const std::string& t : texts(res / source))
            for (const std::string& w : words(t)) french.insert(w);
    std::set<std::string> english;
    for (const char* source : {"cli.en.txt", "espr.en.txt"})
        for (const std::string& t : texts(res / source))
            for (const std::string& w : words(t))
                if (!french.count(w)) english.insert(w);
    return english;
}

class French : public Command {
protected:
    std::string fr() const { return data() + "--user-data " + q(user) + " --language fr "; }
    std::string bundled(const char* name) const { return q(program / name); }
    // The names the bundled files carry (house, rooms, meters, regions):
    // the user's data, which no language changes.
    static std::string without_data_names(std::string out) {
        // The names of a house file's records, as --house lists them.
        std::istringstream in(out);
        std::string kept;
        for (std::string line; std::getline(in, line);) {
            const std::size_t link = line.find("  lien ");
            kept += (link == std::string::npos ? line : line.substr(0, link)) + "\n";
        }
        out = kept;
        for (const char* name : {"Reference house", "Gas meter, outside wall", "Northwest Territory", "British Columbia",
                                 "Foundations - 1", "Foundation - 1", "Unit A", "Unit B", "Row house"})
            for (std::size_t at = out.find(name); at != std::string::npos; at = out.find(name))
                out.erase(at, std::string(name).size());
        return out;
    }
};

TEST_F(French, EveryCommandPrintsNoEnglishWordOfItsTexts) {
    const std::set<std::string> english = english_words();
    ASSERT_GT(english.size(), 100u);
    for (const char* w : {"written", "compared", "metered", "payback", "selected", "findings", "adjoining", "storey"})
        EXPECT_TRUE(english.count(w)) << w;
    const std::string meters = q(program / "Reconcile" / "Reference.meters");
    const std::string weather = q(program / "Reconcile" / "Ottawa2014.WTH");
    const std::vector<std::string> commands = {
        "--help",
        "--check " + bundled("TwoUnit.hse"),
        "--analysis " + bundled("Reference.hse"),
        "--upgrade-analysis " + bundled("Reference.hse"),
        "--upgrade-measures " + bundled("QuickUpgrade.hdf"),
        "--room-loads " + bundled("TwoUnit.hse"),
        "--calculate " + bundled("Reference.hse"),
        "--house " + bundled("Reference.hse"),
        "--house " + bundled("TwoUnit.hse") + " --save " + q(user / "t.hse"),
        "--new-house --save " + q(user / "n.hse"),
        "--wizard " + q(answers()) + " --save " + q(user / "w.hdf"),
        "--import " + bundled("OldBrick.Hdf"),
        "--to-hdf " + bundled("Reference.hse") + " --save " + q(user / "r.hdf"),
        "--to-hse " + bundled("Reference.hdf") + " --save " + q(user / "r.hse"),
        "--reconcile " + bundled("Reference.hdf") + " --weather-file " + weather + " --years 2 --meters " + meters,
        "--compare " + bundled("Reference.hdf") + " --house2 " + bundled("ReferenceUpgraded.hdf"),
        "--export standard",
        "--rating-export " + bundled("Reference.hdf") + " --upgraded " + bundled("ReferenceUpgraded.hdf"),
        "--home-report " + bundled("Reference.hdf"),
        "--report full",
        "--weather 13",
        "--stations --verbose",
        "--code 1010H01220 --type 2",
        "--plot-demo p.svg",
        "--export-model " + bundled("Reference.hse"),
        "--export-model " + bundled("OldBrick.Hdf"),
        "--fuel-export " + q(program / "StdLibs" / "FuelLib.flc") + " --save " + q(user / "f.CST"),
    };
    for (std::size_t k = 0; k < commands.size(); ++k) {
        const std::string& c = commands[k];
        SCOPED_TRACE(c);
        // Each command in a data folder of its own, as a first run.
        const fs::path folder = user / ("run" + std::to_string(k));
        fs::create_directories(folder);
        Outcome r = run(data() + "--user-data " + q(folder) + " --language fr " + c);
        if (c.rfind("--room-loads", 0) == 0) r.out += read(folder / "QORRoomLoads.txt");
        std::set<std::string> found;
        for (const std::string& w : words(without_data_names(r.out)))
            if (english.count(w)) found.insert(w);
        std::string list;
        for (const std::string& w : found) list += " " + w;
        EXPECT_TRUE(found.empty()) << "English words:" << list << "\n" << r.out;
    }
    // The language of the environment does the same.
    EXPECT_NE(run("--help").out.find("\nCalculate a house\n"), std::string::npos);
    const std::string cmd = std::string("LANG=fr_CA.UTF-8 LC_ALL= LC_MESSAGES= \"") + RUVOVAR_BIN + "\" --help 2>&1";
    FILE* p = ::popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    char buf[4096];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    ::pclose(p);
    EXPECT_NE(out.find("\nCalculer une maison\n"), std::string::npos) << out;
}

// The text a person reads on an HTML page: scripts and styles dropped,
// every tag a line break, the common entities decoded.
std::string page_text(std::string html) {
    for (const char* tag : {"script", "style"})
        for (std::size_t at = html.find(std::string("<") + tag); at != std::string::npos;
             at = html.find(std::string("<") + tag, at)) {
            const std::size_t end = html.find(std::string("</") + tag, at);
            html.erase(at, end == std::string::npos ? std::string::npos : end - at + std::strlen(tag) + 3);
        }
    std::string out;
    bool in_tag = false;
    for (char c : html) {
        if (c == '<') in_tag = true;
        if (!in_tag) out += c;
        if (c == '>') in_tag = false, out += '\n';
    }
    for (auto [entity, c] : {std::pair{"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&nbsp;", " "}, {"&#39;", "'"}, {"&#46;", "."}})
        for (std::size_t at = out.find(entity); at != std::string::npos; at = out.find(entity, at))
            out.replace(at, std::strlen(entity), c);
    return out;
}

// The English words of the HTML reports' texts: the English report
// resources and the English templates that have a French twin, less every
// word the French ones use.
std::set<std::string> english_report_words() {
    const fs::path data = fs::path(RUVOVAR_SOURCE_DATA);
    std::set<std::string> french, english;
    auto add = [](std::set<std::string>& to, const std::string& text) {
        for (const std::string& w : words(text)) to.insert(w);
    };
    for (const auto& e : fs::directory_iterator(data / "resources")) {
        const std::string name = e.path().filename().string();
        if (name.rfind("reports", 0) != 0) continue;
        for (const std::string& t : texts(e.path())) add(name.find(".fr.") != std::string::npos ? french : english, t);
    }
    const std::pair<const char*, const char*> templates[] = {
        {"T-QORFHReport.htm", "T-QORFHReport-f.htm"},     {"T-QORTechMURBReport.htm", "T-QORTechMURBReport-f.htm"},
        {"T-Basic.htm", "T-Basicf.htm"},                  {"T-Upgrade.htm", "T-Upgradef.htm"},
        {"T-Davevoroz.htm", "T-Davevorozf.htm"},          {"T-DavevorozUpg.htm", "T-DavevorozUpgf.htm"},
        {"T-DavevorozNew.htm", "T-DavevorozNewf.htm"},    {"T-DavevorozMURB.htm", "T-DavevorozMURBf.htm"},
        {"T-DavevorozUpgMURB.htm", "T-DavevorozUpgMURBf.htm"}, {"T-CompReport.htm", "T-CompReport-f.htm"},
        {"T-TMLabelNewe.htm", "T-TMLabelNewf.htm"},       {"T-EconReport.htm", "T-EconReportf.htm"}};
    for (const auto& [en, fr] : templates) {
        add(english, page_text(read(data / "reports" / en)));
        add(french, page_text(read(data / "reports" / fr)));
    }
    // Words both languages write ("Cadres standard").
    french.insert("standard");
    std::set<std::string> out;
    for (const std::string& w : english)
        if (!french.count(w)) out.insert(w);
    return out;
}

// Every HTML report with a French form, written in French for the bundled
// houses, holds no English word of the reports' texts.
TEST_F(French, HtmlReportsHoldNoEnglishWordOfTheirTexts) {
    const std::set<std::string> english = english_report_words();
    for (const char* w : {"components", "ceiling", "primary", "balanced", "windows"})
        EXPECT_TRUE(english.count(w)) << w;
    const std::string ref = bundled("Reference.hdf"), up = bundled("ReferenceUpgraded.hdf"), murb = bundled("TwoUnit.hse");
    const std::vector<std::pair<std::string, std::string>> runs = {
        {"full --report-of " + ref, "Reference-full.htm"},
        {"full --report-of " + up, "ReferenceUpgraded-full.htm"},
        {"basic --report-of " + ref, "Reference-basic.htm"},
        {"rating --report-of " + ref, "Reference-rating.htm"},
        {"rating-new --report-of " + ref, "Reference-rating-new.htm"},
        {"label-new --report-of " + ref, "Reference-label-new.htm"},
        {"upgrade --report-of " + ref + " --upgraded " + up, "Reference-upgrade.htm"},
        {"rating-upgrade --report-of " + ref + " --upgraded " + up, "Reference-rating-upgrade.htm"},
        {"comparison --report-of " + ref + "," + up, "Reference-ReferenceUpgraded-comparison.htm"},
        {"murb-technical --report-of " + murb, "TwoUnit-murb-technical.htm"},
        {"rating-murb --report-of " + murb, "TwoUnit-rating-murb.htm"},
        {"rating-upgrade-murb --report-of " + murb, "TwoUnit-rating-upgrade-murb.htm"},
        {"economics --report-of " + q(program / "StdLibs" / "econLib.eda"), "econLib-economics.htm"},
    };
    for (const auto& [args, file] : runs) {
        SCOPED_TRACE(args);
        const Outcome r = run(fr() + "--report " + args);
        ASSERT_EQ(r.rc, 0) << r.out;
        std::string text = without_data_names(page_text(read(user / "Reports" / file)));
        // The names the bundled houses give their parts (the two-unit
        // building's are the program's default names of its time), the
        // economics file's houses, and a fuel-cost key.
        for (const char* name : {"100 Example Street", "12 Sample Street", "Attic ceiling", "Main walls", "Front door",
                                 "Back door", "South windows", "East windows", "North windows", "West windows",
                                 "Basement", "ON-WOOD", "Base house", "Upgraded house", "Wall - 1", "Wall - 2",
                                 "Window - 1", "Door - 1", "Ceiling - 1"})
            for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name))
                text.erase(at, std::strlen(name));
        std::set<std::string> found;
        for (const std::string& w : words(text))
            if (english.count(w)) found.insert(w);
        std::string list;
        for (const std::string& w : found) list += " " + w;
        EXPECT_TRUE(found.empty()) << "English words:" << list << "\n" << text;
        EXPECT_EQ(text.find("N/A"), std::string::npos) << text;
    }
    // The full report's assembly details and values that do not apply.
    const std::string full = page_text(read(user / "Reports" / "Reference-full.htm"));
    EXPECT_NE(full.find("COMPOSANTS DES PLAFONDS"), std::string::npos) << full;
    EXPECT_NE(full.find("PLANCHERS AU-DESSUS DES SOUS-SOLS"), std::string::npos);
    EXPECT_NE(full.find("\nS/O\n"), std::string::npos);
    EXPECT_EQ(full.find("Fen. S Windows"), std::string::npos);
    EXPECT_NE(full.find("\nFen. S\n"), std::string::npos);
}

// The weather report's page heading is French; a version in a report is
// no number: it keeps its point where the figures take a decimal comma.
TEST_F(French, WeatherHeadingAndVersionsAreNotEnglishNorDecimal) {
    const Outcome w = run(fr() + "--weather 13");
    ASSERT_EQ(w.rc, 0) << w.out;
    EXPECT_EQ(read(user / "Weather.Rpt").substr(0, 8), "MÉTÉO\n");
    EXPECT_EQ(w.out.find("WEATHER"), std::string::npos) << w.out;
    const std::string ref = bundled("Reference.hdf"), up = bundled("ReferenceUpgraded.hdf");
    const std::pair<std::string, std::string> runs[] = {
        {"full --report-of " + ref, "Reference-full.htm"},
        {"rating-new --report-of " + ref, "Reference-rating-new.htm"},
        {"label-new --report-of " + ref, "Reference-label-new.htm"},
        {"comparison --report-of " + ref + "," + up, "Reference-ReferenceUpgraded-comparison.htm"},
    };
    for (const auto& [args, file] : runs) {
        SCOPED_TRACE(args);
        ASSERT_EQ(run(fr() + "--report " + args).rc, 0);
        const std::string text = page_text(read(user / "Reports" / file));
        EXPECT_NE(text.find("9.34c"), std::string::npos) << text.substr(0, 600);
        EXPECT_EQ(text.find("9,34c"), std::string::npos);
        // The figures keep their decimal comma.
        if (file == "Reference-full.htm") EXPECT_TRUE(std::regex_search(text, std::regex("[0-9],[0-9]")));
    }
}

// The weather directory's names, stored in the older files' 8-bit code
// page, are listed as UTF-8 in both languages: the French ones whole, each
// in its column (a name is padded by its letters).
TEST_F(French, StationsAreListedInUtf8) {
    auto valid_utf8 = [](const std::string& s) {
        for (std::size_t i = 0; i < s.size();) {
            const unsigned char c = static_cast<unsigned char>(s[i]);
            const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
            if (n == 0 || i + n > s.size()) return false;
            for (std::size_t k = 1; k < n; ++k)
                if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
            i += n;
        }
        return true;
    };
    const Outcome fr_list = run(fr() + "--stations");
    ASSERT_EQ(fr_list.rc, 0) << fr_list.out;
    EXPECT_TRUE(valid_utf8(fr_list.out)) << fr_list.out;
    for (const char* line : {"   18  Montréal             Québec\n", "   24  Halifax              Nouvelle-Écosse\n",
                             "   23  Charlottetown        I.P.É.\n", "   33  Miami, FL, É.-U.     Autres pays\n"})
        EXPECT_NE(fr_list.out.find(line), std::string::npos) << line << fr_list.out;
    const Outcome en_list = run(data() + "--user-data " + q(user) + " --stations");
    ASSERT_EQ(en_list.rc, 0) << en_list.out;
    EXPECT_TRUE(valid_utf8(en_list.out)) << en_list.out;
    EXPECT_NE(en_list.out.find("   18  Montreal             Quebec\n"), std::string::npos) << en_list.out;
}

// The house description export labels its lines in French.
TEST_F(French, DescriptionExportLabelsItsLinesInFrench) {
    const Outcome r = run(fr() + "--export description --export-house " + bundled("Reference.hdf"));
    ASSERT_EQ(r.rc, 0) << r.out;
    const std::string text = read(user / "Reference-Marvex.Txt");
    for (const char* english : {"# of Ceilings", "Number of Layers", "Attic data", "Annual fuel cons."})
        EXPECT_EQ(text.find(english), std::string::npos) << english;
    EXPECT_NE(text.find("\"   Nbre de plafonds\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"   Nombre de couches\""), std::string::npos);
}

// What a start prints before it has read its options or found its folders
// is in the language asked for; in English when asked for English.
TEST_F(French, StartMessagesAreFrenchBeforeTheFoldersAreFound) {
    const std::string missing = q(root / "nowhere");
    struct Case {
        std::string args, french, english;
    } cases[] = {
        {"--bogus", "ruvovar: argument inconnu « --bogus »", "ruvovar: unknown argument '--bogus'"},
        {"--data " + missing, "ruvovar: dossier de données " + (root / "nowhere").string() + " introuvable",
         "ruvovar: data folder " + (root / "nowhere").string() + " not found"},
        {"--house", "ruvovar: --house demande une valeur", "ruvovar: --house needs a value"},
        {"--save x.hse", "ruvovar: --save ne s'emploie qu'avec --wizard, --new-house, ",
         "ruvovar: --save goes only with --wizard, --new-house, "},
        {"--data " + q(program) + " --user-data " + q(program / "U"), "est le dossier du programme",
         "is, or lies inside, the program folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const Outcome fr = run("--language fr " + c.args), en = run("--language en " + c.args);
        EXPECT_NE(fr.rc, 0);
        EXPECT_NE(fr.out.find(c.french), std::string::npos) << fr.out;
        EXPECT_NE(en.out.find(c.english), std::string::npos) << en.out;
    }
}

// The words in capitals that stand for a value (FILE, HOUSE ...) are the
// language's own in --help and in every message naming one; a file the
// command cannot read is told in French around the file's name.
TEST_F(French, ValuesAndFilesAreNamedInFrench) {
    const std::regex english_value("\\b(FILE|HOUSE|KIND|NAME|TEXT|LIB|DIR|PATH|ANSWERS|READINGS|OUT|FIRST|UPGRADED|FOLDER|KEY|LIST|"
                                   "SECONDS|NUMBER)\\b");
    struct Case {
        std::string args, french;
    } cases[] = {
        {"--help", "--calculate FICHIER"},
        {"--calculate", "--calculate demande une valeur (FICHIER)"},
        {"--import", "--import demande une valeur (MAISON)"},
        {"--report full --report-of " + bundled("Reference.hse"), "--save MAISON.hdf"},
        {"--calculate " + q(program), "n'est pas un fichier ordinaire"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const Outcome r = run(fr() + c.args);
        EXPECT_NE(r.out.find(c.french), std::string::npos) << r.out;
        std::smatch m;
        EXPECT_FALSE(std::regex_search(r.out, m, english_value)) << m.str(0) << "\n" << r.out;
        EXPECT_EQ(r.out.find("is not a regular file"), std::string::npos) << r.out;
    }
}

// The plots of a reconciliation: UTF-8 text, French words and months.
TEST_F(French, ReconciliationPlotsKeepTheirAccents) {
    const Outcome r = run(fr() + "--reconcile " + bundled("Reference.hdf") + " --weather-file " +
                          q(program / "Reconcile" / "Ottawa2014.WTH") + " --years 2 --meters " +
                          q(program / "Reconcile" / "Reference.meters"));
    ASSERT_EQ(r.rc, 0) << r.out;
    EXPECT_NE(r.out.find("(févr. 2014 à nov. 2015)"), std::string::npos) << r.out;
    const std::string comparison = read(user / "Reconcile.svg"), fit = read(user / "MeterFit1.svg"),
                      dates = read(user / "MeterFit1-dates.svg");
    EXPECT_NE(comparison.find(">Mesuré<"), std::string::npos) << comparison;
    EXPECT_NE(comparison.find(">Calculé<"), std::string::npos);
    EXPECT_NE(fit.find("température"), std::string::npos) << fit;
    EXPECT_NE(fit.find("r carré"), std::string::npos);
    // The calendar axis: French months, none of the English capitals.
    EXPECT_NE(dates.find(">déc.<"), std::string::npos) << dates;
    EXPECT_NE(dates.find(">juin<"), std::string::npos);
    EXPECT_EQ(dates.find(">DEC<"), std::string::npos);
    // The report's monthly tables (the readable report, without the
    // marker column): French months, the "/" of every month/year in one
    // character column whatever the month's length.
    std::istringstream rpt(read(user / "Reconcile.Rpt"));
    int dated = 0;
    for (std::string line; std::getline(rpt, line);) {
        const std::size_t slash = line.find("/1");
        if (slash == std::string::npos || line.find_first_not_of(" 0123456789") == std::string::npos) continue;
        if (line.compare(0, 3, "   ") == 0 || !std::isdigit(static_cast<unsigned char>(line[2]))) continue;
        ++dated;
        std::size_t col = 0;
        for (std::size_t i = 0; i < slash; ++i) col += (static_cast<unsigned char>(line[i]) & 0xC0) != 0x80;
        EXPECT_EQ(col, 10u) << line;
    }
    EXPECT_GE(dated, 24);
    const std::string report = read(user / "Reconcile.Rpt");
    for (const char* month : {"  févr./14", "    mai/14", "   août/14", "   déc./14"})
        EXPECT_NE(report.find(month), std::string::npos) << month;
    EXPECT_EQ(report.find("Fev/14"), std::string::npos);
    // Every text is whole UTF-8: no byte of a cut character, no blank in a word.
    EXPECT_EQ(comparison.find("Mesur "), std::string::npos);
    for (const std::string* svg : {&comparison, &fit, &dates}) {
        std::size_t i = 0;
        while (i < svg->size()) {
            const unsigned char c = static_cast<unsigned char>((*svg)[i]);
            const std::size_t n = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : 4;
            for (std::size_t k = 1; k < n; ++k)
                ASSERT_EQ(static_cast<unsigned char>((*svg)[i + k]) & 0xC0, 0x80) << "byte " << i;
            i += n;
        }
    }
}

// The character column (not byte) where the last figure of a line ends.
std::size_t end_column(const std::string& line, const std::string& before = "") {
    const std::size_t stop = before.empty() ? line.find_last_not_of(' ') + 1 : line.find(before);
    std::size_t col = 0;
    for (std::size_t i = 0; i < stop && i < line.size(); ++i)
        col += (static_cast<unsigned char>(line[i]) & 0xC0) != 0x80;
    return col;
}

// The lines of a table: from its heading to the first empty line.
std::vector<std::string> table(const std::string& report, const std::string& heading) {
    std::vector<std::string> out;
    std::size_t at = report.find("\n" + heading);
    if (at == std::string::npos) return out;
    std::istringstream in(report.substr(at + 1));
    for (std::string line; std::getline(in, line) && !line.empty();) out.push_back(line);
    return out;
}

TEST_F(French, ReportTablesKeepTheirNumbersInOneColumn) {
    const fs::path report = user / "b.txt";
    const Outcome r = run(fr() + "--calculate " + bundled("Reference.hdf") + " --report " + q(report));
    ASSERT_EQ(r.rc, 0) << r.out;
    const std::string text = read(report);
    const std::vector<std::string> loads = table(text, "CHARGES DE BASE");
    ASSERT_EQ(loads.size(), 9u) << text;
    for (const std::string& line : loads) EXPECT_EQ(end_column(line), end_column(loads[1])) << line;
    // The heading's units stand over the two columns of figures.
    EXPECT_EQ(end_column(loads[0], " kWh/an") + std::string(" kWh/an").size(), end_column(loads[1]));
    const std::vector<std::string> fans = table(text, "VRC/VENTILATEURS");
    ASSERT_EQ(fans.size(), 5u) << text;
    for (std::size_t i = 1; i < fans.size(); ++i) EXPECT_EQ(end_column(fans[i], " MJ"), end_column(fans[1], " MJ")) << fans[i];
    // A fan named for heat recovery only where the system recovers heat:
    // the reference house's balanced system without recovery has none.
    EXPECT_EQ(fans[2].find("VRC"), std::string::npos) << fans[2];
    // The ventilation schedule: French month names, accents whole, and
    // every figure and the second month in the same character column.
    const std::vector<std::string> schedule = table(text, "Mois       %");
    ASSERT_EQ(schedule.size(), 7u) << text;
    EXPECT_EQ(schedule[2].rfind("févr.", 0), 0u) << schedule[2];
    for (const char* month : {"   juil.  ", "   août   ", "   déc.   "})
        EXPECT_NE(text.find(month), std::string::npos) << month;
    // The character columns where the words of a line start and end.
    auto columns = [](const std::string& line) {
        std::vector<std::size_t> out;
        std::size_t col = 0;
        bool in_word = false;
        for (std::size_t i = 0; i <= line.size(); ++i) {
            const bool blank = i == line.size() || line[i] == ' ';
            if (blank == in_word) out.push_back(col), in_word = !blank;
            if (i < line.size()) col += (static_cast<unsigned char>(line[i]) & 0xC0) != 0x80;
        }
        return out;
    };
    const std::vector<std::size_t> first = columns(schedule[1]);
    ASSERT_EQ(first.size(), 12u) << schedule[1];
    for (std::size_t i = 2; i < schedule.size(); ++i) {
        const std::vector<std::size_t> c = columns(schedule[i]);
        ASSERT_EQ(c.size(), 12u) << schedule[i];
        // Months start in the same column; figures end in the same column.
        for (std::size_t k : {0u, 6u}) EXPECT_EQ(c[k], first[k]) << schedule[i];
        for (std::size_t k : {3u, 5u, 9u, 11u}) EXPECT_EQ(c[k], first[k]) << schedule[i];
    }
    // The weather report's monthly tables: every figure of every month in
    // the column of January's.
    const Outcome w = run(fr() + "--weather 13");
    ASSERT_EQ(w.rc, 0) << w.out;
    const std::string weather = read(user / "Weather.Rpt");
    for (const char* heading : {"p        T moy.", "         Global"}) {
        const std::vector<std::string> rows = table(weather, heading);
        std::size_t first = 0;
        while (first < rows.size() && rows[first].rfind(" janv. ", 0) != 0) ++first;
        ASSERT_LE(first + 12, rows.size()) << heading << "\n" << weather;
        const std::vector<std::size_t> jan = columns(rows[first]);
        for (std::size_t i = first + 1; i < first + 12; ++i) {
            const std::vector<std::size_t> c = columns(rows[i]);
            ASSERT_EQ(c.size(), jan.size()) << rows[i];
            for (std::size_t k = 3; k < c.size(); k += 2) EXPECT_EQ(c[k], jan[k]) << rows[i];
        }
    }
    // Not applicable is "S/O" in French.
    EXPECT_EQ(text.find("N/A"), std::string::npos);
    EXPECT_NE(text.find("Dalle : S/O"), std::string::npos);
}

}  // namespace

namespace {

// A wizard answers file with some answers changed ("i 8 2" -> "i 8 5").
std::string french_case_answers(const char* file, std::initializer_list<std::pair<const char*, const char*>> changes) {
    std::string a = read(fs::path(RUVOVAR_SOURCE_DATA) / "wizard" / file);
    for (const auto& [from, to] : changes) {
        const std::size_t at = a.find("\n" + std::string(from) + "\n");
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) a.replace(at + 1, std::strlen(from), to);
    }
    return a;
}

}  // namespace

// The pages that show a crawl space, wood, a walkout, oil and propane in
// gallons, the library reports and a damaged settings file, in French:
// each word is the French one of the report's table, none the English.
TEST_F(French, EachPageWritesItsWordsAndUnitsInFrench) {
    struct House {
        const char* name;
        std::string answers;
    };
    const House houses[] = {
        {"Crawl", french_case_answers("row_house_crawl.txt", {})},
        {"Wood", french_case_answers("bungalow_basement.txt", {{"i 11 2", "i 11 5"}, {"i 12 3", "i 12 4"}})},
        {"Walkout", french_case_answers("bungalow_basement.txt", {{"i 8 2", "i 8 5"}})},
        {"Oil", french_case_answers("bungalow_basement.txt", {{"i 11 2", "i 11 3"}})},
        {"Propane", french_case_answers("bungalow_basement.txt", {{"i 11 2", "i 11 4"}})},
    };
    for (const House& h : houses) {
        write(user / (std::string(h.name) + ".txt"), h.answers);
        ASSERT_EQ(run(fr() + "--wizard " + q(user / (std::string(h.name) + ".txt")) + " --save " +
                      q(user / (std::string(h.name) + ".hdf")))
                      .rc,
                  0)
            << h.name;
    }
    auto house = [&](const char* name) { return q(user / (std::string(name) + ".hdf")); };
    struct Page {
        std::string args;  // after fr()
        std::string file;  // "" what the run prints
        std::vector<const char*> english;
        const char* french;
    };
    const std::vector<Page> pages = {
        {"--report full --report-of " + house("Crawl"), "Reports/Crawl-full.htm", {"Unheated"}, "Non chauff\xC3\xA9"},
        {"--report label-new --report-of " + house("Wood"), "Reports/Wood-label-new.htm", {"cords"}, "cordes"},
        {"--calculate " + house("Walkout"), "Browse.Rpt", {"walkout"}, "Dimensions (sortie) :"},
        {"--units imperial --report comparison --report-of " + house("Oil") + "," + house("Propane"),
         "Reports/Oil-Propane-comparison.htm", {"Imp. Gal", "Litres", "MCF"}, "Mazout (gal)"},
        {"--units us --report comparison --report-of " + house("Oil") + "," + bundled("Reference.hdf"),
         "Reports/Oil-Reference-comparison.htm", {"US Gal", "MCF"}, "Gaz naturel (pi3)"},
        {"--report fuel-cost --report-of " + bundled("StdLibs/FuelLib.flc"), "Reports/FuelLib-fuel-cost.htm",
         {"Report produced by"}, "Rapport produit par Ruvovar"},
        {"--report weather --report-of 13", "Reports/weather-13.htm",
         {"Report produced by"}, "Rapport produit par Ruvovar"},
    };
    for (const Page& p : pages) {
        SCOPED_TRACE(p.args);
        const Outcome r = run(fr() + p.args);
        ASSERT_EQ(r.rc, 0) << r.out;
        const std::string text = read(user / p.file);
        for (const char* w : p.english) EXPECT_EQ(text.find(w), std::string::npos) << w;
        EXPECT_NE(text.find(p.french), std::string::npos) << p.french << "\n" << text.substr(0, 4000);
    }
    // A settings file that holds no setting is said so in French.
    write(user / "CONFIG.QOR", "hello");
    const Outcome r = run(fr() + "--calculate " + bundled("Reference.hdf"));
    EXPECT_EQ(r.rc, 0) << r.out;
    EXPECT_EQ(r.out.find("holds no setting"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("ne contient aucun r\xC3\xA9glage"), std::string::npos) << r.out;
}
