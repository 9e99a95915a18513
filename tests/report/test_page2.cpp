// Page 2 of the calculation report on hand-filled blocks: the natural air
// flows, the required ventilation by room and the balance of the flows.
#include "test_common.h"

#include <sstream>
#include <string>
#include <vector>

#include "core_test.h"
#include "qor/report.h"
#include "qor/report/page2.h"

using namespace qor;
using namespace coretest;

namespace {

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> v;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) v.push_back(l);
    return v;
}
std::vector<std::string> with(const std::vector<std::string>& v, const std::string& what) {
    std::vector<std::string> r;
    for (const std::string& l : v)
        if (l.find(what) != std::string::npos) r.push_back(l);
    return r;
}
// The numbers of a line, in order.
std::vector<double> numbers(const std::string& l) {
    std::vector<double> r;
    std::string s = l;
    for (char& c : s)
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-')) c = ' ';
    std::istringstream in(s);
    for (std::string w; in >> w;) {
        try {
            r.push_back(std::stod(w));
        } catch (...) {
        }
    }
    return r;
}

class Page2 : public CoreTest {
protected:
    TempDir t;
    void SetUp() override {
        CoreTest::SetUp();
        boot_bundled();
        reset_report_driver();
        FILNAM.HFILES(7) = rt::to_stored_path(t.path.string());
        for (int i = 1; i <= 32; ++i) DEVICE.RPTFLAG(i) = 0;
        METSET(1, 'M');
        RAWCHR.HSETYP() = "X";  // a blower-door test
        RAWDAT.GENDES(58) = 1;
        RAWDAT.GENDES(103) = 0;
        for (int i = 1; i <= 8; ++i) RAWDAT.AIM2DES(i) = 1;
        for (int i = 1; i <= 8; ++i) RAWDAT.ROOMS(i) = 0;
        RAWDAT.LEAKAR = 1000.0f;
        CALDAT.LEAKAC = 1000.0f;
        CALDAT.Sarea = 400.0f;
        CALDAT.VolHse = 500.0f;
        HRVDAT.HVR13 = 0.0f;
        RAWDAT.VNTACH = 0.0f;
        RAWDAT.GENDES(13) = 0;
        RAWDAT.GENDES(91) = 1;
        RAWDAT.GENDES(27) = 5;
        RAWDAT.GENDES(43) = 1;
        HRVDAT.EXHFLO(1, 6) = 0.0f;
    }
    std::vector<std::string> page2() {
        rt::FText<256> n;
        n = "C:\\Houses\\Test1.hdf";
        rt::int32 st = 0;
        RPTDRV(1, n, st);
        EXPECT_EQ(st, 1);
        REPPG2(" ");
        n.blank();
        RPTDRV(2, n, st);
        return lines_of(read_file(t.path / "Browse.Rpt"));
    }
};

// The 5 Pa and 10 Pa flows always; the third pressure only when it is at
// least 1 Pa and 2 Pa or more from both of them.  Leakage area 1000 cm^2
// from a test: 10 Pa flow 0.249187 x 1000 = 249.187 L/s.
TEST_F(Page2, NaturalAirFlowsAndTheThirdPressure) {
    DEVICE.RPTFLAG(9) = 1;
    struct Case {
        float third;
        std::vector<std::vector<double>> flows;  // pressure, flow
    };
    const std::vector<Case> cases = {
        {0.0f, {{5, 159}, {10, 249}}},   {4.0f, {{5, 159}, {10, 249}}},
        {6.0f, {{5, 159}, {10, 249}}},   {9.0f, {{5, 159}, {10, 249}}},
        {11.0f, {{5, 159}, {10, 249}}},  {7.0f, {{5, 159}, {10, 249}, {7, 198}}},
        {50.0f, {{5, 159}, {10, 249}, {50, 709}}},
    };
    for (const Case& c : cases) {
        HRVDAT.HVR13 = c.third;
        const auto l = with(page2(), "Natural air flow");
        ASSERT_EQ(l.size(), c.flows.size()) << c.third;
        for (std::size_t i = 0; i < l.size(); ++i) {
            const auto v = numbers(l[i]);
            ASSERT_GE(v.size(), 2u) << l[i];
            EXPECT_EQ(v[0], c.flows[i][0]) << c.third << ": " << l[i];
            EXPECT_EQ(v[1], c.flows[i][1]) << c.third << ": " << l[i];
        }
    }
}

// A standard category takes 0.4 of the derived leakage area and names the
// category; a test never writes the category lines.
TEST_F(Page2, CategoryOrBlowerDoorTest) {
    DEVICE.RPTFLAG(9) = 1;
    RAWCHR.HSETYP() = std::string(1, CTLCHR.ABCD.view()[1]);
    auto l = page2();
    auto f = with(l, "Natural air flow");
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(numbers(f[0])[1], 64);
    EXPECT_EQ(numbers(f[1])[1], 100);
    EXPECT_EQ(with(l, "Air tightness type: Average").size(), 1u);
    auto a4 = with(l, "leakage area at 4 Pa:");
    ASSERT_EQ(a4.size(), 1u);
    EXPECT_NEAR(numbers(a4[0])[1], 400.0, 0.01);  // "4" then the area
    EXPECT_TRUE(with(l, "Blower door test:").empty());

    RAWCHR.HSETYP() = "X";
    l = page2();
    EXPECT_EQ(with(l, "Blower door test:").size(), 1u);
    EXPECT_TRUE(with(l, "Air tightness type").empty());
    EXPECT_TRUE(with(l, "at 4 Pa").empty());
}

// Imperial: the leakage area goes back to cm^2 and the flow to cfm; the
// room rates are multiplied by the flow factor.
TEST_F(Page2, ImperialFlowsAndRoomRates) {
    DEVICE.RPTFLAG(9) = 1;
    METSET(0, 'I');
    RAWDAT.LEAKAR = 155.0f;  // in^2
    RAWDAT.ROOMS(3) = 1;
    const auto l = page2();
    const auto f = with(l, "Natural air flow");
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(numbers(f[1])[1], 528);  // 249.187 x 2.11888
    const auto r = with(l, " x ");
    ASSERT_EQ(r.size(), 1u);
    const auto v = numbers(r[0]);
    ASSERT_GE(v.size(), 3u);
    EXPECT_EQ(v[0], 1);
    EXPECT_NEAR(v[1], 21.2, 0.05);
}

