// The house document: members, copies, the new house, the template, the
// library paths and the small accessors.
#include "rt/std_common.h"

#include "doc/house_doc.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>

#include "controls/prop_sheet_view.h"
#include "doc/doc_dialogs.h"
#include "doc/doc_env.h"
#include "doc/house_template_doc.h"
#include "docview/app.h"
#include "model/baseload_data.h"
#include "model/envelope_data.h"
#include "model/foundation_data.h"
#include "model/heatcool_data.h"
#include "model/house_data.h"
#include "model/model_context.h"
#include "model/opening_data.h"
#include "model/room_data.h"
#include "model/system_data.h"
#include "model/units.h"
#include "model/vent_data.h"
#include "records/fuel_doc.h"
#include "rt/host.h"
#include "rt/paths.h"

namespace {
// The cast to unsigned char comes first because std::tolower is undefined for negative values
// other than EOF, which a plain char above 127 can give. The string is taken by value, so the
// caller's copy is untouched.
std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
// The file name of a stored or native path (either separator).
std::string file_name_of(const std::string& path) { return CPathParts(path).GetFileName(); }
}  // namespace

// Units come from the current settings at construction, so BuildNewHouse and ApplyTemplate can
// already compare against m_unitSystem when they run.
CHouseDoc::CHouseDoc() {
    m_unitSystem = static_cast<std::int16_t>(CurrentDocSettings().units);
    RegisterCommands();
}

// The base document is default-constructed rather than copied, so what it holds is not taken over
// from the other document. Commands are registered here as well because copyFrom does not do it.
CHouseDoc::CHouseDoc(const CHouseDoc& other) : dv::CDocument(), IBridgeDocument() {
    m_unitSystem = static_cast<std::int16_t>(CurrentDocSettings().units);
    // Overwrites the unit system set just above with the source's, so a copy keeps the units its
    // values are stored in even when the settings have changed.
    copyFrom(other);
    RegisterCommands();
}

// The self-assignment test matters because copyFrom appends the code list: without it the document
// would append its own codes to itself.
CHouseDoc& CHouseDoc::operator=(const CHouseDoc& other) {
    if (this != &other) copyFrom(other);
    return *this;
}

// Shared by the copy constructor and the assignment. A persistent member added to the class has to
// be added here too, or copies will silently lose it.
void CHouseDoc::copyFrom(const CHouseDoc& o) {
    m_fileVersion = o.m_fileVersion;
    m_unitSystem = o.m_unitSystem;
    m_economicsPath = o.m_economicsPath;
    m_fuelCostPath = o.m_fuelCostPath;
    m_weatherPath = o.m_weatherPath;
    // The component list appends deep copies of every component.
    m_objectList = o.m_objectList;
    m_nextWindow = o.m_nextWindow;
    m_nextWall = o.m_nextWall;
    m_nextDoor = o.m_nextDoor;
    m_nextCeiling = o.m_nextCeiling;
    m_nextFoundation = o.m_nextFoundation;
    m_nextFloor = o.m_nextFloor;
    m_nextUserCode = o.m_nextUserCode;
    m_nextFloorHeader = o.m_nextFloorHeader;
    m_spareCounter = o.m_spareCounter;
    m_nextRoom = o.m_nextRoom;
    m_codes.Append(o.m_codes);
    m_upgradeData = o.m_upgradeData;
    m_upgrades = o.m_upgrades;
    m_programMode = o.m_programMode;
    m_pCurrentObject = o.m_pCurrentObject;
    m_pSelectedObject = o.m_pSelectedObject;
    m_pSelectedData = o.m_pSelectedData;
    m_pSelectedParentData = o.m_pSelectedParentData;
    m_converted = o.m_converted;
}

CHouseDoc::~CHouseDoc() {
    // Clears the shared active-document pointer only when it refers to this document, so
    // destroying a temporary copy leaves another active house in place, while destroying the
    // active one leaves no dangling pointer.
    if (GetModelContext().activeDocument == this) GetModelContext().activeDocument = nullptr;
    m_objectList.DeleteAll();
}

