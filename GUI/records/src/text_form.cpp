/*
 * Writes library documents as lines of tab-separated fields and reads them back. The first line
 * names the kind of library and its version, fixed settings follow, then the records. ToText picks
 * its writer by the document's type and FromText its reader by the first line. The readers share
 * one Reader, which knows the current line; a problem is thrown as a Failure, and FromText turns
 * it into a message and no document. Most fields are known by position alone, so a writer and its
 * reader must change together.
 */
#include "rt/std_common.h"

#include "records/text_form.h"

#include "records/library_rules.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <vector>

namespace libtext {

namespace {

// Each header is written as the first field of the first line, recognised by KindOfText, and
// demanded again by Reader::version.
constexpr const char* kCodeHeader = "ruvovar code library";
constexpr const char* kWeatherHeader = "ruvovar weather library";
constexpr const char* kFuelHeader = "ruvovar fuel-cost library";
constexpr const char* kReportHeader = "ruvovar report-text library";

// Tabs and newlines divide fields and lines, so they may not appear raw inside a text. The
// backslash is doubled so that unescape can tell a written "\t" from a real tab.
std::string escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
    return out;
}

// Reverses escape. It returns false for a backslash at the very end or before any letter other
// than t, n, r or another backslash; out then holds only the part read so far.
bool unescape(const std::string& s, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        if (++i == s.size()) return false;
        switch (s[i]) {
            case '\\': out += '\\'; break;
            case 't': out += '\t'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            default: return false;
        }
    }
    return true;
}

// Gathers the fields of one line. Free text goes through text(), which escapes it; add() takes the
// field as it is, so it suits only keys and values that are already escaped.
struct Line {
    std::vector<std::string> f;
    void add(const std::string& s) { f.push_back(s); }
    void text(const std::string& s) { f.push_back(escape(s)); }
    void num(long long v) { f.push_back(std::to_string(v)); }
    void real(float v) { f.push_back(FloatText(v)); }
    std::string str() const {
        std::string out;
        for (std::size_t i = 0; i < f.size(); ++i) {
            if (i) out += '\t';
            out += f[i];
        }
        return out + "\n";
    }
};

// An empty list gives a line with the key alone, which Reader::ids reads back as an empty list.
std::string ids_line(const char* key, const CUIntArray& a) {
    Line l;
    l.add(key);
    for (int i = 0; i < a.GetSize(); ++i) l.num(a.GetAt(i));
    return l.str();
}

// ----- reading

struct Failure {
    // Already complete for the user, with the line number in front.
    std::string why;
};

// Cuts the whole text into lines and fields at once and then hands the lines out in order. lines
// and numbers run in parallel, and neither changes after construction, so a reference to a line
// stays valid while later lines are read.
struct Reader {
    std::vector<std::vector<std::string>> lines;
    std::vector<int> numbers;
    std::size_t at = 0;
    int lineNo = 0;