// The other fans' air changes: a flow over the house volume, L/s x 3.6 /
// m3 in a metric report (100 L/s over 600 m3 = 0.600 ach), cfm x 60 / ft3
// in an imperial one (100 cfm over 12000 ft3 = 0.500 ach, 50 cfm 0.250).
TEST_F(Page2, OtherFansAirChangesInEachUnitSystem) {
    struct Case {
        char unit;
        float volume;
        double supply, exhaust;
    };
    for (const Case& c : {Case{'M', 600.0f, 0.6, 0.3}, Case{'I', 12000.0f, 0.5, 0.25}}) {
        SCOPED_TRACE(c.unit);
        DEVICE.RPTFLAG(10) = 1;
        METSET(c.unit == 'M' ? 1 : 0, c.unit);
        RAWDAT.GENDES(91) = 2;
        RAWDAT.GENDAT(63) = 100.0f;
        HRVDAT.VNTOEX = 50.0f;
        CALDAT.VolHse = c.volume;
        const auto l = page2();
        const auto f = with(l, "Other fans: supply");
        ASSERT_EQ(f.size(), 1u);
        const auto v = numbers(f[0]);
        ASSERT_GE(v.size(), 4u) << f[0];
        EXPECT_NEAR(v[1], c.supply, 5e-4) << f[0];
        EXPECT_NEAR(v[3], c.exhaust, 5e-4) << f[0];
    }
}

// Bathrooms and kitchen: the first at 10 L/s, the others at 5 L/s; the
// sixth line 5 x (ROOMS(6) - 1); nothing without rooms of the five types.
TEST_F(Page2, RequiredVentilationByRoom) {
    DEVICE.RPTFLAG(9) = 1;
    RAWDAT.ROOMS(1) = 2;
    RAWDAT.ROOMS(3) = 4;
    RAWDAT.ROOMS(6) = 3;
    auto l = page2();
    auto r = with(l, " x ");
    ASSERT_EQ(r.size(), 3u);
    const std::vector<std::vector<double>> want = {{2, 5, 10}, {1, 10, 10}, {3, 5, 15}};
    for (std::size_t i = 0; i < r.size(); ++i) {
        const auto v = numbers(r[i]);
        ASSERT_GE(v.size(), 3u) << r[i];
        EXPECT_EQ(v[0], want[i][0]) << r[i];
        EXPECT_NEAR(v[1], want[i][1], 1e-6) << r[i];
        EXPECT_NEAR(v[2], want[i][2], 1e-6) << r[i];
    }
    EXPECT_EQ(with(l, "REQUIRED VENTILATION").size(), 1u);
    auto six = with(l, "Basement");
    ASSERT_EQ(six.size(), 1u);
    EXPECT_NEAR(numbers(six[0])[0], 10.0, 1e-6);

    RAWDAT.ROOMS(1) = 0;
    RAWDAT.ROOMS(3) = 0;
    l = page2();
    EXPECT_TRUE(with(l, "REQUIRED VENTILATION").empty());
    EXPECT_TRUE(with(l, "Basement").empty());
}

TEST_F(Page2, FlowToleranceIsTwelveHundredthsOfALitrePerSecond) {
    EXPECT_FLOAT_EQ(page2::flow_tolerance(), 0.12f);
    METSET(0, 'I');
    EXPECT_NEAR(page2::flow_tolerance(), 0.254266, 1e-6);
    // Strictly greater: a difference of exactly the tolerance is balanced.
    EXPECT_FALSE(page2::unbalanced(0.12f, 0.0f, 0.12f));
    EXPECT_FALSE(page2::unbalanced(0.0f, 0.12f, 0.12f));
    EXPECT_TRUE(page2::unbalanced(0.13f, 0.0f, 0.12f));
}

// Fans can be unbalanced (supply and exhaust lines); a heat-recovery
// ventilator is always reported balanced with its larger flow; other fans
// enter the check of the whole house.
TEST_F(Page2, VentilationBalance) {
    DEVICE.RPTFLAG(10) = 1;
    RAWDAT.VNTACH = 0.5f;
    RAWDAT.VNTFLO = 50.0f;
    RAWDAT.VNTTYP = 3;
    HRVDAT.VNTSUP = 40.12f;
    HRVDAT.VNTEXH = 40.0f;
    auto l = page2();
    EXPECT_EQ(with(l, "Central ventilation (balanced):").size(), 1u);
    EXPECT_TRUE(with(l, "       exhaust").empty());
    EXPECT_EQ(with(l, "House ventilation: balanced").size(), 1u);

    HRVDAT.VNTSUP = 40.2f;
    l = page2();
    EXPECT_EQ(with(l, "Central ventilation (unbalanced): supply").size(), 1u);
    EXPECT_EQ(with(l, "       exhaust").size(), 1u);
    EXPECT_EQ(with(l, "House ventilation: unbalanced").size(), 1u);

    RAWDAT.VNTTYP = 2;
    HRVDAT.VNTSUP = 50.0f;
    HRVDAT.VNTEXH = 10.0f;
    l = page2();
    auto c = with(l, "Central ventilation (balanced):");
    ASSERT_EQ(c.size(), 1u);
    EXPECT_NEAR(numbers(c[0])[0], 50.0, 1e-6);
    EXPECT_TRUE(with(l, "       exhaust").empty());

    // Central system balanced; other fans exhaust 20 L/s with no supply.
    HRVDAT.VNTEXH = 50.0f;
    RAWDAT.GENDES(91) = 2;
    RAWDAT.GENDAT(63) = 0.0f;
    HRVDAT.VNTOEX = 20.0f;
    l = page2();
    EXPECT_EQ(with(l, "Central ventilation (balanced):").size(), 1u);
    auto o = with(l, "Other fans: supply");
    ASSERT_EQ(o.size(), 1u);
    const auto v = numbers(o[0]);
    ASSERT_GE(v.size(), 4u);
    EXPECT_NEAR(v[3], 0.144, 1e-4);  // 20 x 3.6 / 500
    EXPECT_EQ(with(l, "House ventilation: unbalanced").size(), 1u);

    // No central system and no other fans: no balance at all.
    RAWDAT.VNTACH = 0.0f;
    RAWDAT.GENDES(91) = 1;
    l = page2();
    EXPECT_TRUE(with(l, "Central ventilation").empty());
    EXPECT_TRUE(with(l, "House ventilation").empty());
    EXPECT_TRUE(with(l, "VENTILATION FLOWS").empty());
}

}  // namespace

