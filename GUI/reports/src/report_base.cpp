// The root report class and the shared helpers of the report generators.
#include "rt/std_common.h"

#include "reports/report_base.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "classlib/archive_format.h"
#include "docview/format.h"
#include "docview/resources.h"
#include "model/report_units.h"
#include "qor/blocks/all.h"
#include "qor/house.h"
#include "qor/services.h"
#include "rt/files.h"
#include "rt/host.h"
#include "rt/paths.h"
#include "zudovedad/HTMLReport.h"
#include "zudovedad/HTMLReportChart.h"

namespace reports {
namespace fs = std::filesystem;

// The pattern must take exactly one double. Commas are turned into points only when the pattern
// has none of its own: "%.1f" that gave "2,5" becomes "2.5", while a pattern with a written comma
// keeps its commas. The result is cut at 127 characters.
std::string Format(const char* pattern, double value) {
    char buf[128];
    std::snprintf(buf, sizeof buf, pattern, value);
    // A locale that writes a decimal comma is never in force in a report:
    // the program keeps the C locale; this guards a host that changed it.
    for (char* p = buf; *p; ++p)
        if (*p == ',' && std::strchr(pattern, ',') == nullptr) *p = '.';
    return buf;
}

// The value reaches snprintf as a long, so the pattern needs a long conversion such as "%ld". The
// result is cut at 63 characters.
std::string FormatInt(const char* pattern, long value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, pattern, value);
    return buf;
}

// Reads the number at the start of the text and ignores what follows: " +12.5 m" gives 12.5. Text
// without a number and a number out of range both give 0.0, so a caller cannot tell them from an
// entered zero.
double ToNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    // from_chars accepts a minus but neither leading blanks nor a plus, so these are stepped over
    // first.
    if (i < text.size() && text[i] == '+') ++i;
    double v = 0;
    const char* first = text.data() + i;
    const char* last = text.data() + text.size();
    auto r = std::from_chars(first, last, v);
    if (r.ec != std::errc()) return 0.0;
    return v;
}

std::string Label(unsigned id, const char* english) { return dv::load_string_or(id, english); }

std::string NotApplicable() { return Label(7627, "N/A"); }

// Only the exact text "N/A" is replaced by the label in the user's language; other text passes
// through untouched.
std::string Shown(std::string text) { return text == "N/A" ? NotApplicable() : text; }

// Raises a 2 or 3 that directly follows a letter and escapes the other characters: "ft2" becomes
// "ft<SUP>2</SUP>", while the 2 of "2 m" stays on the line. The result is markup and must not be
// escaped again.
std::string ReportUnitMarkup(const std::string& label) {
    std::string out;
    for (std::size_t i = 0; i < label.size(); ++i) {
        const char c = label[i];
        const bool power = (c == '2' || c == '3') && i > 0 && std::isalpha(static_cast<unsigned char>(label[i - 1]));
        if (power) out += std::string("<SUP>") + c + "</SUP>";
        else out += HTMLEscape(std::string_view(&label[i], 1));
    }
    return out;
}

// The lower-case copy serves the test only; the name itself keeps its letters, so "South" becomes
// "South Windows" in English. "window" counts anywhere in the name, "fen" only at its start.
std::string WindowRowName(const std::string& name) {
    std::string lower = name;
    for (char& ch : lower) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    // A name of either language that says windows already ("S windows",
    // "Fen. S") stays as it is.
    if (lower.find("window") != std::string::npos || lower.rfind("fen", 0) == 0) return name;
    return name + " " + Label(7626, "Windows");
}

std::string ShortDate(int year, int month, int day, int) { return qor::date_text(year, month, day); }

// Tells the two field orders apart by the length of the first field: "2011/03/04" and "04/03/2011"
// both give year 2011, month 3, day 4. A false from the field checks leaves the outputs untouched,
// but they are already set when the calendar check refuses the date, so use them only after true.
bool ParseDate(std::string_view text, int& year, int& month, int& day) {
    // Three decimal fields separated by '/' (or '-'), blanks around them
    // allowed; a leading 0 is a digit like any other.
    long field[3] = {0, 0, 0};
    int digits[3] = {0, 0, 0};
    std::size_t i = 0;
    auto skip = [&] {
        while (i < text.size() && text[i] == ' ') ++i;
    };
    for (int f = 0; f < 3; ++f) {
        skip();
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
            // A fifth digit refuses the text, which keeps a field at 9999 or below and well within
            // a long.
            if (digits[f] >= 4) return false;
            field[f] = field[f] * 10 + (text[i] - '0');
            ++digits[f];
            ++i;
        }
        if (digits[f] == 0) return false;
        skip();
        if (f < 2) {
            // Only the first two fields need a separator, and the two may differ: "4/3-2011" is
            // read.
            if (i >= text.size() || (text[i] != '/' && text[i] != '-')) return false;
            ++i;
        }
    }
    // Blanks after the last field are already skipped, so whatever is left is foreign text and
    // refuses the date.
    if (i != text.size()) return false;
    if (digits[0] > 2) {  // the record's own year/month/day
        year = int(field[0]);
        month = int(field[1]);
        day = int(field[2]);
    } else {
        day = int(field[0]);
        month = int(field[1]);
        year = int(field[2]);
    }
    return qor::calendar_day(year, month, day);
}

