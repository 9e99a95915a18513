/*
 * Maps a field number from 1 to 260 to a kind and a position in one of three typed arrays, so that
 * a record needs no separate member for each field. The letter string is the single source of the
 * layout: a table built from it on first use serves the checked accessors, the file order and the
 * size estimate. Loading a record of version 0 or 1 stops after field 175, and the document then
 * calls SetVersion2Defaults if the user agrees to convert.
 */
#include "rt/std_common.h"

#include "zezideda/StructureDefaultRecord.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace zezideda {
namespace {

// Kind of fields 1..260, one letter each, in field order.
constexpr std::string_view kKinds =
    "SIFFFIIISFFFIISFFFIFFIISFSIFFFSSIISFSIISFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFSFSFFFFFFFFFFFFIF"
    "IIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFSSSSSSSSSSSSSSSSFIIIISFIII"
    "IIIIFFSSSFIIIIIFIIIIIIFFFIISSSSFIIIIIFIIIIIIFFFIISSSSFIIIIIFIIIIIIFFFIISSSS";
// A letter too many or too few would shift the kind of each later field, and with it the file
// layout. This checks the length alone; layout() checks the number of fields of each kind.
static_assert(kKinds.size() == kFieldCount);

detail::FieldLayout make_layout() {
    detail::FieldLayout l;
    for (int f = 1; f <= kFieldCount; ++f) {
        const auto k = static_cast<FieldKind>(kKinds[std::size_t(f - 1)]);
        l.kind[f] = k;
        // Each kind counts its own slots from 0, in field order. The string starts S I F F F I I I
        // S, so field 6 is integer slot 1 and field 9 is text slot 1.
        l.slot[f] = short(k == FieldKind::Text ? l.texts++ : k == FieldKind::Int ? l.ints++ : l.reals++);
    }
    return l;
}

[[noreturn]] void bad_field(int field, FieldKind wanted) {
    throw std::out_of_range("library record field " + std::to_string(field) + " is not a field of kind " +
                            std::string(1, char(wanted)));
}

int slot_of(int field, FieldKind wanted) {
    // The range test must stay first: it keeps an invalid number from indexing the kind table.
    if (field < 1 || field > kFieldCount || detail::layout().kind[field] != wanted) bad_field(field, wanted);
    return detail::layout().slot[field];
}

}  // namespace

namespace detail {
const FieldLayout& layout() {
    // Built once, on the first call. The totals must equal the array sizes of the record (44 + 101
    // + 115 = 260), otherwise a slot could lie outside its array.
    static const FieldLayout l = [] {
        FieldLayout m = make_layout();
        if (m.texts != kTexts || m.ints != kInts || m.reals != kReals)
            throw std::logic_error("library record layout does not match its storage");
        return m;
    }();
    return l;
}
}  // namespace detail

FieldKind FieldKindOf(int field) {
    if (field < 1 || field > kFieldCount) throw std::out_of_range("no library record field " + std::to_string(field));
    return detail::layout().kind[field];
}

}  // namespace zezideda

using zezideda::FieldKind;
using zezideda::slot_of;

CStructureDefaultRecord::CStructureDefaultRecord() = default;

CString& CStructureDefaultRecord::Text(int field) { return texts_[std::size_t(slot_of(field, FieldKind::Text))]; }
const CString& CStructureDefaultRecord::Text(int field) const {
    return texts_[std::size_t(slot_of(field, FieldKind::Text))];
}
std::int32_t& CStructureDefaultRecord::Int(int field) { return ints_[std::size_t(slot_of(field, FieldKind::Int))]; }
std::int32_t CStructureDefaultRecord::Int(int field) const {
    return ints_[std::size_t(slot_of(field, FieldKind::Int))];
}
float& CStructureDefaultRecord::Real(int field) { return reals_[std::size_t(slot_of(field, FieldKind::Real))]; }
float CStructureDefaultRecord::Real(int field) const {
    return reals_[std::size_t(slot_of(field, FieldKind::Real))];
}

// Storing and loading share this loop, so both follow the order of the field numbers, not that of
// the three arrays. Loading below version 2 leaves fields 176-260 as they were.
void CStructureDefaultRecord::Serialize(CArchive& ar, int version) {
    const int last = version >= 2 ? zezideda::kFieldCount : zezideda::kVersion1Fields;
    const auto& l = zezideda::detail::layout();
    for (int f = 1; f <= last; ++f) {
        const auto s = std::size_t(l.slot[f]);
        switch (l.kind[f]) {
        case FieldKind::Text:
            if (ar.IsStoring()) ar << texts_[s];
            else ar >> texts_[s];
            break;
        case FieldKind::Int:
            if (ar.IsStoring()) ar << ints_[s];
            else ar >> ints_[s];
            break;
        case FieldKind::Real:
            if (ar.IsStoring()) ar << reals_[s];
            else ar >> reals_[s];
            break;
        }
    }
}

void CStructureDefaultRecord::ClearVersion2Fields() {
    for (int f = zezideda::kVersion1Fields + 1; f <= zezideda::kFieldCount; ++f) {
        switch (zezideda::FieldKindOf(f)) {
        case FieldKind::Text: Text(f).Empty(); break;
        case FieldKind::Int: Int(f) = 0; break;
        case FieldKind::Real: Real(f) = 0.0f; break;
        }
    }
}

void CStructureDefaultRecord::SetVersion2Defaults() {
    // Clearing first means that fields not set below end as zero or empty, whatever they held
    // before.
    ClearVersion2Fields();
    // Crawl spaces and slabs (foundation kinds 4 and 5).
    Int(180) = 1;
    Text(181) = "00000";
    Int(186) = 1;
    // Choices are 0-based here: TransferToCore adds 1, so this 4 reaches the core as 5, while
    // field 180 is copied unchanged.
    Int(187) = 4;
    Int(189) = 3;
    Text(192) = "00000";
    Text(193) = "0000000000";
    Text(194) = "0000000000";
    // Basements (kinds 1, 2 and 3): the same defaults in each group.
    for (int b : {195, 217, 239}) {
        Int(b + 4) = 1;
        Int(b + 5) = 4;
        Int(b + 9) = 1;
        Int(b + 10) = 1;
        Int(b + 12) = 2;
        Text(b + 18) = "00000";
        // A group spans 22 fields, b to b + 21; the last one ends at 239 + 21 = 260.
        for (int k = 19; k <= 21; ++k) Text(b + k) = "0000000000";
    }
}

std::size_t CStructureDefaultRecord::MinStoredBytes(int version) {
    const int last = version >= 2 ? zezideda::kFieldCount : zezideda::kVersion1Fields;
    std::size_t n = 0;
    // An empty text still takes one length byte, a number four. That gives 44 + 216 * 4 = 908
    // bytes for version 2 and 28 + 147 * 4 = 616 before it. The loader multiplies this by the
    // record count to reject an impossible count before it allocates.
    for (int f = 1; f <= last; ++f) n += zezideda::FieldKindOf(f) == FieldKind::Text ? 1 : 4;
    return n;
}

// Both lists must name the members in the same order, which is the file's. A new member also
// changes kMinStoredBytes, now 21 for four integers and five texts.
void CStructureDefaultIndexEntry::Serialize(CArchive& ar) {
    if (ar.IsStoring())
        ar << number << key << second << group << value1 << value2 << value3 << text1 << text2;
    else
        ar >> number >> key >> second >> group >> value1 >> value2 >> value3 >> text1 >> text2;
}
