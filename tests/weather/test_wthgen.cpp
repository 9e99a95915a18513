// The weather generator: reading climate statistics files, the
// psychrometric and statistical derivations, and the file layouts.
#include "test_common.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "station_data.h"
#include "stat_file.h"

using namespace wthgen;

namespace {

// The label goes in with its blanks untouched, since some rows of the fixture pad it on the left
// or right. The tab after the values leaves an empty column behind the twelfth month, which a
// reader must not count as a value.
std::string row(const char* label, const char* values) {
    return std::string(" \t") + label + "\t" + values + "\t\r\n";
}

// A small statistics file in the current layout (design conditions by
// position), CRLF line ends as some of the real files have.
std::string fixture() {
    std::string t;
    t += " -EnergyPlus Weather Converter Version 2017.17.06\r\n";
    t += " Location -- Testville ON CAN  \r\n";
    // The bytes C2 B0 are the degree sign in UTF-8. West is written as a letter, so the sign of
    // the longitude has to come from that letter.
    t += "      {N 45\xC2\xB0 19.02'} {W 75\xC2\xB0 40.02'} {GMT -5.0 Hours}\r\n";
    t += " Elevation --   115 m above sea level\r\n";
    t += " Standard Pressure at Elevation --  99952 Pa\r\n";
    t += "    \tDesignStat\tColdest Month\tHeating DB\t\tHumidification DP/MC\r\n";
    t += "    \tUnits\t{}\t{C}\t{C}\t{C}\r\n";
    // Month, then -24.2 and -21.3, which the first test expects as heating_db996 and
    // heating_db990. The heading above has no name for each value, so only the position tells them
    // apart.
    t += "    \tHeating\t1\t-24.2\t-21.3\t-30.8\t0.2\r\n\r\n";
    t += "    \tDesignStat\tHottest Month\tHottest Month DB Range\tCooling DB/MCWB\r\n";
    // After the month and the daily range come dry-bulb and wet-bulb pairs: 30.6 with 21.8 is the
    // 004 pair, 29 with 20.8 the 010 pair.
    t += "    \tCooling\t7\t10.1\t30.6\t21.8\t29\t20.8\t27.4\t20\t23.3\t28.4\r\n\r\n";
    t += " - Monthly Drybulb and Wetbulb Daily Ranges [deltaC]\r\n";
    t += row("                 Drybulb", "8.1\t8.7\t8.7\t9.8\t10.7\t10.2\t10.1\t10.2\t10.1\t8.5\t7.3\t7");
    t += " - Monthly Statistics for Dry Bulb temperatures [C]\r\n";
    t += row("Maximum ", "9.0\t6.5\t23.6\t29.9\t29.5\t32.8\t31.8\t32.0\t29.2\t24.7\t14.2\t17.6");
    // Some figures carry trailing blanks before the tab, so the number has to be read with its
    // padding.
    t += row("Daily Avg", "-10.5\t-8.4 \t-0.5 \t6.4  \t14.3 \t19.3 \t20.7 \t20.2 \t14.8 \t8.5  \t1.7  \t-4.5 ");
    // A decoy: the title is nearly that of the dry-bulb section and its row has the same label. A
    // reader that matches titles loosely could pick up 1 where -10.5 is expected for January.
    t += " - Monthly Statistics for Extreme Dry Bulb temperatures [C]\r\n";
    t += row("Daily Avg", "1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1");
    t += " - Monthly Statistics for Dew Point temperatures [C]\r\n";
    t += row("Daily Avg", "-13.6\t-11.5\t-6.4\t-0.5\t6.9\t12.6\t14.3\t15.7\t10.4\t4.4\t-2.2\t-6.9");
    t += " - Monthly Statistics for Wind Speed [m/s]\r\n";
    t += row("Daily Avg", "3.9\t4.6\t3.9\t4.1\t3.9\t3.8\t2.8\t3.1\t3.4\t3.6\t3.6\t4.5");
    // Three quantities share this section and the direct row stands first, so rows must be chosen
    // by label. Empty lines stand between them, so an empty line cannot be taken as the end of the
    // section.
    t += " - Monthly Statistics for Solar Radiation  (Direct Normal, Diffuse, Global Horizontal) [Wh/m2]\r\n";
    t += row("Direct Avg ", "2499\t3761\t3872\t5016\t4903\t5012\t5578\t4941\t4258\t2962\t2072\t1581");
    t += "\r\n";
    t += row("Diffuse Avg", "817\t1195\t1902\t2269\t2477\t2474\t2159\t2044\t1539\t1135\t753\t668");
    t += "\r\n";
    t += row("Global Avg ", "1565\t2614\t3686\t5099\t5752\t5931\t5971\t5210\t3898\t2475\t1463\t1099");
    t += " - Monthly Calculated \"undisturbed\" Ground Temperatures** [C]\r\n";
    // The depths are out of order on purpose of the check below: 4.0 m stands between 0.5 m and
    // 2.0 m, so taking the first or the last row gives the wrong one.
    t += row("   0.5 m  ", "-6.0\t-7.2\t-5.0\t-1.5\t7.6\t14.7\t19.5\t20.9\t18.4\t13.0\t5.6\t-1.2");
    t += row("   4.0 m  ", "2.5\t0.2\t-0.3\t0.4\t3.9\t7.6\t11.0\t13.4\t13.9\t12.6\t9.6\t6.0");
    t += row("   2.0 m  ", "-1.3\t-3.6\t-3.1\t-1.3\t4.9\t10.4\t14.8\t17.2\t16.7\t13.6\t8.5\t3.2");
    t += "   - **These ground temperatures should NOT BE USED\r\n";
    t += " - Heating/Cooling Degree Days/Hours calculated from this weather file.\r\n";
    // This must stay the last line of the fixture: the truncation test cuts the text before it and
    // relies on the degree-days being absent from every cut.
    t += "    - 4307 annual (wthr file) heating degree-days (18C baseline)\r\n";
    return t;
}

// Changes the first occurrence only. If the text is not found the test is marked as failed and the
// copy returned unchanged, so an edit of the fixture cannot silently turn a case into a test of
// the intact file.
std::string replaced(std::string t, const std::string& from, const std::string& to) {
    const auto p = t.find(from);
    EXPECT_NE(p, std::string::npos) << from;
    if (p != std::string::npos) t.replace(p, from.size(), to);
    return t;
}

}  // namespace

