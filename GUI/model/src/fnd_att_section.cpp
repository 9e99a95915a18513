/*
 * Holds the attached wall sections of a foundation in a list that owns them: each section is a
 * heap object, copied one by one and deleted with the list. Assignment and loading both append, so
 * a caller that wants to replace the contents runs DeleteAll first, as CFoundationData does.
 */
#include "rt/std_common.h"

#include "classlib/archive.h"
#include "model/sections.h"

RUVO_IMPLEMENT_SERIAL(CFndAttSection, CObject, 0)
RUVO_IMPLEMENT_SERIAL(CFndAttSectionList, CObList, 0)

void CFndAttSection::Serialize(CArchive& ar) {
    if (ar.IsStoring())
        ar << m_name << m_kindLabel << m_key << m_area1 << m_area2 << m_area3;
    else
        ar >> m_name >> m_kindLabel >> m_key >> m_area1 >> m_area2 >> m_area3;
}

CFndAttSectionList::CFndAttSectionList(const CFndAttSectionList& other) : CObList() { *this = other; }

CFndAttSectionList& CFndAttSectionList::operator=(const CFndAttSectionList& other) {
    if (this == &other) return *this;
    for (POSITION p = other.GetHeadPosition(); p;) AddTail(new CFndAttSection(*other.GetSection(p)));
    return *this;
}

CFndAttSectionList::~CFndAttSectionList() { DeleteAll(); }

void CFndAttSectionList::DeleteAll() {
    // GetSection moves p on before the section is deleted; RemoveAll then drops the pointers,
    // which it does not free itself.
    for (POSITION p = GetHeadPosition(); p;) delete GetSection(p);
    RemoveAll();
}

void CFndAttSectionList::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        CObList::Serialize(ar);
        return;
    }
    for (CObject* ob : ReadOwnedElements(ar, RUNTIME_CLASS(CFndAttSection))) AddTail(ob);
}

CFndAttSection* CFndAttSectionList::FindByKey(std::int32_t key) const {
    CFndAttSection* found = nullptr;
    // The search runs to the end, so of several sections with the same key the last one is
    // returned; null when none matches.
    for (POSITION p = GetHeadPosition(); p;) {
        CFndAttSection* s = GetSection(p);
        if (s->m_key == key) found = s;
    }
    return found;
}

void CFndAttSectionList::RemoveByKey(std::int32_t key) {
    for (POSITION p = GetHeadPosition(); p; GetNext(p)) {
        auto* s = static_cast<CFndAttSection*>(GetAt(p));
        if (s->m_key == key) {
            RemoveAt(p);
            delete s;
            return;
        }
    }
}