// Treats a value made of zeros and date or number separators as not entered: "0000/00/00" and
// "0.0" give an empty text. The first digit from 1 to 9, or another character, proves an entry and
// returns the whole text unchanged.
std::string EnteredValue(std::string_view text) {
    bool digit = false;
    for (char c : text) {
        if (c >= '1' && c <= '9') return std::string(text);
        if (c == '0') digit = true;
        else if (c != ' ' && c != '/' && c != '-' && c != '.') return std::string(text);
    }
    // With no zero seen the text is empty or holds only blanks and separators, and goes back as it
    // came.
    return digit ? std::string() : std::string(text);
}

// An unset date shows as nothing, a readable one in the report's form, and an unreadable one as it
// was typed.
std::string ReportDate(std::string_view text, int language) {
    // The zero date has to go before the parse, because text that fails the parse is shown as it
    // stands.
    if (EnteredValue(text).empty()) return "";
    int y = 0, m = 0, d = 0;
    if (!ParseDate(text, y, m, d)) return std::string(text);
    return ShortDate(y, m, d, language);
}

namespace {
// An empty path stays empty; a slash added to it would name the root of the file system.
std::string with_slash(std::string s) {
    if (!s.empty() && s.back() != '/') s += '/';
    return s;
}
}  // namespace

// The share labels are patterns for a double, where "%%" prints one percent sign: "Heating
// (%.0f%%)" with 42.4 gives "Heating (42%)". The tables are static, so the returned reference
// stays valid. A language other than 0 gets the French set.
const ChartLabels& ChartLabelsOf(int language) {
    static const ChartLabels english = {
        {"Heating (%.0f%%)", "Cooling (%.0f%%)", "Hot Water (%.0f%%)", "Lights (%.0f%%)", "Other (%.0f%%)",
         "Appliances (%.0f%%)", "Exterior (%.0f%%)"},
        {"Ceiling (%.0f%%)", "Walls (%.0f%%)", "Floors (%.0f%%)", "Windows (%.0f%%)", "Doors (%.0f%%)",
         "Basement (%.0f%%)", "Ventilation (%.0f%%)"},
        "kWh/year",
        "Existing",
        "Upgrade"};
    // A hex escape takes in the hex digits that follow it, so a literal is broken after the
    // escape: without the break the "c" of "clairage" would be read as part of \x89.
    static const ChartLabels french = {
        {"Chauffage (%.0f %%)", "Climatisation (%.0f %%)", "Eau chaude (%.0f %%)", "\xC3\x89" "clairage (%.0f %%)",
         "Autres (%.0f %%)", "\xC3\x89" "lectrom\xC3\xA9" "nagers (%.0f %%)", "Ext\xC3\xA9" "rieur (%.0f %%)"},
        {"Plafond (%.0f %%)", "Murs (%.0f %%)", "Planchers (%.0f %%)", "Fen\xC3\xAA" "tres (%.0f %%)",
         "Portes (%.0f %%)", "Sous-sol (%.0f %%)", "Ventilation (%.0f %%)"},
        "kWh/an",
        "Existante",
        "Am\xC3\xA9" "lior\xC3\xA9" "e"};
    return language != 0 ? french : english;
}

// The folder functions return a closing slash with a folder name, so callers append a file name
// directly.
std::string ProgramFolder() { return with_slash(rt::resolve_path(qor::FILNAM.HOMEDIR.trimmed())); }
std::string UserFolder() { return with_slash(rt::resolve_path(qor::FILNAM.HFILES(7).trimmed())); }
std::string TemplateFolder() { return ProgramFolder() + "Reports/"; }
std::string ImageFolder() { return TemplateFolder() + "Images/"; }

namespace {
// Holds the folder that takes the place of the user's report folder; empty means none is set.
// Being local to the function, it is built at its first use.
std::string& staging_slot() {
    static std::string folder;
    return folder;
}
}  // namespace

// An empty name ends the staging. Another name gets its closing slash here, as ReportFolder hands
// it to callers that append file names.
void SetReportStagingFolder(const std::string& folder) {
    staging_slot() = folder.empty() || folder.back() == '/' ? folder : folder + "/";
}

