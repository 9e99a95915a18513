// The foundation sheet and its pages: page 1 (basements, crawl spaces and
// slabs) or the walkout page first, then the attachments or walkout
// exposure page, then the coefficient page 2 or the insulation page 3.
// The first page arranges the others while the user edits; the pages it
// adds belong to the sheet view.
#pragma once
#include <initializer_list>
#include <map>
#include <string>

#include "controls/edit_controls.h"
#include "controls/popup_list.h"
#include "controls/prop_sheet_view.h"
#include "editors/house_record_page.h"
#include "model/foundation_data.h"
#include "model/sections.h"

class CHouseObject;
class CFoundationPage1;
class CFoundationPage2;
class CFoundationPage3;
class CFoundationPage5;
class CFoundationPage6;
class CFoundationPage7;

class CFoundationSheet : public app::CPropSheetView {
public:
    // The first page on the selected foundation: the walkout page for a
    // walkout, page 1 for every other kind.
    CFoundationSheet();
    // A sheet made before its document was known takes its first page from
    // the document's selection when it is created.
    bool Create(const char* cls, const char* name, unsigned long style, const dv::CRect& rect, dv::CWnd* parent,
                unsigned id, void* ctx) override;
    using app::CPropSheetView::Create;
    void OnUpdate(dv::CView* sender, long hint, void* object) override;
    // Takes a page the first page added out of the sheet and deletes it.
    void Drop(dv::CPropertyPage* page);

    CFoundationPage3* m_pPage3 = nullptr;
    CFoundationPage2* m_pPage2 = nullptr;
    CFoundationPage6* m_pAttachPage = nullptr;
    CFoundationPage7* m_pExposurePage = nullptr;
    bool m_coefficients = false;
    bool m_severalFoundations = false;
};

// What the foundation pages share: the record, the upgrade flag of the
// selection and the sheet they are on.
class CFoundationRecordPage : public CHouseRecordPage {
public:
    CFoundationRecordPage(unsigned idd, CFoundationData* record, void* upgrade = nullptr)
        : CHouseRecordPage(idd, 0), m_pFnd(record), m_upgrade(upgrade) {}
    const unsigned* GetHelpIds() const override;

    CFoundationData* m_pFnd;
    void* m_upgrade;

protected:
    void AttachRecord() override;
    CFoundationSheet* Sheet() const;
    // The document's unit-system word (0 metric).
    int Units() const;
    // Unit label of a numbered unit string into a static.
    void Label(unsigned id, unsigned stringId);
    void Show(unsigned id, bool show);
    void Enable(unsigned id, bool enable);
    // Marks the page changed and the document modified.
    void Touch();
    // The id of the document's shown house object (0 without one).
    int ShownObjectId() const;
};

// The name edit and the pages that follow the first page.
class CFoundationFirstPage : public CFoundationRecordPage {
public:
    using CFoundationRecordPage::CFoundationRecordPage;
    enum : unsigned { IDC_NAME = 1079 };
    // Hint 11: the renamed object's name into the name edit.
    void RefreshName(CHouseObject* object);
    void OnNameKillFocus();
    void UpdateSeveralFoundationsFlag();
    // The document's exposed-perimeter option for every foundation, asked
    // with message 3160 (Cancel keeps the previous option).
    void ChangeExposedPerimeterOption(int before, int now);

    // Rounds a value to a number of decimals as the pages show it.
    static float RoundTo(float value, int decimals);
    // The sheet's coefficients flag: the data-type list asks for them.
    void UpdateDataTypeFlag();

    std::string m_name;
    // The size set-up both first pages share: the data type, crawl space,
    // opening and room lists, the opening area and the four wall areas.
    float m_openingArea = 0, m_area[4] = {};
    app::CPopupList m_dataType, m_crawl, m_opening, m_room;
    app::CNumericEdit m_openingEdit, m_areaEdit[4];

protected:
    // An edit and the member it shows.
    struct EditValue {
        app::CNumericEdit& edit;
        float& value;
    };
    static void ExchangeValues(dv::CDataExchange* dx, std::initializer_list<EditValue> values);
    // The shared lists and edits bound to their controls; with the page's
    // own edits, the opening area, the wall areas and the name exchanged
    // (false when the page has no controls yet: nothing was exchanged).
    bool ExchangeSizes(dv::CDataExchange* dx, std::initializer_list<EditValue> own);
    // The shared lists from the record, the opening list's user item linked
    // to the opening-area edit, that edit's value and range.
    void LoadSizeLists(const CFoundationData& f, int units);
    // The unit labels: lengths, and the opening and wall areas.
    void LabelSizes(std::initializer_list<unsigned> lengths);
    // The opening area and the keys of the data-type and opening lists
    // into the record.
    void SaveSizeLists(CFoundationData& f) const;
    // A page set up for the first time takes the document's
    // exposed-perimeter option, into the record too.
    void TakeExposureOption(int& option);
    void LoadName();
    // Copies the foundation's size into the room built on it (multi-unit
    // houses).
    void CopyDimensionsToRoom();
};

