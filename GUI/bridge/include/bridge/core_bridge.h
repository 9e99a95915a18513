// The one object through which the main program drives the core: it boots
// the core, moves a house between the object model and the core's data
// blocks in a fixed order, runs the calculation, and copies results back
// into the records and into a results record that outlives the next run.
//
// The bridge works against two narrow interfaces declared here, so it does
// not depend on the house document or the application object themselves:
// IBridgeDocument (what a transfer reads of a house document beyond
// IHouseDocument) and IBridgeHost (the application's settings and services).
// Both have safe defaults; the owners implement them.
#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "classlib/cstring.h"
#include "classlib/object.h"
#include "model/model_context.h"
#include "rt/types.h"

class CCodeEditDataArray;
class CCodeEditDoc;
class CCodeEditData;
class CEnergyUpgradeData;
class CEnergyUpgradeList;
class CFuelCostDoc;
class CHouseData;
class CFoundationData;
class CHouseObject;
class CResultSet;

// What the bridge reads of a house document beyond the model's queries.
// The house document derives from this interface (in place of
// IHouseDocument); every addition has a safe default.
class IBridgeDocument : public IHouseDocument {
public:
    // The document's title (file name with its extension).
    virtual CString GetTitle() const { return CString(); }
    // The weather library path (a ".dir" directory or a ".wea" library) and
    // the fuel-cost library path of the house.
    virtual CString GetWeatherPath() const { return CString(); }
    virtual CString GetFuelCostPath() const { return CString(); }
    // The codes embedded in the house; null when it holds none.
    virtual CCodeEditDataArray* GetCodeList() { return nullptr; }
    // The upgrade selection and the list of upgrade components.
    virtual CEnergyUpgradeData* GetUpgradeData() { return nullptr; }
    virtual CEnergyUpgradeList* GetUpgradeList() { return nullptr; }
    // Makes every open editor view apply its pending input.
    virtual void ApplyEditorViews() {}
    // The code text of the last library code (kind 1) of the house's code
    // list of this type whose favourite reference "F<number>" equals ref;
    // empty when none.
    virtual CString GetCodeNameFromRef(const CString& ref, int codeType);
    // Marks the document modified (a transfer or the check changed a value
    // of the house).
    virtual void MarkModified() {}
    // The default base-load credit of the house and its two flags; 0 and
    // both flags 0 when the document does not know it.
    virtual void GetDefaultBaseloadCredit(float& value, int& flag1, int& flag2) {
        value = 0;
        flag1 = flag2 = 0;
    }
    // The house record's window parameter for the core's window routine.
    virtual float GetWindowCalcParameter() { return 2.79f; }
    // The fuel code (5 to 8) of the kind of wood the house burns most of,
    // 0 when none; the default reads the heating systems and the units'
    // own heating (result_set.cpp).
    virtual int GetMainWoodFuelKind();
};

class CCoreBridge;

// The core's program-mode words for a program mode of the house (0-6).
void SetCoreProgramMode(int programMode);

// What the bridge needs of the application object.  The defaults describe
// a program with no settings: the core is booted once on the module's
// folder, reports follow the settings' units, favourites are empty and
// messages go to the platform's message boxes.
class IBridgeHost {
public:
    virtual ~IBridgeHost() = default;
    // The main window (owner of the core's message boxes); null when none.
    virtual void* GetMainWindow() { return nullptr; }
    // Full path of the program file; its folder is the core's home folder.
    virtual std::string GetModulePath() { return std::string(); }
    // The core-booted flag.
    virtual bool IsCoreBooted() { return m_booted; }
    virtual void SetCoreBooted(bool booted) { m_booted = booted; }
    // Sets the core's mode words for the program mode and boots the core
    // through CCoreBridge::Boot when it is not booted yet; message 2788 when
    // the boot fails.
    virtual void BootCore(int programMode, CCoreBridge& bridge);
    // The report-units setting: 0 metric, 1 imperial, 2 US, 3 the house's.
    virtual int GetReportUnits() { return 0; }
    // The code library file (setting "CODELIB_FILE").
    virtual std::string GetCodeLibraryPath() { return std::string(); }
    // A value of the profile section "USER_INFO" ("NAME", "ADDRESS", ...).
    virtual std::string GetUserInfo(const std::string& key) { return std::string(); }
    // The code text registered for a favourite reference and code type;
    // empty when none matches (no favourites until the code services land).
    virtual CString GetFavouriteCodeName(const CString& ref, int codeType) { return CString(); }
    // A numbered string of the language resources.
    virtual CString LoadString(unsigned id);
    // A message box with an OK button.
    virtual void ShowMessage(const CString& text);

private:
    bool m_booted = false;
};

