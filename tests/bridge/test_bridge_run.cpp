// The bridge object: boot, the calculation run, the transfer driver's
// order and the summary run.
#include "test_common.h"

#include "bridge_test.h"

using namespace bridgetest;
using namespace qor;

TEST(BridgeNames, HouseDataFileNameDropsOnlyExactExtensions) {
    const struct {
        const char* title;
        const char* name;
    } cases[] = {
        {"x.hse", "x.hdf"}, {"x.HSE", "x.hdf"}, {"x.Hse", "x.Hse.hdf"}, {"x", "x.hdf"}, {".hse", ".hdf"}, {"ab", "ab.hdf"},
    };
    for (auto& c : cases) EXPECT_EQ(CCoreBridge::HouseDataFileName(c.title), c.name) << c.title;
}

TEST_F(BridgeTest, BootStoresTheProgramFolderAndRegistersTheHostFields) {
    int window = 0;
    // A host that returns a known window pointer, so the value registered with the core can be
    // recognised.
    struct WindowHost : TestHost {
        void* w = nullptr;
        void* GetMainWindow() override { return w; }
    } h;
    h.w = &window;
    bridge->SetHost(&h);
    EXPECT_EQ(bridge->Boot("C:\\Program Files\\Ruvovar\\ruvovar.exe"), 1);
    EXPECT_EQ(counts.bootit, 1);
    EXPECT_EQ(FILNAM.HOMEDIR.trimmed(), "C:\\Program Files\\Ruvovar");
    // LINCNT holds the length of the home folder without its closing separator: 24 characters
    // here, and 0 below when the path has no folder.
    EXPECT_EQ(DEVICE.LINCNT, 24);
    // Both the window and the fuel cost loader are registered as a pair: the pointer itself and a
    // flag set to 1.
    EXPECT_EQ(HOST.main_window, &window);
    EXPECT_EQ(DEVICE.MAINHWND(), 1);
    EXPECT_EQ(HOST.fuel_cost_loader, &NewFuelCost);
    EXPECT_EQ(DEVICE.FUELPROC(), 1);

    // Either separator cuts; a path without a folder gives an empty home.
    bridge->Boot("/opt/ruvovar/bin/ruvovar");
    EXPECT_EQ(FILNAM.HOMEDIR.trimmed(), "/opt/ruvovar/bin");
    bridge->Boot("ruvovar.exe");
    EXPECT_TRUE(FILNAM.HOMEDIR.is_blank());
    EXPECT_EQ(DEVICE.LINCNT, 0);
}

TEST_F(BridgeTest, ASecondBootDoesNotCallTheCore) {
    doc.add<CHouseData>(kTypeHouse, 0);
    bridge->Calculate(doc, 1, 1);  // boots through the host
    ASSERT_EQ(counts.bootit, 1);
    EXPECT_TRUE(host.IsCoreBooted());
    // -1 tells that the core was already running; the new path does not start it again.
    EXPECT_EQ(bridge->Boot("C:\\Ruvovar\\ruvovar.exe"), -1);
    bridge->Calculate(doc, 1, 1);
    EXPECT_EQ(counts.bootit, 1);
    // One entry for each of the two Calculate calls, although the core was booted just once.
    EXPECT_EQ(host.bootModes.size(), 2u);
}

TEST_F(BridgeTest, AFailedBootShowsItsMessageAndIsTriedAgain) {
    // A status of 0 from the core's boot means failure. It is not remembered as a finished boot,
    // so the second Calculate tries again and shows the message a second time.
    bridge_core_calls().bootit = [this](rt::int32& st) { ++counts.bootit, st = 0; };
    doc.add<CHouseData>(kTypeHouse, 0);
    bridge->Calculate(doc, 1, 1);
    bridge->Calculate(doc, 1, 1);
    EXPECT_EQ(counts.bootit, 2);
    EXPECT_EQ(boxesWith(text(2788)), 2);
    EXPECT_FALSE(host.IsCoreBooted());
}

TEST_F(BridgeTest, NewHouseNamesTheTemporaryFile) {
    bridge->NewHouse(&doc);
    EXPECT_EQ(counts.newhse, 1);
    EXPECT_EQ(FILNAM.HFILES(1).trimmed(), "temp.hdf");
}