// Brings the document back to an empty state; BuildNewHouse uses it to drop a half-built house
// when the template fails. The unit system is kept, since it belongs to the document and not to
// its contents.
void CHouseDoc::DeleteContents() {
    m_objectList.DeleteAll();
    m_codes.RemoveAll();
    m_upgrades.DeleteAll();
    m_upgradeData = CEnergyUpgradeData();
    m_economicsPath.Empty();
    m_fuelCostPath.Empty();
    m_weatherPath.Empty();
    m_fileVersion = kFileVersion;
    // Numbering starts at 1, not 0: the counter's value is printed in the label before it is
    // advanced, so the first wall ends in "- 1".
    m_nextWindow = m_nextWall = m_nextDoor = m_nextCeiling = m_nextFoundation = m_nextFloor = 1;
    m_nextFloorHeader = m_spareCounter = m_nextRoom = 1;
    m_programMode = 0;
    m_converted = 0;
    // These pointers refer to objects and data of the list emptied above, so they must not outlive
    // it.
    m_pCurrentObject = m_pSelectedObject = nullptr;
    m_pSelectedData = m_pSelectedParentData = nullptr;
}

// ---------------------------------------------------------------------------
// New house

bool CHouseDoc::OnNewDocument() {
    NewHouseOptions o;
    if (!RunNewHouseDialog(o)) return false;
    return BuildNewHouse(o);
}

