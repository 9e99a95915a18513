/*
 * Turns values, texts and object graphs into one flat byte stream and back, with the byte forms
 * themselves left to archive_format. Storing appends to out_; loading moves reader_ through in_,
 * and every read goes through reading(), which turns format faults into archive exceptions.
 * Objects are numbered as they are met, in store_map_ by address and in load_map_ by position, and
 * the two sides agree only because both number a class, then its object, then whatever that
 * object's Serialize meets. Fields must therefore be loaded in exactly the order they were stored.
 * The file helpers at the end work on finished byte vectors and use no archive state.
 */
#include "rt/std_common.h"

#include "classlib/archive.h"

#include <bit>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "classlib/codepage.h"
#include "rt/files.h"
#include "rt/paths.h"

namespace af = archive_format;

CArchive::CArchive() : mode_(store) {}

CArchive::CArchive(std::vector<std::uint8_t> bytes) : mode_(load), in_(std::move(bytes)) {
    // reader_ keeps a bare pointer into in_, so in_ must not be resized or reassigned while the
    // archive lives.
    reader_ = af::ByteReader(in_.data(), in_.size());
    // With this slot filled, an entry's position in load_map_ equals its index in the file.
    load_map_.emplace_back();  // index 0: the null object
}

std::string CArchive::EmptyFileText() { return af::message(41193, "the file is empty: it holds nothing to open"); }

// A storing archive has no input and answers 0.
std::size_t CArchive::GetRemaining() const { return mode_ == load ? reader_.remaining() : 0; }

void CArchive::Fail(CArchiveException::Cause cause, const std::string& what) {
    // Set before the throw, so a caller that catches the exception cannot go on from a half-read
    // or half-written position.
    failed_ = true;
    throw CArchiveException(cause, what);
}

void CArchive::check(Mode wanted) {
    // Tested before the direction, so a failed archive reports the earlier failure whichever way
    // it is called next.
    if (failed_) throw CArchiveException(CArchiveException::genericException, af::message(41195, "the archive failed earlier"));
    if (mode_ != wanted)
        Fail(wanted == store ? CArchiveException::readOnly : CArchiveException::writeOnly,
             wanted == store ? "storing into a loading archive" : "loading from a storing archive");
}

// Runs one read step after the direction check. Only ReadError is translated; other exceptions
// pass through without setting failed_. Fail never returns, so the catch branch needs no return
// value.
template <class F>
auto CArchive::reading(F&& f) {
    check(load);
    try {
        return f();
    } catch (const af::ReadError& e) {
        Fail(e.fault == af::ReadFault::EndOfFile  ? CArchiveException::endOfFile
             : e.fault == af::ReadFault::BadText ? CArchiveException::badText
                                                 : CArchiveException::badIndex,
             e.what);
    }
}

CArchive& CArchive::operator<<(std::uint8_t v) {
    check(store);
    af::put_u8(out_, v);
    return *this;
}
// Signed values share the unsigned form of the same width: -1 is stored as 0xFFFF and the cast on
// loading gives -1 back.
CArchive& CArchive::operator<<(std::int16_t v) { return *this << static_cast<std::uint16_t>(v); }
CArchive& CArchive::operator<<(std::uint16_t v) {
    check(store);
    af::put_u16(out_, v);
    return *this;
}
CArchive& CArchive::operator<<(std::int32_t v) { return *this << static_cast<std::uint32_t>(v); }
CArchive& CArchive::operator<<(std::uint32_t v) {
    check(store);
    af::put_u32(out_, v);
    return *this;
}
CArchive& CArchive::operator<<(float v) { return *this << std::bit_cast<std::uint32_t>(v); }
CArchive& CArchive::operator<<(double v) {
    // The low half goes first, which makes the eight bytes little-endian as a whole: 1.0 is
    // 0x3FF0000000000000, stored as 0x00000000 and then 0x3FF00000.
    const auto b = std::bit_cast<std::uint64_t>(v);
    *this << static_cast<std::uint32_t>(b & 0xFFFFFFFFu);
    return *this << static_cast<std::uint32_t>(b >> 32);
}
CArchive& CArchive::operator<<(const CString& s) {
    check(store);
    std::string bytes, error;
    // The text is converted into a local first, so a refused character leaves no partial text in
    // out_.
    if (!codepage::utf8_to_cp1252(s, bytes, &error)) Fail(CArchiveException::badText, error);
    af::put_text(out_, bytes);
    return *this;
}

