// The code library window through the desktop host, offscreen: the frame's
// tree and pages drawn by Qt, a user wall code of two layers built with
// input given to the Qt widgets, saved, closed and opened again; new codes
// of each choice of the new-code dialog, with their layers.
#include "qt_test_common.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>
#include <memory>
#include <unistd.h>

#include "controls/small_windows.h"
#include "docview/host.h"
#include "docview/resources.h"
#include "records/code_doc.h"
#include "libraries/code_edit_pages.h"
#include "libraries/code_edit_tree_view.h"
#include "libraries/code_selector.h"
#include "records/library_doc.h"
#include "libraries/library_frame.h"
#include "qthost/qthost.h"
#include "qt_fixture.h"

namespace {

namespace fs = std::filesystem;

// The Qt line edit of a control of any window inside the widget.
QLineEdit* edit_of(QObject* o, unsigned id) {
    if (auto* w = dynamic_cast<qthost::WindowWidget*>(o))
        if (auto* e = qobject_cast<QLineEdit*>(w->widgetFor(id)); e && e->isVisible()) return e;
    for (QObject* c : o->children())
        if (QLineEdit* e = edit_of(c, id)) return e;
    return nullptr;
}

QTreeWidgetItem* find_item(QTreeWidget* tw, const QString& text) {
    const auto items = tw->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return items.isEmpty() ? nullptr : items.front();
}

// The code library window on a document and Qt's widget of it.
struct LibraryWindow {
    CCodeEditFrame frame;
    std::unique_ptr<qthost::WindowWidget> w;
    QTreeWidget* tw = nullptr;
    // The window opened on `doc` and shown by Qt; the tree's branch of code
    // type `branch` (0: none) opened before, so Qt shows its codes.
    void show(CCodeEditDoc& doc, int branch) {
        frame.CreateWindow("Code library", dv::WS_VISIBLE, nullptr, 0);
        frame.AddView(MakeLibraryFrameClient(), &doc)->OnInitialUpdate();
        auto* tree = dynamic_cast<CCodeEditTreeView*>(frame.m_wndSplitter.GetPane(0, 0));
        ASSERT_TRUE(tree);
        if (branch != 0) tree->GetTreeCtrl().Expand(tree->FindRoot(branch), true);
        w = std::make_unique<qthost::WindowWidget>(&frame);
        w->show();
        QApplication::processEvents();
        tw = w->findChild<QTreeWidget*>();
        ASSERT_TRUE(tw);
    }
};

// The desktop's resources and host, and a copy of the bundled code library
// in a folder of the test's own.
class DesktopCodeLibrary : public ::testing::Test {
protected:
    dv::ScopedHost host;
    fs::path dir, lib;
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(qt_test::LoadDesktopResources(qt_test::Strings::Library));
        set_code_library_unit_source([] { return 0; });
        dir = fs::temp_directory_path() / ("ruvovar_qt_codelib_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        lib = dir / "codeLib.cod";
        fs::copy_file(RUVOVAR_DATA "/StdLibs/codeLib.cod", lib, fs::copy_options::overwrite_existing);
    }
    void TearDown() override {
        set_code_library_unit_source({});
        dv::reset_resources();
        std::error_code ec;
        if (!dir.empty()) fs::remove_all(dir, ec);
    }
};

TEST_F(DesktopCodeLibrary, WallCodeOfTwoLayersBuiltInQtSurvivesSaveAndReopen) {
    CCodeEditDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(lib.string()));
    const int before = doc.m_codes.GetSize();
    {
        // The walls open, so Qt shows their codes.
        LibraryWindow win;
        ASSERT_NO_FATAL_FAILURE(win.show(doc, 2));
        CCodeEditFrame& frame = win.frame;
        qthost::WindowWidget& w = *win.w;
        QTreeWidget* tw = win.tw;
        QTreeWidgetItem* walls = find_item(tw, "Walls");
        ASSERT_TRUE(walls);
        EXPECT_GE(walls->childCount(), 2);  // the bundled favourite and user wall
        tw->setCurrentItem(walls);
        QApplication::processEvents();
        host.h.modal_scripts.push_back([](dv::CDialog&) { return int(dv::IDOK); });
        frame.SendCommand(CCodeEditTreeView::ID_NEW_CODE);
        const std::string name = doc.m_codes.GetAt(before)->m_name;
        for (const char* thickness : {"12.7", "140"}) {
            qthost::refresh_all();
            QTreeWidgetItem* code = find_item(tw, QString::fromStdString(name));
            ASSERT_TRUE(code);
            tw->setCurrentItem(code);
            QApplication::processEvents();
            frame.SendCommand(std::string(thickness) == "140" ? CCodeEditTreeView::ID_ADD_LAYER1
                                                             : CCodeEditTreeView::ID_ADD_LAYER0);
            qthost::refresh_all();
            QLineEdit* e = edit_of(&w, 1037);
            ASSERT_TRUE(e) << thickness;
            e->selectAll();
            QTest::keyClicks(e, thickness);
            QApplication::processEvents();
        }
        qthost::refresh_all();
        walls = find_item(tw, "Walls");
        ASSERT_TRUE(walls);
        tw->setCurrentItem(walls);  // the page is applied
        QApplication::processEvents();
        EXPECT_TRUE(doc.IsModified());
        ASSERT_TRUE(doc.OnSaveDocument(lib.string()));
    }
    CCodeEditDoc back;
    ASSERT_TRUE(back.OnOpenDocument(lib.string()));
    ASSERT_EQ(back.m_codes.GetSize(), before + 1);
    const CCodeEditData& c = *back.m_codes.GetAt(before);
    EXPECT_EQ(c.m_codeType, 2);
    ASSERT_EQ(c.m_layers.GetSize(), 2);
    EXPECT_FLOAT_EQ(c.m_layers.GetAt(0)->m_thickness, 12.7f);
    EXPECT_EQ(c.m_layers.GetAt(1)->m_layerType, 1);
    EXPECT_FLOAT_EQ(c.m_layers.GetAt(1)->m_thickness, 140);
}