namespace {

// Rooms, then basements, walkouts and heated crawl spaces of kinds 4 and 5;
// nothing at all without rooms; names cut to 20 characters.
TEST_F(Page2, RoomLoadTable) {
    DEVICE.RPTFLAG(22) = 1;
    for (int i = 1; i <= 24; ++i) BSMT96.IFNDATN(i, 1) = 0;
    const int kinds[] = {2, 3, 4, 5, 6, 7};
    for (int i = 1; i <= 6; ++i) {
        BSMT96.IFNDATN(i, 1) = kinds[i - 1];
        BSMT96C.FNDLABEL(i, 1) = "Found" + std::to_string(kinds[i - 1]);
        BSMT96.RFNDATN(i, 36) = 10.0f;
        BSMT96.RFNDATN(i, 37) = 2.5f;
    }
    RAWCHR.CSBSMT(1) = "N";
    ROOMDAT.NROOMS = 0;
    auto l = page2();
    EXPECT_TRUE(with(l, "ROOM-BY-ROOM").empty());
    EXPECT_TRUE(with(l, "Found").empty());

    ROOMDAT.NROOMS = 1;
    ROOMDATC.ROOMNAME(1) = "A very long room name indeed";
    ROOMDAT.ROOMSUMMARY(1, 1) = 12.5f;
    for (int c = 1; c <= 26; ++c) ROOMDAT.INTRIES(1, c) = 0;
    // The summary table only: the lines before the room details.
    auto table = [&] {
        auto all = page2();
        std::vector<std::string> r;
        for (const auto& x : all) {
            if (x.find("ROOM DETAILS") != std::string::npos) break;
            r.push_back(x);
        }
        return r;
    };
    l = table();
    ASSERT_EQ(with(l, "ROOM-BY-ROOM").size(), 1u);
    EXPECT_EQ(with(l, "A very long room nam").size(), 1u);
    EXPECT_TRUE(with(l, "A very long room name").empty());
    EXPECT_EQ(with(l, "Found2").size(), 1u);
    EXPECT_EQ(with(l, "Found7").size(), 1u);
    for (const char* k : {"Found3", "Found4", "Found5", "Found6"}) EXPECT_TRUE(with(l, k).empty()) << k;
    EXPECT_NEAR(numbers(with(l, "Found2")[0])[1], 12.5, 1e-6);  // 10 + 2.5 ("2" of the name first)

    RAWCHR.CSBSMT(1) = "H";
    l = table();
    EXPECT_EQ(with(l, "Found4").size(), 1u);
    EXPECT_EQ(with(l, "Found5").size(), 1u);
    EXPECT_TRUE(with(l, "Found6").empty());
    EXPECT_EQ(page2::room_name("  "), " ");
}

}  // namespace

namespace {

// The other-fans block needs three option lines: a dryer choice below 5, a
// further exhaust above 0.1 or other fans; the temperature line goes with
// it.
TEST_F(Page2, OtherFansBlock) {
    DEVICE.RPTFLAG(10) = 1;
    RAWDAT.GENDES(27) = 5;
    HRVDAT.EXHFLO(1, 6) = 0.1f;
    RAWDAT.GENDES(43) = 3;
    auto l = page2();
    EXPECT_TRUE(with(l, "OTHER FANS").empty());
    EXPECT_TRUE(with(l, "Temperature controlled").empty());

    RAWDAT.GENDES(27) = 1;
    HRVDAT.EXHFLO(1, 1) = 12.0f;
    l = page2();
    EXPECT_EQ(with(l, "OTHER FANS").size(), 1u);
    EXPECT_EQ(with(l, "Dryer exhaust").size(), 1u);
    EXPECT_EQ(with(l, "Dryer vented outdoors").size(), 1u);
    EXPECT_TRUE(with(l, "Further exhaust").empty());
    EXPECT_EQ(with(l, "Temperature controlled").size(), 1u);

    RAWDAT.GENDES(27) = 2;
    HRVDAT.EXHFLO(1, 6) = 0.2f;
    l = page2();
    EXPECT_EQ(with(l, "Dryer vented indoors").size(), 1u);
    EXPECT_EQ(with(l, "Further exhaust devices (L/s)").size(), 1u);
}

// The annual energy of the ventilator: fan energy kWh x 3.6 to MJ, in
// millions of Btu in an imperial report.
TEST_F(Page2, VentilatorAnnualEnergy) {
    DEVICE.RPTFLAG(10) = 1;
    RAWDAT.GENDES(13) = 1;
    HRVDAT.HVR8 = 1000.0f;
    HRVDAT.HVR9 = 10.0f;
    HRVDAT.HRVEFF(13) = 64.0f;
    SUMMR1.VFANOS = 200.0f;
    HRVDAT.HVR11 = 300.0f;
    auto l = page2();
    auto f = with(l, "Ventilator fans");
    ASSERT_EQ(f.size(), 1u);
    EXPECT_NEAR(numbers(f[0])[0], 36.0, 1e-6);
    EXPECT_NEAR(numbers(with(l, "Air change heat loss")[0])[0], 1000.0, 1e-6);

    METSET(0, 'I');
    l = page2();
    f = with(l, "Ventilator fans");
    ASSERT_EQ(f.size(), 1u);
    EXPECT_NEAR(numbers(f[0])[0], 0.034, 0.0005);  // 36 x 0.000947817
}

}  // namespace

namespace {

// A heat-recovery ventilator: test data, the further pressure note, both
// ducts and the schedule pairing month m with month m + 6; a fan system its
// power; nothing without central ventilation.
TEST_F(Page2, CentralVentilationSystem) {
    DEVICE.RPTFLAG(10) = 1;
    RAWDAT.VNTACH = 0.3f;
    RAWDAT.VNTTYP = 2;
    for (int i = 1; i <= 2; ++i)
        for (int k = 1; k <= 3; ++k) HRVDAT.INTDD(i, k) = 1;
    RAWDAT.GENDES(42) = 2;
    HRVDAT.VNTSUP = 60.0f;
    for (int m = 1; m <= 12; ++m) RAWDAT.SCHEDULE(1, m) = float(m) * 10.0f;
    HRVDAT.HVR13 = 0.0f;
    auto l = page2();
    EXPECT_EQ(with(l, "CENTRAL VENTILATION SYSTEM: Heat-recovery ventilator").size(), 1u);
    EXPECT_EQ(with(l, "No further test pressure").size(), 1u);
    EXPECT_EQ(with(l, "Supply duct: Basement").size(), 1u);
    EXPECT_EQ(with(l, "Exhaust duct: Basement").size(), 1u);
    const auto mar = with(l, REPTCHC.MONTH(3).str());
    ASSERT_EQ(mar.size(), 1u);
    EXPECT_NE(mar[0].find(REPTCHC.MONTH(9).str()), std::string::npos);
    const auto v = numbers(mar[0]);
    ASSERT_EQ(v.size(), 4u);
    EXPECT_NEAR(v[1], 18.0, 1e-4);  // 30 % of 60
    EXPECT_NEAR(v[3], 54.0, 1e-4);  // 90 % of 60

    HRVDAT.HVR13 = 0.01f;
    RAWDAT.VNTTYP = 3;
    HRVDAT.HRVPW1 = 75.0f;
    l = page2();
    EXPECT_TRUE(with(l, "test pressure").empty());
    EXPECT_EQ(with(l, "Total fan power:    75.0").size(), 1u);
    EXPECT_TRUE(with(l, "duct").empty());

    RAWDAT.VNTTYP = 2;
    l = page2();
    EXPECT_EQ(with(l, "Further test pressure:").size(), 1u);

    RAWDAT.VNTACH = 0.00001f;
    l = page2();
    EXPECT_TRUE(with(l, "CENTRAL VENTILATION").empty());
}

}  // namespace

