// The library editor frames: a child window with the library's tree on the
// left and, on the right, first a blank view and then the sheet of what the
// tree selected.  The frames remember their size and place in the
// application's settings (entries "CODE", "ECON", "FUEL", "TEXTREPLIB",
// "WEATHER").  The five frames differ only in the values of their table.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "docview/windows.h"

class CLibraryFrame : public dv::CMDIChildWnd {
public:
    using ViewFactory = std::function<std::unique_ptr<dv::CView>()>;
    struct Kind {
        const char* entry;      // settings entry
        unsigned toolbar;       // toolbar resource (0 none)
        unsigned toolbarChild;  // its child id
        ViewFactory tree;       // the left-pane view
        ViewFactory units;      // command 10028's sheet (empty: not handled)
    };
    explicit CLibraryFrame(Kind kind);
    ~CLibraryFrame() override;

    // Creation structure: the frame's size and place.
    struct CreateStruct {
        long x = 0, y = 0, cx = 0, cy = 0;
    };
    // Builds the toolbar and the two panes on the document; false when the
    // splitter or a view could not be made.
    bool OnCreateClient(dv::CDocument* doc);
    // Replaces the right-hand view after applying the sheet it shows.
    bool ShowInRightPane(const ViewFactory& view);
    // Show command -1 (default) opens maximised when the setting asks.
    int ActivateFrame(int showCommand = -1);
    void PreCreateWindow(CreateStruct& cs);
    // Size type 0: restored.
    void OnSize(int sizeType, long cx, long cy) override;
    void OnClose() override;
    void OnLibraryUnits();
    bool OnCommand(unsigned id) override;
    bool IsCommandEnabled(unsigned id) const override;

    dv::CSplitterWnd m_wndSplitter;
    Kind m_kind;
    bool m_bMaximized = false;

    // What the frames need of the application: the remembered geometry of
    // an entry, the maximise-windows setting and the main frame's free
    // client height.  The defaults ask the application object.
    struct Settings {
        std::function<int*(const char* entry, int what)> geometry;  // what: 0 width, 1 height, 2 x, 3 y
        std::function<bool()> maximise;
        std::function<long()> freeClientHeight;
        std::function<int()> sizingBorderX, sizingBorderY, captionHeight;
    };
    static Settings& settings();
    static void reset_settings();
    static constexpr unsigned ID_LIBRARY_UNITS = 10028;
};

class CCodeEditFrame : public CLibraryFrame {
public:
    CCodeEditFrame();
};
class CWeatherFrame : public CLibraryFrame {
public:
    CWeatherFrame();
};
class CFuelCostFrame : public CLibraryFrame {
public:
    CFuelCostFrame();
};
class CReportTextFrame : public CLibraryFrame {
public:
    CReportTextFrame();
};
class CEconDataFrame : public CLibraryFrame {
public:
    CEconDataFrame();
};

// The template's view of a library document: it asks its frame to build
// the panes on the document when it is first updated, and stays hidden.
class CLibraryFrameClient : public dv::CView {
public:
    void OnInitialUpdate() override;
};

// The code library document type: its frame and view factories, for the
// application's document types.
std::unique_ptr<dv::CMDIChildWnd> MakeCodeEditFrame();
std::unique_ptr<dv::CView> MakeLibraryFrameClient();
