// The construction-code library document (".cod").
#pragma once
#include <functional>

#include "records/code_records.h"
#include "records/library_doc.h"

class CCodeEditDoc : public CLibraryDocument {
public:
    static constexpr float kVersion = 1.01f;
    // Registers the document's commands (the calculator, 32855).
    CCodeEditDoc();

    void Serialize(CArchive& ar) override;
    void DeleteContents() override;
    void SetModifiedFlag(bool modified = true) override;
    // Opens in the editor: reads the file, then converts to the unit system
    // of the open house (or the application's setting).
    bool OnOpenDocument(const std::string& path) override;
    // Writes metric values; the values shown stay as they are.
    bool OnSaveDocument(const std::string& path) override;
    // Reads a library without a window and without unit conversion; a
    // failure leaves the codes empty.
    void LoadFromFile(const std::string& path);

    int AddFavourite(int codeType, const CString& name);
    int AddUserCode(int codeType, const CString& name);
    CCodeEditData* FindCode(int number, int type) const { return m_codes.FindCode(number, type); }
    CString GetUnitLabel(unsigned stringId) const;
    // The calculator: its value can go into the numeric field that has the
    // focus (the program's calculator command).
    static void OnCalculator();

    float m_version = kVersion;
    std::int16_t m_nextCode = 1;
    std::int16_t m_units = 0;
    CCodeEditDataArray m_codes;
    std::int32_t m_locked = 0;
    std::int32_t m_selectedKey = 0;
    std::int32_t m_shownKey = 0;

private:
    int addCode(int codeType, const CString& name, int kind);
    // The metric values of the codes as read or last saved, and the same
    // codes as converted for display: a value the user has not changed is
    // saved from the metric master, so repeated saves write the same bytes.
    void keepMaster();
    CCodeEditDataArray m_master, m_shown;
    const CCodeEditDataArray* m_storeFrom = nullptr;
};

// The unit system the code library editor shows: the first open house
// document's, else the application's setting (installed by the
// application; the model context's unit setting by default).
void set_code_library_unit_source(std::function<int()> source);
