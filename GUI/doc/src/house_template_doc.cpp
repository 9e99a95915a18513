// The house template document, its file, its tree and its window.
#include "rt/std_common.h"

#include "doc/house_template_doc.h"

#include "controls/prop_sheet_view.h"
#include "doc/doc_env.h"
#include "records/library_doc.h"
#include "model/units.h"
#include "rt/host.h"
#include "rt/paths.h"
#include "rt/files.h"

// Holds a house template as a set of record members, moves them to and from a versioned archive,
// and shows them in a split window with a tree on the left and a property sheet on the right.
// Saving serializes into memory and then writes the bytes out; opening reads the bytes and
// serializes them back, and a failed open resets the records. Choosing a tree row looks up its
// record by a type number, stores that pointer in the document and swaps the right pane. The unit
// system is document state next to the records, so code that changes one has to keep the other in
// step.
CHouseTemplateDoc::CHouseTemplateDoc() { m_unitSystem = static_cast<std::int16_t>(CurrentDocSettings().units); }

// The order here is the order in the file: both branches of Serialize walk this list, so
// reordering or inserting an entry makes existing files unreadable. The floor header is left out
// because it is stored after the unit system and is absent from the oldest layout.
std::vector<CStoredData*> CHouseTemplateDoc::fileRecords() {
    return {&m_foundation, &m_hotWater, &m_heatCool, &m_natAir, &m_vent, &m_baseload, &m_temp,
            &m_window,     &m_floor,    &m_wall,     &m_door,   &m_ceiling, &m_house};
}

void CHouseTemplateDoc::ConvertAll(int direction) {
    for (CStoredData* r : fileRecords()) r->ConvertUnits(direction);
    // The header is not in fileRecords, so it needs its own call or it would stay in the old
    // units.
    m_floorHeader.ConvertUnits(direction);
}

bool CHouseTemplateDoc::OnNewDocument() {
    if (!dv::CDocument::OnNewDocument()) return false;
    if (m_unitSystem != units::kMetric) {
        // Default records are taken to be metric, so a document in another unit system has them
        // converted once here.
        const int direction = GetConversionDirection(units::kMetric, m_unitSystem);
        if (direction != units::kNoDirection) ConvertAll(direction);
    }
    return true;
}

// Records are reset by assignment in place, so pointers to them stay valid. m_unitSystem is not
// touched; a caller that wants it restored must do so itself.
void CHouseTemplateDoc::DeleteContents() {
    m_version = kVersion;
    m_pSelectedData = nullptr;
    m_foundation = CFoundationData();
    m_hotWater = CHotWaterData();
    m_heatCool = CHeatCoolData();
    m_natAir = CNatAirData();
    m_vent = CVentData();
    m_baseload = CBaseloadData();
    m_temp = CTempData();
    m_window = CWindowData();
    m_floor = CFloorData();
    m_wall = CWallData();
    m_door = CDoorData();
    m_ceiling = CCeilingData();
    m_house = CHouseData();
    m_floorHeader = CFloorHdrData();
}

