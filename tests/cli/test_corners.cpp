// The corners of the command line as a user meets them, in English and in
// French: one verdict per economics file whichever command reads it; the
// libraries' rules on every way in (a fuel cost file imported, a library's
// text form); malformed codes and a missing library; the system's reasons
// inside French messages; files named by this machine's paths and by the
// user's name, not a working copy's; a cut or empty house saying why in
// every command; writes refused before the work; options that do nothing
// without another refused; a meter reading below zero; another command's
// report file left as it was.
#include "test_common.h"

#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "../econ/economics_verdicts.h"
#include "cli_support.h"

namespace {
using namespace cli_test;

// English words no French message holds between blanks (not "a", a French
// word too).
std::string plain_english_word(const std::string& out) {
    for (const char* w : {" the ", " is ", " not ", " of ", " cannot ", " could ", " no ", " and ", " be ",
                          " was ", " to ", " such ", " file ", " folder ", " directory", "denied"})
        if (out.find(w) != std::string::npos) return w;
    return {};
}

// A fuel cost file of two rates (electricity E1 in kWh, natural gas G1 in
// m3), the fields of the case put in: electricity's unit and first block
// limit, gas's fuel and first block price.
std::string fuel_costs(const char* unit, const char* limit, const char* fuel, const char* price) {
    char b[1024];
    std::snprintf(b, sizeof b,
                  "    2     \"x.CST\"\n\"(1x,a8, 3x, a30, 2x, 2i3,   5(f8.1,f10.3) )~\"\n"
                  "\"E1      \",\"electricity                   \",  1 %2s     0.0     6.850 %7s     0.110     0.0     "
                  "0.000     0.0     0.000     0.0     0.000\n"
                  "\"G1      \",\"gas                           \", %2s  4     0.0    12.430 99999.0 %9s     0.0     "
                  "0.000     0.0     0.000     0.0     0.000\n",
                  unit, limit, fuel, price);
    return b;
}

using Corners = Command;

// Every economics file of the table gets one verdict from --report
// economics and --library-report: the same comparison, or the same reason
// alone (no report, no stray text) in English and in French.
TEST_F(Corners, EconomicsFilesGetOneVerdictInEveryCommand) {
    const std::string bundled_file = read(program / "StdLibs" / "econLib.eda");
    ASSERT_EQ(bundled_file.size(), 344u);
    const auto& table = econ_verdicts::verdicts();
    std::vector<std::string> args;
    std::vector<fs::path> files;
    for (std::size_t k = 0; k < table.size(); ++k) {
        const fs::path f = root / ("case" + std::to_string(k) + ".eda");
        write(f, econ_verdicts::bytes_of(table[k], bundled_file));
        files.push_back(f);
        const fs::path u = user / std::to_string(k);
        args.push_back(in("en", u / "r") + "--report economics --report-of " + q(f));
        args.push_back(in("en", u / "l") + "--library-report " + q(f));
        args.push_back(in("fr", u / "f") + "--library-report " + q(f));
    }
    const std::vector<Outcome> runs = run_all(args);
    auto cell = [](const std::string& html, const char* label) {
        const std::size_t at = html.find(label);
        if (at == std::string::npos) return std::string("<none>");
        const std::size_t v = html.find("<td class=\"n\">", at) + 14;
        return html.substr(v, html.find('<', v) - v);
    };
    for (std::size_t k = 0; k < table.size(); ++k) {
        const econ_verdicts::Verdict& c = table[k];
        SCOPED_TRACE(c.what);
        const Outcome& report = runs[3 * k];
        const Outcome& library = runs[3 * k + 1];
        const Outcome& french = runs[3 * k + 2];
        const fs::path u = user / std::to_string(k);
        if (c.made) {
            ASSERT_EQ(report.rc, 0) << report.out;
            ASSERT_EQ(library.rc, 0) << library.out;
            const std::string a = read(u / "r" / "Reports" / ("case" + std::to_string(k) + "-economics.htm"));
            const std::string b = read(u / "l" / "Reports" / "EconReport.htm");
            for (const std::string* html : {&a, &b}) {
                EXPECT_EQ(cell(*html, "Simple payback, years"), c.payback);
                EXPECT_EQ(cell(*html, "Payback with interest and escalation, years"), c.discounted);
            }
            // House 1's own figures are those of the whole comparison.
            EXPECT_EQ(cell(a, "House 1"), cell(read(user / "0" / "r" / "Reports" / "case0-economics.htm"), "House 1"));
            // House 2 appears only when it is in the analysis: its name, its
            // price (415000), its property tax of the rate (1.1 % of it,
            // 4565.00) and its column of the yearly table; left out, the
            // page says so and shows house 1's price and tax alone.
            for (const std::string* html : {&a, &b}) {
                const bool two = !c.houseOneAlone;
                EXPECT_EQ(html->find("The two houses") != std::string::npos, two);
                EXPECT_EQ(html->find("Upgraded house") != std::string::npos, two);
                EXPECT_EQ(html->find("415000.00") != std::string::npos, two);
                EXPECT_EQ(html->find("4565.00") != std::string::npos, two);
                EXPECT_EQ(html->find("<th>2</th>") != std::string::npos, two);
                EXPECT_EQ(html->find("House 2 is left out of the analysis") != std::string::npos, !two);
                EXPECT_NE(html->find("400000.00"), std::string::npos);
                EXPECT_NE(html->find("4400.00"), std::string::npos);
            }
            if (c.houseOneAlone) {
                const std::string fr = read(u / "f" / "Reports" / "EconReport.htm");
                EXPECT_NE(fr.find("La maison 2 est exclue de l'analyse"), std::string::npos);
                EXPECT_EQ(fr.find("415000"), std::string::npos);
            }
            continue;
        }
        for (const Outcome* r : {&report, &library}) {
            EXPECT_EQ(r->rc, 1) << r->out;
            EXPECT_NE(r->out.find(c.english), std::string::npos) << r->out;
            // The reason once, and no other text of another window.
            const std::size_t first = r->out.find(c.english);
            EXPECT_EQ(r->out.find(c.english, first + 1), std::string::npos) << r->out;
            EXPECT_EQ(r->out.find("insulation"), std::string::npos) << r->out;
            EXPECT_EQ(r->out.find("beyond the amortisation period"), std::string::npos) << r->out;
        }
        EXPECT_EQ(french.rc, 1) << french.out;
        EXPECT_NE(french.out.find(c.french), std::string::npos) << french.out;
        EXPECT_EQ(plain_english_word(french.out), "") << french.out;
        EXPECT_FALSE(fs::exists(u / "r" / "Reports") && !fs::is_empty(u / "r" / "Reports"));
        EXPECT_FALSE(fs::exists(u / "l" / "Reports") && !fs::is_empty(u / "l" / "Reports"));
    }
    // The refusals of the file name it by this machine's path.
    EXPECT_NE(runs[3 * 6].out.find("The economics file " + files[6].string() + " is damaged"), std::string::npos)
        << runs[3 * 6].out;
}

struct Corner {
    std::string args;  // after the folders and the language
    int rc;
    std::string english, french;  // a part of each message
};

// The command table: each corner with its exit code and its message in
// both languages (the French one holding no English word).
TEST_F(Corners, EachCornerSaysWhyInBothLanguages) {
    const fs::path f = root / "files";
    fs::create_directories(f);
    for (const auto& [name, bytes] : std::vector<std::pair<std::string, std::string>>{
             {"neg.CST", fuel_costs(" 1", "99999.0", " 2", "-0.455")},
             {"u7.CST", fuel_costs(" 7", "99999.0", " 2", "0.455")},
             {"block.CST", fuel_costs(" 1", "   -5.0", " 2", "0.455")},
             {"f9.CST", fuel_costs(" 1", "99999.0", " 9", "0.455")},
             {"roll.meters", "meter Gas\nfuel 2\nunit 5\nkind 1\n2014-01-06 48213\n2014-06-02 -5\n"},
             {"big.meters", std::string(300000, '#')},
             {"vide.hdf", ""}})
        write(f / name, bytes);
    {
        const std::string whole = read(program / "House1.Hdf");
        write(f / "cut.hdf", whole.substr(0, whole.size() / 3));
    }
    // The bundled fuel library's text form with electricity's rate in unit 7.
    const Outcome listed = run(data() + "--user-data " + q(user) + " --library " + bundled("StdLibs/FuelLib.flc"));
    ASSERT_EQ(listed.rc, 0) << listed.out;
    {
        std::string t = listed.out;
        std::size_t line = 0;
        for (int n = 1; n < 5; ++n) line = t.find('\n', line) + 1;  // line 5: rate 1, electricity
        std::size_t field = line;
        for (int n = 0; n < 3; ++n) field = t.find('\t', field) + 1;  // its unit
        t.replace(field, t.find('\t', field) - field, "7");
        write(f / "unit7.txt", t);
    }
    const std::string cut = (f / "cut.hdf").string(), vide = (f / "vide.hdf").string();
    const std::string cut_en = cut + " could not be read as a house data file: it ends before its last record";
    const std::string cut_fr = cut + " n'a pas pu être lu comme fichier de données de maison : il s'arrête avant";
    const std::string nofile_en = "No such file or directory", nofile_fr = "Aucun fichier ou dossier de ce nom";
    const std::string reconcile = "--reconcile " + bundled("Reference.hdf") + " --weather-file " +
                                  q(program / "Reconcile" / "Ottawa2014.WTH");
    const std::vector<Corner> table = {
        // A fuel cost file under the rules of every library.
        {"--fuel-import " + q(f / "neg.CST") + " --save " + q(f / "a.flc"), 1,
         "rate 2 (G1): block 1 has a negative price (-0.455); nothing was imported",
         "tarif 2 (G1) : la tranche 1 a un prix négatif (-0.455) ; rien n'a été importé"},
        {"--fuel-import " + q(f / "u7.CST") + " --save " + q(f / "a.flc"), 1,
         "rate 1 (E1): unit 7 is not one the fuel is sold in (1 to 2)",
         "tarif 1 (E1) : l'unité 7 n'est pas une de celles où le combustible se vend (1 à 2)"},
        {"--fuel-import " + q(f / "block.CST") + " --save " + q(f / "a.flc"), 1, "block 1 has a negative limit (-5)",
         "la tranche 1 a une limite négative (-5)"},
        {"--fuel-import " + q(f / "f9.CST") + " --save " + q(f / "a.flc"), 1, "fuel 9 is not one of the fuels 1 to 5",
         "le combustible 9 n'est pas un des combustibles 1 à 5"},
        {"--fuel-import " + q(f / "none.CST") + " --save " + q(f / "a.flc"), 1,
         (f / "none.CST").string() + " was not found", (f / "none.CST").string() + " est introuvable"},
        {"--make-library " + q(f / "unit7.txt") + " --save " + q(f / "a.flc"), 1,
         "line 5: unit 7 is not one the fuel is sold in (1 to 2)",
         "ligne 5 : l'unité 7 n'est pas une de celles où le combustible se vend (1 à 2)"},
        // A file that is not there: exit 1, the system's reason in the
        // user's language, once.
        {"--make-library " + q(f / "none.txt") + " --save " + q(f / "a.flc"), 1, nofile_en, nofile_fr},
        {"--check " + q(f / "none.hse"), 1, nofile_en, nofile_fr},
        {"--house " + q(f / "none.hse"), 1, nofile_en, nofile_fr},
        {"--wizard " + q(f / "none.txt") + " --save " + q(f / "w.hdf"), 1, nofile_en, nofile_fr},
        {"--library " + q(f / "none.cod"), 1, nofile_en, nofile_fr},
        {"--copy-house-codes " + q(f / "none.hse") + " --library " + q(f / "l.cod"), 1, nofile_en, nofile_fr},
        {reconcile + " --years 1 --meters " + q(f / "none.meters"), 1, nofile_en, nofile_fr},
        {"--upgrade-measures " + bundled("House1.Hdf") + " --costs " + q(f / "none.txt"), 1, nofile_en, nofile_fr},
        {"--import " + q(f / "none.hdf"), 1, (f / "none.hdf").string(), (f / "none.hdf").string()},
        {"--export-model --run --bps " + q(f / "none" / "bps"), 2, nofile_en, nofile_fr},
        // Options that do nothing without --run.
        {"--export-model --bps /bin/true", 2, "--bps is used only when --run is given",
         "--bps ne sert que si --run est donné"},
        {"--export-model --time-limit 5", 2, "--time-limit is used only when --run is given",
         "--time-limit ne sert que si --run est donné"},
        // Codes: malformed, and a library that cannot be read.
        {"--code 10 --type 2", 1, "10 is no standard code of type 2: a standard code is ten digits and capital letters",
         "10 n'est pas un code standard du type 2 : un code standard compte dix chiffres et lettres majuscules"},
        {"--code 1211100000 --type 2 --library " + q(f / "missing.cod"), 1,
         "cannot read the library " + (f / "missing.cod").string(),
         "impossible de lire la bibliothèque " + (f / "missing.cod").string()},
        // A cut or empty house says why, naming the user's file.
        {"--import " + q(cut) + " --save " + q(f / "i.hdf"), 1, cut_en, cut_fr},
        {"--to-hse " + q(cut) + " --save " + q(f / "t.hse"), 1, cut_en, cut_fr},
        {"--export-model " + q(cut), 1, cut_en, cut_fr},
        {"--home-report " + q(cut), 1, cut_en, cut_fr},
        {"--compare " + q(cut) + " --house2 " + bundled("House1.Hdf"), 1, cut_en, cut_fr},
        {"--report full --report-of " + q(cut), 1, cut_en, cut_fr},
        {"--import " + q(vide) + " --save " + q(f / "i.hdf"), 1, vide + " could not be read as a house data file: it is empty",
         vide + " n'a pas pu être lu comme fichier de données de maison : il est vide"},
        {"--to-hse " + q(vide) + " --save " + q(f / "t.hse"), 1, "it is empty", "il est vide"},
        // Writes refused before the work.
        {"--plot-demo " + q(f / "missing" / "sub" / "d.svg"), 1, "the folder " + (f / "missing" / "sub").string() + " does not exist",
         "le dossier " + (f / "missing" / "sub").string() + " n'existe pas"},
        {"--calculate " + bundled("House1.Hdf") + " --report " + q(f / "missing" / "b.txt"), 1, "does not exist",
         "n'existe pas"},
        {"--house " + bundled("Reference.hse") + " --save " + q(f / "missing" / "x.hse"), 1, "does not exist",
         "n'existe pas"},
        // A meter reading below zero, a meter file too large to be one (the
        // platform's reason in the user's language); a weather year named
        // by this machine's path.
        {reconcile + " --years 1 --meters " + q(f / "roll.meters"), 1, "line 6: the reading -5 is below 0",
         "ligne 6 : le relevé -5 est inférieur à 0"},
        {reconcile + " --years 1 --meters " + q(f / "big.meters"), 1,
         (f / "big.meters").string() + " is too large (more than 262144 bytes)",
         (f / "big.meters").string() + " est trop gros (plus de 262144 octets)"},
        // (The years before the missing one are reconciled.)
        {reconcile + " --years 4 --meters " + q(program / "Reconcile" / "Reference.meters"), 0, "Weather: " + (program / "Reconcile" / "Ottawa2017.WTH").string(),
         "Météo : " + (program / "Reconcile" / "Ottawa2017.WTH").string()},
    };
    std::vector<std::string> args;
    for (std::size_t k = 0; k < table.size(); ++k)
        for (const char* lang : {"en", "fr"})
            args.push_back(in(lang, user / (std::to_string(k) + lang)) + table[k].args);
    const std::vector<Outcome> runs = run_all(args);
    for (std::size_t k = 0; k < table.size(); ++k) {
        const Corner& c = table[k];
        SCOPED_TRACE(c.args);
        const Outcome& en = runs[2 * k];
        const Outcome& fr = runs[2 * k + 1];
        EXPECT_EQ(en.rc, c.rc) << en.out;
        EXPECT_EQ(fr.rc, c.rc) << fr.out;
        EXPECT_NE(en.out.find(c.english), std::string::npos) << en.out;
        EXPECT_NE(fr.out.find(c.french), std::string::npos) << fr.out;
        // The reason once; this machine's paths, the user's files.
        EXPECT_EQ(en.out.find(c.english, en.out.find(c.english) + 1), std::string::npos) << en.out;
        for (const Outcome* r : {&en, &fr}) {
            EXPECT_EQ(r->out.find("Z:\\"), std::string::npos) << r->out;
            EXPECT_EQ(r->out.find(".ruvovar-work."), std::string::npos) << r->out;
            EXPECT_EQ(r->out.find("Annual space heating"), std::string::npos) << r->out;
        }
        if (c.english != c.french) EXPECT_EQ(plain_english_word(fr.out), "") << fr.out;
    }
    // Nothing was written for a refused file, and no folder made.
    EXPECT_FALSE(fs::exists(f / "a.flc"));
    EXPECT_FALSE(fs::exists(f / "missing"));
    EXPECT_FALSE(fs::exists(f / "i.hdf"));
    EXPECT_FALSE(fs::exists(f / "t.hse"));
}

// A program folder the user may not reach is said so, with the reason, not
// said to be missing.  As root (who reaches any folder) the case runs the
// program as "nobody", from a copy beside the case's folders.
TEST_F(Corners, UnreachableDataFolderIsNotMissing) {
    std::string program_run = RUVOVAR_BIN, as;
    const auto open = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                      fs::perms::others_exec;
    if (::geteuid() == 0) {
        if (std::system("command -v setpriv >/dev/null 2>&1") != 0) GTEST_SKIP() << "needs setpriv to run as nobody";
        fs::permissions(root, open);
        fs::create_directories(root / "bin");
        fs::permissions(root / "bin", open);
        fs::copy_file(RUVOVAR_BIN, root / "bin" / "ruvovar");
        program_run = (root / "bin" / "ruvovar").string();
        as = "cd " + q(root) + " && setpriv --reuid=65534 --regid=65534 --clear-groups";
        if (std::system((as + " test -x " + q(program_run)).c_str()) != 0)
            GTEST_SKIP() << "nobody cannot reach " << root << " (a folder above it is private)";
    }
    const fs::path closed = root / "closed";
    fs::create_directories(closed / "P");
    fs::permissions(closed, fs::perms::owner_all);
    fs::create_directories(root / "mine");
    fs::permissions(root / "mine", fs::perms::all);
    // The French texts come from the build's data folder where the folder
    // named cannot be read: a build in a folder "nobody" cannot reach (a
    // clone in root's private home) gives the messages in English.
    const bool french = as.empty() || std::system((as + " test -r " + q(fs::path(RUVOVAR_TEST_DATA))).c_str()) == 0;
    for (const auto& [lang, said] :
         {std::pair<std::string, std::string>{"en", "cannot be read: Permission denied"},
          {"fr", french ? "ne peut pas être lu : Permission non accordée" : "cannot be read: Permission denied"}}) {
        const Outcome r = program_test::run_program(
            program_run, "--language " + lang + " --data " + q(closed / "P") + " --user-data " + q(root / "mine") +
                             " --stations", as);
        EXPECT_EQ(r.rc, 1) << r.out;
        EXPECT_NE(r.out.find((closed / "P").string() + " " + said), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("not found"), std::string::npos) << r.out;
    }
}

// The library report of each kind and the reconciliation leave the last
// calculation's report file (Browse.Rpt) as it was.
TEST_F(Corners, OtherCommandsLeaveTheCalculationsReport) {
    const std::string u = data() + "--user-data " + q(user) + " ";
    ASSERT_EQ(run(u + "--calculate " + bundled("House1.Hdf")).rc, 0);
    const std::string report = read(user / "Browse.Rpt");
    ASSERT_FALSE(report.empty());
    for (const std::string& args :
         {"--library-report " + bundled("StdLibs/FuelLib.flc"), "--library-report " + bundled("StdLibs/econLib.eda"),
          "--library-report " + bundled("StdLibs/SampleWeather.wea"),
          "--reconcile " + bundled("Reference.hdf") + " --weather-file " + q(program / "Reconcile" / "Ottawa2014.WTH") +
              " --years 1 --meters " + q(program / "Reconcile" / "Reference.meters")}) {
        SCOPED_TRACE(args);
        const Outcome r = run(u + args);
        EXPECT_EQ(r.rc, 0) << r.out;
        EXPECT_EQ(read(user / "Browse.Rpt"), report);
    }
    EXPECT_TRUE(fs::is_regular_file(user / "Reconcile.Rpt"));
}

}  // namespace