class CFoundationPage1 : public CFoundationFirstPage {
public:
    enum : unsigned {
        IDD = 723, IDC_DATATYPE = 1087, IDC_CRAWL = 1083, IDC_OPENING = 1081, IDC_OPENAREA = 1082, IDC_ROOM = 1084,
        IDC_HEIGHT = 1061, IDC_DEPTH = 1091, IDC_LENGTH = 1068, IDC_WIDTH = 1063, IDC_EXTRA = 1062, IDC_PONY = 1008,
        IDC_PONYHEIGHT = 1092, IDC_RECT = 1428, IDC_PERIM = 1429, IDC_OPT0 = 1596, IDC_OPT1 = 1597, IDC_EXPOSED = 1613,
        IDC_A1 = 1635, IDC_A2 = 1636, IDC_A3 = 1637, IDC_A4 = 1638
    };
    explicit CFoundationPage1(CFoundationData* record = nullptr, void* upgrade = nullptr);
    void DoDataExchange(dv::CDataExchange* dx) override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    bool OnShow() override;
    bool OnApply() override;
    void OnOK() override;

    void LoadFromRecord() override;
    void SaveToRecord() override;
    void OnFieldChanged();
    void OnDataTypeChanged();
    void OnFloorModeChanged();
    void OnPonyWallClicked();
    void OnHeightKillFocus();
    void OnDepthKillFocus();
    void OnPonyHeightKillFocus();
    void OnExposedPerimeterOptionClicked();
    void CheckExposedPerimeter();
    float GetFloorPerimeter();
    float GetExposedPerimeter();
    void UpdateAreas();
    void UpdateFloorUnits();
    void UpdateVisibility();
    void ArrangePages();

    float m_depth = 0, m_width = 0, m_height = 0, m_length = 0, m_extra = 0, m_ponyHeight = 0;
    float m_exposed = 0;
    int m_floorMode = 0, m_pony = 0, m_option = 0;
    bool m_warned = false;
    app::CNumericEdit m_heightEdit, m_depthEdit, m_lengthEdit, m_widthEdit, m_extraEdit, m_ponyEdit, m_exposedEdit;

protected:
    void ShowLoadedRecord() override;
};

class CFoundationPage2 : public CFoundationRecordPage {
public:
    enum : unsigned {
        IDD = 169, IDC_PHASE = 1089, IDC_ABOVE = 1086, IDC_BELOW = 1088, IDC_VARIABLE = 1087, IDC_FILE = 1090,
        IDC_DESC = 1091
    };
    explicit CFoundationPage2(CFoundationData* record = nullptr);
    void DoDataExchange(dv::CDataExchange* dx) override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    bool OnApply() override;
    void LoadFromRecord() override;
    void SaveToRecord() override;

    float m_phase = 0, m_above = 0, m_below = 0, m_variable = 0;
    std::string m_file, m_desc;
    app::CNumericEdit m_phaseEdit, m_aboveEdit, m_belowEdit, m_variableEdit;
};

