// The records of a structure default library (".slb"): one record is a named
// set of quick-entry house defaults of 260 numbered fields, each a text, a
// 32-bit integer or a 32-bit float; an index entry maps a key text to a group
// of records with one name.
#pragma once
#include <array>
#include <cstdint>

#include "classlib/archive.h"
#include "classlib/cstring.h"

namespace zezideda {

enum class FieldKind : char { Text = 'S', Int = 'I', Real = 'F' };

inline constexpr int kFieldCount = 260;
// Fields 1-175 are stored by every file version, 176-260 (the foundation
// defaults) from version 2 on.
inline constexpr int kVersion1Fields = 175;

// Kind of field 1..260.
FieldKind FieldKindOf(int field);

namespace detail {
struct FieldLayout {
    FieldKind kind[kFieldCount + 1]{};
    short slot[kFieldCount + 1]{};
    int texts = 0, ints = 0, reals = 0;
};
const FieldLayout& layout();
constexpr int kTexts = 44, kInts = 101, kReals = 115;
}  // namespace detail

}  // namespace zezideda

class CStructureDefaultRecord {
public:
    // Texts empty, numbers 0.
    CStructureDefaultRecord();
    CStructureDefaultRecord(const CStructureDefaultRecord&) = default;
    CStructureDefaultRecord& operator=(const CStructureDefaultRecord&) = default;
    bool operator==(const CStructureDefaultRecord&) const = default;

    // Field n (1..260) of its kind; a number out of range or a field of
    // another kind throws std::out_of_range.
    CString& Text(int field);
    const CString& Text(int field) const;
    std::int32_t& Int(int field);
    std::int32_t Int(int field) const;
    float& Real(int field);
    float Real(int field) const;

    const CString& Name() const { return Text(1); }
    std::int32_t SelectionNumber() const { return Int(2); }

    // Stores or loads fields 1-175 and, for version 2 or more, 176-260.
    void Serialize(CArchive& ar, int version);
    // The foundation fields a record gets when an old library is converted.
    void SetVersion2Defaults();
    // Fields 176-260 back to empty texts and zeros.
    void ClearVersion2Fields();

    // Least bytes one record takes in a file of that version.
    static std::size_t MinStoredBytes(int version);

private:
    std::array<CString, zezideda::detail::kTexts> texts_;
    std::array<std::int32_t, zezideda::detail::kInts> ints_{};
    std::array<float, zezideda::detail::kReals> reals_{};
};

struct CStructureDefaultIndexEntry {
    std::int32_t number = 0;
    CString key;     // text the caller asks for
    CString second;
    CString group;   // name of the records of the group
    std::int32_t value1 = 0, value2 = 0, value3 = 0;
    CString text1, text2;

    bool operator==(const CStructureDefaultIndexEntry&) const = default;
    void Serialize(CArchive& ar);
    static constexpr std::size_t kMinStoredBytes = 4 + 3 + 12 + 2;
};
