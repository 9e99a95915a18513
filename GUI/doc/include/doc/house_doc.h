// The document of one house: its components with their records, the codes
// and upgrades it carries, its unit system, program mode and library paths;
// new houses from defaults or a template; the house file ".hse" of every
// version; and the queries the editors, the bridge and the reports ask.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "classlib/archive.h"
#include "classlib/collections.h"
#include "classlib/cstring.h"
#include "bridge/core_bridge.h"
#include "docview/windows.h"
#include "records/code_records.h"
#include "model/house_object_list.h"
#include "model/model_context.h"
#include "records/upgrade_data.h"

class CCodeEditDoc;
class CCeilingData;
class CFoundationData;
class CHouseData;
class CRoomData;
class CStoredData;
struct NewHouseOptions;

// View-update hints between the house document and its views.
enum HouseDocHint : long {
    HINT_UPGRADE_ADDED = 1,
    HINT_SELECT_OBJECT = 2,
    HINT_OBJECT_OWNER_CHANGED = 7,
    HINT_RELOAD = 8,
    HINT_UPGRADE_REMOVED = 10,
    HINT_REFRESH_LABEL = 11,
    HINT_SUMMARY_SORT = 100,
    HINT_SUMMARY_CHANGE_COLUMN = 101,
    HINT_COMMIT_EDITS = 1000,
    HINT_COMMIT_WINDOW_EDITS = 2000,
};

class CHouseDoc : public dv::CDocument, public IBridgeDocument {
public:
    // The layout this program writes, and the newest it reads.
    static constexpr float kFileVersion = 9.67f;

    CHouseDoc();
    CHouseDoc(const CHouseDoc& other);
    CHouseDoc& operator=(const CHouseDoc& other);
    ~CHouseDoc() override;

    // ---- framework
    // The new-house command: the new-house dialog (a step), then the default
    // components; false (no document) when the dialog is not confirmed.
    bool OnNewDocument() override;
    // A new house from the options, without the dialog (steps 2-8 of the
    // new-house command).
    bool BuildNewHouse(const NewHouseOptions& o);
    // Reads a house file; a failure is reported, empties the document and
    // returns false.
    bool OnOpenDocument(const std::string& path) override;
    // Applies the open editor sheets, then writes the house to a temporary
    // file beside the target renamed over it when complete.  An empty path,
    // a record that cannot be stored or a file that cannot be written
    // returns false (reported), leaves the previous file as it was and the
    // document modified.
    bool OnSaveDocument(const std::string& path) override;
    void DeleteContents();
    // Reads or writes the house file.
    void Serialize(CArchive& ar);

    // The bytes of the house file in the current layout (throws the
    // archive's exception when a record cannot be stored).
    std::vector<std::uint8_t> StoreBytes();
    // The bytes an earlier program version wrote for this house (the layout
    // of `version`): the fixtures of the readers' tests and seeds.
    std::vector<std::uint8_t> StoreBytesAs(float version);
    // Replaces the contents by a house file's bytes; false with the reason
    // (document emptied) when they are refused or damaged.
    bool LoadBytes(const std::vector<std::uint8_t>& bytes, std::string* error = nullptr);
    // Reads a house file outside the open command; failures are reported and
    // leave the document emptied.  Returns whether it was read.
    bool LoadHouseFile(const std::string& path);
    const std::string& GetLastError() const { return m_lastError; }

    // ---- IHouseDocument
    CHouseObjectList& GetObjectList() override { return m_objectList; }
    int GetUnitSystem() const override { return m_unitSystem; }
    int GetProgramMode() const override { return m_programMode; }
    int GetTotalOccupants() override;
    float GetHouseVolume(bool lessHeatedCrawlSpace) override;
    float GetNetHouseVolume() override;
    CVentData* UpdateMurbVentRequirement() override;
    bool IsMURB() override;
    CBaseloadData* GetBaseloadData() override;
    CHeatCoolData* GetHeatCoolData() override;
    CHotWaterData* GetHotWaterData() override;
    CVentData* GetVentData() override;
    CNatAirData* GetNatAirData() override;
    CTempData* GetTempData() override;

