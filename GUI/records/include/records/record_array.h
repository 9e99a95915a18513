// The stored form of the libraries' record arrays.
//
// Storing writes (1) the count N of all elements, deleted ones included,
// and each element as an archive object (class tag or back-reference, then
// its fields); (2) the count M of the live elements; (3) the fields of each
// live element again, in array order, without a tag.  Loading creates the N
// elements of part 1, then reads part 2 into elements 0..M-1 and keeps
// exactly those.  A file with M > N is damaged and refused.
//
// Elements read in part 1 but not kept are not destroyed while the load
// that made them may still refer back to them: they wait in the array's
// `dropped` store until the array is emptied or destroyed.
#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "classlib/archive.h"

namespace librec {

template <class T>
struct RecordArray {
    std::vector<std::unique_ptr<T>> items;
    std::vector<std::unique_ptr<T>> dropped;

    int GetSize() const { return static_cast<int>(items.size()); }
    T* GetAt(int i) const { return items.at(static_cast<std::size_t>(i)).get(); }
    int Add(std::unique_ptr<T> p) {
        items.push_back(std::move(p));
        return GetSize() - 1;
    }
    void RemoveAll() {
        items.clear();
        dropped.clear();
    }

    // isLive(element) tells which elements part 3 holds; minFieldBytes is
    // the least an element's fields take in the file (bounds the counts).
    template <class Live>
    void Serialize(CArchive& ar, Live isLive, std::size_t minFieldBytes) {
        if (ar.IsStoring()) {
            ar.WriteCount(static_cast<std::uint32_t>(items.size()));
            for (const auto& p : items) ar.WriteObject(p.get());
            std::uint32_t live = 0;
            for (const auto& p : items)
                if (isLive(*p)) ++live;
            ar.WriteCount(live);
            for (const auto& p : items)
                if (isLive(*p)) p->Serialize(ar);
            return;
        }
        // Each element takes at least a 2-byte tag and its fields.
        const std::uint32_t n = ar.ReadCount(2 + minFieldBytes);
        std::vector<std::unique_ptr<T>> read;
        read.reserve(n);
        for (std::uint32_t i = 0; i < n; ++i)
            read.emplace_back(static_cast<T*>(ar.ReadNewObject(T::GetThisClass())));
        const std::uint32_t m = ar.ReadCount(minFieldBytes);
        if (m > n)
            ar.Fail(CArchiveException::badIndex,
                    "the array keeps " + std::to_string(m) + " of only " + std::to_string(n) + " records");
        for (std::uint32_t i = 0; i < m; ++i) read[i]->Serialize(ar);
        for (auto& p : items) dropped.push_back(std::move(p));
        items.clear();
        for (std::uint32_t i = 0; i < n; ++i) {
            if (i < m)
                items.push_back(std::move(read[i]));
            else
                dropped.push_back(std::move(read[i]));
        }
    }
};

}  // namespace librec
