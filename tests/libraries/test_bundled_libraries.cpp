// The bundled libraries: built from their readable sources, listed by the
// command line, and the text form round trip.
#include "test_common.h"

#include <cstdio>
#include <set>

#include "lib_test.h"
#include "records/text_form.h"

using namespace libtest;

namespace {

// Checks the library files of the data folder against their text form, first in process through
// libtext and then from outside through the program's command line. The table here drives both
// loops: the path of an entry picks the document kind, and its source, when there is one, is the
// text expected. The fixture loads the library strings before each test and gives it a private
// folder, where listed and rebuilt files go. The last test needs neither and works on hand-written
// text alone.
struct Bundled {
    const char* file;
    const char* source;  // in data/libraries, or null
} const kBundled[] = {
    {"StdLibs/codeLib.cod", "codeLib.txt"},
    {"StdLibs/ReportText.rpl", "ReportText.txt"},
    {"StdLibs/RapportTexte.rpl", "RapportTexte.txt"},
    {"StdLibs/SampleWeather.wea", "SampleWeather.txt"},
    {"StdLibs/FuelLib.flc", nullptr},
};

std::string run(const std::string& command) { return run_command(command); }

using BundledLibraries = LibTest;

// The last check compares stored bytes, so the bundled file must be exactly what StoreBytes
// writes. A code library with a deleted record would fail it, since loading drops that record.
TEST_F(BundledLibraries, TextToLibraryToTextIsUnchanged) {
    for (const auto& b : kBundled) {
        const fs::path file = fs::path(data_folder()) / b.file;
        auto doc = libtext::NewDocument(libtext::KindOfPath(b.file));
        std::string why;
        ASSERT_TRUE(doc->LoadBytes(read_file(file), &why)) << b.file << ": " << why;
        const std::string text = libtext::ToText(*doc);
        // An entry without a source skips only this comparison; the round trip below still covers
        // it.
        if (b.source) {
            EXPECT_EQ(text, read_text(fs::path(RUVOVAR_SOURCE_DIR) / "data" / "libraries" / b.source)) << b.file;
        }
        auto again = libtext::FromText(text, why);
        ASSERT_TRUE(again) << b.file << ": " << why;
        EXPECT_EQ(libtext::ToText(*again), text) << b.file;
        EXPECT_EQ(again->StoreBytes(), read_file(file)) << b.file;
    }
}

TEST_F(BundledLibraries, CodeLibraryHasAFavouriteOfEveryTypeAndUserCodes) {
    CCodeEditDoc doc;
    doc.LoadFromFile(data_folder() + "/StdLibs/codeLib.cod");
    std::set<int> favourites, user;
    for (int i = 0; i < doc.m_codes.GetSize(); ++i) {
        const CCodeEditData* c = doc.m_codes.GetAt(i);
        // The code's own number is passed so that the record does not clash with itself.
        EXPECT_TRUE(doc.m_codes.IsNameUnique(c->m_name, c->m_codeNumber)) << c->m_name;
        // New codes take their number from m_nextCode, so a stored number at or above it could be
        // given out twice.
        EXPECT_LT(c->m_codeNumber, doc.m_nextCode);
        if (c->m_kind == CCodeEditData::kFavourite) {
            favourites.insert(c->m_codeType);
            EXPECT_FALSE(c->m_standardCode.IsEmpty()) << c->m_name;
        } else {
            user.insert(c->m_codeType);
            EXPECT_GE(c->m_layers.GetSize(), 1) << c->m_name;
            EXPECT_LE(c->m_layers.GetSize(), 10) << c->m_name;
            // Every layer's material is named in the material lists.
            for (int l = 0; l < c->m_layers.GetSize(); ++l) {
                const CCodeLayer* layer = c->m_layers.GetAt(l);
                // Type 3, an air space, has no material code but is still checked, as its
                // description comes from m_choice6.
                if (layer->m_layerType <= 4) {
                    EXPECT_FALSE(layer->GetDescription().IsEmpty()) << c->m_name << " " << l;
                }
            }
        }
    }
    // The sets must match exactly. They also catch a failed load, which would leave both empty and
    // the loop above without a single check.
    EXPECT_EQ(favourites, (std::set<int>{1, 14, 2, 19, 5, 3, 13, 15, 16, 17, 18}));
    // Types 14, 16, 17 and 18 have favourites but no user codes.
    EXPECT_EQ(user, (std::set<int>{1, 2, 3, 5, 13, 15, 19}));
}

TEST_F(BundledLibraries, ReportTextLibrariesHaveElevenCategories) {
    for (const char* f : {"/StdLibs/ReportText.rpl", "/StdLibs/RapportTexte.rpl"}) {
        CReportTextDoc doc;
        ASSERT_TRUE(doc.LoadLibraryFile(data_folder() + f));
        std::set<int> categories;
        for (int i = 0; i < doc.records.GetSize(); ++i) categories.insert(doc.records.GetAt(i)->category);
        EXPECT_EQ(categories.size(), 11u) << f;
        // The first eight choice slots must all be set; kNone marks an unset one.
        for (int c = 0; c <= 7; ++c) EXPECT_NE(doc.choices.GetAt(c), CReportTextDoc::kNone) << f << " " << c;
    }
}

TEST_F(BundledLibraries, CommandLineListsAndBuildsLibraries) {
    const std::string bin = RUVOVAR_BINARY, data = data_folder();
    for (const auto& b : kBundled) {
        const std::string file = data + "/" + b.file;
        auto doc = libtext::NewDocument(libtext::KindOfPath(b.file));
        ASSERT_TRUE(doc->LoadBytes(read_file(file)));
        // The single quotes let the paths hold spaces. A non-zero exit puts "FAILED: " before the
        // output, so it also fails the comparison.
        const std::string listed = run("'" + bin + "' --data '" + data + "' --library '" + file + "'");
        EXPECT_EQ(listed, libtext::ToText(*doc)) << b.file;
        const fs::path text = dir / "lib.txt";
        const fs::path built = dir / (std::string("built") + fs::path(b.file).extension().string());
        // The result of this run is not looked at: if the save fails, lib.txt is absent or holds
        // another library's text, and the next check reports it.
        run("'" + bin + "' --data '" + data + "' --library '" + file + "' --save '" + text.string() + "'");
        EXPECT_EQ(read_text(text), listed) << b.file;
        run("'" + bin + "' --data '" + data + "' --make-library '" + text.string() + "' --save '" + built.string() + "'");
        EXPECT_EQ(read_file(built), read_file(file)) << b.file;
    }
    // The program folder is never written.
    const std::string into = data + "/StdLibs/listed.txt";
    // Searching backwards from position 0 can match only at the start, so 0 means that the command
    // failed.
    EXPECT_EQ(run("'" + bin + "' --data '" + data + "' --library '" + data + "/StdLibs/codeLib.cod' --save '" + into +
                  "' 2>/dev/null")
                  .rfind("FAILED", 0),
              0u);
    EXPECT_FALSE(fs::exists(into));
    EXPECT_NE(run("'" + bin + "' --data '" + data + "' --library '" + (dir / "none.cod").string() + "' 2>/dev/null")
                  .rfind("FAILED", 0),
              std::string::npos);
}

// A float is written with the few digits that identify it: 0.1f is really 0.100000001..., yet
// gives "0.1". Whole numbers get no decimal point.
TEST(TextForm, FloatsAndEscapes) {
    EXPECT_EQ(libtext::FloatText(0.1f), "0.1");
    EXPECT_EQ(libtext::FloatText(50.8f), "50.8");
    EXPECT_EQ(libtext::FloatText(-1.0f), "-1");
    EXPECT_EQ(libtext::FloatText(1800.0f), "1800");
    EXPECT_EQ(libtext::FloatText(99999.0f), "99999");
    CReportTextDoc doc;
    doc.OnNewDocument();
    // Tab and newline separate fields and lines in the text form and the backslash is the escape
    // sign, so all three must survive inside a value.
    doc.records.GetAt(0)->text = "a\tb\nc\\d";
    std::string why;
    auto back = libtext::FromText(libtext::ToText(doc), why);
    ASSERT_TRUE(back) << why;
    EXPECT_EQ(static_cast<CReportTextDoc&>(*back).records.GetAt(0)->text, "a\tb\nc\\d");
    // In turn: a version that is too new, a layer line with no code line before it, an unknown
    // heading and a unit word out of range.
    for (const char* bad : {"ruvovar fuel-cost library\t2\n", "ruvovar code library\t1.01\nunits\t0\nlocked\t0\nnext\t1\nlayer\t0\n",
                            "nonsense\n", "ruvovar weather library\t1\nunits\t7\n"}) {
        EXPECT_EQ(libtext::FromText(bad, why), nullptr) << bad;
        EXPECT_FALSE(why.empty());
    }
}

}  // namespace