    // ---- IBridgeDocument: answered from the document's own members
    CString GetTitle() const override { return CString(dv::CDocument::GetTitle()); }
    CString GetWeatherPath() const override { return m_weatherPath; }
    CString GetFuelCostPath() const override { return m_fuelCostPath; }
    CCodeEditDataArray* GetCodeList() override { return &m_codes; }
    CEnergyUpgradeData* GetUpgradeData() override { return &m_upgradeData; }
    CEnergyUpgradeList* GetUpgradeList() override { return &m_upgrades; }
    CString GetCodeNameFromRef(const CString& ref, int codeType) override {
        return static_cast<const CHouseDoc&>(*this).GetCodeNameFromRef(ref, codeType);
    }

    // ---- accessors and small services
    // The part of the string resource for the house's unit system (the
    // document stays as it is).
    CString GetUnitString(unsigned id);
    int GetNextObjectId() const;
    void ChangeCurrentObjectOwner(int newLinkId);
    void SetHouseVolume(float v);
    void SetNatAirHeight(float h);
    float GetNatAirHeight();
    bool HasBasement();
    bool HasCrawlSpace();
    float GetCrawlSpaceVolume();
    int IsCrawlSpaceHeated();
    bool IsWalkoutFlagClear(int foundationId);
    bool NeedsHeatPumpCheck();
    bool IsHeatingKind2();
    bool IsHeatingKind3();
    bool IsHeatingKind4();
    bool HasHeatCoolSystemOfKind2or3();
    bool IsHouseTypeMultiFoundation();
    CString GetCodeNameFromRef(const CString& ref, int codeKind) const;
    void ApplyEditorViews() override;
    void MarkModified() override { SetModifiedFlag(true); }
    float GetWindowCalcParameter() override;

    // ---- transfer with the core (house_core_transfer.cpp)
    // Writes the house as a core house data file at the path; the status of
    // the core's writer, 0 on failure (a refused check included).
    static int ExportHouse(const CString& path, CHouseDoc* house, int skipCheck);
    int ExportHouse(const CString& path);
    // Writes the house beside its house file under a free ".hdf" name (an
    // unsaved house: in the user's data folder under its title); the path,
    // or empty on failure.
    static CString ExportHouseFile(CHouseDoc* house);
    CString ExportHouseFile();
    bool ExportRudadFile(const CString& path);
    // The export command after its file dialog: the chosen paths.
    void OnExportMultipleFiles(const std::vector<std::string>& chosen);
    // Each house file read and written as ".hdf" beside itself; the count.
    static int ExportHouseFiles(const std::vector<std::string>& houses);
    static int ExportHouseFolder(const std::string& folder);
    // Fills this new, empty document from the house the core holds.
    void ImportHouseFromCore(int fuelFlag);
    CString ImportUserCode(const CString& name, int kind);
    // The template's records over this house's; false (the template said
    // why) when the template does not open.
    bool ApplyTemplate(const std::string& path);
    void SetLibraryPathsFromSettings();
    void ResolveLibraryPaths();

    // ---- house file
    void EmbedCodes();
    void EmbedCode(const CString& code, CCodeEditDoc* library, int codeKind);
    void SplitCeilingTypes();
    void RenumberHouseCode();
    static int RenumberedHouseCode(int old);
    void CopyFoundationSizesToRooms();

