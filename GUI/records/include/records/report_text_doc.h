// The report-text library (".rpl"): titled texts in 11 categories for the
// upgrade, recommendation and comment sections of the house reports.
#pragma once
#include "classlib/collections.h"
#include "records/library_doc.h"
#include "records/record_array.h"

class CReportTextData : public CObject {
    RUVO_DECLARE_SERIAL(CReportTextData)
public:
    CReportTextData() = default;
    CReportTextData(const CReportTextData&) = default;
    CReportTextData& operator=(const CReportTextData&) = default;
    void Serialize(CArchive& ar) override;

    std::int32_t id = 0;
    bool deleted = false;  // never stored
    bool inTree = false;   // never stored
    std::int32_t category = 0;
    CString title = "Comment Title";
    CString text = "Comments...";
    float value = 0;
    std::int32_t flag = 0;
};

class CReportTextDataArray : public librec::RecordArray<CReportTextData> {
public:
    void Serialize(CArchive& ar);
};

class CReportTextDoc : public CLibraryDocument {
public:
    static constexpr float kVersion = 1.1f;
    static constexpr std::uint32_t kNone = 9999;
    static constexpr int kCategories = 11;
    CReportTextDoc() = default;

    bool OnNewDocument() override;
    void Serialize(CArchive& ar) override;
    void DeleteContents() override;
    void SetModifiedFlag(bool modified = true) override;
    // Reads a library by path into this (newly made) document without a
    // window; false (and an empty library) when it cannot be read.
    bool LoadLibraryFile(const std::string& path);
    // A list that names a text the library does not hold.
    std::string SaveProblem() const override;

    void AddCategoryRecord(const CString& title, int category);
    int AddRecord(const CString& name, int category, int id, bool zeroValue);
    CReportTextData* DeleteRecord(int index);
    // Command 29809 is enabled unless the library is locked; 29810 when it
    // holds a record.
    bool IsImportEnabled() const { return locked == 0; }
    bool IsExportEnabled() const { return records.GetSize() > 0; }

    float version = kVersion;
    CUIntArray choices;
    CUIntArray recommendations;
    CUIntArray comments;
    CUIntArray upgradeTexts;
    std::int16_t nextId = 1;
    std::int16_t selectedIndex = -1;
    std::int16_t editedIndex = -1;
    CReportTextDataArray records;
    std::int32_t locked = 0;
};

// The display-name text number of a category 0-10; 0 outside.
unsigned ReportCategoryNameId(int category);