    explicit Reader(const std::string& text) {
        std::size_t start = 0;
        int n = 0;
        while (start <= text.size()) {
            std::size_t end = text.find('\n', start);
            std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
            // Counts skipped lines as well, so the numbers in messages match what the user sees in
            // an editor.
            ++n;
            // Accepts text with CR LF line ends.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            // Blank lines and lines starting with # are left out, including the empty piece after
            // a final newline. Each line kept has at least one field, so l[0] can be read without
            // a test.
            if (!line.empty() && line[0] != '#') {
                std::vector<std::string> f;
                std::size_t s = 0;
                while (true) {
                    std::size_t t = line.find('\t', s);
                    f.push_back(line.substr(s, t == std::string::npos ? std::string::npos : t - s));
                    if (t == std::string::npos) break;
                    s = t + 1;
                }
                lines.push_back(std::move(f));
                numbers.push_back(n);
            }
            if (end == std::string::npos) break;
            start = end + 1;
        }
    }
    bool done() const { return at >= lines.size(); }
    // Must not be called when done(); callers test that or go through keyed. It also sets the line
    // that fail names.
    const std::vector<std::string>& next() {
        lineNo = numbers[at];
        return lines[at++];
    }
    const std::vector<std::string>* peek() const { return done() ? nullptr : &lines[at]; }
    [[noreturn]] void fail(const std::string& why) const {
        throw Failure{librules::RuleText(3062, "line %s: %s", {std::to_string(lineNo), why})};
    }
    long long integer(const std::string& s, long long lo, long long hi) const {
        errno = 0;
        char* end = nullptr;
        const long long v = std::strtoll(s.c_str(), &end, 10);
        // The whole field must be used up, so "12x" and an empty field are refused, as is a number
        // too large for long long. Both limits are allowed values.
        if (s.empty() || errno || *end || v < lo || v > hi) fail(librules::RuleText(3063, "\"%s\" is not a whole number from %s to %s",
                                                                               {s, std::to_string(lo), std::to_string(hi)}));
        return v;
    }
    float real(const std::string& s) const {
        errno = 0;
        char* end = nullptr;
        const float v = std::strtof(s.c_str(), &end);
        // strtof accepts "inf" and "nan" by itself, hence the isfinite test; errno catches figures
        // such as 1e99 that do not fit a float.
        if (s.empty() || errno || *end || !std::isfinite(v)) fail(librules::RuleText(3064, "\"%s\" is not a number", {s}));
        // A figure the library's 7 digits would hold as another (99999999
        // as 100000000) is refused, not listed back changed: to the
        // decimals written, at most three.
        const std::size_t point = s.find_first_of(".eE");
        int decimals = 0;
        if (point != std::string::npos && s[point] == '.')
            while (point + 1 + std::size_t(decimals) < s.size() && std::isdigit(static_cast<unsigned char>(s[point + 1 + std::size_t(decimals)])))
                ++decimals;
        const double given = std::strtod(s.c_str(), nullptr);
        // Allows half a unit of the last decimal written. "99999999" becomes 100000000, off by 1
        // against 0.5, and is refused. "12.3456789" has 7 decimals, counted as 3, so it may be off
        // by less than 0.0005 and passes. Figures with an exponent skip this test.
        if (s.find_first_of("eE") == std::string::npos &&
            std::fabs(double(v) - given) >= 0.5 * std::pow(10.0, -std::min(decimals, 3)))
            fail(librules::RuleText(3093, "\"%s\" is held as %s (a figure of the library keeps 7 digits)",
                                    {s, FloatText(v)}));
        return v;
    }
    std::string text(const std::string& s) const {
        std::string out;
        if (!unescape(s, out)) fail(librules::RuleText(3065, "a text with a bad \\ escape"));
        return out;
    }
    // The next line must be `key value`.
    const std::vector<std::string>& keyed(const char* key, std::size_t fields) {
        if (done()) fail(librules::RuleText(3066, "the text ends before \"%s\"", {key}));
        const auto& l = next();
        if (l[0] != key) fail(librules::RuleText(3067, "\"%s\" expected, \"%s\" found", {key, l[0]}));
        // The count includes the key itself, so the message names one less. A count of 0 accepts
        // any number of fields.
        if (fields && l.size() != fields) fail(librules::RuleText(3068, "\"%s\" takes %s values", {key, std::to_string(fields - 1)}));
        return l;
    }
    // The line a failure found later is told on.
    [[noreturn]] void fail_on(int line, const std::string& why) {
        // fail names lineNo, which by then stands at a later line than the one at fault.
        lineNo = line;
        fail(why);
    }
    // Replaces the list with the ids on the line; field 0 is the key, so the values start at 1.
    void ids(const char* key, CUIntArray& a) {
        const auto& l = keyed(key, 0);
        a.RemoveAll();
        for (std::size_t i = 1; i < l.size(); ++i) a.Add(static_cast<std::uint32_t>(integer(l[i], 0, 4294967295LL)));
    }
    void version(const char* header, float newest, float& v) {
        const auto& l = keyed(header, 2);
        v = real(l[1]);
        // Accepts versions from 1 up to the newest this program knows.
        if (!(v <= newest) || v < 1.0f) fail(librules::RuleText(3069, "version %s is not one this program writes", {l[1]}));
    }
};

// ----- code layers: fields by name, in stored order

struct LayerField {
    // Ties a field's name in the text to its member in a layer. The pointer comes back untyped and
    // is cast by kind, so kind must match the member's real type: I16 and I32 for integers of 16
    // and 32 bits, F for float, T for CString.
    const char* name;
    enum { I16, I32, F, T } kind;
    std::function<void*(CCodeLayer&)> at;
};

