/*
 * Keeps the energy upgrades of a house in two owning containers. CEnergyUpgradeData holds one
 * CUpgrade per standard kind plus a list of extra ones; CEnergyUpgradeList holds CHouseObject
 * elements that are looked up by m_id, by type or by position. In both, copying is deep and
 * clearing deletes, so no two instances share an element. Standard upgrades are addressed by kind
 * number, so their order matters, while extras go by position. Serialize fixes the file layout by
 * the order of its fields, and for the upgrade data it also accepts older layouts.
 */
#include "rt/std_common.h"

#include "records/upgrade_data.h"

#include "records/library_doc.h"
#include "model/model_context.h"
#include "model/opening_data.h"
#include "rt/host.h"

RUVO_IMPLEMENT_SERIAL(CUpgrade, CObject, 0)
RUVO_IMPLEMENT_SERIAL(CEnergyUpgradeData, CObject, VERSIONABLE_SCHEMA | CEnergyUpgradeData::kVersion)

namespace {
// selected, cost, use standard text, two empty texts
constexpr std::size_t kUpgradeBytes = 4 + 8 + 4 + 1 + 1;
// Kinds 0-12, 21 and 22 by their fixed names (21 has two).
constexpr unsigned kKindNames[13] = {3102, 3103, 2395, 2399, 2398, 3104, 3105, 2396, 3106, 2414, 2413, 3107, 2421};
}  // namespace

// The order here is the stored layout. With both texts empty the fields add up to the 18 bytes of
// kUpgradeBytes, so a field added here changes that constant too.
void CUpgrade::Serialize(CArchive& ar) {
    ArchiveExchange(ar, m_selected);
    ArchiveExchange(ar, m_cost);
    ArchiveExchange(ar, m_useStandardText);
    ArchiveExchange(ar, m_title);
    ArchiveExchange(ar, m_text);
}

CEnergyUpgradeData::CEnergyUpgradeData() {
    // The position in m_standard is the kind, so each kind has an entry from the start.
    for (int k = 0; k < kKinds; ++k) m_standard.push_back(new CUpgrade);
}

CEnergyUpgradeData::CEnergyUpgradeData(const CEnergyUpgradeData& other) : CObject() { copyFrom(other); }

CEnergyUpgradeData& CEnergyUpgradeData::operator=(const CEnergyUpgradeData& other) {
    // Without this test clear() would delete the very entries copyFrom is about to read.
    if (this != &other) {
        clear();
        copyFrom(other);
    }
    return *this;
}

CEnergyUpgradeData::~CEnergyUpgradeData() { clear(); }

// Empties the vectors as well as deleting the objects, so a second call finds nothing to delete.
// It leaves no standard kinds behind: the caller has to refill m_standard unless the object is
// being destroyed.
void CEnergyUpgradeData::clear() {
    for (CUpgrade* u : m_standard) delete u;
    for (CUpgrade* u : m_extra) delete u;
    m_standard.clear();
    m_extra.clear();
}

// Appends to both vectors, so they must be empty on entry: they are new in the copy constructor
// and cleared in operator=. Each CUpgrade is cloned because each instance deletes its own.
void CEnergyUpgradeData::copyFrom(const CEnergyUpgradeData& other) {
    for (const CUpgrade* u : other.m_standard) m_standard.push_back(new CUpgrade(*u));
    for (const CUpgrade* u : other.m_extra) m_extra.push_back(new CUpgrade(*u));
    m_upgradesActive = other.m_upgradesActive;
    m_analyseIndividually = other.m_analyseIndividually;
}

// Returns the changed entry, which this object still owns.
CUpgrade* CEnergyUpgradeData::SetUpgradeSelected(int kind, int value) {
    CUpgrade* u = GetUpgrade(kind);
    u->m_selected = value;
    return u;
}

// Looks at the standard kinds only; extras do not count.
bool CEnergyUpgradeData::HasSelectedUpgrades() const {
    for (const CUpgrade* u : m_standard)
        if (u->m_selected) return true;
    return false;
}

// The kWindows entry is left out even when selected, and so are the extras. Two other selected
// kinds costing 100 and 250 give 350, whatever kWindows costs.
double CEnergyUpgradeData::GetSelectedCost() const {
    double sum = 0.0;
    for (std::size_t k = 0; k < m_standard.size(); ++k)
        if (k != static_cast<std::size_t>(kWindows) && m_standard[k]->m_selected) sum += m_standard[k]->m_cost;
    return sum;
}

// Costs and texts stay as they are, and the extras are not touched.
void CEnergyUpgradeData::ClearSelections() {
    for (CUpgrade* u : m_standard) u->m_selected = 0;
}