// The label and the 23 values of an energy analysis (slots 1 to 23).
struct EnergyAnalysisResult {
    CString label;
    std::array<float, 24> values{};  // [0] not used
    float& Slot(int n) { return values.at(static_cast<std::size_t>(n)); }
};

// The core routines the bridge calls, replaceable by tests.  The defaults
// are the core's own routines.
struct BridgeCoreCalls {
    std::function<void(rt::int32&)> bootit;
    std::function<void()> newhse;
    std::function<void()> calzer;
    std::function<void(rt::int32&)> calrpt;
    std::function<void(rt::int32, rt::int32&)> wthand;
    std::function<void(rt::int32, rt::int32&)> lodwth;
    std::function<void(rt::int32, rt::int32&)> fuelhand;
};
BridgeCoreCalls& bridge_core_calls();
// Back to the core's own routines (tests).
void reset_bridge_core_calls();

// Steps of the house transfer that the second bridge issue fills in: the
// pre-calculation check, the system transfers, rooms, foundations and
// generation, and their back-transfers.  Each is empty until installed.
struct BridgeSteps {
    // The pre-calculation check; 0 refuses the house.  Default: accepted.
    std::function<int(CCoreBridge&, IBridgeDocument&)> checkHouse;
    std::function<void(CCoreBridge&, IBridgeDocument&)> temperatures, baseLoads, foundations, heatingCooling,
        naturalAir, ventilation, hotWater, rooms, generation;
    std::function<void(CCoreBridge&, IBridgeDocument&, int)> temperaturesBack, baseLoadsBack, foundationsBack,
        heatingCoolingBack, ventilationBack, hotWaterBack, naturalAirBack, generationBack;
};
BridgeSteps& bridge_steps();
void set_bridge_steps(BridgeSteps steps);
void reset_bridge_steps();

// Limits of the core's arrays.
inline constexpr int kCoreElements = 64;      // per element kind, house level and per room
inline constexpr int kCoreRooms = 32;
inline constexpr int kCoreUserCodes = 32;     // user structure codes
inline constexpr int kCoreCodeLayers = 10;    // layers of one user structure code
inline constexpr int kCoreLintelCodes = 8;
inline constexpr int kCoreWindowCodes = 32;
inline constexpr int kCoreFuelRates = 80;
inline constexpr int kCoreFoundations = 24;

// The fuel-cost loader the core calls through FUELPROC (zero-terminated
// file name): loads the library into the core's fuel blocks.
void NewFuelCost(const char* fileName);

class CCoreBridge : public CObject {
public:
    explicit CCoreBridge(IBridgeHost* host = nullptr);
    ~CCoreBridge() override;
    CCoreBridge(const CCoreBridge&) = delete;
    CCoreBridge& operator=(const CCoreBridge&) = delete;

    IBridgeHost& Host() { return *m_host; }
    void SetHost(IBridgeHost* host);