// Builds the house in a fixed order: components with metric defaults, library paths, unit
// conversion, template, fuel rates, areas, weather. The order matters, because the template step
// expects values already in the document's units and the rate step needs the fuel library path.
// Returns false when the base class refuses or the template cannot be opened.
bool CHouseDoc::BuildNewHouse(const NewHouseOptions& o) {
    if (!dv::CDocument::OnNewDocument()) return false;
    // Ids run upward from 0 in the order the objects are added, so the house itself has id 0 and
    // the components without another owner link to 0.
    int id = 0;
    // Each component is named by its kind in the singular and its number,
    // as the tree names the components added later.
    auto label = [](unsigned stringId, std::int16_t& counter) {
        CString s;
        s.Format("%s - %d", DocString(stringId).c_str(), static_cast<int>(counter));
        ++counter;
        return s;
    };
    m_objectList.Add(new CHouseObject(id++, 0, DocString(2904), kTypeHouse));
    // Windows and doors hang on the first wall. With no walls this stays 0, which makes the house
    // object their parent.
    int firstWall = 0;
    // The clamp turns a negative count into zero and caps a large one, here at ten walls; the
    // loops below do the same with their own limits.
    for (int i = 0; i < std::clamp(o.walls, 0, 10); ++i) {
        const int wid = id++;
        if (i == 0) firstWall = wid;
        m_objectList.Add(new CHouseObject(wid, 0, label(2853, m_nextWall), kTypeWall));
    }
    // Counts from 1 so that the facing can be worked out from the window's number.
    for (int i = 1; i <= std::clamp(o.windows, 0, 80); ++i) {
        auto* ob = new CHouseObject(id++, firstWall, label(2852, m_nextWindow), kTypeWindow);
        if (auto* w = ob->GetDataAs<CWindowData>()) {
            // The parent is held twice, as the object's link id and inside the record, and both
            // must name the same wall.
            w->m_parentId = static_cast<std::int16_t>(firstWall);
            // Ten windows go to each facing: windows 1 to 10 get 1, window 11 gets (11 - 1) / 10 +
            // 1 = 2, and window 80, the last the clamp allows, gets 8.
            w->m_facing = static_cast<std::int16_t>((i - 1) / 10 + 1);
        }
        m_objectList.Add(ob);
    }
    for (int i = 0; i < std::clamp(o.doors, 0, 10); ++i) {
        auto* ob = new CHouseObject(id++, firstWall, label(2849, m_nextDoor), kTypeDoor);
        if (auto* d = ob->GetDataAs<CDoorData>()) d->m_parentId = static_cast<std::int16_t>(firstWall);
        m_objectList.Add(ob);
    }
    for (int i = 0; i < std::clamp(o.ceilings, 0, 10); ++i)
        m_objectList.Add(new CHouseObject(id++, 0, label(2851, m_nextCeiling), kTypeCeilingKind45));
    for (int i = 0; i < std::clamp(o.foundations, 0, 6); ++i)
        m_objectList.Add(new CHouseObject(id++, 0, label(2856, m_nextFoundation), kTypeFoundation));
    for (int i = 0; i < std::clamp(o.floors, 0, 10); ++i)
        m_objectList.Add(new CHouseObject(id++, 0, label(2850, m_nextFloor), kTypeExposedFloor));
    m_objectList.Add(new CHouseObject(id++, 0, DocString(2416), kTypeNaturalAir));
    if (o.ventilation) m_objectList.Add(new CHouseObject(id++, 0, DocString(2413), kTypeVentilation));
    if (o.hotWater) m_objectList.Add(new CHouseObject(id++, 0, DocString(2414), kTypeHotWater));
    m_objectList.Add(new CHouseObject(id++, 0, DocString(2415), kTypeHeatCool));
    m_objectList.Add(new CHouseObject(id++, 0, DocString(2421), kTypeTemperatures));
    m_objectList.Add(new CHouseObject(id++, 0, DocString(2422), kTypeBaseLoads));
    m_objectList.Add(new CHouseObject(id++, 0, DocString(2500), kTypeGeneration));

    // Must come before the fuel-rate step further down, which opens the library at m_fuelCostPath.
    SetLibraryPathsFromSettings();
    // The new records hold metric defaults, so they are converted once to the document's units.
    // This has to precede the template: ApplyTemplate converts its own records, and values copied
    // from it would otherwise be converted twice.
    if (m_unitSystem != units::kMetric) {
        const int direction = GetConversionDirection(units::kMetric, m_unitSystem);
        if (direction != units::kNoDirection) {
            m_objectList.ConvertUnits(direction);
            m_upgrades.ConvertUnits(direction);
        }
    }
    if (!o.templatePath.empty()) {
        // A template that does not open makes no house: the default house
        // in its place would pass for the one asked for.
        if (!ApplyTemplate(o.templatePath)) {
            // The components are already in the list at this point, so they are removed before
            // reporting failure.
            DeleteContents();
            return false;
        }
        // The template's window and door records replaced the hosts; a
        // house record of a template that names no weather station takes
        // the default station of a new house.  The house is entered today,
        // whenever its template was.
        for (int i = 0; i < m_objectList.GetSize(); ++i) {
            CHouseObject* ob = m_objectList.GetAt(i);
            if (auto* h = ob->GetDataAs<CHouseData>()) h->m_evaluationDate = TodayText();
            if (auto* h = ob->GetDataAs<CHouseData>(); h && h->m_defaultCity == 0) {
                const DefaultWeather w = DefaultWeatherOfNewHouse();
                h->m_defaultRegion = w.region;
                h->m_defaultCity = w.city;
            }
            // The record copied from the template carries the template's own parent id, which
            // means nothing in this house, so the link to the first wall is written again.
            if (auto* w = ob->GetDataAs<CWindowData>()) w->m_parentId = static_cast<std::int16_t>(firstWall);
            if (auto* d = ob->GetDataAs<CDoorData>()) d->m_parentId = static_cast<std::int16_t>(firstWall);
        }
    }
    // A house record that names no fuel rates takes its library's default
    // rates, the ones the Fuel costs page shows: the new house is
    // calculated with the rates it saves.
    // (A library that does not read leaves the rates alone: the house says
    // so when it is calculated, not here.)
    if (CHouseData* h = GetHouseData()) {
        bool none = true;
        // One non-zero id is enough to count as a choice of rates, and then none of the slots is
        // filled in.
        for (int i = 0; i < h->m_rateIds.GetSize(); ++i) none = none && h->m_rateIds.GetAt(i) == 0;
        CFuelCostDoc lib;
        host::ScopedScript quiet;
        // The test of none comes first, so the library file is not read when the house already
        // names rates.
        if (none && lib.LoadFromFile(std::string(m_fuelCostPath)) && lib.defaultRateIds.GetSize() > 0)
            for (int i = 0; i < h->m_rateIds.GetSize(); ++i)
                if (i % 5 < lib.defaultRateIds.GetSize()) h->m_rateIds.SetAt(i, lib.defaultRateIds.GetAt(i % 5));
    }
    // The areas a load works out from the sizes, so that the new house is
    // stored as it loads.
    UpdateComponentAreas();
    RunLoadWeatherStep(*this, 1);
    SetModifiedFlag(true);
    return true;
}

