/*
 * Checks how an application, its frames, documents and views work together, then the host's
 * filters, file dialog and desktop opener. Commands and update queries go from the active view
 * through its document and frames to the application, while document changes go out to the views
 * as hints. Where the program would ask the user, the answer is pushed on a host queue before the
 * action that asks, so the pushes must match the order of the questions. The splitter tests follow
 * views as panes are filled and refilled.
 */
#include "test_common.h"

#include <gtest/gtest.h>

#include "docview/app.h"
#include "docview/host.h"
#include "docview/resources.h"

namespace {

using namespace dv;

class Doc : public CDocument {
public:
    int saves = 0;
    bool refuse_open = false;
    // The flag is tested first, so a refused open does not reach the base class.
    bool OnOpenDocument(const std::string& path) override { return !refuse_open && CDocument::OnOpenDocument(path); }
    bool OnSaveDocument(const std::string& path) override {
        // Counted before the base class runs, so this is the number of save attempts, whatever
        // their result.
        ++saves;
        return CDocument::OnSaveDocument(path);
    }
};

class View : public CView {
public:
    std::vector<long> hints;
    // Records the hints in order of arrival; the tests compare the whole list, so an extra or
    // missing update shows.
    void OnUpdate(CView*, long hint, void*) override { hints.push_back(hint); }
};

struct Framework : ::testing::Test {
    ScopedHost host;
    void SetUp() override {
        reset_resources();
        ResourceSet s;
        // The %s takes the document's title here and the path in the message about a failed open.
        s.strings[IDP_ASK_TO_SAVE] = "Save changes to %s?";
        s.strings[IDS_UNTITLED] = "Untitled";
        s.strings[IDP_FAILED_TO_OPEN_DOC] = "Cannot open %s.";
        register_resources(English, s);
    }
    void TearDown() override { reset_resources(); }
};

TEST_F(Framework, CommandsRouteViewDocumentChildMainApplication) {
    Doc doc;  // outlives the frames and their views
    CWinApp app;
    CMDIFrameWnd main;
    main.CreateWindow("main", WS_VISIBLE, nullptr, 0);
    app.m_pMainWnd = &main;
    auto* child = main.AddChild(std::make_unique<CMDIChildWnd>());
    // AddView hands back the view it was given, so the cast to View holds; the frame owns it from
    // here on.
    View* view = static_cast<View*>(child->AddView(std::make_unique<View>(), &doc));
    std::string ran;
    // Command 1 is handled by all five: the view's runs; 2 from the
    // document on; 3 from the child frame; 4 main frame; 5 application.
    for (unsigned id = 1; id <= 5; ++id) app.OnCommandHandler(id, [&ran] { ran += "A"; });
    for (unsigned id = 1; id <= 4; ++id) main.OnCommandHandler(id, [&ran] { ran += "M"; });
    for (unsigned id = 1; id <= 3; ++id) child->OnCommandHandler(id, [&ran] { ran += "C"; });
    for (unsigned id = 1; id <= 2; ++id) doc.OnCommandHandler(id, [&ran] { ran += "D"; });
    view->OnCommandHandler(1, [&ran] { ran += "V"; });
    // Command 6 has no handler and adds no letter, so six commands give five letters. A command
    // handled in several places must also stop at the first, or more letters would appear.
    for (unsigned id = 1; id <= 6; ++id) main.SendCommand(id);
    EXPECT_EQ(ran, "VDCMA");
    // Update handlers: enabled, checked and text; a command with a handler
    // but no update handler is enabled; one that no one handles disabled.
    doc.OnUpdateHandler(2, [](CCmdUI& ui) {
        ui.Enable(false);
        ui.SetCheck(1);
        ui.SetText("Two");
    });
    // The query starts at the main frame but has to reach the document's update handler, by the
    // same path as the command.
    CCmdUI two = main.QueryCommand(2);
    EXPECT_FALSE(two.enabled);
    EXPECT_TRUE(two.checked);
    EXPECT_EQ(two.text.value_or(""), "Two");
    EXPECT_TRUE(main.QueryCommand(5).enabled);
    EXPECT_FALSE(main.QueryCommand(6).enabled);
    // With no active child, the main frame and the application answer.
    main.MDIActivate(nullptr);
    // Command 1 still has handlers in the view, document and child frame, but with no active child
    // the main frame's is the first one found.
    ran.clear();
    main.SendCommand(1);
    EXPECT_EQ(ran, "M");
}

TEST_F(Framework, EveryViewButTheSenderGetsEveryHint) {
    Doc doc;
    View a, b, c;
    a.SetDocument(&doc);
    b.SetDocument(&doc);
    c.SetDocument(&doc);
    doc.UpdateAllViews(nullptr, 8);
    // b is the sender of hint 3 and is left out; with nullptr as sender, hint 8 went to all three.
    doc.UpdateAllViews(&b, 3);
    EXPECT_EQ(a.hints, (std::vector<long>{8, 3}));
    EXPECT_EQ(b.hints, (std::vector<long>{8}));
    EXPECT_EQ(c.hints, (std::vector<long>{8, 3}));
    c.SetDocument(nullptr);
    EXPECT_EQ(doc.GetViews().size(), 2u);
}

TEST_F(Framework, DocumentManagerNewOpenSaveAndSaveIfModified) {
    CWinApp app;
    CMDIFrameWnd main;
    main.CreateWindow("main", WS_VISIBLE, nullptr, 0);
    CDocManager* dm = app.GetDocManager();
    dm->m_pMainFrame = &main;
    // The template's factory captures this by reference, so setting it later makes the next
    // document refuse while those already open are untouched.
    bool refuse = false;
    app.AddDocTemplate(std::make_unique<CDocTemplate>(
        129,
        [&refuse] {
            auto d = std::make_unique<Doc>();
            d->refuse_open = refuse;
            return d;
        },
        nullptr, [] { return std::make_unique<View>(); }, "\nHouse\nHouse\nHouse files (*.hse)\n.hse\n"));
    // The filter is built from the document string: its fourth field is the label and its fifth,
    // .hse, becomes the pattern *.hse.
    EXPECT_EQ(dm->OpenFilter(), "House files (*.hse)|*.hse||");

    CDocument* d1 = dm->OnFileNew();
    ASSERT_TRUE(d1);
    EXPECT_EQ(d1->GetTitle(), "House1");
    ASSERT_EQ(main.GetChildFrames().size(), 1u);
    EXPECT_EQ(main.GetActiveDocument(), d1);

    host.h.file_answers.push_back({"/tmp/a.hse"});
    CDocument* d2 = dm->OnFileOpen();
    ASSERT_TRUE(d2);
    EXPECT_EQ(d2->GetTitle(), "a.hse");
    EXPECT_EQ(host.h.file_requests.back().filter, "House files (*.hse)|*.hse||");
    // A path that is already open gives back its document instead of making a second one.
    EXPECT_EQ(dm->OpenDocumentFile("/tmp/a.hse"), d2);  // already open

    // Closing a modified document asks; Cancel keeps it.
    d2->SetModifiedFlag();
    host.boxes.h.answers.push_back(::host::IDCANCEL);
    // The document opened last has the active frame, so this closes a.hse and not House1.
    main.MDIGetActive()->OnClose();
    EXPECT_EQ(main.GetChildFrames().size(), 2u);
    EXPECT_EQ(host.boxes.h.shown.back().text, "Save changes to a.hse?");
    // Yes saves under its name, then the frame and (auto-delete) the
    // document go.
    host.boxes.h.answers.push_back(::host::IDYES);
    main.MDIGetActive()->OnClose();
    EXPECT_EQ(main.GetChildFrames().size(), 1u);
    // The document left is House1, which the next steps go on using.
    EXPECT_EQ(app.GetDocManager()->GetTemplates()[0]->GetDocuments().size(), 1u);

    // A new, modified document saved with Yes asks for a name first.
    d1->SetModifiedFlag();
    Doc* first = static_cast<Doc*>(d1);
    host.boxes.h.answers.push_back(::host::IDYES);
    host.h.file_answers.push_back({"/tmp/b.hse"});
    // The document has no path yet, so Yes leads to a file request, and the name answered there
    // becomes its path.
    EXPECT_TRUE(d1->SaveModified());
    EXPECT_EQ(first->saves, 1);
    EXPECT_EQ(d1->GetPathName(), "/tmp/b.hse");
    EXPECT_FALSE(d1->IsModified());
    EXPECT_FALSE(host.h.file_requests.back().open);
    // No drops the changes without saving.
    d1->SetModifiedFlag();
    host.boxes.h.answers.push_back(::host::IDNO);
    // True means the caller may go on, not that something was saved: the count of saves stays at
    // 1.
    EXPECT_TRUE(d1->SaveModified());
    EXPECT_EQ(first->saves, 1);

    // A document that refuses to open leaves nothing behind.
    refuse = true;
    // Both counts are taken before the failed open and compared after it, so a leftover document
    // or frame would show.
    std::size_t docs = dm->GetTemplates()[0]->GetDocuments().size();
    std::size_t frames = main.GetChildFrames().size();
    EXPECT_EQ(dm->OpenDocumentFile("/tmp/bad.hse"), nullptr);
    EXPECT_EQ(dm->GetTemplates()[0]->GetDocuments().size(), docs);
    EXPECT_EQ(main.GetChildFrames().size(), frames);
    EXPECT_EQ(host.boxes.h.shown.back().text, "Cannot open /tmp/bad.hse.");
    // Exit closes everything once the modified documents are answered.
    d1->SetModifiedFlag();
    host.boxes.h.answers.push_back(::host::IDCANCEL);
    // Cancel stops the exit before a frame is closed. The document stays modified, so the second
    // try asks again and needs its own answer.
    EXPECT_FALSE(app.OnAppExit());
    EXPECT_EQ(main.GetChildFrames().size(), frames);
    host.boxes.h.answers.push_back(::host::IDNO);
    EXPECT_TRUE(app.OnAppExit());
    EXPECT_TRUE(main.GetChildFrames().empty());
}

// A view builds its children (a sheet's pages) while it is created: they
// find the document from the start, whether the pane is made or replaced.
TEST_F(Framework, APanesViewHasItsDocumentWhileItIsCreated) {
    struct Seeing : CView {
        CDocument* seen = nullptr;
        int updates = 0;
        bool Create(const char* c, const char* n, unsigned long st, const CRect& r, CWnd* p, unsigned id,
                    void* ctx) override {
            // Noted before the base class creates the window; a document attached after creation
            // would leave this null.
            seen = GetDocument();
            return CView::Create(c, n, st, r, p, id, ctx);
        }
        void OnInitialUpdate() override { ++updates; }
    };
    Doc doc;
    CFrameWnd frame;
    frame.CreateWindow("f", WS_VISIBLE, nullptr, 0);
    CSplitterWnd s;
    ASSERT_TRUE(s.CreateStatic(&frame, 1, 2));
    auto first = std::make_unique<Seeing>();
    // The plain pointer is taken first, because the move empties the unique_ptr.
    Seeing* v = first.get();
    ASSERT_TRUE(s.CreateView(0, 0, std::move(first), {}, &doc));
    EXPECT_EQ(v->seen, &doc);
    EXPECT_EQ(v->updates, 1);
    auto second = std::make_unique<Seeing>();
    Seeing* w = second.get();
    ASSERT_TRUE(s.ReplaceView(0, 0, std::move(second), &doc));
    EXPECT_EQ(w->seen, &doc);
    // One view and not two: the replaced view has left the document.
    EXPECT_EQ(doc.GetViews().size(), 1u);
    // A view refused by its window leaves the document as it was.
    struct Refusing : CView {
        bool Create(const char*, const char*, unsigned long, const CRect&, CWnd*, unsigned, void*) override {
            return false;
        }
    };
    // The pane is free, so the failure comes from the view's own Create, and the view must not
    // stay in the document's list.
    EXPECT_FALSE(s.CreateView(0, 1, std::make_unique<Refusing>(), {}, &doc));
    EXPECT_EQ(doc.GetViews().size(), 1u);
}

TEST_F(Framework, SplitterReplacesAPanesViewAndKeepsSizes) {
    Doc doc;
    CFrameWnd frame;
    frame.CreateWindow("f", WS_VISIBLE, nullptr, 0);
    CSplitterWnd s;
    ASSERT_TRUE(s.CreateStatic(&frame, 2, 2));
    s.MoveWindow(CRect(0, 0, 800, 600));
    // The size asked for here sets column 0 to 250 wide and row 0 to 400 high. Pane 0, 1 gives no
    // size and gets the rest of the width, from 250 to 800.
    ASSERT_TRUE(s.CreateView(0, 0, std::make_unique<View>(), {250, 400}, &doc));
    ASSERT_TRUE(s.CreateView(0, 1, std::make_unique<View>(), {}, &doc));
    EXPECT_FALSE(s.CreateView(0, 1, std::make_unique<View>(), {}, &doc));  // taken
    // The rows are 0 and 1, so row 2 is out of range.
    EXPECT_FALSE(s.CreateView(2, 0, std::make_unique<View>(), {}, &doc));
    EXPECT_EQ(s.GetPane(0, 1)->GetRect(), CRect(250, 0, 800, 400));
    View* old = static_cast<View*>(s.GetPane(0, 1));
    (void)old;
    ASSERT_TRUE(s.ReplaceView(0, 1, std::make_unique<View>(), &doc));
    EXPECT_EQ(doc.GetViews().size(), 2u);  // the old view left the document
    long cur, min;
    // Sets the height to 300 and the minimum to 50; after RecalcLayout the pane ends at 300
    // instead of 400.
    s.SetRowInfo(0, 300, 50);
    s.GetRowInfo(0, cur, min);
    EXPECT_EQ(cur, 300);
    EXPECT_EQ(min, 50);
    s.RecalcLayout();
    EXPECT_EQ(s.GetPane(0, 1)->GetRect(), CRect(250, 0, 800, 300));
    s.SetActivePane(0, 1);
    EXPECT_EQ(frame.GetActiveView(), s.GetPane(0, 1));
    EXPECT_EQ(CWnd::GetFocus(), s.GetPane(0, 1));
    // The focus is kept outside the frame and points at a pane that goes away with this test, and
    // this fixture's TearDown does not clear it.
    CWnd::ResetFocus();
}

TEST(Host, FiltersAndTheDesktopOpener) {
    auto f = parse_filter("House files (*.hse)|*.hse|All files|*.hse; *.txt||");
    // A filter is pairs of label and patterns; the closing bars add no third, empty entry.
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[1].patterns, (std::vector<std::string>{"*.hse", "*.txt"}));
    // Letter case is ignored, but the pattern has to cover the whole name, and *.* takes even a
    // name without a dot.
    EXPECT_TRUE(match_pattern("A.HSE", "*.hse"));
    EXPECT_FALSE(match_pattern("a.hse.txt", "*.hse"));
    EXPECT_TRUE(match_pattern("x", "*.*"));
    // The target is one argument of the opener: no shell sees it.
    EXPECT_EQ(desktop_open_command("a b; rm -rf ~"), (std::vector<std::string>{"xdg-open", "a b; rm -rf ~"}));
    Host plain;
    EXPECT_FALSE(plain.open_with_desktop("--help"));  // would read as an option
    EXPECT_FALSE(plain.open_with_desktop(""));
}

TEST(Host, ScriptedFileDialogHonoursTheAcceptHookAndMultipleSelection) {
    ScriptedHost h;
    h.file_answers.push_back({"a.hse", "b.hse"});
    FileDialogRequest r;
    r.multiple = false;
    EXPECT_EQ(h.file_dialog(r), (std::vector<std::string>{"a.hse"}));
    h.file_answers.push_back({"a.hse", "b.hse"});
    r.multiple = true;
    // One refused name empties the whole answer: a.hse passes the hook but is not returned without
    // b.hse.
    r.accept = [](const std::string& n) { return n != "b.hse"; };
    EXPECT_TRUE(h.file_dialog(r).empty());
}

}  // namespace