    // Boot, run and the transfer drivers.
    rt::int32 Boot(const std::string& modulePath);
    void NewHouse(IBridgeDocument* doc);
    int Calculate(IBridgeDocument& doc, int transferOnly, int skipCheck);
    int TransferHouse(IBridgeDocument& doc, int skipCheck);
    void TransferHouseBack(IBridgeDocument& doc, int fullImport);
    int CalculateSummary(IBridgeDocument& doc, int transferOnly);
    void SetNoWriteBack(int value) { m_useUpgrades = value; }
    // Turns the document (as a rule a copy made for the purpose) into its
    // upgraded house: every live component whose upgrade kind is selected
    // and whose replacement the upgrade list holds takes the replacement.
    static void ApplySelectedUpgrades(IBridgeDocument& doc);

    // The house-data file name of a document title.
    static CString HouseDataFileName(const CString& title);

    // General data.
    void TransferControlStrings();
    void TransferGeneralData(IBridgeDocument& doc);
    void TransferGeneralDataBack(IBridgeDocument& doc, int fullImport);

    // Weather and fuel costs.
    int LoadWeather(IBridgeDocument& doc, int load);
    int LoadFuelLibrary(const CString& path);
    void TransferFuelCosts(IBridgeDocument& doc);
    int ImportFuelCosts(const CString& path);
    int ExportFuelCosts(const CString& path);
    int FuelCostReport(const CFuelCostDoc& doc, const CString& pathName);

    // Results.
    void GetResults(IBridgeDocument& doc, CResultSet& results);

    // Construction codes.
    void OpenCodeLibrary();
    void CloseCodeLibrary();
    CString AddStructureCode(const CString& codeRef, int codeType);
    CString AddLintelCode(const CString& codeRef);
    CString AddWindowCode(const CString& codeRef, float& solarFactor, float& resistance);

    // Envelope transfers (roomId and roomIndex -1: house level).
    void TransferCeilings(IBridgeDocument& doc, int roomId, int roomIndex);
    void TransferCeilingsBack(IBridgeDocument& doc, int writeBack);
    void TransferWallsAndFloorHeaders(IBridgeDocument& doc, int roomId, int roomIndex);
    void TransferWallsAndFloorHeadersBack(IBridgeDocument& doc, int writeBack);
    void TransferFloors(IBridgeDocument& doc, int roomId, int roomIndex);
    void TransferFloorsBack(IBridgeDocument& doc, int writeBack);
    void TransferDoors(IBridgeDocument& doc, int roomId, int roomIndex);
    void TransferDoorsBack(IBridgeDocument& doc, int writeBack);
    void DecipherWindowCode(IBridgeDocument& doc);
    void TransferWindows(IBridgeDocument& doc, int roomId, int roomIndex);
    void TransferWindowsBack(IBridgeDocument& doc, int writeBack);

    // Resolution of a component's code reference (favourite, user-defined,
    // "1", standard).  kind names the component for its messages.
    enum class CodeOwner { Ceiling, Wall, Lintel, FloorHeader, FoundationFloorHeader, Floor };
    CString ResolveCode(const CString& ref, const CString& codeName, int codeType, CodeOwner owner);

    // Systems, rooms, foundations and generation, into the core and back
    // (fullImport 0 after a run, 1 when the house is rebuilt from the core).
    void TransferTemperatures(IBridgeDocument& doc);
    void TransferTemperaturesBack(IBridgeDocument& doc, int fullImport);
    void TransferBaseLoads(IBridgeDocument& doc);
    void TransferBaseLoadsBack(IBridgeDocument& doc, int fullImport);
    int IsGenerationEnabled(IBridgeDocument& doc);
    void TransferFoundations(IBridgeDocument& doc);
    void TransferFoundationsBack(IBridgeDocument& doc, int fullImport);
    // The walls along an attached garage that the foundation records hold
    // (the core's element kind 9); the number of the core's such walls
    // that no foundation of the core can hold.
    void TransferGarageWalls(IBridgeDocument& doc);
    void TransferGarageWallsBack(IBridgeDocument& doc, int fullImport);
    static int CoreGarageWallsWithoutFoundation();
    std::int16_t FindCoreConfigIndex(const CString& name);
    CString DescribeFoundationConfig(const CString& name);
    void TransferHeatingCooling(IBridgeDocument& doc);
    void TransferHeatingCoolingBack(IBridgeDocument& doc, int fullImport);
    void TransferNaturalAir(IBridgeDocument& doc);
    void TransferNaturalAirBack(IBridgeDocument& doc, int fullImport);
    void TransferVentilation(IBridgeDocument& doc);
    void TransferVentilationBack(IBridgeDocument& doc, int fullImport);
    void TransferHotWater(IBridgeDocument& doc);
    void TransferHotWaterBack(IBridgeDocument& doc, int fullImport);
    void TransferRooms(IBridgeDocument& doc);
    void TransferGeneration(IBridgeDocument& doc);
    void TransferGenerationBack(IBridgeDocument& doc, int fullImport);