TEST(StatFile, ReadsTheFiguresTheStationNeeds) {
    StatFile s;
    std::string error;
    ASSERT_TRUE(parse_stat(fixture(), s, error)) << error;
    // Minutes are sixtieths of a degree: 45 + 19.02 / 60 is about 45.317.
    EXPECT_NEAR(s.latitude, 45 + 19.02 / 60, 1e-9);
    EXPECT_NEAR(s.longitude, -(75 + 40.02 / 60), 1e-9);
    EXPECT_EQ(s.elevation, 115);
    EXPECT_EQ(s.pressure, 99952);
    EXPECT_EQ(s.heating_db996, -24.2);
    EXPECT_EQ(s.heating_db990, -21.3);
    EXPECT_EQ(s.cooling_db004, 30.6);
    EXPECT_EQ(s.cooling_wb004, 21.8);
    EXPECT_EQ(s.cooling_db010, 29);
    EXPECT_EQ(s.cooling_wb010, 20.8);
    EXPECT_EQ(s.dry_bulb[0], -10.5);  // the "Daily Avg" row, not "Maximum"
    EXPECT_EQ(s.dry_bulb[11], -4.5);
    EXPECT_EQ(s.dew_point[11], -6.9);
    EXPECT_EQ(s.wind[1], 4.6);
    EXPECT_EQ(s.global[6], 5971);
    EXPECT_EQ(s.diffuse[6], 2159);
    EXPECT_EQ(s.daily_range[11], 7);
    EXPECT_EQ(s.deep_ground_depth, 4.0);  // the deepest row wherever it stands
    EXPECT_EQ(s.deep_ground[8], 13.9);
    EXPECT_EQ(s.hdd18, 4307);
}