namespace {

// Components in order, each followed by the windows it holds; a wall's
// doors after its windows and a door's windows after the door; basements
// as blocks of their own; nothing at all without rooms.
TEST_F(Page2, RoomDetails) {
    EXPECT_EQ(page2::location_text('C', 7), "C7 ");
    EXPECT_EQ(page2::location_text('M', 12), "M12");
    EXPECT_EQ(page2::location_text('D', 3), "D3 ");

    DEVICE.RPTFLAG(22) = 1;
    for (int i = 1; i <= 24; ++i) BSMT96.IFNDATN(i, 1) = 0;
    BSMT96.IFNDATN(2, 1) = 2;
    BSMT96C.FNDLABEL(2, 1) = "Cellar";
    BSMT96.IFNDDET(2) = 0;
    for (int j = 1; j <= 3; ++j) BSMT96C.FNDDETCH(2, j) = "DetLine" + std::to_string(j) + "XYZ";
    ROOMDAT.NROOMS = 0;
    auto l = page2();
    EXPECT_TRUE(with(l, "ROOM DETAILS").empty());
    EXPECT_TRUE(with(l, "Cellar").empty());

    ROOMDAT.NROOMS = 1;
    ROOMDATC.ROOMNAME(1) = "Kitchen";
    ROOMDAT.IROOMFLAGS(1, 3) = 0;
    for (int c = 1; c <= 26; ++c) ROOMDAT.INTRIES(1, c) = 0;
    ROOMDAT.INTRIES(1, 1) = 1;
    ROOMDATC.CAGNAME(1, 1, 1, 1) = "Ceiling1";
    ROOMDAT.INTRIES(1, 2) = 12;
    for (int j = 1; j <= 12; ++j) ROOMDATC.CAGNAME(1, 2, 1, j) = "Wall" + std::to_string(j);
    ROOMDAT.INTRIES(1, 3) = 3;
    for (int d = 1; d <= 3; ++d) {
        ROOMDATC.CAGNAME(1, 3, 1, d) = "Door" + std::to_string(d);
        ROOMDATC.CCMPLOC(1, 9, d) = "M1";
    }
    ROOMDATC.CCMPLOC(1, 9, 3) = "M12";
    ROOMDAT.INTRIES(1, 18) = 3;
    const char* wloc[] = {"C1", "D3", "M12"};
    for (int j = 1; j <= 3; ++j) {
        ROOMDATC.CWINDOWNAME(1, 1, 1, j) = "Window" + std::to_string(j);
        ROOMDATC.CCMPLOC(1, 1, j) = wloc[j - 1];
    }
    ROOMDAT.RELAREA(1, 2, 12) = 7.0f;
    ROOMDAT.RELANET(1, 2, 12) = 5.5f;
    l = page2();
    auto at = [&](const std::string& what) {
        for (std::size_t i = 0; i < l.size(); ++i)
            if (l[i].find(what) != std::string::npos) return int(i);
        return -1;
    };
    ASSERT_GE(at("ROOM DETAILS"), 0);
    const std::vector<std::string> order = {"Kitchen", "Ceiling1", "Window1", "Wall1 ", "Door1", "Door2",
                                            "Wall12", "Window3", "Door3", "Window2", "Room results"};
    for (std::size_t k = 1; k < order.size(); ++k)
        EXPECT_LT(at(order[k - 1]), at(order[k])) << order[k - 1] << " before " << order[k];
    EXPECT_EQ(with(l, "Window").size(), 3u);
    EXPECT_EQ(with(l, "Door").size(), 3u);
    const auto w12 = numbers(l[std::size_t(at("Wall12"))]);
    ASSERT_GE(w12.size(), 4u);
    EXPECT_NEAR(w12[2], 7.0, 1e-6);
    EXPECT_NEAR(w12[3], 5.5, 1e-6);
    // The basement block: three detail lines with their names cut to 10.
    EXPECT_EQ(with(l, "DetLine").size(), 3u);
    EXPECT_EQ(with(l, "DetLine3XY").size(), 1u);
    EXPECT_TRUE(with(l, "XYZ").empty());
    EXPECT_GT(at("DetLine1XY"), at("Room results"));
}

}  // namespace

