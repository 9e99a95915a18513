// A house's energy-upgrade scenario: the selection of the 23 upgrade kinds
// with their costs and report texts, and the list of upgraded copies of
// house components.
#pragma once
#include <cstdint>
#include <vector>

#include "classlib/archive.h"
#include "classlib/collections.h"
#include "classlib/cstring.h"
#include "model/house_object.h"

class CUpgrade : public CObject {
    RUVO_DECLARE_SERIAL(CUpgrade)
public:
    CUpgrade() = default;
    CUpgrade(const CUpgrade&) = default;
    CUpgrade& operator=(const CUpgrade&) = default;
    void Serialize(CArchive& ar) override;

    std::int32_t m_selected = 0;
    double m_cost = 0.0;
    std::int32_t m_useStandardText = 1;
    CString m_title;
    CString m_text;
};

class CEnergyUpgradeData : public CObject {
    RUVO_DECLARE_SERIAL(CEnergyUpgradeData)
public:
    static constexpr int kVersion = 3;
    static constexpr int kKinds = 23;
    static constexpr int kWindows = 5;  // the master switch of kinds 13-20

    CEnergyUpgradeData();
    CEnergyUpgradeData(const CEnergyUpgradeData& other);
    CEnergyUpgradeData& operator=(const CEnergyUpgradeData& other);
    ~CEnergyUpgradeData() override;

    // Stores the version-3 layout; loads versions 0-3 and the in-place
    // layout (read directly, version -1).  Any other version ends the load
    // with the archive's schema error after its message.
    void Serialize(CArchive& ar) override;

    int IsUpgradeSelected(int kind) const { return GetUpgrade(kind)->m_selected; }
    CUpgrade* SetUpgradeSelected(int kind, int value);
    double GetUpgradeCost(int kind) const { return GetUpgrade(kind)->m_cost; }
    void SetUpgradeCost(int kind, double cost) { GetUpgrade(kind)->m_cost = cost; }
    bool HasSelectedUpgrades() const;
    // The costs of the selected kinds except kind 5, whose cost is the sum
    // of the selected window kinds 13-20.
    double GetSelectedCost() const;
    void ClearSelections();
    CString& GetUpgradeKindName(CString& out, int kind) const;
    CUpgrade* GetUpgrade(int kind) const { return m_standard.at(static_cast<std::size_t>(kind)); }
    CUpgrade* GetExtraUpgrade(int index) const { return m_extra.at(static_cast<std::size_t>(index)); }
    int AddExtraUpgrade();
    int GetExtraUpgradeCount() const { return static_cast<int>(m_extra.size()); }
    void RemoveExtraUpgrade(int index);
    int GetStandardCount() const { return static_cast<int>(m_standard.size()); }

    std::int32_t m_upgradesActive = 0;
    std::int32_t m_analyseIndividually = 0;

private:
    void clear();
    void copyFrom(const CEnergyUpgradeData& other);
    std::vector<CUpgrade*> m_standard;  // owned; position = kind
    std::vector<CUpgrade*> m_extra;     // owned
};

// Upgraded copies of house components, each with the id of the component it
// replaces.  Owns its elements.
class CEnergyUpgradeList : public CObList {
public:
    CEnergyUpgradeList() = default;
    CEnergyUpgradeList(const CEnergyUpgradeList& other);
    CEnergyUpgradeList& operator=(const CEnergyUpgradeList& other);
    ~CEnergyUpgradeList() override;

    // Loading appends copies read as new objects (owned).
    void Serialize(CArchive& ar) override;
    bool HasUpgradeOfType(int objectType, int windowType) const;
    bool HasUpgradeFor(int objectId) const;
    CHouseObject* FindUpgradeFor(int objectId) const;
    void RemoveUpgradeFor(int objectId);
    CHouseObject* GetByIndex(int index) const;
    void ConvertUnits(int direction);
    void DeleteAll();
};
