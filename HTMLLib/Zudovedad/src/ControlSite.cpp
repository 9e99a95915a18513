/*
 * Gives the browser control its host-side answers. A site hands out its handler through
 * QueryInterface, and the handler asks for a borderless look, leaves menus and keys to the browser
 * and declines the optional services. Sites are made by a manager object, and a single
 * process-wide pointer says which manager is in force.
 */
#include "rt/std_common.h"

#include "zudovedad/ControlSite.h"

using namespace zud;

unsigned long CCustomControlSite::XDocHostUIHandler::ShowContextMenu(unsigned long, long, long) const {
    return HOST_S_FALSE;  // the browser shows its standard menu
}
unsigned long CCustomControlSite::XDocHostUIHandler::GetHostInfo(DocHostUIInfo* info) const {
    // A null info is tolerated and still answered with success.
    if (info) {
        info->flags = DOCHOSTUIFLAG_NO3DBORDER;
        info->double_click = 0;
    }
    return HOST_S_OK;
}
unsigned long CCustomControlSite::XDocHostUIHandler::ShowUI(unsigned long) const { return HOST_S_OK; }
unsigned long CCustomControlSite::XDocHostUIHandler::HideUI() const { return HOST_S_OK; }
unsigned long CCustomControlSite::XDocHostUIHandler::UpdateUI() const { return HOST_S_OK; }
// HOST_E_NOTIMPL tells the browser that the host does not take part in this call.
unsigned long CCustomControlSite::XDocHostUIHandler::EnableModeless(bool) const { return HOST_E_NOTIMPL; }
unsigned long CCustomControlSite::XDocHostUIHandler::OnDocWindowActivate(bool) const { return HOST_E_NOTIMPL; }
unsigned long CCustomControlSite::XDocHostUIHandler::OnFrameWindowActivate(bool) const { return HOST_E_NOTIMPL; }
unsigned long CCustomControlSite::XDocHostUIHandler::ResizeBorder(long, long, long, long, bool) const {
    return HOST_E_NOTIMPL;
}
unsigned long CCustomControlSite::XDocHostUIHandler::TranslateAccelerator(unsigned, unsigned long) const {
    return HOST_S_FALSE;  // the key goes on to the browser
}
unsigned long CCustomControlSite::XDocHostUIHandler::GetOptionKeyPath(std::string*) const { return HOST_E_NOTIMPL; }
unsigned long CCustomControlSite::XDocHostUIHandler::GetDropTarget(void**) const { return HOST_E_NOTIMPL; }
unsigned long CCustomControlSite::XDocHostUIHandler::GetExternal(void** external) const {
    // Cleared although the call reports failure, so a caller that ignores the result does not use
    // a stale pointer.
    if (external) *external = nullptr;  // scripts in the pages get no external object
    return HOST_E_NOTIMPL;
}
unsigned long CCustomControlSite::XDocHostUIHandler::TranslateUrl(const std::string&, std::string* out) const {
    if (out) out->clear();
    return HOST_E_NOTIMPL;
}
unsigned long CCustomControlSite::XDocHostUIHandler::FilterDataObject(void*, void** out) const {
    if (out) *out = nullptr;
    return HOST_E_NOTIMPL;
}

void* CCustomControlSite::QueryInterface(const std::string& iid) {
    if (iid == IID_IDocHostUIHandler) {
        // The returned handler counts as a reference on the site, which the caller has to release;
        // an unknown interface adds none.
        AddRef();
        return &m_xDocHostUIHandler;
    }
    return nullptr;
}

std::unique_ptr<CCustomControlSite> CCustomOccManager::CreateSite(dv::CWnd* container) {
    return std::make_unique<CCustomControlSite>(container);
}

namespace {
CCustomOccManager*& manager() {
    // Only a pointer is kept: the manager is not owned here and must outlive its use.
    static CCustomOccManager* m = nullptr;
    return m;
}
}  // namespace

// Installs a manager, or none with null, and returns the previous one so that it can be restored.
CCustomOccManager* EnableControlContainer(CCustomOccManager* m) {
    CCustomOccManager* prev = manager();
    manager() = m;
    return prev;
}

CCustomOccManager* ControlContainer() { return manager(); }