namespace {

// The capacity check: more than 0.5 % below the design heat loss, a loss
// below 0.5 units counted as 0.5, a capacity of 0 never marked.
TEST(Page2Heating, UnderCapacity) {
    struct Case {
        float cap, loss_w, wfac;
        bool under;
    };
    const Case cases[] = {
        {0.0f, 1e6f, 0.001f, false},       // no capacity: never marked
        {-1.0f, 1e6f, 0.001f, false},      // nor a negative one
        {9.9f, 10000.0f, 0.001f, true},    // 10 / 9.9 - 1 = 1.01 %
        {9.96f, 10000.0f, 0.001f, false},  // 0.40 %
        {10.5f, 10000.0f, 0.001f, false},  // above the loss
        {0.49f, 100.0f, 0.001f, true},     // 0.1 kW counts as 0.5: 2.04 %
        {0.498f, 100.0f, 0.001f, false},   // 0.40 %
        {33900.0f, 10000.0f, 3.41214f, true},   // 34121.4 Btu/h: 0.65 %
        {34000.0f, 10000.0f, 3.41214f, false},  // 0.36 %
    };
    for (const Case& c : cases)
        EXPECT_EQ(page2::under_capacity(c.cap, c.loss_w, c.wfac), c.under) << c.cap << " " << c.loss_w;
}

// Gas and propane: item 2T - 2 + B of list 394; oil the same of list 395
// except type 6 (item 11 whatever the second choice); other fuels item T
// of the fuel's equipment list.
TEST_F(Page2, HeatingEquipmentItem) {
    struct Case {
        int fuel, type, second, list, item;
    };
    const Case cases[] = {
        {2, 3, 2, 394, 6}, {2, 3, 1, 394, 5}, {4, 1, 1, 394, 1}, {4, 5, 2, 394, 10},
        {3, 6, 1, 395, 11}, {3, 6, 2, 395, 11}, {3, 2, 2, 395, 4}, {3, 5, 0, 395, 9},
        {1, 2, 2, 81, 2}, {5, 7, 2, 84, 7}, {0, 3, 1, 81, 3},
    };
    for (const Case& c : cases) {
        const auto e = page2::heating_equipment(c.fuel, c.type, c.second);
        EXPECT_EQ(e.list, c.list) << c.fuel << "/" << c.type << "/" << c.second;
        EXPECT_EQ(e.item, c.item) << c.fuel << "/" << c.type << "/" << c.second;
    }
}

class Page2Heat : public Page2 {
protected:
    void SetUp() override {
        Page2::SetUp();
        DEVICE.RPTFLAG(11) = 1;
        auto& R = RAWDAT;
        RAWCHR.HTPUMP() = "N";
        R.SPDWSQ(1) = 2;
        R.RDI2 = 4;
        for (int k : {8, 9, 24, 25, 59, 62, 71, 85, 92, 104, 111, 122, 132, 133, 157}) R.GENDES(k) = 0;
        R.SHCAP = 12.0f;
        CALDAT.DSGNHL = 10000.0f;
        R.GENDAT(117) = 1.1f;
        R.SPDWEF(4) = 80.0f;
        R.AIM2R(7) = 0.0f;
        HEATPM.PLECON = 0.0f;
        HEATPM.FANMODE = 0;
        HEATPM.HPSOURCE = 0;
        HEATPM.HPCUTTYPE = 1;
        for (int i = 1; i <= 8; ++i) RAWCHR.HSEID0(i) = " ";
    }
    // The page with only its space-heating half switched on.
    std::vector<std::string> heating() { return page2(); }
    static std::string list_text(int list, int item) {
        rt::FText<64> t;
        t.blank();
        rt::int32 it = item;
        GETTGL(list, it, t);
        return t.trimmed();
    }
    static std::size_t index_of(const std::vector<std::string>& l, const std::string& what) {
        for (std::size_t i = 0; i < l.size(); ++i)
            if (l[i].find(what) != std::string::npos) return i;
        return l.size();
    }
};

TEST_F(Page2Heat, NothingWithoutItsSwitch) {
    DEVICE.RPTFLAG(11) = 0;
    RAWDAT.GENDES(8) = 2;
    const auto l = heating();
    EXPECT_TRUE(with(l, "SPACE HEATING").empty());
    EXPECT_TRUE(with(l, "OTHER FLUES").empty());
    EXPECT_TRUE(with(l, "heating").empty());
}

// A gas furnace: the heading, the system word "Primary", the equipment of
// list 394 and the capacity line with the program's sizing factor.
TEST_F(Page2Heat, GasFurnaceOrBoiler) {
    RAWDAT.RDI2 = 3;
    RAWDAT.GENDES(111) = 2;
    auto l = heating();
    EXPECT_EQ(with(l, "SPACE HEATING SYSTEM").size(), 1u);
    EXPECT_EQ(with(l, "Primary heating: Natural gas - Boiler with vent damper").size(), 1u);
    auto cap = with(l, "Output capacity:");
    ASSERT_EQ(cap.size(), 1u);
    EXPECT_EQ(cap[0].find("    Output capacity:      12.0 kW"), 0u) << cap[0];
    EXPECT_EQ(cap[0].find("below"), std::string::npos);  // 12 kW > 10 kW: no mark
    EXPECT_EQ(with(l, "sizing factor  1.10").size(), 1u);
    EXPECT_EQ(with(l, "Steady-state efficiency:   80.0 %").size(), 1u);
    EXPECT_TRUE(with(l, "Fan:").empty());  // fan mode 0
    EXPECT_TRUE(with(l, "Flue diameter").empty());

    RAWDAT.GENDES(111) = 1;
    l = heating();
    EXPECT_EQ(with(l, "Natural gas - Furnace with vent damper").size(), 1u);

    // Oil of type 6: item 11 of list 395 whatever the second choice.
    RAWDAT.SPDWSQ(1) = 3;
    RAWDAT.RDI2 = 6;
    for (int b : {1, 2}) {
        RAWDAT.GENDES(111) = b;
        l = heating();
        EXPECT_EQ(with(l, "Primary heating: Oil         - Oil space heater").size(), 1u) << b;
    }
}

// The under-capacity mark on the capacity line, and the comparison of the
// user's capacity with the required one.
TEST_F(Page2Heat, CapacityMarkAndUserCapacity) {
    RAWDAT.SHCAP = 9.9f;  // 10 kW required
    auto l = heating();
    auto cap = with(l, "Output capacity:");
    ASSERT_EQ(cap.size(), 1u);
    EXPECT_NE(cap[0].find("9.9 kW      ** below the design heat loss **"), std::string::npos) << cap[0];

    RAWDAT.SHCAP = 0.0f;
    l = heating();
    cap = with(l, "Output capacity:");
    ASSERT_EQ(cap.size(), 1u);
    EXPECT_EQ(cap[0].find("below"), std::string::npos);

    // User-specified: text 1056, then the warning when GENDAT(55) is more
    // than 0.5 % below GENDAT(56), which counts as 1 when at most 1.
    RAWDAT.SHCAP = 12.0f;
    RAWDAT.GENDES(71) = 1;
    struct Case {
        float g55, g56;
        std::vector<double> warn;  // the two capacities written, or none
    };
    const std::vector<Case> cases = {
        {9.0f, 10.0f, {9.0, 10.0}},  {9.96f, 10.0f, {}}, {0.99f, 0.5f, {0.99, 1.0}},
        {0.996f, 0.3f, {}},          {12.0f, 10.0f, {}},
    };
    for (const Case& c : cases) {
        RAWDAT.GENDAT(55) = c.g55;
        RAWDAT.GENDAT(56) = c.g56;
        l = heating();
        EXPECT_EQ(with(l, "Output capacity (specified):").size(), 1u);
        EXPECT_TRUE(with(l, "sizing factor").empty());
        const auto w = with(l, "Warning: the capacity");
        ASSERT_EQ(w.size(), c.warn.empty() ? 0u : 1u) << c.g55 << " " << c.g56;
        if (w.empty()) continue;
        const auto v = numbers(w[0]);
        ASSERT_EQ(v.size(), 2u) << w[0];
        EXPECT_NEAR(v[0], c.warn[0], 1e-6);
        EXPECT_NEAR(v[1], c.warn[1], 1e-6);
    }
}

// Imperial: the design heat loss in Btu/h (x 3.41214), the capacity
// written without decimals and the user's capacity line of its own text.
TEST_F(Page2Heat, ImperialCapacity) {
    METSET(0, 'I');
    RAWDAT.SHCAP = 33900.0f;  // 10000 W = 34121.4 Btu/h: 0.65 % short
    auto l = heating();
    auto cap = with(l, "Output capacity:");
    ASSERT_EQ(cap.size(), 1u);
    EXPECT_NE(cap[0].find("Output capacity:    33900. "), std::string::npos) << cap[0];
    EXPECT_NE(cap[0].find("below the design heat loss"), std::string::npos) << cap[0];
    RAWDAT.SHCAP = 34000.0f;  // 0.36 % short
    RAWDAT.GENDES(71) = 1;
    RAWDAT.GENDAT(55) = 30000.0f;
    RAWDAT.GENDAT(56) = 34000.0f;
    l = heating();
    cap = with(l, "Output capacity (specified):");
    ASSERT_EQ(cap.size(), 1u);
    EXPECT_EQ(cap[0].find("below"), std::string::npos) << cap[0];
    const auto w = with(l, "Warning: the capacity of    30000.");
    ASSERT_EQ(w.size(), 1u);
    EXPECT_NE(w[0].find("below the    34000."), std::string::npos) << w[0];
}

// Pilot light above 0.1, AFUE with the steady-state efficiency, fan modes
// 1 to 3 (the low-power fan with its own power), flue above 0.05.
TEST_F(Page2Heat, FurnaceDetailLines) {
    RAWDAT.GENDES(85) = 2;
    RAWDAT.GENDAT(67) = 92.5f;
    HEATPM.PLECON = 0.1f;
    RAWDAT.AIM2R(7) = 0.05f;
    HEATPM.QFFAN = 400.0f;
    RAWDAT.GENDAT(97) = 150.0f;
    HEATPM.FANMODE = 3;
    auto l = heating();
    EXPECT_TRUE(with(l, "Pilot light").empty());
    EXPECT_TRUE(with(l, "Flue diameter").empty());
    EXPECT_EQ(with(l, "AFUE:   92.5 %   steady-state efficiency:   80.0 %").size(), 1u);
    EXPECT_EQ(with(l, "Fan: Continuous, low-power fan   low-power fan   150.0 W   fan   400.0 W").size(), 1u);

    HEATPM.PLECON = 0.11f;
    RAWDAT.AIM2R(7) = 0.06f;
    HEATPM.FANMODE = 1;
    l = heating();
    EXPECT_EQ(with(l, "Pilot light:    0.11 MJ/d").size(), 1u);
    EXPECT_EQ(with(l, "Flue diameter:     0.1 mm").size(), 1u);
    EXPECT_EQ(with(l, "Fan: Automatic   power   400.0 W").size(), 1u);
}

// A heat pump with a furnace behind it: one heading, the heat pump named
// with the first fuel, the furnace as the secondary system.
TEST_F(Page2Heat, HeatPumpWithBackUpFurnace) {
    RAWCHR.HTPUMP() = "Y";
    HEATPM.HPcap = 8.5f;
    HEATPM.Cop = 3.2f;
    HEATPM.HPOFFW = 60.0f;
    HEATPM.HPCUTTYPE = 2;
    HEATPM.HPCUTT = -12.0f;
    RAWDAT.GENDES(59) = 2;  // monthly values, but an air source
    auto l = heating();
    EXPECT_EQ(with(l, "SPACE HEATING SYSTEM").size(), 1u);
    EXPECT_EQ(with(l, "Primary heating: Electricity - Air-source heat pump").size(), 1u);
    const std::string t = REPTCHC.TMARK.str();
    EXPECT_EQ(with(l, "Output capacity at   8.3" + t + ":      8.50 kW").size(), 1u);
    EXPECT_EQ(with(l, "COP at   8.3" + t + ":  3.20   crankcase heater    60.0 W").size(), 1u);
    EXPECT_EQ(with(l, "Cut-off: Restricted (cut-off temperature) at -12.0" + t).size(), 1u);
    EXPECT_TRUE(with(l, "Monthly source").empty());
    EXPECT_EQ(with(l, "Secondary heating: Natural gas - ").size(), 1u);
    EXPECT_TRUE(with(l, "Primary heating: Natural gas").empty());

    // Ground source with monthly values: January beside July.
    HEATPM.HPSOURCE = 2;
    RAWDAT.GENDES(92) = 2;
    RAWDAT.GENDAT(80) = 2.9f;
    for (int m = 1; m <= 12; ++m) RAWDAT.GENDAT(25 + m) = float(m);
    HEATPM.HPCUTTYPE = 3;
    l = heating();
    EXPECT_EQ(with(l, "Electricity - Ground-source heat pump").size(), 1u);
    EXPECT_EQ(with(l, "Seasonal performance factor (  8.3" + t + "):  2.90").size(), 1u);
    EXPECT_EQ(with(l, "Cut-off: Unrestricted").size(), 1u);
    EXPECT_EQ(with(l, "Monthly source temperatures").size(), 1u);
    const auto mar = with(l, REPTCHC.MONTH(3).str());
    ASSERT_EQ(mar.size(), 1u);
    EXPECT_NE(mar[0].find(REPTCHC.MONTH(9).str()), std::string::npos);
    EXPECT_EQ(numbers(mar[0]), (std::vector<double>{3, 9}));
}

// A gas-fired heat pump (even fuel, equipment type 6) is reported with the
// heat pump alone, whatever the heat-pump flag; fuel 0 counts as even.
TEST_F(Page2Heat, GasFiredHeatPump) {
    RAWDAT.RDI2 = 6;
    HEATPM.GAUCAP = 20.0f;
    HEATPM.GAUEFF = 1.25f;
    HEATPM.GAUELEC = 0.6f;
    HEATPM.QHPFAN = 250.0f;
    for (int fuel : {2, 4, 0}) {
        RAWDAT.SPDWSQ(1) = fuel;
        const auto l = heating();
        EXPECT_EQ(with(l, "SPACE HEATING SYSTEM").size(), 1u) << fuel;
        EXPECT_EQ(with(l, " - Gas-fired heat pump").size(), 1u) << fuel;
        EXPECT_EQ(with(l, "burner of the heat pump").size(), 1u) << fuel;
        EXPECT_EQ(with(l, "Gas mode: output at").size(), 1u) << fuel;
        // Fan mode 0 still writes the fan line.
        EXPECT_EQ(with(l, "Fan: None   power   250.0 W").size(), 1u) << fuel;
        EXPECT_TRUE(with(l, "Output capacity:").empty()) << fuel;
        EXPECT_EQ(with(l, "Primary heating: ").size(), 1u) << fuel;
    }
    RAWDAT.SPDWSQ(1) = 4;
    EXPECT_EQ(with(heating(), "Primary heating: Propane     - Gas-fired heat pump").size(), 1u);
    // An odd fuel with type 6 is a furnace again.
    RAWDAT.SPDWSQ(1) = 3;
    auto l = heating();
    EXPECT_TRUE(with(l, "Gas mode").empty());
    EXPECT_EQ(with(l, "Output capacity:").size(), 1u);
}

// A combination system writes its own heading, after a heat pump too, and
// its water-heating lines.
TEST_F(Page2Heat, CombinationSystem) {
    auto& R = RAWDAT;
    R.GENDES(132) = 2;
    R.GENDES(133) = 2;
    R.GENDAT(121) = 57.0f;
    R.RDI2 = 5;
    R.DHWDAT(11) = 0.82f;
    R.DHWDAT(9) = 0.1f;
    HEATPM.FANMODE = 2;
    HEATPM.QFFAN = 300.0f;
    R.GENDES(104) = 2;
    R.GENDES(122) = 1;
    RAWCHR.HTPUMP() = "Y";
    auto l = heating();
    EXPECT_EQ(with(l, "SPACE HEATING SYSTEM").size(), 1u);
    EXPECT_EQ(with(l, "COMBINATION SPACE AND WATER HEATING SYSTEM").size(), 1u);
    const auto c = with(l, "heating: Natural gas - Condensing tank water heater");
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].find(" Primary heating"), 0u);
    EXPECT_EQ(with(l, "Air handler fan: Continuous   high-efficiency motor: No ").size(), 1u);
    EXPECT_EQ(with(l, "Fan power (Default):   300.0 W").size(), 1u);
    EXPECT_EQ(with(l, "Water heater energy factor:  0.820").size(), 1u);
    EXPECT_TRUE(with(l, "Tank volume").empty());  // 0.1 L is no tank
    EXPECT_EQ(with(l, "Circulation pump: high-efficiency Yes   power (Default):    57.0 W").size(), 1u);
    // A blank line follows the system line and its manufacturer line.
    const std::size_t at = index_of(l, "Condensing tank water heater");
    ASSERT_LT(at + 2, l.size());
    EXPECT_NE(l[at + 1].find("Manufacturer"), std::string::npos);
    EXPECT_EQ(l[at + 2], " ");

    R.SPDWSQ(1) = 3;
    R.RDI2 = 2;
    R.DHWDAT(9) = 150.0f;
    R.NDHWTYP(7) = 2;
    HEATPM.FANMODE = 0;
    l = heating();
    EXPECT_EQ(with(l, "Oil         - Oil tank water heater, flame-retention head").size(), 1u);
    EXPECT_EQ(with(l, "Tank volume   150.0").size(), 1u);
    EXPECT_NE(with(l, "Tank volume")[0].find("Basement"), std::string::npos);
    EXPECT_TRUE(with(l, "fan").empty());
}

