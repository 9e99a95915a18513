/*
 * Holds the code library's records, a list of codes that each own an array of layers, with their
 * storage, unit conversion and material texts. Codes and layers are both stored in two passes:
 * first every object, deleted ones included, then the count and fields of the live ones again.
 * Loading writes the second pass over the first objects and drops the surplus. Because several
 * arrays may refer to one layer during a load, a thread-local pool owns the layers until the
 * outermost load hands each to a single array.
 */
#include "rt/std_common.h"

#include "records/code_records.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_set>

#include "records/library_doc.h"
#include "records/natural_order.h"
#include "model/model_context.h"
#include "model/units.h"

RUVO_IMPLEMENT_SERIAL(CCodeLayer, CObject, 0)
RUVO_IMPLEMENT_SERIAL(CCodeEditData, CObject, 0)

namespace codelib {
bool IsCodeType(int type) {
    return std::find(std::begin(kCodeTypes), std::end(kCodeTypes), type) != std::end(kCodeTypes);
}
}  // namespace codelib

namespace {

// Least bytes of one layer's stored fields and of one code's own fields.
constexpr std::size_t kLayerFieldBytes = 78;
// Three 16-bit numbers (6), three texts of at least a length byte each (3) and the two layer
// counts of at least 2 bytes each (4) make 13.
constexpr std::size_t kCodeFieldBytes = 13;

// The layer objects one load creates.  Layer arrays read while a pool is
// open hold their layers without owning them; when the outermost load
// ends, each kept layer is given to exactly one array (a layer that two
// kept arrays name is copied for the second) and the others wait, unowned
// by any array, until the outermost array is emptied.
struct LayerPool {
    // Owns the layers created so far, so a load that fails midway still frees them; `known` holds
    // the same pointers for checking references.
    std::vector<std::unique_ptr<CCodeLayer>> made;
    std::unordered_set<const CCodeLayer*> known;

    // Gives the arrays their layers; the layers no array took go to `rest`.
    void resolve(const std::vector<CCodeLayerArray*>& arrays, std::vector<std::unique_ptr<CObject>>& rest) {
        std::unordered_set<const CCodeLayer*> claimed;
        for (CCodeLayerArray* a : arrays) {
            for (CCodeLayer*& p : a->m_layers) {
                // The first array to name a layer keeps the original. With arrays {x, y} and {y},
                // the second gets a copy of y, so no layer is deleted twice.
                if (!claimed.insert(p).second) p = new CCodeLayer(*p);
            }
            // Ownership is switched on only now that each pointer in the array is its own.
            a->m_owns = true;
        }
        for (auto& m : made) {
            // A claimed layer now belongs to its array, so the pool must let go of it without
            // deleting it.
            if (claimed.count(m.get()))
                (void)m.release();
            else
                rest.push_back(std::move(m));
        }
        made.clear();
        known.clear();
    }
};
// Null means no load is open on this thread; a layer array read then opens a pool of its own.
thread_local LayerPool* g_pool = nullptr;

// Makes its pool the current one and puts the previous one back on leaving, also when an exception
// ends the load.
struct PoolScope {
    LayerPool pool;
    LayerPool* previous;
    PoolScope() : previous(g_pool) { g_pool = &pool; }
    ~PoolScope() { g_pool = previous; }
};

void put_text(CArchive& ar, CString& s) {
    if (ar.IsStoring())
        ar << s;
    else
        ar >> s;
}
// Lets one list of fields serve both storing and loading, so the two orders cannot drift apart.
template <class T>
void put(CArchive& ar, T& v) {
    if (ar.IsStoring())
        ar << v;
    else
        ar >> v;
}

}  // namespace

// ---------------------------------------------------------------------------
// CCodeLayer

CCodeLayer::CCodeLayer() = default;

CCodeLayer::CCodeLayer(int layerType) : m_layerType(layerType), m_choice3(0), m_choice6(0) {}