// Gives the folder for pages and charts, made on demand: the staging folder when one is set,
// otherwise "Reports/" in the user's folder. An empty result means that the user has already been
// told why, so a caller stops without a message of its own.
std::string ReportFolder() {
    if (!staging_slot().empty()) {
        std::error_code ec;
        fs::create_directories(staging_slot(), ec);
        // The test for a folder decides, not the result of the creation. If a plain file holds the
        // name, the test fails without an error code, and ENOTDIR supplies the reason.
        if (fs::is_directory(staging_slot(), ec)) return staging_slot();
        const std::string said = archive_format::message(41194, "cannot write \"%1\": %2",
                                                         {staging_slot(), rt::reason_text(ec ? ec.value() : ENOTDIR)});
        host::message_box(said, "Ruvovar");
        zud::note_report_file_failure(said);
        return {};
    }
    const std::string user = qor::FILNAM.HFILES(7).trimmed();
    if (user.empty()) {
        host::message_box("The reports cannot be written: no data folder is set.", "Ruvovar");
        return {};
    }
    const std::string folder = UserFolder() + "Reports/";
    // A reports folder that is a link into the system's trees is not written.
    if (rt::output_folder_refused(folder)) {
        const std::string said = archive_format::message(
            41194, "cannot write \"%1\": %2", {folder, rt::resolved_path(folder) + ": " + rt::reason_text(EACCES)});
        host::message_box(said, "Ruvovar");
        zud::note_report_file_failure(said);
        return {};
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (!fs::is_directory(folder, ec)) {
        // Said with the reason; the report being made is not written.
        const std::string said = archive_format::message(41194, "cannot write \"%1\": %2",
                                                         {folder, rt::reason_text(ec ? ec.value() : ENOTDIR)});
        host::message_box(said, "Ruvovar");
        zud::note_report_file_failure(said);
        return {};
    }
    return folder;
}

// The generators need a template in place before they add blocks to the report. A false has been
// told to the user, and the caller only has to return.
bool SelectReportTemplate(CHTMLReport& report, const std::string& templateName) {
    const std::string path = TemplateFolder() + templateName;
    std::error_code ec;
    // A zero from SelectTemplate counts as a failed read, just like a missing file or a folder of
    // that name.
    if (!fs::is_regular_file(path, ec) || report.SelectTemplate(path.c_str(), -1) == 0) {
        host::message_box("The report template " + path + " cannot be read; no report was made.", "Ruvovar");
        return false;
    }
    return true;
}

namespace {
// The file name that overrides a report's own; empty means no override. ChartFile and WriteReport
// both read it, so it has to be set before the charts are drawn and stay until the page is
// written, or the two get names that do not match.
std::string& report_name_slot() {
    static std::string name;
    return name;
}
}  // namespace

void SetReportFileName(const std::string& name) { report_name_slot() = name; }

// Keeps the name in force before it and puts that back at the end of the scope, so that scopes can
// nest. The member is filled before the body overwrites the slot.
ScopedReportFileName::ScopedReportFileName(const std::string& name) : before_(report_name_slot()) {
    report_name_slot() = name;
}
ScopedReportFileName::~ScopedReportFileName() { report_name_slot() = before_; }

// Puts the report's name before the chart's, so reports in one folder keep their own charts:
// "House.htm" with "Energy.png" gives "House-Energy.png". With no report name set, the chart's
// name is used alone.
std::string ChartFile(const std::string& name) {
    // No folder (told): no chart, and the report fails with it.
    const std::string folder = ReportFolder();
    if (folder.empty()) return {};
    std::string report = report_name_slot();
    if (EndsWith(report, ".htm")) report.resize(report.size() - 4);
    // A file name holds at most 255 bytes, and the chart is written under
    // a temporary's name 30 bytes longer: the report's part of a long name
    // is cut (at a whole letter) and marked with the whole name's, so that
    // the charts of two long names stay apart.
    const std::size_t room = 255 - 30 - name.size() - 1;
    if (report.size() > room && room > 20) {
        // The hash is taken from the full name and must come before the cut; afterwards two names
        // with the same beginning would get the same mark.
        std::uint32_t h = 2166136261u;  // FNV-1a
        for (unsigned char c : report) h = (h ^ c) * 16777619u;
        // The 9 bytes are the mark itself, a dash and eight hex digits: with 214 free, 205 bytes
        // of the name stay and the mark fills the rest.
        report.resize(room - 9);
        while (!report.empty() && (static_cast<unsigned char>(report.back()) & 0xC0) == 0x80) report.pop_back();
        // The loop above removed the trailing continuation bytes of a UTF-8 letter; its lead byte
        // cannot stand alone and goes too. A name cut after a plain ASCII letter loses nothing
        // more.
        if (!report.empty() && static_cast<unsigned char>(report.back()) >= 0xC0) report.pop_back();
        // Ten bytes hold the dash, eight hex digits and the closing NUL.
        char mark[10];
        std::snprintf(mark, sizeof mark, "-%08x", static_cast<unsigned>(h));
        report += mark;
    }
    return folder + (report.empty() ? name : report + "-" + name);
}

namespace {
// What a report shows lies beside it and is linked by its name alone: a
// report copied or mailed with its pictures, or its whole folder moved,
// keeps them.  The charts are drawn there already (ChartFile); each bundled
// picture the page links is copied there.  False, with a message, when a
// picture cannot be copied (no report is then written).
bool link_beside(std::string& html, const std::string& folder) {
    const auto relink = [&](const std::string& prefix, bool copy) {
        // The opening quote is part of the search, so a folder name in running text is not
        // touched. A link written "/app/Reports/Images/logo.gif" becomes "logo.gif".
        const std::string from = "\"" + prefix;
        // A picture linked several times is copied once, but its links are all shortened.
        std::vector<std::string> copied;
        for (std::size_t at = html.find(from); at != std::string::npos; at = html.find(from, at + 1)) {
            const std::size_t begin = at + from.size(), end = html.find('"', begin);
            if (end == std::string::npos) break;
            const std::string name = html.substr(begin, end - begin);
            // A link to the folder itself or into a folder below it stays whole, as only a file
            // directly in the folder has a copy or chart beside the page.
            if (name.empty() || name.find('/') != std::string::npos) continue;
            if (copy && std::find(copied.begin(), copied.end(), name) == copied.end()) {
                // The error code converts to true only on failure, so the body runs when the copy
                // went wrong.
                if (const std::error_code ec = rt::copy_file_whole(prefix + name, folder + name)) {
                    host::message_box("The picture " + prefix + name + " cannot be copied beside the report: " +
                                          ec.message() + "; no report was written.",
                                      "Ruvovar");
                    return false;
                }
                copied.push_back(name);
            }
            // The quote at this position stays and the search resumes behind it, so the shortened
            // text is not skipped.
            html.erase(at + 1, prefix.size());
        }
        return true;
    };
    // (The charts' links are encoded: see CReportBase::Data.)
    return relink(ImageFolder(), true) && relink(URLEncodePath(folder), false);
}
}  // namespace

// Changes the point between two digits of the visible text and leaves tags, comments, scripts and
// styles alone, where a comma would break sizes, links or code. One character replaces one, so
// positions hold while the text is walked.
std::string WithDecimalSign(const std::string& html, char sign) {
    if (sign == '.') return html;
    std::string out = html;
    // A position past the end is simply not a digit, so a point at the very end of the text needs
    // no test of its own.
    auto digit = [&](std::size_t i) { return i < out.size() && out[i] >= '0' && out[i] <= '9'; };
    // The ends of the parts a reader does not see, by what opens them.
    auto starts = [&](std::size_t i, const char* s) {
        // The text is lowered for the comparison but the sought word is not, so callers must pass
        // it in lower case.
        const std::size_t n = std::strlen(s);
        if (i + n > out.size()) return false;
        for (std::size_t k = 0; k < n; ++k)
            if (std::tolower(static_cast<unsigned char>(out[i + k])) != s[k]) return false;
        return true;
    };
    std::size_t i = 0;
    while (i < out.size()) {
        if (out[i] == '<') {
            // The special openings are tested before the plain tag, because a ">" inside a
            // comment, script or style does not end it.
            const char* close = starts(i, "<!--") ? "-->" : starts(i, "<script") ? "</script>" : starts(i, "<style") ? "</style>" : ">";
            std::size_t end = i + 1;
            while (end < out.size() && !starts(end, close)) ++end;
            // If the closing mark is missing, this lands beyond the end of the text and the outer
            // loop stops.
            i = end + std::strlen(close);
            continue;
        }
        if (out[i] == '.' && i > 0 && digit(i - 1) && digit(i + 1)) {
            // Digits that follow a letter are part of a name (a standard's
            // number, a model), not a figure.
            std::size_t first = i - 1;
            while (first > 0 && digit(first - 1)) --first;
            // "12.5" becomes "12,5", while in "A440.1" the digits before the point run back to a
            // letter and the point stays. A run that starts the text has no character before it,
            // hence the test for 0.
            if (first == 0 || !std::isalpha(static_cast<unsigned char>(out[first - 1]))) out[i] = sign;
        }
        ++i;
    }
    return out;
}

// Turns the filled report into a file and returns its path, or an empty text when nothing was
// written. The generator must have run and drawn its charts, since a chart failure noted on the
// way stops the page here. A name set through SetReportFileName wins over fileName.
std::string WriteReport(CHTMLReport& report, const std::string& fileName) {
    const std::string folder = ReportFolder();
    if (folder.empty()) return {};
    const std::string path = folder + (report_name_slot().empty() ? fileName : report_name_slot());
    // A chart that could not be written was told; its page is not written.
    if (!zud::take_chart_failure().empty()) return {};
    std::string html = WithDecimalSign(report.GetHTML(0, -1), dv::decimal_sign());
    if (!link_beside(html, folder)) return {};
    // Cleared so that the code of an earlier, unrelated call is not given as the reason. A failed
    // write that sets no code is reported as EIO.
    errno = 0;
    if (!rt::write_file_atomic(path, html)) {
        host::message_box(archive_format::message(41194, "cannot write \"%1\": %2",
                                                  {path, rt::reason_text(errno != 0 ? errno : EIO)}),
                          "Ruvovar");
        return {};
    }
    return path;
}

// ------------------------------------------------------------ CoreSnapshot
struct CoreSnapshot::Saved {
    struct Area {
        void* at;
        std::vector<unsigned char> bytes;
    };
    std::vector<Area> areas;
    template <class T>
    void keep(T& block) {
        // The size comes from the type, so the block itself has to be passed and not a pointer to
        // it.
        Area a{&block, std::vector<unsigned char>(sizeof(T))};
        std::memcpy(a.bytes.data(), &block, sizeof(T));
        areas.push_back(std::move(a));
    }
};

// Restore reaches only the blocks listed here. A block that the unit conversion or a generator
// changes must be in the list to get its old values back.
CoreSnapshot::CoreSnapshot() : saved_(std::make_unique<Saved>()) {
    using namespace qor;
    saved_->keep(RAWDAT);
    saved_->keep(RAWCHR);
    saved_->keep(CALDAT);
    saved_->keep(CALDATC);
    saved_->keep(SUMMR1);
    saved_->keep(HEATPM);
    saved_->keep(COOLCM);
    saved_->keep(HRVDAT);
    saved_->keep(ORBDAT);
    saved_->keep(PARM);
    saved_->keep(CONDAT);
    saved_->keep(REPTCH);
    saved_->keep(REPTCHC);
    saved_->keep(FUELC01);
    saved_->keep(FUELC02);
    saved_->keep(ROOMDAT);
    saved_->keep(GARAGEDAT);
    saved_->keep(BSMT96);
    saved_->keep(ECODAT);
    // With the file names saved too, a folder or name changed after the snapshot also returns to
    // its earlier value on Restore.
    saved_->keep(FILNAM);
}

// Defined here because Saved is complete only in this file, which unique_ptr needs to delete it.
// Destroying a snapshot does not restore it.
CoreSnapshot::~CoreSnapshot() = default;

// Overwrites whole blocks, so changes made to them since the snapshot are lost, wanted or not. The
// copies remain, and a second call gives the same state.
void CoreSnapshot::Restore() {
    for (auto& a : saved_->areas) std::memcpy(a.at, a.bytes.data(), a.bytes.size());
}

std::string TrimRight(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) s.pop_back();
    return s;
}

