// The code selector: a modal dialog that builds a standard construction
// code one character position at a time.  Each position has a pop-up list
// of the choices the code type and the earlier positions allow; the chosen
// keys make the code text.  The code can also be stored as a named
// favourite of the code library.
//
// Use: construct, SetObjectType, optionally set m_strCode, m_strName,
// m_strFavouriteRef and m_bNameLock, DoModal; after IDOK read m_strCode,
// m_strName and m_strFavouriteRef.
#pragma once
#include <string>

#include "controls/popup_list.h"
#include "docview/controls.h"
#include "docview/dialog.h"

class CCodeSelector : public dv::CDialog {
public:
    static constexpr unsigned IDD = 186;
    explicit CCodeSelector(dv::CWnd* parent = nullptr);

    // Code type 14 is worked as 1 with the second-ceiling rules.
    void SetObjectType(int codeType);
    int GetObjectType() const { return m_nCodeType; }

    void DoDataExchange(dv::CDataExchange* dx) override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;

    // Inputs and outputs.
    int m_bNameLock = 0;
    std::string m_strFavouriteRef;
    std::string m_strCode;
    std::string m_strName;
    int m_bCustomCheck = 1;
    int m_bFavourite = 0;
    int m_bUseExceptions = 1;
    int m_bFilled = 0;
    int m_nCodeType = 0;
    int m_bSecondCeiling = 0;

    // Position k (1-10).
    app::CPopupList& List(int k) { return m_lists[k - 1]; }
    void OnPositionChanged(int k);
    void OnCustomListsClicked();
    void InitForType();
    void BuildCode();
    bool ValidateCode();
    void SetPositionCaptions(unsigned captionList);
    // Whether the code, the name and the favourite box are what the dialog
    // opened with (after its lists were filled: a code the lists cannot
    // show opens as the code they make of it).
    bool Unchanged() const;
    // Whether the notice of position k (1-9) is shown.
    bool IsNoticeShown(int k) const;

    static constexpr unsigned kListIds[10] = {1134, 1135, 1136, 1137, 1138, 1139, 1140, 1141, 1142, 1143};
    static constexpr unsigned kCaptionIds[10] = {1148, 1149, 1146, 1150, 1151, 1152, 1153, 1154, 1147, 1155};
    static constexpr unsigned kNoticeIds[9] = {1412, 1413, 1415, 1416, 1417, 1418, 1419, 1420, 1421};

private:
    void FillPosition(int k);
    void fill(int k);
    // The starting key of position k from the code text.
    std::string startKey(int k) const;
    void load(int k, unsigned texts, unsigned keys, int def = 0);
    void empty(int k);
    void remove(int k, const char* keys);
    bool opaque() const;
    int k1() const;
    char c2() const;
    int keyNum(int k) const;
    std::string prefix() const;
    // The code the selector was opened on.
    std::string m_givenCode;

    app::CPopupList m_lists[10];
    std::string m_openedCode, m_openedName;
    int m_openedFavourite = 0;
};

// The length rule of a favourite's name for a code text's length: the
// longest name, 0 when no name fits.
int LongestFavouriteName(std::size_t codeLength, int codeType);