// Both the writer and the reader of layers work from this table, so a field entered here is
// handled by both. Renaming an entry makes texts that use the old name unreadable.
const std::vector<LayerField>& layer_fields() {
    static const std::vector<LayerField> f = {
        {"choice1", LayerField::I16, [](CCodeLayer& l) -> void* { return &l.m_choice1; }},
        {"choice2", LayerField::I16, [](CCodeLayer& l) -> void* { return &l.m_choice2; }},
        {"choice3", LayerField::I16, [](CCodeLayer& l) -> void* { return &l.m_choice3; }},
        {"cat1", LayerField::T, [](CCodeLayer& l) -> void* { return &l.m_cat1; }},
        {"key1", LayerField::T, [](CCodeLayer& l) -> void* { return &l.m_key1; }},
        {"thickness", LayerField::F, [](CCodeLayer& l) -> void* { return &l.m_thickness; }},
        {"res1", LayerField::F, [](CCodeLayer& l) -> void* { return &l.m_res1; }},
        {"len1", LayerField::F, [](CCodeLayer& l) -> void* { return &l.m_len1; }},
        {"len2", LayerField::F, [](CCodeLayer& l) -> void* { return &l.m_len2; }},
        {"cat2", LayerField::T, [](CCodeLayer& l) -> void* { return &l.m_cat2; }},
        {"key2", LayerField::T, [](CCodeLayer& l) -> void* { return &l.m_key2; }},
        {"len3", LayerField::F, [](CCodeLayer& l) -> void* { return &l.m_len3; }},
        {"res2", LayerField::F, [](CCodeLayer& l) -> void* { return &l.m_res2; }},
        {"choice4", LayerField::I16, [](CCodeLayer& l) -> void* { return &l.m_choice4; }},
        {"choice5", LayerField::I16, [](CCodeLayer& l) -> void* { return &l.m_choice5; }},
        {"list1", LayerField::I16, [](CCodeLayer& l) -> void* { return &l.m_list1; }},
        {"list2", LayerField::I16, [](CCodeLayer& l) -> void* { return &l.m_list2; }},
        {"list3", LayerField::I16, [](CCodeLayer& l) -> void* { return &l.m_list3; }},
        {"choice6", LayerField::I16, [](CCodeLayer& l) -> void* { return &l.m_choice6; }},
        {"len4", LayerField::F, [](CCodeLayer& l) -> void* { return &l.m_len4; }},
        {"window", LayerField::I16, [](CCodeLayer& l) -> void* { return &l.m_windowChoice; }},
        {"res3", LayerField::F, [](CCodeLayer& l) -> void* { return &l.m_res3; }},
        {"len5", LayerField::F, [](CCodeLayer& l) -> void* { return &l.m_len5; }},
        {"len6", LayerField::F, [](CCodeLayer& l) -> void* { return &l.m_len6; }},
        {"len7", LayerField::F, [](CCodeLayer& l) -> void* { return &l.m_len7; }},
        {"plain", LayerField::F, [](CCodeLayer& l) -> void* { return &l.m_plain; }},
        {"option", LayerField::I32, [](CCodeLayer& l) -> void* { return &l.m_option; }},
    };
    return f;
}

// Gives the value as it stands in the file, with texts escaped, so the writer can compare two
// layers field by field as strings.
std::string field_text(const LayerField& f, CCodeLayer& l) {
    void* p = f.at(l);
    switch (f.kind) {
        case LayerField::I16: return std::to_string(*static_cast<std::int16_t*>(p));
        case LayerField::I32: return std::to_string(*static_cast<std::int32_t*>(p));
        case LayerField::F: return FloatText(*static_cast<float*>(p));
        case LayerField::T: return escape(*static_cast<CString*>(p));
    }
    return {};
}

}  // namespace

std::string FloatText(float v) {
    // Plain decimals unless the value is very large or very small.
    const double a = std::fabs(static_cast<double>(v));
    const bool plain = a == 0.0 || (a >= 1e-5 && a < 1e9);
    char buf[64];
    // Looks for the fewest digits that read back as the same float. For 1500 one digit gives
    // "2e+03", which is another value; two and three give "1.5e+03", right but with an exponent;
    // four give "1500", which is returned.
    for (int p = 1; p <= 9; ++p) {
        std::snprintf(buf, sizeof buf, "%.*g", p, static_cast<double>(v));
        if (std::strtof(buf, nullptr) == v && (!plain || !std::strchr(buf, 'e'))) return buf;
    }
    // Nine significant digits are enough to bring any finite float back unchanged, so this last
    // form loses nothing.
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
    return buf;
}

