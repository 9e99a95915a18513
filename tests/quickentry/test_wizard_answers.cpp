// The wizard answers file reader.
#include "test_common.h"

#include <cctype>
#include <filesystem>
#include <sstream>
#include <string>

#include "core_test.h"
#include "qor/blocks/all.h"
#include "qor/hvac.h"
#include "qor/quickentry.h"
#include "wizard_answer_cases.h"

namespace {
using namespace qor;

// Booted: the refusals are numbered texts of the language files.
class WizardAnswersFile : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        boot_bundled();
    }
    void TearDown() override {
        in_french(false);
        CoreTest::TearDown();
    }
    // The run's language, as --language sets it.
    static void in_french(bool french) {
        DEVICE.IODFLT(6) = french ? 1 : 0;
        PREFER();
    }
};

TEST_F(WizardAnswersFile, ReadsLinesAndRefusesBadOnes) {
    WizardAnswers a =
        read_wizard_answers("# comment\r\n\nlibrary Row house | 1970\nname  Our row house \ni 5 4\nr 2 9.5\n");
    EXPECT_EQ(a.error, "");
    EXPECT_EQ(a.name, "Our row house");
    EXPECT_EQ(a.key, "Row house");
    EXPECT_EQ(a.number, 1970);
    EXPECT_EQ(WIZARD.IWIZARD(5), 4);
    EXPECT_FLOAT_EQ(WIZARD.RWIZARD(2), 9.5f);
    for (const char* bad : {"i 33 1\n", "r 0 1\n", "i 5 x\n", "r 2 1e40\n", "i 5 1 2\n", "library Bungalow\n",
                            "library |1985\n", "house 1\n", "i 5\n", "name\n",
                            "name 1234567890123456789012345678901\n"}) {
        a = read_wizard_answers(std::string("i 1 7\n") + bad);
        EXPECT_NE(a.error, "") << bad;
        EXPECT_EQ(a.error.rfind("line 2", 0), 0u) << bad;
        EXPECT_EQ(WIZARD.IWIZARD(1), 0) << "nothing is kept after a bad line";
        EXPECT_EQ(a.name, "") << bad;
    }
}

}  // namespace

// A name is counted in letters, not in bytes: 30 letters of two bytes
// each are a name, 31 are not, and a text that is not UTF-8 is none.
TEST_F(WizardAnswersFile, ANameIsCountedInLetters) {
    std::string thirty;
    for (int k = 0; k < 30; ++k) thirty += "\xC3\xA9";  // e acute
    WizardAnswers a = read_wizard_answers("name " + thirty + "\n");
    EXPECT_EQ(a.error, "");
    EXPECT_EQ(a.name, thirty);
    EXPECT_NE(read_wizard_answers("name " + thirty + "\xC3\xA9\n").error, "");
    EXPECT_NE(read_wizard_answers("name caf\xE9\n").error, "");
}

