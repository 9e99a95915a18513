// The house description export: with "Marvex.QOR" in the data folder, each
// successful run writes "Marvex.Txt" beside it: where the house is, its
// annual fuel use and cost, every envelope component with the windows and
// doors it hosts, and the layers of every construction code.  Fields are
// separated by one TAB, records end in CR LF, the file is UTF-8 and is
// written through a temporary renamed over it.
#include "rt/std_common.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "qor/blocks/all.h"
#include "qor/blocks/unit_facts.h"
#include "qor/codes.h"
#include "qor/export.h"
#include "qor/report.h"
#include "qor/services.h"
#include "rt/files.h"
#include "rt/fmtio.h"
#include "rt/paths.h"
#include "state.h"

namespace qor {
namespace {

// Assembles the whole house description as one string from the global blocks, then hands it to the
// file writer in a single call. EXPORTEE finds the flag file and derives the target,
// write_house_description converts and writes, and describe() sets the order of the sections.
// Record builds one line field by field, while Writer appends finished lines and looks up the
// openings a component hosts by its host code. EXPLAY appends the layer records right behind the
// component they belong to. The order of the calls in describe() is therefore the file layout, and
// moving one moves records for whoever reads the file.
std::string rtrim(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
    return s;
}
// A value never splits a record or a field.
std::string clean(std::string s) {
    // Each character is replaced one for one and none is dropped, so a text already padded to its
    // column width keeps that width.
    for (char& c : s)
        if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    return s;
}
// A text as one quoted field: it never splits a record, and its own double
// quotes are doubled, as a reader of quoted fields (RFC 4180) takes them.
std::string quote_field(std::string_view s) {
    // Doubled quotes lengthen the field beyond its padded width: the text 2" pipe becomes "2""
    // pipe" with its outer quotes.
    std::string r(1, '"');
    for (char c : clean(std::string(s))) {
        r += c;
        if (c == '"') r += '"';
    }
    return r + '"';
}
// A label written as blanks and a quoted text ("   \"Number of Layers\""):
// the blanks go inside the quotes, where a reader of quoted fields takes
// them as part of the text, not as a field that holds bare quotes.
std::string label_field(std::string_view s) {
    const std::size_t q = s.find('"');
    // Only blanks may stand before the opening quote and the last character must be a quote. The
    // size test keeps a lone opening quote from also counting as the closing one, which would make
    // the length s.size() - q - 2 wrap around. Anything else is returned unchanged.
    if (q == std::string_view::npos || s.find_first_not_of(' ') != q || s.size() < q + 2 || s.back() != '"')
        return std::string(s);
    // For three blanks and "Number of Layers", q is 3 and the size 21, so 16 characters are taken
    // from position 4 and the result is "   Number of Layers" in one pair of quotes.
    return quote_field(std::string(s.substr(0, q)) + std::string(s.substr(q + 1, s.size() - q - 2)));
}

// One record: fields joined by TAB, ended by CR LF.
struct Record {
    std::vector<std::string> fields;
    // Padding comes before quoting, so the width counts the characters of the text and not the
    // quotes added around or inside it.
    Record& text(std::string_view s, std::size_t width) { return add(quote_field(exportst::pad(s, width))); }
    Record& trimmed(std::string_view s) {
        std::string t = rtrim(std::string(s));
        // An empty text still yields a quoted blank, so the column is never empty.
        return add(quote_field(t.empty() ? " " : t));
    }
    Record& bare(std::string_view s) {
        std::string t = rtrim(std::string(s));
        // This field has no quotes around it, so replacing tabs and line breaks is all that keeps
        // it in its column.
        return add(clean(t.empty() ? " " : t));
    }
    Record& i3(int v) { return add(rt::fwrite("(I3)", {v})); }
    Record& num(const char* fmt, float v) { return add(rt::fwrite(fmt, {v})); }
    Record& label(std::string_view s) { return add(label_field(s)); }
    // Takes the field as it stands: quoting and cleaning are the job of the callers above.
    // Returning the record lets the fields be chained in column order.
    Record& add(std::string s) {
        fields.push_back(std::move(s));
        return *this;
    }
    std::string str() const {
        std::string r;
        // The TAB goes before each field but the first, so a record never ends in a separator.
        for (std::size_t k = 0; k < fields.size(); ++k) r += (k ? "\t" : "") + fields[k];
        return r + "\r\n";
    }
};

std::string list_item(int list, int& item) {
    rt::FText<64> t;
    // GETTGL takes the item by reference and may change it, so it works on a copy and the result
    // is handed back through `item`. Callers pass a local variable for this reason, which keeps
    // the house's own blocks out of reach of the lookup.
    rt::int32 it = item;
    GETTGL(list, it, t);
    item = it;
    return rtrim(std::string(t.view()));
}

// Label k of the description (list 5036) in the language of the texts;
// its English text until the texts are loaded.
std::string description_label(int k) {
    static const char* const english[] = {"Annual fuel cons. EGOPW, Total MJ", "Annual Fuel Cost $. EGOPW, Total", "# of Ceilings", "Ceiling #, # of Windows", "<-- Attic data", "# of Main Walls", "Main Wall #, # of Windows, # of Doors", "# of Exposed Floors", "# of Foundations", "# of Pony Walls", "Pony Wall #, # of Windows, # of Doors", "# of Basement Floor Headers", "Number of Layers", "<---Warning : No Layers"};
    // k counts from 1 to 14 and the array from 0, hence k - 1. The order of the English texts has
    // to follow the items of list 5036, or a label would change its meaning once the texts are
    // loaded.
    if (!texts_loaded()) return english[k - 1];
    return list_item(5036, k);
}

// The host code of component `number` with letter `letter`.
std::string host_code(char letter, int number) { return exportst::pad(std::string(1, letter) + std::to_string(number), 3); }

struct Writer {
    std::string out;
    void put(const Record& r) { out += r.str(); }
    void layers(int section, std::string_view code) {
        // EXPLAY overwrites its code argument, so it is given a padded copy and the block that
        // holds the code stays as it is.
        std::string c = exportst::pad(code, 32);
        EXPLAY(out, section, c);
    }
    // Collects (group, number) pairs of the windows whose location equals the host code, in group
    // order and then by number. The entry counts of groups 1 to 8 sit in NTRIES 18 to 25, hence 17
    // + o. The code is compared as a whole, so host M1 does not pick up the windows of M12.
    std::vector<std::pair<int, int>> windows_of(const std::string& host) {
        std::vector<std::pair<int, int>> w;
        for (int o = 1; o <= 8; ++o)
            for (int j = 1; j <= std::min<int>(RAWDAT.NTRIES(17 + o), 64); ++j)
                if (RAWCHR.CMPLOC(o, j) == host) w.push_back({o, j});
        return w;
    }
    std::vector<int> doors_of(const std::string& host) {
        std::vector<int> d;
        // Doors are entry type 3, and their locations sit in row 9 of CMPLOC, behind the eight
        // window groups.
        for (int k = 1; k <= std::min<int>(RAWDAT.NTRIES(3), 64); ++k)
            if (RAWCHR.CMPLOC(9, k) == host) d.push_back(k);
        return d;
    }
    void window(int o, int w) {
        Record r;
        r.text(RAWCHR.WINDOWNAME(o, 1, w).view(), 32).text(RAWCHR.WINCDE(o, w).view(), 32).i3(RAWDAT.NUMWIN(o, w));
        // The area uses the same 17 + o offset as the entry counts: a window of group 3 has its
        // area under type 20.
        r.num("(F10.2)", RAWDAT.WINDOW(o, 2, w)).num("(F10.2)", RAWDAT.WINDOW(o, 5, w)).num("(F10.2)", CALDAT.ELAREA(17 + o, w));
        put(r);
    }
    void windows(const std::string& host) {
        for (auto [o, w] : windows_of(host)) window(o, w);
    }
    void door(int d) {
        // A door is itself a host: windows located in door 2 carry the code D2. Their number
        // closes the door's record and their own records follow it directly.
        const std::string host = host_code('D', d);
        const auto wins = windows_of(host);
        // A copy, because the lookup below may change it; the number written in the record is the
        // value after the lookup.
        int type = RAWDAT.WCFINT(3, 1, d);
        const std::string text = list_item(267, type);
        Record r;
        r.text(RAWCHR.AGNAME(3, 1, d).view(), 32).text(RAWCHR.CMPLOC(9, d).view(), 3).trimmed(text).i3(type);
        r.num("(F10.2)", RAWDAT.WCFREL(3, 1, d)).num("(F10.2)", RAWDAT.WCFREL(3, 2, d)).num("(F10.2)", CALDAT.ELAREA(3, d));
        r.i3(int(wins.size()));
        put(r);
        for (auto [o, w] : wins) window(o, w);
    }
    void doors(const std::string& host) {
        for (int d : doors_of(host)) door(d);
    }
    // g selects the component name and k everything else, as the blocks number them differently:
    // main walls use 2 and 2, pony walls 6 and 15, floor headers 5 and 14. The net area comes from
    // the caller because its source differs too.
    void wall(int g, int k, int i, std::string_view lintel, float net) {
        Record r;
        r.text(RAWCHR.AGNAME(g, 1, i).view(), 32).text(RAWCHR.WCFCOD(k, i).view(), 32).text(lintel.substr(0, 3), 3);
        r.i3(RAWDAT.WCFINT(k, 2, i)).i3(RAWDAT.WCFINT(k, 3, i));
        r.num("(F10.2)", RAWDAT.WCFREL(k, 1, i)).num("(F10.2)", RAWDAT.WCFREL(k, 2, i)).num("(F10.2)", CALDAT.ELAREA(k, i));
        r.num("(F10.2)", net);
        put(r);
    }
    void count(int n, const std::string& text) {
        Record r;
        // The three blanks before the quote end up inside the quoted field, as label_field moves
        // them there.
        r.i3(n).label("   \"" + text + "\"");
        put(r);
    }
};

std::string describe() {
    auto& R = RAWDAT;
    auto& X = RAWCHR;
    Writer w;
    // Header.
    // The header's date keeps the file's own layout, "Mon dd/yy " with the
    // month of the core's month table, in both languages: the programs that
    // read the file take the field so.
    rt::FText<10> date, time;
    // Only the time is kept from this call; the date is replaced just below.
    WHEN(date, time);
    {
        rt::int32 y = 0, m = 0, d = 0;
        GET_DATE(y, m, d);
        char field[16];
        // The layout gives exactly the ten characters of the date field: three for the month, then
        // for day 5 of 2024 the text "  5/24 ". The precision in %.3s also stops the read after
        // three characters of the month table's text.
        std::snprintf(field, sizeof field, "%.3s %2d/%02d ", REPTCHC.MONTH(std::clamp<int>(m, 1, 12)).data(),
                      int(d), int(y % 100));
        date = field;
    }
    // The house as the user's system names it, not the core's stored form.
    std::string name = rt::resolve_path(FILNAM.HFILES(1).trimmed());
    {
        std::string upper = name;
        for (char& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
        // The extension is blanked in an upper-case copy of equal length, so the trimmed length of
        // the copy tells where to cut the original, whose letter case survives. House.hdf becomes
        // House, while a.hdf.bak keeps its full nine characters because the blanks are not at its
        // end.
        const std::size_t p = upper.find(".HDF");
        if (p != std::string::npos) upper.replace(p, 4, "    ");
        name = name.substr(0, rtrim(upper).size());
    }
    // The width of at least 1 gives an empty name a blank field.
    w.put(Record().text("ExportEE", 8).text(name, std::max<std::size_t>(name.size(), 1)).text(date.view(), 10).text(time.view(), 10));
    // Location.
    {
        std::string place, region;
        // An index of 1 to 256 selects the place from the weather directory; otherwise the place
        // and region texts stored with the house are used.
        if (R.WTHRF > 0 && R.WTHRF <= 256) {
            const int reg = std::clamp<int>(R.WTHREG, 1, 64);
            const bool french = DEVICE.IODFLT(6) == 1;
            place = (french ? DIRWTHC.FNAMCTY(R.WTHRF) : DIRWTHC.NAMCTY(R.WTHRF)).trimmed();
            region = (french ? DIRWTHC.FREGONS(reg) : DIRWTHC.REGONS(reg)).trimmed();
            // The test reads the English table in either language, so the region is blanked under
            // French texts as well.
            if (std::string(DIRWTHC.REGONS(reg).view().substr(0, 5)) == "Other") region = " ";
        } else {
            place = X.CTYNAM.trimmed();
            region = FILNAM.USEPRV.trimmed();
        }
        int yes = R.GENDES(18);
        const std::string yn = list_item(18, yes);
        w.put(Record().trimmed(place).trimmed(region).text(yn.substr(0, std::min<std::size_t>(3, yn.size())), 3));
    }
    // Fuel use and cost.
    {
        Record use, cost;
        float total = 0;
        // Each fuel's energy in MJ: its quantity over its units a MJ; wood's
        // quantity counts each kind of wood by its own cord, so its energy
        // is the sum of the end uses that burn it (in the house's energy
        // unit, MJ or million Btu).
        auto wood_energy = [] {
            float e = 0;
            // An end use counts only when it burns fuel 5, has a sum above the small threshold and
            // a pointer of 1 to 4.
            for (int i = 1; i <= 22; ++i)
                if (SUMMR1.JFUEL(i) == 5 && SUMMR1.FULSUM(i) > 0.00001f && SUMMR1.PTRS(i) >= 1 && SUMMR1.PTRS(i) <= 4)
                    e += SUMMR1.FULSUM(i);
            const char u = RAWCHR.IUNITS()[0];
            // Dividing by the report unit's amount per kWh turns the sum into kWh, and the
            // multiplication turns that into MJ.
            return e * unit_facts::kMJPerKWh<float> / unit_facts::report_energy_per_kwh(u != 'I' && u != 'U');
        };
        for (int f = 1; f <= 5; ++f) {
            const float fc = SUMMR1.FCVRT(f);
            // A fuel with a zero factor counts as 0 instead of being divided by it. With 0.5 units
            // a MJ, a quantity of 100 gives 200 MJ.
            const float v = f == 5 ? wood_energy() : fc != 0 ? SUMMR1.FULCON(f, 5) / fc : 0.0f;
            total += v;
            use.num("(F10.1)", v);
        }
        use.num("(F10.1)", total).label("  \"" + description_label(1) + "\"");
        // The six cost values are written as stored; unlike the energy total, none is summed here.
        for (int k = 1; k <= 6; ++k) cost.num("(F10.2)", FUELC01.FCOSTA(k));
        cost.label("  \"" + description_label(2) + "\"");
        w.put(use);
        w.put(cost);
    }
    // Ceilings and attic.
    const int nceil = std::min<int>(R.NTRIES(1), 64);
    w.count(nceil, description_label(3));
    for (int i = 1; i <= nceil; ++i) {
        int type = R.WCFINT(1, 1, i);
        const std::string ct = list_item(468, type);
        Record r;
        r.text(X.AGNAME(1, 1, i).view(), 32).trimmed(ct).text(X.WCFCOD(1, i).view(), 32).num("(F8.4)", R.ROOFSL(i));
        r.num("(F10.2)", R.WCFREL(1, 1, i)).num("(F10.2)", R.SECTAD(1, 1, i)).num("(F10.2)", CALDAT.ELAREA(1, i));
        w.put(r);
        // For each component the order is its record, its layers, the count record, then windows
        // and, where it can host them, doors.
        w.layers(1, X.WCFCOD(1, i).view());
        const std::string host = host_code('C', i);
        const auto wins = w.windows_of(host);
        w.put(Record().i3(i).i3(int(wins.size())).label(" \"" + description_label(4) + "\""));
        w.windows(host);
    }
    {
        Record r;
        // The attic record is written even when there are no ceilings: seven integers, nine reals
        // and the label.
        for (int k = 1; k <= 7; ++k) r.i3(R.ATTINT(k));
        for (int k = 1; k <= 9; ++k) r.num("(F10.2)", R.ATTREL(k));
        r.label("   \"" + description_label(5) + "\"");
        w.put(r);
    }
    // Main walls.
    const int nwall = std::min<int>(R.NTRIES(2), 64);
    w.count(nwall, description_label(6));
    for (int i = 1; i <= nwall; ++i) {
        w.wall(2, 2, i, X.LTLCOD(1, i).view(), CALDAT.ELANET(2, i));
        w.layers(1, X.WCFCOD(2, i).view());
        const std::string host = host_code('M', i);
        w.put(Record().i3(i).i3(int(w.windows_of(host).size())).i3(int(w.doors_of(host).size()))
                  .label(" \"" + description_label(7) + "\""));
        w.windows(host);
        w.doors(host);
    }
    // Exposed floors.
    const int nfloor = std::min<int>(R.NTRIES(4), 64);
    w.count(nfloor, description_label(8));
    for (int i = 1; i <= nfloor; ++i) {
        w.put(Record().text(X.AGNAME(4, 1, i).view(), 32).text(X.WCFCOD(4, i).view(), 32)
                  .num("(F10.2)", R.SECTAD(2, 1, i)).num("(F10.2)", CALDAT.ELAREA(4, i)));
        w.layers(1, X.WCFCOD(4, i).view());
    }
    // Foundations: those of a known type (2 to 7) are counted and written.
    int nfnd = 0;
    // The count precedes the records, so the table is walked twice, and the type test here must
    // stay equal to the one in the loop below.
    for (int f = 1; f <= 24; ++f)
        if (BSMT96.IFNDATN(f, 1) >= 2 && BSMT96.IFNDATN(f, 1) <= 7) ++nfnd;
    w.count(nfnd, description_label(9));
    for (int f = 1; f <= 24; ++f) {
        const int t = BSMT96.IFNDATN(f, 1);
        if (t < 2 || t > 7) continue;
        const std::string host = host_code('B', f);
        const auto wins = w.windows_of(host);
        const auto drs = w.doors_of(host);
        Record r1;
        // f is the table slot and not a running number: with slots 1 and 5 in use the count is 2
        // and the records are numbered 1 and 5. The host code is built from the same slot, so
        // windows of the second carry B5.
        r1.i3(f).bare(BSMT96C.FNDLABEL(f, 1).view()).i3(t).i3(BSMT96.IFNDATN(f, 2)).i3(BSMT96.IFNDATN(f, 11));
        r1.num("(F8.2)", BSMT96.RFNDATN(f, 6)).i3(BSMT96.IFNDATN(f, 8)).num("(F8.1)", BSMT96.RFNDATN(f, 8));
        r1.i3(int(wins.size())).i3(int(drs.size()));
        w.put(r1);
        // Type 7 keeps its two dimensions in entries 18 and 28, the other types in 4 and 18.
        const float x = t == 7 ? BSMT96.RFNDATN(f, 18) : BSMT96.RFNDATN(f, 4);
        const float y = t == 7 ? BSMT96.RFNDATN(f, 28) : BSMT96.RFNDATN(f, 18);
        // The perimeter of a rectangle, 36 for 10 by 8; type 3 gets 0.
        const float p = t == 3 ? 0.0f : 2.0f * (x + y);
        // Types without this code write ten zeros in its place, which keeps the column count the
        // same for each type.
        const std::string crawl = t == 4 || t == 5 ? std::string(BSMT96C.CFND10(f, 1).view()) : exportst::pad("0000000000", 32);
        Record r2;
        r2.num("(F10.2)", BSMT96.RFNDATN(f, 1)).num("(F10.2)", p).text(BSMT96C.CFND7(f).view(), 7);
        r2.text(BSMT96C.CFND2(f, 2).view().substr(0, 1), 1).num("(F10.2)", x).num("(F10.2)", y);
        r2.text(BSMT96C.CFND5(f).view(), 5).text(crawl, 32).text(BSMT96C.CFND10(f, 2).view(), 32);
        w.put(r2);
        std::string seven(BSMT96C.CFND7(f).view());
        std::string code2 = exportst::pad(seven.substr(0, 7), 8) + std::string(BSMT96C.CFND2(f, 2).view().substr(0, 1));
        w.layers(2, code2);
        w.layers(3, BSMT96C.CFND5(f).view());
        // The number of layer calls depends on the type: four for types 4 and 5, two for type 3
        // and three for 2, 6 and 7.
        if (t == 4 || t == 5) w.layers(1, BSMT96C.CFND10(f, 1).view());
        if (t != 3) w.layers(1, BSMT96C.CFND10(f, 2).view());
        w.windows(host);
        w.doors(host);
    }
    // Pony walls.
    const int npony = std::min<int>(R.NTRIES(15), 64);
    w.count(npony, description_label(10));
    for (int i = 1; i <= npony; ++i) {
        w.wall(6, 15, i, X.LTLCOD(3, i).view(), CALDAT.ELANET(6, i));
        w.layers(1, X.WCFCOD(15, i).view());
        const std::string host = host_code('P', i);
        w.put(Record().i3(i).i3(int(w.windows_of(host).size())).i3(int(w.doors_of(host).size()))
                  .label(" \"" + description_label(11) + "\""));
        w.windows(host);
        w.doors(host);
    }
    // Basement floor headers.
    const int nhead = std::min<int>(R.NTRIES(14), 64);
    w.count(nhead, description_label(12));
    for (int i = 1; i <= nhead; ++i) {
        // Headers have no openings looked up, so the area is passed as the net area too and the
        // last two columns are equal.
        w.wall(5, 14, i, "N/A", CALDAT.ELAREA(14, i));
        w.layers(1, X.WCFCOD(14, i).view());
    }
    return w.out;
}

}  // namespace

bool write_house_description(const std::string& path) {
    // The conversion to UTF-8 runs on the finished text, after the padding and cutting of fields.
    return rt::write_file_atomic(path, report_utf8(describe()));
}

void EXPORTEE() {
    const std::string flag = exportst::find_in_data_folder("Marvex.QOR");
    if (flag.empty()) return;
    // The last three characters of the flag file's path are its extension, so the target gets the
    // same folder and base name.
    const std::string target = flag.substr(0, flag.size() - 3) + "Txt";
    const bool ok = write_house_description(target);
    WINMB(fill_numbered(5035, {std::string_view(target)}));
    if (!ok) WINMSG(" EXPORTEE: " + target + " could not be written");
}

void EXPLAY(std::string& out, rt::int32 section, std::string& laycode) {
    auto& C1 = CODAT1;
    auto& C2 = CODAT2;
    // Padding first guarantees that the fixed positions read below exist, however short the code
    // passed in is.
    laycode = exportst::pad(laycode, 32);
    // Leaves the record open, without CR LF, so that the branch for an empty code can add its
    // warning as a further field. It prints laycode as it is at the time of the call, which for
    // sections 2 and 3 is the converted code.
    auto header = [&](int n) {
        out += quote_field(laycode) + "\t" + rt::fwrite("(I3)", {n}) + "\t" + label_field("   \"" + description_label(13) + "\"");
    };
    if (laycode.compare(0, 10, "0000000000") == 0) {
        header(0);
        out += "\t" + label_field("   \"" + description_label(14) + "\"") + "\r\n";
        return;
    }
    // Generated codes are expanded into slot 32 of the code tables and read back from there; a
    // code from the user's table is read from its own slot instead.
    int slot = 32, type = 1;
    // Derives the second character of the converted code from the first of the foundation code: 0
    // stays 0, 1 to 6 give 2, and 7 or above gives 3.
    auto converted_x = [](char c1) { return c1 == '0' ? '0' : c1 >= '7' ? '3' : '2'; };
    if (section == 2) {
        const std::string c = laycode.substr(0, 7);
        // Reorders the foundation code into the ten-character layout: 1234567 becomes 1212456003.
        // The third character moves to the end and the seventh is not carried over.
        laycode = exportst::pad(std::string{'1', converted_x(c[0]), c[0], c[1], c[3], c[4], c[5], '0', '0', c[2]}, 32);
        GENBM1(slot, laycode);
        type = 1;
    } else if (section == 3) {
        const std::string c = laycode.substr(0, 5);
        // By the same scheme 12345 becomes 3212304500, with a leading 3 in place of the 1.
        laycode = exportst::pad(std::string{'3', converted_x(c[0]), c[0], c[1], c[2], '0', c[3], c[4], '0', '0'}, 32);
        GENBM2(slot, laycode);
        type = 3;
    } else {
        // A 1 in the second position marks a code held in the user's table, which is searched for
        // the full padded text; the first entry with layers wins. Other codes are generated. A
        // user code that is not found adds nothing to the output, not even a header.
        if (laycode[1] == '1') {
            slot = 0;
            const int nu = std::clamp(C1.UCODCNT, 0, 32);
            for (int s = 1; s <= nu; ++s)
                if (C1.NUMLAY(s) > 0 && C2.USTRCD(s) == laycode) {
                    slot = s;
                    break;
                }
            if (slot == 0) return;
        } else {
            GENLAY(slot, laycode);
        }
        // The first character gives the type, 1 to 4, which later decides the extra fields of each
        // layer. Any other character produces a single marker line and no layers.
        const std::size_t p = std::string_view("1234").find(laycode[0]);
        if (p == std::string_view::npos) {
            out += std::string(" Ill Typ=") + laycode[0] + "<--\r\n";
            return;
        }
        type = int(p) + 1;
    }
    // The layer loop reads at most ten layers, and a negative count reads none.
    const int n = std::clamp<int>(C1.NUMLAY(slot), 0, 10);
    header(C1.NUMLAY(slot));
    out += "\r\n";
    // The lookup may change `num`, so each text is fetched into a variable before the number
    // beside it is written.
    auto name = [&](int list, int& num) {
        std::string t = list_item(list, num);
        return quote_field(t.empty() ? " " : t);
    };
    auto id = [&](int i, int k) { return quote_field(C2.UCODID(slot, i, k).view()); };
    auto R = [&](int i, int k, const char* fmt) { return rt::fwrite(fmt, {C1.UCODREL(slot, i, k)}); };
    for (int i = 1; i <= n; ++i) {
        int kind = C1.UCODINT(slot, i, 1);
        const std::string kname = name(428, kind);
        out += rt::fwrite("(I3)", {i}) + "\t" + rt::fwrite("(I3)", {kind}) + "\t" + kname + "\r\n";
        auto pair = [&] {
            out += id(i, 1) + "\t" + R(i, 1, "(F10.6)") + "\t" + R(i, 2, "(F10.2)") + "\t" + R(i, 3, "(F10.2)") + "\t" +
                   R(i, 4, "(F10.2)") + "\t" + id(i, 2) + "\t" + R(i, 5, "(F10.6)") + "\t" + R(i, 6, "(F10.2)") + "\r\n";
        };
        int k2 = C1.UCODINT(slot, i, 2), k3 = C1.UCODINT(slot, i, 3), k4 = C1.UCODINT(slot, i, 4);
        // The kind decides which records follow the layer's own line. Kind 4 gets the eight-field
        // record, 5 and above a short one, 2 and 3 a descriptive record first, and a kind below 2
        // nothing more.
        if (kind == 4) pair();
        else if (kind >= 5)
            out += id(i, 1) + "\t" + R(i, 1, "(F10.6)") + "\t" + R(i, 2, "(F10.2)") + "\r\n";
        else if (kind == 2) {
            if (type == 1) {
                const std::string n3 = name(470, k3), n4 = name(471, k4), n2 = name(429, k2);
                out += rt::fwrite("(I3)", {k3}) + "\t" + rt::fwrite("(I3)", {k4}) + "\t" + rt::fwrite("(I3)", {k2}) +
                       "\t" + n3 + "\t" + n4 + "\t" + n2 + "\r\n";
            } else {
                const std::string n3 = name(470, k3), n4 = name(471, k4);
                out += rt::fwrite("(I3)", {k3}) + "\t" + rt::fwrite("(I3)", {k4}) + "\t" + n3 + "\t" + n4 + "\r\n";
            }
            pair();
        } else if (kind == 3) {
            if (type == 1) {
                const std::string n2 = name(429, k2), n3 = name(431, k3);
                out += rt::fwrite("(I3)", {k2}) + "\t" + rt::fwrite("(I3)", {k3}) + "\t" + n2 + "\t" + n3 + "\t" +
                       R(i, 7, "(F9.3)") + "\r\n";
            } else {
                const std::string n3 = name(431, k3);
                out += rt::fwrite("(I3)", {k3}) + "\t" + n3 + "\t" + R(i, 7, "(F9.3)") + "\r\n";
            }
            // Same tail as the eight-field record, but without the first identifier and its value;
            // the (F9.3) value on the line before belongs to this kind instead.
            out += R(i, 2, "(F10.2)") + "\t" + R(i, 3, "(F10.2)") + "\t" + R(i, 4, "(F10.2)") + "\t" + id(i, 2) + "\t" +
                   R(i, 5, "(F10.6)") + "\t" + R(i, 6, "(F10.2)") + "\r\n";
        }
        // Closes layers of kinds 2 and 3 for types 1 and 2 only. A kind 2 layer thus takes four
        // lines in type 1 or 2 and three in type 3 or 4.
        if (kind == 2 || kind == 3) {
            if (type == 1) {
                int k8 = C1.UCODINT(slot, i, 8);
                const std::string n8 = name(18, k8);
                // These three selections are written one lower than stored, so a stored 1 appears
                // as 0.
                out += rt::fwrite("(I3)", {C1.UCODINT(slot, i, 5) - 1}) + "\t" + rt::fwrite("(I3)", {C1.UCODINT(slot, i, 6) - 1}) +
                       "\t" + rt::fwrite("(I3)", {C1.UCODINT(slot, i, 7) - 1}) + "\t" + rt::fwrite("(I3)", {k8}) + "\t" + n8 +
                       "\r\n";
            } else if (type == 2) {
                out += R(i, 8, "(F10.1)") + "\t" + R(i, 9, "(F10.1)") + "\r\n";
            }
        }
    }
}

}  // namespace qor
