// The structure default library (".slb", the library editor's and the
// wizard's document).  Properties: a file that does not open leaves the
// document as it was; one that opens saves, opens again and saves to the
// same bytes.
#include "classlib/archive.h"
#include "common.h"
#include "zezideda/DFTLIBForAccess.h"

namespace {

// What the document holds, as the bytes it would store.
std::string held(CDFTLIBForAccess& doc) {
    CArchive ar;
    doc.Serialize(ar);
    const auto& b = ar.GetBuffer();
    return std::string(b.begin(), b.end()) + doc.GetPathName() + (doc.IsModified() ? "M" : "-");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FUZZ_CHECK(fuzz::boot() != 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto& f = fuzz::folders();
    const fuzz::fs::path in = f.user / "in.slb", out1 = f.user / "out1.slb", out2 = f.user / "out2.slb";
    fuzz::write_bytes(in, data, size);
    // The document holds the bundled library when the file is opened.
    static const std::string bundled = (f.program / "Dat" / "Vovad.ero").string();
    CDFTLIBForAccess doc;
    FUZZ_CHECK(doc.OnOpenDocument(bundled));
    const std::string before = held(doc);
    if (!doc.OnOpenDocument(in.string())) {
        FUZZ_CHECK(held(doc) == before);
        return 0;
    }
    if (!doc.OnSaveDocument(out1.string())) return 0;  // a newer layout is not written
    CDFTLIBForAccess back;
    FUZZ_CHECK(back.OnOpenDocument(out1.string()));
    FUZZ_CHECK(back.OnSaveDocument(out2.string()));
    FUZZ_CHECK(fuzz::read_bytes(out1) == fuzz::read_bytes(out2));
    return 0;
}