    // The pre-calculation check: 1 when the house holds no error.  The
    // findings go to the pre-check dialog (through the registered sink).
    int CheckHouseBeforeCalculation(IBridgeDocument& doc);
    static void AddCheckMessage(const CString& text, std::vector<CString>& list, int upgradeMark);
    float GetOpeningArea(IBridgeDocument& doc, int componentId);
    int IsMultiFoundationHouse(IBridgeDocument& doc);
    static float ConvertCoolingEfficiency(float value);
    // The height of the house above grade: the highest foundation above
    // grade and one height per storey from the rooms and walls.
    float EstimateHouseHeight(IBridgeDocument& doc);
    // The findings of the last check, in the order they were made, and
    // whether one was an error.
    std::vector<CString> m_lastFindings;
    bool m_lastCheckErrors = false;

    // A numbered message of the bridge, shown once.
    void ShowMessage(unsigned id);
    void ShowText(const CString& text);

    EnergyAnalysisResult m_summary;
    int m_useUpgrades = 0;
    IBridgeDocument* m_house = nullptr;  // not owned
    CCodeEditDoc* m_codeLibrary = nullptr;  // owned during one house transfer
    std::vector<CString> m_structureCodes, m_windowCodes, m_lintelCodes;
    std::int16_t m_structureCodeCount = 0, m_windowCodeCount = 0, m_lintelCodeCount = 0;

private:
    CString favouriteName(const CString& code, int codeType);
    CCodeEditData* findUserCode(const CString& codeRef, int codeType);
    CHouseObject* substitute(IBridgeDocument& doc, CHouseObject* c, std::initializer_list<int> items,
                             std::initializer_list<int> types);
    bool limitReached(int count, int limit, unsigned what);

    IBridgeHost* m_host;
    IBridgeHost m_defaultHost;
    // Codes of an imperial library already converted to metric in this
    // transfer (each is converted once, however often it is used).
    std::vector<const CCodeEditData*> m_convertedCodes;
};

// Numbers of the bridge's messages and texts.
namespace bridgemsg {
inline constexpr unsigned kBootFailed = 2788;
inline constexpr unsigned kDoorDefaultLocation = 2865;
inline constexpr unsigned kWindowDefaultLocation = 2866;
inline constexpr unsigned kWeatherNotLoaded = 2867;
inline constexpr unsigned kDoorInCrawlSpaceOrSlab = 2874;
inline constexpr unsigned kWindowInSlab = 2875;
inline constexpr unsigned kCalculationFailed = 5450;
// Internal-error texts (run-time formats with %s).
inline constexpr unsigned kCodesFileFailed = 10401;
inline constexpr unsigned kCeilingCode = 10402;
inline constexpr unsigned kCeilingUserCode = 10403;
inline constexpr unsigned kWallCode = 10404;
inline constexpr unsigned kWallUserCode = 10405;
inline constexpr unsigned kLintelCode = 10406;
inline constexpr unsigned kLintelUserCode = 10407;
inline constexpr unsigned kFloorHeaderCode = 10408;
inline constexpr unsigned kFloorHeaderUserCode = 10409;
inline constexpr unsigned kFoundationHeaderCode = 10410;
inline constexpr unsigned kFoundationHeaderUserCode = 10411;
inline constexpr unsigned kFloorCode = 10412;
inline constexpr unsigned kFloorUserCode = 10413;
inline constexpr unsigned kWindowCode = 10414;
inline constexpr unsigned kWindowUserCode = 10415;
inline constexpr unsigned kIllegalStructureCase = 10416;
// Limits of the core's arrays (one %s: what was left out).
inline constexpr unsigned kTooManyElements = 10420;
inline constexpr unsigned kTooManyUserCodes = 10421;
inline constexpr unsigned kTooManyLayers = 10422;
inline constexpr unsigned kTooManyLintels = 10423;
inline constexpr unsigned kTooManyWindowCodes = 10424;
inline constexpr unsigned kTooManyRooms = 10425;
inline constexpr unsigned kTooManyFoundations = 10426;
inline constexpr unsigned kFoundationsAttached = 2924;
}  // namespace bridgemsg

