// The home report table and its lines.
#include "rt/std_common.h"

#include "home_table.h"

#include <cmath>
#include <cstring>
#include <string>

#include "qor/blocks/all.h"
#include "qor/blocks/rating_figure.h"
#include "qor/blocks/unit_facts.h"
#include "qor/report.h"
#include "qor/services.h"
#include "rt/fmtio.h"
#include "rt/paths.h"

namespace qor {
namespace {

// The kilowatt-hours of one unit of the energy the core holds in the
// house's units: a megajoule, or a million Btu, which the house's
// conversion made of megajoules by the unit table's factor; that factor
// taken back gives the megajoules the calculation worked with, so that a
// house in feet exports the kilowatt-hours of its metric twin.
rt::real4 kwh_per_house_energy(bool metric) {
    // Kilowatt-hours in a megajoule, 1/3.6, since 3.6 MJ make one kWh.
    constexpr rt::real4 perMJ = 0.2777777f;
    // EXPECM and EXPIRV both take their factor from here, so the home table and the Sup file agree
    // on the energy of the same house. Where a house in feet holds X times the factor, dividing by
    // that factor gives X megajoules times 0.2777777 again.
    return metric ? perMJ : perMJ / rt::real4(unit_facts::to_imperial(6));
}

struct Column {
    const char* name;
    const char* code;
};
// The position in this list, counted from 1, is the column's number: IWANT holds it and the switch
// in EXPECM selects by it. Inserting or moving an entry therefore shifts the meaning of the cases
// after it. The letter of the code must also match the variable its case sets: cval for A, rval
// for F, ival for I.
const Column kColumns[85] = {
    {"AuditID", "A14"}, {"NumOfECMs", "I2"}, {"HouseFile", "A32"}, {"CTYNAM", "A20"}, {"Builder", "A15"},
    {"HouseType", "A30"}, {"NumStorey", "I1"}, {"WallConstr", "A64"}, {"YearBuilt", "A10"}, {"Volume", "F7.2"},
    {"Sarea", "F6.1"}, {"pHeatFuel", "A15"}, {"pHeatEqp", "A64"}, {"pDHWFuel", "A15"}, {"pDHWEqp", "A64"},
    {"DHWconsump", "F6.1"}, {"ClientN", "A30"}, {"Addr1", "A30"}, {"Addr2", "A30"}, {"LocName", "A20"},
    {"RegionName", "A20"}, {"PostalCode", "A7"}, {"Phone", "A14"}, {"DataInBy", "A20"}, {"AuditDate", "A10"},
    {"PV_Credit", "F8.1"}, {"WindCredit", "F8.1"}, {"AuditCR", "A30"}, {"AudCompany", "A30"},
    {"Archetype", "A30"}, {"CeilHL", "F8.1"}, {"MainWallHL", "F8.1"}, {"FloorsHL", "F8.1"},
    {"WindowHL", "F8.1"}, {"DoorHL", "F8.1"}, {"BasementHL", "F8.1"}, {"AirVentHL", "F8.1"},
    {"AnHeatEn", "F8.1"}, {"AnCoolEn", "F8.1"}, {"AnDHWEn", "F8.1"}, {"AnLiteEn", "F8.1"},
    {"AnApplEn", "F8.1"}, {"AnOtherEn", "F8.1"}, {"AnExteriorEn", "F8.1"}, {"ElectricEn", "F8.1"},
    {"ElectricCst", "F9.2"}, {"NatGasEn", "F8.1"}, {"NatGasCst", "F9.2"}, {"OilEn", "F8.1"},
    {"OilCst", "F9.2"}, {"PropaneEn", "F8.1"}, {"PropaneCst", "F9.2"}, {"WoodEn", "F8.1"},
    {"WoodCst", "F9.2"}, {"OrigSp+DHW", "F8.1"}, {"ECMSp+DHW", "F8.1"}, {"AstTarget", "F8.1"},
    {"NumOcc", "I4"}, {"DegDay", "F8.1"}, {"SHeff", "F8.3"}, {"DHWeff1", "F8.3"}, {"DHWeff2", "F8.3"},
    {"PgmMode", "I3"}, {"Application", "I3"}, {"CheersRate", "F8.1"}, {"CheersExtFlow", "F8.1"},
    {"ExtFloFlag", "I3"}, {"PrefName", "A30"}, {"PrefAddr", "A30"}, {"PrefProv", "A20"},
    {"PrefCity", "A20"}, {"PrefComp", "A32"}, {"PrefPostal", "A10"}, {"PrefTele", "A12"},
    {"PrefEmail", "A64"}, {"AIR50P", "F8.2"}, {"LEAKAR", "F8.1"}, {"pDHWEF", "F8.4"}, {"DESHTL", "F9.1"},
    {"ASF", "F8.4"}, {"BuilderName", "A32"}, {"DateConstruction", "A10"}, {"GreenHouseGas", "F8.0"},
    {"GreenHouseGas68", "F8.0"}, {"DepressExhaust", "F8.1"},
};

// A line is refused once it reaches this many characters, so the longest accepted line has 2037.
constexpr int kLimit = 2038;

// The one table of the process, filled on the first call and shared by every function here. Slots
// 86 to 96 stay blank, and a blank name is what ends the column scan of AINISTR.
HomeReportTable& table_storage() {
    static HomeReportTable t = [] {
        HomeReportTable x;
        for (int i = 1; i <= 96; ++i) x.NVARLIST(i).blank(), x.FMTS(i).blank();
        for (int i = 1; i <= 32; ++i) x.FMTSPC(i).blank();
        for (int i = 1; i <= 85; ++i) x.NVARLIST(i) = kColumns[i - 1].name, x.FMTS(i) = kColumns[i - 1].code;
        return x;
    }();
    return t;
}

// Strips NULs as well as blanks, because fixed-length texts may be filled up with either. Leading
// blanks stay, and a text of blanks alone becomes empty, which several callers then turn back into
// a single blank.
std::string rtrim(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
    return s;
}

// A text value inside its double quotes: a tab, CR or LF would split the
// line or the column for the line-by-line readers of the file and becomes a
// blank; a double quote is doubled, as a reader of quoted fields (RFC 4180)
// takes it back.
std::string tab_safe(std::string s) {
    // The result can be longer than the input, one character more for each double quote, so a
    // caller that limits the width must cut before calling this: cut afterwards, a doubled quote
    // could lose its second half.
    std::string r;
    for (char c : s) {
        if (c == '\t' || c == '\r' || c == '\n') c = ' ';
        r += c;
        if (c == '"') r += '"';
    }
    return r;
}

// Text of entry n of a numbered list, without its trailing blanks; it passes through a
// 64-character buffer.
std::string item(int list, int n) {
    rt::FText<64> t;
    rt::int32 it = n;
    GETTGL(list, it, t);
    return rtrim(t.str());
}

}  // namespace

HomeReportTable& home_table() { return table_storage(); }

// Puts the whole table back to its initial state, including the requested columns, the format
// pointers and the line under construction. AINISTR has to run again before EXPECM can format
// anything.
void reset_home_table() {
    auto& t = table_storage();
    t = HomeReportTable{};
    for (int i = 1; i <= 96; ++i) t.NVARLIST(i).blank(), t.FMTS(i).blank();
    for (int i = 1; i <= 32; ++i) t.FMTSPC(i).blank();
    for (int i = 1; i <= 85; ++i) t.NVARLIST(i) = kColumns[i - 1].name, t.FMTS(i) = kColumns[i - 1].code;
}

// Gathers the distinct format codes into a pool and points each scanned column at its entry, then
// works out the width and kind of each pool entry. EXPECM and TSVAL1 depend on both results, so
// this runs before them and after NumVar is set.
void AINISTR() {
    auto& t = home_table();
    // A repeated call must start from an empty pool: the second loop below wraps the pooled codes
    // in parentheses, and a wrapped code would no longer match the raw one in FMTS.
    t.NumFmp = 0;
    for (int i = 1; i <= std::min(t.NumVar + 1, 96); ++i) {
        // The first name that is blank or shorter than two characters marks the end of the list.
        if (t.NVARLIST(i).used() < 2 || t.NVARLIST(i).is_blank()) break;
        int found = 0;
        // Looks for the code among those pooled so far. The first eleven columns all have
        // different codes and take entries 1 to 11; column 12 (A15) then finds the code of column
        // 5 and shares entry 5.
        for (int j = 1; j <= t.NumFmp; ++j)
            if (t.FMTSPC(j).view().substr(0, 8) == t.FMTS(i).view()) found = j;
        if (found == 0) {
            // The pool holds 32 codes. The built-in columns need 22, so there is room for ten more
            // distinct ones.
            if (t.NumFmp >= 32) break;
            found = ++t.NumFmp;
            t.FMTSPC(found) = t.FMTS(i).view();
        }
        t.FMTPTR(i) = found;
    }
    // A separate pass, because the search above compares raw codes and this loop overwrites them
    // with the wrapped form.
    for (int j = 1; j <= t.NumFmp; ++j) {
        const std::string code = rtrim(std::string(t.FMTSPC(j).view().substr(0, 8)));
        const char letter = code.empty() ? ' ' : code[0];
        const std::string w = code.size() > 1 ? code.substr(1) : "";
        int width = 0, type = 0;
        if (letter == 'A' || letter == 'I') {
            // One or two digits are read: I1 gives 1 and A14 gives 14.
            width = std::atoi(w.substr(0, w.size() == 1 ? 1 : 2).c_str());
            type = letter == 'A' ? 1 : 3;
        } else if (letter == 'F') {
            // Reading the number and dropping its fraction leaves the field width: F8.1 gives 8.1
            // and then 8.
            width = int(std::atof(w.substr(0, 4).c_str()));
            type = 2;
        } else {
            WINMB("Ill FmtSpc Ini");
            BYEQOR(0);
        }
        // The kinds 1 text, 2 real and 3 integer are the itype values TSVAL1 branches on, so the
        // two must change together.
        t.FMTWID(j) = width;
        t.VTYPES(j) = type;
        t.FMTSPC(j) = letter == 'A' ? "(" + code + ",a1)" : "(" + code + ")";
    }
    t.ready = true;
}

// Builds the heading line in the same buffer that TSVAL1 appends the values to. The caller has to
// take it with home_line and set CsvLen back to 0 before EXPECM, or the values would follow the
// headings on one line.
void EXPNAM() {
    auto& t = home_table();
    std::string line;
    for (int i = 1; i <= t.NumVar; ++i) {
        const int j = t.IWANT(i);
        // A column number outside the table still gets a heading, a single blank, so that headings
        // and values stay equal in number.
        std::string name = j >= 1 && j <= 96 ? t.NVARLIST(j).trimmed() : std::string();
        if (name.empty()) name.assign(1, ' ');
        line += '"';
        line += name;
        line += "\"\t";
    }
    // The tab separates columns and does not end them, so the last one goes. With no columns
    // requested the line is empty and there is nothing to remove.
    if (!line.empty()) line.pop_back();
    t.CSVALS = line;
    t.CsvLen = rt::int32(line.size());
}

// Appends one value to the line; itype decides which of cval, rval and ival is used, and the other
// two are ignored.
void TSVAL1(const rt::int32& itype, std::string_view cval, const rt::real4& rval, const rt::int32& ival,
            const rt::int32& ifmt) {
    auto& t = home_table();
    if (t.CsvLen >= kLimit) return;  // the line is already refused
    // A format number outside the pool falls back to entry 1 instead of reading beyond the filled
    // entries.
    const int f = ifmt >= 1 && ifmt <= t.NumFmp ? ifmt : 1;
    const int w = t.FMTWID(f);
    std::string& s = t.CSVALS;
    // CsvLen, not the string's own size, says where the line ends. Setting CsvLen to 0 is thus
    // enough to begin a new line, and whatever text was left behind it is dropped here.
    s.resize(std::size_t(t.CsvLen));
    std::string local;
    if (itype == 1) {
        s += t.CsvLen > 0 ? "\t\"" : "\"";
        // Text is cut or padded to exactly the column's width, so "Oil" in an A15 column becomes
        // three letters and twelve blanks inside its quotes.
        std::string v(cval.substr(0, std::size_t(std::min<int>(w, int(cval.size())))));
        v.resize(std::size_t(w), ' ');
        // Quotes are doubled only after the cut, so a pair is never split; a field with quotes in
        // it can therefore exceed the width.
        local = tab_safe(v) + "\"";
    } else if (itype == 2 || itype == 3) {
        if (t.CsvLen > 0) s += "\t";
        const std::string fmt = rtrim(t.FMTSPC(f).str());
        local = itype == 2 ? rt::fwrite(fmt, {rval}) : rt::fwrite(fmt, {ival});
    } else {
        WINMB(" ill call to TSval1");
        BYEQOR(0);
        return;
    }
    // Trailing blanks go, but at least one character stays. A text field ends in its closing quote
    // and so keeps its padding.
    std::string cut = local;
    while (cut.size() > 1 && cut.back() == ' ') cut.pop_back();
    s += cut;
    t.CsvLen = rt::int32(s.size());
    // Tested after appending, so the value that crosses the limit is already in the line. CsvLen
    // then stays at or above the limit, and later calls return at the top without repeating the
    // message.
    if (t.CsvLen >= kLimit) {
        WINMB(" TSval1 String length exceeded" + rt::fwrite("(I6)", {kLimit}));
        BYEQOR(0);
    }
}

// Returns a copy, so the caller may keep it while the next line is built in the shared buffer.
std::string home_line() {
    const auto& t = home_table();
    return t.CSVALS.substr(0, std::size_t(std::max(0, t.CsvLen)));
}

// Appends one value per requested column, in the order of IWANT that EXPNAM uses for the headings.
// It does not clear the line first. The argument orig serves column 55 only, and mode and submode
// serve column 29 only.
void EXPECM(const rt::int32& mode, const rt::int32& submode, rt::real4 orig) {
    auto& t = home_table();
    auto& R = RAWDAT;
    auto& C = RAWCHR;
    auto& S = SUMMR1;
    const bool metric = C.IUNITS()[0] == 'M';
    const rt::real4 kwh = kwh_per_house_energy(metric);
    // These three live across the loop. A case that fails to set the one its column prints would
    // send out the value of an earlier column.
    std::string cval = " Undefined";
    rt::real4 rval = -1.0f;
    rt::int32 ival = -1;
    // The house file the user opened, not the run's copy of it.
    const std::string hfiln = house_copy_shown(FILNAM.HFILN.str());
    // Energy of fuel k over the 22 end-use entries, in the house's energy unit. Entries that are
    // zero, negative or negligibly small are left out.
    auto fuel_sum = [&](int k) {
        rt::real4 x = 0;
        for (int e = 1; e <= 22; ++e)
            if (S.FULSUM(e) > 0.00001f && S.JFUEL(e) == k) x += S.FULSUM(e);
        return x;
    };
    for (int i = 1; i <= t.NumVar; ++i) {
        const int j = t.IWANT(i);
        // Numbers outside the 85 known columns use format 5, which is the A15 of column 5.
        int ifmt = j >= 1 && j <= 85 ? t.FMTPTR(j) : 5;
        const int itype = t.VTYPES(ifmt);
        switch (j) {
            case 1:
                cval = C.FileID.is_blank() ? hfiln.substr(0, 32) : C.FileID.str();
                // The whole identifier (32 characters, as the house file's
                // name column): a cut identifier names another house.
                ifmt = t.FMTPTR(3);
                break;
            case 2: ival = 0; break;
            case 3: {
                std::string h = rtrim(hfiln);
                if (h.empty()) h.assign(1, ' ');
                const auto dot = h.rfind('.');
                // The extension is removed only when at least two characters stand before the dot:
                // "ab.hdf" becomes "ab", while "a.hdf" stays whole.
                if (dot != std::string::npos && dot + 1 >= 3) h = h.substr(0, dot);
                cval = h;
                break;
            }
            case 4: cval = C.CTYNAM.str(); break;
            case 5: cval = C.FileID.str(); break;
            case 6: cval = item(62, R.GENDES(1)); break;
            case 7: {
                int s = R.GENDES(2);
                if (s <= 0) s = 1;
                // Codes 1 and 2 give 1, 3 and 4 give 2, and 5 gives 3; codes above 5 give 2.
                ival = s > 5 ? 2 : (s - 1) / 2 + 1;
                break;
            }
            case 8: {
                int w = R.GENDES(3);
                if (w < 1 || w > 9) w = 1;
                cval = item(67, w);
                break;
            }
            case 9:
                // The column is text, so a year held as a number is written into a string first; a
                // code above 1 takes its wording from list 64 instead.
                cval = R.GENDES(6) > 1 ? item(64, R.GENDES(6)) : rt::fwrite("(I5)", {R.GENDES(7)});
                break;
            // A cubic metre is 35.31467 cubic feet: 10000 cubic feet are exported as 283.17.
            case 10: rval = metric ? R.HSEVOL : R.HSEVOL / 35.31467f; break;
            // The calculation keeps the envelope area in m2 whatever the
            // house's units.
            case 11: rval = CALDAT.Sarea; break;
            case 12: {
                const int f = R.SPDWSQ(1);
                cval = f >= 1 && f <= 5 ? fuel_source_field(f) : std::string(" ");
                break;
            }
            case 13: {
                const int f = R.SPDWSQ(1);
                // Each fuel has its own equipment list, so the fuel must be within 1 to 5 before
                // EQPTR is read with it.
                cval = f >= 1 && f <= 5 ? item(CONDAT.EQPTR(f), R.el_i2(48068 / 2)) : std::string(" ");
                break;
            }
            case 14:
            case 15: {
                // The position of the system in NDHWTYP: its type stands at s and its fuel two
                // places later, so s = 1 reads the type from 1 and the fuel from 3. An unset
                // position counts as 1.
                int s = R.SPDWSQ(3);
                if (s <= 0) s = 1;
                const bool none = R.SPDWSQ(2) <= 0;
                // A position whose fuel would lie beyond entry 8 gives fuel 0, which column 14
                // looks up as such and column 15 turns into a blank.
                const int fuel = s + 2 <= 8 ? R.NDHWTYP(s + 2) : 0;
                if (j == 14) {
                    cval = none ? std::string(" ") : item(171, fuel).substr(0, 16);
                } else if (none || fuel == 7) {
                    // No system at all and fuel 7 share one wording, numbered text 10150.
                    cval = rtrim(fill_numbered(10150, {})).substr(0, 30);
                } else if (fuel >= 1 && fuel <= 6 && s <= 8) {
                    cval = item(CONDAT.DHWPUL(fuel), R.NDHWTYP(s)).substr(0, 30);
                } else {
                    cval.assign(1, ' ');  // a hot-water fuel outside the lists
                }
                if (!cval.empty() && cval[0] == '\0') cval[0] = ' ';
                break;
            }
            case 16: {
                rt::real4 v = R.HOTWAT;
                // Imperial and US gallons differ, so the unit letter is looked at again: 50 US
                // gallons are 189.3 litres, 50 imperial ones 227.3.
                if (!metric) v *= C.IUNITS()[0] == 'I' ? 4.54609f : 3.785412f;
                rval = v;
                break;
            }
            case 17: cval = C.HSEID0(1).str(); break;
            case 18: cval = C.HSEID0(2).str(); break;
            case 19: cval = C.HSEID0(16).str(); break;
            case 20: cval = C.HSEID1(1).str(); break;
            case 21: cval = C.HSEID1(2).str(); break;
            case 22: cval = C.HSEID2(3).str(); break;
            case 23: cval = C.RCT1.str(); break;
            case 24: cval = C.HSEID0(15).str(); break;
            case 25:
                // Zero-filled fields of 2, 2 and 4 digits with two slashes make ten characters,
                // exactly the A10 of this column.
                cval = rt::fwrite("(I2.2,'/',I2.2,'/',I4.4)", {R.GENDES(67), R.GENDES(66), R.GENDES(65)});
                break;
            case 26: rval = R.GENDES(164) > 0 ? R.GENDAT(144) : R.GENDAT(131); break;
            case 27: rval = R.GENDAT(132); break;
            case 28: cval = " "; break;
            // The stored code counts from 0 and the list from 1, hence the added 1.
            case 29: cval = (mode == 2 && submode != 1) ? item(52, R.GENDES(165) + 1) : std::string(" "); break;
            case 30: {
                rt::real4 v = QEM001.QEMREL(22);
                if (QEM001.QEMOPT(6) == 1) v *= CONDAT.CVRT(2, 2);
                cval = rt::fwrite("(F10.1)", {v});
                break;
            }
            case 31: rval = CALDAT.QCOMP(1) * kwh; break;
            case 32: rval = CALDAT.QCOMP(2) * kwh; break;
            case 33: rval = CALDAT.QCOMP(4) * kwh; break;
            case 34: {
                rt::real4 x = 0;
                // Indexes 1 to 8 of each zone are the windows; index 9 is the doors, which the
                // next column sums by itself.
                for (int z = 1; z <= 3; ++z)
                    for (int o = 1; o <= 8; ++o) x += S.ZONSUM(z, o, 3);
                rval = x * kwh;
                break;
            }
            case 35: {
                rt::real4 x = 0;
                for (int z = 1; z <= 3; ++z) x += S.ZONSUM(z, 9, 3);
                rval = x * kwh;
                break;
            }
            case 36: {
                rt::real4 x = 0;
                for (int c = 5; c <= 17; ++c) x += CALDAT.QCOMP(c);
                rval = x * kwh;
                break;
            }
            case 37: rval = CALDAT.QCOMP(27) * kwh; break;
            // The fixed 3.6 applies in either unit system here and in columns 40, 55 and 57,
            // unlike kwh, which changes with the house's units.
            case 38: rval = S.SPCON / 3.6f; break;
            case 39: rval = S.FULCON(1, 2); break;
            case 40: rval = S.DWCON / 3.6f; break;
            // A daily figure made annual: 10 a day gives 3650.
            case 41: rval = R.GENDAT(12) * 365.0f; break;
            case 42: rval = R.GENDAT(13) * 365.0f; break;
            case 43: rval = R.GENDAT(14) * 365.0f; break;
            case 44: rval = R.EXTELC * 365.0f; break;
            // Fuel k has its energy in column 43 + 2k and its cost in column 44 + 2k, so fuel 3
            // takes columns 49 and 50.
            case 45: rval = fuel_sum(1) * kwh; break;
            case 47: rval = fuel_sum(2) * kwh; break;
            case 49: rval = fuel_sum(3) * kwh; break;
            case 51: rval = fuel_sum(4) * kwh; break;
            case 53: {
                const rt::real4 x = fuel_sum(5);
                WINMSG("WoodEn MJ=" + rt::fwrite("(F10.1)", {x}));
                // The fuel sums are in the house's energy unit (MJ, or
                // million Btu for a house in feet): wood takes the factor
                // to kWh of every other fuel, not MJ's alone.
                rval = x * kwh;
                break;
            }
            case 46: rval = FUELC01.FCOSTA(1); break;
            case 48: rval = FUELC01.FCOSTA(2); break;
            case 50: rval = FUELC01.FCOSTA(3); break;
            case 52: rval = FUELC01.FCOSTA(4); break;
            case 54: rval = FUELC01.FCOSTA(5); break;
            case 55: rval = orig / 3.6f; break;
            case 56: rval = 0.0f; break;
            case 57: rval = S.ASTTAR / 3.6f; break;
            case 58: ival = R.GENDES(32); break;
            case 59: rval = PARM.DEGDAY; break;
            case 60: rval = C.HTPUMP()[0] == 'Y' ? HEATPM.COPMON(13) : R.SPDWEF(1); break;
            case 61: rval = R.SPDWEF(2); break;
            case 62: rval = R.SPDWEF(3); break;
            case 63: ival = R.GENDES(87); break;
            case 64: ival = R.GENDES(86); break;
            case 65: rval = rating_figure::on_scale(R.GENDAT(78)); break;
            // The rating's added flow and the leakage area are held in the
            // house's units: the file's are L/s and cm2.
            case 66: rval = metric ? R.GENDAT(79) : R.GENDAT(79) * CONDAT.CVRT(1, 12); break;
            case 67: ival = R.GENDES(88); break;
            case 68: cval = CTLCHR.PREFNAME.trimmed(); break;
            case 69: cval = CTLCHR.PREFADDR.trimmed(); break;
            case 70: cval = CTLCHR.PREFPROV.trimmed(); break;
            case 71: cval = CTLCHR.PREFCITY.trimmed(); break;
            case 72: cval = CTLCHR.PREFCOMP.trimmed(); break;
            case 73: cval = CTLCHR.PREFPOSTAL.trimmed(); break;
            case 74: cval = CTLCHR.PREFTELE.trimmed(); break;
            case 75: cval = CTLCHR.PREFEMAIL.trimmed(); break;
            case 76: rval = R.AIR50P; break;
            case 77: rval = metric ? R.LEAKAR : R.LEAKAR * CONDAT.CVRT(1, 17); break;
            case 78: {
                int f = R.NDHWTYP(3);
                // The fuel is brought into range before NUMDHW is read with it. A type that the
                // fuel does not have also sets the fuel to 1. Fuel 1 with type 5 or higher then
                // exports 0, and every other combination exports DHWDAT(11).
                if (f < 1 || f > 6) f = 1;
                const int ty = R.NDHWTYP(1);
                if (ty < 1 || ty > CONDAT.NUMDHW(f)) f = 1;
                rval = (f > 1 || ty < 5) ? R.DHWDAT(11) : 0.0f;
                break;
            }
            case 79: rval = CALDAT.DSGNHL; break;
            case 80: rval = CALDAT.SGNFRC; break;
            case 81: cval = QEM005.QEMTX1.str(); break;
            case 82: cval = QEM005.QEMTX2.str(); break;
            case 83: rval = R.GENDAT(103); break;
            case 84: rval = R.GENDAT(122); break;
            case 85:
                // Codes 1 and 2 export the markers -999 and -888. Otherwise the figure is exported
                // as zero or negative whatever its stored sign: 5 and -5 both give -5.
                rval = R.GENDES(151) == 1   ? -999.0f
                       : R.GENDES(151) == 2 ? -888.0f
                                            : -std::fabs(R.GENDAT(126));
                break;
            default:
                // An unknown column is filled with its own name, or a blank, so the columns after
                // it keep their places. It writes its value itself, and the continue keeps the
                // common call below from writing a second one.
                ifmt = 5;
                cval = j >= 1 && j <= 96 ? t.NVARLIST(j).str() : std::string(" ");
                TSVAL1(t.VTYPES(5), cval, rval, ival, ifmt);
                continue;
        }
        TSVAL1(itype, cval, rval, ival, ifmt);
    }
}

// Writes a small file of its own, one heading line and one value line, splitting the energy by
// fuel and end use. It uses neither the shared table nor its line buffer. The name is changed for
// the caller, even when the write fails.
void EXPIRV(std::string& name, rt::int32& status) {
    // After the identifier the names run fuel by fuel with four end uses each, so fuel k and use u
    // stand at index 4(k - 1) + u: fuel 3, use 2 is index 10, OilCoolEn. The loops that write the
    // values must keep this order.
    static const char* names[21] = {"AuditID",    "ElecHeatEn", "ElecCoolEn", "ElecDHWEn",  "ElecApplEn",
                                    "NGasHeatEn", "NGasCoolEn", "NGasDHWEn",  "NGasApplEn", "OilHeatEn",
                                    "OilCoolEn",  "OilDHWEn",   "OilApplEn",  "PropHeatEn", "PropCoolEn",
                                    "PropDHWEn",  "PropApplEn", "WoodHeatEn", "WoodCoolEn", "WoodDHWEn",
                                    "WoodApplEn"};
    const bool metric = RAWCHR.IUNITS()[0] == 'M';
    const rt::real4 kwh = kwh_per_house_energy(metric);
    std::string n = rtrim(name);
    // Replaces a three-letter extension and keeps its dot: "House1.Hdf" becomes "House1.Sup". A
    // name shorter than three characters just gets the ending added.
    if (n.size() >= 3) n = n.substr(0, n.size() - 3);
    n += "Sup";
    name = n;
    std::string heading;
    for (int i = 0; i < 21; ++i) heading += std::string("\"") + names[i] + "\"\t";
    heading.pop_back();
    // Sized one larger each way so that the 1-based fuel and use numbers index it directly; row 0
    // and column 0 stay unused.
    rt::real4 fk[6][5] = {};
    auto& S = SUMMR1;
    for (int e = 1; e <= 22; ++e) {
        const int k = S.JFUEL(e), u = S.PTRS(e);
        const rt::real4 x = S.FULSUM(e);
        // Entries of a fuel above 5 or an end use above 4 have no column.
        if (x > 0.00001f && k >= 1 && k <= 5 && u >= 1 && u <= 4) fk[k][u] += x;
    }
    for (int k = 1; k <= 5; ++k) {
        // Logged before the conversion below, so the message shows the sums in the house's energy
        // unit.
        WINMSG(" FuelkWh" + rt::fwrite("(I3,4F10.1)", {k, fk[k][1], fk[k][2], fk[k][3], fk[k][4]}));
        for (int u = 1; u <= 4; ++u) fk[k][u] *= kwh;
    }
    std::string id = RAWCHR.FileID.is_blank() ? house_copy_shown(FILNAM.HFILN.str()).substr(0, 32) : RAWCHR.FileID.str();
    id = rtrim(id);
    if (id.empty()) id.assign(1, ' ');
    // The identifier is limited to ten characters here, and cut before its quotes are doubled.
    id = tab_safe(id.substr(0, 10));
    std::string values(1, '"');
    values += id;
    values += '"';
    for (int k = 1; k <= 5; ++k)
        for (int u = 1; u <= 4; ++u) {
            values += '\t';
            values += rt::fwrite("(F10.1)", {fk[k][u]});
        }
    const std::string native = rt::resolve_path(n);
    // Both lines go out in a single write. Status is 0 on success and 5007 when the write reports
    // failure.
    status = rt::write_file_atomic(native, report_utf8(heading) + "\r\n" + report_utf8(values) + "\r\n") ? 0 : 5007;
}

}  // namespace qor
