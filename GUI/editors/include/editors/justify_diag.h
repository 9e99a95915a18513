// The justification dialog (template 724): yes/no reasons with short texts
// composed into the house record's justification string.
#pragma once
#include <functional>
#include <string>

#include "controls/popup_list.h"
#include "classlib/cstring.h"
#include "docview/dialog.h"

class CHouseData;
class CHouseDoc;

class CJustifyDiag : public dv::CDialog {
public:
    enum : unsigned { IDD = 724, IDC_OPTION = 1817, IDC_OTHER_TEXT = 1832, IDC_POPUP = 1178 };
    // One reason: its check box, its text edit (0: none) with the limit,
    // and the part it adds to the justification string.
    struct Reason {
        unsigned check, edit;
        int limit;
        const char* prefix;
        const char* suffix;
    };
    static const Reason kReasons[11];

    explicit CJustifyDiag(dv::CWnd* parent = nullptr);
    void DoDataExchange(dv::CDataExchange* dx) override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    void LoadFromRecord();
    void UpdateEnabling();
    void OnOtherTextLeft();

    dv::CDocument* m_pDoc = nullptr;
    CHouseData* m_pData = nullptr;
    bool m_initialised = false;
    // The other reason's text and flag as the dialog found them (leaving
    // its field writes them into the record at once).
    std::string m_otherWas;
    int m_otherFlagWas = 0;
    int m_option = 0;
    int m_check[11] = {};
    std::string m_text[11];
    app::CPopupList m_popup;

private:
    int& flagField(int reason);
    CString* textField(int reason);
};

// The house document's reconciliation of the "Other-" reason with the
// ENERGY STAR marking of its heating system (CHouseDoc::UpdateEnergyStarNote),
// run when the "Other-" text is left.  Default: nothing.
void set_energy_star_note_step(std::function<void(CHouseDoc&)> step);