// Sets up a house with one wall and a weather file, which is enough for a complete transfer. Tests
// see whether a back-transfer took place from backCalls and from the house's attic area.
class BridgeRunTest : public BridgeTest {
protected:
    int backCalls = 0;
    CWallData* wall = nullptr;
    CHouseData* house = nullptr;
    void SetUp() override {
        BridgeTest::SetUp();
        house = doc.add<CHouseData>(kTypeHouse, 0);
        wall = doc.add<CWallData>(kTypeWall, 1, 0, "Wall");
        doc.weather = "C:\\Ruvovar\\Dat\\Wth910.dir";
        // Starts from empty steps and fills in one, which counts its calls instead of transferring
        // anything.
        BridgeSteps s;
        s.temperaturesBack = [this](CCoreBridge&, IBridgeDocument&, int) { ++backCalls; };
        set_bridge_steps(s);
    }
};

TEST_F(BridgeRunTest, TransferOnlyLeavesTheHouseInTheCoreWithoutCalculating) {
    RAWDAT.ATTREL(1) = 0;
    house->m_atticArea1 = 12.5f;
    // The second argument asks for the transfer alone, the third would skip the house check. The
    // result is 1 although the core calculated nothing.
    EXPECT_EQ(bridge->Calculate(doc, 1, 0), 1);
    EXPECT_EQ(counts.calzer, 1);
    EXPECT_EQ(counts.newhse, 1);
    EXPECT_EQ(doc.editorApplies, 1);
    EXPECT_EQ(counts.lodwth, 1);  // weather loaded
    EXPECT_EQ(RAWDAT.NTRIES(2), 1);  // house transferred
    EXPECT_EQ(FILNAM.HFILES(1).trimmed(), "House.hdf");
    EXPECT_EQ(counts.calrpt, 0);
    EXPECT_EQ(backCalls, 0);
    EXPECT_EQ(bridge->m_codeLibrary, nullptr);  // released at the end of the transfer
    EXPECT_EQ(boxes(), 0);
}

TEST_F(BridgeRunTest, ARunThatFailsShowsItsMessageOnceAndCopiesNothingBack) {
    // Success starts at 1, so both 0 and a negative status have to be treated as failures.
    for (rt::int32 status : {0, -3}) {
        runStatus = status;
        backCalls = 0;
        // The list of boxes keeps growing over both passes, so the difference is what counts.
        const int shown = boxes();
        RAWDAT.ATTREL(1) = 99.0f;  // what a back-transfer would copy
        house->m_atticArea1 = 1.0f;
        // The value is set again inside the run because the transfer comes before it and may
        // overwrite what was put there earlier. If the back-transfer ran, the attic area would
        // change from 1 to 99.
        bridge_core_calls().calrpt = [this](rt::int32&) {
            ++counts.calrpt, RAWDAT.GENDES(13) = static_cast<std::int16_t>(runStatus), RAWDAT.ATTREL(1) = 99.0f;
        };
        EXPECT_EQ(bridge->Calculate(doc, 0, 0), 0);
        EXPECT_EQ(boxes() - shown, 1);
        EXPECT_EQ(box(boxes() - 1), text(5450));
        EXPECT_EQ(backCalls, 0);
        EXPECT_EQ(house->m_atticArea1, 1.0f);
    }
}

TEST_F(BridgeRunTest, ASuccessfulRunCopiesBackUnlessItIsAnUpgradeCase) {
    // The checks sit inside the replaced call because they concern the state at the moment the
    // core is started.
    bridge_core_calls().calrpt = [this](rt::int32& mode) {
        ++counts.calrpt;
        EXPECT_EQ(mode, 3);
        EXPECT_EQ(RAWDAT.GENDES(88), 1);
        EXPECT_EQ(DEVICE.LISTUN, 3);
        RAWDAT.GENDES(13) = 1;
        RAWDAT.ATTREL(1) = 42.0f;
    };
    // Cleared beforehand, so the 3 seen during the run must have been set by Calculate.
    DEVICE.LISTUN = 0;
    EXPECT_EQ(bridge->Calculate(doc, 0, 0), 1);
    EXPECT_EQ(backCalls, 1);
    EXPECT_EQ(house->m_atticArea1, 42.0f);

    // Put back to 1 so that a second copy of the 42 would be noticed.
    house->m_atticArea1 = 1.0f;
    bridge->SetNoWriteBack(1);
    EXPECT_EQ(bridge->Calculate(doc, 0, 0), 1);
    EXPECT_EQ(counts.calrpt, 2);
    EXPECT_EQ(backCalls, 1);
    EXPECT_EQ(house->m_atticArea1, 1.0f);
}

