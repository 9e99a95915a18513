/*
 * Keeps the report-text library: records with an id, and four lists that name records by that id.
 * Deleting only marks a record, and marked ones are left out when the array is stored. A new
 * document gets one record for each of the categories 0 to 10, in the choices or in one of the
 * other three lists. Reading and writing share Serialize, whose field order is the file format.
 */
#include "rt/std_common.h"

#include "records/report_text_doc.h"

#include "records/library_rules.h"
#include "rt/host.h"

RUVO_IMPLEMENT_SERIAL(CReportTextData, CObject, 0)

namespace {
// The fields of CReportTextData::Serialize in their order, 18 bytes in all, with the title and the
// text counted at one byte each.
constexpr std::size_t kRecordFieldBytes = 4 + 4 + 1 + 1 + 4 + 4;
// Indexed by category; the ids do not run in sequence, so the position decides.
constexpr unsigned kCategoryNames[11] = {12100, 12101, 12102, 12103, 12104, 12105, 12111, 12109, 3108, 12112, 12113};
}  // namespace

unsigned ReportCategoryNameId(int category) {
    return category >= 0 && category <= 10 ? kCategoryNames[category] : 0;
}

void CReportTextData::Serialize(CArchive& ar) {
    ArchiveExchange(ar, id);
    ArchiveExchange(ar, category);
    ArchiveExchange(ar, title);
    ArchiveExchange(ar, text);
    ArchiveExchange(ar, value);
    ArchiveExchange(ar, flag);
    // The mark is not part of the file; a record that was stored was not deleted.
    if (ar.IsLoading()) deleted = false;
}

void CReportTextDataArray::Serialize(CArchive& ar) {
    librec::RecordArray<CReportTextData>::Serialize(ar, [](const CReportTextData& r) { return !r.deleted; },
                                                    kRecordFieldBytes);
}

void CReportTextDoc::DeleteContents() {
    version = kVersion;
    choices.RemoveAll();
    recommendations.RemoveAll();
    comments.RemoveAll();
    upgradeTexts.RemoveAll();
    nextId = 1;
    selectedIndex = -1;
    editedIndex = -1;
    records.RemoveAll();
    locked = 0;
}

void CReportTextDoc::SetModifiedFlag(bool modified) {
    // While locked is non-zero a call changes nothing, whether it sets or clears the flag. Loads
    // and saves use SetModifiedDirect and are not held back.
    if (locked == 0) CLibraryDocument::SetModifiedFlag(modified);
}

// Adds a record under the next id and, for a category of 0 or more, makes it that category's
// choice.
void CReportTextDoc::AddCategoryRecord(const CString& recordTitle, int category) {
    auto r = std::make_unique<CReportTextData>();
    r->title = recordTitle;
    r->text = "Description...";
    r->value = 0;
    r->flag = 1;
    r->id = nextId++;
    r->category = category;
    // Taken before the move, after which r no longer holds the record.
    const std::uint32_t id = static_cast<std::uint32_t>(r->id);
    records.Add(std::move(r));
    if (category >= 0) {
        if (category >= choices.GetSize()) {
            const int old = choices.GetSize();
            choices.SetSize(category + 1);
            // Marks the skipped places as empty. With 2 choices and category 5, the list grows to
            // 6, places 2 to 4 get kNone and place 5 gets the id.
            for (int i = old; i < category; ++i) choices.SetAt(i, kNone);
        }
        choices.SetAt(category, id);
    }
}

// The caller supplies the id; nextId and the lists are left as they are. The result is the index
// of the new record.
int CReportTextDoc::AddRecord(const CString&, int category, int recordId, bool zeroValue) {
    auto r = std::make_unique<CReportTextData>();
    r->id = recordId;
    r->category = category;
    r->title = LibString(2433);
    r->text = "Description...";
    r->value = zeroValue ? 0.0f : -1.0f;
    r->flag = 1;
    const int index = records.Add(std::move(r));
    SetModifiedFlag(true);
    return index;
}

std::string CReportTextDoc::SaveProblem() const { return librules::ReportTextProblem(*this); }

// The record stays in its place, so the indexes of the others do not shift, and it still belongs
// to the array. An index out of range gives null.
CReportTextData* CReportTextDoc::DeleteRecord(int index) {
    if (index < 0 || index >= records.GetSize()) return nullptr;
    CReportTextData* r = records.GetAt(index);
    r->deleted = true;
    return r;
}

bool CReportTextDoc::OnNewDocument() {
    if (!CLibraryDocument::OnNewDocument()) return false;
    // All choices start empty. The base class has reset nextId to 1, so categories 0 to 7 get the
    // ids 1 to 8 and the three list records below get 9 to 11.
    choices = CUIntArray(kCategories, kNone);
    for (int c = 0; c <= 7; ++c) AddCategoryRecord(LibString(kCategoryNames[c]), c);
    struct ListRecord {
        int category;
        unsigned titleId;
        CUIntArray* list;
    } lists[3] = {{8, 3108, &upgradeTexts}, {9, 12112, &recommendations}, {10, 12113, &comments}};
    for (const auto& l : lists) {
        auto r = std::make_unique<CReportTextData>();
        r->category = l.category;
        r->title = LibString(l.titleId);
        // Turns a plural title into a singular one: "Comments" becomes "Comment", with the text
        // "Comment...". Category 8 keeps its title.
        if (l.category != 8)
            while (!r->title.empty() && r->title.back() == 's') r->title.pop_back();
        r->text = r->title + "...";
        r->value = 0;
        r->flag = 0;
        r->id = nextId++;
        l.list->Add(static_cast<std::uint32_t>(r->id));
        records.Add(std::move(r));
    }
    SetModifiedFlag(true);
    return true;
}

void CReportTextDoc::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        version = kVersion;
        ar << version;
    } else {
        ar >> version;
        if (!(version <= kVersion)) {
            host::message_box(LibString(2861), "Ruvovar", host::Buttons::Ok, host::Icon::Warning);
            ar.Fail(CArchiveException::badIndex, "the report-text library's version is newer than this program reads");
        }
    }
    records.Serialize(ar);
    choices.Serialize(ar);
    recommendations.Serialize(ar);
    comments.Serialize(ar);
    // Files of an older version have no upgrade list; reading one there would consume the bytes of
    // the fields that follow.
    if (ar.IsStoring() || version >= kVersion) upgradeTexts.Serialize(ar);
    ArchiveExchange(ar, locked);
    ArchiveExchange(ar, nextId);
}

bool CReportTextDoc::LoadLibraryFile(const std::string& path) {
    // The load does not pass through SetModifiedFlag.
    return ReadFile(path, false);
}
