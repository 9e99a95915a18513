// CReportBase: the root of the HTML report generators.  It holds the
// report being filled (a CHTMLReport of the report library), the unit
// system (0 metric, 1 imperial, 2 US, 3 the house's own units) and the
// language (0 English, 1 French), and the shared formatting operations:
// fixed-width core texts, coded values looked up in the program's text
// lists, unit labels, province names, building-age periods.
//
// Reports never leave the core changed: a CoreSnapshot taken before a
// report converts the core to the report's units is put back when the
// report is done (the unit letter, the labels and every house and result
// block as they were).
//
// Everything a report writes (the page, its charts) goes to the reports
// folder of the user's data folder (ReportFolder); the templates and their
// images are read from the program folder (TemplateFolder).
#pragma once
#include <memory>
#include <string>
#include <string_view>

class CHTMLReport;

namespace reports {

// Numbers read and written in the C locale, whatever the process locale.
std::string Format(const char* pattern, double value);
std::string FormatInt(const char* pattern, long value);
// A text with its trailing blanks, tabs and line ends cut.
std::string TrimRight(std::string s);
bool EndsWith(const std::string& s, std::string_view ending);
// A language text used inside a printf pattern: its own '%' signs doubled.
std::string AsPattern(const std::string& text);
// The number at the start of a text (leading blanks skipped), 0 when none;
// the C library's atof without its locale.
double ToNumber(std::string_view text);

// The date of a day as every report writes it, in both languages
// (qor::date_text): year-month-day, "2004-03-05".  Empty for a day that
// does not exist.
std::string ShortDate(int year, int month, int day, int language);
// Reads a date field by field in decimal: "day/month/year" (as the export
// files write it) or the record's own "year/month/day" (a first field of
// more than two digits); false when it is not a real day.
bool ParseDate(std::string_view text, int& year, int& month, int& day);
// ParseDate then ShortDate; the text unchanged when it is not a date.
std::string ReportDate(std::string_view text, int language);
// The report language's text `id` of the language resources; `english`
// when no resources are loaded (a report made before the program's start).
std::string Label(unsigned id, const char* english);
// The labels of the basic and upgrade reports' charts in the report's
// language (0 English, else French): the seven end uses and the seven heat
// loss parts as printf patterns of their share ("Heating (%.0f%%)"), the
// energy axis, and the existing and upgraded house.
struct ChartLabels {
    const char* endUses[7];
    const char* heatLoss[7];
    const char* axis;
    const char* existing;
    const char* upgrade;
};
const ChartLabels& ChartLabelsOf(int language);
// The report language's text of a value that does not apply ("N/A",
// French "S/O"); what a missing export key and a stored "N/A" show.
std::string NotApplicable();
// A stored text as the report shows it: the house's "N/A" (no lintel) in
// the report's language, any other text as it is.
std::string Shown(std::string text);
// A window group's row name in the building parameters: the name with the
// language's "Windows" after it, unless the name says windows already.
std::string WindowRowName(const std::string& name);

// A unit label as a page shows it: escaped, a power of a length raised
// ("ft2" as ft<SUP>2</SUP>, "in2/ft2" as in<SUP>2</SUP>/ft<SUP>2</SUP>).
std::string ReportUnitMarkup(const std::string& label);

// A value that was never entered (a year or a date of zeros, "0",
// "00/00/0000") becomes an empty text; any other text stays as it is.
std::string EnteredValue(std::string_view text);

// The program folder (bundled data, read only), ending with '/'.
std::string ProgramFolder();
// The user's data folder, ending with '/'.
std::string UserFolder();
// "<program folder>Reports/": the bundled templates.
std::string TemplateFolder();
// "<program folder>Reports/Images/": the bundled pictures of the templates.
std::string ImageFolder();
// "<user data folder>Reports/", created when missing; "" (with a message)
// when it cannot be made.
std::string ReportFolder();

// A folder the reports are written into in place of the reports folder
// (the page, its charts and pictures, all linked by name): the command
// line writes each report in its run's working folder and puts the whole
// set in place at once.  "" (the default): the reports folder.
void SetReportStagingFolder(const std::string& folder);

// Reads a template into the report; false with a message naming the file
// when it cannot be read (no report is then made).
bool SelectReportTemplate(CHTMLReport& report, const std::string& templateName);
// A page's text with the decimal sign `sign` in every figure: a point
// between two digits of the text a reader sees (outside tags, comments,
// scripts and styles) becomes `sign`, so that a page in French writes its
// figures with the comma its language's texts write theirs with; digits
// that follow a letter (a standard's number, "B415.1") are a name and keep
// their point.
std::string WithDecimalSign(const std::string& html, char sign);
// Writes the whole report to the reports folder under `fileName` through a
// temporary file, with the bundled pictures it shows copied beside it and
// every picture and chart linked by its name alone, its figures in the
// program language's decimal sign; the path written, or "" with a message.
std::string WriteReport(CHTMLReport& report, const std::string& fileName);
// The name the reports are written under in place of their kind's own
// (`fileName` above): the command line names each report after its house
// and kind, so that every kind keeps its own file.  "" (the default) puts
// the kinds' own names back.
void SetReportFileName(const std::string& name);
// The report name set above for the life of the object, the one before
// put back at its end (the desktop names each report it makes).
class ScopedReportFileName {
public:
    explicit ScopedReportFileName(const std::string& name);
    ~ScopedReportFileName();
    ScopedReportFileName(const ScopedReportFileName&) = delete;
    ScopedReportFileName& operator=(const ScopedReportFileName&) = delete;

private:
    std::string before_;
};
// The path of a chart picture of the report being made, in the reports
// folder: "<report>-<name>" after the report's file name (without ".htm")
// when the report is named, so that the charts of two reports never
// replace each other; `name` itself otherwise.
std::string ChartFile(const std::string& name);

// A copy of every core block a report may change (house description,
// results, weather, fuel costs, unit labels); Restore puts them back.
class CoreSnapshot {
public:
    CoreSnapshot();
    ~CoreSnapshot();
    CoreSnapshot(const CoreSnapshot&) = delete;
    CoreSnapshot& operator=(const CoreSnapshot&) = delete;
    void Restore();

private:
    struct Saved;
    std::unique_ptr<Saved> saved_;
};

}  // namespace reports