// Goes by the part after the last dot, in any case, so "A.COD" is a code library. A path without a
// dot is unknown.
Kind KindOfPath(const std::string& path) {
    const auto dot = path.rfind('.');
    if (dot == std::string::npos) return Kind::unknown;
    std::string ext = path.substr(dot + 1);
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext == "cod") return Kind::code;
    if (ext == "wea") return Kind::weather;
    if (ext == "flc") return Kind::fuel;
    if (ext == "rpl") return Kind::reportText;
    return Kind::unknown;
}

Kind KindOfText(const std::string& text) {
    // Uses the full Reader so that comments and blank lines ahead of the header are passed over
    // just as in the actual reading.
    Reader r(text);
    if (r.done()) return Kind::unknown;
    const std::string& h = r.lines[0][0];
    if (h == kCodeHeader) return Kind::code;
    if (h == kWeatherHeader) return Kind::weather;
    if (h == kFuelHeader) return Kind::fuel;
    if (h == kReportHeader) return Kind::reportText;
    return Kind::unknown;
}

std::unique_ptr<CLibraryDocument> NewDocument(Kind kind) {
    std::unique_ptr<CLibraryDocument> d;
    switch (kind) {
        case Kind::code: d = std::make_unique<CCodeEditDoc>(); break;
        case Kind::weather: d = std::make_unique<CWeatherDoc>(); break;
        case Kind::fuel: d = std::make_unique<CFuelCostDoc>(); break;
        case Kind::reportText: d = std::make_unique<CReportTextDoc>(); break;
        case Kind::unknown: return nullptr;
    }
    // The document comes back in its new state, which for report texts includes the starting
    // records. Kind::unknown has already returned null.
    d->OnNewDocument();
    return d;
}

// ----- writing

std::string ToText(const CCodeEditDoc& doc) {
    std::string out;
    Line h;
    h.add(kCodeHeader);
    // An older library is written under the current version, as its text takes the current form.
    h.real(doc.m_version < CCodeEditDoc::kVersion ? CCodeEditDoc::kVersion : doc.m_version);
    out += h.str();
    out += "units\t" + std::to_string(doc.m_units) + "\n";
    out += "locked\t" + std::to_string(doc.m_locked) + "\n";
    out += "next\t" + std::to_string(doc.m_nextCode) + "\n";
    for (int i = 0; i < doc.m_codes.GetSize(); ++i) {
        CCodeEditData* c = doc.m_codes.GetAt(i);
        // A deleted code is left out together with its layers, so the text form cannot bring it
        // back.
        if (c->m_deleted) continue;
        Line l;
        l.add("code");
        l.add(c->GetKey());
        l.num(c->m_codeType);
        l.text(c->m_name);
        l.text(c->m_description);
        l.text(c->m_standardCode);
        out += l.str();
        for (int j = 0; j < c->m_layers.GetSize(); ++j) {
            CCodeLayer* layer = c->m_layers.GetAt(j);
            if (layer->m_deleted) continue;
            // A fresh layer of the same type serves as the measure, and only fields that differ
            // from it are written. The reader starts from the same constructor, which fills in
            // what was left out; changing a default there changes the meaning of texts already
            // written.
            CCodeLayer plain(layer->m_layerType);
            Line ll;
            ll.add("layer");
            ll.num(layer->m_layerType);
            for (const auto& f : layer_fields()) {
                const std::string v = field_text(f, *layer);
                if (v != field_text(f, plain)) ll.add(std::string(f.name) + "=" + v);
            }
            out += ll.str();
        }
    }
    return out;
}

