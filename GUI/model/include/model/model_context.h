// What the house object model takes from the application around it: the
// profile settings, today's date, the unit setting, the numbered string
// resources and the active house document.  Everything comes through one
// replaceable context, so tests set exactly what a record sees.
#pragma once
#include <functional>

#include "classlib/cstring.h"
#include "classlib/string_resources.h"

class CHouseObjectList;

// What the records and components need of a house document.
class IHouseDocument {
public:
    virtual ~IHouseDocument() = default;
    virtual CHouseObjectList& GetObjectList() = 0;
    // The house's unit system: 0 metric, 1 imperial, 2 US customary.
    virtual int GetUnitSystem() const = 0;
};

struct ModelContext {
    // Profile section "USER_INFO": "NAME", "COMPANY", "FILEID".
    CString userName, userCompany, userFileId;
    // Profile integers "DEF_REGION" and "DEF_CITY".
    int defaultRegion = 0, defaultCity = 0;
    // Profile "UNITS": 0 metric ("M"), 1 imperial ("I"), 2 US ("U").
    int unitSetting = 0;
    // The application's load-scaling word (3 halves default loads).
    int loadScaling = 0;
    // The user interface is in French.
    bool french = false;
    // Today's date as "%Y/%m/%d"; the system clock when not set.
    std::function<CString()> today;
    // Numbered string resources; ModelStrings() when not set.
    std::function<CString(unsigned id)> loadString;
    // The house document of the active house window, or none.
    IHouseDocument* activeDocument = nullptr;
};

ModelContext& GetModelContext();
void SetModelContext(ModelContext c);
// Back to the defaults (tests).
void ResetModelContext();

// The string resources the application loaded for its language (from the
// data folder's "resources/ruvovar.<language>.txt").
CStringResources& ModelStrings();

// Through the context.
CString TodayText();
CString LoadResourceString(unsigned id);
IHouseDocument* ActiveHouseDocument();