// Overlays the records of a template file on the components already in the list; it neither adds
// nor removes objects. An empty path counts as success, and false means that the file did not
// open.
bool CHouseDoc::ApplyTemplate(const std::string& path) {
    if (path.empty()) return true;
    auto tmpl = std::make_unique<CHouseTemplateDoc>();
    if (!tmpl->OnOpenDocument(path)) return false;
    // The conversion changes only the template loaded in memory, to the document's units, before
    // any record is copied from it.
    if (tmpl->m_unitSystem != m_unitSystem) {
        const int direction = GetConversionDirection(tmpl->m_unitSystem, m_unitSystem);
        if (direction != units::kNoDirection) tmpl->ConvertAll(direction);
    }
    for (int i = 0; i < m_objectList.GetSize(); ++i) {
        CHouseObject* ob = m_objectList.GetAt(i);
        // Ceilings made by BuildNewHouse have their own type, but the template is searched under
        // the general ceiling type, so the type is mapped for the lookup.
        const int type = ob->m_type == kTypeCeilingKind45 ? kTypeCeiling : ob->m_type;
        CStoredData* source = tmpl->RecordOfType(type);
        // A type the template does not hold keeps the default record it was built with.
        if (!source) continue;
        // The record is copied because the template document is destroyed on return. The copy
        // routine is picked by the object's own type, not by the mapped one, and each object of a
        // type gets a separate copy: three walls end up with three equal but independent records.
        ob->SetData(RecordTypeOf(ob->m_type).copy(*source));
    }
    return true;
}

void CHouseDoc::SetLibraryPathsFromSettings() {
    const DocSettings s = CurrentDocSettings();
    m_economicsPath = s.economicFile;
    m_fuelCostPath = s.fuelCostFile;
    m_weatherPath = s.weatherFile;
    RunNewHouseStep();
}