std::string ToText(const CWeatherDoc& doc) {
    std::string out;
    Line h;
    h.add(kWeatherHeader);
    h.real(doc.m_version);
    out += h.str();
    out += "units\t" + std::to_string(doc.m_units) + "\n";
    out += "directory\t" + std::to_string(doc.m_directory) + "\n";
    for (int r = 0; r < doc.GetRegionCount(); ++r) {
        // The list of marks may be shorter than the list of regions; a region without a mark
        // counts as not deleted. The cities below follow the same rule.
        if (doc.m_regionDeleted.size() > static_cast<std::size_t>(r) && doc.m_regionDeleted[static_cast<std::size_t>(r)])
            continue;
        Line l;
        l.add("region");
        // Regions are written before any city, because the reader checks each city's region
        // against those it has already seen.
        l.num(doc.m_regionIds.GetAt(r));
        l.text(doc.m_regionNames[static_cast<std::size_t>(r)]);
        out += l.str();
    }
    for (int c = 0; c < doc.GetCityCount(); ++c) {
        if (doc.m_cityDeleted.size() > static_cast<std::size_t>(c) && doc.m_cityDeleted[static_cast<std::size_t>(c)])
            continue;
        Line l;
        l.add("city");
        l.num(doc.m_cityRegionIds.GetAt(c));
        l.text(doc.m_cityNames[static_cast<std::size_t>(c)]);
        out += l.str();
        CWeatherData& w = *doc.m_records.GetAt(c);
        Line s;
        s.add("station");
        // A city is one block: its own line, this station line, then the series lines numbered
        // from 1. The reader demands them in this order, with exactly seven station values.
        for (float v : w.m_station) s.real(v);
        out += s.str();
        for (int k = 1; k <= CWeatherData::kSeries; ++k) {
            Line m;
            m.add("series");
            m.num(k);
            for (int month = 1; month <= 12; ++month) m.real(w.Series(k, month));
            out += m.str();
        }
    }
    return out;
}

std::string ToText(const CFuelCostDoc& doc) {
    std::string out;
    Line h;
    h.add(kFuelHeader);
    h.real(doc.version);
    out += h.str();
    out += "readonly\t" + std::to_string(doc.readOnly) + "\n";
    out += "next\t" + std::to_string(doc.nextId) + "\n";
    // The place in this line is the fuel type, so the order of the ids carries meaning.
    out += ids_line("defaults", doc.defaultRateIds);
    for (const auto& r : doc.rates.items) {
        if (r->deleted) continue;
        Line l;
        l.add("rate");
        l.num(r->id);
        l.num(r->fuelType);
        l.num(r->units);
        l.text(r->name);
        l.text(r->comment);
        l.real(r->minimumLimit);
        l.real(r->minimumCharge);
        // Limit and price alternate, filling fields 8 to 15 of the line; with the key in field 0
        // that makes the 16 fields the reader asks for.
        for (int b = 0; b < 4; ++b) {
            l.real(r->blockLimit[b]);
            l.real(r->blockPrice[b]);
        }
        out += l.str();
    }
    return out;
}

std::string ToText(const CReportTextDoc& doc) {
    std::string out;
    Line h;
    h.add(kReportHeader);
    // The current version is written whatever version the library was loaded from, since the
    // upgrades line is always included.
    h.real(CReportTextDoc::kVersion);
    out += h.str();
    out += "locked\t" + std::to_string(doc.locked) + "\n";
    out += "next\t" + std::to_string(doc.nextId) + "\n";
    // The names and order of these four lines must agree with librules::ReportTextLists, by which
    // the reader goes.
    out += ids_line("choices", doc.choices);
    out += ids_line("recommendations", doc.recommendations);
    out += ids_line("comments", doc.comments);
    out += ids_line("upgrades", doc.upgradeTexts);
    for (const auto& r : doc.records.items) {
        if (r->deleted) continue;
        Line l;
        l.add("text");
        l.num(r->id);
        l.num(r->category);
        l.real(r->value);
        l.num(r->flag);
        l.text(r->title);
        l.text(r->text);
        out += l.str();
    }
    return out;
}

// Finds the real type of the document and hands it to the matching writer above. A document of
// some other type gives an empty text.
std::string ToText(const CLibraryDocument& doc) {
    if (auto* d = dynamic_cast<const CCodeEditDoc*>(&doc)) return ToText(*d);
    if (auto* d = dynamic_cast<const CWeatherDoc*>(&doc)) return ToText(*d);
    if (auto* d = dynamic_cast<const CFuelCostDoc*>(&doc)) return ToText(*d);
    if (auto* d = dynamic_cast<const CReportTextDoc*>(&doc)) return ToText(*d);
    return {};
}

// ----- reading