// Wood: the fuel name with the kind of wood in parentheses.
TEST_F(Page2Heat, WoodFiredSystem) {
    RAWDAT.SPDWSQ(1) = 5;
    RAWDAT.RDI2 = 1;
    RAWDAT.GENDES(157) = 2;
    const auto l = heating();
    EXPECT_EQ(with(l, "Primary heating: Wood  (" + list_text(50, 2) + ") - Advanced airtight wood stove").size(), 1u);
}

// Six-row table: rows with a positive share only; none gives text 1488
// alone.  Entry table: set 1 before set 2, a first choice below 2 hides an
// entry.  Other kinds: nothing.
TEST_F(Page2Heat, RadiantHeating) {
    auto& R = RAWDAT;
    for (int d = 1; d <= 2; ++d)
        for (int c = 1; c <= 10; ++c) {
            R.RADREL(d, 1, c) = 30.0f + float(c);
            R.RADREL(d, 2, c) = 0.0f;
            R.RADINT(d, 1, c) = 0;
            R.RADINT(d, 2, c) = 0;
        }
    R.GENDES(62) = 2;
    R.RADREL(1, 2, 3) = -5.0f;
    R.RADREL(1, 2, 7) = 50.0f;  // row 7 is never shown
    auto l = heating();
    EXPECT_EQ(with(l, "Radiant heating: none").size(), 1u);
    EXPECT_TRUE(with(l, "RADIANT HEATING").empty());

    R.RADREL(1, 2, 6) = 40.0f;
    R.RADREL(1, 2, 4) = 100.0f;
    l = heating();
    EXPECT_TRUE(with(l, "Radiant heating: none").empty());
    const std::size_t h = index_of(l, "RADIANT HEATING");
    ASSERT_LT(h + 3, l.size());
    EXPECT_EQ(l[h + 1].find(" Slab on grade"), 0u);
    EXPECT_EQ(numbers(l[h + 1]), (std::vector<double>{34, 100}));
    EXPECT_EQ(l[h + 2].find(" Basement floor"), 0u);
    EXPECT_EQ(numbers(l[h + 2]), (std::vector<double>{36, 40}));
    EXPECT_EQ(l[h + 3], " ");

    R.GENDES(62) = 3;
    l = heating();
    EXPECT_EQ(with(l, "Radiant heating: none").size(), 1u);
    R.RADINT(2, 1, 1) = 3;
    R.RADINT(2, 2, 1) = 7;
    R.RADREL(2, 2, 1) = 20.0f;
    R.RADINT(1, 1, 9) = 2;
    R.RADINT(1, 2, 9) = 4;
    R.RADINT(1, 1, 2) = 1;  // hidden
    l = heating();
    const std::size_t e = index_of(l, "RADIANT HEATING");
    ASSERT_LT(e + 3, l.size());
    EXPECT_EQ(l[e + 1].find(" In-floor"), 0u);
    EXPECT_EQ(numbers(l[e + 1]), (std::vector<double>{4, 39, 0}));
    EXPECT_EQ(l[e + 2].find(" Ceiling"), 0u);
    EXPECT_EQ(numbers(l[e + 2]), (std::vector<double>{7, 31, 20}));
    EXPECT_EQ(l[e + 3], " ");

    R.GENDES(62) = 1;
    l = heating();
    EXPECT_TRUE(with(l, "adiant").empty());
}