namespace {
// The text whose key equals the number in a (texts, keys) list pair.
CString list_text(unsigned textsId, unsigned keysId, int number) {
    const CString texts = LibString(textsId), keys = LibString(keysId);
    std::vector<CString> t, k;
    // Splits both strings at semicolons with the same loop. "1;2;3" gives three pieces, a trailing
    // semicolon adds an empty one, and an empty string gives a single empty piece, so positions in
    // the two lists stay aligned.
    for (auto pair : {std::make_pair(&texts, &t), std::make_pair(&keys, &k)}) {
        std::size_t start = 0;
        while (true) {
            const std::size_t cut = pair.first->find(';', start);
            pair.second->emplace_back(pair.first->substr(start, cut == std::string::npos ? std::string::npos : cut - start));
            if (cut == std::string::npos) break;
            start = cut + 1;
        }
    }
    const std::string wanted = std::to_string(number);
    // Stops at the shorter list, so a key without a text is never matched. Keys are trimmed before
    // comparing, so " 3" matches 3; the text comes back untrimmed.
    for (std::size_t i = 0; i < k.size() && i < t.size(); ++i) {
        CString key = k[i];
        if (key.Trim() == wanted) return t[i];
    }
    return CString();
}
}  // namespace

// Fills and returns the caller's own string. A kind outside 0 to 22 leaves it empty, because it is
// emptied first.
CString& CEnergyUpgradeData::GetUpgradeKindName(CString& out, int kind) const {
    out.Empty();
    if (kind >= 0 && kind <= 12) {
        out = LibString(kKindNames[kind]);
    } else if (kind >= 13 && kind <= 20) {
        // Kinds 13 to 20 become keys 1 to 8: kind 15 looks up key 3. If the key is not found, the
        // name is just the space and the common suffix.
        out = list_text(6449, 6450, kind - 12) + " " + LibString(2394);
    } else if (kind == 21) {
        IHouseDocument* doc = ActiveHouseDocument();
        // With no active document the name is the one for a house that is not a MURB.
        out = LibString(doc && doc->IsMURB() ? 7101 : 7100);
    } else if (kind == 22) {
        out = LibString(2500);
    }
    return out;
}

// Returns the index of the new entry, 0 for the first one. The index holds only until an earlier
// extra is removed.
int CEnergyUpgradeData::AddExtraUpgrade() {
    auto* u = new CUpgrade;
    u->m_useStandardText = 0;
    m_extra.push_back(u);
    return GetExtraUpgradeCount() - 1;
}

// The index must lie between 0 and the count less one. Later extras move down: after removing 1 of
// three, the former 2 is 1.
void CEnergyUpgradeData::RemoveExtraUpgrade(int index) {
    auto it = m_extra.begin() + index;
    delete *it;
    m_extra.erase(it);
}

namespace {

void write_items(CArchive& ar, const std::vector<CUpgrade*>& items) {
    ar.WriteCount(static_cast<std::uint32_t>(items.size()));
    for (const CUpgrade* u : items) ar.WriteObject(u);
}

// The caller owns the returned objects. If a read fails midway, those already read are deleted
// before the exception goes on.
std::vector<CUpgrade*> read_items(CArchive& ar) {
    // Counts 20 bytes per item, the 18 of kUpgradeBytes and 2 more; longer texts only make an item
    // larger.
    const std::uint32_t n = ar.ReadCount(2 + kUpgradeBytes);
    std::vector<CUpgrade*> got;
    // With the room reserved, push_back cannot fail between reading an object and storing its
    // pointer.
    got.reserve(n);
    try {
        for (std::uint32_t i = 0; i < n; ++i) got.push_back(static_cast<CUpgrade*>(ar.ReadNewObject(RUNTIME_CLASS(CUpgrade))));
    } catch (...) {
        for (CUpgrade* u : got) delete u;
        throw;
    }
    return got;
}

}  // namespace

