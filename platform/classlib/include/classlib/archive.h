// The archive of the main program's document files: values, counted texts,
// counts and objects with their class records, in the byte forms of
// archive_format.h.
//
// A storing archive collects the bytes in memory; the caller writes them to
// a file once the whole document is stored (SaveBytesToFile replaces a file
// only when the new one is complete).  A loading archive reads from a byte
// buffer and checks every read against its end: a short file, an unknown
// class, a class of the wrong kind, a refused schema or a bad index throws
// CArchiveException, and the archive refuses every later call.
//
// Ownership on loading: ReadObject returns objects the archive created (or
// earlier ones again, for a back-reference); the caller owns what it keeps.
// An object whose Serialize throws is deleted by the archive.  Owners of
// their elements read them with ReadNewObject, which refuses a null object
// and a back-reference, so no object can end up with two owners.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "classlib/archive_format.h"
#include "classlib/cstring.h"
#include "classlib/object.h"

class CArchiveException : public std::runtime_error {
public:
    enum Cause {
        none,
        genericException,
        readOnly,
        endOfFile,
        writeOnly,
        badIndex,   // a tag, index or count that the file cannot hold
        badClass,   // a class the program does not know, or of the wrong kind
        badSchema,  // a stored schema the class cannot read
        badText,    // a text that cannot be stored or read in the file's code page
    };
    CArchiveException(Cause cause, const std::string& what) : std::runtime_error(what), m_cause(cause) {}
    Cause m_cause;
};

class CArchive {
public:
    enum Mode { store = 0, load = 1 };

    // A storing archive.
    CArchive();
    // A loading archive over a copy of the bytes.
    explicit CArchive(std::vector<std::uint8_t> bytes);
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsStoring() const { return mode_ == store; }
    bool IsLoading() const { return mode_ == load; }
    // The bytes stored so far.
    const std::vector<std::uint8_t>& GetBuffer() const { return out_; }
    // Loading: bytes not read yet.
    std::size_t GetRemaining() const;

    CArchive& operator<<(std::uint8_t v);
    CArchive& operator<<(std::int16_t v);
    CArchive& operator<<(std::uint16_t v);
    CArchive& operator<<(std::int32_t v);
    CArchive& operator<<(std::uint32_t v);
    CArchive& operator<<(float v);
    CArchive& operator<<(double v);
    // UTF-8 in memory, Windows-1252 on file; a character the code page cannot
    // hold throws badText.
    CArchive& operator<<(const CString& s);
    CArchive& operator<<(const CObject* ob) {
        WriteObject(ob);
        return *this;
    }

    CArchive& operator>>(std::uint8_t& v);
    CArchive& operator>>(std::int16_t& v);
    CArchive& operator>>(std::uint16_t& v);
    CArchive& operator>>(std::int32_t& v);
    CArchive& operator>>(std::uint32_t& v);
    CArchive& operator>>(float& v);
    CArchive& operator>>(double& v);
    CArchive& operator>>(CString& s);

    void Write(const void* data, std::size_t n);
    void Read(void* data, std::size_t n);

    void WriteCount(std::uint32_t n);
    // A count of elements that each take at least min_element_bytes in the
    // file; a count the remaining bytes cannot hold throws endOfFile.
    std::uint32_t ReadCount(std::size_t min_element_bytes);

    void WriteObject(const CObject* ob);
    // The next object (or null, or an earlier object again), which must be of
    // the class required or derive from it (any class when required is null).
    CObject* ReadObject(const CRuntimeClass* required);
    // The next object, newly created for the caller to own: null and
    // back-references throw badIndex.
    CObject* ReadNewObject(const CRuntimeClass* required);

    // The stored schema of the object being loaded, for its Serialize; -1
    // when the object is read directly rather than through ReadObject.  The
    // value is reset to -1 by the call.
    int GetObjectSchema();

    // Throws (and marks the archive failed).
    [[noreturn]] void Fail(CArchiveException::Cause cause, const std::string& what);

    // Writes the bytes to a file through a temporary file in the same folder,
    // so a failed write never replaces a good file.  False with a message on
    // failure.
    static bool SaveBytesToFile(const std::string& path, const std::vector<std::uint8_t>& bytes,
                                std::string* error = nullptr);
    // Reads a regular file of at most `limit` bytes (a device or a pipe is
    // never read); false with a message otherwise.
    static bool LoadBytesFromFile(const std::string& path, std::vector<std::uint8_t>& bytes,
                                  std::string* error = nullptr, std::size_t limit = std::size_t(256) << 20);
    // What a document reader says of a file of no bytes: every document the
    // program writes holds at least its heading, so an empty file is no
    // document (an empty house, an empty library) but a file cut to nothing.
    static std::string EmptyFileText();

private:
    struct LoadEntry {
        const CRuntimeClass* cls = nullptr;  // a class entry
        std::uint16_t schema = 0;
        CObject* obj = nullptr;  // an object entry
    };

    void check(Mode wanted);
    template <class F>
    auto reading(F&& f);
    CObject* readObject(const CRuntimeClass* required, bool require_new);

    Mode mode_;
    bool failed_ = false;
    std::vector<std::uint8_t> out_;
    std::vector<std::uint8_t> in_;
    archive_format::ByteReader reader_{nullptr, 0};
    std::unordered_map<const void*, std::uint32_t> store_map_;
    std::uint32_t next_index_ = 1;
    std::vector<LoadEntry> load_map_;
    int object_schema_ = -1;
};

// Stores or loads one value, as the archive's direction says: one
// Serialize body serves both ways.
template <class T>
void ArchiveExchange(CArchive& ar, T& v) {
    if (ar.IsStoring())
        ar << v;
    else
        ar >> v;
}
