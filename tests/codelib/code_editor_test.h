// The code library window opened headless on a library document of the
// test's own: the frame with its tree and the sheet of the selected item.
#pragma once
#include "codelib_test.h"
#include "libraries/code_edit_pages.h"
#include "libraries/code_edit_tree_view.h"
#include "libraries/library_frame.h"

namespace codelibtest {

// Fixture for tests that drive the library window. A test fills `doc` through code(), calls
// open(), then selects items and sends commands as a user would. The selected item decides which
// view stands in the right pane, so right() and page() look it up anew at each call. `tree` is
// borrowed from the frame and is dead once `frame` is reset.
class Editor : public CodeLibTest {
public:
    using HTREEITEM = CCodeEditTreeView::HTREEITEM;

protected:
    void SetUp() override {
        CodeLibTest::SetUp();
        doc.OnNewDocument();
        CLibraryFrame::Settings s;
        // Hands out the address of the fixture's own slot, so what the frame stores on a resize
        // can be read back from `geometry`. Slot 0 is the width and slot 1 the height.
        s.geometry = [this](const char*, int what) { return &geometry[what]; };
        s.maximise = [this] { return maximise; };
        s.freeClientHeight = [this] { return freeHeight; };
        s.sizingBorderX = s.sizingBorderY = [] { return 4; };
        s.captionHeight = [] { return 23; };
        // The settings are shared by all frames and their functions capture this fixture, so
        // TearDown has to reset them before the fixture goes.
        CLibraryFrame::settings() = s;
    }
    void TearDown() override {
        frame.reset();
        CLibraryFrame::reset_settings();
        CodeLibTest::TearDown();
    }
    // Opens the library window on the document.
    void open() {
        frame = std::make_unique<CCodeEditFrame>();
        frame->CreateWindow("", dv::WS_VISIBLE, nullptr, 0);
        dv::CView* client = frame->AddView(MakeLibraryFrameClient(), &doc);
        client->OnInitialUpdate();
        tree = dynamic_cast<CCodeEditTreeView*>(frame->m_wndSplitter.GetPane(0, 0));
        ASSERT_NE(tree, nullptr);
    }
    dv::CTreeCtrl& t() { return tree->GetTreeCtrl(); }
    HTREEITEM root(int type) { return tree->FindRoot(type); }
    std::vector<std::string> names(HTREEITEM parent) {
        std::vector<std::string> out;
        for (HTREEITEM c : tree->Children(parent)) out.push_back(t().GetItemText(c));
        return out;
    }
    // Returns 0 when no child has exactly this text. Children(0) lists the roots, so a misspelt
    // name passed on gives the roots and not an empty list.
    HTREEITEM item(HTREEITEM parent, const std::string& text) {
        for (HTREEITEM c : tree->Children(parent))
            if (t().GetItemText(c) == text) return c;
        return 0;
    }
    dv::CView* right() { return frame->m_wndSplitter.GetPane(0, 1); }
    template <class P>
    P* page() {
        // Null when the right pane holds no property sheet or its active page is of another class,
        // so a call serves both to check which page is up and to reach it.
        auto* v = dynamic_cast<app::CPropSheetView*>(right());
        return v ? dynamic_cast<P*>(v->GetActivePage()) : nullptr;
    }
    void command(unsigned id) { frame->SendCommand(id); }
    CCodeEditData* code(int number, int type, int kind, const std::string& name, int layers = 0) {
        CCodeEditData* c = add(doc, number, type, kind, name);
        for (int i = 0; i < layers; ++i) c->m_layers.Add(new CCodeLayer(0));
        return c;
    }

    // Declared before `frame`, so the document outlives the window that shows it.
    CCodeEditDoc doc;
    std::unique_ptr<CCodeEditFrame> frame;
    CCodeEditTreeView* tree = nullptr;
    int geometry[4] = {750, 510, 5, 25};
    bool maximise = false;
    long freeHeight = 0;
};

}  // namespace codelibtest