// Older files name the design columns; the names decide, and southern
// latitudes are negative.
TEST(StatFile, NamedDesignColumnsAndSouthernLatitude) {
    std::string t = fixture();
    t = replaced(t, "{N 45\xC2\xB0 19.02'}", "{S 33\xB0 56'}");
    // Only the headings change here; the data rows keep their numbers. The names are in the
    // opposite order to the positional layout, so -24.2 now belongs to DB990 and -21.3 to DB996. A
    // reader that went by position would return them swapped.
    t = replaced(t, "    \tDesignStat\tColdest Month\tHeating DB\t\tHumidification DP/MC\r\n",
                 "    \tDesign Stat\tColdestMonth\tDB990\tDB996\r\n");
    t = replaced(t, "    \tDesignStat\tHottest Month\tHottest Month DB Range\tCooling DB/MCWB\r\n",
                 "    \tDesign Stat\tHottestMonth\tDBR\tDB010\tWB_DB010\tDB004\tWB_DB004\tDB020\tWB_DB020\r\n");
    StatFile s;
    std::string error;
    ASSERT_TRUE(parse_stat(t, s, error)) << error;
    // The sign covers the minutes as well: -(33 + 56 / 60) is about -33.933, not -33 + 0.933.
    EXPECT_NEAR(s.latitude, -(33 + 56.0 / 60), 1e-9);
    EXPECT_EQ(s.heating_db996, -21.3);
    EXPECT_EQ(s.heating_db990, -24.2);
    EXPECT_EQ(s.cooling_db010, 30.6);
    EXPECT_EQ(s.cooling_wb010, 21.8);
    EXPECT_EQ(s.cooling_db004, 29);
}

TEST(StatFile, MissingOrBadItemsAreReportedByName) {
    // Each case spoils one item of an otherwise whole file, and the error must contain the given
    // words. A value can be present and still be refused, as with 9 Pa. Months are counted from 1
    // in messages, so an x in the second column is month 2. The shortened cooling row still has
    // its first pair, so the first name missed is DB010.
    const struct {
        std::string from, to, says;
    } cases[] = {
        {" Location --", " Place --", "Location"},
        {"{N 45", "{45", "latitude"},
        {" Elevation --", " Height --", "elevation"},
        {"99952 Pa", "9 Pa", "pressure"},
        {"\tHeating\t1\t-24.2", "\tHeatin\t1\t-24.2", "heating design"},
        {"\tCooling\t7\t10.1\t30.6\t21.8\t29\t20.8\t27.4\t20\t23.3\t28.4", "\tCooling\t7\t10.1\t30.6\t21.8",
         "DB010"},
        {"Monthly Statistics for Wind Speed", "Monthly Wind", "Wind Speed"},
        {"-13.6\t-11.5\t-6.4", "-13.6\tx\t-6.4", "month 2"},
        {"2.5\t0.2\t-0.3\t0.4\t3.9\t7.6\t11.0\t13.4\t13.9\t12.6\t9.6\t6.0", "2.5\t0.2", "fewer than 12"},
        {"Ground Temperatures", "Ground", "ground"},
        {"annual (wthr file) heating", "annual heating", "degree-days"},
    };
    for (const auto& c : cases) {
        StatFile s;
        std::string error;
        EXPECT_FALSE(parse_stat(replaced(fixture(), c.from, c.to), s, error)) << c.from;
        EXPECT_NE(error.find(c.says), std::string::npos) << "error \"" << error << "\" for " << c.from;
    }
    // Cut anywhere before its last line: never accepted, never a crash.
    const std::string full = fixture();
    // Steps of 7 bytes make the cuts fall inside numbers, labels and line ends as well as between
    // lines, starting with the empty text.
    for (std::size_t n = 0; n < full.find("    - 4307"); n += 7) {
        StatFile s;
        std::string error;
        EXPECT_FALSE(parse_stat(full.substr(0, n), s, error)) << n;
    }
    StatFile s;
    std::string error;
    EXPECT_FALSE(read_stat_file("/nonexistent/folder/file.stat", s, error));
    EXPECT_NE(error.find("cannot open"), std::string::npos);
}

