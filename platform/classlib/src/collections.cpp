#include "rt/std_common.h"

#include "classlib/collections.h"

#include <stdexcept>

#include "classlib/archive.h"

// Each stored object takes at least its 2-byte tag.
static constexpr std::size_t kMinObjectBytes = 2;

const CRuntimeClass CObArray::classCObArray = {"CObArray", 0xFFFFu, nullptr, &CObject::classCObject};
const CRuntimeClass* CObArray::GetRuntimeClass() const { return &classCObArray; }

int CObArray::Add(CObject* ob) {
    items_.push_back(ob);
    return GetSize() - 1;
}

void CObArray::InsertAt(int i, CObject* ob) {
    if (i < 0 || i > GetSize()) throw std::out_of_range("CObArray::InsertAt");
    items_.insert(items_.begin() + i, ob);
}

void CObArray::RemoveAt(int i, int count) {
    if (i < 0 || count < 0 || i + count > GetSize()) throw std::out_of_range("CObArray::RemoveAt");
    items_.erase(items_.begin() + i, items_.begin() + i + count);
}

void CObArray::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<std::uint32_t>(items_.size()));
        for (CObject* ob : items_) ar.WriteObject(ob);
        return;
    }
    const std::uint32_t n = ar.ReadCount(kMinObjectBytes);
    std::vector<CObject*> got;
    got.reserve(n);
    for (std::uint32_t i = 0; i < n; ++i) got.push_back(ar.ReadObject(nullptr));
    // Objects read here may be referenced again later in the file, so a
    // failure after this point leaves them to their new owner.
    items_ = std::move(got);
}

std::vector<CObject*> CObArray::ReadOwnedElements(CArchive& ar, const CRuntimeClass* required) {
    const std::uint32_t n = ar.ReadCount(kMinObjectBytes);
    std::vector<CObject*> got;
    got.reserve(n);
    try {
        for (std::uint32_t i = 0; i < n; ++i) got.push_back(ar.ReadNewObject(required));
    } catch (...) {
        for (CObject* ob : got) delete ob;
        throw;
    }
    return got;
}

struct CObListNode {
    CObListNode* next = nullptr;
    CObListNode* prev = nullptr;
    CObject* data = nullptr;
};

const CRuntimeClass CObList::classCObList = {"CObList", 0xFFFFu, nullptr, &CObject::classCObject};
const CRuntimeClass* CObList::GetRuntimeClass() const { return &classCObList; }

CObList::~CObList() { RemoveAll(); }

CObject* CObList::GetHead() const {
    if (!head_) throw std::out_of_range("CObList::GetHead of an empty list");
    return head_->data;
}

CObject* CObList::GetTail() const {
    if (!tail_) throw std::out_of_range("CObList::GetTail of an empty list");
    return tail_->data;
}

CObject*& CObList::GetNext(POSITION& pos) const {
    if (!pos) throw std::out_of_range("CObList::GetNext past the end");
    CObListNode* n = pos;
    pos = n->next;
    return n->data;
}

CObject*& CObList::GetPrev(POSITION& pos) const {
    if (!pos) throw std::out_of_range("CObList::GetPrev past the end");
    CObListNode* n = pos;
    pos = n->prev;
    return n->data;
}

CObject*& CObList::GetAt(POSITION pos) const {
    if (!pos) throw std::out_of_range("CObList::GetAt of no position");
    return pos->data;
}

POSITION CObList::AddTail(CObject* ob) {
    auto* n = new CObListNode{nullptr, tail_, ob};
    if (tail_)
        tail_->next = n;
    else
        head_ = n;
    tail_ = n;
    ++count_;
    return n;
}

POSITION CObList::AddHead(CObject* ob) {
    auto* n = new CObListNode{head_, nullptr, ob};
    if (head_)
        head_->prev = n;
    else
        tail_ = n;
    head_ = n;
    ++count_;
    return n;
}

void CObList::RemoveAt(POSITION pos) {
    if (!pos) return;
    if (pos->prev)
        pos->prev->next = pos->next;
    else
        head_ = pos->next;
    if (pos->next)
        pos->next->prev = pos->prev;
    else
        tail_ = pos->prev;
    delete pos;
    --count_;
}

void CObList::RemoveAll() {
    while (head_) RemoveAt(head_);
}

POSITION CObList::Find(const CObject* ob) const {
    for (POSITION p = head_; p; p = p->next)
        if (p->data == ob) return p;
    return nullptr;
}

POSITION CObList::FindIndex(int n) const {
    if (n < 0) return nullptr;
    POSITION p = head_;
    while (p && n-- > 0) p = p->next;
    return p;
}

void CObList::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<std::uint32_t>(count_));
        for (POSITION p = head_; p; p = p->next) ar.WriteObject(p->data);
        return;
    }
    const std::uint32_t n = ar.ReadCount(kMinObjectBytes);
    std::vector<CObject*> got;
    got.reserve(n);
    for (std::uint32_t i = 0; i < n; ++i) got.push_back(ar.ReadObject(nullptr));
    for (CObject* ob : got) AddTail(ob);
}

std::vector<CObject*> CObList::ReadOwnedElements(CArchive& ar, const CRuntimeClass* required) {
    const std::uint32_t n = ar.ReadCount(kMinObjectBytes);
    std::vector<CObject*> got;
    got.reserve(n);
    try {
        for (std::uint32_t i = 0; i < n; ++i) got.push_back(ar.ReadNewObject(required));
    } catch (...) {
        for (CObject* ob : got) delete ob;
        throw;
    }
    return got;
}

void CUIntArray::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<std::uint32_t>(v_.size()));
        for (std::uint32_t v : v_) ar << v;
        return;
    }
    const std::uint32_t n = ar.ReadCount(4);
    std::vector<std::uint32_t> got(n);
    for (auto& v : got) ar >> v;
    v_ = std::move(got);
}