// The length test must come first: the sizes are unsigned, and the subtraction would wrap for a
// text shorter than the ending.
bool EndsWith(const std::string& s, std::string_view ending) {
    return s.size() >= ending.size() && s.compare(s.size() - ending.size(), ending.size(), ending) == 0;
}

// Doubles percent signs so that free text can be part of a Format pattern: "50%" becomes "50%%"
// and prints as "50%" again.
std::string AsPattern(const std::string& text) {
    std::string out;
    for (char c : text) {
        out += c;
        if (c == '%') out += '%';
    }
    return out;
}

}  // namespace reports

// ------------------------------------------------------------ CReportBase
using namespace reports;

// A snapshot exists only if AlignCoreUnits converted the core. Restoring it here gives the house
// back in its own units once the report object ends.
CReportBase::~CReportBase() {
    if (m_snapshot) m_snapshot->Restore();
}

// Converts the core's data to the units of the report: 0 to 'M', 1 to 'I', 2 to 'U'. Another
// number keeps the house's units. m_houseUnits is set from the letter in force before the
// conversion.
void CReportBase::AlignCoreUnits(int units) {
    const char current = qor::RAWCHR.IMUCHR()[0];
    m_houseUnits = current == 'I' ? 1 : current == 'U' ? 2 : 0;
    char wanted = current;
    if (units == 0) wanted = 'M';
    if (units == 1) wanted = 'I';
    if (units == 2) wanted = 'U';
    if (wanted == current) return;
    // Has to be taken before CVUNIT changes the blocks. An existing snapshot is kept, so a second
    // conversion still leads back to the first state.
    if (!m_snapshot) m_snapshot = std::make_unique<CoreSnapshot>();
    const char from[2] = {current, 0}, to[2] = {wanted, 0};
    qor::CVUNIT(std::string_view(from, 1), std::string_view(to, 1));
    // The letter must agree with the converted values; a later call compares against it and would
    // convert them again if it still held the old one.
    qor::RAWCHR.IMUCHR() = std::string_view(to, 1);
}

