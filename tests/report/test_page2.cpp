// Page 2 of the calculation report on hand-filled blocks: the natural air
// flows, the required ventilation by room and the balance of the flows.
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
    EXPECT_NEAR(numbers(with(l, "Heat recovered")[0])[0], 1000.0, 1e-6);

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