// Fills every hook of BridgeSteps with the bridge's own transfers and its
// pre-calculation check (the program's start-up calls it).
void install_bridge_transfers();

// A fixed-width core text as a string: trailing blanks removed, an
// all-blank field gives one blank.
CString StringFromCore(std::string_view field);

// The foundation kinds of the house file and the core's foundation types,
// one binding each, read by the transfer to the core, the transfer back
// and the document's import of a house data file: the kind (1 basement,
// 2 crawl space, 3 slab on grade, 4 walkout), a crawl space's own kind (1
// vented, 2 open, 3 closed; 0 for the others) and the core's type.
struct FoundationKindBinding {
    int kind, crawlKind, coreType;
};
inline constexpr FoundationKindBinding kFoundationKindBindings[] = {{1, 0, 2}, {3, 0, 3}, {4, 0, 7},
                                                                    {2, 1, 5}, {2, 2, 6}, {2, 3, 4}};
// The core's type of a foundation of `kind` (and `crawlKind` for a crawl
// space); 0 for none.
inline int CoreFoundationType(int kind, int crawlKind) {
    for (const FoundationKindBinding& b : kFoundationKindBindings)
        if (b.kind == kind && (kind != 2 || b.crawlKind == crawlKind)) return b.coreType;
    return 0;
}
// The binding of the core's foundation type `coreType`; nullptr for none.
inline const FoundationKindBinding* FoundationKindOfCore(int coreType) {
    for (const FoundationKindBinding& b : kFoundationKindBindings)
        if (b.coreType == coreType) return &b;
    return nullptr;
}

// The foundation's texts the core holds as they stand (its data file name,
// description and the labels of its parts), one binding read by the
// transfer to the core and by the document's import of a house data file:
// the record's texts into foundation `n`'s fields, and back.
void FoundationTextsToCore(const CFoundationData& r, int n);
void FoundationTextsFromCore(CFoundationData& r, int n);
// The exterior wall's type of foundation `n` back from the core's text, by
// the binding the transfer to the core reads.
void FoundationExteriorTypeFromCore(CFoundationData& r, int n);
// The codes of foundation `n`'s parts (and the lintel's label) back from
// the core's texts, by the same bindings and policies the transfer to the
// core reads: no code is "1" ("N/A" for the lintel), a slab's code stays as
// its text, and a structure's text (the interior wall, floor above and pony
// wall) becomes the code `structureCode` gives of it and its code type (the
// document's import of its user codes).
void FoundationCodesFromCore(CFoundationData& r, int n,
                             const std::function<CString(const std::string& text, int codeType)>& structureCode);

// A text (UTF-8) for a core field of `width` bytes: as it is when it fits,
// else in Windows-1252, one byte a letter, when that fits (the core's
// reports and files read such a text, as they read older files' texts);
// else its first letters that fit whole in UTF-8 (a 30-letter Greek name
// keeps 15 letters in a field of 30 bytes).
std::string CoreTextOf(const std::string& utf8, std::size_t width);
// A core text as UTF-8: a text in Windows-1252 (not UTF-8) is converted.
std::string TextFromCore(std::string_view text);