// The order and width of the fields are the file format. The layer type is an int in memory but 16
// bits in the file, hence the detour through a local.
void CCodeLayer::Serialize(CArchive& ar) {
    std::int16_t type = static_cast<std::int16_t>(m_layerType);
    put(ar, type);
    if (ar.IsLoading()) m_layerType = type;
    put(ar, m_choice1);
    put(ar, m_choice2);
    put(ar, m_choice3);
    put_text(ar, m_cat1);
    put_text(ar, m_key1);
    put(ar, m_thickness);
    put(ar, m_res1);
    put(ar, m_len1);
    put(ar, m_len2);
    put_text(ar, m_cat2);
    put_text(ar, m_key2);
    put(ar, m_len3);
    put(ar, m_res2);
    put(ar, m_choice4);
    put(ar, m_choice5);
    put(ar, m_list1);
    put(ar, m_list2);
    put(ar, m_list3);
    put(ar, m_choice6);
    put(ar, m_len4);
    put(ar, m_windowChoice);
    put(ar, m_res3);
    put(ar, m_len5);
    put(ar, m_len6);
    put(ar, m_len7);
    put(ar, m_plain);
    put(ar, m_option);
    // The deleted flag is not stored; a loaded layer starts out live.
    if (ar.IsLoading()) m_deleted = 0;
}

// Opening a document passes direction 0 to get the displayed values, and saving passes 2 to get
// back. The eight lengths use one quantity throughout, while the three m_res values use another
// that depends on the layer type. The fields changed here must match converted_field in the
// document's code.
void CCodeLayer::ConvertUnits(int direction) {
    const auto d = static_cast<std::int16_t>(direction);
    for (float* v : {&m_thickness, &m_len1, &m_len2, &m_len3, &m_len6, &m_len7, &m_len5, &m_len4})
        *v = ConvertUnit(1, d, *v);
    const std::int16_t q = m_layerType == 6 ? 0 : 2;
    for (float* v : {&m_res1, &m_res2, &m_res3}) *v = ConvertUnit(q, d, *v);
}

// Types 0 and 1 become 5 and 6, types 2 to 4 keep their number, and any other type gives 0.
int CCodeLayer::GetCoreLayerType() const {
    switch (m_layerType) {
        case 0: return 5;
        case 1: return 6;
        case 2: return 2;
        case 3: return 3;
        case 4: return 4;
        default: return 0;
    }
}

// The two fixed answers are both eight characters wide. Otherwise the code is a prefix chosen by
// layer type, then category and key: type 0 with category "1" and key "B" gives "MLA1B". A type
// without a prefix, such as 3, gives an empty text.
CString CCodeLayer::GetMaterialCode() const {
    if (m_cat1.IsEmpty()) return "        ";
    if (m_cat1[0] == '0') return "UserDef ";
    const char* prefix = nullptr;
    switch (m_layerType) {
        case 0: prefix = "MLA"; break;
        case 1: prefix = "MLB"; break;
        case 2:
        case 4: prefix = "MLC"; break;
        default: return CString();
    }
    return CString(std::string(prefix) + m_cat1 + m_key1);
}

// The second material takes the prefix "MLB" whatever the layer type.
CString CCodeLayer::GetSecondMaterialCode() const {
    if (m_cat2.IsEmpty()) return "        ";
    if (m_cat2[0] == '0') return "UserDef ";
    return CString("MLB" + m_cat2 + m_key2);
}

// Takes the code apart by position: "MLA1B" gives category "1" and key "B". The three-letter
// prefix is not compared with the layer type, and characters after the fifth are ignored. A code
// shorter than five characters sets both parts to a single blank.
void CCodeLayer::SetMaterialCode(const CString& code) {
    if (code.GetLength() < 5) {
        m_cat1 = " ";
        m_key1 = " ";
    } else {
        m_cat1 = code.Mid(3, 1);
        m_key1 = code.Mid(4, 1);
    }
}

void CCodeLayer::SetSecondMaterialCode(const CString& code) {
    if (code.GetLength() < 5) {
        m_cat2 = " ";
        m_key2 = " ";
    } else {
        m_cat2 = code.Mid(3, 1);
        m_key2 = code.Mid(4, 1);
    }
}

namespace {


// The text at the position of the key in a (texts, keys) list pair.
CString list_text(unsigned textsId, unsigned keysId, const CString& key) {
    // Both lists are matched by index and the search stops at the shorter one, so a key without a
    // text gives an empty result.
    const auto texts = SplitList(LibString(textsId));
    const auto keys = SplitList(LibString(keysId));
    for (std::size_t i = 0; i < keys.size() && i < texts.size(); ++i)
        if (keys[i] == key) return texts[i];
    return CString();
}

// A category is a single digit; anything else, blank and empty included, gives -1, which the range
// checks in GetDescription turn away.
int category_number(const CString& cat) {
    if (cat.GetLength() != 1 || cat[0] < '0' || cat[0] > '9') return -1;
    return cat[0] - '0';
}

}  // namespace

