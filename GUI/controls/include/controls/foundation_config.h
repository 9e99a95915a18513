// The fixed table of the 145 foundation configurations.  A configuration is
// a code ("BCIN", "SCB" ...) and a subtype; its index (1-145) is the number
// by which the core's per-configuration arrays and the house's foundation
// records refer to it.  The table is built before main and never changes.
#pragma once
#include <string>
#include <vector>

#include "classlib/object.h"

namespace app {

class CFoundationConfig : public CObject {
public:
    CFoundationConfig() = default;
    // Note the order: F is passed before E.
    CFoundationConfig(int index, const char* code, int subtype, int a, int b, int c, int d, int f, int e, int g,
                      int bitmap, int imperialBitmap);
    CFoundationConfig(const CFoundationConfig& o);
    ~CFoundationConfig() override = default;

    // "<code>_<subtype>", the name the core's parameter sets carry.
    std::string GetName() const;
    // The imperial picture when the active document is not metric and one
    // exists, else the metric picture.
    int GetBitmapId() const;
    // The kind text by the second letter of the name: "B" string 5468,
    // "C" string 5466, "W" string 5467, else "Unknown".
    std::string GetKindName() const;
    // Default insulation by the second letter ("B" 0.006, "C" 0.346, "W"
    // 0.006, else 0.176) in RSI, or in R when the active document is not
    // metric.
    float GetDefaultRsi() const;

    int m_nIndex = 0;
    std::string m_strCode;
    int m_nSubtype = 0;
    int m_nAttr[7] = {};  // A-G
    int m_nBitmapSI = 0;
    int m_nBitmapImperial = 0;
};

// Strings of the kind names.
enum : unsigned { IDS_FND_KIND_C = 5466, IDS_FND_KIND_W = 5467, IDS_FND_KIND_B = 5468 };

inline constexpr int kFoundationConfigCount = 145;
// The table, in index order (entry k-1 has index k).
const std::vector<CFoundationConfig>& FoundationConfigTable();

// Look-ups: a failed look-up answers with the first entry.
const CFoundationConfig& FindFoundationConfig(int index);
const CFoundationConfig& FindFoundationConfigByCode(const std::string& code, int subtype);
// Empties `out`, then appends in table order the index of every entry with
// that code and attributes A and B.
void ListFoundationConfigs(const std::string& code, int a, int b, std::vector<int>& out);

}  // namespace app