TEST(Psychrometrics, HandbookValues) {
    // Saturation pressures of the handbook's table: 20 C over water
    // 2.3389 kPa, -20 C over ice 0.10326 kPa, 0.01 C 0.6117 kPa.
    EXPECT_NEAR(saturation_pressure(20, false), 2338.9, 2.0);
    // The second argument selects saturation over ice instead of over water.
    EXPECT_NEAR(saturation_pressure(-20, true), 103.26, 0.2);
    EXPECT_NEAR(saturation_pressure(0.01, false), 611.7, 0.5);
    EXPECT_NEAR(saturation_pressure(40, false), 7384.9, 5.0);
    // Wet bulbs at sea level from temperature and relative humidity: the
    // chart value 13.8 C at 20 C and 50 %, and Stull's (2011) empirical fit
    // within its stated accuracy of about 1 K.
    auto dew_point = [](double t, double rh) {
        // Inverts the saturation curve by bisection: the vapour pressure is rh percent of
        // saturation at t, and the dew point is where saturation equals it. This needs a curve
        // that rises with temperature and a dew point between -50 C and t. At 20 C and 50 % the
        // target is about 1169 Pa.
        const double pw = rh / 100 * saturation_pressure(t, false);
        double lo = -50, hi = t;
        // The conditional picks which bound is moved to the midpoint: lo while the pressure there
        // is below pw, otherwise hi. A hundred halvings narrow the range to the limits of a
        // double.
        for (int i = 0; i < 100; ++i)
            (saturation_pressure(0.5 * (lo + hi), false) < pw ? lo : hi) = 0.5 * (lo + hi);
        return lo;
    };
    EXPECT_NEAR(wet_bulb(20, dew_point(20, 50), 101325), 13.8, 0.1);
    const struct {
        double t, rh, wb;
    } stull[] = {{20, 50, 13.70}, {30, 60, 24.00}, {35, 30, 22.14}, {10, 80, 7.93}};
    for (const auto& c : stull)
        EXPECT_NEAR(wet_bulb(c.t, dew_point(c.t, c.rh), 101325), c.wb, 1.0) << c.t << " C, " << c.rh << " %";
    // Saturated air: the wet bulb is the dry bulb.
    EXPECT_NEAR(wet_bulb(15, 15, 101325), 15.0, 1e-6);
    // Below freezing the wet bulb lies between dew point and dry bulb.
    const double wb = wet_bulb(-10.5, -13.6, 99952);
    // The inputs are the fixture's January dry bulb, dew point and pressure; the station record
    // test uses the same three.
    EXPECT_GT(wb, -13.6);
    EXPECT_LT(wb, -10.5);
    // Lower pressure (altitude) lowers the wet bulb of the same air.
    EXPECT_LT(wet_bulb(25, 10, 88000), wet_bulb(25, 10, 101325));
}

TEST(DailySpread, ErbsCorrelation) {
    Months flat;
    flat.fill(10);  // no annual swing: 1.45 - 0.029 * 10
    for (double v : erbs_daily_sd(flat)) EXPECT_NEAR(v, 1.16, 1e-12);
    Months swing{};
    // Every month is 20 away from the mean of 10, so the deviation is exactly 20 when the squares
    // are divided by 12. Dividing by 11 would give about 20.9 and fail the checks below.
    for (int m = 0; m < 12; ++m) swing[m] = m < 6 ? -10 : 30;  // mean 10, sigma_yr 20
    const Months sd = erbs_daily_sd(swing);
    // The middle term is -0.029 times the month's own temperature: +0.29 at -10 C, and -0.87 at 30
    // C for December. The sums are 3.068 and 1.908.
    EXPECT_NEAR(sd[0], 1.45 + 0.29 + 0.0664 * 20, 1e-12);
    EXPECT_NEAR(sd[11], 1.45 - 0.87 + 0.0664 * 20, 1e-12);
    Months hot;
    // Without a swing the formula gives 1.45 - 1.305 = 0.145, which is below the floor of 0.2.
    hot.fill(45);
    for (double v : erbs_daily_sd(hot)) EXPECT_EQ(v, 0.2);  // the floor
}