// Answers of which no house that calculates is built are refused with the
// line and the element named; the same answers otherwise build.
TEST_F(WizardAnswersFile, AnswersNoWorkingHouseIsBuiltOfAreRefused) {
    CONDAT.NUMDHW(2) = 11;
    const std::string base = "library Bungalow|1985\ni 7 1\ni 6 3\ni 8 2\ni 13 2\ni 14 11\ni 22 1\ni 26 2\nr 1 12\nr 2 9\ni 1 1\ni 9 1\nr 3 6\nr 4 6\nr 5 3\nr 6 6\n";
    struct Case {
        const char* from;
        const char* to;
        const char* named;
        int line;
    };
    const Case cases[] = {
        {"i 26 2", "i 26 6", "(i 26)", 8},  {"i 13 2", "i 13 6", "(i 13)", 5},
        {"i 14 11", "i 14 12", "(i 14)", 6}, {"i 7 1", "i 7 2", "(i 6)", 3},
        {"i 7 1", "i 7 4", "(i 6)", 3},      {"i 8 2", "i 8 3", "(i 22 1)", 7},
        {"i 8 2", "i 8 10", "(i 22 1)", 7},
    };
    WizardAnswers a = read_wizard_answers(base);
    ASSERT_EQ(a.error, "");
    EXPECT_EQ(check_wizard_answers(a, 33), "");
    for (const Case& c : cases) {
        std::string text = base;
        text.replace(text.find(c.from), std::string(c.from).size(), c.to);
        a = read_wizard_answers(text);
        ASSERT_EQ(a.error, "") << c.to;
        const std::string why = check_wizard_answers(a, 33);
        EXPECT_EQ(why.rfind("line " + std::to_string(c.line) + ":", 0), 0u) << c.to << ": " << why;
        EXPECT_NE(why.find(c.named), std::string::npos) << c.to << ": " << why;
    }
    // A house built whose house file's check finds an error: the program
    // mode of the standard, or the window distribution, is named.
    a = read_wizard_answers(base + "i 10 7\n");
    WIZARD.IWIZARD(26) = 3;
    EXPECT_EQ(wizard_house_refusal(a, ""), "");
    EXPECT_EQ(wizard_house_refusal(a, "No hot water system meets the standard.").rfind("line 8: program mode (i 26) 3", 0),
              0u);
    // Walls that hold less than their windows name the window
    // distribution in every mode, the standard's too.
    for (int mode : {1, 3, 5}) {
        WIZARD.IWIZARD(26) = mode;
        EXPECT_EQ(wizard_house_refusal(a, "Wall \"W\": its area (2) is smaller than the area of its doors and windows (3).")
                      .rfind("line 17: window distribution (i 10) 7", 0),
                  0u)
            << "mode " << mode;
    }
}

// Each answer the builder would build as another house, and each message
// that named another value, is refused with the value it names: the table
// of one changed answer on a house that builds (wizard_answer_cases.h, the
// wizard pages' tests read it too), with the line and the words of its
// refusal ("" builds), in English and in a French run.
TEST_F(WizardAnswersFile, EachAnswerIsBuiltAsGivenOrRefusedNamingIt) {
    wizard_cases::set_system_counts();
    const std::string base = wizard_cases::kBase;
    for (const bool french : {false, true}) {
        in_french(french);
        for (const wizard_cases::Case& c : wizard_cases::kCases) {
            SCOPED_TRACE(std::string(french ? "fr: " : "en: ") + c.added);
            const WizardAnswers a = read_wizard_answers(wizard_cases::text_of(c));
            ASSERT_EQ(a.error, "");
            WizardRefusal facts;
            const std::string why = check_wizard_answers(a, 33, &facts);
            // The facts the pages word are those of the same refusal.
            EXPECT_EQ(facts.kind == WizardRefusal::none, why.empty());
            EXPECT_EQ(facts.findings, why);
            if (c.line == 0) {
                EXPECT_EQ(why, "");
                continue;
            }
            const std::string line = std::to_string(c.line);
            EXPECT_EQ(why.rfind(french ? "ligne " + line + " : " : "line " + line + ": ", 0), 0u) << why;
            ASSERT_NE(c.french, nullptr);
            EXPECT_NE(why.find(french ? c.french : c.words), std::string::npos) << why;
        }
        // The answers the builder has no value of its own for, missing:
        // no line to name, the line to add.
        const std::pair<std::string, std::string> missing[] = {
            {"i 1 1\n", french ? "la station météo (i 1) manque : ajoutez la ligne « i 1 N »"
                               : "the weather station (i 1) is missing: add the line \"i 1 N\""},
            {"i 9 1\n", french ? "la répartition des plafonds (i 9) manque : ajoutez la ligne « i 9 N »"
                               : "the ceiling split (i 9) is missing: add the line \"i 9 N\""},
            {"r 2 9\n", french ? "la largeur du plan (r 2) manque" : "the plan width (r 2) is missing"},
        };
        for (const auto& [line, said] : missing) {
            std::string text = base;
            text.erase(text.find(line), line.size());
            EXPECT_EQ(check_wizard_answers(read_wizard_answers(text), 33), said);
        }
        EXPECT_EQ(check_wizard_answers(read_wizard_answers(base + "i 24 2\nr 71 20\n"), 33),
                  french ? "la surface du plan (r 72) manque" : "the plan area (r 72) is missing");
    }
    in_french(false);
    // Wood heating answered without its kind takes kind 3, the page's.
    EXPECT_EQ(read_wizard_answers("library Bungalow|1985\ni 11 5\ni 12 1\n").error, "");
    EXPECT_EQ(WIZARD.IWIZARD(27), 3);
    read_wizard_answers(base);
    EXPECT_EQ(WIZARD.IWIZARD(27), 0);
}

