// End to end: the bundled reference house, rebuilt in the object model
// from the core's reading of its data file, transferred back through the
// bridge and calculated, gives the same figures as the core's own
// calculation of the file.
#include "test_common.h"

#include <cstring>
#include <map>

#include "bridge_test.h"
#include "qor/calc/control.h"
#include "qor/core.h"
#include "qor/house.h"
#include "rt/paths.h"

using namespace bridgetest;
using namespace qor;

namespace {

// Sends the envelope of a loaded house from the core's blocks into model objects and back again,
// then compares both the bytes and the calculated figures. The core keeps its data in global
// blocks, so figures() and envelopeFields() take copies that outlast later loads and runs. Order
// matters: the first load and run give the reference figures, a second load restores the file's
// values, the objects are built from those, and the blocks are cleared only after that. The
// fixture boots the core on a temporary home folder for each test.
struct Figures {
    std::int16_t status;
    float spcon, asdhec, rating, fulsum2, hotWater, heatLossTotal, costTotal;
    float qcomp[27];
};

Figures figures() {
    Figures f{};
    f.status = RAWDAT.GENDES(13);
    f.spcon = SUMMR1.SPCON;
    f.asdhec = SUMMR1.ASDHEC;
    f.rating = RAWDAT.GENDAT(78);
    f.fulsum2 = SUMMR1.FULSUM(2);
    f.hotWater = SUMMR1.DWCON;
    f.heatLossTotal = CALDAT.GHLANN;
    f.costTotal = FUELC01.FCOSTA(6);
    // QCOMP counts from 1 and the array from 0, so component c lands in qcomp[c - 1].
    for (int c = 1; c <= 27; ++c) f.qcomp[c - 1] = CALDAT.QCOMP(c);
    return f;
}

// The envelope fields the bridge writes, as one byte string per field group.
std::map<std::string, std::string> envelopeFields() {
    std::map<std::string, std::string> m;
    // Appends n raw bytes to the group's string. Floats are therefore compared bit for bit and
    // text with its padding, and n has to match the element's width: 32 for codes, 3 for
    // locations, 4 for reals, 2 for 16-bit integers.
    auto put = [&](const std::string& name, const void* p, std::size_t n) {
        m[name].append(static_cast<const char*>(p), n);
    };
    for (int c : {1, 2, 3, 4, 14}) {
        // All 64 slots are taken, not just the NTRIES(c) live ones, so a transfer that writes past
        // the live count shows up as a difference too.
        for (int s = 1; s <= 64; ++s) {
            const std::string k = std::to_string(c);
            if (c != 3) put("WCFCOD " + k, &RAWCHR.WCFCOD(c, s), 32);
            for (int i = 1; i <= 3; ++i) put("WCFINT " + k, &RAWDAT.WCFINT(c, i, s), 2);
            for (int i = 1; i <= 2; ++i) put("WCFREL " + k, &RAWDAT.WCFREL(c, i, s), 4);
            put("ELAREA " + k, &CALDAT.ELAREA(c, s), 4);
            put("ELRVAL " + k, &CALDAT.ELRVAL(c, s), 4);
        }
    }
    for (int s = 1; s <= 64; ++s) {
        put("LTLCOD", &RAWCHR.LTLCOD(1, s), 32);
        put("SECTAD", &RAWDAT.SECTAD(1, 1, s), 4);
        put("SECTAD", &RAWDAT.SECTAD(2, 1, s), 4);
        put("ROOFSL", &RAWDAT.ROOFSL(s), 4);
        put("LOCBSMHEADER", &RAWDAT.LOCBSMHEADER(s), 2);
        // Rows 1 to 8 hold the locations of the windows by facing, row 9 those of the doors.
        for (int k = 1; k <= 9; ++k) put("CMPLOC", &RAWCHR.CMPLOC(k, s), 3);
        for (int k = 1; k <= 8; ++k) {
            put("WINCDE", &RAWCHR.WINCDE(k, s), 32);
            put("NUMWIN", &RAWDAT.NUMWIN(k, s), 2);
            // Column 5 is left out here and in clearEnvelope() alike, so it plays no part in the
            // comparison.
            for (int i : {1, 2, 3, 4, 6, 7, 8}) put("WINDOW", &RAWDAT.WINDOW(k, i, s), 4);
        }
    }
    for (int c = 1; c <= 26; ++c) put("NTRIES", &RAWDAT.NTRIES(c), 2);
    return m;
}

// Clears what the envelope transfers write in the slots the house uses
// (the others keep the new house's values).  The ceilings' second real
// WCFREL(1,2,s) is no field of the ceiling record and stays as read.
void clearEnvelope() {
    for (int c : {1, 2, 3, 4, 14}) {
        // The live count is the loop's bound, so NTRIES(c) may be zeroed only after its slots have
        // been cleared.
        for (int s = 1; s <= RAWDAT.NTRIES(c); ++s) {
            if (c != 3) RAWCHR.WCFCOD(c, s).blank();
            for (int i = 1; i <= 3; ++i) RAWDAT.WCFINT(c, i, s) = 0;
            for (int i = 1; i <= 2; ++i)
                if (c != 1 || i == 1) RAWDAT.WCFREL(c, i, s) = 0;
            CALDAT.ELAREA(c, s) = 0;
            CALDAT.ELRVAL(c, s) = 0;
            // The comma joins both assignments into the one statement the if governs; a semicolon
            // in its place would clear ROOFSL for every kind.
            if (c == 1) RAWDAT.SECTAD(1, 1, s) = 0, RAWDAT.ROOFSL(s) = 0;
            if (c == 2) RAWCHR.LTLCOD(1, s).blank();
            if (c == 3) RAWCHR.CMPLOC(9, s).blank();
            if (c == 4) RAWDAT.SECTAD(2, 1, s) = 0;
            if (c == 14) RAWDAT.LOCBSMHEADER(s) = 0;
        }
        RAWDAT.NTRIES(c) = 0;
    }
    for (int k = 1; k <= 8; ++k) {
        // Window counts sit at 18 to 25, one for each facing: facing 3 has its count in
        // NTRIES(20).
        for (int s = 1; s <= RAWDAT.NTRIES(17 + k); ++s) {
            RAWCHR.CMPLOC(k, s).blank();
            RAWCHR.WINCDE(k, s).blank();
            RAWDAT.NUMWIN(k, s) = 0;
            for (int i : {1, 2, 3, 4, 6, 7, 8}) RAWDAT.WINDOW(k, i, s) = 0;
        }
        RAWDAT.NTRIES(17 + k) = 0;
    }
}

// Boots a real core on a copy of the bundled files and offers the steps of the round trip as
// helpers. The bridge is declared after the host it points to, so it is also destroyed before it.
class ReferenceThroughTheBridge : public coretest::CoreTest {
protected:
    coretest::TempDir home;
    TestDoc doc;
    TestHost host;
    std::unique_ptr<CCoreBridge> bridge;