CArchive& CArchive::operator>>(std::uint8_t& v) {
    v = reading([&] { return reader_.u8(); });
    return *this;
}
CArchive& CArchive::operator>>(std::int16_t& v) {
    v = static_cast<std::int16_t>(reading([&] { return reader_.u16(); }));
    return *this;
}
CArchive& CArchive::operator>>(std::uint16_t& v) {
    v = reading([&] { return reader_.u16(); });
    return *this;
}
CArchive& CArchive::operator>>(std::int32_t& v) {
    v = static_cast<std::int32_t>(reading([&] { return reader_.u32(); }));
    return *this;
}
CArchive& CArchive::operator>>(std::uint32_t& v) {
    v = reading([&] { return reader_.u32(); });
    return *this;
}
CArchive& CArchive::operator>>(float& v) {
    v = std::bit_cast<float>(reading([&] { return reader_.u32(); }));
    return *this;
}
CArchive& CArchive::operator>>(double& v) {
    // Two separate statements fix the order of the reads; inside one expression the halves could
    // be read in either order.
    const std::uint64_t lo = reading([&] { return reader_.u32(); });
    const std::uint64_t hi = reading([&] { return reader_.u32(); });
    v = std::bit_cast<double>(lo | (hi << 32));
    return *this;
}
CArchive& CArchive::operator>>(CString& s) {
    s = CString(codepage::cp1252_to_utf8(reading([&] { return af::get_text(reader_); })));
    return *this;
}

void CArchive::Write(const void* data, std::size_t n) {
    // Raw bytes get no length in front, so the loading side must already know n.
    check(store);
    const auto* p = static_cast<const std::uint8_t*>(data);
    out_.insert(out_.end(), p, p + n);
}

void CArchive::Read(void* data, std::size_t n) {
    reading([&] {
        reader_.read(data, n);
        return 0;
    });
}

void CArchive::WriteCount(std::uint32_t n) {
    check(store);
    af::put_count(out_, n);
}

std::uint32_t CArchive::ReadCount(std::size_t min_element_bytes) {
    return reading([&] { return af::get_count(reader_, min_element_bytes); });
}

void CArchive::WriteObject(const CObject* ob) {
    check(store);
    if (!ob) {
        af::put_null(out_);
        return;
    }
    // Identity is the address alone. An object must stay alive until storing ends, or a new one at
    // the same address would be written as a reference to it.
    if (auto it = store_map_.find(ob); it != store_map_.end()) {
        af::put_object_ref(out_, it->second);
        return;
    }
    const CRuntimeClass* cls = ob->GetRuntimeClass();
    if (!ob->IsSerializable())
        Fail(CArchiveException::genericException,
             std::string("an object of class ") + cls->m_lpszClassName + " cannot be stored");
    // Asks for two indexes, one for a new class and one for the object, before either is written.
    if (next_index_ + 1 > af::kMaxMapCount)
        Fail(CArchiveException::badIndex, "too many objects for one archive");
    if (auto it = store_map_.find(cls); it != store_map_.end()) {
        af::put_class_ref(out_, it->second);
    } else {
        const std::string name = cls->m_lpszClassName;
        if (name.empty() || name.size() > af::kMaxClassName)
            Fail(CArchiveException::badClass, "class name \"" + name + "\" cannot be stored");
        af::put_new_class(out_, cls->GetSchema(), name);
        store_map_[cls] = next_index_++;
    }
    // Numbered before its fields are stored, so a pointer back to this object from inside them
    // becomes a reference instead of endless recursion. For example, the first object of a first
    // class takes 2 after its class takes 1; a second object of that class is written as 0x8001
    // and takes 3; storing the first again writes 0x0002.
    store_map_[ob] = next_index_++;
    const_cast<CObject*>(ob)->Serialize(*this);
}

CObject* CArchive::ReadObject(const CRuntimeClass* required) { return readObject(required, false); }

CObject* CArchive::ReadNewObject(const CRuntimeClass* required) { return readObject(required, true); }