// Category 0 has a fixed text per layer type. Other categories choose a pair of string lists,
// texts first and keys second, in which m_key1 is looked up: type 0 with category 2 uses lists[1],
// that is 31489 and 31455.
CString CCodeLayer::GetDescription() const {
    const int cat = category_number(m_cat1);
    switch (m_layerType) {
        case 0: {
            if (cat == 0) return LibString(6623);
            static const unsigned lists[5][2] = {
                {31488, 31453}, {31489, 31455}, {31490, 31457}, {31491, 31459}, {31492, 31461}};
            if (cat < 1 || cat > 5) return CString();
            return list_text(lists[cat - 1][0], lists[cat - 1][1], m_key1);
        }
        case 1: {
            if (cat == 0) return LibString(6624);
            static const unsigned lists[4][2] = {{31493, 31465}, {31494, 31467}, {31495, 31469}, {31470, 31471}};
            if (cat < 1 || cat > 4) return CString();
            return list_text(lists[cat - 1][0], lists[cat - 1][1], m_key1);
        }
        case 2:
        case 4:
            if (cat == 0) return LibString(m_layerType == 2 ? 6625 : 6627);
            if (cat != 1) return CString();
            return list_text(31496, 31475, m_key1);
        case 3:
            // Type 3 goes by m_choice6 instead of the category; 1 has a fixed text, and other
            // values are looked up as decimal text.
            if (m_choice6 == 1) return LibString(6626);
            return list_text(31476, 31477, CString(std::to_string(m_choice6)));
        default:
            return CString();
    }
}

// ---------------------------------------------------------------------------
// CCodeLayerArray

CCodeLayerArray::~CCodeLayerArray() { RemoveAll(); }

// Keeps the pointer itself; while m_owns is set, RemoveAll deletes it.
int CCodeLayerArray::Add(CCodeLayer* layer) {
    m_layers.push_back(layer);
    return GetSize() - 1;
}

void CCodeLayerArray::RemoveAll() {
    if (m_owns)
        for (CCodeLayer* p : m_layers) delete p;
    m_layers.clear();
    // An emptied array owns whatever is added next, even if it held borrowed layers during a load.
    m_owns = true;
}

// Appends deep copies, deleted layers included, and does not empty the array first; assignment
// calls RemoveAll before it.
void CCodeLayerArray::CopyFrom(const CCodeLayerArray& other) {
    for (const CCodeLayer* p : other.m_layers) m_layers.push_back(new CCodeLayer(*p));
}

void CCodeLayerArray::ConvertUnits(int direction) {
    for (CCodeLayer* p : m_layers) p->ConvertUnits(direction);
}

int CCodeLayerArray::GetLiveCount() const {
    int n = 0;
    for (const CCodeLayer* p : m_layers)
        if (!p->m_deleted) ++n;
    return n;
}

// Positions count from 1 and skip deleted layers: for live, deleted, live, index 2 gives 2. An
// index that names no live layer gives the number of live ones.
int CCodeLayerArray::GetLivePosition(int index) const {
    int n = 0;
    for (int i = 0; i < GetSize(); ++i) {
        if (!m_layers[static_cast<std::size_t>(i)]->m_deleted) {
            ++n;
            if (i == index) return n;
        }
    }
    return n;
}

