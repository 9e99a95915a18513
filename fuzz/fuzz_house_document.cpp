// The house file ".hse" of the main program's house document, every version
// of it.  Properties: a file that does not load leaves the document empty;
// one that loads stores in the current layout, loads again and stores the
// same bytes.
#include <memory>

#include "common.h"
#include "doc/doc_env.h"
#include "doc/house_doc.h"

namespace {

std::vector<std::uint8_t> sample(float version) {
    CHouseDoc doc;
    NewHouseOptions o;
    o.windows = 3;
    doc.BuildNewHouse(o);
    doc.m_upgradeData.SetUpgradeSelected(2, 1);
    return version == CHouseDoc::kFileVersion ? doc.StoreBytes() : doc.StoreBytesAs(version);
}

}  // namespace

// With FUZZ_WRITE_SEED set, a new house is written to that file in the
// current layout and to the file with ".v1", ".v906" and ".v956" added in
// those earlier layouts (the seeds of the corpus), and the program ends.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static fuzz::Quiet quiet;
    host::set_handler(&quiet);
    if (const char* seed = std::getenv("FUZZ_WRITE_SEED")) {
        const std::pair<const char*, float> layouts[] = {
            {"", CHouseDoc::kFileVersion}, {".v1", 1.0f}, {".v906", 9.06f}, {".v956", 9.56f}};
        for (const auto& [suffix, version] : layouts) {
            const auto b = sample(version);
            fuzz::write_bytes(std::string(seed) + suffix, b.data(), b.size());
        }
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CHouseDoc doc;
    if (!doc.LoadBytes(std::vector<std::uint8_t>(data, data + size))) {
        FUZZ_CHECK(doc.m_objectList.GetSize() == 0);
        return 0;
    }
    std::vector<std::uint8_t> once;
    try {
        once = doc.StoreBytes();
    } catch (const CArchiveException&) {
        return 0;  // a text the file's code page cannot hold is refused on saving
    }
    CHouseDoc back;
    FUZZ_CHECK(back.LoadBytes(once));
    FUZZ_CHECK(back.StoreBytes() == once);
    return 0;
}