    // The program resources are loaded once for the whole suite; a failure here is reported with
    // the loader's own message.
    static void SetUpTestSuite() {
        std::string err;
        ASSERT_TRUE(dv::load_program_resources(RUVOVAR_SOURCE_DIR "/data/resources", &err)) << err;
    }
    // The resets come first so that nothing a previous test installed is left in place. The files
    // must be in the home folder and the core's steps installed before boot() runs, and the bridge
    // is made only once the boot has succeeded.
    void SetUp() override {
        CoreTest::SetUp();
        reset_bridge_steps();
        reset_bridge_core_calls();
        ModelContext ctx;
        ctx.activeDocument = &doc;
        SetModelContext(ctx);
        copy_bundled(home.path);
        install_core_steps();
        ASSERT_NE(boot(home.path, home.path), 0) << boot_info().message;
        bridge = std::make_unique<CCoreBridge>(&host);
    }
    // Undoes SetUp() from the bridge outwards. The model context holds a pointer to doc, so it is
    // reset while doc still exists.
    void TearDown() override {
        bridge.reset();
        reset_core_steps();
        ResetModelContext();
        CoreTest::TearDown();
    }
    // Reads the house file into the core's blocks. HSEHND reports through st, where 1 means the
    // house was read; the name is then entered as the first of the house files as well.
    void load() {
        FILNAM.HFILE1 = rt::to_stored_path((home.path / "Reference.hdf").string());
        rt::int32 st = 0;
        HSEHND(2, st);
        ASSERT_EQ(st, 1);
        FILNAM.HFILES(1) = FILNAM.HFILE1;
    }
    Figures calculate() {
        // Mode 3 is also what the bridge's own Calculate passes to the core.
        rt::int32 mode = 3;
        CALRPT(mode);
        return figures();
    }