// Storing writes every layer as an object and then the fields of the live ones once more; loading
// relies on exactly this order.
void CCodeLayerArray::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<std::uint32_t>(m_layers.size()));
        for (const CCodeLayer* p : m_layers) ar.WriteObject(p);
        ar.WriteCount(static_cast<std::uint32_t>(GetLiveCount()));
        for (CCodeLayer* p : m_layers)
            if (!p->m_deleted) p->Serialize(ar);
        return;
    }
    // A layer array read on its own resolves its layers itself.
    std::unique_ptr<PoolScope> own;
    if (!g_pool) own = std::make_unique<PoolScope>();
    LayerPool& pool = *g_pool;
    RemoveAll();
    // The pool owns the layers from here on, so emptying this array during the load must not
    // delete them.
    m_owns = false;
    // A back-reference takes at least 2 bytes.
    const std::uint32_t n = ar.ReadCount(2);
    std::vector<CCodeLayer*> read;
    read.reserve(n);
    for (std::uint32_t i = 0; i < n; ++i) {
        const std::size_t before = ar.GetRemaining();
        CObject* ob = ar.ReadObject(RUNTIME_CLASS(CCodeLayer));
        if (!ob) ar.Fail(CArchiveException::badIndex, "a code layer is missing");
        auto* layer = static_cast<CCodeLayer*>(ob);
        // A new object takes its tag and its fields; a reference only its
        // index (at most 6 bytes).
        const bool is_new = before - ar.GetRemaining() > 6;
        // A new layer goes to the pool at once, before anything further can fail.
        if (is_new) {
            pool.made.emplace_back(layer);
            pool.known.insert(layer);
        } else if (!pool.known.count(layer)) {
            // Such an object is not owned by the pool, so resolving could not settle who deletes
            // it.
            ar.Fail(CArchiveException::badIndex, "a code layer refers to an object outside its code list");
        }
        read.push_back(layer);
    }
    const std::uint32_t m = ar.ReadCount(kLayerFieldBytes);
    if (m > n)
        ar.Fail(CArchiveException::badIndex,
                "a code keeps " + std::to_string(m) + " of only " + std::to_string(n) + " layers");
    // Live fields overwrite the objects from the front. For layers a, b, c with b deleted, the
    // second pass holds a and c: the first two objects end up as a and c, and the third is cut off
    // below but stays in the pool.
    for (std::uint32_t i = 0; i < m; ++i) read[i]->Serialize(ar);
    read.resize(m);
    m_layers = std::move(read);
    // Only a load that opened its own pool settles ownership here; inside a code list, the list
    // does it after all codes are read.
    if (own) {
        std::vector<std::unique_ptr<CObject>> rest;
        pool.resolve({this}, rest);
        // Only this load could refer to the others, and it is over.
    }
}

// ---------------------------------------------------------------------------
// CCodeEditData

CCodeEditData::CCodeEditData() = default;

CCodeEditData::CCodeEditData(int codeNumber) : m_codeNumber(static_cast<std::int16_t>(codeNumber)) {}

// Starts from the default member values and leaves the deep copy of the layers to the assignment.
CCodeEditData::CCodeEditData(const CCodeEditData& other) : CObject() { *this = other; }

CCodeEditData& CCodeEditData::operator=(const CCodeEditData& other) {
    // Without this test, self-assignment would delete the layers before copying them.
    if (this == &other) return *this;
    m_description = other.m_description;
    m_name = other.m_name;
    m_codeType = other.m_codeType;
    m_kind = other.m_kind;
    m_standardCode = other.m_standardCode;
    m_deleted = other.m_deleted;
    m_layers.RemoveAll();
    m_layers.CopyFrom(other.m_layers);
    m_codeNumber = other.m_codeNumber;
    return *this;
}

// The kind and the type are ints in memory but 16 bits in the file. The deleted flag is not
// stored, so it is cleared on loading.
void CCodeEditData::Serialize(CArchive& ar) {
    put(ar, m_codeNumber);
    std::int16_t kind = static_cast<std::int16_t>(m_kind), type = static_cast<std::int16_t>(m_codeType);
    put(ar, kind);
    put(ar, type);
    if (ar.IsLoading()) {
        m_kind = kind;
        m_codeType = type;
        m_deleted = 0;
    }
    put_text(ar, m_name);
    put_text(ar, m_description);
    put_text(ar, m_standardCode);
    m_layers.Serialize(ar);
}

void CCodeEditData::ConvertUnits(int direction) { m_layers.ConvertUnits(direction); }

// Codes of a higher kind come first; within one kind the names are compared in natural order.
// Equal names give false.
bool CCodeEditData::IsPlacedAfter(const CCodeEditData& other) const {
    if (other.m_kind > m_kind) return true;
    return other.m_kind == m_kind && app::NaturalOrderKey::Compare(other.m_name, m_name) < 0;
}

// A favourite with number 12 gives "F12"; any other kind starts with D.
CString CCodeEditData::GetKey() const {
    std::string key(1, m_kind == kFavourite ? 'F' : 'D');
    key.append(std::to_string(m_codeNumber));
    return CString(key);
}

// ---------------------------------------------------------------------------
// CCodeEditDataArray

CCodeEditDataArray::~CCodeEditDataArray() { RemoveAll(); }

int CCodeEditDataArray::Add(CCodeEditData* code) {
    m_codes.push_back(code);
    return GetSize() - 1;
}