// The core's answer for one foundation component: RSI edits and values
// take what the core computed.
class CFoundationPage3 : public CFoundationRecordPage {
public:
    enum : unsigned {
        IDD = 170, IDC_CONFIG = 1383, IDC_CONFIGPIC = 41383, IDC_CONFIGNAME = 1417, IDC_KIND = 1060,
        IDC_CONFIGHINT = 1412, IDC_DEFAULT = 1068, IDC_INTERIOR = 1087, IDC_INTERIORRSI = 1067,
        IDC_INTERIORSEC = 1047, IDC_EXTERIOR = 1088, IDC_EXTERIORRSI = 1066, IDC_EXTERIORSEC = 1048, IDC_SLAB = 1092,
        IDC_SLABRSI = 1065, IDC_ABOVE = 1093, IDC_ABOVERSI = 1064, IDC_PONY = 1094, IDC_PONYRSI = 1470,
        IDC_PONYSEC = 1049, IDC_LINTEL = 1090, IDC_CORNERS = 1059, IDC_SPIN = 1100, IDC_OPTLEN = 1069,
        IDC_SKIRT = 1070, IDC_BREAK = 1071
    };
    explicit CFoundationPage3(CFoundationData* record = nullptr);
    void DoDataExchange(dv::CDataExchange* dx) override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    bool OnShow() override;
    bool OnApply() override;

    void LoadFromRecord() override;
    void SaveToRecord() override;
    void OnFieldChanged();
    void LoadLintelList(const std::string& code, const std::string& text);
    void LoadExteriorWallList(const std::string& key);
    void LoadPonyWallList(const std::string& code, const std::string& text);
    // mode: the foundation kind (1 basement, 2 crawl space, 3 slab, 4 walkout).
    void LoadInteriorWallList(const std::string& code, const std::string& text, int mode);
    void LoadSlabList(const std::string& code, const std::string& text);
    void LoadFloorAboveList(const std::string& code, const std::string& text);
    void ShowConfiguration();
    void UpdateOptionLength();
    void UpdatePonyWallControls();
    void ApplySlabConfigRules();
    void OnConfiguration();
    void OnComputeSectionRsi(int component);
    // Leaving an RSI edit of component 0 interior, 1 exterior, 2 pony wall.
    void OnRsiKillFocus(int component);
    // The effective RSI of every active component, from the core.
    void ComputeComponentRsi();

    float m_floorAboveRsi = 0, m_slabRsi = 0, m_exteriorRsi = 0, m_interiorRsi = 0, m_ponyRsi = 0, m_optionLength = 0,
          m_skirt = 0, m_break = 0, m_default = 0, m_focusValue = 0;
    int m_corners = 0;
    std::string m_kindText;
    unsigned m_picture = 0;
    app::CPopupList m_interior, m_exterior, m_slab, m_above, m_ponyList, m_lintel;
    app::CNumericEdit m_interiorEdit, m_exteriorEdit, m_slabEdit, m_aboveEdit, m_ponyEdit, m_cornerEdit, m_optEdit,
        m_skirtEdit, m_breakEdit, m_defaultEdit;

private:
    void Reenable();
};

class CFoundationPage5 : public CFoundationFirstPage {
public:
    enum : unsigned {
        IDD = 713, IDC_DATATYPE = 1087, IDC_OPENING = 1081, IDC_OPENAREA = 1082, IDC_CRAWL = 1083, IDC_ROOM = 1084,
        IDC_LEVEL = 1443, IDC_SLOPED = 1444, IDC_PICTURE = 1177, IDC_SHAPEPIC = 41177, IDC_PONY = 1008,
        IDC_D1 = 1060, IDC_D2 = 1061, IDC_D3 = 1062, IDC_D4 = 1063, IDC_PONYHEIGHT = 1072, IDC_LENGTH = 1064,
        IDC_WIDTH = 1065, IDC_FULL = 1067, IDC_LEVELLEN = 1073, IDC_HEIGHT = 1066, IDC_OPT0 = 1596, IDC_OPT1 = 1597
    };
    explicit CFoundationPage5(CFoundationData* record = nullptr, void* upgrade = nullptr);
    void DoDataExchange(dv::CDataExchange* dx) override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    bool OnShow() override;
    bool OnApply() override;
    void OnOK() override;

    void LoadFromRecord() override;
    void SaveToRecord() override;
    void OnFieldChanged();
    void OnDataTypeChanged();
    void ArrangePages();
    void UpdateShapeControls();
    void OnPictureClicked();
    void OnShapeClicked();
    void CarryShapeDimensions();
    void OnPonyWallClicked();
    void OnHeightSetFocus();
    void OnDepth1KillFocus();
    void OnDepth4KillFocus();
    void OnPonyHeightKillFocus();
    void CheckSlopeLengths();
    void OnLengthKillFocus();
    void OnWidthKillFocus();
    void OnExposedPerimeterOptionClicked();
    void UpdateSingleFoundationExposure();
    void UpdateAreas();

