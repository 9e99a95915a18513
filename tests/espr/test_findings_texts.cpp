// The exporter's findings in the program's language: the texts 33200 on of
// resources/espr.*.txt with their values filled in, English and French
// alike.  The exporter's tests read its own texts (espr.*.txt) as the
// program does; the rest of the program's resources stay unloaded.
#include "test_common.h"

#include <gtest/gtest.h>

#include <set>

#include "docview/resources.h"
#include "espr/esp_message_log.h"
#include "espr_fixture.h"

namespace {

class ExporterTexts : public ::testing::Environment {
public:
    void SetUp() override {
        for (auto [lang, file] : {std::pair{dv::English, "espr.en.txt"}, {dv::French, "espr.fr.txt"}}) {
            dv::ResourceSet set;
            std::string why;
            ASSERT_TRUE(dv::load_resource_file(std::string(RUVOVAR_SOURCE_DATA_DIR) + "/resources/" + file, set, &why))
                << why;
            dv::register_strings("espr", lang, set.strings);
        }
        dv::set_language(dv::English);
    }
};
::testing::Environment* const kTexts = ::testing::AddGlobalTestEnvironment(new ExporterTexts);

// The language for one test, English again after it.
struct InFrench {
    InFrench() { dv::set_language(dv::French); }
    ~InFrench() { dv::set_language(dv::English); }
};

TEST(FindingTexts, ValuesFillTheTextOfTheLanguageInForce) {
    struct Case {
        unsigned id;
        std::vector<std::string> values;
        const char* english;
        const char* french;
    } cases[] = {
        {33247, {"N", "Wall"}, "Warning: Window \"N\" on \"Wall\" belongs to another zone or side. It was left out.",
         "Avertissement\u00a0: la fenêtre «\u00a0N\u00a0» sur «\u00a0Wall\u00a0» appartient à une autre zone ou à un "
         "autre côté. Elle a été omise."},
        // Values in the text's own order, whatever order the French puts them in.
        {33237, {"31.36", "58.24"},
         "Note: The house's walls cover 31.36 m of the main zone's 58.24 m ring; the rest is a partition to the "
         "adjoining dwelling (adiabatic).",
         "Remarque\u00a0: les murs de la maison couvrent 31.36 m des 58.24 m de l'anneau de la zone principale\u00a0; le "
         "reste est un mur mitoyen vers le logement voisin (adiabatique)."},
        // A value that itself holds "%1" is not filled again.
        {33221, {"door %1"}, "Error: \"door %1\" Door width set too small",
         "Erreur\u00a0: «\u00a0door %1\u00a0» largeur de porte trop petite"},
        {33230, {}, "south", "sud"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(espr::EsprText(c.id, c.values), c.english);
        InFrench fr;
        EXPECT_EQ(espr::EsprText(c.id, c.values), c.french);
    }
    EXPECT_EQ(espr::EsprNumber("%.2f", 3.655), "3.65");
    {
        InFrench fr;
        EXPECT_EQ(espr::EsprNumber("%.2f", 3.655), "3,65");  // a decimal comma
    }
}

TEST(FindingTexts, ATextTheResourcesLackStillShowsItsNumberAndValues) {
    EXPECT_EQ(espr::EsprText(33999, {"Wall 2", "3"}), "[ESP-r text 33999] Wall 2; 3");
    EXPECT_EQ(espr::EsprText(33999, {}), "[ESP-r text 33999]");
}

std::multiset<std::string> placeholders(const std::string& t) {
    std::multiset<std::string> out;
    for (std::size_t i = 0; i + 1 < t.size(); ++i)
        if (t[i] == '%' && t[i + 1] >= '1' && t[i + 1] <= '9') out.insert(t.substr(i, 2));
    return out;
}

// A French text that dropped or doubled a value, or an English word left
// untranslated in a French finding, would show in the French program only.
TEST(FindingTexts, FrenchTextsTakeTheSameValuesAndSpaceTheirPunctuation) {
    const auto en = espr_test::resource_texts("espr.en.txt"), fr = espr_test::resource_texts("espr.fr.txt");
    ASSERT_GE(en.size(), 80u);
    for (const auto& [id, text] : en) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(fr.count(id));
        const std::string& f = fr.at(id);
        EXPECT_EQ(placeholders(f), placeholders(text)) << f;
        if (id >= 33230 && id <= 33240) continue;  // single words
        EXPECT_NE(f, text);
        for (const char* mark : {":", ";", "»"}) {
            const std::string m = mark;
            for (std::size_t at = f.find(m); at != std::string::npos; at = f.find(m, at + 1))
                EXPECT_EQ(f.compare(at - 2, 2, "\u00a0"), 0) << "no no-break space before " << m << " in " << f;
        }
        for (std::size_t at = f.find("«"); at != std::string::npos; at = f.find("«", at + 1))
            EXPECT_EQ(f.compare(at + 2, 2, "\u00a0"), 0) << f;
    }
}

}  // namespace
