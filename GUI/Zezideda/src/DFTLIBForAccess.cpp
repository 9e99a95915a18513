#include "rt/std_common.h"

#include "zezideda/DFTLIBForAccess.h"

#include <cstdint>
#include <string>

#include "classlib/codepage.h"
#include "qor/blocks/librec.h"
#include "rt/host.h"
#include "rt/paths.h"
#include "zezideda/transfer.h"
#include "rt/files.h"

RUVO_IMPLEMENT_SERIAL(CDFTLIBForAccess, CObject, 0xFFFF)

namespace {

constexpr const char* kCaption = "Ruvovar";
// A structure default library holds a few hundred records of a few
// kilobytes each: a file past 64 MiB is not one.
constexpr std::size_t kMaxLibraryBytes = std::size_t(64) << 20;
// Selection: a member is preferred to the first one of its group only when
// its selection number exceeds the requested one by less than this.
constexpr std::int64_t kMaxSelectionGap = 6000;

// Thrown by Serialize when a store is refused after its message was shown.
struct StoreRefused {};

// A text as the core holds it: single-byte Windows-1252.
std::string core_bytes(const CString& s) {
    std::string out;
    if (!codepage::utf8_to_cp1252(s, out)) return s;
    return out;
}

// Upper case of a name for comparisons, letters of Windows-1252 included.
std::string upper_key(const CString& s) {
    std::string b = core_bytes(s);
    for (char& c : b) {
        const auto u = static_cast<unsigned char>(c);
        if ((u >= 'a' && u <= 'z') || (u >= 0xE0 && u <= 0xFE && u != 0xF7)) c = char(u - 0x20);
    }
    return b;
}

// Integer choices are 0-based in the file and 1-based in the core.
std::int32_t plus1(std::int32_t v) { return std::int32_t(std::uint32_t(v) + 1u); }
// Two-valued flags: nonzero/zero in the file, 1/2 in the core.
std::int32_t flag(std::int32_t v) { return v != 0 ? 1 : 2; }

void check_count(CArchive& ar, std::int64_t count, std::size_t min_bytes, const char* what) {
    if (count < 0)
        ar.Fail(CArchiveException::badIndex, std::string("the file gives a negative number of ") + what);
    if (std::uint64_t(count) * min_bytes > ar.GetRemaining())
        ar.Fail(CArchiveException::endOfFile,
                std::string("the file holds fewer ") + what + " than its count of " + std::to_string(count));
}

bool ask_yes(const CString& text) {
    return host::message_box(text, kCaption, host::Buttons::YesNo, host::Icon::Question) == host::IDYES;
}

}  // namespace

CDFTLIBForAccess::CDFTLIBForAccess() : CDFTLIBForAccess(0) {}

CDFTLIBForAccess::CDFTLIBForAccess(int transfer) {
    InitNewState();
    m_nTransferMode = transfer != 0 ? 1 : 0;
}

CDFTLIBForAccess::~CDFTLIBForAccess() = default;

void CDFTLIBForAccess::InitNewState() {
    m_IndexEntries.clear();
    m_CurrentName = "TO BE ASSIGNED";
    m_Records.clear();
    m_NameList.assign(1, CString("TO BE ASSIGNED"));
    m_nIndexCount = -1;
    m_nNameCount = 1;
    m_HeaderNumbers.fill(-1);
    m_HeaderNumbers[0] = 0;
    m_HeaderTexts.fill(CString());
    m_HeaderValues.fill(0.0f);
    m_SelectedName.Empty();
    m_nSelectedNumber = 0;
    m_nRecordCount = 1;
    m_FirstRecord = CStructureDefaultRecord();
    m_nVersion = 0;
    m_nConverted = 0;
}