// The reader: a byte-order mark is read past; an answer, a name or a
// library given twice is refused naming both lines; a name that is not
// UTF-8 is named so; a number too large is out of range, not "no number".
TEST_F(WizardAnswersFile, TheReaderSaysWhatIsWrongWithALine) {
    WizardAnswers a = read_wizard_answers("\xEF\xBB\xBFlibrary Bungalow|1985\ni 5 4\n");
    EXPECT_EQ(a.error, "");
    EXPECT_EQ(a.key, "Bungalow");
    EXPECT_EQ(a.library_line, 1);
    // Each refusal in English and in a French run: the file's keywords
    // and the element numbers as written.
    struct Bad {
        const char *text, *english, *french;
    };
    const Bad bad[] = {
        {"i 5 4\ni 6 1\ni 5 1\n", "line 3: i 5 is answered twice, on lines 1 and 3: keep one",
         "ligne 3 : i 5 reçoit deux réponses, aux lignes 1 et 3 : gardez-en une"},
        {"r 2 9\nr 2 9\n", "line 2: r 2 is answered twice, on lines 1 and 2", "ligne 2 : r 2 reçoit deux réponses"},
        {"name A\nname B\n", "line 2: the name is given twice, on lines 1 and 2: keep one",
         "ligne 2 : le nom (« name ») est donné deux fois, aux lignes 1 et 2 : gardez-en un"},
        {"library Bungalow|1985\nlibrary Bungalow|1990\n", "line 2: the library is given twice, on lines 1 and 2",
         "ligne 2 : la bibliothèque (« library ») est donnée deux fois, aux lignes 1 et 2 : gardez-en une"},
        {"name Ma\xEFson d\x92\xE9t\xE9\n",
         "line 1: the name is not UTF-8 text (a file saved in Windows-1252 or another code page): save the answers "
         "file as UTF-8",
         "ligne 1 : le nom (« name ») n'est pas un texte UTF-8 (un fichier enregistré en Windows-1252 ou dans une "
         "autre page de codes) : enregistrez le fichier de réponses en UTF-8"},
        {"name \xCE\xB1\n", "line 1: the name has a letter a house file cannot hold",
         "ligne 1 : le nom (« name ») a une lettre qu'un fichier de maison ne peut pas garder : ses lettres sont "
         "celles de Windows-1252 (lettres latines, avec leurs accents)"},
        {"r 2 1e30\n", "line 1: r 2 1e30 is out of range: the answers take numbers between -10000000 and 10000000",
         "ligne 1 : r 2 1e30 est hors limites : les réponses prennent des nombres entre -10000000 et 10000000"},
        {"r 2 -2e7\n", "line 1: r 2 -2e7 is out of range", "ligne 1 : r 2 -2e7 est hors limites"},
        {"r 2 nine\n", "line 1: a number is needed", "ligne 1 : il faut un nombre"},
        {"r 2 10000001\n", "line 1: r 2 10000001 is out of range", "ligne 1 : r 2 10000001 est hors limites"},
        // A whole number beyond the answers' range is one, too large.
        {"i 5 99999999999\n",
         "line 1: i 5 99999999999 is out of range: the answers take whole numbers between -99999 and 99999",
         "ligne 1 : i 5 99999999999 est hors limites : les réponses prennent des nombres entiers entre -99999 et "
         "99999"},
        {"i 5 -100000\n", "line 1: i 5 -100000 is out of range", "ligne 1 : i 5 -100000 est hors limites"},
        // A file saved as UTF-16 (with or without its byte-order mark).
        {"\xFF\xFEi",
         "line 1: the file is UTF-16 text, not UTF-8: save the answers file as UTF-8",
         "ligne 1 : le fichier est un texte UTF-16, et non UTF-8 : enregistrez le fichier de réponses en UTF-8"},
        {"name Maison\tBleue\n", "line 1: the name has a tab or another control character",
         "ligne 1 : le nom (« name ») a une tabulation ou un autre caractère de commande"},
        {"i 5 4.5\n", "line 1: a whole number is needed", "ligne 1 : il faut un nombre entier"},
        {"i 33 1\n", "line 1: element number out of range", "ligne 1 : numéro d'élément hors limites"},
        {"i 5 1 2\n", "line 1: one element and one value per line", "ligne 1 : un seul élément et une seule valeur par ligne"},
        {"library |1985\n", "line 1: library needs KEY|NUMBER", "ligne 1 : « library » demande CLÉ|NUMÉRO"},
        {"house 1\n", "line 1: unknown keyword \"house\"", "ligne 1 : mot clé inconnu « house »"},
        {"\xEF\xBB\xBFname\n", "line 1: name needs a text of 1 to 30 characters",
         "ligne 1 : « name » demande un texte de 1 à 30 caractères"},
        {"name 1234567890123456789012345678901\n", "line 1: name needs a text of 1 to 30 characters, not 31",
         "ligne 1 : « name » demande un texte de 1 à 30 caractères, et non de 31"},
    };
    for (const bool french : {false, true}) {
        in_french(french);
        for (const Bad& b : bad) {
            a = read_wizard_answers(b.text);
            const std::string error = french ? b.french : b.english;
            EXPECT_EQ(a.error.rfind(error, 0), 0u) << a.error;
            EXPECT_EQ(WIZARD.IWIZARD(5), 0) << "nothing is kept after a bad line";
        }
    }
    in_french(false);
    // UTF-16 without its byte-order mark: the zero bytes of its letters.
    EXPECT_EQ(read_wizard_answers(std::string("i\0 \0" "5\0 \0" "4\0\n\0", 12)).error.rfind("line 1: the file is UTF-16", 0),
              0u);
    // The bounds of the real answers are answers.
    EXPECT_EQ(read_wizard_answers("r 2 10000000\nr 1 -10000000\n").error, "");
    EXPECT_FLOAT_EQ(WIZARD.RWIZARD(2), 1e7f);
}