// The new-code dialog's two choices, each checked on its radio button: an
// empty code, and a code with a standard code's layers.
TEST_F(DesktopCodeLibrary, EmptyCodeHasNoLayersAndAStandardCodeGivesItsOwn) {
    // A framed wall with gypsum board and hardboard on it: a framed layer
    // and two material layers, in this order.
    const std::string standard = "1000005000";
    const std::vector<int> types{2, 0, 0};
    const int coreLayers = int(types.size());

    CCodeEditDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(lib.string()));
    const int before = doc.m_codes.GetSize();
    {
        LibraryWindow win;
        ASSERT_NO_FATAL_FAILURE(win.show(doc, 0));
        CCodeEditFrame& frame = win.frame;
        QTreeWidget* tw = win.tw;
        // Each choice of the dialog, as a user checks its radio button.
        for (unsigned radio : {1422u, 1423u}) {
            QTreeWidgetItem* walls = find_item(tw, "Walls");
            ASSERT_TRUE(walls);
            tw->setCurrentItem(walls);
            QApplication::processEvents();
            host.h.modal_scripts.push_back([radio](dv::CDialog& d) {
                auto* dlg = dynamic_cast<app::CNewCodeDlg*>(&d);
                EXPECT_TRUE(dlg) << "not the new-code dialog";
                if (!dlg) return int(dv::IDCANCEL);
                dlg->CheckRadioButton(1422, 1423, radio);
                dlg->OnOK();
                return int(dv::IDOK);
            });
            if (radio == 1423)
                host.h.modal_scripts.push_back([&standard](dv::CDialog& d) {
                    auto* sel = dynamic_cast<CCodeSelector*>(&d);
                    EXPECT_TRUE(sel) << "not the code selector";
                    if (!sel) return int(dv::IDCANCEL);
                    sel->SetDlgItemText(1144, standard);
                    sel->OnOK();
                    return int(dv::IDOK);
                });
            frame.SendCommand(CCodeEditTreeView::ID_NEW_CODE);
            EXPECT_TRUE(host.h.modal_scripts.empty()) << radio;
            qthost::refresh_all();
            QApplication::processEvents();
        }
        ASSERT_EQ(doc.m_codes.GetSize(), before + 2);
        EXPECT_EQ(doc.m_codes.GetAt(before)->m_layers.GetSize(), 0);
        const CCodeEditData& built = *doc.m_codes.GetAt(before + 1);
        ASSERT_EQ(built.m_layers.GetSize(), coreLayers);
        // Qt's tree shows one item per layer under the new code.
        QTreeWidgetItem* item = find_item(tw, QString::fromStdString(built.m_name));
        ASSERT_TRUE(item);
        EXPECT_EQ(item->childCount(), coreLayers);
        ASSERT_TRUE(doc.OnSaveDocument(lib.string()));
    }
    CCodeEditDoc back;
    ASSERT_TRUE(back.OnOpenDocument(lib.string()));
    ASSERT_EQ(back.m_codes.GetSize(), before + 2);
    EXPECT_EQ(back.m_codes.GetAt(before)->m_layers.GetSize(), 0);
    const CCodeEditData& c = *back.m_codes.GetAt(before + 1);
    ASSERT_EQ(c.m_layers.GetSize(), coreLayers);
    for (int i = 0; i < coreLayers; ++i) EXPECT_EQ(c.m_layers.GetAt(i)->m_layerType, types[i]) << i;
    EXPECT_FLOAT_EQ(c.m_layers.GetAt(1)->m_thickness, 12.7f);  // the gypsum board
}

}  // namespace