TEST_F(BridgeRunTest, ARefusedHouseReachesNothingOfTheCore) {
    // Works on a copy of the installed steps, so the counting back-transfer from SetUp() stays in
    // place.
    BridgeSteps s = bridge_steps();
    int checks = 0;
    s.checkHouse = [&](CCoreBridge&, IBridgeDocument&) { return ++checks, 0; };
    set_bridge_steps(s);
    // A marker: had the transfer begun, the house's own file name would be here instead.
    FILNAM.HFILES(1) = "before";
    EXPECT_EQ(bridge->Calculate(doc, 0, 0), 0);
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(FILNAM.HFILES(1).trimmed(), "before");
    EXPECT_EQ(RAWDAT.NTRIES(2), 0);
    EXPECT_EQ(counts.calrpt, 0);
    // skipCheck passes the house without asking.
    EXPECT_EQ(bridge->Calculate(doc, 1, 1), 1);
    EXPECT_EQ(checks, 1);
}

TEST_F(BridgeRunTest, OnlyTheHousesOwnReportUnitsFollowTheUnitSystem) {
    for (int setting : {0, 1, 2, 3})
        for (int units : {0, 1, 2}) {
            host.reportUnits = setting;
            doc.units = units;
            // The marker 7 lies outside the results 1 to 3 that setting 3 can give, so an
            // untouched field is recognisable.
            DEVICE.IODFLT(4) = 7;
            bridge->TransferHouse(doc, 1);
            EXPECT_EQ(DEVICE.IODFLT(4), setting == 3 ? units + 1 : 7) << setting << " " << units;
            EXPECT_EQ(RAWCHR.IMUCHR().view(), std::string(1, "MIU"[units]));
        }
}

