// `ruvovar --house` and `--new-house`: every earlier layout is listed and
// saved in the current one; new houses with the defaults and a bundled
// template.
#include <cstdio>
#include <cstring>

#include "doc_test.h"
#include "doc/house_template_doc.h"
#include "model/envelope_data.h"

using namespace doctest;

namespace {

struct RunResult {
    int status;
    std::string out;
};

RunResult run(const std::string& command) {
    RunResult r{0, {}};
    std::FILE* p = ::popen((command + " 2>&1").c_str(), "r");
    if (!p) return {-1, {}};
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) r.out.append(buf, n);
    const int s = ::pclose(p);
    r.status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    return r;
}

class CommandLine : public DocTest {
protected:
    std::string ruvovar(const std::string& args) {
        return "'" + std::string(RUVOVAR_BINARY) + "' --data '" + data_folder() + "' --user-data '" +
               (dir / "user").string() + "' " + args;
    }
};

}  // namespace

TEST_F(CommandLine, EveryVersionIsListedAndSavedInTheCurrentLayout) {
    CHouseDoc doc;
    new_house(doc);
    doc.m_programMode = 1;
    for (float v : {1.0f, 1.5f, 1.7f, 9.05f, 9.06f, 9.07f, 9.13f, 9.14f, 9.56f, 9.57f, 9.63f, 9.64f, 9.65f, 9.66f,
                    9.67f}) {
        char name[32];
        std::snprintf(name, sizeof name, "v%.2f", static_cast<double>(v));
        const fs::path in = dir / (std::string(name) + ".hse"), out = dir / (std::string(name) + "-current.hse");
        write_file(in, doc.StoreBytesAs(v));
        const RunResult r = run(ruvovar("--house '" + in.string() + "' --save '" + out.string() + "'"));
        ASSERT_EQ(r.status, 0) << name << r.out;
        EXPECT_NE(r.out.find("Units: metric"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("type  2: 1"), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("converted") != std::string::npos, v < 9.67f) << name;
        CHouseDoc back;
        ASSERT_TRUE(back.LoadHouseFile(out.string())) << name;
        EXPECT_EQ(back.m_converted, 0) << name;
        EXPECT_EQ(back.m_programMode, v > 1.0f ? 1 : 0) << name;
        float stored = 0;
        const Bytes bytes = read_file(out);
        std::memcpy(&stored, bytes.data(), 4);
        EXPECT_FLOAT_EQ(stored, 9.67f) << name;
    }
}

TEST_F(CommandLine, RefusesNewerAndDamagedFilesAndProgramFolderTargets) {
    CHouseDoc doc;
    new_house(doc);
    const fs::path newer = dir / "newer.hse";
    write_file(newer, doc.StoreBytesAs(9.68f));
    EXPECT_EQ(run(ruvovar("--house '" + newer.string() + "'")).status, 1);
    const fs::path shortFile = dir / "short.hse";
    Bytes b = doc.StoreBytes();
    b.resize(b.size() / 2);
    write_file(shortFile, b);
    EXPECT_EQ(run(ruvovar("--house '" + shortFile.string() + "'")).status, 1);
    const fs::path good = dir / "good.hse";
    write_file(good, doc.StoreBytes());
    const RunResult intoProgram = run(ruvovar("--house '" + good.string() + "' --save '" + data_folder() + "/x.hse'"));
    EXPECT_NE(intoProgram.status, 0);
    EXPECT_FALSE(fs::exists(data_folder() + "/x.hse"));
    EXPECT_EQ(run(ruvovar("--template '" + good.string() + "' --house '" + good.string() + "'")).status, 2);
}

TEST_F(CommandLine, NewHouseWithTheDefaultsAndWithABundledTemplate) {
    const fs::path plain = dir / "plain.hse";
    ASSERT_EQ(run(ruvovar("--new-house --save '" + plain.string() + "'")).status, 0);
    CHouseDoc a;
    ASSERT_TRUE(a.LoadHouseFile(plain.string()));
    EXPECT_EQ(a.m_objectList.GetSize(), 13);
    const std::string tmpl = data_folder() + "/Templates/Bungalow1980.htp";
    ASSERT_TRUE(fs::exists(tmpl));
    const fs::path withTemplate = dir / "bungalow.hse";
    const RunResult r = run(ruvovar("--new-house --template '" + tmpl + "' --save '" + withTemplate.string() + "'"));
    ASSERT_EQ(r.status, 0) << r.out;
    CHouseDoc b;
    ASSERT_TRUE(b.LoadHouseFile(withTemplate.string()));
    EXPECT_FLOAT_EQ(b.m_objectList.GetAt(1)->GetDataAs<CWallData>()->m_height, 2.44f);
    EXPECT_EQ(run(ruvovar("--new-house")).status, 2);
}

TEST_F(CommandLine, BundledTemplatesReadInTheirUnits) {
    struct Case {
        const char* file;
        int units;
        float wallHeight;
    } cases[] = {{"Bungalow1980.htp", 0, 2.44f}, {"TwoStorey1995.htp", 1, 16.0f}};
    for (const Case& c : cases) {
        CHouseTemplateDoc t;
        ASSERT_TRUE(t.OnOpenDocument(data_folder() + "/Templates/" + c.file)) << c.file;
        EXPECT_EQ(t.m_unitSystem, c.units);
        EXPECT_FLOAT_EQ(t.m_wall.m_height, c.wallHeight);
    }
}

// The conversions with the core's house data file: a house data file given
// where a house file is expected says how to convert it; a multi-unit
// building, which a house data file cannot keep, is not written; a house
// file's calculation says which run each set of figures is, a multi-unit
// building's being its results record alone.
TEST_F(CommandLine, ConversionsSayWhatTheyCannotKeepAndFiguresSayWhichRunTheyAre) {
    const std::string bundled = data_folder();
    RunResult r = run(ruvovar("--check '" + bundled + "/House1.Hdf'"));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("not a house file (.hse); convert it first: ruvovar --to-hse"), std::string::npos) << r.out;

    const fs::path twoUnit = dir / "TwoUnit.hdf";
    r = run(ruvovar("--to-hdf '" + bundled + "/TwoUnit.hse' --save '" + twoUnit.string() + "'"));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("multi-unit building"), std::string::npos) << r.out;
    EXPECT_FALSE(fs::exists(twoUnit));
    r = run(ruvovar("--calculate '" + bundled + "/TwoUnit.hse'"));
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("Results record of the multi-unit building"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("Annual space heating"), std::string::npos) << r.out;

    const fs::path hse = dir / "Reference.hse";
    r = run(ruvovar("--to-hse '" + bundled + "/Reference.hdf' --save '" + hse.string() + "'"));
    ASSERT_EQ(r.status, 0) << r.out;
    r = run(ruvovar("--calculate '" + hse.string() + "'"));
    EXPECT_EQ(r.status, 0) << r.out;
    const std::size_t run1 = r.out.find("through the house data file"), figures = r.out.find("Annual space heating"),
                      record = r.out.find("Results record of the house file's own run");
    EXPECT_LT(run1, figures) << r.out;
    EXPECT_LT(figures, record) << r.out;
    EXPECT_NE(record, std::string::npos) << r.out;
}