void CDFTLIBForAccess::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        if (m_nVersion > kNewestVersion) {
            // A library of a newer program: this one cannot write its layout.
            host::message_box(zezideda::CoreText(10183), kCaption);
            throw StoreRefused{};
        }
        if (m_nVersion < kNewestVersion && ask_yes(zezideda::CoreText(10224))) m_nVersion = kNewestVersion;
        // The counts written are those of the arrays, so the file always
        // holds what its counts say.
        m_nIndexCount = std::int32_t(m_IndexEntries.size());
        m_nRecordCount = std::int32_t(m_Records.size());
        m_nNameCount = std::int32_t(m_NameList.size());
        ar << m_nVersion << m_nIndexCount << m_nRecordCount << m_nNameCount;
        if (m_nVersion >= 1) {
            for (auto n : m_HeaderNumbers) ar << n;
            for (const auto& t : m_HeaderTexts) ar << t;
            for (auto v : m_HeaderValues) ar << v;
        }
        for (const auto& n : m_NameList) ar << n;
        for (auto& e : m_IndexEntries) e.Serialize(ar);
        for (auto& r : m_Records) r.Serialize(ar, m_nVersion);
        if (m_nVersion >= 1) m_nConverted = 0;
        return;
    }

    // Loading: everything is read into locals and taken over only when the
    // whole file has been read.
    std::int32_t version = 0, nindex = 0, nrecords = 0, nnames = 0;
    ar >> version;
    if (version < 0) ar.Fail(CArchiveException::badSchema, "unknown library version " + std::to_string(version));
    if (version > kNewestVersion) host::message_box(zezideda::CoreText(10184), kCaption);
    const int layout = version > kNewestVersion ? kNewestVersion : version;
    ar >> nindex >> nrecords >> nnames;
    std::array<std::int32_t, 11> numbers = m_HeaderNumbers;
    std::array<CString, 10> texts = m_HeaderTexts;
    std::array<float, 10> values = m_HeaderValues;
    if (layout >= 1) {
        for (auto& n : numbers) ar >> n;
        for (auto& t : texts) ar >> t;
        for (auto& v : values) ar >> v;
    }
    check_count(ar, nnames, 1, "names");
    std::vector<CString> names(static_cast<std::size_t>(nnames));
    for (auto& n : names) ar >> n;
    check_count(ar, nindex, CStructureDefaultIndexEntry::kMinStoredBytes, "index entries");
    std::vector<CStructureDefaultIndexEntry> entries(static_cast<std::size_t>(nindex));
    for (auto& e : entries) e.Serialize(ar);
    check_count(ar, nrecords, CStructureDefaultRecord::MinStoredBytes(layout), "records");
    std::vector<CStructureDefaultRecord> records(static_cast<std::size_t>(nrecords));
    for (auto& r : records) r.Serialize(ar, layout);

    std::int32_t converted = 0;
    if (version < kNewestVersion) {
        const CString question =
            m_nTransferMode ? zezideda::LibraryString(62481) : zezideda::CoreText(10225);
        if (ask_yes(question)) {
            for (auto& r : records) r.SetVersion2Defaults();
            version = kNewestVersion;
            converted = 1;
            SetModifiedFlag(true);
        }
    }
    m_nVersion = version;
    m_nIndexCount = nindex;
    m_nRecordCount = nrecords;
    m_nNameCount = nnames;
    m_HeaderNumbers = numbers;
    m_HeaderTexts = texts;
    m_HeaderValues = values;
    m_NameList = std::move(names);
    m_IndexEntries = std::move(entries);
    m_Records = std::move(records);
    m_nConverted = converted;
}

bool CDFTLIBForAccess::OnNewDocument() { return dv::CDocument::OnNewDocument(); }

