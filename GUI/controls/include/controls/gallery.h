// A gallery of the framework's controls: a dialog with one control of each
// kind and a property sheet of two pages, made from the program's
// resources.  The desktop program shows them; the screenshots and the
// desktop tests look at them.
#pragma once
#include "controls/edit_controls.h"
#include "controls/multiline.h"
#include "controls/popup_list.h"
#include "docview/dialog.h"

namespace app {

// Templates, controls, strings and the ID_ numbers share this one enum. The values are grouped by
// use and not sorted, so search the whole list before taking a new number.
enum GalleryIds : unsigned {
    IDD_GALLERY = 30000,
    IDD_GALLERY_PAGE1 = 30001,
    IDD_GALLERY_PAGE2 = 30002,
    IDC_GAL_NUMBER = 30031,
    IDC_GAL_CODE = 30033,
    IDC_GAL_ENABLE = 30034,
    IDC_GAL_VALUE = 30035,
    IDC_GAL_THREE = 30036,
    IDC_GAL_RADIO1 = 30037,
    IDC_GAL_RADIO2 = 30038,
    IDC_GAL_LIST = 30039,
    IDC_GAL_PRESET = 30040,
    IDC_GAL_PICTURE = 30041,
    IDC_GAL_FINDINGS = 30042,
    IDC_GAL_REPORT = 30043,
    IDC_GAL_TREE = 30044,
    IDC_GAL_PROGRESS = 30045,
    IDC_GAL_SPINVALUE = 30046,
    IDC_GAL_SPIN = 30047,
    IDC_GAL_DATE = 30048,
    IDC_PG1_AREA = 30051,
    IDC_PG1_NAME = 30053,
    IDC_PG1_HEATED = 30054,
    IDC_PG1_LOW = 30055,
    IDC_PG2_LIST = 30060,
    IDC_PG2_VALUE = 30061,
    IDC_PG2_TREE = 30062,
    IDS_GAL_TEXTS = 30010,
    IDS_GAL_KEYS = 30011,
    IDS_GAL_VALUES = 30012,
    IDS_GAL_PAGE1 = 30013,
    IDS_GAL_PAGE2 = 30014,
    IDS_GAL_SHEET = 30015,
    IDS_GAL_FINDING_LONG = 30016,
    IDS_GAL_FINDING_SHORT = 30017,
    IDS_GAL_TREE = 30018,
    IDS_GAL_COLUMNS = 30019,
    ID_GALLERY_DIALOG = 30020,
    ID_GALLERY_SHEET = 30021,
};

// The control objects are members, so they are destroyed before the CDialog base is: nothing in
// the base's destructor may still reach for them.
class GalleryDialog : public dv::CDialog {
public:
    GalleryDialog() : dv::CDialog(IDD_GALLERY) {}
    bool OnInitDialog() override;
    void DoDataExchange(dv::CDataExchange* dx) override;
    CNumericEdit m_number;
    CAlphanumericEdit m_code;
    CCheckBox m_enable;
    CPopupList m_list;
    // Its constructor turns variable item height on, so findings of one line and of several lines
    // can stand in the same list.
    CMultiLineListBox m_findings;
    CMultiLineListCtrl m_report;
    // A plain number beside the control objects above; it is 0 until something writes it.
    int m_radio = 0;
};

class GalleryPage1 : public dv::CPropertyPage {
public:
    GalleryPage1() : dv::CPropertyPage(IDD_GALLERY_PAGE1, IDS_GAL_PAGE1) {}
    bool OnInitDialog() override;
    void DoDataExchange(dv::CDataExchange* dx) override;
    CNumericEdit m_area;
    CAlphanumericEdit m_name;
    CCheckBox m_heated;
};

class GalleryPage2 : public dv::CPropertyPage {
public:
    GalleryPage2() : dv::CPropertyPage(IDD_GALLERY_PAGE2, IDS_GAL_PAGE2) {}
    bool OnInitDialog() override;
    void DoDataExchange(dv::CDataExchange* dx) override;
    CPopupList m_list;
};

// Both pages live inside the sheet, so they must not be deleted on their own, and a pointer to one
// is good only while the sheet exists.
class GallerySheet : public dv::CPropertySheet {
public:
    // The pages are already constructed when the body of this constructor runs.
    GallerySheet();
    GalleryPage1 m_page1;
    GalleryPage2 m_page2;
};

}  // namespace app