void CEnergyUpgradeData::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << m_upgradesActive;
        write_items(ar, m_standard);
        write_items(ar, m_extra);
        ar << m_analyseIndividually;
        return;
    }
    const int version = ar.GetObjectSchema();
    ar >> m_upgradesActive;
    switch (version) {
        case 3:
        case 2:
        case 1: {
            std::vector<CUpgrade*> standard = read_items(ar);
            std::vector<CUpgrade*> extra;
            try {
                // The first list is still held by plain pointers here, so a failure in the second
                // must delete it by hand.
                extra = read_items(ar);
            } catch (...) {
                for (CUpgrade* u : standard) delete u;
                throw;
            }
            // Both lists are complete by now, so a failed read leaves the previous entries in
            // place.
            clear();
            m_standard = std::move(standard);
            m_extra = std::move(extra);
            // Versions 1 and 2 stored 21 and 22 kinds; the kinds added since
            // (and any a damaged file lacks) take their defaults.
            while (m_standard.size() < static_cast<std::size_t>(kKinds)) m_standard.push_back(new CUpgrade);
            break;
        }
        case 0:
        case -1: {
            // The old flat layout: 21 flags, then 21 costs, all read before an entry changes. They
            // go into existing entries by kind, so m_standard must already hold at least 21.
            // Texts, later kinds and extras keep what they had.
            std::int32_t flags[21];
            double costs[21];
            for (auto& f : flags) ar >> f;
            for (auto& c : costs) ar >> c;
            for (int k = 0; k < 21; ++k) {
                m_standard[static_cast<std::size_t>(k)]->m_selected = flags[k];
                m_standard[static_cast<std::size_t>(k)]->m_cost = costs[k];
            }
            break;
        }
        default: {
            CString text;
            text.Format("INTERNAL ERROR: Problem deserializing upgrade data - file version %d not supported.", version);
            host::message_box(text, "Ruvovar", host::Buttons::Ok, host::Icon::Error);
            // Reading on would take the following bytes for fields they are
            // not: the load ends here.
            ar.Fail(CArchiveException::badSchema, "upgrade data version " + std::to_string(version) + " not supported");
        }
    }
    // This field comes last in each layout accepted above, as it does when storing.
    ar >> m_analyseIndividually;
}

// ---------------------------------------------------------------------------
// CEnergyUpgradeList

CEnergyUpgradeList::CEnergyUpgradeList(const CEnergyUpgradeList& other) : CObList() {
    for (POSITION p = other.GetHeadPosition(); p;)
        AddTail(new CHouseObject(*static_cast<CHouseObject*>(other.GetNext(p))));
}

CEnergyUpgradeList& CEnergyUpgradeList::operator=(const CEnergyUpgradeList& other) {
    // DeleteAll would otherwise destroy the elements about to be copied.
    if (this == &other) return *this;
    DeleteAll();
    for (POSITION p = other.GetHeadPosition(); p;)
        AddTail(new CHouseObject(*static_cast<CHouseObject*>(other.GetNext(p))));
    return *this;
}

CEnergyUpgradeList::~CEnergyUpgradeList() { DeleteAll(); }

// GetNext moves p on before the object is deleted. RemoveAll then drops the nodes, which still
// hold dead pointers until that call.
void CEnergyUpgradeList::DeleteAll() {
    for (POSITION p = GetHeadPosition(); p;) delete GetNext(p);
    RemoveAll();
}

void CEnergyUpgradeList::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        CObList::Serialize(ar);
        return;
    }
    // Loaded objects are appended and belong to the list from here on.
    for (CObject* ob : ReadOwnedElements(ar, RUNTIME_CLASS(CHouseObject))) AddTail(ob);
}

// windowType matters only for objectType 3, and -1 accepts any facing. When a facing is asked for,
// an object without window data does not match.
bool CEnergyUpgradeList::HasUpgradeOfType(int objectType, int windowType) const {
    for (POSITION p = GetHeadPosition(); p;) {
        const auto* ob = static_cast<CHouseObject*>(GetNext(p));
        if (ob->m_type != objectType) continue;
        if (objectType == 3 && windowType != -1) {
            const auto* w = ob->GetDataAs<CWindowData>();
            if (!w || w->m_facing != windowType) continue;
        }
        return true;
    }
    return false;
}

CHouseObject* CEnergyUpgradeList::FindUpgradeFor(int objectId) const {
    for (POSITION p = GetHeadPosition(); p;) {
        auto* ob = static_cast<CHouseObject*>(GetNext(p));
        if (ob->m_id == objectId) return ob;
    }
    return nullptr;
}

bool CEnergyUpgradeList::HasUpgradeFor(int objectId) const { return FindUpgradeFor(objectId) != nullptr; }

// Removes and deletes the first match only; an unknown id changes nothing. The position is kept in
// `at` because GetNext has already moved p to the next node.
void CEnergyUpgradeList::RemoveUpgradeFor(int objectId) {
    for (POSITION p = GetHeadPosition(); p;) {
        const POSITION at = p;
        auto* ob = static_cast<CHouseObject*>(GetNext(p));
        if (ob->m_id == objectId) {
            RemoveAt(at);
            delete ob;
            return;
        }
    }
}

// Gives nullptr for a negative index or one past the end. The list keeps ownership of the result.
CHouseObject* CEnergyUpgradeList::GetByIndex(int index) const {
    if (index < 0) return nullptr;
    const POSITION p = FindIndex(index);
    return p ? static_cast<CHouseObject*>(GetAt(p)) : nullptr;
}

void CEnergyUpgradeList::ConvertUnits(int direction) {
    for (POSITION p = GetHeadPosition(); p;) static_cast<CHouseObject*>(GetNext(p))->ConvertUnits(direction);
}