bool CDFTLIBForAccess::OnOpenDocument(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!CArchive::LoadBytesFromFile(rt::resolve_path(path), bytes, &error, kMaxLibraryBytes)) {
        host::message_box("Cannot open the library \"" + path + "\": " + error, kCaption, host::Buttons::Ok,
                          host::Icon::Exclamation);
        return false;
    }
    // The contents are taken over only when the open succeeds: a file that
    // cannot be read, or holds no record, leaves the document as it was.
    struct Held {
        std::vector<CStructureDefaultIndexEntry> entries;
        std::vector<CStructureDefaultRecord> records;
        std::vector<CString> names;
        std::int32_t nindex, nnames, nrecords, version, converted;
        std::array<std::int32_t, 11> numbers;
        std::array<CString, 10> texts;
        std::array<float, 10> values;
        bool modified;
    } const held{m_IndexEntries, m_Records,       m_NameList,      m_nIndexCount,   m_nNameCount,
                 m_nRecordCount, m_nVersion,      m_nConverted,    m_HeaderNumbers, m_HeaderTexts,
                 m_HeaderValues, IsModified()};
    auto put_back = [&] {
        m_IndexEntries = held.entries;
        m_Records = held.records;
        m_NameList = held.names;
        m_nIndexCount = held.nindex;
        m_nNameCount = held.nnames;
        m_nRecordCount = held.nrecords;
        m_nVersion = held.version;
        m_nConverted = held.converted;
        m_HeaderNumbers = held.numbers;
        m_HeaderTexts = held.texts;
        m_HeaderValues = held.values;
        SetModifiedFlag(held.modified);
    };
    try {
        CArchive ar(std::move(bytes));
        Serialize(ar);
    } catch (const CArchiveException& e) {
        put_back();
        host::message_box("Cannot read the library \"" + path + "\": " + e.what() + ".", kCaption,
                          host::Buttons::Ok, host::Icon::Exclamation);
        return false;
    }
    if (m_Records.empty()) {
        put_back();
        return false;
    }
    SetPathName(path);
    m_FirstRecord = m_Records.front();
    SetModifiedFlag(true);
    return true;
}

bool CDFTLIBForAccess::OnSaveDocument(const std::string& path) {
    // Its own file is its to replace, though it is in use.
    const rt::OwnWrite own(GetPathName());
    CArchive ar;
    try {
        Serialize(ar);
    } catch (const StoreRefused&) {
        return false;
    } catch (const CArchiveException& e) {
        host::message_box("Cannot save the library \"" + path + "\": " + e.what() + ".", kCaption,
                          host::Buttons::Ok, host::Icon::Exclamation);
        return false;
    }
    std::string error;
    if (!CArchive::SaveBytesToFile(rt::resolve_path(path), ar.GetBuffer(), &error)) {
        host::message_box("Cannot save the library \"" + path + "\": " + error, kCaption, host::Buttons::Ok,
                          host::Icon::Exclamation);
        return false;
    }
    SetPathName(path);
    SetModifiedFlag(false);
    return true;
}

void CDFTLIBForAccess::DeleteContents() {
    m_Records.clear();
    m_IndexEntries.clear();
    m_NameList.clear();
}

void CDFTLIBForAccess::OnCloseDocument() {
    DeleteContents();
    if (!m_nTransferMode) m_bClosed = true;
}

bool CDFTLIBForAccess::SaveModified() {
    if (!IsModified()) return true;
    const std::string name = GetTitle().empty() ? GetPathName() : GetTitle();
    switch (host::message_box("Save changes to " + name + "?", kCaption, host::Buttons::YesNoCancel,
                              host::Icon::Question)) {
    case host::IDYES: return OnSaveDocument(GetPathName());
    case host::IDNO: return true;
    default: return false;
    }
}

void CDFTLIBForAccess::ClearRecords() { m_Records.clear(); }

