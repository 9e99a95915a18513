// The house wizard end to end: the bundled answer files and the standard
// structure default library give houses that pass the house checks.
#include <fstream>
#include <sstream>
#include <string>

#include "builder_internal.h"
#include "core_test.h"
#include "qor/check/house_check.h"
#include "qor/house.h"
#include "qor/quickentry.h"
#include "zezideda/transfer.h"

namespace {
using namespace qor;

class WizardHouse : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        boot_bundled();
    }
    static std::string answers(const std::string& name) {
        std::ifstream in(std::string(RUVOVAR_SOURCE_DATA) + "/wizard/" + name, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Fills the answers, copies the library record and builds: the status
    // of QORWIZARD 1 and then 2.
    static rt::int32 build(const std::string& name) {
        const WizardAnswers a = read_wizard_answers(answers(name));
        EXPECT_EQ(a.error, "");
        CString key(a.key);
        const std::string lib = (bundled() / "Dat" / "Vovad.ero").string();
        EXPECT_EQ(TransferLibraryRCDtoCMN(CString(lib), key, int(a.number)), 1);
        rt::int32 st = 0;
        QORWIZARD(1, st);
        if (st != 0) return st;
        QORWIZARD(2, st);
        return st;
    }
};

TEST_F(WizardHouse, AnswerFilesBuildHousesThatPassTheChecks) {
    for (const char* name : {"bungalow_basement.txt", "two_storey_slab.txt", "row_house_crawl.txt"}) {
        SCOPED_TRACE(name);
        script.h.shown.clear();
        ASSERT_EQ(build(name), 0);
        EXPECT_GT(RAWDAT.HSEVOL, 50);
        EXPECT_GT(RAWDAT.NTRIES(1), 0);
        EXPECT_GT(RAWDAT.NTRIES(2), 0) << RAWDAT.NTRIES(2) << " storeys " << RAWDAT.GENDES(2) << " " << RAWCHR.CMPLOC(1, 2).view() << RAWDAT.NTRIES(18);
        rt::int32 st = 1;
        HSECHK(1, st);
        std::string boxes;
        for (const auto& m : script.h.shown) boxes += "[" + m.text + "]";
        EXPECT_EQ(st, 0) << boxes << " n2=" << RAWDAT.NTRIES(2);
    }
}

}  // namespace
