// The code library joined to the program: its document type and the code
// services behind the editor bases.
#include "rt/std_common.h"

#include <memory>

#include "controls/doc_manager.h"
#include "controls/services.h"
#include "records/code_doc.h"
#include "libraries/code_selector.h"
#include "libraries/code_services.h"
#include "libraries/library_frame.h"

namespace codelib {
namespace {

// The editor bases' services with the code library's answers; the rest
// goes to the services that were in force.
class CodeLibraryServices : public app::AppServices {
public:
    app::AppServices* m_prev = nullptr;
    app::AppServices& base() const {
        static app::AppServices defaults;
        return m_prev ? *m_prev : defaults;
    }
    int DocumentUnits() const override { return base().DocumentUnits(); }
    std::string ProgramFolder() const override { return base().ProgramFolder(); }
    std::string UserDataFolder() const override { return base().UserDataFolder(); }
    std::vector<std::string> GetFavouriteCodes(int codeType) const override {
        std::vector<std::string> out;
        for (const CString& s : codelib::GetFavouriteCodes(codeType)) out.push_back(s);
        return out;
    }
    std::vector<std::string> GetLibraryCodes(int codeType) const override {
        std::vector<std::string> out;
        for (const CString& s : codelib::GetLibraryCodes(codeType)) out.push_back(s);
        return out;
    }
    std::string GetFavouriteCodeName(const std::string& key, int codeType) const override {
        const std::string s = codelib::GetFavouriteCodeName(codeType, key);
        return s.empty() ? base().GetFavouriteCodeName(key, codeType) : s;
    }
    bool ChooseCode(app::CodeSelection& sel) override { return RunCodeSelector(sel); }
    void* GetSelectedData() const override { return base().GetSelectedData(); }
    void* GetSelectedParentData() const override { return base().GetSelectedParentData(); }
    int GetSelectedObjectKey() const override { return base().GetSelectedObjectKey(); }
    void AfterEditorEscape(dv::CWnd* page) override { base().AfterEditorEscape(page); }
};

}  // namespace

bool RunCodeSelector(app::CodeSelection& sel) {
    CCodeSelector dlg(nullptr);
    dlg.SetObjectType(sel.code_type);
    // A code given opens the selector on it, in either mode; only an edit
    // gives the item's name and favourite reference.
    dlg.m_strCode = sel.name;
    if (sel.edit) {
        dlg.m_strName = sel.text;
        dlg.m_strFavouriteRef = sel.favourite_ref;
    }
    if (dlg.DoModal() != dv::IDOK) return false;
    sel.unchanged = dlg.Unchanged();
    sel.name = dlg.m_strCode;
    sel.text = dlg.m_strName;
    sel.favourite_ref = dlg.m_strFavouriteRef;
    return true;
}

void RegisterCodeLibraryCommands(dv::CCmdTarget& application) {
    application.OnCommandHandler(ID_CREATE_CODELIB_FROM_HOUSE, [] { OnCreateCodeLibraryFromHouse(); });
}

void install_code_library_parts() {
    app::set_document_type(254, {[] { return std::make_unique<CCodeEditDoc>(); }, MakeCodeEditFrame,
                                 MakeLibraryFrameClient});
    static CodeLibraryServices services;
    static bool installed = false;
    if (!installed) {
        installed = true;
        services.m_prev = app::set_services(&services);
    }
}

}  // namespace codelib
