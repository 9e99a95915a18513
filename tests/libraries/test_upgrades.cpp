// The energy-upgrade selection (all stored versions) and the list of
// upgraded component copies.
#include "test_common.h"

#include "lib_test.h"
#include "model/opening_data.h"
#include "records/upgrade_data.h"

using namespace libtest;

namespace {

using Upgrades = LibTest;

// A selection object of version 1 or 2 with n standard items; item k is
// selected when k is odd and costs 10 k.
Bytes archived_selection(int version, int n) {
    B b;
    // The selection's own tag carries the schema number, followed by a flag and the number of
    // standard items. This flag and the one after the items are both 1, which the loading test
    // reads back as m_upgradesActive and m_analyseIndividually.
    b.newClass(version, "CEnergyUpgradeData").i32(1).i16(n);
    for (int k = 0; k < n; ++k) {
        // The archive names a class in full just once. Later items refer back to it by index with
        // the high bit set: the selection's class is 1, the selection object 2 and CUpgrade 3,
        // giving 0x8003.
        if (k == 0)
            b.newClass(0, "CUpgrade");
        else
            b.i16(0x8003);
        // Selected flag, cost, standard-text flag and two empty texts.
        b.i32(k % 2).f64(10.0 * k).i32(1).text("").text("");
    }
    // No extra upgrades, then the closing flag.
    b.i16(0).i32(1);
    return b.b;
}

// Reads one tagged object and hands its ownership to the caller. Bytes left over fail the test,
// which catches a reader that stops short of the stored layout.
std::unique_ptr<CEnergyUpgradeData> load_object(const Bytes& bytes) {
    CArchive ar(bytes);
    auto* ob = ar.ReadObject(RUNTIME_CLASS(CEnergyUpgradeData));
    EXPECT_EQ(ar.GetRemaining(), 0u);
    return std::unique_ptr<CEnergyUpgradeData>(static_cast<CEnergyUpgradeData*>(ob));
}

TEST_F(Upgrades, OlderArchivedVersionsGainTheNewKinds) {
    // Version 1 stored 21 standard kinds and version 2 stored 22; both must come back with 23.
    for (const auto& [version, n] : {std::pair{1, 21}, std::pair{2, 22}}) {
        auto d = load_object(archived_selection(version, n));
        ASSERT_EQ(d->GetStandardCount(), 23) << version;
        EXPECT_EQ(d->IsUpgradeSelected(19), 1);
        EXPECT_EQ(d->GetUpgradeCost(20), 200.0);
        if (version == 2) {
            EXPECT_EQ(d->GetUpgradeCost(21), 210.0);
        }
        // The kinds the file lacked, 21 and 22 for version 1 but just 22 for version 2, are filled
        // in unselected, at no cost and with the standard text switched on.
        for (int k = n; k < 23; ++k) {
            EXPECT_EQ(d->IsUpgradeSelected(k), 0) << version << " kind " << k;
            EXPECT_EQ(d->GetUpgradeCost(k), 0.0);
            EXPECT_EQ(d->GetUpgrade(k)->m_useStandardText, 1);
        }
        EXPECT_EQ(d->m_upgradesActive, 1);
        EXPECT_EQ(d->m_analyseIndividually, 1);
    }
}

TEST_F(Upgrades, LegacyInPlaceLayoutLoadsAndSavesAsVersion3) {
    B b;
    b.i32(1);
    // This layout has no class tag or item objects: all 21 selected flags come first, then all 21
    // costs.
    for (int k = 0; k < 21; ++k) b.i32(k == 4 ? 1 : 0);
    for (int k = 0; k < 21; ++k) b.f64(k * 1.5);
    b.i32(0);
    CEnergyUpgradeData d;
    // The old layout has no extra upgrades. The one added before loading is still there after the
    // load and is saved with the rest, as the last check shows.
    d.AddExtraUpgrade();
    {
        CArchive ar(b.b);
        // Serialize is called directly because ReadObject would expect a class tag first.
        d.Serialize(ar);
        EXPECT_EQ(ar.GetRemaining(), 0u);
    }
    EXPECT_EQ(d.GetStandardCount(), 23);
    EXPECT_EQ(d.IsUpgradeSelected(4), 1);
    // The cost of kind 20 is 20 * 1.5.
    EXPECT_EQ(d.GetUpgradeCost(20), 30.0);
    EXPECT_EQ(d.GetUpgradeCost(21), 0.0);
    CArchive out;
    out.WriteObject(&d);
    const Bytes stored = out.GetBuffer();
    // Just the start of the stored bytes is compared: schema 3, the flag and the count raised to
    // 23.
    const Bytes head = B().newClass(3, "CEnergyUpgradeData").i32(1).i16(23).b;
    EXPECT_EQ(Bytes(stored.begin(), stored.begin() + static_cast<long>(head.size())), head);
    auto back = load_object(stored);
    EXPECT_EQ(back->GetStandardCount(), 23);
    EXPECT_EQ(back->GetUpgradeCost(20), 30.0);
    EXPECT_EQ(back->GetExtraUpgradeCount(), 1);
}

TEST_F(Upgrades, UnsupportedVersionFailsTheLoad) {
    Bytes b = archived_selection(1, 21);
    // A new-class tag is two marker bytes followed by a two-byte schema, low byte first, so index
    // 2 changes the schema from 1 to 4.
    b[2] = 4;  // schema 4
    CArchive ar(b);
    EXPECT_THROW(ar.ReadObject(RUNTIME_CLASS(CEnergyUpgradeData)), CArchiveException);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0], "INTERNAL ERROR: Problem deserializing upgrade data - file version 4 not supported.");
}