// Supplementary heaters: only a switch of 1 reports a system; a fuel
// outside list 96 reads as the first fuel with the electric equipment; a
// schedule of kind 7 as stored, of kind 8 times 0.24; pilot and flue lines
// only above 0.05 and 0.1.
TEST_F(Page2Heat, SupplementaryHeaters) {
    auto& R = RAWDAT;
    for (int i = 1; i <= 2; ++i) {
        for (int k = 1; k <= 8; ++k) R.SUPINT(i, k) = 1;
        for (int k = 1; k <= 5; ++k) R.SUPREL(i, k) = 0.0f;
        for (int m = 1; m <= 12; ++m) R.SCHEDULE(i + 3, m) = 100.0f;
    }
    R.GENDES(24) = 2;
    R.GENDES(25) = 1;
    R.SUPINT(2, 1) = 9;
    R.SUPINT(2, 2) = 3;
    R.SUPINT(2, 4) = 8;
    R.SCHEDULE(5, 4) = 50.0f;  // April
    R.SUPREL(2, 4) = 0.05f;
    R.SUPREL(2, 5) = 0.1f;
    auto l = heating();
    EXPECT_TRUE(with(l, "SUPPLEMENTARY HEATING SYSTEM 1").empty());
    EXPECT_EQ(with(l, "SUPPLEMENTARY HEATING SYSTEM 2: Electricity - Radiant panel").size(), 1u);
    EXPECT_EQ(with(l, "Use: Monthly hours of operation").size(), 1u);
    EXPECT_TRUE(with(l, "Pilot light").empty());
    EXPECT_TRUE(with(l, "Flue:").empty());
    EXPECT_EQ(with(l, "Monthly operation (hours per day)").size(), 1u);
    // Rows of four: Jan Apr Jul Oct / Feb May Aug Nov / Mar Jun Sep Dec.
    const auto jan = with(l, REPTCHC.MONTH(1).str());
    ASSERT_EQ(jan.size(), 1u);
    EXPECT_EQ(numbers(jan[0]), (std::vector<double>{24, 12, 24, 24}));
    for (int m : {4, 7, 10}) EXPECT_NE(jan[0].find(REPTCHC.MONTH(m).str()), std::string::npos) << m;

    R.GENDES(24) = 1;
    R.GENDES(25) = 0;
    R.SUPINT(1, 1) = 5;
    R.SUPINT(1, 2) = 5;
    R.SUPINT(1, 4) = 7;
    R.SUPINT(1, 7) = 2;
    R.SUPINT(1, 8) = 2;
    R.SUPREL(1, 1) = 60.0f;
    R.SUPREL(1, 2) = 8.0f;
    R.SUPREL(1, 3) = 75.0f;
    R.SUPREL(1, 4) = 0.06f;
    R.SUPREL(1, 5) = 150.0f;
    RAWCHR.SUPSTR(1, 1) = "Maker";
    l = heating();
    EXPECT_EQ(with(l, "SUPPLEMENTARY HEATING SYSTEM 1: Wood - Conventional wood stove").size(), 1u);
    EXPECT_TRUE(with(l, "SUPPLEMENTARY HEATING SYSTEM 2").empty());
    EXPECT_EQ(with(l, "Manufacturer: Maker").size(), 1u);
    EXPECT_EQ(with(l, "Heated floor area     60.0 m2    capacity      8.00 kW   efficiency   75.0 %").size(), 1u);
    EXPECT_EQ(with(l, "Pilot light:    0.06 MJ/d").size(), 1u);
    EXPECT_TRUE(with(l, "Pilot light:    0.06 MJ/d ").empty());  // the label's used length
    EXPECT_EQ(with(l, "Flue: Insulated metal chimney, Exterior   diameter   150.0 mm      ").size(), 1u);
    EXPECT_EQ(with(l, "Monthly share of the heating load (%)").size(), 1u);
    EXPECT_EQ(numbers(with(l, REPTCHC.MONTH(1).str())[0]), (std::vector<double>{100, 100, 100, 100}));

    // Kinds below 7 have no schedule.
    R.SUPINT(1, 4) = 6;
    l = heating();
    EXPECT_EQ(with(l, "Use: Heats its area alone").size(), 1u);
    EXPECT_TRUE(with(l, "Monthly").empty());
    EXPECT_TRUE(with(l, REPTCHC.MONTH(1).str()).empty());
}

