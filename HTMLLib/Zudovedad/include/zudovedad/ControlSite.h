// The control container and the browser control's site.  The program
// installs one CCustomOccManager at start-up (EnableControlContainer); from
// then on every browser control a report view creates is given a
// CCustomControlSite, whose host-UI handler tells the browser how to present
// itself: no 3-D border, its own context menu and keys, no menus or
// toolbars of its own, and no external object for the pages' scripts.
#pragma once
#include <memory>
#include <string>

namespace dv {
class CWnd;
}

namespace zud {

// Results of the host-UI questions, numbered as the platform numbers them.
enum HostResult : unsigned long {
    HOST_S_OK = 0,
    HOST_S_FALSE = 1,
    HOST_E_NOTIMPL = 0x80004001,
};

// Host flag: the browser draws no 3-D border.
constexpr unsigned long DOCHOSTUIFLAG_NO3DBORDER = 4;

struct DocHostUIInfo {
    unsigned long flags = 0;
    unsigned long double_click = 0;  // 0: the browser's default action
};

// Identifier of the host-UI handler interface.
inline constexpr const char* IID_IDocHostUIHandler = "{BD3F23C0-D43E-11CF-893B-00AA00BDCE1A}";

}  // namespace zud

class CCustomControlSite {
public:
    explicit CCustomControlSite(dv::CWnd* container) : m_pContainer(container) {}
    virtual ~CCustomControlSite() = default;

    // The host-UI handler: its answers are fixed (see the .cpp).
    class XDocHostUIHandler {
    public:
        explicit XDocHostUIHandler(CCustomControlSite& site) : site_(site) {}
        unsigned long AddRef() { return site_.AddRef(); }
        unsigned long Release() { return site_.Release(); }
        void* QueryInterface(const std::string& iid) { return site_.QueryInterface(iid); }
        unsigned long ShowContextMenu(unsigned long id, long x, long y) const;
        unsigned long GetHostInfo(zud::DocHostUIInfo* info) const;
        unsigned long ShowUI(unsigned long id) const;
        unsigned long HideUI() const;
        unsigned long UpdateUI() const;
        unsigned long EnableModeless(bool enable) const;
        unsigned long OnDocWindowActivate(bool activate) const;
        unsigned long OnFrameWindowActivate(bool activate) const;
        unsigned long ResizeBorder(long left, long top, long right, long bottom, bool frame) const;
        unsigned long TranslateAccelerator(unsigned message, unsigned long command) const;
        unsigned long GetOptionKeyPath(std::string* key) const;
        unsigned long GetDropTarget(void** target) const;
        unsigned long GetExternal(void** external) const;
        unsigned long TranslateUrl(const std::string& url, std::string* out) const;
        unsigned long FilterDataObject(void* object, void** out) const;

    private:
        CCustomControlSite& site_;
    };

    // The interface map: the host-UI handler's identifier gives the handler;
    // any other identifier is not answered here (null).
    void* QueryInterface(const std::string& iid);
    unsigned long AddRef() { return ++m_RefCount; }
    unsigned long Release() { return m_RefCount > 0 ? --m_RefCount : 0; }
    XDocHostUIHandler& HostUIHandler() { return m_xDocHostUIHandler; }
    dv::CWnd* Container() const { return m_pContainer; }

private:
    dv::CWnd* m_pContainer;
    unsigned long m_RefCount = 1;
    XDocHostUIHandler m_xDocHostUIHandler{*this};
};

class CCustomOccManager {
public:
    CCustomOccManager() = default;
    CCustomOccManager(const CCustomOccManager&) = default;
    CCustomOccManager& operator=(const CCustomOccManager&) = default;
    virtual ~CCustomOccManager() = default;
    // A new site for a control of that container; the caller owns it.
    virtual std::unique_ptr<CCustomControlSite> CreateSite(dv::CWnd* container);
};

// Installs the process's control-container manager (null: none); returns
// the previous one.  The program keeps the manager alive while installed.
CCustomOccManager* EnableControlContainer(CCustomOccManager* manager);
CCustomOccManager* ControlContainer();
