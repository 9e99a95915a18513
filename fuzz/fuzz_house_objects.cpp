// The house object list of the main program's house document (the count,
// then each component as an object record of the archive).  Properties: a
// list that does not load leaves the list as it was; one that loads stores,
// loads again and stores the same bytes.
#include <memory>

#include "classlib/archive.h"
#include "common.h"
#include "model/house_object.h"
#include "model/house_object_list.h"

namespace {

std::vector<std::uint8_t> stored(CHouseObjectList& l) {
    CArchive out;
    l.Serialize(out);
    return out.GetBuffer();
}

void previous_list(CHouseObjectList& list) {
    list.Add(new CHouseObject(1, 0, "house", kTypeHouse));
    list.Add(new CHouseObject(2, 1, "Mur sud", kTypeWall));
    list.Add(new CHouseObject(3, 2, "Fenêtre", kTypeWindow));
}

}  // namespace

// With FUZZ_WRITE_SEED set, the stored list of three components is written
// to that file (the seed of the corpus) and the program ends.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (const char* seed = std::getenv("FUZZ_WRITE_SEED")) {
        CHouseObjectList list;
        previous_list(list);
        const auto b = stored(list);
        fuzz::write_bytes(seed, b.data(), b.size());
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CHouseObjectList list;
    previous_list(list);
    const auto before = stored(list);
    try {
        CArchive in(std::vector<std::uint8_t>(data, data + size));
        list.Serialize(in);
    } catch (const CArchiveException&) {
        FUZZ_CHECK(stored(list) == before);
        return 0;
    }
    const auto once = stored(list);
    CHouseObjectList back;
    CArchive in(once);
    back.Serialize(in);
    FUZZ_CHECK(stored(back) == once);
    return 0;
}