TEST_F(BridgeRunTest, TheDriverKeepsItsFixedOrder) {
    // Each step sees the core as the steps before it left it.
    std::vector<std::string> order;
    // With this ceiling and the fixture's wall, both counts go from 0 to 1 when the envelope is
    // transferred, which shows where in the order that happens.
    doc.add<CCeilingData>(kTypeCeiling, 2, 0, "Ceiling");
    BridgeSteps s;
    // Makes a step that records its name, a plus if the code library is open, and the counts of
    // walls and ceilings. \"baseLoads+00\" ran before the envelope was transferred and
    // \"foundations+11\" after it. The name is captured by value because the step outlives this
    // call.
    auto step = [&](const char* name) {
        return [&order, name](CCoreBridge& b, IBridgeDocument&) {
            order.push_back(std::string(name) + (b.m_codeLibrary ? "+" : "-") + std::to_string(RAWDAT.NTRIES(2)) +
                            std::to_string(RAWDAT.NTRIES(1)));
        };
    };
    s.checkHouse = [&](CCoreBridge& b, IBridgeDocument&) {
        order.push_back(b.m_codeLibrary ? "check+" : "check-");
        return 1;
    };
    s.temperatures = step("temperatures");
    s.baseLoads = step("baseLoads");
    s.foundations = step("foundations");
    s.heatingCooling = step("heatingCooling");
    s.naturalAir = step("naturalAir");
    s.ventilation = step("ventilation");
    s.hotWater = step("hotWater");
    s.rooms = step("rooms");
    s.generation = step("generation");
    set_bridge_steps(s);
    ASSERT_EQ(bridge->TransferHouse(doc, 0), 1);
    // The code library is read once, before the check, which shares it
    // with the transfer; closed at the end.
    const std::vector<std::string> expected = {
        "check+",          "temperatures+00", "baseLoads+00", "foundations+11", "heatingCooling+11",
        "naturalAir+11",   "ventilation+11",  "hotWater+11",  "rooms+11",       "generation+11",
    };
    EXPECT_EQ(order, expected);
    EXPECT_EQ(bridge->m_house, &doc);
    EXPECT_EQ(bridge->m_codeLibrary, nullptr);
    // A house the check refuses is not transferred, and the library is
    // closed all the same.
    {
        BridgeSteps refusing = s;
        refusing.checkHouse = [](CCoreBridge&, IBridgeDocument&) { return 0; };
        set_bridge_steps(refusing);
        // The refusing check records nothing itself while the other steps still do, so an empty
        // list proves that none of them ran.
        order.clear();
        EXPECT_EQ(bridge->TransferHouse(doc, 0), 0);
        EXPECT_EQ(order, std::vector<std::string>{});
        EXPECT_EQ(bridge->m_codeLibrary, nullptr);
        set_bridge_steps(s);
    }

    // The back-transfers run in their own order.
    order.clear();
    BridgeSteps b;
    // These record the mode they are given, so the expected names end in the 1 passed to
    // TransferHouseBack.
    auto back = [&](const char* name) {
        return [&order, name](CCoreBridge&, IBridgeDocument&, int mode) {
            order.push_back(std::string(name) + std::to_string(mode));
        };
    };
    b.temperaturesBack = back("temperatures");
    b.baseLoadsBack = back("baseLoads");
    b.foundationsBack = back("foundations");
    b.heatingCoolingBack = back("heatingCooling");
    b.ventilationBack = back("ventilation");
    b.hotWaterBack = back("hotWater");
    b.naturalAirBack = back("naturalAir");
    b.generationBack = back("generation");
    set_bridge_steps(b);
    bridge->TransferHouseBack(doc, 1);
    // Not the forward order: natural air comes after hot water here, but before ventilation on the
    // way in. Rooms have no step in this direction.
    const std::vector<std::string> expectedBack = {"temperatures1", "baseLoads1",  "foundations1", "heatingCooling1",
                                                   "ventilation1",  "hotWater1",   "naturalAir1",  "generation1"};
    EXPECT_EQ(order, expectedBack);
}

TEST_F(BridgeRunTest, SummaryRunFillsSlots3To23AndClearsTheUpgradeFlag) {
    // Each source gets the number of the slot it belongs in, so slot n must hold n. GENDAT(72) to
    // GENDAT(77), for example, fill slots 5 to 10, and FCOSTA(1) to FCOSTA(6) fill slots 11 to 16.
    bridge_core_calls().calrpt = [this](rt::int32&) {
        ++counts.calrpt;
        EXPECT_EQ(bridge->m_useUpgrades, 1);
        RAWDAT.GENDES(13) = 1;
        SUMMR1.SPCON = 3.0f;
        SUMMR1.FULCON(1, 2) = 4.0f;
        for (int i = 0; i < 6; ++i) RAWDAT.GENDAT(72 + i) = 5.0f + i;
        for (int i = 0; i < 6; ++i) FUELC01.FCOSTA(1 + i) = 11.0f + i;
        RAWDAT.GENDAT(78) = 17.0f;
        RAWDAT.GENDAT(79) = 18.0f;
        RAWDAT.GENDAT(62) = 19.0f;
        RAWDAT.GENDAT(94) = 20.0f;
        RAWDAT.GENDAT(95) = 21.0f;
        SUMMR1.ASTTAR = 22.0f;
        SUMMR1.ASDHEC = 23.0f;
    };
    // Slot 1 lies outside the range a summary run fills and has to keep this marker.
    bridge->m_summary.Slot(1) = -1.0f;
    bridge->SetNoWriteBack(1);
    EXPECT_EQ(bridge->CalculateSummary(doc, 0), 1);
    EXPECT_EQ(bridge->m_useUpgrades, 0);
    EXPECT_EQ(backCalls, 0);  // an upgrade case copies nothing back
    EXPECT_EQ(bridge->m_summary.Slot(1), -1.0f);
    for (int slot = 3; slot <= 23; ++slot) EXPECT_EQ(bridge->m_summary.Slot(slot), float(slot)) << slot;

    // A failed summary run leaves the slots as they were.
    runStatus = 0;
    // The failed run still leaves 99 in SPCON; if the slots were filled regardless of the status,
    // slot 3 would take it.
    bridge_core_calls().calrpt = [](rt::int32&) { RAWDAT.GENDES(13) = 0, SUMMR1.SPCON = 99.0f; };
    EXPECT_EQ(bridge->CalculateSummary(doc, 0), 0);
    EXPECT_EQ(bridge->m_summary.Slot(3), 3.0f);
    EXPECT_EQ(bridge->m_useUpgrades, 0);
}

