// CDFTLIBForAccess: the document of a structure default library file
// (".slb"; the program's standard library is "Dat\Vovad.ero").  It reads and
// writes the file, converts libraries of older versions, selects a record
// by key text and selection number and copies it into the core's library
// blocks LIBREC1/LIBREC2 or into a record of the caller.
//
// File layout (the class library's archive, little-endian): version (int),
// index count (int), record count (int), name count (int); from version 1
// the 11 header numbers, 10 header texts and 10 header values; the names;
// the index entries; the records (fields 176-260 from version 2 on).
//
// Loading reads the whole file before it changes anything: a truncated
// file, a count beyond what the file holds or an unknown version fails with
// a message and leaves the document as it was.  Storing writes a complete
// file through a temporary file renamed over the target.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "classlib/archive.h"
#include "classlib/cstring.h"
#include "classlib/object.h"
#include "docview/windows.h"
#include "zezideda/StructureDefaultRecord.h"

class CDFTLIBForAccess : public CObject, public dv::CDocument {
    RUVO_DECLARE_SERIAL(CDFTLIBForAccess)
public:
    static constexpr int kNewestVersion = 2;

    CDFTLIBForAccess();
    // Transfer mode when the flag is not 0.
    explicit CDFTLIBForAccess(int transfer);
    ~CDFTLIBForAccess() override;

    void Serialize(CArchive& ar) override;

    bool OnNewDocument() override;
    // Loads the file; false when it cannot be read (a message says why) or
    // holds no record (no message).  On success record 0 is copied into the
    // first-record member and the document is marked modified.
    bool OnOpenDocument(const std::string& path) override;
    // Stores the document; false (the file untouched) when it cannot be
    // stored.
    bool OnSaveDocument(const std::string& path) override;
    // Transfer mode: only the contents are deleted.
    void OnCloseDocument() override;
    // Asks to save a modified document (Yes saves, No discards, Cancel
    // keeps it open); false when the caller must not close it.
    bool SaveModified() override;
    virtual void DeleteContents();

    void ClearRecords();

    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool modified = true) { m_bModified = modified; }
    bool IsClosed() const { return m_bClosed; }

    // Index of the record chosen for the key and number, or -1 when the
    // library holds no record (selection rules in the source).
    int SelectRecord(const CString& key, int number) const;
    // Copies the selected record into LIBREC1/LIBREC2.
    bool TransferToCore(const CString& key, int number);
    // Copies the selected record into the caller's record.
    bool CopyToHolder(const CString& key, int number, CStructureDefaultRecord* holder);
    // A 10-character element of LIBREC2: blanks, then at most `length`
    // characters of the text.
    static void CopyText(const CString& text, char* element, int length);

    // Members, in the order the library keeps them.
    std::vector<CStructureDefaultIndexEntry> m_IndexEntries;
    CString m_CurrentName;
    std::vector<CStructureDefaultRecord> m_Records;
    std::vector<CString> m_NameList;
    std::int32_t m_nIndexCount;
    std::int32_t m_nNameCount;
    std::array<std::int32_t, 11> m_HeaderNumbers;
    std::array<CString, 10> m_HeaderTexts;
    std::array<float, 10> m_HeaderValues;
    CString m_SelectedName;
    std::int32_t m_nSelectedNumber;
    std::int32_t m_nTransferMode;
    std::int32_t m_nRecordCount;
    CStructureDefaultRecord m_FirstRecord;
    std::int32_t m_nVersion;
    std::int32_t m_nConverted;

private:
    void InitNewState();

    bool m_bModified = false;
    bool m_bClosed = false;
};
