// The file export of the current house: one comma-separated line of the
// selected variables (list 623) in the file named in HFILE1.
#include "rt/std_common.h"

#include <string>

#include "qor/blocks/all.h"
#include "qor/export.h"
#include "qor/report.h"
#include "qor/services.h"
#include "rt/fmtio.h"
#include "rt/paths.h"
#include "state.h"

namespace qor {

void FILEXP(rt::int32& status) {
    // The selection is rebuilt on every call: another export may have left
    // its own selection in the shared tables since the last one.
    status = 0;
    if (!INISTR()) {
        status = 5007;
        return;
    }
    INISEL(623);
    WINMSG(" FILEXP : # of selections" + rt::fwrite("(I5)", {MCP002.nSelect}));
    const std::string name = FILNAM.HFILE1.trimmed();
    const std::string native = rt::resolve_path(name);
    if (RAWDAT.GENDES(13) <= 0) WINMB(fill_numbered(1094, {std::string_view(name)}));
    start_row();
    EXPRTS(&CSVAL2);
    if (row_failed()) {
        status = 5007;
        return;
    }
    const std::string line = report_utf8(row_text());
    if (!rt::write_file_atomic(native, line + "\r\n")) {
        // Told as every file that cannot be written is: its name on this
        // machine and the reason.
        FILE_PROBLEM(native, 6421);
        status = 5007;
        return;
    }
    GETSTR(3024);
    WINMB(reqstr());
}

}  // namespace qor