// Must run before the helpers below, which write through the stored pointer; the report has to
// outlive this object's use of it.
void CReportBase::Init(CHTMLReport* report) {
    m_pReport = report;
    // The stored choice counts from 1 and the report's units from 0, so 1 becomes 0, which is
    // metric. A stored 0 becomes -1 and means no choice.
    m_units = qor::DEVICE.IODFLT(4) - 1;
    m_language = qor::DEVICE.IODFLT(6);
    // Comes before the range check because it fills m_houseUnits: with -1 it converts nothing, and
    // the check then takes the house's own units.
    AlignCoreUnits(m_units);
    // Any other choice keeps the house's units: the report is in them.
    if (m_units < 0 || m_units > 2) m_units = m_houseUnits;
}

void CReportBase::AddHeaderPageFooter() {
    m_pReport->AddHeader("Header");
    m_pReport->AddPage();
    m_pReport->AddFooter("Footer");
}

void CReportBase::AddFooter() { m_pReport->AddFooter("Footer"); }

// The field needs no closing NUL, but width bytes must be readable. A negative width counts as 0
// and gives a single blank.
std::string CReportBase::FixedText(const char* field, int width) {
    return FixedText(std::string_view(field, width < 0 ? 0 : std::size_t(width)));
}

// Writes the points as character references, because WithDecimalSign would turn "1.2.3" into
// "1,2,3" under a decimal comma. The replacement follows the escaping, which would otherwise
// escape the "&" of the reference.
std::string CReportBase::VersionMarkup() {
    std::string out;
    for (const char c : HTMLEscape(FixedText(qor::FILNAM.PRGVER.view()))) {
        if (c == '.') out += "&#46;";
        else out += c;
    }
    return out;
}