namespace {

// Reads the settings, then codes each followed by its layers. A layer line does not name its code:
// it belongs to the last code line before it.
void read_code(Reader& r, CCodeEditDoc& doc) {
    r.version(kCodeHeader, CCodeEditDoc::kVersion, doc.m_version);
    doc.m_units = static_cast<std::int16_t>(r.integer(r.keyed("units", 2)[1], 0, 1));
    doc.m_locked = static_cast<std::int32_t>(r.integer(r.keyed("locked", 2)[1], -2147483648LL, 2147483647LL));
    doc.m_nextCode = static_cast<std::int16_t>(r.integer(r.keyed("next", 2)[1], -32768, 32767));
    CCodeEditData* code = nullptr;
    std::map<std::string, int> keys;  // each key and its line
    while (!r.done()) {
        const auto& l = r.next();
        if (l[0] == "code") {
            if (l.size() != 6) r.fail(librules::RuleText(3070, "a code takes its key, type, name, description and standard code"));
            const std::string& key = l[1];
            // The letter gives the kind and the rest the number: "F12" is favourite 12 and "D12"
            // is user-defined 12, two different keys.
            if (key.size() < 2 || (key[0] != 'F' && key[0] != 'D')) r.fail(librules::RuleText(3071, "a code key is F or D and a number"));
            // The map remembers the line of each key, so the message can point to the first use as
            // well as to the repeated one.
            if (const auto [at, added] = keys.emplace(key, r.lineNo); !added)
                r.fail(librules::RuleText(3072, "the code key %s is given twice (first on line %s)", {key, std::to_string(at->second)}));
            code = new CCodeEditData(static_cast<int>(r.integer(key.substr(1), -32768, 32767)));
            doc.m_codes.Add(code);
            code->m_kind = key[0] == 'F' ? CCodeEditData::kFavourite : CCodeEditData::kUserDefined;
            code->m_codeType = static_cast<std::int32_t>(r.integer(l[2], -32768, 32767));
            if (!codelib::IsCodeType(code->m_codeType)) r.fail(librules::RuleText(3073, "%s is not a code type", {l[2]}));
            code->m_name = r.text(l[3]);
            code->m_description = r.text(l[4]);
            code->m_standardCode = r.text(l[5]);
            if (const std::string why = librules::StandardCodeProblem(code->m_codeType, code->m_standardCode);
                !why.empty())
                r.fail(why);
        } else if (l[0] == "layer") {
            if (!code) r.fail(librules::RuleText(3074, "a layer before its code"));
            if (l.size() < 2) r.fail(librules::RuleText(3075, "a layer takes its type"));
            auto* layer = new CCodeLayer(static_cast<int>(r.integer(l[1], 0, 6)));
            code->m_layers.Add(layer);
            for (std::size_t i = 2; i < l.size(); ++i) {
                // The cut is at the first "=", so a text value may contain more of them. Without
                // any "=", name is the whole field and the test below refuses it before eq + 1 is
                // used.
                const auto eq = l[i].find('=');
                const std::string name = l[i].substr(0, eq);
                const LayerField* f = nullptr;
                for (const auto& c : layer_fields())
                    if (name == c.name) f = &c;
                if (!f || eq == std::string::npos) r.fail(librules::RuleText(3076, "\"%s\" is not a layer field", {l[i]}));
                const std::string v = l[i].substr(eq + 1);
                void* p = f->at(*layer);
                // The kind decides both the cast and the accepted range, so a value too large for
                // a 16-bit member is refused rather than cut off.
                switch (f->kind) {
                    case LayerField::I16: *static_cast<std::int16_t*>(p) = static_cast<std::int16_t>(r.integer(v, -32768, 32767)); break;
                    case LayerField::I32:
                        *static_cast<std::int32_t*>(p) = static_cast<std::int32_t>(r.integer(v, -2147483648LL, 2147483647LL));
                        break;
                    case LayerField::F: *static_cast<float*>(p) = r.real(v); break;
                    case LayerField::T: *static_cast<CString*>(p) = r.text(v); break;
                }
            }
            // Checked after the last field, as the fields may come in any order and those left out
            // keep their defaults.
            if (const std::string why = librules::CodeLayerProblem(*layer); !why.empty()) r.fail(why);
        } else {
            r.fail(librules::RuleText(3077, "\"%s\" is not a code or a layer", {l[0]}));
        }
    }
}

void read_weather(Reader& r, CWeatherDoc& doc) {
    r.version(kWeatherHeader, CWeatherDoc::kVersion, doc.m_version);
    doc.m_units = static_cast<std::int16_t>(r.integer(r.keyed("units", 2)[1], 0, 1));
    doc.m_directory = static_cast<std::uint32_t>(r.integer(r.keyed("directory", 2)[1], 0, 1));
    std::set<std::uint32_t> regions;
    // Looks at the next line without taking it, so the first line that is no region is left for
    // the city loop. A region after the first city therefore fails there, where "city" is
    // expected.
    while (r.peek() && (*r.peek())[0] == "region") {
        const auto& l = r.keyed("region", 3);
        doc.m_regionIds.Add(static_cast<std::uint32_t>(r.integer(l[1], 0, 4294967295LL)));
        regions.insert(doc.m_regionIds.GetAt(doc.m_regionIds.GetSize() - 1));
        doc.m_regionNames.push_back(r.text(l[2]));
        doc.m_regionDeleted.push_back(false);
    }
    while (!r.done()) {
        const auto& l = r.keyed("city", 3);
        doc.m_cityRegionIds.Add(static_cast<std::uint32_t>(r.integer(l[1], 0, 4294967295LL)));
        // Tested before the station line is read, so that the message names the city's own line.
        if (!regions.count(doc.m_cityRegionIds.GetAt(doc.m_cityRegionIds.GetSize() - 1)))
            r.fail(librules::RuleText(3078, "the city is in region %s, which the library does not hold", {l[1]}));
        doc.m_cityNames.push_back(r.text(l[2]));
        doc.m_cityDeleted.push_back(false);
        auto w = std::make_unique<CWeatherData>();
        const auto& s = r.keyed("station", 8);
        for (int v = 1; v <= 7; ++v) w->Station(v) = r.real(s[static_cast<std::size_t>(v)]);
        if (const std::string why = librules::WeatherRecordProblem(*w); !why.empty()) r.fail(why);
        for (int k = 1; k <= 7; ++k) {
            const auto& m = r.keyed("series", 14);
            // The series must come in order from 1 to 7; the number in the line is only a check
            // and does not choose the place.
            if (r.integer(m[1], 1, 7) != k) r.fail(librules::RuleText(3079, "series %s expected", {std::to_string(k)}));
            // Field 0 is the key and field 1 the series number, so month 1 is in field 2 and month
            // 12 in field 13.
            for (int month = 1; month <= 12; ++month) w->Series(k, month) = r.real(m[static_cast<std::size_t>(month + 1)]);
        }
        // Names, region ids, deleted marks and records share one index, so each city must add
        // exactly one entry to each.
        doc.m_records.Add(std::move(w));
    }
}

void read_fuel(Reader& r, CFuelCostDoc& doc) {
    r.version(kFuelHeader, CFuelCostDoc::kVersion, doc.version);
    doc.readOnly = static_cast<std::int32_t>(r.integer(r.keyed("readonly", 2)[1], -2147483648LL, 2147483647LL));
    doc.nextId = static_cast<std::int16_t>(r.integer(r.keyed("next", 2)[1], -32768, 32767));
    r.ids("defaults", doc.defaultRateIds);
    // The default ids can be checked only when all rates are known, so their line is kept for that
    // later message.
    const int defaults_line = r.lineNo;
    std::map<std::int32_t, int> ids;  // each rate id and its line
    while (!r.done()) {
        const auto& l = r.keyed("rate", 16);
        auto rate = std::make_unique<CFuelCostData>();
        rate->id = static_cast<std::int32_t>(r.integer(l[1], -2147483648LL, 2147483647LL));
        rate->fuelType = static_cast<std::int32_t>(r.integer(l[2], 0, 4));
        rate->units = static_cast<std::int16_t>(r.integer(l[3], -32768, 32767));
        rate->name = r.text(l[4]);
        rate->comment = r.text(l[5]);
        rate->minimumLimit = r.real(l[6]);
        rate->minimumCharge = r.real(l[7]);
        for (int b = 0; b < 4; ++b) {
            // Block 0 takes fields 8 and 9, block 3 takes 14 and 15, in the order the writer puts
            // them.
            rate->blockLimit[b] = r.real(l[static_cast<std::size_t>(8 + 2 * b)]);
            rate->blockPrice[b] = r.real(l[static_cast<std::size_t>(9 + 2 * b)]);
        }
        if (const auto [at, added] = ids.emplace(rate->id, r.lineNo); !added)
            r.fail(librules::RuleText(3080, "the rate id %s is given twice (first on line %s)", {l[1], std::to_string(at->second)}));
        if (const std::string why = librules::FuelRateProblem(*rate); !why.empty()) r.fail(why);
        doc.rates.Add(std::move(rate));
    }
    // A fuel's default rate (9999 none) is a rate of that fuel.
    for (int t = 0; t < doc.defaultRateIds.GetSize(); ++t) {
        const std::uint32_t id = doc.defaultRateIds.GetAt(t);
        if (id == 9999) continue;
        // The place in the list is the fuel type: if place 2 holds 7, there must be a rate with id
        // 7 whose fuel type is 2. A rate 7 of another fuel does not count.
        bool found = false;
        for (const auto& rate : doc.rates.items)
            if (std::uint32_t(rate->id) == id && rate->fuelType == t) found = true;
        if (!found)
            r.fail_on(defaults_line, librules::RuleText(3081, "the default rate %s of fuel type %s is no rate of that fuel",
                                                             {std::to_string(id), std::to_string(t)}));
    }
}

void read_report_text(Reader& r, CReportTextDoc& doc) {
    // The version in the text is checked but not kept; the document is given the current one.
    float v = 0;
    r.version(kReportHeader, CReportTextDoc::kVersion, v);
    doc.version = CReportTextDoc::kVersion;
    doc.locked = static_cast<std::int32_t>(r.integer(r.keyed("locked", 2)[1], -2147483648LL, 2147483647LL));
    doc.nextId = static_cast<std::int16_t>(r.integer(r.keyed("next", 2)[1], -32768, 32767));
    const auto& lists = librules::ReportTextLists();
    std::vector<int> lines(lists.size());
    for (std::size_t n = 0; n < lists.size(); ++n) {
        r.ids(lists[n].key, doc.*lists[n].ids);
        // Remembers where each list stood, because its ids are checked only after the texts have
        // been read.
        lines[n] = r.lineNo;
    }
    std::map<std::int32_t, int> ids;  // each text id and its line
    while (!r.done()) {
        const auto& l = r.keyed("text", 7);
        auto t = std::make_unique<CReportTextData>();
        t->id = static_cast<std::int32_t>(r.integer(l[1], -2147483648LL, 2147483647LL));
        // ReportTextProblem would also find a repeated id, but only here are both lines known for
        // the message.
        if (const auto [at, added] = ids.emplace(t->id, r.lineNo); !added)
            r.fail(librules::RuleText(3060, "the text id %s is given twice (first on line %s)",
                                      {l[1], std::to_string(at->second)}));
        t->category = static_cast<std::int32_t>(r.integer(l[2], -2147483648LL, 2147483647LL));
        t->value = r.real(l[3]);
        t->flag = static_cast<std::int32_t>(r.integer(l[4], -2147483648LL, 2147483647LL));
        t->title = r.text(l[5]);
        t->text = r.text(l[6]);
        doc.records.Add(std::move(t));
    }
    int list = 0;
    if (const std::string why = librules::ReportTextProblem(doc, &list); !why.empty())
        r.fail_on(list >= 0 ? lines[std::size_t(list)] : r.lineNo, why);
}

}  // namespace

// Returns the finished document, or null with the reason in why. A failed read leaves no
// half-filled document behind, as the unique_ptr frees it on the way out.
std::unique_ptr<CLibraryDocument> FromText(const std::string& text, std::string& why) {
    const Kind kind = KindOfText(text);
    if (kind == Kind::unknown) {
        why = librules::RuleText(3082, "the text does not begin with the name of a library kind");
        return nullptr;
    }
    auto doc = NewDocument(kind);
    // Removes the starting records that a new document brings; otherwise they would stand beside
    // those read from the text.
    doc->DeleteContents();
    Reader r(text);
    try {
        // The casts hold because NewDocument made the document from this same kind.
        switch (kind) {
            case Kind::code: read_code(r, static_cast<CCodeEditDoc&>(*doc)); break;
            case Kind::weather: read_weather(r, static_cast<CWeatherDoc&>(*doc)); break;
            case Kind::fuel: read_fuel(r, static_cast<CFuelCostDoc&>(*doc)); break;
            case Kind::reportText: read_report_text(r, static_cast<CReportTextDoc&>(*doc)); break;
            case Kind::unknown: break;
        }
    } catch (const Failure& f) {
        why = f.why;
        return nullptr;
    }
    return doc;
}

}  // namespace libtext