    // The components of the core's envelope, as the house document's import
    // creates them: ids by kind, locations turned into parents; their
    // values then come from the bridge's back-transfer.
    void importEnvelope() {
        // Ids start at 1 because 0 is the id of the house itself, which is the parent of
        // components that have no other.
        int id = 1;
        auto* house = doc.add<CHouseData>(kTypeHouse, 0);
        (void)house;
        // These lists turn the core's slot numbers into model ids: slot n is element n - 1. With
        // two foundations, which take ids 1 and 2, the first wall gets id 3 and walls[0] is 3.
        std::vector<int> walls, ceilings, doors, foundations;
        // The number of foundations is worked out from the references to them: the highest number
        // after a B or P in any location, or in any floor header. Locations \"B1\" and \"P2\" with
        // a header on 1 give 2.
        int nFoundations = 0;
        for (int s = 1; s <= 64; ++s)
            for (int k = 1; k <= 9; ++k) {
                const std::string loc = RAWCHR.CMPLOC(k, s).trimmed();
                if (loc.size() > 1 && (loc[0] == 'B' || loc[0] == 'P'))
                    nFoundations = std::max(nFoundations, std::atoi(loc.c_str() + 1));
            }
        for (int t = 1; t <= RAWDAT.NTRIES(14); ++t) nFoundations = std::max<int>(nFoundations, RAWDAT.LOCBSMHEADER(t));
        // Foundations are created first because the floor headers below look up their ids as
        // parents.
        for (int f = 1; f <= nFoundations; ++f) {
            doc.add<CFoundationData>(kTypeFoundation, id, 0, "Foundation");
            foundations.push_back(id++);
        }
        for (int s = 1; s <= RAWDAT.NTRIES(2); ++s) {
            auto* w = doc.add<CWallData>(kTypeWall, id, 0, RAWCHR.AGNAME(2, 1, s).trimmed().c_str());
            w->m_code = RAWCHR.WCFCOD(2, s).trimmed();
            w->m_codeName = RAWCHR.AGNAME(2, 2, s).trimmed();
            w->m_lintelCode = RAWCHR.LTLCOD(1, s).trimmed();
            walls.push_back(id++);
        }
        for (int s = 1; s <= RAWDAT.NTRIES(1); ++s) {
            // Kinds 4 and 5 are stored under an object type of their own but share the data class
            // of the other ceilings.
            const int kind = RAWDAT.WCFINT(1, 1, s);
            auto* c = doc.add<CCeilingData>(kind == 4 || kind == 5 ? kTypeCeilingKind45 : kTypeCeiling, id, 0,
                                            RAWCHR.AGNAME(1, 1, s).trimmed().c_str());
            c->m_code = RAWCHR.WCFCOD(1, s).trimmed();
            c->m_codeName = RAWCHR.AGNAME(1, 2, s).trimmed();
            ceilings.push_back(id++);
        }
        for (int t = 1; t <= RAWDAT.NTRIES(14); ++t) {
            // Header numbers count from 1. The count above covers the highest of them, and at()
            // throws if a header carries 0.
            const int parent = foundations.at(std::size_t(RAWDAT.LOCBSMHEADER(t) - 1));
            // Header names are in AGNAME group 5, although their codes and count are under
            // component 14.
            auto* h = doc.add<CFloorHdrData>(kTypeFloorHeader, id++, parent, RAWCHR.AGNAME(5, 1, t).trimmed().c_str());
            h->m_code = RAWCHR.WCFCOD(14, t).trimmed();
            h->m_codeName = RAWCHR.AGNAME(5, 2, t).trimmed();
        }
        for (int s = 1; s <= RAWDAT.NTRIES(4); ++s) {
            auto* f = doc.add<CFloorData>(kTypeExposedFloor, id++, 0, RAWCHR.AGNAME(4, 1, s).trimmed().c_str());
            f->m_code = RAWCHR.WCFCOD(4, s).trimmed();
            f->m_codeName = RAWCHR.AGNAME(4, 2, s).trimmed();
        }
        // Turns a location into a parent id: \"M2\" gives walls[1], \"D1\" gives doors[0], and a
        // letter other than M, C or D means a foundation. A blank location, a missing number or
        // one beyond the list gives 0, the house. The lists are captured by reference, so doors
        // added later are found too.
        auto parentOf = [&](const std::string& loc) {
            const int n = loc.size() > 1 ? std::atoi(loc.c_str() + 1) : 0;
            const std::vector<int>* list = loc.empty() ? nullptr
                                           : loc[0] == 'M' ? &walls
                                           : loc[0] == 'C' ? &ceilings
                                           : loc[0] == 'D' ? &doors
                                                           : &foundations;
            return list && n >= 1 && n <= int(list->size()) ? list->at(std::size_t(n - 1)) : 0;
        };
        // Doors come before windows, since a window's location may name a door.
        for (int s = 1; s <= RAWDAT.NTRIES(3); ++s) {
            const std::string loc = RAWCHR.CMPLOC(9, s).trimmed();
            auto* d = doc.add<CDoorData>(kTypeDoor, id, 0, RAWCHR.AGNAME(3, 1, s).trimmed().c_str());
            d->m_parentId = static_cast<std::int16_t>(parentOf(loc));
            // A P location puts the door in the pony wall of its foundation, so that foundation is
            // marked as having one. Indexing is valid even when loc is empty, as a std::string
            // then yields the null character.
            if (loc[0] == 'P') doc.list.FindById(d->m_parentId)->GetDataAs<CFoundationData>()->hasPonyWall = 1;
            doors.push_back(id++);
        }
        for (int k = 1; k <= 8; ++k)
            for (int n = 1; n <= RAWDAT.NTRIES(17 + k); ++n) {
                const std::string loc = RAWCHR.CMPLOC(k, n).trimmed();
                auto* w = doc.add<CWindowData>(kTypeWindow, id++, 0, RAWCHR.WINDOWNAME(k, 1, n).trimmed().c_str());
                // The facing is not a stored value of the window in the core; it follows from the
                // row the window was found in.
                w->m_facing = static_cast<std::int16_t>(k);
                w->m_code = RAWCHR.WINCDE(k, n).trimmed();
                w->m_codeName = RAWCHR.WINDOWNAME(k, 2, n).trimmed();
                w->m_parentId = static_cast<std::int16_t>(parentOf(loc));
                if (loc[0] == 'P') doc.list.FindById(w->m_parentId)->GetDataAs<CFoundationData>()->hasPonyWall = 1;
            }
        // Runs last, when every object exists, and fills in the values that were not set above.
        bridge->TransferHouseBack(doc, 1);
    }
};

}  // namespace