// An air conditioner sized from a design cooling load below 0 cannot be
// rated: a capacity of 1.3 x -100 W = -130 W at a flow below 0 (the flow
// is sized from the same load; the mass flow then takes its floor of
// 1e-5 kg/s) leaves the coil at h2 = h1 + 130 / 1e-5 J/kg, above the
// entering air, so that BF = (h3 - hadp) / (h1 - hadp) > 1.  The wizard
// refuses such a house naming the air conditioner's line; a bypass factor
// of 0 to 1, or no air conditioner answered, builds.
TEST_F(WizardAnswersFile, AnAirConditionerThatCannotBeRatedIsRefused) {
    rt::real4 aflow = 0, capf = 0, shrf = 0, bf = 0, dhf = 0, dhad = 0, mdot = 0;
    rt::int32 st = -1;
    APPDEW(1.0f, -10.0f, -130.0f, 0.76f, aflow, 0.0f, capf, shrf, bf, dhf, dhad, mdot, 1, st);
    EXPECT_EQ(st, 0);
    EXPECT_FLOAT_EQ(mdot, 1e-5f);
    EXPECT_GT(bf, 1.0f);

    WizardAnswers a = read_wizard_answers("library Bungalow|1950\ni 1 32\ni 8 6\ni 16 3\nr 1 12\nr 2 9\n");
    ASSERT_EQ(a.error, "");
    RAWDAT.WTHRF = 32;
    COOLCM.ACDSEN = -2620.6f;
    struct Case {
        float bf;
        int answer;
        bool refused;
    };
    const Case cases[] = {{bf, 3, true}, {1.0001f, 1, true}, {-0.01f, 2, true}, {1.0f, 3, false},
                          {0.0f, 3, false}, {0.35f, 3, false}, {bf, 4, false}};
    for (const Case& c : cases) {
        COOLCM.ACBF = c.bf;
        WIZARD.IWIZARD(16) = c.answer;
        const std::string why = wizard_cooling_refusal(a);
        SCOPED_TRACE(std::to_string(c.bf) + " " + std::to_string(c.answer));
        if (!c.refused) {
            EXPECT_EQ(why, "");
            continue;
        }
        EXPECT_EQ(why.rfind("line 4: air conditioner (i 16) " + std::to_string(c.answer) + ": at weather station 32", 0),
                  0u)
            << why;
        EXPECT_NE(why.find("design sensible cooling load is -2621 W, and the air conditioner sized from it has a "
                           "coil bypass factor of "),
                  std::string::npos)
            << why;
        EXPECT_NE(why.find("(i 16 4)"), std::string::npos) << why;
    }
    // In a French run, the same refusal in French.
    in_french(true);
    COOLCM.ACBF = -0.01f;
    WIZARD.IWIZARD(16) = 1;
    EXPECT_EQ(wizard_cooling_refusal(a).rfind("ligne 4 : le climatiseur (i 16) 1 : à la station météo 32", 0), 0u)
        << wizard_cooling_refusal(a);
    EXPECT_NE(wizard_cooling_refusal(a).find(" (i 1), la charge de refroidissement sensible de calcul de la maison est "
                                             "de -2621 W, et le climatiseur dimensionné d'après elle a un facteur de "
                                             "dérivation de la batterie de -0.01 aux conditions nominales, hors de 0 à 1 ; "
                                             "choisissez l'absence de climatiseur (i 16 4)"),
              std::string::npos)
        << wizard_cooling_refusal(a);
}