namespace {
// Reads an object of the record's class and copies it into the record.
void read_into(CArchive& ar, CStoredData& record) {
    // The archive hands over a new object, which is freed at the end of this function; only its
    // values survive, in the document's own member.
    std::unique_ptr<CObject> ob(ar.ReadNewObject(record.GetRuntimeClass()));
    CStoredData* loaded = static_cast<CStoredData*>(ob.get());
    // Each record class copies itself through its own assignment.
    if (auto* d = dynamic_cast<CFoundationData*>(&record)) *d = *static_cast<CFoundationData*>(loaded);
    else if (auto* d = dynamic_cast<CHotWaterData*>(&record)) *d = *static_cast<CHotWaterData*>(loaded);
    else if (auto* d = dynamic_cast<CHeatCoolData*>(&record)) *d = *static_cast<CHeatCoolData*>(loaded);
    else if (auto* d = dynamic_cast<CNatAirData*>(&record)) *d = *static_cast<CNatAirData*>(loaded);
    else if (auto* d = dynamic_cast<CVentData*>(&record)) *d = *static_cast<CVentData*>(loaded);
    else if (auto* d = dynamic_cast<CBaseloadData*>(&record)) *d = *static_cast<CBaseloadData*>(loaded);
    else if (auto* d = dynamic_cast<CTempData*>(&record)) *d = *static_cast<CTempData*>(loaded);
    else if (auto* d = dynamic_cast<CWindowData*>(&record)) *d = *static_cast<CWindowData*>(loaded);
    else if (auto* d = dynamic_cast<CFloorData*>(&record)) *d = *static_cast<CFloorData*>(loaded);
    else if (auto* d = dynamic_cast<CWallData*>(&record)) *d = *static_cast<CWallData*>(loaded);
    else if (auto* d = dynamic_cast<CDoorData*>(&record)) *d = *static_cast<CDoorData*>(loaded);
    else if (auto* d = dynamic_cast<CCeilingData*>(&record)) *d = *static_cast<CCeilingData*>(loaded);
    else if (auto* d = dynamic_cast<CHouseData*>(&record)) *d = *static_cast<CHouseData*>(loaded);
    else if (auto* d = dynamic_cast<CFloorHdrData*>(&record)) *d = *static_cast<CFloorHdrData*>(loaded);
}
}  // namespace

void CHouseTemplateDoc::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        // The layout follows m_version, not a parameter, which is how StoreBytesAs selects an
        // older one.
        const float v = m_version;
        ar << v;
        if (v < kVersion) {
            // An earlier layout: the records' own fields without class
            // records; the floor header only above version 1.
            for (CStoredData* r : fileRecords()) r->Serialize(ar);
            ar << static_cast<std::uint16_t>(m_unitSystem);
            if (v > 1.0f) m_floorHeader.Serialize(ar);
            return;
        }
        // Each record goes out as an object with its class, which read_into needs in order to
        // create it again on loading.
        for (CStoredData* r : fileRecords()) ar.WriteObject(r);
        ar << static_cast<std::uint16_t>(m_unitSystem);
        ar.WriteObject(&m_floorHeader);
        return;
    }
    float v = 0;
    ar >> v;
    // Written as a negated comparison so that a NaN version, for which every ordering test is
    // false, is rejected too.
    if (!(v <= kVersion)) {
        host::message_box(DocString(2861), "Ruvovar", host::Buttons::Ok, host::Icon::Warning);
        ar.Fail(CArchiveException::badIndex, "template file of a newer version");
    }
    std::uint16_t units = 0;
    if (v < kVersion) {
        const std::string shown = FormatWithVersion(DocString(6742), v);
        // Loading an older file asks the user first, and any answer but Yes ends the load as an
        // error before a record is read.
        if (host::message_box(shown, "Ruvovar", host::Buttons::YesNo, host::Icon::Question) != host::IDYES)
            ar.Fail(CArchiveException::badIndex, "conversion of an older template refused");
        for (CStoredData* r : fileRecords()) {
            (void)ar.GetObjectSchema();  // each record reads its oldest layout
            r->Serialize(ar);
        }
        // The unit system sits between the records and the floor header, matching the order in
        // which the storing branch writes it.
        ar >> units;
        // Accepts 0, 1 and 2 only, and checks before the member is assigned.
        if (units > 2) ar.Fail(CArchiveException::badIndex, "template of an unknown unit system");
        m_unitSystem = static_cast<std::int16_t>(units);
        // A file of version 1.0 has no header to read, so m_floorHeader keeps what it held.
        if (v > 1.0f) m_floorHeader.Serialize(ar);
        // The data now counts as current, so a later save uses the newest layout.
        m_version = kVersion;
        return;
    }
    for (CStoredData* r : fileRecords()) read_into(ar, *r);
    ar >> units;
    if (units > 2) ar.Fail(CArchiveException::badIndex, "template of an unknown unit system");
    m_unitSystem = static_cast<std::int16_t>(units);
    read_into(ar, m_floorHeader);
    m_version = kVersion;
}

