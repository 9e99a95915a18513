// The geometry wizard's sheet, the pages' shared base, the modal run and
// its joining to the main frame's command.
#include "rt/std_common.h"

#include <memory>

#include "docview/controls.h"
#include "docview/resources.h"
#include "editors/editors_env.h"
#include "editors/geom_wiz_core.h"
#include "editors/geom_wiz_pages.h"

// The sheet exists before it has pages: WizardSheet adds them afterwards, in the body of its own
// constructor.
CGeometryWizard::CGeometryWizard(unsigned captionId, dv::CWnd* parent, unsigned selectPage)
    : dv::CPropertySheet(dv::load_string(captionId), parent) {
    SetActivePage(static_cast<int>(selectPage));
}

CGeometryWizard::CGeometryWizard(const std::string& caption, dv::CWnd* parent, unsigned selectPage)
    : dv::CPropertySheet(caption, parent) {
    SetActivePage(static_cast<int>(selectPage));
}

// Help ids run in pairs closed by a zero. Two zeros make an empty list, which is what a page
// without an override gives.
const unsigned* CGeomWizPage::GetHelpIds() const {
    static const unsigned ids[] = {0, 0};
    return ids;
}

// Next is also made visible, so a Next hidden earlier comes back. A page outside a sheet, or a
// button the sheet lacks, is skipped.
void CGeomWizPage::SetButtons(bool back, bool next, bool finish) {
    dv::CPropertySheet* sheet = GetSheet();
    if (!sheet) return;
    if (dv::CButton* b = sheet->GetButton(dv::ID_WIZBACK)) b->EnableWindow(back);
    if (dv::CButton* b = sheet->GetButton(dv::ID_WIZNEXT)) {
        b->ShowWindow(true);
        b->EnableWindow(next);
    }
    if (dv::CButton* b = sheet->GetButton(dv::ID_WIZFINISH)) b->EnableWindow(finish);
    sheet->Invalidate();
}

// True means the answers were refused and the caller must stay on the page. Focus moves only when
// the refused field is on this page, since GetDlgItem looks among this page's controls.
bool CGeomWizPage::AnswersRefused() {
    const qor::WizardRefusal r = editors::geomwiz::PageAnswersRefusal(GetTemplateID());
    if (!editors::geomwiz::ShowRefusal(r)) return false;
    const editors::geomwiz::AnswerField f = editors::geomwiz::FieldOfRefusal(r);
    if (f.page == GetTemplateID())
        if (dv::CWnd* field = GetDlgItem(f.control)) GotoDlgCtrl(field);
    return true;
}

namespace editors::geomwiz {

WizardSheet::WizardSheet(WizardContext& ctx) : sheet(2842u, nullptr, 0), p1(ctx), p2(ctx), p3(ctx), p5(ctx), p6(ctx) {
    for (dv::CPropertyPage* p : std::initializer_list<dv::CPropertyPage*>{&p1, &p2, &p3, &p5, &p6}) sheet.AddPage(p);
    sheet.SetWizardMode();
}

// The sheet must let go of the pages before they are destroyed as members, which happens once this
// body ends.
WizardSheet::~WizardSheet() {
    for (dv::CPropertyPage* p : std::initializer_list<dv::CPropertyPage*>{&p1, &p2, &p3, &p5, &p6}) sheet.RemovePage(p);
    if (sheet.IsWindow()) sheet.DestroyWindow();
}

// Every result but Finish comes back as IDCANCEL, so callers need to test one value.
int RunGeometryWizard(WizardContext& ctx) {
    WizardSheet w(ctx);
    const int r = w.sheet.DoModal();
    return r == static_cast<int>(dv::ID_WIZFINISH) ? r : static_cast<int>(dv::IDCANCEL);
}

WizardContext ContextOf(app::CApplication& a) {
    WizardContext ctx;
    // This points into the application object, which must outlive the context.
    ctx.settings = &a.m_wizard;
    ctx.weatherFile = a.m_strWeatherFile;
    ctx.library = a.ProgramFolder() + "Dat\\Vovad.ero";
    ctx.dataFolder = a.DataFolder();
    ctx.french = editor_env().french();
    ctx.appUnits = a.m_nUnits;
    return ctx;
}

std::function<int()> GeometryWizardCommand() {
    return [] {
        // The application is looked up when the command runs, not when it is built.
        app::CApplication* a = app::application();
        if (!a) return static_cast<int>(dv::IDCANCEL);
        WizardContext ctx = ContextOf(*a);
        return RunGeometryWizard(ctx);
    };
}

}  // namespace editors::geomwiz