    // ---- queries
    CHouseData* GetHouseData();
    static CBaseloadData* GetBaseloadDataOf(CHouseDoc* doc);
    static CNatAirData* GetNatAirDataOf(CHouseDoc* doc);
    static CVentData* GetVentDataOf(CHouseDoc* doc);
    static CHeatCoolData* GetHeatCoolDataOf(CHouseDoc* doc);
    static CHotWaterData* GetHotWaterDataOf(CHouseDoc* doc);
    bool HasHotWater();
    int GetFrontOrientation();
    CString GetAppModeName() const;
    // The name of program mode 0 to 5, as the window titles and the Mode
    // and units tab show it; "AppModeError" for another mode.
    static CString AppModeName(int mode);
    int GetRoomCount() { return GetRoomCountOf(this); }
    static int GetRoomCountOf(CHouseDoc* doc);
    static CRoomData* GetRoomDataAt(CHouseDoc* doc, int n);
    CRoomData* GetRoomData(int n) { return GetRoomDataAt(this, n); }
    int GetRoomIdAt(int n);
    int GetRoomIndex(int id) { return GetRoomIndexIn(this, id); }
    static int GetRoomIndexIn(CHouseDoc* doc, int id);
    int GetFoundationCount();
    int CountRoomsByLevel(int c[7]);
    bool HasUnlinkedEnvelopeObjects();
    bool IsRoomCheckRequired() const { return false; }
    bool HasUnitWithoutOwnHeating();
    bool HasUnitWithoutOwnHotWater();
    bool HasUnitWithoutOwnVentilation();
    static int GetUnitHeatingArrangement(CHouseDoc* doc);
    float GetFoundationWallArea(int foundationId, int sectionKey, bool sumSections);
    float GetFoundationBelowGradeArea(int foundationId, int sectionKey, bool sumSections);
    float GetFoundationPerimeter(int foundationId, int sectionKey, bool sumSections);
    static float GetFoundationAreaByKind(CHouseDoc* doc, int kind);
    static float GetTotalEnvelopeArea(CHouseDoc* doc);
    // The envelope area of one room (unit): its live walls, exposed floors,
    // ceilings and floor headers, and the above-grade wall of the
    // foundation it begins on.
    static float GetRoomEnvelopeArea(CHouseDoc* doc, int roomId);
    // The total envelope area less that of the live units with their own
    // heating.
    static float GetEnvelopeAreaLessFlaggedRooms(CHouseDoc* doc);
    float GetVolumeLessOwnHeatingUnits();
    static float GetVolumeWeightedRoomTemperature(CHouseDoc* doc);
    static float GetVolumeWeightedBasementTemperature(CHouseDoc* doc);
    void GetDefaultBaseloadCredit(float& value, int& flag1, int& flag2) override;
    // Keeps the "ESTAR" mark of the justification's "Other-" note in step
    // with the heating and cooling record's ENERGY STAR flag.
    void UpdateEnergyStarNote();
    // The choice of the house page's mode-2 list (7006/7007) of the first
    // live house record; 0 without one.
    int GetHouseListChoice();
    int GetFoundationOption();
    // Asks with message 3160 (OK, Cancel): OK sets the option word of every
    // live foundation to the value, Cancel to |value - 1|.
    void SetFoundationOptionAll(int value);
    // The live walls linked to the room of that number, added to the list;
    // the list's upper bound.
    int GetWallsOfRoom(CObList& out, int roomNumber);
    // The live room with its own heating and the largest heating capacity
    // (the first of equals), with its 1-based position among the live rooms.
    static CRoomData* GetLargestOwnHeatingUnit(CHouseDoc* doc, int& position);
    // The ventilation flows: A the record's supply flow plus, for each live
    // unit with its own ventilation, its first two flows; B the exhaust flow
    // plus its last two flows and its fifth; in L/s.
    static float GetVentFlowTotalA(CHouseDoc* doc);
    static float GetVentFlowTotalB(CHouseDoc* doc);
    // The default rules of the rooms, base loads and (unless kept)
    // ventilation, applied again.
    static void ResetDerivedDefaults(CHouseDoc* doc, bool keepVentilation);
    static void RefreshDerivedDefaults(CHouseDoc* doc);
    static void StringFromCore(CString& out, const char* field, int width);

    // ---- conversions of older house files
    void NormalizeFoundationAttachments();
    void BuildFoundationSections();
    void ConvertHouseAgeCode();
    void ConvertBasementDepth();
    void ClearSectionedFoundationOption();
    void ConvertFoundationWallAreas();
    void UpdateComponentAreas();

