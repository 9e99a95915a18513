// House page 7: the house's own construction codes and their state in the
// user's code library, with copies into that library (template 426).
#pragma once
#include <string>

#include "controls/prop_sheet_view.h"
#include "classlib/cstring.h"

class CHouseData;
class CCodeEditData;
class CCodeEditDoc;

class CHousePage7 : public app::CEditorPage {
public:
    enum : unsigned { IDD = 426, IDC_LIST = 1427, IDC_COPY = 1431, IDC_COPY_ALL = 1432 };
    explicit CHousePage7(CHouseData* record = nullptr);
    const unsigned* GetHelpIds() const override;
    bool OnInitDialog() override;
    bool OnApply() override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;

    void FillCodeList();
    void UpdateButtons();
    void OnCopySelectedCode();
    void OnCopyMissingCodes();

    // The library state of a code: "N", "N*", "Y*" or "Y".
    static std::string LibraryState(const CCodeEditDoc& lib, const CCodeEditData& code);
    // The text of a code type (column 1).
    static CString TypeText(int type);

    CHouseData* m_pData;

private:
    // Copies the code of a row into the open library: steps 2 to 5 of a
    // copy.  False when the rename was declined (nothing changed).
    bool copyRow(CCodeEditDoc& lib, int row);
    // The library file's name (after the last separator).
    std::string libraryFileName() const;
    // True (after message 106) when a document of the program has the
    // library open.
    bool libraryOpenElsewhere() const;
    // Reads the library; false (after message 2868) when it cannot be read.
    bool readLibrary(CCodeEditDoc& lib) const;
    int selectedRow() const;
};