TEST(Directory, NamesInTheDosCodePage) {
    std::string out, error;
    ASSERT_TRUE(to_dos("Montréal", out, error));
    // The literal is split because a hex escape takes in every hex digit that follows; without the
    // break the a of "al" would become part of it.
    EXPECT_EQ(out, "Montr\x82" "al");
    ASSERT_TRUE(to_dos("Nouvelle-Écosse", out, error));
    EXPECT_EQ(out, "Nouvelle-\x90" "cosse");
    ASSERT_TRUE(to_dos("àèêûâôëçîïùü", out, error));
    EXPECT_EQ(out, "\x85\x8A\x88\x96\x83\x93\x89\x87\x8C\x8B\x97\x81");
    EXPECT_FALSE(to_dos("Sept-Îles", out, error));  // not a letter the reader converts
    // This name has 21 characters, one above the limit of 20 that the message must mention.
    EXPECT_FALSE(to_dos("Twenty-one characters", out, error));
    EXPECT_NE(error.find("20"), std::string::npos);
}

TEST(Directory, Layout) {
    const std::vector<Region> regions = {{"Ontario", "Ontario"}, {"Quebec", "Québec"}};
    std::vector<Station> stations;
    // Sixteen stations alternate between regions 1 and 2. The region numbers are written fifteen
    // to a line, so the sixteenth shows the wrap onto a second line.
    for (int i = 0; i < 16; ++i) stations.push_back({"Ottawa", "Ottawa", 1 + i % 2, "ON", "x.stat"});
    std::string text, error;
    ASSERT_TRUE(directory_text(regions, stations, "WTH910.DAT", text, error)) << error;
    // Names fill 20 columns: Ontario has 7 letters, 12 blanks and the one written before the next
    // name, and Quebec has 6 letters and 14 blanks.
    const std::string pad12 = std::string(12, ' ');
    const std::string expected_start =
        "   16    2     WTH910.DAT\r\n"
        "Ontario" + pad12 + " Quebec" + std::string(14, ' ') + "\r\n"
        "    1    2    1    2    1    2    1    2    1    2    1    2    1    2    1\r\n"
        "    2\r\n";
    EXPECT_EQ(text.substr(0, expected_start.size()), expected_start);
    // The second form of the region names appears in a table of its own. The accented letter is
    // one byte there, so the padding stays at 14 blanks.
    EXPECT_NE(text.find("Ontario" + pad12 + " Qu\x82" "bec" + std::string(14, ' ') + "\r\n"), std::string::npos);
    // Limits: at most 63 regions (64 is the user's) and 256 stations.
    std::vector<Region> many(64, Region{"R", "R"});
    EXPECT_FALSE(directory_text(many, stations, "WTH910.DAT", text, error));
    // With only two regions given, a station in region 3 refers to none of them.
    stations[3].region = 3;
    EXPECT_FALSE(directory_text(regions, stations, "WTH910.DAT", text, error));
    // Puts a valid region back, so that the data file name is the only reason left for the next
    // refusal.
    stations[3].region = 1;
    EXPECT_FALSE(directory_text(regions, stations, "TOOLONGNAME.DAT", text, error));
}