// Forces the current version first, so an ordinary save does not write an older layout.
std::vector<std::uint8_t> CHouseTemplateDoc::StoreBytes() {
    m_version = kVersion;
    CArchive ar;
    Serialize(ar);
    return ar.GetBuffer();
}

// Sets m_version just for the Serialize call and then puts it back. With 1.0, if that is below
// kVersion, the result is the version, thirteen plain records and the unit system, without the
// floor header.
std::vector<std::uint8_t> CHouseTemplateDoc::StoreBytesAs(float version) {
    const float keep = m_version;
    m_version = version;
    CArchive ar;
    Serialize(ar);
    m_version = keep;
    return ar.GetBuffer();
}

bool CHouseTemplateDoc::LoadBytes(const std::vector<std::uint8_t>& bytes, std::string* error) {
    return LoadDocumentBytes(*this, bytes, m_lastError, error);
}

bool CHouseTemplateDoc::OnOpenDocument(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    std::string why;
    // Serialize overwrites the unit system before it reads the floor header, so a load can fail
    // after the change; the old value is kept for that case.
    const std::int16_t units = m_unitSystem;
    bool ok = CArchive::LoadBytesFromFile(rt::resolve_path(path), bytes, &why);
    // An empty file can be read without error, so it is turned into a failure here, before any
    // parsing.
    if (ok && bytes.empty()) {
        ok = false;
        why = CArchive::EmptyFileText();
    }
    if (ok) ok = LoadBytes(bytes, &why);
    if (!ok) {
        // Nothing of the file stays, its unit system neither.
        DeleteContents();
        m_unitSystem = units;
        host::message_box(FailedToOpenText(path) + "\n" + why, "Ruvovar", host::Buttons::Ok, host::Icon::Warning);
        SetLoadErrorShown();
        return false;
    }
    // The base class is told of the path only once the content has loaded.
    dv::CDocument::OnOpenDocument(path);
    return true;
}

bool CHouseTemplateDoc::OnSaveDocument(const std::string& path) {
    // Its own file is its to replace, though it is in use.
    const rt::OwnWrite own(GetPathName());
    if (path.empty()) return false;
    std::vector<std::uint8_t> bytes;
    std::string why;
    // Everything is serialized in memory before the file is written, so an archive error leaves
    // the file on disk as it was.
    try {
        bytes = StoreBytes();
    } catch (const CArchiveException& e) {
        why = e.what();
    }
    // An archive error skips the write. A failed write keeps the reason it was given, and the
    // general text is used only when there is none.
    if (why.empty() && !CArchive::SaveBytesToFile(path, bytes, &why) && why.empty()) why = "cannot write the file";
    if (!why.empty()) {
        host::message_box("Ruvovar: " + path + "\n" + why, "Ruvovar", host::Buttons::Ok, host::Icon::Error);
        return false;
    }
    return dv::CDocument::OnSaveDocument(path);
}

CString CHouseTemplateDoc::GetUnitString(unsigned id) const { return UnitStringPart(DocString(id), m_unitSystem); }

// Maps the type numbers of the tree table to members. Types 1 and 14 share the ceiling record;
// numbers without a case, such as 13, give null.
CStoredData* CHouseTemplateDoc::RecordOfType(int type) {
    switch (type) {
        case 0: return &m_house;
        case 1:
        case 14: return &m_ceiling;
        case 2: return &m_wall;
        case 3: return &m_window;
        case 4: return &m_door;
        case 5: return &m_floor;
        case 6: return &m_foundation;
        case 7: return &m_temp;
        case 8: return &m_baseload;
        case 9: return &m_natAir;
        case 10: return &m_vent;
        case 11: return &m_heatCool;
        case 12: return &m_hotWater;
        case 19: return &m_floorHeader;
        default: return nullptr;
    }
}

// ---------------------------------------------------------------------------
// Tree and window

