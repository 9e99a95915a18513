// The ventilation editor: the sheet of the ventilation record (component
// type 10) with its main page, which adds and removes the fan, heat-recovery,
// duct and secondary-device pages as the system kind and the secondary
// device are chosen; and the room-inputs dialog that sets the room counts of
// the required flow.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "controls/edit_controls.h"
#include "controls/popup_list.h"
#include "controls/prop_sheet_view.h"
#include "docview/dialog.h"
#include "editors/component_page.h"

class CVentData;
class CVentPage2;
class CVentPage3;
class CVentPage4;
class CVentPage5;
namespace dv {
class CDocument;
}

class CVentSheet : public app::CPropSheetView {
public:
    CVentSheet();
    // The system pages while they are in the sheet (null otherwise).
    CVentPage4* m_pPage4 = nullptr;
    CVentPage3* m_pPage3 = nullptr;
    CVentPage2* m_pPage2 = nullptr;
    CVentPage5* m_pPage5 = nullptr;
};

class CRoomInputsDlg : public dv::CDialog {
public:
    enum : unsigned {
        IDD = 241, IDC_COUNT1 = 1242, IDC_COUNT2 = 1243, IDC_COUNT3 = 1244, IDC_COUNT4 = 1245, IDC_COUNT5 = 1246,
        IDC_SPIN1 = 1100, IDC_ROOM_CHOICE = 1059, IDC_REQUIRED = 1248, IDC_EXTRA = 1249, IDC_EXTRA_CHOICE = 1060,
        IDC_SHOWN123 = 1552, IDC_SHOWN4 = 1553, IDC_SHOWN7 = 1556, IDC_SHOWN_LABEL = 1732, IDC_LABEL1 = 1773,
        IDC_FLOW_UNIT = 1195, IDC_EXTRA_UNIT = 1197
    };
    explicit CRoomInputsDlg(dv::CWnd* parent = nullptr);
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void DoDataExchange(dv::CDataExchange* dx) override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;

    // Loading: labels, the required flow, members and lists.
    void Load();
    // Reads the controls and writes the members into the record.
    void WriteRecord();
    // The record as the dialog found it.
    void Restore();
    // The dialog shows the counts, items and flow it found (OK then writes
    // nothing).
    bool ShowsWhatItFound();
    void ApplyExtraPreset();

    dv::CDocument* m_pDoc = nullptr;
    CVentData* m_pData = nullptr;
    int m_unitWord = 0;
    bool m_initialised = false;
    // OK or Cancel pressed: the focus the closing moves is no input.
    bool m_closing = false;
    int m_quiet = 0;
    int m_counts[5] = {};
    int m_shown[5] = {};
    float m_requiredFlow = 0, m_extraFlow = 0;
    app::CNumericEdit m_countEdits[5], m_required, m_extra;
    app::CPopupList m_roomChoice, m_extraChoice;
    dv::CSpinButtonCtrl m_spins[5];

private:
    // The fields of the record the dialog writes, as it found them: Cancel
    // puts them back.
    struct Saved {
        std::int16_t counts[6] = {};
        float requiredFlow = 0, extraFlow = 0;
        std::int16_t extraChoice = 0;
    } m_original;
};

class CVentPage1 : public CComponentPageOf<CVentData> {
public:
    enum : unsigned {
        IDD = 230,
        IDC_FLOW_MODE = 1223, IDC_SYSTEM_KIND = 1224, IDC_SYSTEM_TYPE = 1225, IDC_SECONDARY_KIND = 1226,
        IDC_SECONDARY_TYPE = 1227, IDC_DEVICE_KIND = 1228, IDC_AUXILIARY = 1073, IDC_RECOVERY = 1178,
        IDC_ACH = 1052, IDC_SUPPLY_TARGET = 1053, IDC_EXHAUST_TARGET = 1054, IDC_MAIN_SUPPLY = 1056,
        IDC_MAIN_EXHAUST = 1057, IDC_SECONDARY_SUPPLY = 1058, IDC_SECONDARY_EXHAUST = 1059, IDC_DEVICE_FLOW = 1061,
        IDC_SPARE = 1062, IDC_ADDITIONAL = 1063, IDC_OTHER_SUPPLY = 1064, IDC_TOTAL_SUPPLY = 1065,
        IDC_TOTAL_EXHAUST = 1072, IDC_HOUSE_VOLUME = 1212, IDC_NET_VOLUME = 1213, IDC_NET_VOLUME_LABEL = 1778,
        IDC_NET_VOLUME_UNIT = 1198, IDC_ROOM_INPUTS = 1177
    };
    explicit CVentPage1(CVentData* record = nullptr);
    void DoDataExchange(dv::CDataExchange* dx) override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    void OnOK() override;
    void OnCancel() override;
    bool OnApply() override;

    void LoadFromRecord() override;
    void SaveToRecord() override;

    // The steps of the page.
    void DeviceListStep();
    void DeviceKindEnablingStep();
    void AdditionalStep();
    void AirChangeStep();
    void SupplyTargetStep();
    void ExhaustTargetStep();
    void SystemKindStep();
    void PageSetStep();
    void BaseloadCreditStep();
    void RoomInputsStep();
    // Marking modified runs the page-set step too.
    void MarkPageModified();
    // Has the house exhaust devices (the base loads, or a unit's).
    bool HasExhaustDevices() const;