// The wizard houses that scripts/espr-check.sh measures are named by their
// answers files (scripts/espr-houses): every file reads, passes the
// answers' check, and its file name and description name the weather
// station its `i 1` gives ("ottawa-..." and "in Ottawa" for station 13),
// so that a file cannot say one place and measure another.
TEST_F(WizardAnswersFile, TheCheckedWizardHousesReadAndNameTheirStation) {
    boot_bundled();
    ASSERT_GE(DIRWTH.NSTATN, 33);
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(RUVOVAR_SOURCE_DATA).parent_path() / "scripts" / "espr-houses";
    int files = 0;
    for (const auto& e : fs::directory_iterator(folder)) {
        if (e.path().extension() != ".txt") continue;
        ++files;
        const std::string file = e.path().filename().string(), text = coretest::read_file(e.path());
        SCOPED_TRACE(file);
        const WizardAnswers a = read_wizard_answers(text);
        ASSERT_EQ(a.error, "");
        EXPECT_EQ(check_wizard_answers(a, DIRWTH.NSTATN), "");
        const int station = WIZARD.IWIZARD(1);
        ASSERT_GE(station, 1);
        ASSERT_LE(station, DIRWTH.NSTATN);
        // "Miami, FL, USA" is named by its city.
        std::string city(DIRWTHC.NAMCTY(station).trimmed());
        city = city.substr(0, city.find(','));
        std::string stem;
        for (char c : city) stem += c == ' ' ? '-' : char(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(file.rfind(stem + "-", 0), 0u) << city;
        std::string description;
        for (std::size_t at = 0; at < text.size() && text.compare(at, 2, "# ") == 0;) {
            const std::size_t end = text.find('\n', at);
            description += text.substr(at + 2, end - at - 2) + " ";
            at = end == std::string::npos ? text.size() : end + 1;
        }
        EXPECT_NE(description.find("in " + city), std::string::npos) << description;
    }
    EXPECT_GT(files, 0);
}

namespace {

// A garage wider than the plan's narrower side names the side that is the
// limit: the plan's width (r 2) when it is the narrower, its length (r 1)
// when that is.
TEST_F(WizardAnswersFile, AGarageWiderThanThePlanNamesTheNarrowerSide) {
    const struct {
        const char* plan;
        int named;
    } cases[] = {{"r 1 12\nr 2 9\n", 2}, {"r 1 9\nr 2 12\n", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plan);
        const WizardAnswers a = read_wizard_answers("library Bungalow|1985\ni 1 1\ni 9 1\ni 8 1\n" + std::string(c.plan) +
                                                    "i 22 1\nr 3 12\nr 4 6\nr 5 9.5\nr 6 2\n");
        WizardRefusal why;
        EXPECT_NE(check_wizard_answers(a, 33, &why).find("the plan's narrower side of 9 m"), std::string::npos);
        EXPECT_EQ(why.kind, WizardRefusal::garage_part);
        EXPECT_EQ(why.limit_element, c.named);
        EXPECT_FLOAT_EQ(why.least, 9.0f);
    }
}

}  // namespace