    // ---- calculation, analysis, report and export commands
    // (house_calc_commands.cpp, house_report_command.cpp, house_exports.cpp)
    void RegisterCommands();
    static CResultSet** CreateResultSets(int count);
    static void DeleteResultSets(CResultSet** runs, int count);
    static void BuildResultSet(CHouseDoc* house, CResultSet** runs, CResultSet* target);
    // One run's results into a set that then belongs to this house.
    void CaptureResults(CResultSet& set);
    void OnCalculate();
    void OnUpdateCalculate(dv::CCmdUI& ui);
    void ShowCalcResults(CResultSet* base, CResultSet* upgraded);
    void OnEnergyAnalysis() { DoEnergyAnalysis(); }
    void OnUpdateEnergyAnalysis(dv::CCmdUI& ui) { OnUpdateCalculate(ui); }
    void DoEnergyAnalysis();
    void DoReport(int kind);
    bool RunHeatCoolHeatingReport(CHouseDoc* base, CHouseDoc* upgraded, const std::string& baseStem,
                                  std::string upgradedStem);
    // Whether report command kind 1-6 is enabled.
    bool IsReportEnabled(int kind);
    void OnRudadExport();
    void OnDavevorozExport();
    void OnRoomLoadsExport();
    CString TransferCodeToCore(const CString& reference, int codeType);
    CString GetCodeReference(const CString& name);
    CString GetUnitNameList();
    static void FillRatingRecordA(CHouseDoc* upgraded, CHouseDoc* base, float recordA[128], CResultSet* baseSet,
                                  CResultSet* upgradedSet);
    static void FillRatingRecordB(CHouseDoc* upgraded, CHouseDoc* base, std::int32_t recordB[32],
                                  CResultSet* baseSet, CResultSet* upgradedSet);
    void WriteHeatingShareText();
    void OnAddToUpgrades();
    int GetRoomCountExcludingKind6() override;
    // The path of the last file a command wrote (room loads, reports).
    std::string m_lastCommandFile;

    // ---- members (declaration order of the house file's document)
    float m_fileVersion = kFileVersion;
    std::int16_t m_unitSystem = 0;
    CHouseObject* m_pCurrentObject = nullptr;
    CHouseObject* m_pSelectedObject = nullptr;
    CStoredData* m_pSelectedData = nullptr;
    CStoredData* m_pSelectedParentData = nullptr;
    int m_nSummaryType = 1;
    CString m_economicsPath;
    CString m_fuelCostPath;
    CString m_weatherPath;
    CHouseObjectList m_objectList;
    std::int16_t m_nextWindow = 1;
    std::int16_t m_nextWall = 1;
    std::int16_t m_nextDoor = 1;
    std::int16_t m_nextCeiling = 1;
    std::int16_t m_nextFoundation = 1;
    std::int16_t m_nextFloor = 1;
    std::int16_t m_nextUserCode = 1000;
    std::int16_t m_nextFloorHeader = 1;
    std::int16_t m_spareCounter = 1;
    std::int16_t m_nextRoom = 1;
    std::int16_t m_programMode = 0;
    CCodeEditDataArray m_codes;
    CEnergyUpgradeData m_upgradeData;
    CEnergyUpgradeList m_upgrades;
    int m_converted = 0;

private:
    void copyFrom(const CHouseDoc& other);
    bool readHouseFile(const std::string& path);
    CFoundationData* liveFoundation(int id);
    void foundationValues(CFoundationData& f, float& wall, float& below, float& perimeter);
    std::string m_lastError;

public:
    // A live room (type 20) of another number sits on that foundation at
    // level 0 (house_doc_rooms.cpp).
    bool IsParentUsedByOtherRoom(int roomNumber, int foundationId);

    // The calculator (commands 32855 and 32926): its value can go into the
    // numeric field that has the focus (house_doc_tools.cpp).
    static void OnCalculator();
    // The fuel code (5 to 8) of the largest heating or hot-water supply of
    // the house and its units that burns wood; 0 when none does
    // (house_doc_tools.cpp).
    int GetMainWoodFuelKind() override;
    // The export command (29810): its file dialog, then the export of the
    // chosen files (house_core_transfer.cpp).
    void OnExportMultipleFiles();
};

// The open house documents of the program's document types (for the
// dialogs that offer them).
std::vector<CHouseDoc*> OpenHouseDocuments();

// The factories of the two document types, for the application's document
// templates: a new house document and a new house template document.
std::unique_ptr<dv::CDocument> CreateHouseDocument();
std::unique_ptr<dv::CDocument> CreateHouseTemplateDocument();