CObject* CArchive::readObject(const CRuntimeClass* required, bool require_new) {
    const af::Tag tag = reading([&] { return af::get_tag(reader_); });
    const std::string wanted = required ? required->m_lpszClassName : "object";
    const CRuntimeClass* cls = nullptr;
    std::uint16_t schema = 0;
    switch (tag.kind) {
        case af::Tag::Null:
            if (require_new) Fail(CArchiveException::badIndex, af::message(41185, "no object stored where a %1 is required", {wanted}));
            return nullptr;
        case af::Tag::ObjectRef: {
            // Classes and objects share the index space, so an index inside the map may still name
            // a class or the null slot; both have no obj and are refused.
            if (tag.index >= load_map_.size() || !load_map_[tag.index].obj)
                Fail(CArchiveException::badIndex, af::message(41186, "reference to object %1, which the file has not defined",
                                                              {std::to_string(tag.index)}));
            if (require_new)
                Fail(CArchiveException::badIndex,
                     af::message(41187, "a reference to an earlier object where a new %1 is required", {wanted}));
            CObject* ob = load_map_[tag.index].obj;
            if (required && !ob->IsKindOf(required))
                Fail(CArchiveException::badClass, af::message(41188, "a %1 where a %2 is required",
                                                              {ob->GetRuntimeClass()->m_lpszClassName, wanted}));
            return ob;
        }
        case af::Tag::NewClass:
            cls = CRuntimeClass::FromName(tag.name);
            if (!cls || !cls->m_pfnCreateObject)
                Fail(CArchiveException::badClass, af::message(41189, "unknown class \"%1\"", {tag.name}));
            if (!cls->IsVersionable() && tag.schema != cls->GetSchema())
                Fail(CArchiveException::badSchema, af::message(41190, "class %1 stored with schema %2, which this program cannot read",
                                                               {tag.name, std::to_string(tag.schema)}));
            if (load_map_.size() >= af::kMaxMapCount) Fail(CArchiveException::badIndex, af::message(41191, "too many objects in the file"));
            schema = tag.schema;
            // The class takes its index before the object does, matching WriteObject.
            load_map_.push_back(LoadEntry{cls, schema, nullptr});
            break;
        case af::Tag::ClassRef:
            if (tag.index >= load_map_.size() || !load_map_[tag.index].cls)
                Fail(CArchiveException::badIndex, af::message(41192, "reference to class %1, which the file has not defined",
                                                              {std::to_string(tag.index)}));
            cls = load_map_[tag.index].cls;
            // A class reference carries no schema of its own, so the one from the class's first
            // record applies.
            schema = load_map_[tag.index].schema;
            break;
    }
    // Checked before the object is created, so a refusal here leaves nothing to delete.
    if (required && !cls->IsDerivedFrom(required))
        Fail(CArchiveException::badClass,
             af::message(41188, "a %1 where a %2 is required", {cls->m_lpszClassName, wanted}));
    if (load_map_.size() >= af::kMaxMapCount) Fail(CArchiveException::badIndex, af::message(41191, "too many objects in the file"));
    CObject* ob = cls->CreateObject();
    // The slot is kept as an index because nested reads inside Serialize can grow load_map_ and
    // move its entries.
    const std::size_t slot = load_map_.size();
    // Entered before Serialize so that references from its own fields resolve; such a reference
    // yields an object that is still partly loaded.
    load_map_.push_back(LoadEntry{nullptr, 0, ob});
    // A nested object read overwrites this value, so a Serialize that needs its schema must call
    // GetObjectSchema before reading any object.
    object_schema_ = schema;
    try {
        ob->Serialize(*this);
    } catch (...) {
        // Cleared before the delete so the map holds no pointer to a destroyed object. failed_ is
        // set here as well because Serialize may throw something that did not come through Fail,
        // such as std::bad_alloc.
        load_map_[slot].obj = nullptr;
        delete ob;
        failed_ = true;
        throw;
    }
    return ob;
}

int CArchive::GetObjectSchema() {
    const int s = object_schema_;
    object_schema_ = -1;
    return s;
}

bool CArchive::SaveBytesToFile(const std::string& path, const std::vector<std::uint8_t>& bytes,
                               std::string* error) {
    // A unique temporary beside the file, renamed over it when complete;
    // never into the program folder or over anything but a regular file.
    if (const std::string why = rt::save_target_problem(path, rt::protected_folder()); !why.empty()) {
        if (error) *error = why;
        return false;
    }
    if (!rt::write_file_atomic(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))) {
        // EIO stands in when the failed write left errno at 0, so the message does not give "no
        // error" as its reason.
        if (error) *error = af::message(41194, "cannot write \"%1\": %2", {path, rt::reason_text(errno != 0 ? errno : EIO)});
        return false;
    }
    return true;
}

bool CArchive::LoadBytesFromFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::string* error,
                                 std::size_t limit) {
    // Read into a local first, so a failed read leaves the caller's bytes as they were.
    std::string text;
    if (!rt::read_regular_file(path, limit, text, error)) return false;
    bytes.assign(text.begin(), text.end());
    return true;
}