// Also frees the records and layers that a load left over in m_dropped.
void CCodeEditDataArray::RemoveAll() {
    for (CCodeEditData* p : m_codes) delete p;
    m_codes.clear();
    m_dropped.clear();
}

// Adds deep copies behind the codes already present; m_dropped is not carried over.
void CCodeEditDataArray::Append(const CCodeEditDataArray& other) {
    for (const CCodeEditData* p : other.m_codes) m_codes.push_back(new CCodeEditData(*p));
}

// The code with the given number is skipped, so a code may keep its own name. Deleted codes do not
// block a name.
bool CCodeEditDataArray::IsNameUnique(const CString& name, int number) const {
    for (const CCodeEditData* p : m_codes)
        if (!p->m_deleted && p->m_codeNumber != number && p->m_name == name) return false;
    return true;
}

// The number is narrowed to 16 bits, as it was when the code was created, so that both sides
// compare alike.
bool CCodeEditDataArray::IsCodeFree(int kind, int number, int type) const {
    for (const CCodeEditData* p : m_codes)
        if (!p->m_deleted && p->m_kind == kind && p->m_codeNumber == static_cast<std::int16_t>(number) &&
            p->m_codeType == type)
            return false;
    return true;
}

// Searches from the end, so of several matches the last one added wins. Deleted codes are found as
// well.
int CCodeEditDataArray::FindCodeIndex(int number, int type) const {
    for (int i = GetSize() - 1; i >= 0; --i) {
        const CCodeEditData* p = m_codes[static_cast<std::size_t>(i)];
        if (p->m_codeType == type && p->m_codeNumber == static_cast<std::int16_t>(number)) return i;
    }
    return -1;
}

CCodeEditData* CCodeEditDataArray::FindCode(int number, int type) const {
    const int i = FindCodeIndex(number, type);
    return i < 0 ? nullptr : m_codes[static_cast<std::size_t>(i)];
}

void CCodeEditDataArray::ConvertUnits(int direction) {
    for (CCodeEditData* p : m_codes) p->ConvertUnits(direction);
}

void CCodeEditDataArray::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<std::uint32_t>(m_codes.size()));
        for (const CCodeEditData* p : m_codes) ar.WriteObject(p);
        std::uint32_t live = 0;
        for (const CCodeEditData* p : m_codes)
            if (!p->m_deleted) ++live;
        ar.WriteCount(live);
        for (CCodeEditData* p : m_codes)
            if (!p->m_deleted) p->Serialize(ar);
        return;
    }
    // With this pool open, the layer arrays below borrow their layers. The second pass may refer
    // back to layers of the first, so those must survive when an array is emptied and read again.
    PoolScope scope;
    std::vector<std::unique_ptr<CCodeEditData>> read;
    try {
        const std::uint32_t n = ar.ReadCount(2 + kCodeFieldBytes);
        read.reserve(n);
        for (std::uint32_t i = 0; i < n; ++i)
            read.emplace_back(static_cast<CCodeEditData*>(ar.ReadNewObject(RUNTIME_CLASS(CCodeEditData))));
        const std::uint32_t m = ar.ReadCount(kCodeFieldBytes);
        if (m > n)
            ar.Fail(CArchiveException::badIndex,
                    "the list keeps " + std::to_string(m) + " of only " + std::to_string(n) + " codes");
        // As with the layers, the fields of the live codes overwrite the first m objects, and the
        // remaining n - m records are dropped.
        for (std::uint32_t i = 0; i < m; ++i) read[i]->Serialize(ar);
        // The old list is given up only after everything has been read, so a failed load leaves it
        // as it was.
        RemoveAll();
        std::vector<CCodeLayerArray*> kept;
        for (std::uint32_t i = 0; i < n; ++i) {
            if (i < m) {
                kept.push_back(&read[i]->m_layers);
                m_codes.push_back(read[i].release());
            } else {
                // Its layers stay in the pool; the record itself owns none.
                read[i]->m_layers.m_layers.clear();
                m_dropped.push_back(std::move(read[i]));
            }
        }
        // Gives each kept array its own layers; layers nobody claimed join the dropped records
        // until RemoveAll.
        scope.pool.resolve(kept, m_dropped);
    } catch (...) {
        // The records read so far hold their layers without owning them;
        // the pool deletes the layers.
        for (auto& r : read)
            if (r) r->m_layers.m_layers.clear();
        throw;
    }
}
