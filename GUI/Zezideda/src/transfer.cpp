/*
 * Runs the three exports through one helper, which opens the library in a document of its own, has
 * it select and copy one record, and closes it again. A null holder steers the helper to the
 * core's blocks. Message texts come from string files under the home folder or from the core, with
 * a numbered placeholder when none is found.
 */
#include "rt/std_common.h"

#include "zezideda/transfer.h"

#include <memory>
#include <string>

#include "classlib/string_resources.h"
#include "qor/blocks/device.h"
#include "qor/blocks/filnam.h"
#include "qor/services.h"
#include "rt/host.h"
#include "rt/paths.h"
#include "zezideda/DFTLIBForAccess.h"

namespace zezideda {
namespace {

// The library's own string table: the English text of number n and its
// French text (number n + 2000 of the library's table), taken from the
// main program's string resources in the program folder.
class ModuleStrings {
public:
    ModuleStrings() {
        std::string home = qor::FILNAM.HOMEDIR.trimmed();
        if (home.empty()) home = qor::FILNAM.HFILES(7).trimmed();
        en_.LoadFile(rt::resolve_path(home + "\\resources\\ruvovar.en.txt"));
        fr_.LoadFile(rt::resolve_path(home + "\\resources\\ruvovar.fr.txt"));
    }
    CString Get(unsigned id, bool french) const { return french ? fr_.Get(id) : en_.Get(id); }

private:
    CStringResources en_, fr_;
};

}  // namespace

CString LibraryString(unsigned id) {
    const bool french = qor::DEVICE.IODFLT(6) != 0;
    // Both files are read anew on each call, so a changed home folder takes effect at once.
    const ModuleStrings strings;
    CString text = strings.Get(id, french);
    if (text.IsEmpty()) text = strings.Get(id, !french);
    // Reached when neither language has the text: number 116 gives "String 2116" in French and
    // "String 116" in English.
    if (text.IsEmpty()) text = "String " + std::to_string(french ? id + kLanguageOffset : id);
    return text;
}

CString CoreText(int number) {
    std::string buffer(1024, ' ');
    rt::int32 count = 0;
    qor::FORSTR(1, number, count, rt::TextRef(buffer.data(), buffer.size()));
    // The text ends at the first NUL, or without one at the buffer's end; the blank padding is
    // trimmed afterwards.
    const auto end = buffer.find('\0');
    CString text(buffer.substr(0, end == std::string::npos ? buffer.size() : end));
    text.TrimRight();
    if (count <= 0 || text.IsEmpty()) text = "Core text " + std::to_string(number);
    return text;
}

}  // namespace zezideda

namespace {

int transfer(const CString& path, const CString& key, int number, CStructureDefaultRecord* holder) {
    if (path.IsEmpty()) {
        host::message_box(zezideda::LibraryString(116), "Ruvovar");
        return 0;
    }
    // Transfer mode selects the library's own wording for the conversion question. A conversion
    // accepted there stays in memory, since closing does not save.
    auto doc = std::make_unique<CDFTLIBForAccess>(1);
    int result = 0;
    if (doc->OnOpenDocument(path)) {
        const bool ok = holder ? doc->CopyToHolder(key, number, holder) : doc->TransferToCore(key, number);
        result = ok ? 1 : 0;
    }
    doc->OnCloseDocument();
    return result;
}

}  // namespace

int TransferLibraryRCDtoCMN(CString path, CString& key, int number) { return transfer(path, key, number, nullptr); }

int TransferLibraryRCDtoAHolder(CString path, CString& key, int number, CStructureDefaultRecord* holder) {
    // Must precede the helper, which would take null as a request to fill LIBREC1/LIBREC2.
    if (holder == nullptr) return 0;
    return transfer(path, key, number, holder);
}

void ForFortranTransferLibraryRCDtoCMN(const char* path, const char* key, const int* number, int* status) {
    // Set before any work, so each failure leaves -1. A null status is allowed, and the copy still
    // takes place.
    if (status) *status = -1;
    const CString p(path ? path : "");
    const CString k(key ? key : "");
    const int n = number ? *number : 0;
    if (transfer(p, k, n, nullptr) == 1 && status) *status = 0;
}