TEST_F(ReferenceThroughTheBridge, GivesTheCoresOwnFigures) {
    load();
    const Figures own = calculate();
    // Without a successful run and a heating figure above zero, the comparisons below could pass
    // on two empty results.
    ASSERT_GE(own.status, 1);
    ASSERT_GT(own.spcon, 0.0f);

    // The house as the core reads it, its envelope rebuilt in the model.
    load();
    // Taken after the second load, so it holds the file's values and nothing the calculation may
    // have left behind.
    const auto asRead = envelopeFields();
    importEnvelope();
    ASSERT_GT(doc.list.GetSize(), 5);

    // The envelope goes back through the bridge into a core whose envelope
    // fields are cleared.
    clearEnvelope();
    // The envelope transfers are called one by one here, so the house pointer and the code
    // library, which TransferHouse would otherwise set up, have to be provided by hand and the
    // library closed again.
    bridge->m_house = &doc;
    bridge->OpenCodeLibrary();
    bridge->TransferWallsAndFloorHeaders(doc, -1, -1);
    bridge->TransferCeilings(doc, -1, -1);
    bridge->TransferFloors(doc, -1, -1);
    bridge->TransferDoors(doc, -1, -1);
    bridge->TransferWindows(doc, -1, -1);
    bridge->CloseCodeLibrary();
    const auto transferred = envelopeFields();
    // Comparing with == inside EXPECT_TRUE makes a mismatch print the name of the field group
    // rather than long binary strings.
    for (auto& [name, bytes] : asRead) EXPECT_TRUE(transferred.at(name) == bytes) << name;

    const Figures viaBridge = calculate();
    // The figures are compared exactly, without a tolerance: with identical input bytes the same
    // calculation has to give identical results.
    EXPECT_EQ(viaBridge.status, own.status);
    EXPECT_EQ(viaBridge.spcon, own.spcon);
    EXPECT_EQ(viaBridge.asdhec, own.asdhec);
    EXPECT_EQ(viaBridge.rating, own.rating);
    EXPECT_EQ(viaBridge.fulsum2, own.fulsum2);
    EXPECT_EQ(viaBridge.hotWater, own.hotWater);
    EXPECT_EQ(viaBridge.heatLossTotal, own.heatLossTotal);
    EXPECT_EQ(viaBridge.costTotal, own.costTotal);
    for (int c = 0; c < 27; ++c) EXPECT_EQ(viaBridge.qcomp[c], own.qcomp[c]) << c + 1;

    // The results record holds the run.
    CResultSet rs;
    bridge->GetResults(doc, rs);
    EXPECT_EQ(rs.m_runStatus, own.status);
    EXPECT_EQ(rs.m_componentHeatLoss[0], own.qcomp[0]);
    EXPECT_EQ(rs.m_statusValues[1], own.rating);
}

