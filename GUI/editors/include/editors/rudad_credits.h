// The standard's base-load credits page (template 731): seven credit
// lines, six lighting items of which at most three count, a further credit
// and their total in a unit of the user's choice.  The base-load sheet
// adds it in program modes 1, 2 and 5.
#pragma once
#include <string>

#include "controls/edit_controls.h"
#include "controls/prop_sheet_view.h"
#include "editors/house_record_page.h"

class CBaseloadData;

class CRudadCredits : public CHouseRecordPage {
public:
    enum : unsigned { IDD = 731, IDC_EXTRA = 1731, IDC_EXTRA_VALUE = 1261, IDC_EXTRA_LABEL = 1241, IDC_TOTAL = 1066,
                      IDC_TOTAL_UNIT = 1668, IDC_DESC6 = 1658, IDC_DESC7 = 1659 };
    enum Unit { MBtu = 1, kWh = 2, GJ = 3 };
    static const unsigned kLineCheck[7], kLineEdit[7], kLineLabel[7];
    static const unsigned kLightCheck[6], kLightEdit[6], kLightLabel[6];
    static const float kLightValue[6];

    explicit CRudadCredits(CBaseloadData* record = nullptr);
    const unsigned* GetHelpIds() const override;
    void DoDataExchange(dv::CDataExchange* dx) override;
    bool OnShow() override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;

    void LoadFromRecord() override;
    void SaveToRecord() override;
    void DefaultStep();
    void EnablingStep();
    void UnitLabels();
    void LightingValues();
    void ComputeTotal();
    void OnChange(unsigned clicked);
    void OnUnitButton(unsigned id);

    // kWh of a value in a unit, and a kWh value in a unit.
    static double ToKwh(double v, int unit);
    static double FromKwh(double kwh, int unit);
    static const char* UnitName(int unit);

    CBaseloadData* m_pData;
    int m_lineOn[7] = {};
    float m_line[7] = {};
    std::string m_desc6, m_desc7;
    // Units of line 3, line 6, line 7 and of the total.
    int m_unit[4] = {2, 2, 2, 2};
    int m_lightOn[6] = {};
    float m_light[6] = {};
    int m_extraOn = 0;
    float m_extra = 0;
    float m_total = 0;
    app::CNumericEdit m_lineEdit[7], m_lightEdit[6], m_extraEdit, m_totalEdit;

protected:
    void AttachRecord() override;

private:
    int programMode() const;
    void read();
};
