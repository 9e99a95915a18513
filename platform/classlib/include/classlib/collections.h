// Collections of the class library: an array and a list of object pointers
// and an array of unsigned 32-bit values, each with its counted stored form
// (archive_format.h: the count, then the elements).
//
// CObArray and CObList do not own their elements; classes that own theirs
// derive from them, delete the elements in their destructors and load with
// ReadOwnedElements, which reads the whole stored collection or, on a
// failure, deletes what it read and changes nothing.  The plain loads also
// change the collection only once the whole stored collection is read.
#pragma once
#include <cstdint>
#include <vector>

#include "classlib/object.h"

class CArchive;

class CObArray : public CObject {
public:
    static const CRuntimeClass classCObArray;
    const CRuntimeClass* GetRuntimeClass() const override;

    CObArray() = default;
    int GetSize() const { return static_cast<int>(items_.size()); }
    int GetCount() const { return GetSize(); }
    bool IsEmpty() const { return items_.empty(); }
    int GetUpperBound() const { return GetSize() - 1; }
    CObject* GetAt(int i) const { return items_.at(static_cast<std::size_t>(i)); }
    void SetAt(int i, CObject* ob) { items_.at(static_cast<std::size_t>(i)) = ob; }
    CObject*& ElementAt(int i) { return items_.at(static_cast<std::size_t>(i)); }
    CObject* operator[](int i) const { return GetAt(i); }
    int Add(CObject* ob);
    void InsertAt(int i, CObject* ob);
    void RemoveAt(int i, int count = 1);
    void RemoveAll() { items_.clear(); }
    void SetSize(int n) { items_.resize(static_cast<std::size_t>(n), nullptr); }

    // Storing: the count, then each element as an object.  Loading replaces
    // the elements by the stored ones (any object class).
    void Serialize(CArchive& ar) override;

protected:
    // Loading helper for owners: reads the count and that many new objects of
    // the class required (null and back-references are refused), all or none.
    static std::vector<CObject*> ReadOwnedElements(CArchive& ar, const CRuntimeClass* required);
    std::vector<CObject*> items_;
};

// Position of an element in a CObList; null past the end.
struct CObListNode;
using POSITION = CObListNode*;

class CObList : public CObject {
public:
    static const CRuntimeClass classCObList;
    const CRuntimeClass* GetRuntimeClass() const override;

    CObList() = default;
    CObList(const CObList&) = delete;
    CObList& operator=(const CObList&) = delete;
    ~CObList() override;

    int GetCount() const { return count_; }
    bool IsEmpty() const { return count_ == 0; }
    POSITION GetHeadPosition() const { return head_; }
    POSITION GetTailPosition() const { return tail_; }
    CObject* GetHead() const;
    CObject* GetTail() const;
    // The element at pos; pos moves to the next (or previous) position.
    CObject*& GetNext(POSITION& pos) const;
    CObject*& GetPrev(POSITION& pos) const;
    CObject*& GetAt(POSITION pos) const;
    POSITION AddTail(CObject* ob);
    POSITION AddHead(CObject* ob);
    void RemoveAt(POSITION pos);
    void RemoveAll();
    // Position of the first element equal to ob, or null.
    POSITION Find(const CObject* ob) const;
    // Position of the n-th element (0-based), or null.
    POSITION FindIndex(int n) const;

    // Storing: the count, then each element as an object, head first.
    // Loading appends the stored elements (any object class).
    void Serialize(CArchive& ar) override;

protected:
    // As CObArray::ReadOwnedElements.
    static std::vector<CObject*> ReadOwnedElements(CArchive& ar, const CRuntimeClass* required);

private:
    POSITION head_ = nullptr;
    POSITION tail_ = nullptr;
    int count_ = 0;
};

// Unsigned 32-bit values; stored as the count, then each value (4 bytes).
class CUIntArray {
public:
    CUIntArray() = default;
    explicit CUIntArray(int n, std::uint32_t v = 0) : v_(static_cast<std::size_t>(n), v) {}
    int GetSize() const { return static_cast<int>(v_.size()); }
    void SetSize(int n) { v_.resize(static_cast<std::size_t>(n), 0); }
    std::uint32_t GetAt(int i) const { return v_.at(static_cast<std::size_t>(i)); }
    void SetAt(int i, std::uint32_t v) { v_.at(static_cast<std::size_t>(i)) = v; }
    std::uint32_t& operator[](int i) { return v_.at(static_cast<std::size_t>(i)); }
    std::uint32_t operator[](int i) const { return GetAt(i); }
    int Add(std::uint32_t v) {
        v_.push_back(v);
        return GetSize() - 1;
    }
    void RemoveAll() { v_.clear(); }
    bool operator==(const CUIntArray&) const = default;
    void Serialize(CArchive& ar);

private:
    std::vector<std::uint32_t> v_;
};