// Drops the blanks and NULs that fill a fixed-width field. The result is never empty: an unused
// field gives one blank.
std::string CReportBase::FixedText(std::string_view field) {
    std::size_t n = field.size();
    while (n > 0 && (field[n - 1] == ' ' || field[n - 1] == '\0')) --n;
    std::string s(field.substr(0, n));
    // A NUL inside a core text ends it.
    if (auto z = s.find('\0'); z != std::string::npos) s.resize(z);
    return s.empty() ? std::string(" ") : s;
}

namespace {
// Empty items inside the list are kept, so that texts and keys still match by position; only an
// empty last item is dropped. "a;;b;" gives "a", an empty item and "b".
std::vector<std::string> split_list(const std::string& text) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : text) {
        if (c == ';') {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) out.push_back(cur);
    return out;
}
// In the C locale toupper leaves the bytes of an accented letter alone, so é is raised separately.
// The province forms are compared with this result.
std::string upper(std::string s) {
    for (auto& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    // The accented capitals of the province names (UTF-8 é -> É).
    for (std::size_t i = 0; i + 1 < s.size(); ++i)
        if (static_cast<unsigned char>(s[i]) == 0xC3 && static_cast<unsigned char>(s[i + 1]) == 0xA9)
            s[i + 1] = char(0x89);
    return s;
}
}  // namespace

// The two lists run in parallel: the position of the key picks the text. An unknown key, or a key
// with no text at its position, gives the "N/A" label.
std::string CReportBase::GetListTextByKey(unsigned textsId, unsigned keysId, const std::string& key) const {
    const auto texts = split_list(dv::load_string(textsId));
    const auto keys = split_list(dv::load_string(keysId));
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == key) return i < texts.size() ? texts[i] : reports::NotApplicable();
    return reports::NotApplicable();
}

// Codes up to 48 are looked up as decimal text, higher ones as a single character: 49 gives 'a'
// (97) and 50 gives 'b'.
std::string CReportBase::GetListTextByCode(unsigned textsId, unsigned keysId, unsigned code) const {
    std::string key;
    if (code <= 48)
        key = std::to_string(code);
    else
        key = std::string(1, char(code + 48));
    return GetListTextByKey(textsId, keysId, key);
}

// Relies on the resource order: the list of keys has the number directly after its list of texts.
std::string CReportBase::GetListText(unsigned listId, int code) const {
    return GetListTextByCode(listId, listId + 1, static_cast<unsigned>(code));
}

std::string CReportBase::GetListTextForKey(unsigned listId, const std::string& key) const {
    return GetListTextByKey(listId, listId + 1, key);
}