// Selection: the key (upper case) names a group through the first index
// entry whose key text matches; without one, the group of record 0 (after a
// message).  The first member of the group is chosen unless a member's
// selection number is at least the requested number and exceeds it by less
// than 6000: the smallest such excess wins, the earlier of equal ones.  No
// member at all: record 0.
int CDFTLIBForAccess::SelectRecord(const CString& key, int number) const {
    if (m_Records.empty()) return -1;
    const std::string wanted = upper_key(key);
    std::string group;
    bool found = false;
    for (const auto& e : m_IndexEntries) {
        if (upper_key(e.key) == wanted) {
            group = upper_key(e.group);
            found = true;
            break;
        }
    }
    if (!found) {
        group = upper_key(m_Records.front().Name());
        host::message_box(key + zezideda::CoreText(10185), kCaption);
    }
    int first = -1, best = -1;
    std::int64_t best_gap = 0;
    for (std::size_t i = 0; i < m_Records.size(); ++i) {
        const auto& r = m_Records[i];
        if (upper_key(r.Name()) != group) continue;
        if (first < 0) first = int(i);
        const std::int64_t gap = std::int64_t(r.SelectionNumber()) - number;
        if (gap >= 0 && gap < kMaxSelectionGap && (best < 0 || gap < best_gap)) {
            best = int(i);
            best_gap = gap;
        }
    }
    if (best >= 0) return best;
    return first >= 0 ? first : 0;
}

void CDFTLIBForAccess::CopyText(const CString& text, char* element, int length) {
    constexpr int kWidth = 10;
    const std::string b = core_bytes(text);
    const int n = std::min({length, kWidth, int(b.size())});
    rt::assign_field(element, kWidth, std::string_view(b.data(), std::size_t(n < 0 ? 0 : n)));
}

bool CDFTLIBForAccess::CopyToHolder(const CString& key, int number, CStructureDefaultRecord* holder) {
    const int i = SelectRecord(key, number);
    if (i < 0 || holder == nullptr) return false;
    *holder = m_Records[std::size_t(i)];
    return true;
}

