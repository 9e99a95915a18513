// The economics document: its record to and from the core's economics
// blocks, the core's file read and write, the input checks and the report.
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

void show(unsigned id) { host::message_box(EconText(id), "Ruvovar", host::Buttons::Ok, host::Icon::Warning); }

}  // namespace

CString EconText(unsigned id) {
    // 5450 is the program's text of a calculation without results; the
    // failed-check text is the economics' own.
    if (id == 5450) return codelib::CodeLibText(5470);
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
    r.amortizationYears = std::int16_t(E.ECOYRS(1));
    r.mortgageTermYears = std::int16_t(E.ECOYRS(2));
    for (int h = 0; h < 2; ++h) {
        for (int k = 0; k < 5; ++k) r.houseCost[h][k] = E.HSEPRM(h + 1, k + 1);
        for (int n = 0; n < 2; ++n) {
            r.item[h][n].amount = E.CAPINV(h + 1, n + 1, 1);
            r.item[h][n].value = E.CAPINV(h + 1, n + 1, 2);
            r.item[h][n].years = std::int16_t(E.CAPYRS(h + 1, n + 1));
        }
        std::string name = ECODATC.HSENM(h + 1).str();
        while (!name.empty() && (name.back() == ' ' || name.back() == '\t' || name.back() == '\0')) name.pop_back();
        r.houseName[h] = name;
    }
    r.maxInput0 = E.MAXINP(1);
    r.maxInput1 = std::int16_t(int(E.MAXINP(2)));
    r.maxInput2 = E.MAXINP(3);
    r.maxInput3 = std::int16_t(int(E.MAXINP(4)));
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
    for (std::int16_t p : periods)
        if (p > record.amortizationYears) {
            show(5449);
            return false;
        }
    return true;
}

void CEconDataDoc::OnCheckInputs() { show(CheckInputs() ? 5451 : 5450); }

std::string CEconDataDoc::OnEconomicsReport() {
    std::string path = GetPathName();
    libcore::ReportHost& rh = libcore::report_host();
    // (The bundled library is never written: its figures go to the core as
    // they stand.)
    if (!path.empty() && !IsBundled() && rh.saveFirst && rh.saveFirst()) OnSaveDocument(path);
    if (!CheckInputs()) {
        show(5450);
        return {};
    }
    auto& E = ECODAT;
    E.HSEFLG(1) = 1;
    E.HSEFLG(2) = 1;
    E.ECOGOT(1) = E.ECOGOT(2) = E.ECOGOT(3) = 1;
    DEVICE.LISTUN = 3;
    if (path.empty()) path = GetTitle();
    if (!libcore::PathFitsCore(path)) return {};
    FILNAM.HFILE1 = rt::to_stored_path(path);
    rt::int32 st = 0;
    ECOHND(4, st);
    // A failed analysis (the core has told why) leaves no report of zeros.
    if (st != 1) return {};
    ECOHND(5, st);
    libcore::ReportHost& h = rh;
    if (h.textReports && h.textReports()) {
        if (h.showTextReport) h.showTextReport("Browse.rpt");
        return {};
    }
    const std::string out = libcore::RunEconomicsReport();
    if (!out.empty() && h.showHtml) h.showHtml(out, "Economics Report");
    return out;
}
