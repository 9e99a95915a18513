// Repairs after reading: packing, one-time fixes, the quick-entry run mode,
// supplementary heater units, region fields, foundation details and the
// weather reference.
#include "test_common.h"

#include "house_support.h"
#include "internal.h"

namespace house_test {
namespace {

using namespace qor;

using Repairs = HouseTest;

void closing(const char* marker = "9.34c") {
    rt::int32 st = 1;  // a failed read: no weather step
    rt::FText<256> w;
    w.blank();
    rt::FText<5> m;
    m = marker;
    house::closing_steps(st, w, m);
}

TEST_F(Repairs, UserCodesAndLintelsArePacked) {
    NEWHSE();
    auto& U = CODAT1;
    for (int i : {1, 3, 4}) {
        U.NUMLAY(i) = rt::int16(i);
        CODAT2.USTRCD(i) = std::string("1").append(std::to_string(i));
        U.UCODREL(i, 10, 9) = float(i);
    }
    U.UCODCNT = 4;
    U.LNTCNT = 2;
    U.LNTTYP(2, 1) = 3;
    CODAT2.LINTELNAME(2) = "Steel";
    closing();
    EXPECT_EQ(U.UCODCNT, 3);
    EXPECT_EQ(RAWDAT.GENDES(46), 3);
    for (int i = 1; i <= 3; ++i) {
        const int from = i == 1 ? 1 : i + 1;
        EXPECT_EQ(U.NUMLAY(i), from);
        EXPECT_EQ(CODAT2.USTRCD(i).trimmed(), std::string("1").append(std::to_string(from)));
        EXPECT_EQ(U.UCODREL(i, 10, 9), float(from));
    }
    for (int i = 4; i <= 31; ++i) EXPECT_EQ(U.NUMLAY(i), 0) << i;
    EXPECT_EQ(U.LNTCNT, 1);
    EXPECT_EQ(RAWDAT.GENDES(47), 1);
    EXPECT_EQ(CODAT2.LINTELNAME(1).trimmed(), "Steel");
    EXPECT_EQ(U.LNTTYP(2, 1), 0);

    // 32 codes read: entry 32 is the generators' scratch slot, so the 32nd
    // code cannot be kept, and the user is told which one is dropped.
    for (int i = 1; i <= 32; ++i) U.NUMLAY(i) = 2;
    U.UCODCNT = 32;
    CODAT2.USTRCD(32) = "1UVWXYZ000";
    script.h.shown.clear();
    closing();
    EXPECT_EQ(U.UCODCNT, 31);
    EXPECT_EQ(RAWDAT.GENDES(46), 31);
    EXPECT_EQ(U.NUMLAY(32), 0);
    ASSERT_EQ(script.h.shown.size(), 1u);
    EXPECT_NE(script.h.shown[0].text.find("1UVWXYZ000"), std::string::npos);
    EXPECT_NE(script.h.shown[0].text.find("not kept"), std::string::npos);
}

TEST_F(Repairs, OneTimeFixesAndValueRepairs) {
    NEWHSE();
    RAWDAT.GENDES(73) = 72;
    RAWDAT.WINDOW(8, 1, 64) = 90;
    closing();
    EXPECT_EQ(RAWDAT.GENDES(73), 73);
    EXPECT_EQ(RAWDAT.WINDOW(8, 1, 64), 181.1f);
    RAWDAT.WINDOW(2, 1, 1) = 45;
    closing();
    EXPECT_EQ(RAWDAT.WINDOW(2, 1, 1), 45.0f) << "a file with 73 keeps its windows";

    CONDAT.C8AR(1) = 11;
    CONDAT.C8AR(4) = 44;
    struct Case {
        int g4, want_g4;
        float rdr8, want_rdr8;
    };
    for (const Case k : {Case{0, 1, 0.0005f, 0.4f}, Case{7, 4, 1.0f, 1.0f}, Case{3, 3, 1.5f, 0.4f}}) {
        RAWDAT.GENDES(4) = rt::int16(k.g4);
        RAWDAT.RDR8 = k.rdr8;
        RAWDAT.GENDES(14) = 0;
        house::value_repairs();
        EXPECT_EQ(RAWDAT.GENDES(4), k.want_g4);
        EXPECT_EQ(RAWDAT.RDR8, k.want_rdr8);
        EXPECT_EQ(CALDAT.C8VAL, CONDAT.C8AR(k.want_g4));
        EXPECT_EQ(RAWDAT.GENDES(14), 10);
    }
}

// Quick-entry run mode: the owner's release and the option remaps.
TEST_F(Repairs, OwnerOptionRemapsInQuickEntryMode) {
    struct Case {
        int k164;
        int want153;
    };
    for (const Case k : {Case{3, 3}, Case{1, 2}, Case{0, 8}}) {
        NEWHSE();
        DEVICE.IODFLT(23) = 2001;
        QEM001.QEMOPT(153) = 2;
        QEM001.QEMOPT(154) = 0;
        QEM001.QEMOPT(164) = k.k164;
        closing("2.30 ");
        EXPECT_EQ(QEM001.QEMOPT(153), k.want153) << "QEMOPT(164) = " << k.k164;
        EXPECT_EQ(QEM001.QEMOPT(154), 3);
    }
}

TEST_F(Repairs, SupplementaryHeaterUnits) {
    NEWHSE();
    RAWCHR.CHSW(1) = "I";
    RAWDAT.SUPINT(1, 6) = 1;
    RAWDAT.SUPREL(1, 2) = 2.0f;
    RAWDAT.SUPINT(2, 6) = 2;
    RAWDAT.SUPREL(2, 2) = 5000.0f;
    FIXSUP();
    EXPECT_FLOAT_EQ(RAWDAT.SUPREL(1, 2), 2.0f * 3412.1411f);
    EXPECT_EQ(RAWDAT.SUPINT(1, 6), 2);
    EXPECT_EQ(RAWDAT.SUPREL(2, 2), 5000.0f);
    FIXSUP();
    EXPECT_FLOAT_EQ(RAWDAT.SUPREL(1, 2), 2.0f * 3412.1411f) << "a second call changes nothing";

    RAWCHR.CHSW(1) = "M";
    RAWDAT.SUPINT(2, 6) = 0;
    FIXSUP();
    EXPECT_FLOAT_EQ(RAWDAT.SUPREL(2, 2), 5000.0f * 0.00029307109f);
    EXPECT_EQ(RAWDAT.SUPINT(2, 6), 1);
}

TEST_F(Repairs, RegionFields) {
    NEWHSE();
    fake_directory(dir / "w");
    DIRWTHC.REGONS(4) = "NOVA SCOTIA";
    auto& Q = QEM001;
    Q.QEMOPT(1) = 3;
    Q.QEMOPT(149) = 0;
    Q.QEMOPT(150) = 99;
    RAWCHR.HSEID1(2) = "Nova Scotia";
    RAWCHR.HSEID1(4) = "Atlantis";
    FIXIDREG(1);
    EXPECT_EQ(Q.QEMOPT(149), 4);
    EXPECT_EQ(RAWCHR.HSEID1(2).trimmed(), "NOVA SCOTIA");
    EXPECT_EQ(Q.QEMOPT(150), 4) << "the second field falls back to the region the first found";
    EXPECT_EQ(RAWCHR.HSEID1(4).trimmed(), "NOVA SCOTIA");
    ASSERT_EQ(script.h.shown.size(), 1u);
    EXPECT_NE(script.h.shown[0].text.find("Atlantis"), std::string::npos);
    EXPECT_NE(script.h.shown[0].text.find("NOVA SCOTIA"), std::string::npos);

    // In range: untouched.  Quick-entry region 0: the default region is 1.
    Q.QEMOPT(1) = 0;
    Q.QEMOPT(149) = 2;
    Q.QEMOPT(150) = 0;
    RAWCHR.HSEID1(4) = "Nowhere";
    FIXIDREG(0);
    EXPECT_EQ(Q.QEMOPT(149), 2);
    EXPECT_EQ(Q.QEMOPT(150), 1);
    EXPECT_EQ(script.h.shown.size(), 1u) << "silent repair";
}

// A detailed interior wall with shares 50/50 and resistances 2.0 and 0.1:
// the second section counts as uninsulated.
TEST_F(Repairs, FoundationDetails) {
    NEWHSE();
    auto& Q = QEM001;
    auto& L = LIBREC1;
    Q.QEMOPT(6) = 1;
    Q.QEMOPT(7) = 1;
    Q.QEMOPT(66) = 1;
    auto fill = [](auto&& rel, auto&& flg) {
        for (int k = 198; k <= 229; ++k) rel(k) = 0;
        rel(198) = 50;
        rel(199) = 50;
        rel(202) = 2.0f;
        rel(203) = 0.1f;
        flg(107) = 1;
    };
    fill([&](int k) -> float& { return Q.QEMREL(k); }, [&](int k) -> rt::int32& { return Q.QEMRFLG(k); });
    for (int c = 1; c <= 2; ++c)
        fill([&](int k) -> float& { return L.QEMRELA(c, k); }, [&](int k) -> rt::int32& { return L.QEMRFLGA(c, k); });
    FIX_DETAILS_VR();
    const float want = 100.0f / (50.0f / 2.346f + 50.0f / 0.346f) - 0.346f;
    EXPECT_NEAR(want, 0.2571f, 1e-4);
    EXPECT_FLOAT_EQ(Q.QEMREL(107), want);
    EXPECT_EQ(Q.QEMREL(203), 0.0f);
    EXPECT_FLOAT_EQ(L.QEMRELA(1, 107), want);
    EXPECT_FLOAT_EQ(L.QEMRELA(2, 107), want);
    EXPECT_EQ(script.h.shown.size(), 2u) << "the house's records and copy 2, never copy 1";
    for (auto& m : script.h.shown) EXPECT_NE(m.caption.find("QorCore - Basement, insulated"), std::string::npos);

    // Nothing detailed: nothing changes, nothing is shown.
    script.h.shown.clear();
    NEWHSE();
    Q.QEMRFLG.fill(0);
    L.QEMRFLGA.fill(0);
    Q.QEMREL(107) = 1.25f;
    Q.QEMREL(203) = 0.05f;
    FIX_DETAILS_VR();
    EXPECT_EQ(Q.QEMREL(107), 1.25f);
    EXPECT_EQ(Q.QEMREL(203), 0.05f);
    EXPECT_TRUE(script.h.shown.empty());

    // A resistance of exactly the minimum stays; shares summing to 0 give
    // 1000 less the surface constant.
    rt::FArray<rt::real4, 35> dd;
    dd.fill(0);
    dd(1) = 100;
    dd(5) = 0.71f / CONDAT.CVRT(2, 4);
    rt::int32 changed = 7;
    FOUNDATION_DETAILS(1, 1, 1, 1, 1, 0, 1, dd, changed);
    EXPECT_EQ(changed, 0);
    EXPECT_NEAR(dd(34), 1000.0f - 0.346f, 1e-2);

    // Crawl space (choice 8): item 1 of each copy straight from its sections.
    NEWHSE();
    Q.QEMOPT(7) = 8;
    Q.QEMOPT(66) = 0;
    Q.QEMRFLG(107) = 1;
    L.QEMRELA(1, 198) = 60;
    L.QEMRELA(1, 199) = 40;
    L.QEMRELA(1, 202) = 3;
    L.QEMRELA(1, 203) = 2;
    FIX_DETAILS_VR();
    EXPECT_FLOAT_EQ(L.QEMRELA(1, 107), 100.0f / (60.0f / 3 + 40.0f / 2));
    EXPECT_FLOAT_EQ(Q.QEMREL(107), L.QEMRELA(1, 107));
    EXPECT_EQ(QEM002.QEMCHR(4).trimmed(), "0000000000");
}

TEST_F(Repairs, WeatherDirectoryOfAnEarlierRelease) {
    NEWHSE();
    directory_loads() = 0;
    fake_directory(dir / "Weather", "wth910.dir");
    FILNAM.HFILES(6).blank();
    set_weather_directory_loader(counting_directory_loader);
    for (int k = 1; k <= 3; ++k) FILNAM.ALTPTH(k) = stored(dir / "Weather") + "\\";
    // The house names an earlier directory that still exists beside it.
    put_bytes(dir / "Weather" / "WTH720.DIR", {'x'});
    name_station(2);
    RAWDAT.WTHREG = 4;  // the station is in region 2 of the new directory
    QEM001.QEMOPT(1) = 12;
    QEM001.QEMOPT(26) = 5;
    QEM001.QEMOPT(149) = 13;
    rt::FText<256> w;
    w = stored(dir / "Weather" / "Wth720.dir");
    rt::int32 ierr = 0;
    SETLIBWTH(w, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(directory_loads(), 1);
    EXPECT_NE(FILNAM.HFILES(6).trimmed().find("WTH910.Dir"), std::string::npos);
    EXPECT_EQ(RAWDAT.WTHRF, 2);
    EXPECT_EQ(RAWDAT.WTHREG, 2);
    ASSERT_EQ(script.h.shown.size(), 1u);
    EXPECT_NE(script.h.shown[0].text.find("has been replaced"), std::string::npos);
    EXPECT_NE(script.h.shown[0].text.find("REGION 4"), std::string::npos) << "message 1091 names both regions";
    EXPECT_EQ(QEM001.QEMOPT(1), 2);
    EXPECT_EQ(QEM001.QEMOPT(26), 3);
    EXPECT_EQ(QEM001.QEMOPT(149), 14);

    // Same region: message 1090.
    script.h.shown.clear();
    name_station(2);
    SETLIBWTH(w, ierr);
    ASSERT_EQ(script.h.shown.size(), 1u);
    EXPECT_EQ(script.h.shown[0].text.find("REGION"), std::string::npos);
}

TEST_F(Repairs, WeatherDirectoryCases) {
    NEWHSE();
    fake_directory(dir / "W");
    const std::string loaded = FILNAM.HFILES(6).trimmed();
    set_weather_directory_loader(counting_directory_loader);
    rt::FText<256> w;
    rt::int32 ierr = 0;

    // The loaded directory itself: no search, still matched by name.
    directory_loads() = 0;
    name_station(4);
    RAWCHR.CTYNAM = "STATION 2";
    RAWDAT.WTHREG = 2;
    w = loaded;
    SETLIBWTH(w, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(directory_loads(), 1);
    EXPECT_EQ(RAWDAT.WTHRF, 2);

    // A missing directory of the second release, and no replacement, nor
    // one in the program folder: refused, naming the directory.
    for (int k = 1; k <= 3; ++k) FILNAM.ALTPTH(k) = stored(dir / "nothing") + "\\";
    FILNAM.HOMEDIR = stored(dir / "nothing");
    w = stored(dir / "gone" / "WTH860.DIR");
    ierr = 0;
    script.h.shown.clear();
    SETLIBWTH(w, ierr);
    EXPECT_EQ(ierr, 234);
    ASSERT_EQ(script.h.shown.size(), 1u);
    EXPECT_NE(script.h.shown[0].text.find(w.trimmed()), std::string::npos) << script.h.shown[0].text;

    // The program folder holds the current directory: an older name and
    // another machine's folder take it, and say so.
    FILNAM.HOMEDIR = stored(dir / "W");
    struct Named {
        std::string dir, said;
    };
    // Reads the house's directory `named` and gives what was shown; the
    // directory taken is `folder`'s.
    auto take = [&](const std::string& named, const fs::path& folder) {
        w = named;
        ierr = 0;
        directory_loads() = 0;
        script.h.shown.clear();
        name_station(2);
        RAWDAT.WTHREG = 2;
        SETLIBWTH(w, ierr);
        EXPECT_EQ(ierr, 0);
        EXPECT_EQ(directory_loads(), 1);
        EXPECT_EQ(fs::path(rt::resolve_path(FILNAM.HFILES(6).trimmed())), folder / "WTH910.Dir");
        std::string shown;
        for (const auto& m : script.h.shown) shown += m.text + "\n";
        return shown;
    };
    for (const Named& n : {Named{stored(dir / "gone" / "WTH860.DAT"), "has been replaced"},
                           Named{"C:\\OLDPROG\\WTH720.DAT", "has been replaced"},
                           Named{"D:\\Ruvovar\\Dat\\WTH910.DAT", "is taken"}}) {
        SCOPED_TRACE(n.dir);
        const std::string shown = take(n.dir, dir / "W");
        EXPECT_EQ(script.h.shown.size(), 1u) << shown;
        EXPECT_NE(shown.find(n.said), std::string::npos) << shown;
        EXPECT_NE(shown.find(n.dir), std::string::npos) << shown;
        EXPECT_NE(shown.find((dir / "W").string()), std::string::npos) << shown;
    }
    // A name alone is the program's own directory, as the bundled houses
    // name it: the program folder's, before a search folder's of that
    // name, taken without a word (in either case of its extension).
    fs::create_directories(dir / "Search");
    put_bytes(dir / "Search" / "WTH910.Dir", {'x'});
    FILNAM.ALTPTH(1) = stored(dir / "Search") + "\\";
    for (const char* alone : {"WTH910.DAT", "WTH910.DIR"}) EXPECT_EQ(take(alone, dir / "W"), "") << alone;
    FILNAM.ALTPTH(1) = stored(dir / "nothing") + "\\";
    // Without one in the program folder, the one beside the house file.
    fs::create_directories(dir / "Beside");
    put_bytes(dir / "Beside" / "WTH910.Dir", {'x'});
    FILNAM.HOMEDIR = stored(dir / "nothing");
    FILNAM.HFILE1 = stored(dir / "Beside" / "h.hdf");
    EXPECT_EQ(take("WTH910.DAT", dir / "Beside"), "");
    EXPECT_EQ(FILNAM.HFILE1.trimmed(), stored(dir / "Beside" / "h.hdf")) << "given back as it was";
    FILNAM.HFILE1.blank();
    FILNAM.HOMEDIR = stored(dir / "W");
    // A name alone the program folder does not hold is looked for in the
    // search folders as before; another name it does not hold: refused.
    w = "MINE.DAT";
    ierr = 0;
    SETLIBWTH(w, ierr);
    EXPECT_EQ(ierr, 234);
    w = "D:\\Ruvovar\\Dat\\MINE.DAT";
    ierr = 0;
    SETLIBWTH(w, ierr);
    EXPECT_EQ(ierr, 234);

    // A station renamed since an earlier directory.
    name_station(45);
    DIRWTH.NSTATN = 50;
    for (int i = 6; i <= 50; ++i) {
        DIRWTHC.NAMCTY(i) = "ELSEWHERE";
        DIRWTH.CTYPTR(i) = 1;
    }
    DIRWTHC.NAMCTY(45) = "KUUJJUAQ";
    DIRWTHC.NAMCTY(7) = "KUUJJUAQ";
    DIRWTH.CTYPTR(7) = 3;
    RAWDAT.WTHREG = 3;
    RAWCHR.CTYNAM = "FORT CHIMO";
    w = loaded;
    ierr = 0;
    SETLIBWTH(w, ierr);
    EXPECT_EQ(RAWCHR.CTYNAM.trimmed(), "KUUJJUAQ");
    EXPECT_EQ(RAWDAT.WTHRF, 7) << "the first station of that name in region 3";

    // Only the file-name part of a stored path is edited.
    fs::create_directories(dir / "my.data");
    put_bytes(dir / "my.data" / "wth910.Dir", {'d'});
    name_station(1);
    w = stored(dir / "my.data" / "wth910.dat");
    ierr = 0;
    SETLIBWTH(w, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_NE(FILNAM.HFILES(6).trimmed().find("my.data"), std::string::npos);
}

// A house naming a directory of an earlier release that is gone: the
// current directory is looked for from the folder the house names (not
// from wherever the first search stopped), then beside the house file.
TEST_F(Repairs, EarlierDirectoryReplacedByTheOneBesideTheHouse) {
    NEWHSE();
    fake_directory(dir / "H");
    set_weather_directory_loader(counting_directory_loader);
    for (int k = 1; k <= 3; ++k) FILNAM.ALTPTH(k) = stored(dir / "nothing") + "\\";
    const struct {
        const char* what;
        std::string named;
    } cases[] = {
        {"WTH720 named in the house's folder", stored(dir / "H" / "WTH720.DIR")},
        {"WTH860 named in the house's folder", stored(dir / "H" / "WTH860.DIR")},
        {"WTH860 named in a folder that is gone", "C:\\OLDPROG\\WEATHER\\WTH860.DIR"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        name_station(3);
        FILNAM.HFILE1 = stored(dir / "H" / "house.hdf");  // the house file being read
        FILNAM.HFILES(6).blank();
        directory_loads() = 0;
        rt::FText<256> w;
        w = c.named;
        rt::int32 ierr = 0;
        SETLIBWTH(w, ierr);
        EXPECT_EQ(ierr, 0);
        EXPECT_EQ(directory_loads(), 1);
        EXPECT_EQ(fs::path(rt::resolve_path(FILNAM.HFILES(6).trimmed())), dir / "H" / "WTH910.Dir");
        EXPECT_EQ(RAWDAT.WTHRF, 3);
        EXPECT_EQ(FILNAM.HFILE1.trimmed(), stored(dir / "H" / "house.hdf"));
    }
}

// The user-defined weather file, found where it was, beside the house
// file, or not at all.
TEST_F(Repairs, UserWeatherFile) {
    NEWHSE();
    fake_directory(dir / "W");
    struct Case {
        int gendes63;
        const char* stored_in;  // folder named by the house
        bool exists_beside;
    };
    for (const Case k : {Case{1, "old", true}, Case{4, "old", true}, Case{4, "old", false}}) {
        SCOPED_TRACE(k.gendes63);
        fs::remove_all(dir / "h");
        fs::create_directories(dir / "h");
        NEWHSE();
        RAWDAT.GENDES(63) = rt::int16(k.gendes63);
        RAWDAT.WTHRF = -13;
        FILNAM.HFILES(2) = stored(dir / k.stored_in / "MyCity.wth");
        FILNAM.USECTY = "MYCITY";
        FILNAM.USEPRV = "MYREGION";
        if (k.exists_beside) put_bytes(dir / "h" / "mycity.WTH", {'w'});
        for (int a = 1; a <= 3; ++a) FILNAM.ALTPTH(a) = stored(dir / "nothing") + "\\";
        FILNAM.HFILES(6) = stored(dir / "W" / "WTH910.Dir");
        ASSERT_EQ(write_raw(dir / "h" / "house.hdf"), 0);
        NEWHSE();
        FILNAM.HFILES(2).blank();
        FILNAM.USECTY.blank();
        script.h.shown.clear();
        EXPECT_EQ(inbufs(dir / "h" / "house.hdf"), 0);
        EXPECT_EQ(FILNAM.USECTY.trimmed(), "MYCITY");
        EXPECT_EQ(FILNAM.USEPRV.trimmed(), "MYREGION");
        if (k.exists_beside) {
            EXPECT_EQ(RAWDAT.WTHRF, -13);
            EXPECT_NE(FILNAM.HFILES(2).trimmed().find("\\h\\MyCity.wth"), std::string::npos) << "found beside the house file";
            EXPECT_TRUE(script.h.shown.empty());
        } else {
            EXPECT_EQ(RAWDAT.WTHRF, 1);
            EXPECT_EQ(RAWCHR.CTYNAM.trimmed(), "STATION 1");
            ASSERT_EQ(script.h.shown.size(), 1u);
            EXPECT_NE(script.h.shown[0].text.find("MyCity.wth"), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace house_test
