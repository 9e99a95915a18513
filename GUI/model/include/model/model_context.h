// What the house object model takes from the application around it: the
// profile settings, today's date, the unit setting, the numbered string
// resources and the active house document.  Everything comes through one
// replaceable context, so tests set exactly what a record sees.
#pragma once
#include <vector>
#include <functional>

#include "classlib/cstring.h"
#include "classlib/string_resources.h"

class CHouseObjectList;
class CBaseloadData;
class CHeatCoolData;
class CHotWaterData;
class CNatAirData;
class CRoomData;
class CTempData;
class CVentData;

// What the records and components need of a house document.  The house
// document implements it; tests fill it.  The queries with a body answer
// from the component list alone, as the document does.
class IHouseDocument {
public:
    virtual ~IHouseDocument() = default;
    virtual CHouseObjectList& GetObjectList() = 0;
    // The house's unit system: 0 metric, 1 imperial, 2 US customary.
    virtual int GetUnitSystem() const = 0;
    // The program-mode word: 0-5 for a house, 6 for the copies of a
    // multi-unit run; 1 and 4 make the records reset their default loads.
    virtual int GetProgramMode() const = 0;
    // Sum of the occupant counts of the live rooms (not excluded) and of the
    // base-load record.
    virtual int GetTotalOccupants() = 0;
    // The natural-air record's house volume; with the flag, less the
    // crawl-space volume when the crawl space is heated; never below 0.
    virtual float GetHouseVolume(bool lessHeatedCrawlSpace) = 0;
    // The house volume less the volumes of the rooms counted apart.
    virtual float GetNetHouseVolume() = 0;
    // Counts the units of a multi-unit house into the ventilation record's
    // room counts and sets its required flow; the record, or null.
    virtual CVentData* UpdateMurbVentRequirement() = 0;

    // The record of the live component of type 0 (the last), 8, 11 (the
    // first), 12, 10, 9 or 7; null when there is none.
    virtual bool IsMURB();
    virtual CBaseloadData* GetBaseloadData();
    virtual CHeatCoolData* GetHeatCoolData();
    virtual CHotWaterData* GetHotWaterData();
    virtual CVentData* GetVentData();
    virtual CNatAirData* GetNatAirData();
    virtual CTempData* GetTempData();
    // At least one live room (type 20).
    virtual bool HasRooms();
    // Live rooms (type 20) whose room type is not 6.
    virtual int GetRoomCountExcludingKind6();
    // The room's own volume (CRoomData::GetVolume).
    virtual float GetRoomVolume(const CRoomData& room);
};

struct ModelContext {
    // Profile section "USER_INFO": "NAME", "COMPANY", "FILEID".
    CString userName, userCompany, userFileId;
    // Profile "UNITS": 0 metric ("M"), 1 imperial ("I"), 2 US ("U").
    int unitSetting = 0;
    // The application's load-scaling word (3 halves default loads).
    int loadScaling = 0;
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

// The weather region and location a new house record takes: the
// application's profile integers "DEF_REGION" and "DEF_CITY", read when
// the record is made.  The application installs the step for its
// lifetime; until then (and after the reset) a record takes 0 and 0.
struct DefaultWeather {
    int region = 0, city = 0;
};
void set_default_weather_step(std::function<DefaultWeather()> step);
void reset_default_weather_step();
DefaultWeather DefaultWeatherOfNewHouse();

// The string resources the application loaded for its language (from the
// data folder's "resources/ruvovar.<language>.txt").
CStringResources& ModelStrings();

// Through the context.
CString TodayText();
CString LoadResourceString(unsigned id);
IHouseDocument* ActiveHouseDocument();

// The parts of a ';'-separated list text, empty parts kept ("A;;C" gives
// three parts, "" one empty part).
std::vector<CString> SplitList(const CString& s);

// The text whose key equals the number, from a pair of ';'-separated string
// resources (display texts and their keys); empty when no key matches.
CString GetListText(unsigned textsId, unsigned keysId, int number);
