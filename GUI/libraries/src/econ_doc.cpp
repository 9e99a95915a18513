// The economics document: its record to and from the core's economics
// blocks, the core's file read and write, the input checks and the report.
#include "rt/std_common.h"

#include "libraries/econ_doc.h"

#include <filesystem>

#include "controls/prop_sheet_view.h"
#include "libraries/code_services.h"
#include "libraries/library_core.h"
#include "qor/blocks/all.h"
#include "qor/econ.h"
#include "reports/report_commands.h"
#include "rt/host.h"
#include "rt/paths.h"
#include "rt/files.h"

using namespace qor;

namespace {

std::string same_file_key(const std::string& path) {
    std::error_code ec;
    auto p = std::filesystem::weakly_canonical(std::filesystem::path(path), ec);
    return ec ? path : p.string();
}

void apply_sheets(dv::CDocument& doc) {
    for (dv::CView* v : doc.GetViews())
        if (auto* s = dynamic_cast<app::CPropSheetView*>(v)) s->Apply();
}

// A number of years as the record keeps it (16 bits).  The core's read
// refuses a file whose values do not fit; a value of the blocks set
// otherwise is kept within the field, never converted out of its range.
std::int16_t years16(double v) {
    if (!(v >= -32768.0)) return v > 0 ? 32767 : -32768;  // NaN and below
    if (v > 32767.0) return 32767;
    return std::int16_t(v);
}

void show(unsigned id) { host::message_box(EconText(id), "Ruvovar", host::Buttons::Ok, host::Icon::Warning); }

}  // namespace

CString EconText(unsigned id) {
    // 5450 is the program's text of a calculation without results; the
    // failed-check text is the economics' own.
    if (id == 5450) return codelib::CodeLibText(5440);
    return codelib::CodeLibText(id);
}

CEconDataDoc::CEconDataDoc() = default;

void CEconDataDoc::SetModifiedFlag(bool modified) {
    if (readOnly == 0) CLibraryDocument::SetModifiedFlag(modified);
}

void CEconDataDoc::CopyToCore() const {
    auto& E = ECODAT;
    const CEconDataData& r = record;
    E.CONDS(1) = r.fuelEscalationRate;
    E.CONDS(2) = r.inflationRate;
    E.CONDS(3) = r.mortgageRate;
    E.CONDS(4) = r.savingsRate;
    E.CONDS(5) = r.taxRate;
    E.ECOYRS(1) = r.amortizationYears;
    E.ECOYRS(2) = r.mortgageTermYears;
    for (int h = 0; h < 2; ++h) {
        for (int k = 0; k < 5; ++k) E.HSEPRM(h + 1, k + 1) = r.houseCost[h][k];
        for (int n = 0; n < 2; ++n) {
            E.CAPINV(h + 1, n + 1, 1) = r.item[h][n].amount;
            E.CAPINV(h + 1, n + 1, 2) = r.item[h][n].value;
            E.CAPYRS(h + 1, n + 1) = r.item[h][n].years;
        }
        ECODATC.HSENM(h + 1) = std::string_view(r.houseName[h]);
        E.HSEFLG(h + 1) = r.houseIn[h] ? 1 : 0;
    }
    E.MAXINP(1) = r.maxInput0;
    E.MAXINP(2) = float(r.maxInput1);
    E.MAXINP(3) = r.maxInput2;
    E.MAXINP(4) = float(r.maxInput3);
}

void CEconDataDoc::CopyFromCore() {
    const auto& E = ECODAT;
    CEconDataData& r = record;
    r.fuelEscalationRate = E.CONDS(1);
    r.inflationRate = E.CONDS(2);
    r.mortgageRate = E.CONDS(3);
    r.savingsRate = E.CONDS(4);
    r.taxRate = E.CONDS(5);
    r.amortizationYears = years16(E.ECOYRS(1));
    r.mortgageTermYears = years16(E.ECOYRS(2));
    for (int h = 0; h < 2; ++h) {
        for (int k = 0; k < 5; ++k) r.houseCost[h][k] = E.HSEPRM(h + 1, k + 1);
        for (int n = 0; n < 2; ++n) {
            r.item[h][n].amount = E.CAPINV(h + 1, n + 1, 1);
            r.item[h][n].value = E.CAPINV(h + 1, n + 1, 2);
            r.item[h][n].years = years16(E.CAPYRS(h + 1, n + 1));
        }
        r.houseIn[h] = E.HSEFLG(h + 1) != 0;
        std::string name = ECODATC.HSENM(h + 1).str();
        while (!name.empty() && (name.back() == ' ' || name.back() == '\t' || name.back() == '\0')) name.pop_back();
        r.houseName[h] = name;
    }
    r.maxInput0 = E.MAXINP(1);
    r.maxInput1 = years16(E.MAXINP(2));
    r.maxInput2 = E.MAXINP(3);
    r.maxInput3 = years16(E.MAXINP(4));
}