class CReportBase {
public:
    CReportBase() = default;
    virtual ~CReportBase();

    // Stores the report, the unit system (the core's report-units word − 1)
    // and the language word, and converts the core's house to the report's
    // units (undone when the report object is destroyed).
    void Init(CHTMLReport* report);

    void AddHeaderPageFooter();
    void AddFooter();

    // A core text of `width` characters with trailing blanks cut; " " when
    // nothing is left.
    static std::string FixedText(const char* field, int width);
    static std::string FixedText(std::string_view field);
    // The program's version as a report's markup: its dots written as
    // character references, so that a report in a language of the decimal
    // comma shows "9.34c" (a version is no number).
    static std::string VersionMarkup();

    std::string GetListTextByKey(unsigned textsId, unsigned keysId, const std::string& key) const;
    std::string GetListTextByCode(unsigned textsId, unsigned keysId, unsigned code) const;
    std::string GetListText(unsigned listId, int code) const;
    std::string GetListTextForKey(unsigned listId, const std::string& key) const;
    std::string GetCodeListText(int value, bool firstList) const;
    // A name of list `textsId` that a record's column of `width` bytes
    // holds, whole: a copy that fills its column is the start of the one
    // item it begins (a longer name the column cut); any other value, or
    // one that begins no item or several, as it stands.
    std::string WholeListName(unsigned textsId, const std::string& value, std::size_t width) const;
    // A value of the home report file as a report shows it: the house
    // type and the year-built category whole (their columns of 30 and 10
    // bytes cut a longer name), a year never entered empty.
    std::string HomeFileName(const std::string& key, const std::string& value) const;
    std::string GetUnitLabel(int quantity) const;
    std::string GetProvinceText(const std::string& province) const;
    static std::string GetProvinceName(const std::string& province, bool french);
    static std::string GetYearBuiltPeriod(int year);

    // The earlier operation names of the same operations.
    std::string FieldText(const char* field, int width) const { return FixedText(field, width); }
    std::string UnitLabel(int quantity) const { return GetUnitLabel(quantity); }
    void WriteFooter() { AddFooter(); }
    std::string GetCodeTextPair(unsigned textsId, unsigned keysId, unsigned code) const {
        return GetListTextByCode(textsId, keysId, code);
    }

    CHTMLReport* Report() const { return m_pReport; }
    int Units() const { return m_units; }
    // The unit system the house was held in before the report converted
    // the core to its own (0 metric, 1 imperial, 2 US): the units of the
    // core's figures that no conversion touches (the rating's ventilation).
    int HouseUnits() const { return m_houseUnits; }
    int Language() const { return m_language; }

    // Block and key helpers on page 0: AddData with the value as markup, and
    // AddText with the value escaped (every text that comes from a user or
    // a library).
    long Block(const char* name);
    void Data(const char* key, const std::string& value, long block);
    void Text(const char* key, const std::string& value, long block);
    // A text whose row is left out when there is nothing to show: a text
    // left blank, "N/A" or the house builder's placeholder for a name it
    // does not know hides its row (the template wraps the row in
    // "KEY-Open" and "KEY-Close").
    void OptionalText(const char* key, const std::string& value, long block);

protected:
    // Converts the core's house to the unit system `units` (0-2; any other
    // value keeps the house's units), keeping a snapshot to restore.
    void AlignCoreUnits(int units);

    CHTMLReport* m_pReport = nullptr;
    int m_units = 0;
    int m_houseUnits = 0;
    int m_language = 0;

private:
    std::unique_ptr<reports::CoreSnapshot> m_snapshot;
};
