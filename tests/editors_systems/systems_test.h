// The systems editors' fixture: the house editors' fixture with the
// house's systems records at hand and a sheet opened on one of them.
#pragma once
#include "editors/baseload_sheet.h"
#include "editors/heat_cool_sheet.h"
#include "editors/hot_water_sheet.h"
#include "editors/systems_page.h"
#include "editors_test.h"
#include "model/house_object_list.h"
#include "model/system_data.h"
#include "model/vent_data.h"

namespace systest {

class SystemsTest : public edtest::EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        editors::set_equipment_defaults_step(nullptr);
        editor_env().hasMenuOptions = [this] { return menu; };
        editor_env().french = [this] { return french; };
    }
    void TearDown() override {
        editors::set_equipment_defaults_step(nullptr);
        EditorTest::TearDown();
    }
    // The first live record of a component type.
    template <class R>
    R* record(int type) {
        CHouseObjectList& list = doc.GetObjectList();
        for (int i = 0; i < list.GetSize(); ++i)
            if (CHouseObject* o = list.GetAt(i); o && !o->IsDeleted() && o->m_type == type) return o->GetDataAs<R>();
        return nullptr;
    }
    // Opens the sheet of a record (selected in the document first).
    template <class S>
    S& open(CStoredData* r) {
        doc.m_pSelectedData = r;
        doc.SetModifiedFlag(false);
        openSheet(new S());
        return *static_cast<S*>(view.get());
    }
    std::vector<std::string> captions() const {
        std::vector<std::string> c;
        for (int i = 0; i < view->GetPageCount(); ++i) c.push_back(view->m_sheet.GetPage(i)->GetCaption());
        return c;
    }
    void click(dv::CPropertyPage& p, unsigned id) { static_cast<dv::CButton*>(p.GetDlgItem(id))->Click(); }
    // Types a text into an edit and leaves it.
    void type(dv::CWnd& page, unsigned id, const std::string& text) {
        auto* e = dynamic_cast<dv::CEdit*>(page.GetDlgItem(id));
        ASSERT_NE(e, nullptr) << id;
        e->SetFocus();
        e->SetWindowText(text);
        e->OnKillFocus(nullptr);
    }
    std::string text(dv::CWnd& page, unsigned id) { return page.GetDlgItem(id)->GetWindowText(); }
    bool menu = false;
    bool french = false;
};

}  // namespace systest