// Further flues under their own numbers; none below kind 2.
TEST_F(Page2Heat, FurtherFlues) {
    auto& R = RAWDAT;
    R.AIM2R(8) = 200.0f;
    R.GENDAT(23) = 100.0f;
    struct Case {
        int a, b;
        std::vector<std::vector<double>> lines;  // number, diameter
    };
    const std::vector<Case> cases = {
        {2, 1, {{1, 200}}}, {1, 3, {{2, 100}}}, {4, 5, {{1, 200}, {2, 100}}}, {1, 0, {}}};
    for (const Case& c : cases) {
        R.GENDES(8) = c.a;
        R.GENDES(9) = c.b;
        const auto l = heating();
        EXPECT_EQ(with(l, "OTHER FLUES").size(), c.lines.empty() ? 0u : 1u) << c.a << c.b;
        const auto f = with(l, " Flue ");
        ASSERT_EQ(f.size(), c.lines.size()) << c.a << c.b;
        for (std::size_t i = 0; i < f.size(); ++i) EXPECT_EQ(numbers(f[i]), c.lines[i]) << f[i];
    }
    R.GENDES(8) = 1;
    R.GENDES(9) = 3;
    const auto l = heating();
    EXPECT_EQ(with(l, "Flue 2: Fireplace with doors").size(), 1u);
    EXPECT_NE(with(l, "OTHER FLUES")[0].find("Diameter (mm)"), std::string::npos);
}

// The air-leakage model lines of the flue shielding and the leakage
// fractions.
TEST_F(Page2, FlueShieldingAndLeakageFractions) {
    DEVICE.RPTFLAG(9) = 1;
    RAWDAT.AIM2DES(4) = 3;
    RAWDAT.AIM2R(4) = 0.3f;
    RAWDAT.AIM2R(5) = 0.5f;
    RAWDAT.AIM2R(6) = 0.2f;
    const auto l = page2();
    EXPECT_EQ(with(l, "Local shielding of the flue: Heavy local shielding").size(), 1u);
    EXPECT_EQ(with(l, "Leakage fractions: ceiling  0.30   walls  0.50   floors  0.20").size(), 1u);
}

}  // namespace