void CEconDataDoc::ResetFromCore() {
    rt::int32 st = 0;
    ECOHND(6, st);
    CopyFromCore();
}

bool CEconDataDoc::OnNewDocument() {
    if (!CLibraryDocument::OnNewDocument()) return false;
    ResetFromCore();
    for (auto& house : record.item)
        for (auto& it : house) it.years = 1;
    record.maxInput1 = 1;
    record.maxInput3 = 1;
    record.houseIn[0] = record.houseIn[1] = true;
    return true;
}

bool CEconDataDoc::OnOpenDocument(const std::string& path) {
    if (!libcore::PathFitsCore(path)) return false;
    FILNAM.HFILE1 = rt::to_stored_path(path);
    rt::int32 st = 0;
    ECOHND(2, st);
    if (st == 0) {
        // The core said why; the document stays empty and its file is
        // never written over by it.
        m_unreadable = same_file_key(path);
        DeleteContents();
        return false;
    }
    CopyFromCore();
    m_unreadable.clear();
    SetPathName(path);
    SetModifiedDirect(false);
    return true;
}

bool CEconDataDoc::OnSaveDocument(const std::string& path) {
    // Its own file is its to replace, though it is in use.
    const rt::OwnWrite own(GetPathName());
    apply_sheets(*this);
    if (!m_unreadable.empty() && same_file_key(path) == m_unreadable) {
        host::message_box("\"" + path + "\" could not be read; it is not written over", "Ruvovar");
        return false;
    }
    // Never into the program folder: the bundled library is saved as a copy.
    if (!CheckWriteTarget(path)) return false;
    if (!libcore::PathFitsCore(path)) return false;
    FILNAM.HFILE1 = rt::to_stored_path(path);
    CopyToCore();
    rt::int32 st = 0;
    ECOHND(3, st);
    if (st == 0) return false;  // the core reported the failed write
    SetPathName(path);
    SetModifiedDirect(false);
    return true;
}

bool CEconDataDoc::CheckInputs() {
    apply_sheets(*this);
    CopyToCore();
    for (int h = 0; h < 2; ++h)
        if (record.houseCost[h][1] > record.houseCost[h][0]) {
            show(5448);
            return false;
        }
    const std::int16_t periods[4] = {record.item[0][0].years, record.item[0][1].years, record.item[1][0].years,
                                     record.item[1][1].years};
    // (A period of no year is the calculation's to refuse, saying so.)
    for (std::int16_t p : periods)
        if (record.amortizationYears >= 1 && p > record.amortizationYears) {
            show(5449);
            return false;
        }
    return true;
}

void CEconDataDoc::OnCheckInputs() { show(CheckInputs() ? 5451 : 5450); }

bool CEconDataDoc::Analyse() {
    // The window's checks (each says why when it fails), then the core's
    // calculation of every analysis the inputs allow, of the houses that
    // take part in it (the file's flags).
    if (!CheckInputs()) return false;
    auto& E = ECODAT;
    E.ECOGOT(1) = E.ECOGOT(2) = E.ECOGOT(3) = 1;
    std::string path = GetPathName();
    if (path.empty()) path = GetTitle();
    if (!libcore::PathFitsCore(path)) return false;
    FILNAM.HFILE1 = rt::to_stored_path(path);
    rt::int32 st = 0;
    ECOHND(4, st);
    // A failed analysis (the core has told why) leaves no report of zeros.
    return st == 1;
}

std::string CEconDataDoc::OnEconomicsReport() {
    const std::string path = GetPathName();
    libcore::ReportHost& h = libcore::report_host();
    // (The bundled library is never written: its figures go to the core as
    // they stand.)
    if (!path.empty() && !IsBundled() && h.saveFirst && h.saveFirst()) OnSaveDocument(path);
    if (!Analyse()) return {};
    if (h.textReports && h.textReports()) {
        // The core's text report, only when it is the one asked for.
        DEVICE.LISTUN = 3;
        rt::int32 st = 0;
        ECOHND(5, st);
        if (h.showTextReport) h.showTextReport("Browse.rpt");
        return {};
    }
    const std::string out = libcore::RunEconomicsReport();
    if (!out.empty() && h.showHtml) h.showHtml(out, "Economics Report");
    return out;
}
