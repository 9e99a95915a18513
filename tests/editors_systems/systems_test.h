// The systems editors' fixture: the house editors' fixture with the
// house's systems records at hand and a sheet opened on one of them.
#pragma once
#include <cstdio>

#include "docview/user_input.h"
#include "controls/services.h"
#include "editors/baseload_sheet.h"
#include "editors/heat_cool_sheet.h"
#include "editors/hot_water_sheet.h"
#include "editors/systems_page.h"
#include "editors_test.h"
#include "model/house_object_list.h"
#include "model/system_data.h"
#include "model/vent_data.h"

namespace systest {

// A value as a numeric edit shows it with a number of decimals.
inline std::string FormatFixedText(double v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

// The application's services as far as the numeric edits ask them: the
// unit system of the test's house.
struct DocUnits : app::AppServices {
    CHouseDoc* doc = nullptr;
    int DocumentUnits() const override { return doc ? doc->m_unitSystem : 0; }
};

class SystemsTest : public edtest::EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        units.doc = &doc;
        app::set_services(&units);
        editors::set_equipment_defaults_step(nullptr);
        editor_env().hasMenuOptions = [this] { return menu; };
        editor_env().french = [this] { return french; };
    }
    void TearDown() override {
        editors::set_equipment_defaults_step(nullptr);
        view.reset();
        app::set_services(nullptr);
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
        dv::note_user_input(e);
        e->SetWindowText(text);
        e->OnKillFocus(nullptr);
    }
    // A change the user made on the page, one that leaves the values a case
    // looks at: a page saves what it shows only after the user's change.
    static void changedByTheUser(dv::CWnd& page) { dv::note_user_input(&page); }
    std::string text(dv::CWnd& page, unsigned id) { return page.GetDlgItem(id)->GetWindowText(); }
    bool enabled(dv::CWnd& page, unsigned id) { return page.GetDlgItem(id)->IsWindowEnabled(); }
    // The user picks the item of a key in a pop-up list.
    void pick(app::CPopupList& list, const std::string& key) {
        const auto& k = list.Keys();
        for (std::size_t i = 0; i < k.size(); ++i)
            if (k[i] == key) return list.SelectFromUser(static_cast<int>(i));
        ADD_FAILURE() << "no key " << key;
    }
    // A new component of a type with its default record, appended live.
    template <class R>
    R* add(int type) {
        auto* o = new CHouseObject(900 + type, 0, "extra", type);
        doc.GetObjectList().Add(o);
        return o->GetDataAs<R>();
    }
    DocUnits units;
    bool menu = false;
    bool french = false;
};

}  // namespace systest
