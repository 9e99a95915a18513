// The ceiling editor (template 164): label, ceiling type, code, length,
// area, heel height, slope and the effective RSI the core computes from the
// code.
#pragma once
#include "editors/envelope_page.h"

class CCeilingData;

class CCeilingPage : public CEnvelopePage {
public:
    enum : unsigned {
        IDD = 164,
        IDC_LABEL = 1065, IDC_TYPE = 1066, IDC_CODE = 1067, IDC_LENGTH = 1068, IDC_AREA = 1063, IDC_HEEL = 1071,
        IDC_SLOPE_LIST = 1069, IDC_SLOPE = 1070, IDC_RSI = 1064
    };
    CCeilingPage(CCeilingData* record, void* upgrade);
    const unsigned* GetHelpIds() const override;
    void DoDataExchange(dv::CDataExchange* dx) override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    void LoadFromRecord() override;
    void SaveToRecord() override;
    void AfterInit() override { ComputeRsi(); }
    void FillCodeList(const CString& code, const CString& name);
    void ComputeRsi();
    void OnTypeChanged();
    void OnFieldChanged();
    void ApplyFlatType(int typeKey);
    CCeilingData* Data() const;
    // Ceiling types 4 and 5 take the codes of type 14.
    static int CodeTypeOf(int typeKey) { return typeKey == 4 || typeKey == 5 ? 14 : 1; }

    float m_length = 0, m_area = 0, m_heel = 0, m_slope = 0, m_rsi = 0;
    int m_codeType = 1;
    app::CPopupList m_type, m_code, m_slopeList;
    app::CNumericEdit m_lengthEdit, m_areaEdit, m_heelEdit, m_slopeEdit, m_rsiEdit;
};

class CCeilingSheet : public CEnvelopeSheet {
public:
    CCeilingSheet();
};