    float m_depth[4] = {}, m_length = 0, m_width = 0, m_full = 0, m_height = 0, m_ponyHeight = 0, m_levelLength = 0;
    int m_pony = 0, m_shape = 0, m_option = -1;
    bool m_lengthWarning = false, m_widthWarning = false;
    unsigned m_picture = 0;
    app::CNumericEdit m_depthEdit[4], m_lengthEdit, m_widthEdit, m_fullEdit, m_heightEdit, m_ponyEdit, m_levelEdit;

protected:
    void ShowLoadedRecord() override;

private:
    // One of the eight exposed-segment checks after a length or width change.
    void CheckExposedSegment(float stored, float now, bool& guard, unsigned message);
};

class CFoundationPage6 : public CFoundationRecordPage {
public:
    enum : unsigned {
        IDD = 707, IDC_LIST = 1566, IDC_OBJECT = 1086, IDC_KIND = 1080, IDC_ABOVE = 1563, IDC_BELOW = 1564,
        IDC_PERIM = 1565, IDC_ADD = 1401, IDC_REMOVE = 1402
    };
    explicit CFoundationPage6(CFoundationData* record = nullptr);
    ~CFoundationPage6() override;
    void DoDataExchange(dv::CDataExchange* dx) override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    bool OnShow() override;
    bool OnApply() override;
    void OnOK() override;

    void LoadFromRecord() override;
    void SaveToRecord() override;
    void FillObjectList();
    void FillList();
    void UpdateControls();
    void OnAdd();
    void OnRemove();
    void OnObjectChanged();
    // Leaving edit 0 above grade, 1 below grade, 2 perimeter.
    void OnValueKillFocus(int which);
    void OnEditSetFocus();
    void CommitEdits();
    void OnListKeyDown(unsigned vk);
    void SelectRow(int row);
    void MarkChanged();
    int CountKeyUses(int key) const;
    CString FindDuplicateName() const;
    CString GetObjectName(int key) const;
    void RemoveMirrorSection(int key);
    void UpdateMirrorSections();
    int SelectedRow() const;

    int m_id = 0;
    CString m_ownName;
    CFndAttSectionList m_work;
    // The kind of each listed object by its id (any id: a house may number
    // its objects beyond 999).
    std::map<int, int> m_kinds;
    int m_listed = 0;
    float m_value[3] = {};
    std::string m_kindText;
    int m_focusRow = 0;
    app::CPopupList m_object;
    app::CNumericEdit m_edit[3];
    dv::CListCtrl m_list;

private:
    void WriteRow(int row, const CFndAttSection& s);
};

class CFoundationPage7 : public CFoundationRecordPage {
public:
    enum : unsigned {
        IDD = 720, IDC_AREAS = 1604, IDC_SEGMENTS = 1605, IDC_ABOVE = 1598, IDC_BELOW = 1600, IDC_OPEN = 1606,
        IDC_PONY = 1615, IDC_SEG1 = 1607, IDC_PICTURE = 1634
    };
    explicit CFoundationPage7(CFoundationData* record = nullptr);
    void DoDataExchange(dv::CDataExchange* dx) override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    bool OnShow() override;
    bool OnApply() override;

    void LoadFromRecord() override;
    void SaveToRecord() override;
    void Refresh() override;
    void ShowModeControls();
    void DefaultSegmentEnds();
    void UpdatePicture();
    void OnValueChanged();
    void OnModeClicked();
    // Leaving 0 the above-grade, 1 the below-grade, 2 the open-length or
    // 3 the pony-wall edit.
    void OnAmountKillFocus(int which);
    // Leaving segment edit k (0-7: start and end of walls 1 to 4).
    void OnSegmentKillFocus(int k);
    static float RoundTo(float value, int decimals);

    int m_mode = 0;
    float m_above = 0, m_below = 0, m_open = 0, m_ponyArea = 0, m_seg[8] = {}, m_out[4] = {}, m_len = 0, m_wid = 0;
    bool m_guard = false;
    unsigned m_picture = 0;
    app::CNumericEdit m_aboveEdit, m_belowEdit, m_openEdit, m_ponyEdit, m_segEdit[8], m_outEdit[6];
};