TEST_F(ReferenceThroughTheBridge, WindowValuesComeFromTheCoresWindowRoutine) {
    auto* w = doc.add<CWindowData>(kTypeWindow, 1, 0, "W");
    w->m_code = "234004";
    w->m_width = 1219.2f, w->m_height = 914.4f;  // 48 x 36 in
    bridge->DecipherWindowCode(doc);
    // Kept for the imperial check below, which expects the same window to give this value in other
    // units.
    const float rsi = w->m_calcInsulation;
    EXPECT_GT(rsi, 0.2f);
    EXPECT_GT(w->m_solarFactor, 0.1f);
    EXPECT_LT(w->m_solarFactor, 1.0f);
    // An imperial house gives an R value for the same window in inches.
    doc.units = 1;
    w->m_width = 48, w->m_height = 36;
    bridge->DecipherWindowCode(doc);
    // One RSI unit is about 5.678 R units, so RSI 0.4 would be expected as R 2.271. The tolerance
    // is 0.2 percent of the result, as the two runs work from sizes in different units.
    EXPECT_NEAR(w->m_calcInsulation, rsi * 5.678263f, 2e-3f * w->m_calcInsulation);
    // A favourite that no one knows: the neutral code "00000" (no values).
    doc.units = 0;
    w->m_code = "F9";
    // Has to be in place before the call, since it collects the message boxes that are checked
    // below.
    host::ScopedScript s;
    bridge->DecipherWindowCode(doc);
    EXPECT_EQ(w->m_calcInsulation, -1.0f);
    ASSERT_EQ(s.h.shown.size(), 1u);
    EXPECT_EQ(s.h.shown[0].text, "INTERNAL ERROR: Can't decipher window code F9:100000");
}
