// Reading periods of a meter, the joining of the stored meters across the
// years, and the readable meter file.
#include "test_common.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <vector>

#include "reconcile_fixture.h"

namespace {
namespace fs = std::filesystem;
using qor::int32;
using qor::real4;

// The tests fill the global tables through these helpers. analysis_meter() writes the RAW fields
// that RMRPT reduces to running amounts, while stored() writes one year's meters, which operation
// 804 of METCAL joins into those same RAW fields. The tables count from 1 and the vectors from 0,
// hence the + 1 in the loops.
class MeterTest : public rectest::ReconcileTest {
protected:
    // Meter s of the analysis with its readings (day, value) and kind.
    static void analysis_meter(int s, int kind, const std::vector<std::pair<int32, real4>>& r) {
        auto& W = qor::MCP001;
        W.RAWINT(s, 1) = int32(r.size());
        // Fuel, unit and kind sit in fields 3, 4 and 5 of RAWINT but in 2, 3 and 5 of AMSPECS and
        // MSPECS, so field numbers cannot be carried over from one table to the other.
        W.RAWINT(s, 3) = 2;
        W.RAWINT(s, 4) = 5;
        W.RAWINT(s, 5) = kind;
        qor::MCP002.RAWNAM(s) = "Gas";
        for (std::size_t k = 0; k < r.size(); ++k) {
            W.RAWDTE(s, int(k) + 1) = r[k].first;
            W.RAWRDG(s, int(k) + 1) = r[k].second;
        }
    }
    // Two calculated gas years (2014, 2015) on the bundled weather files,
    // their temperatures loaded (operation 803).
    void two_years() {
        auto& W = qor::MCP001;
        auto& N = qor::MCP002;
        W.RUNOPT(1) = 1;
        W.RUNOPT(7) = 2;
        for (int K = 1; K <= 2; ++K) {
            // Year, city name and weather file all follow from K: slot 1 is 2014 with
            // Ottawa2014.WTH, slot 2 is 2015. They have to change together, or a year would be
            // paired with the weather of another.
            W.AHIND(K, 1) = 2013 + K;
            W.AHIND(K, 9) = 2;
            W.RUNTYP(K) = -13;
            N.WCITY(K, 1) = K == 1 ? "Ottawa 2014" : "Ottawa 2015";
            N.WCITY(K, 2) = "Ontario";
            N.CTYFIL(K) = rt::to_stored_path((bundled() / "Reconcile" / ("Ottawa" + std::to_string(2013 + K) + ".WTH")).string());
        }
        int32 st = 0;
        qor::METCAL(803, st, 1);
        ASSERT_EQ(st, 0) << last_box();
    }
    // Stored meter j of year slot K.
    static void stored(int K, int j, const char* name, int unit, const std::vector<std::pair<int32, real4>>& r) {
        auto& W = qor::MCP001;
        W.AMSPECS(K, j, 1) = int32(r.size());
        // Fuel 2 and kind 1 (cumulative) are fixed here. A test that needs another fuel overwrites
        // this field after the call, as a call made later would set it back to 2.
        W.AMSPECS(K, j, 2) = 2;
        W.AMSPECS(K, j, 3) = unit;
        W.AMSPECS(K, j, 5) = 1;
        qor::MCP002.AMNAMES(K, j) = name;
        // At most 64 readings are written, whereas the count above takes the full size of the
        // list. A list of more than 64 would give a count larger than the data behind it.
        for (std::size_t k = 0; k < r.size() && k < 64; ++k) {
            W.AMDATE(K, j, int(k) + 1) = r[k].first;
            W.AMDATA(K, j, int(k) + 1) = r[k].second;
        }
    }
};

TEST_F(MeterTest, CumulativeMeterRepeatsAndRates) {
    boot_core();
    // Day 11 is given twice with the same value and counts once, so four readings become three.
    // The amounts run from the first reading: 1000 becomes 0, 1100 becomes 100 and 1250 becomes
    // 250.
    analysis_meter(1, 1, {{1, 1000}, {11, 1100}, {11, 1100}, {41, 1250}});
    // The second argument 1 has the listing written, which is read back below; with 0 no listing
    // file comes into being.
    qor::RMRPT(1, 1);
    auto& W = qor::MCP001;
    EXPECT_EQ(W.ANLINT(1), 3);
    EXPECT_EQ(W.ANLDTE(1, 1), 1);
    EXPECT_EQ(W.ANLDTE(1, 2), 11);
    EXPECT_EQ(W.ANLDTE(1, 3), 41);
    EXPECT_FLOAT_EQ(W.ANLRDG(1, 1), 0);
    EXPECT_FLOAT_EQ(W.ANLRDG(1, 2), 100);
    EXPECT_FLOAT_EQ(W.ANLRDG(1, 3), 250);
    const std::string doc = coretest::read_file(qor::listing_files().meter_doc);
    EXPECT_NE(doc.find("10.000"), std::string::npos) << doc;   // 100 over 10 days
    EXPECT_NE(doc.find(" 5.000"), std::string::npos) << doc;   // 150 over 30 days
    EXPECT_NE(doc.find("    40 days"), std::string::npos) << doc;
    EXPECT_NE(doc.find("6.248"), std::string::npos) << doc;    // 250 / (40 + 0.01)
}

TEST_F(MeterTest, RollOverAndAmountsOfThePeriodAhead) {
    boot_core();
    // From 9950 to 30 the four-digit index passes 10 000: 10 000 - 9950 + 30 = 80.
    analysis_meter(1, 1, {{1, 9950}, {31, 30}});
    // The same numbers under kinds 2 and 3 add up differently. Kind 2 counts each amount for the
    // days after its reading: 50, then 50 + 60 = 110, and the last 70 enters no sum. Kind 3 counts
    // it for the days before: 60, then 60 + 70 = 130, and the first 50 enters none.
    analysis_meter(2, 2, {{1, 50}, {31, 60}, {61, 70}});
    analysis_meter(3, 3, {{1, 50}, {31, 60}, {61, 70}});
    for (int s = 1; s <= 3; ++s) qor::RMRPT(s, 0);
    auto& W = qor::MCP001;
    EXPECT_FLOAT_EQ(W.ANLRDG(1, 2), 80);   // rolled over at 10 000
    EXPECT_FLOAT_EQ(W.ANLRDG(2, 2), 50);   // the amount read with the reading before
    EXPECT_FLOAT_EQ(W.ANLRDG(2, 3), 110);
    EXPECT_FLOAT_EQ(W.ANLRDG(3, 2), 60);   // the amount of the period that ends here
    EXPECT_FLOAT_EQ(W.ANLRDG(3, 3), 130);
    EXPECT_TRUE(qor::listing_files().meter_doc.empty());  // switch 0 writes nothing
}

TEST_F(MeterTest, StoredMeterReportShowsTheStoredAmounts) {
    boot_core();
    // A kind-2 meter: the period lines show the stored amounts 60 and 70,
    // the accumulated column 50 and 110.
    auto& S = qor::METER01;
    // Three readings of fuel 2 in unit 5, kind 2. The unit gives the m3 and the kind the word
    // "Amount" in the heading checked below.
    S.MSPECS(1, 1) = 3;
    S.MSPECS(1, 2) = 2;
    S.MSPECS(1, 3) = 5;
    S.MSPECS(1, 5) = 2;
    const int32 days[] = {jd(2014, 1, 1), jd(2014, 1, 31), jd(2014, 3, 2)};
    const real4 amounts[] = {50, 60, 70};
    for (int k = 1; k <= 3; ++k) {
        S.MDATE(1, k) = days[k - 1];
        S.MDATA(1, k) = amounts[k - 1];
    }
    qor::METER02.MNAMES(1) = "Amounts";
    qor::METRPT(1);
    const std::string rpt = coretest::read_file(qor::listing_files().meter_rpt);
    EXPECT_NE(rpt.find("Amount, m3"), std::string::npos) << rpt;  // the heading of meters read as amounts
    // The two columns are one reading apart for kind 2: the line that shows 60 has only the first
    // 50 accumulated, and the line that shows 70 has 50 + 60 = 110.
    EXPECT_NE(rpt.find("        60.0        50.0"), std::string::npos) << rpt;
    EXPECT_NE(rpt.find("        70.0       110.0"), std::string::npos) << rpt;
    EXPECT_EQ(fs::path(qor::listing_files().meter_rpt).parent_path(), fs::path(userdir->path));
}

TEST_F(MeterTest, StoredMetersJoinAcrossTheYears) {
    boot_core();
    two_years();
    // Day c is the seam of the two years: the last reading of 2014 and the first of 2015. With the
    // same value, 1400, on both sides the meter can be carried on.
    const int32 a = jd(2014, 1, 10), b = jd(2014, 6, 10), c = jd(2014, 12, 20), d = jd(2015, 6, 1),
                e = jd(2015, 12, 1);
    stored(1, 1, "Gas", 5, {{a, 100}, {b, 900}, {c, 1400}});
    stored(2, 1, "Gas", 5, {{c, 1400}, {d, 2300}, {e, 2800}});
    stored(2, 2, "Gas", 3, {{c, 10}, {d, 20}});           // same name, another unit: a meter of its own
    stored(2, 3, "Other fuel", 5, {{c, 1}, {d, 2}});
    qor::MCP001.AMSPECS(2, 3, 2) = 1;                      // another fuel: ignored
    int32 st = 0;
    qor::METCAL(804, st, 0);
    ASSERT_EQ(st, 0) << last_box();
    auto& W = qor::MCP001;
    // The seam reading is held in both years but counts once, so 3 + 3 readings join to 5 and the
    // last of them falls on day e.
    EXPECT_EQ(W.RAWINT(1, 1), 3 + 3 - 1);
    EXPECT_EQ(W.RAWDTE(1, 5), e);
    EXPECT_EQ(W.RAWINT(2, 1), 2);
    EXPECT_EQ(W.RAWINT(2, 4), 3);
    // The third place stays empty because the meter of fuel 1 is left out, while the gas meter in
    // unit 3 took the second place.
    EXPECT_EQ(W.RAWINT(3, 1), 0);
    EXPECT_EQ(W.ANFLAG(2), 1);
    // Operation 804 does more than join: the analysed readings that RMRPT yields are also there
    // afterwards, one for each of the five joined readings.
    EXPECT_EQ(W.ANLINT(1), 5);
}

TEST_F(MeterTest, JoiningRefusals) {
    boot_core();
    two_years();
    const int32 a = jd(2014, 1, 10), c = jd(2014, 12, 20), d = jd(2015, 6, 1);
    // A later year that does not start at the meter's last reading.
    stored(1, 1, "Gas", 5, {{a, 100}, {c, 1400}});
    // Name, unit, fuel and date agree with the first year and only the value differs, 1401 against
    // 1400, so the refusal can come from nothing but the value at the seam.
    stored(2, 1, "Gas", 5, {{c, 1401}, {d, 2300}});
    int32 st = 0;
    qor::METCAL(804, st, 0);
    // On these refusals the status is the number of the operation itself, 804; the capacity case
    // further down returns 1484 instead.
    EXPECT_EQ(st, 804);
    EXPECT_TRUE(shown("does not start where")) << last_box();
    EXPECT_EQ(qor::MCP001.ANFLAG(2), 0);

    // A sixth meter of the fuel.
    for (int K = 1; K <= 2; ++K)
        for (int j = 1; j <= 5; ++j) qor::MCP001.AMSPECS(K, j, 1) = 0;
    const char* names[] = {"A", "B", "C", "D", "E"};
    // No single year holds more than five meters. Five names fill the places in the first year,
    // and "F" in the second matches none of them, so it would need a sixth.
    for (int j = 1; j <= 5; ++j) stored(1, j, names[j - 1], 5, {{a, 1}, {c, 2}});
    stored(2, 1, "F", 5, {{c, 1}, {d, 2}});
    qor::METCAL(804, st, 0);
    EXPECT_EQ(st, 804);
    EXPECT_TRUE(shown("More than five meters")) << last_box();

    // More than 64 readings: the capacity warning and 1484, no alert.
    for (int K = 1; K <= 2; ++K)
        for (int j = 1; j <= 5; ++j) qor::MCP001.AMSPECS(K, j, 1) = 0;
    std::vector<std::pair<int32, real4>> many;
    for (int k = 0; k < 64; ++k) many.push_back({a + k, real4(k)});
    stored(1, 1, "Gas", 5, many);
    // Only the count is raised to 65; the data stay at the 64 readings that stored() wrote. The
    // refusal therefore rests on the count alone.
    qor::MCP001.AMSPECS(1, 1, 1) = 65;
    // Counting the boxes beforehand proves that exactly one is added, so a second message on top
    // of the capacity warning would fail the test.
    const int before = boxes();
    qor::METCAL(804, st, 0);
    EXPECT_EQ(st, 1484);
    ASSERT_EQ(boxes(), before + 1);
    EXPECT_EQ(last_box(), "TolkRec ran out of capacity @64 readings - Call the HOTLINE for a program update "
                          "October 17, 2000");
}

TEST_F(MeterTest, MeterFileReadAndRefused) {
    boot_core();
    // The first meter's lines end in LF and the second's in CR LF, and both have to read alike.
    // The text also covers a # line and a meter name with a space in it.
    const std::string good =
        "# two meters\n"
        "meter Gas meter\nfuel 2\nunit 5\nkind 1\n2014-01-06 48213\n2014-02-27 49008.5\n"
        "meter Tank\r\nfuel 3\r\nunit 6\r\nkind 2\r\n2014-01-01 900\r\n2014-03-01 850\r\n";
    std::string why;
    ASSERT_TRUE(qor::read_meter_file(good, why)) << why;
    EXPECT_EQ(qor::METER01.MSPECS(1, 1), 2);
    EXPECT_EQ(qor::METER01.MSPECS(1, 3), 5);
    EXPECT_EQ(qor::METER01.MDATE(1, 1), jd(2014, 1, 6));
    EXPECT_FLOAT_EQ(qor::METER01.MDATA(1, 2), 49008.5f);
    EXPECT_EQ(qor::METER01.MSPECS(2, 5), 2);
    EXPECT_EQ(qor::METER02.MNAMES(2).trimmed(), "Tank");

    std::string six;
    for (int m = 1; m <= 6; ++m) six += "meter M" + std::to_string(m) + "\nfuel 2\nunit 5\nkind 1\n2014-01-01 1\n2014-02-01 2\n";
    std::string big = "meter Big\nfuel 2\nunit 5\nkind 1\n";
    for (int k = 0; k < 65; ++k) big += "2014-01-01 " + std::to_string(k) + "\n";
    const std::string head = "meter A\nfuel 2\nunit 5\nkind 1\n";
    // Every refusal, whole, in the run's language: the file's keywords
    // (meter, fuel, unit, kind) as the file writes them.
    struct Case {
        std::string text, english, french;
    };
    const std::vector<Case> bad = {
        {six, "line 31: more than 5 meters (the analysis takes at most 5)",
         "ligne 31 : plus de 5 compteurs (l'analyse en prend au plus 5)"},
        {big, "line 69: more than 64 readings of one meter (the analysis takes at most 64)",
         "ligne 69 : plus de 64 relevés d'un compteur (l'analyse en prend au plus 64)"},
        {head + "2014-02-30 5\n2014-03-01 6\n", "line 5: no such date 2014-02-30", "ligne 5 : la date 2014-02-30 n'existe pas"},
        {"meter A\nfuel 2\nunit 12\n", "line 3: the unit is a code from 1 to 11",
         "ligne 3 : l'unité (« unit ») est un code de 1 à 11"},
        {"meter A\nfuel 6\n", "line 2: the fuel is a code from 1 to 5",
         "ligne 2 : le combustible (« fuel ») est un code de 1 à 5"},
        {"meter A\nfuel 2\nunit 5\nkind 4\n", "line 4: the kind is 1, 2 or 3", "ligne 4 : le genre (« kind ») est 1, 2 ou 3"},
        {head + "2014-02-01 5\n2014-01-01 6\n", "line 6: the readings are not in date order",
         "ligne 6 : les relevés ne sont pas dans l'ordre des dates"},
        {head + "2014-02-01 nan\n", "line 5: the value is not a number", "ligne 5 : la valeur n'est pas un nombre"},
        {head + "2014-02-01\n", "line 5: a reading without a value", "ligne 5 : un relevé sans valeur"},
        {head + "2014-02-01 -5\n", "line 5: the reading -5 is below 0", "ligne 5 : le relevé -5 est inférieur à 0"},
        {head + "reading 5\n", "line 5: not a reading (YYYY-MM-DD VALUE) nor a keyword: \"reading\"",
         "ligne 5 : ni un relevé (AAAA-MM-JJ VALEUR) ni un mot clé : « reading »"},
        {"meter A\nfuel 2\nunit 5\n2014-02-01 1\n", "line 4: the meter's \"kind\" line must come before its readings",
         "ligne 4 : la ligne « kind » du compteur doit précéder ses relevés"},
        {head + "2014-02-01 1\nfuel 3\n", "line 6: \"fuel\" after the readings of the meter",
         "ligne 6 : « fuel » après les relevés du compteur"},
        {"2014-02-01 1\n", "line 1: \"2014-02-01\" before the first \"meter\" line",
         "ligne 1 : « 2014-02-01 » avant la première ligne « meter »"},
        {"meter A\nmeter B\n", "line 2: meter 1 has no \"fuel\" line", "ligne 2 : le compteur 1 n'a pas de ligne « fuel »"},
        {head + "2014-02-01 1\n", "line 6: meter 1 needs at least two readings",
         "ligne 6 : le compteur 1 demande au moins deux relevés"},
        {"meter\n", "line 1: a meter needs a name", "ligne 1 : un compteur demande un nom"},
        {"meter " + std::string(31, 'x') + "\n", "line 1: a meter name of more than 30 characters",
         "ligne 1 : un nom de compteur de plus de 30 caractères"},
        {std::string("meter A\nfu\0l 2\n", 15), "line 2: a NUL byte", "ligne 2 : un octet nul"},
        {"", "no meter in the file", "aucun compteur dans le fichier"},
    };
    // The note of a reading taken as the meter rolling over.
    const std::string roll = head + "2014-01-06 500\n2014-01-07 480\n";
    // The snapshot holds the two meters of the accepted file, so a refused file that had stored
    // even part of its readings would show up in the byte comparison.
    const qor::METER01_t before = qor::METER01;
    for (const bool french : {false, true}) {
        // IODFLT(6) selects the language and PREFER() puts it into effect, so the call has to
        // follow each change.
        qor::DEVICE.IODFLT(6) = french ? 1 : 0;
        qor::PREFER();
        for (const Case& c : bad) {
            why.clear();
            EXPECT_FALSE(qor::read_meter_file(c.text, why)) << c.english;
            EXPECT_EQ(why, french ? c.french : c.english);
        }
        EXPECT_EQ(std::memcmp(&before, &qor::METER01, sizeof before), 0);  // nothing kept of a refused file
        std::vector<std::string> notes;
        ASSERT_TRUE(qor::read_meter_file(roll, why, &notes)) << why;
        // Comparing whole vectors also proves that there is just this one note.
        EXPECT_EQ(notes, std::vector<std::string>{
                             french ? "ligne 6 : le relevé 480 est inférieur au précédent (500) : compté comme un "
                                      "compteur repassé par zéro après 999"
                                    : "line 6: the reading 480 is below the one before (500): taken as the meter "
                                      "rolling over past 999"});
        // The roll-over file was accepted and replaced the meters; without this the second pass
        // would compare with a snapshot that no longer applies.
        qor::METER01 = before;
    }
    // The language is global state, so it is set back to English.
    qor::DEVICE.IODFLT(6) = 0;
    qor::PREFER();
}
}  // namespace
