// The set-up the desktop tests share: the program's resources and texts
// loaded as the desktop loads them, and the program's parts joined as at
// start-up, put back when the case ends.
#pragma once
#include <gtest/gtest.h>
#include <QApplication>

#include <string>

#include "app/child_frame.h"
#include "controls/doc_manager.h"
#include "app/program_parts.h"
#include "bridge/core_bridge.h"
#include "doc/doc_env.h"
#include "docview/resources.h"
#include "docview/windows.h"
#include "records/library_doc.h"
#include "qthost/qthost.h"

namespace qt_test {

// Which of the program's further string tables a case needs.
enum class Strings { None, Document, Library };

// The templates, texts and lists of the bundled data folder in English, the
// strings of `strings`, no window with the focus and the dialog units of
// the application's font.  Called through ASSERT_NO_FATAL_FAILURE.
inline void LoadDesktopResources(Strings strings = Strings::None) {
    dv::reset_resources();
    std::string err;
    ASSERT_TRUE(dv::load_program_resources(RUVOVAR_DATA "/resources", &err)) << err;
    if (strings == Strings::Document) ASSERT_TRUE(LoadDocStrings(RUVOVAR_DATA, false, &err)) << err;
    if (strings == Strings::Library) ASSERT_TRUE(LoadLibraryStrings(RUVOVAR_DATA, false, &err)) << err;
    dv::set_language(dv::English);
    dv::CWnd::ResetFocus();
    qthost::init_units(QApplication::font());
}

// The program's parts joined as the desktop joins them at start-up, with
// the core's calls of the bridge as they are by default; the steps, the
// document types and the resources put back at the end.
class ProgramParts {
public:
    ProgramParts() {
        app::reset_document_types();
        app::install_program_parts();
        reset_bridge_core_calls();
    }
    ~ProgramParts() {
        app::reset_house_window_steps();
        reset_bridge_core_calls();
        reset_doc_steps();
        app::reset_document_types();
        dv::reset_resources();
    }
    ProgramParts(const ProgramParts&) = delete;
    ProgramParts& operator=(const ProgramParts&) = delete;
};

}  // namespace qt_test
