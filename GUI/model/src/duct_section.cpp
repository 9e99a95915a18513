/*
 * Stores duct sections and keeps them in a list that owns them through raw pointers. Copying a
 * list makes new sections, and DeleteAll, which the destructor also runs, frees them, so no
 * section may sit in two lists.
 */
#include "rt/std_common.h"

#include "classlib/archive.h"
#include "model/sections.h"

RUVO_IMPLEMENT_SERIAL(CDuctSection, CObject, 0)
RUVO_IMPLEMENT_SERIAL(CDuctSectionList, CObList, 0)

void CDuctSection::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << m_id << m_name << m_choice1 << m_choice2 << m_listValue1 << m_listValue2 << m_listValue3 << m_value1
           << m_value2 << m_value3;
    } else {
        ar >> m_id >> m_name >> m_choice1 >> m_choice2 >> m_listValue1 >> m_listValue2 >> m_listValue3 >>
            m_value1 >> m_value2 >> m_value3;
    }
}

CDuctSectionList::CDuctSectionList(const CDuctSectionList& other) : CObList() { *this = other; }

CDuctSectionList& CDuctSectionList::operator=(const CDuctSectionList& other) {
    // Without this test, self-assignment would append to the list being walked and never reach its
    // end.
    if (this == &other) return *this;
    for (POSITION p = other.GetHeadPosition(); p;) AddTail(new CDuctSection(*other.GetSection(p)));
    return *this;
}

CDuctSectionList::~CDuctSectionList() { DeleteAll(); }

void CDuctSectionList::DeleteAll() {
    // GetSection moves p on before the section is deleted; RemoveAll then drops the dangling
    // pointers.
    for (POSITION p = GetHeadPosition(); p;) delete GetSection(p);
    RemoveAll();
}

void CDuctSectionList::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        CObList::Serialize(ar);
        return;
    }
    for (CObject* ob : ReadOwnedElements(ar, RUNTIME_CLASS(CDuctSection))) AddTail(ob);
}

CDuctSection* CDuctSectionList::FindById(std::int32_t id) const {
    CDuctSection* found = nullptr;
    for (POSITION p = GetHeadPosition(); p;) {
        CDuctSection* s = GetSection(p);
        if (s->m_id == id) found = s;
    }
    return found;
}

void CDuctSectionList::RemoveById(std::int32_t id) {
    // GetAt leaves p on the section's own node, which RemoveAt needs; p is invalid afterwards, so
    // the search ends at once.
    for (POSITION p = GetHeadPosition(); p; GetNext(p)) {
        auto* s = static_cast<CDuctSection*>(GetAt(p));
        if (s->m_id == id) {
            RemoveAt(p);
            delete s;
            return;
        }
    }
}