// The upgrade swap: which components take their replacement under which
// selection of upgrade kinds.
TEST_F(BridgeTest, UpgradeSwapReplacesOnlyLiveComponentsOfSelectedKinds) {
    // One selection of upgrade kinds, with the ids expected to be replaced, in list order.
    struct Case {
        std::vector<int> kinds;
        std::vector<int> replacedIds;
    };
    const Case cases[] = {
        {{}, {}},
        {{2}, {1}},                      // the wall; the deleted wall never
        {{5}, {}},                       // windows need their direction's kind too
        {{15}, {}},
        {{5, 15}, {2}},                  // facing 3: kinds 5 and 12 + 3
        {{5, 16}, {}},                   // facing 4, but no window upgrade held for direction 4
        {{8}, {6}},
        {{11}, {6}},
        {{1}, {}},                       // no ceiling in the list
    };
    for (const Case& c : cases) {
        // Every case needs a fresh document, because the swap changes the list.
        TestDoc d;
        // Puts a component in the house and a replacement with the same id and type in the upgrade
        // list. The names \"own\" and \"upgrade\" show afterwards which of the two is in the list.
        auto addWith = [&d](int type, int id, int facing) {
            auto* ob = new CHouseObject(id, 0, "own", type);
            auto* up = new CHouseObject(id, 0, "upgrade", type);
            if (type == kTypeWindow) {
                ob->GetDataAs<CWindowData>()->m_facing = static_cast<std::int16_t>(facing);
                // The replacement of the window facing 4 faces 5.
                up->GetDataAs<CWindowData>()->m_facing = static_cast<std::int16_t>(facing == 4 ? 5 : facing);
            }
            d.list.Add(ob);
            d.upgradeList.AddTail(up);
            return ob;
        };
        addWith(kTypeWall, 1, 0);
        addWith(kTypeWindow, 2, 3);
        addWith(kTypeWindow, 3, 4);
        // Base loads have a replacement waiting as well, but no selection is expected to bring it
        // in.
        addWith(kTypeBaseLoads, 4, 0);
        addWith(kTypeWall, 5, 0)->MarkDeleted();
        addWith(kTypeHeatCool, 6, 0);
        for (int k : c.kinds) d.upgrades.SetUpgradeSelected(k, 1);
        CCoreBridge::ApplySelectedUpgrades(d);
        // Read from the list itself, so a replacement counts only if it really took the
        // component's place.
        std::vector<int> replaced;
        for (int i = 0; i < d.list.GetSize(); ++i)
            if (std::string(d.list.GetAt(i)->m_name) == "upgrade") replaced.push_back(d.list.GetAt(i)->m_id);
        EXPECT_EQ(replaced, c.replacedIds) << "kinds " << ::testing::PrintToString(c.kinds);
    }
    // Every kind selected: the base loads and the deleted wall stay.
    TestDoc d;
    d.list.Add(new CHouseObject(4, 0, "own", kTypeBaseLoads));
    d.upgradeList.AddTail(new CHouseObject(4, 0, "upgrade", kTypeBaseLoads));
    // With all kinds from 0 to 22 selected, a missing selection cannot be the reason that the base
    // loads stay.
    for (int k = 0; k <= 22; ++k) d.upgrades.SetUpgradeSelected(k, 1);
    CCoreBridge::ApplySelectedUpgrades(d);
    EXPECT_EQ(std::string(d.list.GetAt(0)->m_name), "own");
}