// Recovers a list text that was cut to a fixed width. For width 30, only a value of at least 29
// bytes after trimming counts as cut; a shorter one is returned as it is.
std::string CReportBase::WholeListName(unsigned textsId, const std::string& value, std::size_t width) const {
    std::string cut = value;
    while (!cut.empty() && cut.back() == ' ') cut.pop_back();
    // A cut that ended on a blank loses it to the trim above.
    if (cut.empty() || cut.size() + 1 < width) return value;
    std::string found;
    int count = 0;
    for (const std::string& item : split_list(dv::load_string(textsId))) {
        // An exact match wins at once, even if longer items with the same beginning came before
        // it.
        if (item == cut) return item;
        if (item.rfind(cut, 0) == 0) found = item, ++count;
    }
    // Two or more items with this beginning leave the full name open, so the value stays as
    // stored.
    return count == 1 ? found : value;
}

// Only these two fields are completed from their lists. A year of zeros becomes empty through
// EnteredValue and stays empty.
std::string CReportBase::HomeFileName(const std::string& key, const std::string& value) const {
    if (key == "HouseType") return WholeListName(7154, value, 30);
    if (key == "YearBuilt") return WholeListName(6457, EnteredValue(value), 10);
    return value;
}

// The second list is looked up one lower: value 1 asks for code 0.
std::string CReportBase::GetCodeListText(int value, bool firstList) const {
    return firstList ? GetListText(6586, value) : GetListText(7135, value - 1);
}

// Looks in three places: the unit table for 11 and 12, then the fixed markup below, and last the
// core's own label. A number found in none gives an empty text. Fixed labels contain tags and
// entities, so they must not be escaped.
std::string CReportBase::GetUnitLabel(int quantity) const {
    std::string label;
    // The range guards the array index. The core counts from 1, so quantity 0 reads entry 1; row 1
    // is metric, and both other unit systems share row 2.
    if (quantity >= 0 && quantity < 32)
        label = FixedText(qor::REPTCHC.MIH(m_units == 0 ? 1 : 2, quantity + 1).view());
    const bool metric = m_units == 0;
    const bool french = m_language != 0;
    struct Fixed {
        int q;
        const char *m, *fr, *en;
    };
    static const Fixed fixed[] = {
        {0, "m", "pi", "ft"},
        {1, "m<SUP>2</SUP>", "pi<SUP>2</SUP>", "ft<SUP>2</SUP>"},
        {2, "m<SUP>3</SUP>", "pi<SUP>3</SUP>", "ft<SUP>3</SUP>"},
        {3, "mm", "po", "in"},
        {5, "Watts", "Watts", "Watts"},
        {10, "&deg;C", "&deg;F", "&deg;F"},
        {13, "m<SUP>3</SUP>", "MCF", "MCF"},
        {18, "cm<SUP>2</SUP>", "po<SUP>2</SUP>", "in<SUP>2</SUP>"},
        {21, "cm<SUP>2</SUP>/m<SUP>2</SUP>", "po<SUP>2</SUP>/pi<SUP>2</SUP>", "in<SUP>2</SUP>/ft<SUP>2</SUP>"},
        {24, "MJ/m<SUP>2</SUP>/day", "Btu/pi<SUP>2</SUP>/hr", "Btu/ft<SUP>2</SUP>/hr"},
        {25, "km/h", "mph", "mph"},
        {26, "RSI/mm", "R/pi", "R/in"},
        {27, "%/&deg;C", "%/&deg;F", "%/&deg;F"},
    };
    // Litres or gallons in the words of the unit table, as the full report
    // writes them.
    if (quantity == 11) return units::figure_label(units::Quantity::Liquid, m_units);
    // Energy in kWh: million Btu under the one name the unit table gives it.
    if (quantity == 12) return units::figure_label(units::Quantity::EnergyKWh, m_units);
    // The metric label is the same in both languages; French and English differ only for the other
    // units.
    for (const auto& f : fixed)
        if (f.q == quantity) return metric ? f.m : (french ? f.fr : f.en);
    return label;
}