    // Members of the numeric edits.
    float m_ach = 0, m_supplyTarget = 0, m_exhaustTarget = 0, m_mainSupply = 0, m_mainExhaust = 0,
          m_secondarySupply = 0, m_secondaryExhaust = 0, m_deviceFlow = 0, m_spare = 0, m_additional = 0,
          m_otherSupply = 0, m_totalSupply = 0, m_totalExhaust = 0, m_houseVolume = 0, m_netVolume = 0;
    // The volume of the conversions between flows and air changes.
    float m_conversionVolume = 0;
    int m_unitWord = 0;
    std::int16_t m_previousRecovery = 0;
    bool m_locked = false;
    app::CPopupList m_flowMode, m_systemKind, m_systemType, m_secondaryKind, m_secondaryType, m_deviceKind,
        m_auxiliary, m_recovery;
    app::CNumericEdit m_edits[15];

protected:
    void ShowLoadedRecord() override;

private:
    float flowOf(unsigned id);
    void show(unsigned id, float v);
    CVentSheet* ventSheet() const;
};

// A page with a power edit and two temperature controls, each a check box
// with a low and a high temperature edit (the fan page and the secondary
// device's page).
class CVentControlPage : public CComponentPageOf<CVentData> {
public:
    struct ControlIds {
        unsigned power, control1, low1, high1, control2, low2, high2;
    };
    // One stored control: its kind (ticked when not 0) and temperatures.
    struct StoredControl {
        std::int32_t kind;
        float low, high;
    };
    CVentControlPage(unsigned idd, CVentData* record, const ControlIds& ids);
    // Each control's temperatures are live only while its box is ticked.
    void EnablingStep();

    int m_control1 = 0, m_control2 = 0;
    float m_low1 = 0, m_high1 = 0, m_low2 = 0, m_high2 = 0;
    // The power, then the low and high temperature of each control.
    app::CNumericEdit m_edits[5];

protected:
    // The power and the two controls with their members.
    void ExchangeControls(dv::CDataExchange* dx, float& power);
    // The edits set up and the controls taken from the record; the
    // standard modes have no temperature controls (cleared and locked).
    void LoadControls(const StoredControl& first, const StoredControl& second);
    // A click on either box (true when it was one).
    bool OnControlClicked(unsigned id, unsigned code);

private:
    ControlIds m_ids;
};

// The fan page (system kind 3).
class CVentPage2 : public CVentControlPage {
public:
    enum : unsigned {
        IDD = 231, IDC_FAN_POWER = 1229, IDC_DESC1 = 1203, IDC_DESC2 = 1204, IDC_CONTROL1 = 1723, IDC_CONTROL2 = 1724,
        IDC_LOW1 = 1719, IDC_HIGH1 = 1720, IDC_LOW2 = 1721, IDC_HIGH2 = 1722
    };
    explicit CVentPage2(CVentData* record = nullptr);
    void DoDataExchange(dv::CDataExchange* dx) override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    void LoadFromRecord() override;
    void SaveToRecord() override;

    float m_fanPower = 0;
    std::string m_desc1, m_desc2;
};

// The heat-recovery ventilator's test points, values and temperature
// control (system kind 2).
class CVentPage3 : public CComponentPageOf<CVentData> {
public:
    enum : unsigned {
        IDD = 232, IDC_TEMP1 = 1230, IDC_TEMP2 = 1231, IDC_POWER1 = 1232, IDC_POWER2 = 1233, IDC_EFF1 = 1234,
        IDC_EFF2 = 1235, IDC_AUX_POWER = 1236, IDC_PERCENT_A = 1073, IDC_PERCENT_B = 1074, IDC_DESC1 = 1203,
        IDC_DESC2 = 1204, IDC_CONTROL1 = 1008, IDC_CONTROL2 = 1009, IDC_LOW1 = 1237, IDC_HIGH1 = 1238,
        IDC_LOW2 = 1239, IDC_HIGH2 = 1240
    };
    explicit CVentPage3(CVentData* record = nullptr);
    void DoDataExchange(dv::CDataExchange* dx) override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    void OnCancel() override;
    void LoadFromRecord() override;
    void SaveToRecord() override;
    void EnablingStep();

    float m_temp1 = 0, m_temp2 = 0, m_power1 = 0, m_power2 = 0, m_eff1 = 0, m_eff2 = 0, m_auxPower = 0,
          m_percentA = 0, m_percentB = 0;
    std::string m_desc1, m_desc2;
    int m_control1 = 0, m_control2 = 0;
    float m_low1 = 0, m_high1 = 0, m_low2 = 0, m_high2 = 0;
    app::CNumericEdit m_edits[13];
};

// The two ducts of the heat-recovery ventilator (system kind 2).
class CVentPage4 : public CComponentPageOf<CVentData> {
public:
    enum : unsigned {
        IDD = 233, IDC_LENGTH1 = 1067, IDC_DIAMETER1 = 1068, IDC_RSI1 = 1069, IDC_LENGTH2 = 1070,
        IDC_DIAMETER2 = 1071, IDC_RSI2 = 1072, IDC_KIND1 = 1077
    };
    explicit CVentPage4(CVentData* record = nullptr);
    void DoDataExchange(dv::CDataExchange* dx) override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    void LoadFromRecord() override;
    void SaveToRecord() override;

    float m_values[6] = {};
    app::CNumericEdit m_edits[6];
    app::CPopupList m_kinds[6];
};

// The secondary device's power and temperature control.
class CVentPage5 : public CVentControlPage {
public:
    enum : unsigned {
        IDD = 277, IDC_POWER = 1229, IDC_CONTROL2 = 1730, IDC_LOW2 = 1725, IDC_HIGH2 = 1726, IDC_CONTROL1 = 1729,
        IDC_LOW1 = 1728, IDC_HIGH1 = 1727
    };
    explicit CVentPage5(CVentData* record = nullptr);
    void DoDataExchange(dv::CDataExchange* dx) override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    void LoadFromRecord() override;
    void SaveToRecord() override;

    float m_power = 0;
};