TEST(UpgradeSelection, SelectedCostLeavesTheWindowMasterOut) {
    CEnergyUpgradeData d;
    // Each kind gets its own cost, so a wrong kind in the sum would show in the total.
    for (int k = 0; k < 23; ++k) d.SetUpgradeCost(k, 1000.0 + k);
    // Kind 5 is the window master: it counts as a selection but adds nothing to the cost.
    d.SetUpgradeSelected(5, 1);
    EXPECT_EQ(d.GetSelectedCost(), 0.0);
    EXPECT_TRUE(d.HasSelectedUpgrades());
    d.SetUpgradeSelected(13, 1);
    d.SetUpgradeSelected(14, 1);
    EXPECT_EQ(d.GetSelectedCost(), 1013.0 + 1014.0);
    d.SetUpgradeSelected(22, 1);
    EXPECT_EQ(d.GetSelectedCost(), 1013.0 + 1014.0 + 1022.0);
    // Clearing drops the selected flags and keeps the costs.
    d.ClearSelections();
    EXPECT_FALSE(d.HasSelectedUpgrades());
    EXPECT_EQ(d.GetUpgradeCost(13), 1013.0);
}

TEST(UpgradeSelection, CopiesAreDeep) {
    CEnergyUpgradeData a;
    a.AddExtraUpgrade();
    a.m_analyseIndividually = 1;
    CEnergyUpgradeData b(a);
    // Changes to the copy, in a standard item and in an extra one, must not reach the original.
    b.SetUpgradeCost(3, 9.0);
    b.GetExtraUpgrade(0)->m_title = "changed";
    EXPECT_EQ(a.GetUpgradeCost(3), 0.0);
    EXPECT_EQ(a.GetExtraUpgrade(0)->m_title, "");
    EXPECT_EQ(b.m_analyseIndividually, 1);
    // An extra upgrade starts with the standard text off, unlike the standard kinds filled in on
    // loading.
    EXPECT_EQ(a.GetExtraUpgrade(0)->m_useStandardText, 0);
    CEnergyUpgradeData c;
    c = b;
    EXPECT_EQ(c.GetUpgradeCost(3), 9.0);
    c.RemoveExtraUpgrade(0);
    EXPECT_EQ(c.GetExtraUpgradeCount(), 0);
    EXPECT_EQ(b.GetExtraUpgradeCount(), 1);
}

TEST_F(Upgrades, KindNames) {
    CEnergyUpgradeData d;
    CString out;
    // Valid kinds run from 0 to 22; a kind on either side gives an empty name.
    EXPECT_EQ(d.GetUpgradeKindName(out, 23), "");
    EXPECT_EQ(d.GetUpgradeKindName(out, -1), "");
    // kind 16: window type 4 of the list 6449/6450, a blank, string 2394
    EXPECT_EQ(d.GetUpgradeKindName(out, 16), "Northeast " + std::string(LibString(2394)));
    EXPECT_EQ(d.GetUpgradeKindName(out, 2), std::string(LibString(2395)));
    EXPECT_EQ(d.GetUpgradeKindName(out, 21), std::string(LibString(7100)));
    EXPECT_EQ(d.GetUpgradeKindName(out, 22), std::string(LibString(2500)));
}

// Builds a component of type 3, the type whose data is CWindowData, facing the given way.
CHouseObject* window(int id, int facing) {
    auto* w = new CHouseObject(id, 0, "Window", 3);
    w->GetDataAs<CWindowData>()->m_facing = static_cast<std::int16_t>(facing);
    return w;
}

TEST(UpgradeList, TypesAndIds) {
    CEnergyUpgradeList list;
    list.AddTail(window(7, 2));
    list.AddTail(new CHouseObject(9, 0, "Ceiling", 1));
    // A window type of -1 matches any window, while other values must equal the facing.
    EXPECT_TRUE(list.HasUpgradeOfType(3, -1));
    EXPECT_TRUE(list.HasUpgradeOfType(3, 2));
    EXPECT_FALSE(list.HasUpgradeOfType(3, 4));
    EXPECT_TRUE(list.HasUpgradeOfType(1, 0));  // the window type is ignored
    EXPECT_FALSE(list.HasUpgradeOfType(2, -1));
    EXPECT_TRUE(list.HasUpgradeFor(9));
    EXPECT_EQ(list.GetByIndex(1)->m_id, 9);
    EXPECT_EQ(list.GetByIndex(2), nullptr);
    // Removing an id that is not in the list changes nothing.
    list.RemoveUpgradeFor(42);
    EXPECT_EQ(list.GetCount(), 2);
    // The copy is taken before the removal and keeps both entries, as its own objects at other
    // addresses.
    CEnergyUpgradeList copy(list);
    list.RemoveUpgradeFor(7);
    EXPECT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.FindUpgradeFor(7), nullptr);
    EXPECT_EQ(copy.GetCount(), 2);
    EXPECT_NE(copy.FindUpgradeFor(9), list.FindUpgradeFor(9));
}

TEST(UpgradeList, StoresAndLoadsItsCopies) {
    CEnergyUpgradeList list;
    list.AddTail(window(7, 6));
    CArchive out;
    list.Serialize(out);
    CArchive in(out.GetBuffer());
    CEnergyUpgradeList back;
    back.Serialize(in);
    ASSERT_EQ(back.GetCount(), 1);
    // Finding facing 6 shows that the window data was stored along with the component.
    EXPECT_TRUE(back.HasUpgradeOfType(3, 6));
}

}  // namespace