bool CDFTLIBForAccess::TransferToCore(const CString& key, int number) {
    const int sel = SelectRecord(key, number);
    if (sel < 0) return false;
    const CStructureDefaultRecord& r = m_Records[std::size_t(sel)];
    auto& L1 = qor::LIBREC1;
    auto& L2 = qor::LIBREC2;
    auto& I = L1.LIBINT;
    auto& R = L1.LIBREL;
    auto str = [&](int k, int field, int length) { CopyText(r.Text(field), L2.LIBSTR(k).data(), length); };

    L2.LIBNAME = core_bytes(r.Name());  // blank-padded, cut to 64 characters
    I(20) = plus1(m_HeaderNumbers[0]);
    m_SelectedName = r.Name();
    m_nSelectedNumber = r.SelectionNumber();

    // Fields present in every version.
    I(1) = r.Int(2);
    for (int k = 0; k < 3; ++k) R(1 + k) = r.Real(3 + k);
    I(2) = plus1(r.Int(6));
    {
        std::int32_t v = plus1(r.Int(7));
        if (v > 3) v = plus1(v);
        I(3) = v;
    }
    I(4) = plus1(r.Int(8));
    str(1, 9, 10);
    for (int k = 0; k < 3; ++k) R(4 + k) = r.Real(10 + k);
    switch (r.Int(13)) {
    case 0: I(5) = 1; break;
    case 1: I(5) = 4; break;
    case 2: I(5) = 6; break;
    case 3: I(5) = 7; break;
    default: I(5) = plus1(r.Int(13)); break;
    }
    I(6) = plus1(r.Int(14));
    str(2, 15, 10);
    for (int k = 0; k < 3; ++k) R(7 + k) = r.Real(16 + k);
    I(7) = plus1(r.Int(19));
    R(10) = r.Real(20);
    R(11) = r.Real(21);
    I(8) = plus1(r.Int(22));
    I(9) = plus1(r.Int(23));
    str(3, 24, 10);
    R(12) = r.Real(25);
    str(4, 26, 3);
    I(10) = plus1(r.Int(27));
    for (int k = 0; k < 3; ++k) R(13 + k) = r.Real(28 + k);
    str(5, 31, 10);
    str(6, 32, 10);
    I(11) = plus1(r.Int(33));
    I(12) = plus1(r.Int(34));
    str(7, 35, 10);
    R(16) = r.Real(36);
    str(8, 37, 3);
    I(13) = plus1(r.Int(38));
    I(14) = plus1(r.Int(39));
    str(9, 40, 6);
    for (int k = 0; k < 34; ++k) R(17 + k) = r.Real(41 + k);
    str(10, 75, 10);
    R(51) = r.Real(76);
    str(11, 77, 10);
    for (int k = 0; k < 12; ++k) R(52 + k) = r.Real(78 + k);
    I(15) = plus1(r.Int(90));
    R(64) = r.Real(91);
    for (int k = 0; k < 4; ++k) I(16 + k) = plus1(r.Int(92 + k));
    I(21) = r.Int(96);
    for (int k = 0; k < 3; ++k) R(65 + k) = r.Real(128 + k);
    for (int k = 0; k < 8; ++k) str(12 + k, 160 + k, 10);

    if (m_nVersion < kNewestVersion) return true;  // no foundation defaults in older libraries

    auto& IF = L1.ILIBFND;
    auto& RF = L1.RLIBFND;
    auto fstr = [&](int i, int k, int field, int length) {
        CopyText(r.Text(field), L2.SLIBFND(i, k).data(), length);
    };
    // Slabs (kind 5) and crawl spaces (kind 4).
    RF(5, 5) = r.Real(176);
    IF(5, 11) = plus1(r.Int(177));
    IF(5, 8) = flag(r.Int(178));
    IF(5, 9) = flag(r.Int(179));
    IF(5, 10) = r.Int(180);
    fstr(5, 4, 181, 5);
    RF(4, 5) = r.Real(182);
    IF(4, 11) = plus1(r.Int(183));
    IF(4, 8) = flag(r.Int(184));
    IF(4, 9) = flag(r.Int(185));
    IF(4, 10) = r.Int(186);
    IF(4, 1) = plus1(r.Int(187));
    IF(4, 2) = plus1(r.Int(188));
    IF(4, 12) = plus1(r.Int(189));
    RF(4, 1) = r.Real(190);
    RF(4, 2) = r.Real(191);
    fstr(4, 4, 192, 5);
    fstr(4, 1, 193, 10);
    fstr(4, 2, 194, 10);
    // Basements (kinds 1, 2 and 3), one group of fields each.  Fields b+2
    // and b+3 stay in the library; field b+16 reaches no core element (its
    // flag would be overwritten at once by the one of field b+17).
    const int starts[3] = {195, 217, 239};
    for (int i = 1; i <= 3; ++i) {
        const int b = starts[i - 1];
        RF(i, 5) = r.Real(b);
        IF(i, 11) = plus1(r.Int(b + 1));
        IF(i, 10) = r.Int(b + 4);
        IF(i, 9) = plus1(r.Int(b + 5));
        RF(i, 4) = r.Real(b + 6);
        IF(i, 3) = plus1(r.Int(b + 7));
        IF(i, 5) = plus1(r.Int(b + 8));
        IF(i, 4) = plus1(r.Int(b + 9));
        IF(i, 6) = plus1(r.Int(b + 10));
        IF(i, 8) = plus1(r.Int(b + 11));
        IF(i, 7) = plus1(r.Int(b + 12));
        for (int k = 0; k < 3; ++k) RF(i, 1 + k) = r.Real(b + 13 + k);
        const std::int32_t ext = r.Int(b + 17);
        IF(i, 2) = ext == 2 ? 1 : 2;
        IF(i, 1) = (ext == 1 || ext == 2) ? 1 : 2;
        fstr(i, 4, b + 18, 5);
        fstr(i, 1, b + 19, 6);
        fstr(i, 2, b + 20, 10);
        fstr(i, 3, b + 21, 10);
    }
    return true;
}