const CHouseTemplateView::Item CHouseTemplateView::kItems[14] = {
    {2848, 0, "CHouseSheet2"},     {2851, 1, "CCeilingSheet"},  {2853, 2, "CWallSheet"},
    {2852, 3, "CWindowSheet"},     {2849, 4, "CDoorSheet"},     {2850, 5, "CFloorSheet"},
    {2856, 6, "CFoundationSheet"}, {2854, 7, "CTempSheet"},     {2855, 8, "CBaseloadSheet"},
    {2858, 9, "CNatAirSheet"},     {2859, 10, "CVentSheet"},    {2415, 11, "CHeatCoolSheet"},
    {2860, 12, "CHotWaterSheet"},  {2427, 19, "CFloorHdrSheet"}};

namespace {
// A function-local static is built on first use, so a factory can be registered even during the
// start-up of other static objects.
TemplateSheetFactory& template_sheets() {
    static TemplateSheetFactory f;
    return f;
}
}  // namespace

void set_template_sheet_factory(TemplateSheetFactory f) { template_sheets() = std::move(f); }

void CHouseTemplateView::OnInitialUpdate() {
    // Lets the tree be filled once; further calls return without adding rows or losing the
    // selection.
    if (m_built) return;
    m_built = true;
    m_tree.DeleteAllItems();
    for (int i = 0; i < 14; ++i) {
        const auto item = m_tree.InsertItem(DocString(kItems[i].stringId), i, i);
        // Rows carry the record type, which is not the row index: the last row is index 13 but
        // type 19.
        m_tree.SetItemData(item, static_cast<std::uintptr_t>(kItems[i].type));
    }
}

// Takes an index into kItems, not a record type. Index 13 gives type 19, so the floor header is
// selected and "CFloorHdrSheet" is requested.
void CHouseTemplateView::SelectItem(int index) {
    if (index < 0 || index >= 14) return;
    CHouseTemplateDoc* doc = GetTemplateDoc();
    // Set before the factory runs, so the document already points to the chosen record while the
    // new sheet is created.
    if (doc) doc->m_pSelectedData = doc->RecordOfType(kItems[index].type);
    auto* frame = dynamic_cast<CHouseTemplateFrame*>(GetParentFrame());
    if (!frame) return;
    std::unique_ptr<dv::CView> sheet;
    if (template_sheets()) sheet = template_sheets()(kItems[index].sheetClass);
    // With no factory set, or one that returns nothing for this class name, the pane gets a blank
    // view.
    if (!sheet) sheet = std::make_unique<CBlankView>();
    frame->ReplaceRightView(std::move(sheet));
}

bool CHouseTemplateFrame::CreateClient(CHouseTemplateDoc* doc) {
    if (!m_splitter.CreateStatic(this, 1, 2)) return false;
    auto tree = std::make_unique<CHouseTemplateView>();
    // The plain pointer is taken before the move empties the unique_ptr; it is needed to fill the
    // tree afterwards.
    CHouseTemplateView* t = tree.get();
    m_splitter.CreateView(0, 0, std::move(tree), dv::CSize{200, 600}, doc);
    m_splitter.CreateView(0, 1, std::make_unique<CBlankView>(), dv::CSize{550, 560}, doc);
    t->OnInitialUpdate();
    m_splitter.SetActivePane(0, 0);
    return true;
}

void CHouseTemplateFrame::ReplaceRightView(std::unique_ptr<dv::CView> view) {
    // The document comes from the tree pane, which stays in place while the right pane is
    // exchanged.
    dv::CDocument* doc = m_splitter.GetPane(0, 0) ? m_splitter.GetPane(0, 0)->GetDocument() : nullptr;
    dv::CView* old = m_splitter.GetPane(0, 1);
    // Has to be determined while the old view still exists.
    const bool wasActive = old && GetActiveView() == old;
    // The visible page writes its controls back into the record before the
    // sheet goes.
    if (auto* sheet = dynamic_cast<app::CPropSheetView*>(old)) sheet->Apply(1);
    dv::CView* v = view.get();
    m_splitter.ReplaceView(0, 1, std::move(view), doc);
    // Focus passes to the new view only if the old one had it and the splitter really took the new
    // one.
    if (wasActive && m_splitter.GetPane(0, 1) == v) SetActiveView(v);
    m_splitter.RecalcLayout();
}