namespace {
struct Province {
    unsigned matchId;  // a resource to compare with, or 0
    const char* forms[5];
    unsigned resultId;
    const char* english;
    const char* french;
};
// The written forms must be in capitals, because the name is raised before the comparison. Unused
// places of the five are null and skipped.
const Province kProvinces[] = {
    {5500, {"ONTARIO", "ON", "ONT"}, 5501, "Ontario", "Ontario"},
    {5502, {"ALBERTA", "AB"}, 5503, "Alberta", "Alberta"},
    {0, {"BRITISH COLUMBIA", "COLOMBIE-BRITANNIQUE", "BC"}, 5505, "British Columbia", "Colombie-Britannique"},
    {5506, {"MANITOBA", "MB"}, 5507, "Manitoba", "Manitoba"},
    {0, {"NEW BRUNSWICK", "NOUVEAU-BRUNSWICK", "NB"}, 5509, "New Brunswick", "Nouveau-Brunswick"},
    {0, {"NEWFOUNDLAND", "TERRE-NEUVE", "NFLD", "NL"}, 5511, "Newfoundland", "Terre-Neuve"},
    {0, {"NORTHWEST TERRITORY", "TERRITOIRE DU N.-O.", "NT"}, 5513, "Northwest Territory", "Territoires du Nord-Ouest"},
    {0, {"NOVA SCOTIA", "NOUVELLE-\xC3\x89" "COSSE", "NS"}, 5515, "Nova Scotia", "Nouvelle-\xC3\x89" "cosse"},
    {5516, {"NUNAVUT", "NU"}, 5517, "Nunavut", "Nunavut"},
    {0, {"PRINCE EDWARD ISLAND", "I.P.\xC3\x89.", "PEI", "PE"}, 5519, "Prince Edward Island", "I.P.\xC3\x89."},
    {0, {"QUEBEC", "QU\xC3\x89" "BEC", "QUE", "QC"}, 5521, "Quebec", "Qu\xC3\xA9" "bec"},
    {5522, {"SASKATCHEWAN", "SK"}, 5523, "Saskatchewan", "Saskatchewan"},
    {0, {"YUKON TERRITORY", "YUKON", "YK"}, 5525, "Yukon Territory", "Yukon"},
};
// Without useResource only the built-in forms count, so the answer does not depend on the loaded
// texts.
bool matches(const Province& p, const std::string& up, bool useResource) {
    if (useResource && p.matchId != 0 && up == upper(dv::load_string(p.matchId))) return true;
    for (const char* f : p.forms)
        if (f && up == f) return true;
    return false;
}
}  // namespace

// The result comes from the resources; a name that matches no province is returned as it was
// given.
std::string CReportBase::GetProvinceText(const std::string& province) const {
    const std::string up = upper(province);
    for (const auto& p : kProvinces)
        if (matches(p, up, true)) return dv::load_string(p.resultId);
    return province;
}

// Here the caller chooses the language. An empty name counts as Ontario, while an unknown one
// gives an empty text, unlike GetProvinceText.
std::string CReportBase::GetProvinceName(const std::string& province, bool french) {
    if (province.empty()) return "Ontario";
    const std::string up = upper(province);
    for (const auto& p : kProvinces)
        if (matches(p, up, false)) return french ? p.french : p.english;
    return {};
}

// The tests run upwards, so one upper bound each is enough: 1959 fails the first and passes the
// second, 1945 is no longer "Pre-1945".
std::string CReportBase::GetYearBuiltPeriod(int year) {
    if (year < 1945) return "Pre-1945";
    if (year < 1960) return "1945-1959";
    if (year < 1970) return "1960-1969";
    if (year < 1980) return "1970-1979";
    if (year < 1990) return "1980-1989";
    if (year < 2000) return "1990-1999";
    return "2000-2009";
}

long CReportBase::Block(const char* name) { return m_pReport->AddBlock(name, 0); }

void CReportBase::Data(const char* key, const std::string& value, long block) {
    // A chart's key ("...ImagePath") takes the chart file's path into an
    // img src: as a link, encoded (the house's name is part of it).  The
    // bundled pictures' folder ("ImagePath") is the page's own start of a
    // link that the writer relinks.
    const std::string_view k(key), tail("ImagePath");
    // The key must be longer than the ending: "FuelImagePath" would name a chart, the bare
    // "ImagePath" does not. The encoding matches the encoded folder that link_beside searches for.
    const bool chart = k.size() > tail.size() && k.substr(k.size() - tail.size()) == tail;
    // The encoded text is a temporary that lives until AddData returns, so its pointer is valid
    // during the call only.
    m_pReport->AddData(key, chart ? URLEncodePath(value).c_str() : value.c_str(), block, 0);
}

void CReportBase::Text(const char* key, const std::string& value, long block) {
    m_pReport->AddUserData(key, value.c_str(), block, 0);
}

// Hides a part of the page when there is nothing to show: the "-Open" and "-Close" values turn
// what lies between them into an HTML comment. Blank text, "N/A" in either form and a builder
// placeholder count as nothing.
void CReportBase::OptionalText(const char* key, const std::string& value, long block) {
    const bool named = value.find_first_not_of(' ') != std::string::npos && value != "N/A" &&
                       value != NotApplicable() && !qor::builder_placeholder(value);
    Text(key, named ? value : std::string(" "), block);
    if (named) return;
    Data((std::string(key) + "-Open").c_str(), "<!--", block);
    Data((std::string(key) + "-Close").c_str(), "-->", block);
}