// Works in two stages: a bare file name is looked up under the program folder without marking the
// house modified; then a weather or fuel library that is still missing is searched for by name and
// at last asked for, which does mark it. The economics library takes part in the first stage only.
void CHouseDoc::ResolveLibraryPaths() {
    const std::string programFolder = CurrentDocSettings().programFolder;
    auto find_by_name = [&](const std::string& path) -> std::string {
        const std::string name = file_name_of(path);
        if (name.empty()) return {};
        for (const std::string& f : FindFilesUnder(programFolder, name))
            if (upper(file_name_of(f)) == name) return f;
        return {};
    };
    // A library named by its file name alone is the program folder's: the
    // house names it so, and finding it changes nothing of the house.
    auto program_library = [&](CString& path) {
        if (path.empty() || std::string(path).find_first_of("\\/:") != std::string::npos) return false;
        // The file of that very name first (the program folder may hold
        // copies of a library under names that differ only in case).
        std::string found;
        for (const std::string& f : FindFilesUnder(programFolder, path))
            if (std::filesystem::path(f).filename() == std::string(path)) {
                found = f;
                break;
            }
        if (found.empty()) found = find_by_name(path);
        if (found.empty()) return false;
        path = found;
        return true;
    };
    // The two results are kept so that a library found here skips the existence check and the
    // prompts below.
    const bool weatherNamed = program_library(m_weatherPath), fuelNamed = program_library(m_fuelCostPath);
    program_library(m_economicsPath);
    // Weather library.
    if (!weatherNamed && !rt::file_exists(m_weatherPath)) {
        std::string found = find_by_name(m_weatherPath);
        if (!found.empty()) {
            m_weatherPath = found;
            SetModifiedFlag(true);
        } else {
            std::string oldName, newName;
            bool chose = false;
            // Repeats until the house has a weather path: either a file is chosen, or the message
            // is answered with OK and the default library is taken. Cancelling the message brings
            // the file dialog back.
            for (;;) {
                CWeatherDirDlg dlg;
                dlg.m_missingPath = m_weatherPath;
                if (dlg.DoModal() == host::IDOK && !dlg.m_selectedFile.empty()) {
                    // The old name has to be read before m_weatherPath is overwritten on the next
                    // lines. Both names are lowered so that the comparison below ignores case.
                    oldName = lower(file_name_of(m_weatherPath));
                    newName = lower(file_name_of(dlg.m_selectedFile));
                    m_weatherPath = dlg.m_selectedFile;
                    SetModifiedFlag(true);
                    chose = true;
                    break;
                }
                if (host::message_box(DocString(10054), "Ruvovar", host::Buttons::OkCancel) == host::IDOK) {
                    // The folder and the relative part are joined as they are, so programFolder
                    // has to end in a separator.
                    m_weatherPath = programFolder + "Dat\\wth860.dir";
                    SetModifiedFlag(true);
                    break;
                }
            }
            // Moving from wth720.dir to wth860.dir needs the region of some cities renumbered,
            // while the city number itself stays. City 73 gets region 12, city 75 gets 13 and city
            // 80 gets 14; a city outside 70 to 90 keeps its region.
            if (chose && oldName == "wth720.dir" && newName == "wth860.dir") {
                if (CHouseData* h = GetHouseData()) {
                    const int loc = h->m_defaultCity;
                    if (loc == 70 || loc == 72 || loc == 75)
                        h->m_defaultRegion = 13;
                    else if (loc == 71 || loc == 73 || loc == 74 || loc == 76)
                        h->m_defaultRegion = 12;
                    else if (loc >= 77 && loc <= 90)
                        h->m_defaultRegion = 14;
                }
            }
        }
    }
    // Fuel-cost library.
    if (!fuelNamed && !rt::file_exists(m_fuelCostPath)) {
        std::string found = find_by_name(m_fuelCostPath);
        if (!found.empty()) {
            m_fuelCostPath = found;
            SetModifiedFlag(true);
        } else {
            // Gives the dialog a text to show as the missing file when the house names no library
            // at all.
            if (m_fuelCostPath.IsEmpty()) m_fuelCostPath = "Fuel Lib not found choose default.FLC";
            CWeatherDirDlg dlg;
            dlg.m_missingPath = m_fuelCostPath;
            // Unlike the weather library, this one is asked for once, and cancelling is accepted
            // without marking the house modified.
            if (dlg.DoModal() == host::IDOK && !dlg.m_selectedFile.empty()) {
                m_fuelCostPath = dlg.m_selectedFile;
                SetModifiedFlag(true);
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Accessors

CString CHouseDoc::GetUnitString(unsigned id) {
    // A label is only read: the house is not changed by it.
    return UnitStringPart(DocString(id), m_unitSystem);
}

// One above the largest id in use, counting objects marked deleted as well, so their ids are not
// handed out again while they are in the list. Ids 0, 1 and 5 give 6, not the free 2; an empty
// list gives 1.
int CHouseDoc::GetNextObjectId() const {
    int largest = 0;
    for (int i = 0; i < m_objectList.GetSize(); ++i) largest = std::max(largest, m_objectList.GetAt(i)->m_id);
    return largest + 1;
}

void CHouseDoc::ChangeCurrentObjectOwner(int newLinkId) {
    if (!m_pCurrentObject) return;
    // Compares the low 16 bits only, the same part the hint below carries, and sends no update
    // when the owner stays the same.
    if (static_cast<std::int16_t>(m_pCurrentObject->m_linkId) == static_cast<std::int16_t>(newLinkId)) return;
    m_pCurrentObject->m_linkId = newLinkId;
    // The object's id goes into the low 16 bits and the new owner's into the high 16 bits: id 5
    // moved to owner 2 gives 0x00020005. The masks keep a wide or negative id from spilling into
    // the other half.
    const long value = static_cast<long>((static_cast<std::uint32_t>(m_pCurrentObject->m_id) & 0xFFFFu) |
                                         ((static_cast<std::uint32_t>(newLinkId) & 0xFFFFu) << 16));
    // The framework's hint carries one number and an object pointer: the
    // hint value travels in the pointer's place (no object is sent).
    UpdateAllViews(nullptr, HINT_OBJECT_OWNER_CHANGED, reinterpret_cast<void*>(static_cast<std::intptr_t>(value)));
}

// Takes the volume from the first natural air object and gives 0 when there is none. On request
// the crawl space is subtracted, but only if it is heated: 300 less a crawl space of 40 gives 260.
float CHouseDoc::GetHouseVolume(bool lessHeatedCrawlSpace) {
    float v = 0;
    for (int i = 0; i < m_objectList.GetSize(); ++i) {
        CHouseObject* ob = m_objectList.GetAt(i);
        if (ob->m_type != kTypeNaturalAir) continue;
        if (auto* n = ob->GetDataAs<CNatAirData>()) v = n->houseVolume;
        break;
    }
    if (lessHeatedCrawlSpace && HasCrawlSpace() && IsCrawlSpaceHeated()) {
        v -= GetCrawlSpaceVolume();
        // A crawl space larger than the entered house volume gives 0 rather than a negative
        // volume.
        if (v <= 0) v = 0;
    }
    return v;
}

// Writes to every natural air record, so the reader above gets the new value whichever object it
// finds first. Without such a record the call has no effect.
void CHouseDoc::SetHouseVolume(float v) {
    for (int i = 0; i < m_objectList.GetSize(); ++i)
        if (auto* n = m_objectList.GetAt(i)->GetDataAs<CNatAirData>()) n->houseVolume = v;
}

void CHouseDoc::SetNatAirHeight(float h) {
    for (int i = 0; i < m_objectList.GetSize(); ++i)
        if (auto* n = m_objectList.GetAt(i)->GetDataAs<CNatAirData>()) n->buildingHeight = h;
}

// Searches from the end, so the last natural air record decides; 0 means that there is none.
float CHouseDoc::GetNatAirHeight() {
    for (int i = m_objectList.GetSize() - 1; i >= 0; --i)
        if (auto* n = m_objectList.GetAt(i)->GetDataAs<CNatAirData>()) return n->buildingHeight;
    return 0;
}

namespace {
template <class F>
void each_live_foundation(CHouseObjectList& list, F&& f) {
    for (int i = 0; i < list.GetSize(); ++i) {
        CHouseObject* ob = list.GetAt(i);
        if (ob->IsDeleted() || ob->m_type != kTypeFoundation) continue;
        if (auto* fd = ob->GetDataAs<CFoundationData>()) f(*ob, *fd);
    }
}
}  // namespace

// Foundation kinds 1 and 4 both count here; kind 4 is also the one IsWalkoutFlagClear looks at.
bool CHouseDoc::HasBasement() {
    bool found = false;
    each_live_foundation(m_objectList, [&](CHouseObject&, CFoundationData& f) {
        if (f.foundationKind == 1 || f.foundationKind == 4) found = true;
    });
    return found;
}

bool CHouseDoc::HasCrawlSpace() {
    bool found = false;
    each_live_foundation(m_objectList, [&](CHouseObject&, CFoundationData& f) {
        if (f.foundationKind == 2) found = true;
    });
    return found;
}

float CHouseDoc::GetCrawlSpaceVolume() {
    float v = 0;
    each_live_foundation(m_objectList, [&](CHouseObject&, CFoundationData& f) {
        if (f.foundationKind != 2) return;
        // When floorByPerimeter is set, floorWidth holds the area itself and is not multiplied by
        // the length. Otherwise a floor of 5 by 4 gives 20, and with a wall height of 1.5 adds 30
        // to the volume.
        const float area = f.floorByPerimeter ? f.floorWidth : f.floorLength * f.floorWidth;
        v += f.totalWallHeight * area;
    });
    return v;
}

// Returns the stored value of the last temperatures record as an int; without one the crawl space
// counts as unheated.
int CHouseDoc::IsCrawlSpaceHeated() {
    for (int i = m_objectList.GetSize() - 1; i >= 0; --i)
        if (m_objectList.GetAt(i)->m_type == kTypeTemperatures)
            if (auto* t = m_objectList.GetAt(i)->GetDataAs<CTempData>()) return t->crawlSpaceHeated;
    return 0;
}

// True only for a live foundation of kind 4 whose walkout option is 0. False therefore has several
// meanings: the option is set, the foundation is of another kind, or no foundation has this id.
bool CHouseDoc::IsWalkoutFlagClear(int foundationId) {
    for (int i = 0; i < m_objectList.GetSize(); ++i) {
        CHouseObject* ob = m_objectList.GetAt(i);
        if (ob->IsDeleted() || ob->m_type != kTypeFoundation || ob->m_id != foundationId) continue;
        auto* f = ob->GetDataAs<CFoundationData>();
        return f && f->foundationKind == 4 && f->walkoutOption == 0;
    }
    return false;
}

namespace {
// Shared by the IsHeatingKind accessors, so that they all judge the same record. Gives null when
// the list has no heating and cooling data, which those accessors report as false.
CHeatCoolData* last_heatcool(CHouseObjectList& list) {
    for (int i = list.GetSize() - 1; i >= 0; --i)
        if (list.GetAt(i)->m_type == kTypeHeatCool)
            if (auto* h = list.GetAt(i)->GetDataAs<CHeatCoolData>()) return h;
    return nullptr;
}
}  // namespace

// Looks at all heating and cooling records, and one match is enough. Heat pump kind 4 qualifies by
// itself; kinds 1 to 3 qualify only when heatPumpCooling is 2.
bool CHouseDoc::NeedsHeatPumpCheck() {
    for (int i = 0; i < m_objectList.GetSize(); ++i) {
        auto* h = m_objectList.GetAt(i)->GetDataAs<CHeatCoolData>();
        if (!h || m_objectList.GetAt(i)->m_type != kTypeHeatCool) continue;
        if (h->heatPumpKind == 4) return true;
        if (h->heatPumpKind >= 1 && h->heatPumpKind <= 3 && h->heatPumpCooling == 2) return true;
    }
    return false;
}

bool CHouseDoc::IsHeatingKind2() {
    CHeatCoolData* h = last_heatcool(m_objectList);
    return h && h->IsKind2();
}
bool CHouseDoc::IsHeatingKind3() {
    CHeatCoolData* h = last_heatcool(m_objectList);
    return h && h->IsKind3();
}
bool CHouseDoc::IsHeatingKind4() {
    CHeatCoolData* h = last_heatcool(m_objectList);
    return h && h->systemKind == 4;
}

// Differs from the accessors above in two ways: any record may match, not just the last, and its
// capacity must be above zero, so a system without an entered capacity is passed over.
bool CHouseDoc::HasHeatCoolSystemOfKind2or3() {
    for (int i = 0; i < m_objectList.GetSize(); ++i) {
        if (m_objectList.GetAt(i)->m_type != kTypeHeatCool) continue;
        auto* h = m_objectList.GetAt(i)->GetDataAs<CHeatCoolData>();
        if (h && (h->systemKind == 2 || h->systemKind == 3) && h->capacity > 0) return true;
    }
    return false;
}

// A document without a house record answers false.
bool CHouseDoc::IsHouseTypeMultiFoundation() {
    CHouseData* h = GetHouseData();
    return h && h->IsMultiFoundationType();
}

// A favourite's code as the house keeps it: the standard code it stands
// for (its name is only what the lists show).
CString CHouseDoc::GetCodeNameFromRef(const CString& ref, int codeKind) const {
    for (const CCodeEditData* c : m_codes.m_codes) {
        // The kind of code is compared as well as the number, so a favourite of another kind with
        // the same number is not taken by mistake.
        if (c->m_codeType != codeKind || c->m_kind != CCodeEditData::kFavourite) continue;
        CString key;
        // A reference is the letter F and the number without padding, so favourite 12 is matched
        // by "F12" and not by "F012". No match gives an empty string.
        key.Format("F%d", static_cast<int>(c->m_codeNumber));
        if (key == ref) return c->m_standardCode;
    }
    return CString();
}

void CHouseDoc::ApplyEditorViews() {
    for (dv::CView* v : GetViews())
        if (auto* sheet = dynamic_cast<app::CPropSheetView*>(v)) sheet->Apply();
}

// The pointers are borrowed: the documents stay owned by their templates, so the list should be
// used at once and not kept past the closing of a document. Without an application object the
// result is empty.
std::vector<CHouseDoc*> OpenHouseDocuments() {
    std::vector<CHouseDoc*> out;
    dv::CWinApp* a = dv::AfxGetApp();
    if (!a) return out;
    for (const auto& t : a->GetDocManager()->GetTemplates())
        for (const auto& d : t->GetDocuments())
            if (auto* h = dynamic_cast<CHouseDoc*>(d.get())) out.push_back(h);
    return out;
}

std::unique_ptr<dv::CDocument> CreateHouseDocument() { return std::make_unique<CHouseDoc>(); }
std::unique_ptr<dv::CDocument> CreateHouseTemplateDocument() { return std::make_unique<CHouseTemplateDoc>(); }