// Each field of a station from the statistics, in the core's units and
// rounded to the decimals of the user weather file.
TEST(StationRecord, DerivedFromTheStatistics) {
    StatFile s;
    std::string error;
    ASSERT_TRUE(parse_stat(fixture(), s, error)) << error;
    const StationRecord r = derive_station(s);
    EXPECT_EQ(r.temp[0], -10.5f);
    // Metres per second times 3.6 is 14.04 km/h, rounded to one decimal.
    EXPECT_EQ(r.wind[0], 14.0f);        // 3.9 m/s
    // Wh times 0.0036 gives MJ: 5971 becomes 21.4956, and 817 in the next line becomes 2.9412,
    // kept to two decimals.
    EXPECT_EQ(r.global[6], 21.5f);      // 5971 Wh/m2
    EXPECT_EQ(r.difuse[0], 2.94f);      // 817 Wh/m2
    EXPECT_EQ(r.tmpamp[0], 8.1f);       // the mean daily range itself
    EXPECT_EQ(r.tmpamp[11], 7.0f);
    // The twelve means have a deviation of about 10.76, so the sum is 1.45 + 0.3045 + 0.7145 =
    // 2.469, rounded to 2.5.
    EXPECT_EQ(r.stdtmp[0], 2.5f);       // Erbs: 1.45 + 0.029 * 10.5 + 0.0664 * sigma_yr
    EXPECT_EQ(r.wbtemp[0], float(std::round(wet_bulb(-10.5, -13.6, 99952) * 10) / 10));
    EXPECT_EQ(r.dhdbt, -24.2f);
    // Cooling takes the 010 pair, 29 with 20.8, while heating above takes the 996 value.
    EXPECT_EQ(r.dcdbt, 29.0f);
    EXPECT_EQ(r.dcwbt, 20.8f);
    EXPECT_EQ(r.degday, 4307.0f);
    EXPECT_EQ(r.ctylat, 45.32f);
    // The twelve values add up to 80.8, and a twelfth of that is 6.733.
    EXPECT_EQ(r.dgt, 6.73f);            // mean of the 4.0 m row
    EXPECT_EQ(r.heating_db990, -21.3f);
    EXPECT_GT(r.soldat[0][0], r.soldat[4][0]);  // south wall above north in January
    EXPECT_GT(r.findex, 0.5f);
}

TEST(StationRecord, WordLayout) {
    StationRecord r;
    for (int m = 0; m < 12; ++m) {
        // All values are distinct across fields and months, so a swapped block, or orientation and
        // month exchanged, shows up as a wrong number.
        for (int j = 0; j < 5; ++j) r.soldat[j][m] = float(100 * (j + 1) + m);
        r.temp[m] = 1000 + m;
        r.wbtemp[m] = 2000 + m;
        r.wind[m] = 3000 + m;
        r.stdtmp[m] = 4000 + m;
        r.global[m] = 5000 + m;
        r.difuse[m] = 6000 + m;
        r.tmpamp[m] = 7000 + m;
    }
    r.dhdbt = -1, r.dgt = -2, r.degday = -3, r.ctylat = -4, r.dcdbt = -5, r.dcwbt = -6, r.findex = -7;
    const std::string b = record_bytes(r);
    // 152 words of 4 bytes: 5 orientations and 7 monthly series of 12 words each, 7 single values
    // and one closing word.
    ASSERT_EQ(b.size(), 608u);
    auto word = [&](int k) {
        const unsigned char* p = reinterpret_cast<const unsigned char*>(b.data()) + 4 * k;
        // Puts the word together from little-endian bytes, so the check does not depend on the
        // host's byte order. The top byte is widened to unsigned first, because shifting it as an
        // int could reach the sign bit.
        const std::uint32_t u = p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24;
        float f;
        std::memcpy(&f, &u, 4);
        return f;
    };
    EXPECT_EQ(word(0), 100);             // orientation 1, January
    EXPECT_EQ(word(12 * 1 + 3), 203);    // orientation 2, April
    EXPECT_EQ(word(12 * 4 + 11), 511);   // orientation 5, December
    const float first[7] = {1000, 2000, 3000, 4000, 5000, 6000, 7000};
    // The series follow the 60 wall words in blocks of 12; the first and last month of each block
    // pin down both its start and its direction.
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(word(60 + 12 * k), first[k]);
        EXPECT_EQ(word(71 + 12 * k), first[k] + 11);
    }
    // The single values were set to -1 to -7 in the order they must have in the record.
    for (int k = 0; k < 7; ++k) EXPECT_EQ(word(144 + k), -1.0f - k);
    // The closing word carries none of the values set above and is written as zero.
    EXPECT_EQ(word(151), 0.0f);
}
