// Shared pieces of the ventilation and room editor tests: the house editors'
// fixture with the document as the model's active house, and helpers that
// act as the user does (choose a list key, type into an edit and leave it).
#pragma once
#include <string>

#include "docview/user_input.h"
#include "controls/edit_controls.h"
#include "controls/popup_list.h"
#include "controls/services.h"
#include "editors_test.h"
#include "model/house_object.h"
#include "model/model_context.h"

namespace rooms_test {

class RoomsTest : public edtest::EditorTest {
protected:
    void SetUp() override {
        edtest::EditorTest::SetUp();
        GetModelContext().activeDocument = &doc;
        units.doc = &doc;
        before = app::set_services(&units);
    }
    void TearDown() override {
        view.reset();
        app::set_services(before);
        edtest::EditorTest::TearDown();
    }
    // The numeric edits convert their limits to the house's units.
    struct DocumentServices : app::AppServices {
        CHouseDoc* doc = nullptr;
        int DocumentUnits() const override { return doc ? doc->m_unitSystem : 0; }
    } units;
    app::AppServices* before = nullptr;
    // The live record of the first component of a type.
    template <class T>
    T* first(int type) {
        for (int i = 0; i < doc.m_objectList.GetSize(); ++i) {
            CHouseObject* ob = doc.m_objectList.GetAt(i);
            if (!ob->IsDeleted() && ob->m_type == type) return ob->GetDataAs<T>();
        }
        return nullptr;
    }
    CHouseObject* firstObject(int type) {
        for (int i = 0; i < doc.m_objectList.GetSize(); ++i) {
            CHouseObject* ob = doc.m_objectList.GetAt(i);
            if (!ob->IsDeleted() && ob->m_type == type) return ob;
        }
        return nullptr;
    }
};

// The user's choice of the item with that key (false when the list has none).
inline bool choose(app::CPopupList& list, int key) {
    const auto& keys = list.Keys();
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == std::to_string(key)) {
            list.SelectFromUser(static_cast<int>(i));
            return true;
        }
    return false;
}

inline bool offers(const app::CPopupList& list, int key) {
    for (const std::string& k : list.Keys())
        if (k == std::to_string(key)) return true;
    return false;
}

// Types a value into an edit and leaves it.
inline void type(dv::CDialog& page, unsigned id, const std::string& text) {
    dv::CEdit* e = page.Item<dv::CEdit>(id);
    ASSERT_NE(e, nullptr) << id;
    dv::note_user_input(e);
    e->SetWindowText(text);
    e->OnKillFocus(nullptr);
}

// A change the user made on the page, one that leaves the values a case
// looks at: a page saves what it shows only after the user's change.
inline void changedByTheUser(dv::CDialog& page) { dv::note_user_input(&page); }

inline std::string textOf(dv::CDialog& page, unsigned id) { return page.GetDlgItemText(id); }

}  // namespace rooms_test
