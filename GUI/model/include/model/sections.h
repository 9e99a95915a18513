// Small records that other records own in lists: the duct sections of the
// heating and cooling record and the attached sections of a foundation.
// Schema 0, fixed; each list owns its sections and stores them as a count
// followed by each section as an object.
#pragma once
#include <cstdint>

#include "classlib/collections.h"
#include "classlib/cstring.h"

// Stored: section id (i32), name, choice 1, choice 2, list values 1-3
// (i32), values 1-3 (f32).
class CDuctSection : public CObject {
    RUVO_DECLARE_SERIAL(CDuctSection)
public:
    CDuctSection() = default;
    CDuctSection(const CDuctSection&) = default;
    CDuctSection& operator=(const CDuctSection&) = default;
    void Serialize(CArchive& ar) override;

    std::int32_t m_id = 0;
    CString m_name;
    std::int32_t m_choice1 = 0;
    std::int32_t m_choice2 = 0;
    std::int32_t m_listValue1 = 1;
    std::int32_t m_listValue2 = 1;
    std::int32_t m_listValue3 = 1;
    float m_value1 = 0.0f;
    float m_value2 = 0.0f;
    float m_value3 = 0.0f;
};

class CDuctSectionList : public CObList {
    RUVO_DECLARE_SERIAL(CDuctSectionList)
public:
    CDuctSectionList() = default;
    // New copies of every section, in order.
    CDuctSectionList(const CDuctSectionList& other);
    // Appends new copies of the other list's sections after the present ones
    // (callers that replace the contents call DeleteAll first).
    CDuctSectionList& operator=(const CDuctSectionList& other);
    ~CDuctSectionList() override;
    // Loading appends the stored sections; a failed load adds none.
    void Serialize(CArchive& ar) override;

    // The last section with that id, or null.
    CDuctSection* FindById(std::int32_t id) const;
    // Removes the first section with that id and deletes that same section;
    // nothing when none.
    void RemoveById(std::int32_t id);
    void DeleteAll();
    CDuctSection* GetSection(POSITION& pos) const { return static_cast<CDuctSection*>(GetNext(pos)); }
};

// Stored: name, kind label, key (i32), areas 1-3 (f32).
class CFndAttSection : public CObject {
    RUVO_DECLARE_SERIAL(CFndAttSection)
public:
    CFndAttSection() = default;
    CFndAttSection(const CFndAttSection&) = default;
    CFndAttSection& operator=(const CFndAttSection&) = default;
    void Serialize(CArchive& ar) override;

    CString m_name;
    CString m_kindLabel;
    std::int32_t m_key = 0;  // id of the component the section belongs to
    float m_area1 = 0.0f;    // less the foundation's above-grade wall area
    float m_area2 = 0.0f;    // less its below-grade wall area
    float m_area3 = 0.0f;    // less a third wall area by foundation kind
};

class CFndAttSectionList : public CObList {
    RUVO_DECLARE_SERIAL(CFndAttSectionList)
public:
    CFndAttSectionList() = default;
    CFndAttSectionList(const CFndAttSectionList& other);
    CFndAttSectionList& operator=(const CFndAttSectionList& other);
    ~CFndAttSectionList() override;
    void Serialize(CArchive& ar) override;

    // The last section with that key, or null.
    CFndAttSection* FindByKey(std::int32_t key) const;
    // Removes the first section with that key and deletes that same section.
    void RemoveByKey(std::int32_t key);
    void DeleteAll();
    CFndAttSection* GetSection(POSITION& pos) const { return static_cast<CFndAttSection*>(GetNext(pos)); }
};
