// Report windows and printing through the desktop host, offscreen: the
// full house report of the reference house opened from its house window
// shows its tables and charts in the report view and prints through the
// print dialog; the text report's print preview shows its pages; the page
// setup dialog changes the margins of the next print.
#include "qt_test_common.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QDialogButtonBox>
#include <QPageSetupDialog>
#include <QPushButton>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <filesystem>
#include <optional>
#include <fstream>
#include <set>
#include <unistd.h>

#include "app/child_frame.h"
#include "controls/doc_manager.h"
#include "app/main_frame.h"
#include "app/program_parts.h"
#include "app/ruvovar_app.h"
#include "bridge/core_bridge.h"
#include "doc/doc_dialogs.h"
#include "doc/doc_env.h"
#include "doc/house_commands.h"
#include "doc/house_doc.h"
#include "model/heatcool_data.h"
#include "model/house_object.h"
#include "docview/dialog.h"
#include "docview/host.h"
#include "docview/printing.h"
#include "docview/resources.h"
#include "qor/blocks/all.h"
#include "qor/blocks.h"
#include "qthost/qthost.h"
#include "qthost/report_window.h"
#include "zudovedad/ControlSite.h"
#include "zudovedad/HTMLReportView.h"
#include "qt_fixture.h"

namespace {

namespace fs = std::filesystem;

// The program started on the bundled data with the Qt report browser and
// print host, in a user folder of its own.
struct ReportDesktop : ::testing::Test {
    dv::ScopedHost host;
    fs::path root;
    std::optional<qt_test::ProgramParts> parts;
    std::unique_ptr<app::CRuvovarApp> a;
    void SetUp() override {
        qor::reset_all_blocks();
        ASSERT_NO_FATAL_FAILURE(qt_test::LoadDesktopResources(qt_test::Strings::Document));
        root = fs::temp_directory_path() / ("ruvovar_qt_print_" + std::to_string(::getpid()));
        fs::create_directories(root / "user");
        parts.emplace();
        qthost::install_report_printing();
        a = std::make_unique<app::CRuvovarApp>();
        a->SetFolders(std::string(RUVOVAR_DATA) + "/", (root / "user").string() + "/");
        a->m_startOptions.splash = false;
        a->m_preferStep = [] {};
        ASSERT_TRUE(a->InitInstance());
    }
    void TearDown() override {
        if (a) a->ExitInstance();
        a.reset();
        qthost::set_print_dialog_hook(nullptr);
        qthost::set_view_widget_maker(nullptr);
        zud::SetBrowserFactory(nullptr);
        CHTMLReportView::SetBlankPageFolder("");
        dv::set_print_host(nullptr);
        parts.reset();
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    static fs::path shots() {
        const fs::path p = fs::current_path() / "screens";
        fs::create_directories(p);
        return p;
    }
    // A text report of the core (unnamed: its pages get the printed
    // header; three sections) opened in its window.
    dv::CFrameWnd* OpenTextReport() {
        const fs::path rpt = root / "user" / "Sample.RPT";
        std::ofstream out(rpt);
        out << "Sample report\n";
        out << "sHOUSE DATA\n";
        for (int i = 0; i < 40; ++i) out << "   line " << i << " of the house data\n";
        out << "sRESULTS\n";
        for (int i = 0; i < 30; ++i) out << "   result " << i << "\n";
        out << "sCOSTS\n";
        for (int i = 0; i < 20; ++i) out << "   cost " << i << "\n";
        out.close();
        dv::CDocument* d = a->m_pRichReportDocTemplate->OpenDocumentFile(rpt.string(), a->GetMainFrame());
        if (!d || d->GetViews().empty()) return nullptr;
        return dynamic_cast<dv::CFrameWnd*>(d->GetViews().front()->GetParent());
    }
};

// The report window in the desktop, 900 by 1000 pixels.
std::unique_ptr<qthost::FrameWidget> ShowReportWindow(dv::CFrameWnd* frame, dv::CView* view) {
    frame->MoveWindow(dv::CRect(0, 0, 900, 1000));
    view->MoveWindow(dv::CRect(0, 0, 900, 1000));
    auto fw = std::make_unique<qthost::FrameWidget>(frame);
    fw->show();
    qthost::refresh_all();
    QApplication::processEvents();
    return fw;
}

// Closes a print dialog from a timer after `act` ran on it.
void answer_dialogs(std::function<void(QDialog*)> act) {
    qthost::set_print_dialog_hook([act](QDialog* d) {
        QTimer::singleShot(0, d, [d, act] {
            QApplication::processEvents();
            act(d);
        });
    });
}

}  // namespace

TEST_F(ReportDesktop, FullHouseReportOfTheReferenceHouseShowsItsTablesAndChartsAndPrints) {
    auto* doc = dynamic_cast<CHouseDoc*>(
        a->m_pHouseDocTemplate->OpenDocumentFile(std::string(RUVOVAR_DATA) + "/Reference.hse", a->GetMainFrame()));
    for (const auto& m : host.boxes.h.shown) ADD_FAILURE() << m.text;
    ASSERT_NE(doc, nullptr);
    auto* child = dynamic_cast<app::CChildFrame*>(a->GetMainFrame()->MDIGetActive());
    ASSERT_NE(child, nullptr);
    ASSERT_TRUE(child->SendCommand(app::ID_PRINT_FULL_REPORT));
    // The report document type opened the written report in its own view.
    ASSERT_EQ(a->m_pHtmlReportDocTemplate->GetDocuments().size(), 1u);
    dv::CDocument* rep = a->m_pHtmlReportDocTemplate->GetDocuments().front().get();
    EXPECT_EQ(rep->GetTitle(), "Full House Report");
    // The view's blank page was written into the user's data folder.
    EXPECT_TRUE(fs::exists(root / "user" / "blank.htm"));
    ASSERT_EQ(rep->GetViews().size(), 1u);
    auto* view = dynamic_cast<CHTMLReportView*>(rep->GetViews().front());
    ASSERT_NE(view, nullptr);
    auto* frame = dynamic_cast<dv::CFrameWnd*>(view->GetParent());
    ASSERT_NE(frame, nullptr);
    // Printed with the print dialog, 0.75 inch margins, the view's own
    // header (title, date) and footer (page numbers).
    EXPECT_EQ(view->GetHTMLHeader(), "&w&b&d");
    EXPECT_EQ(view->GetHTMLFooter(), "&bPage &p of &P");

    auto fw = ShowReportWindow(frame, view);
    QTextBrowser* browser = qthost::report_browser(view);
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(browser->isVisible());
    // The program's control site: no 3-D border, the browser's own
    // context menu.  (A view made without the site keeps Qt's frame.)
    EXPECT_EQ(browser->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(browser->contextMenuPolicy(), Qt::DefaultContextMenu);
    {
        CCustomOccManager* installed = EnableControlContainer(nullptr);
        ASSERT_NE(installed, nullptr);
        CHTMLReportView bare;
        ASSERT_TRUE(bare.Create(nullptr, nullptr, dv::WS_VISIBLE, dv::CRect(0, 0, 200, 100), frame, 98, nullptr));
        std::unique_ptr<QWidget> holder(qthost::make_special_view_widget(&bare, nullptr));
        ASSERT_NE(holder, nullptr);
        EXPECT_NE(static_cast<QTextBrowser*>(holder.get())->frameShape(), QFrame::NoFrame);
        EnableControlContainer(installed);
        bare.DestroyWindow();
    }
    // Its tables, and its charts loaded as pictures.
    QTextDocument* shown = browser->document();
    EXPECT_NE(shown->toPlainText().indexOf(QStringLiteral("General house characteristics")), -1) << shown->toPlainText().left(400).toStdString();
    int tables = 0, pictures = 0, firstPicture = -1;
    for (QTextBlock b = shown->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (f.isImageFormat()) {
                if (firstPicture < 0) firstPicture = it.fragment().position();
                const QVariant img = shown->resource(QTextDocument::ImageResource, QUrl(f.toImageFormat().name()));
                if (img.isValid() && !img.value<QImage>().isNull()) ++pictures;
                else if (!browser->loadResource(QTextDocument::ImageResource, QUrl(f.toImageFormat().name())).isNull()) ++pictures;
            }
        }
        if (QTextCursor(b).currentTable()) ++tables;
    }
    EXPECT_GT(tables, 10);
    EXPECT_GE(pictures, 1);
    const QImage img = fw->grab().toImage();
    ASSERT_TRUE(img.save(QString::fromStdString((shots() / "reportwindow.en.png").string()), "PNG"));
    std::set<QRgb> colours;
    long dark = 0;
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2) {
            colours.insert(img.pixel(x, y));
            if (qGray(img.pixel(x, y)) < 100) ++dark;
        }
    EXPECT_GT(colours.size(), 20u);
    EXPECT_GT(dark, 500);

    // Its printed pages: the title and date above, the page numbers below.
    {
        QPrintPreviewWidget preview(&qthost::program_printer());
        int pages = 0;
        QObject::connect(&preview, &QPrintPreviewWidget::paintRequested, &preview, [&](QPrinter* pr) {
            std::unique_ptr<QTextDocument> doc(shown->clone());
            zud::PrintSettings s{"0.75", "0.75", "0.75", "0.75", view->GetHTMLHeader(), view->GetHTMLFooter(), "yes"};
            pages = qthost::paint_html(*pr, *doc, s, "Full House Report", view->GetDocument()->GetPathName());
        });
        preview.resize(700, 900);
        preview.show();
        preview.updatePreview();
        QApplication::processEvents();
        EXPECT_GT(pages, 3);
        EXPECT_EQ(preview.pageCount(), pages);
        preview.grab().toImage().save(QString::fromStdString((shots() / "reportprint.en.png").string()), "PNG");
    }

    // Print: the print dialog, to a PDF file, with the report's margins.
    const fs::path pdf = root / "user" / "FullReport.pdf";
    qthost::program_printer().setOutputFormat(QPrinter::PdfFormat);
    qthost::program_printer().setOutputFileName(QString::fromStdString(pdf.string()));
    int dialogs = 0;
    answer_dialogs([&](QDialog* d) {
        ++dialogs;
        d->accept();
    });
    ASSERT_TRUE(frame->SendCommand(dv::ID_FILE_PRINT));
    EXPECT_EQ(dialogs, 1);
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_GT(fs::file_size(pdf), 20000u);
}

// A page's cells of width 0 % (the columns a comparison of fewer than four
// houses leaves empty, hidden by the page's style rule) are not shown.
TEST_F(ReportDesktop, CellsOfNoWidthAreNotShown) {
    const fs::path page = root / "user" / "Columns.htm";
    std::ofstream(page) << "<html><head><style>td[style=\"width:0%\"]{display:none}</style></head><body>"
                           "<table><tr><th style=\"width:60%\">House</th><th style=\"width:40%\">First</th>"
                           "<th style=\"width:0%\">Absent</th></tr><tr><td style=\"width:60%\">Heating</td>"
                           "<td style=\"width:40%\">12.5</td><td style=\"width:0%\">0.0</td></tr></table></body></html>\n";
    dv::CDocument* rep = a->m_pHtmlReportDocTemplate->OpenDocumentFile(page.string(), a->GetMainFrame());
    ASSERT_NE(rep, nullptr);
    ASSERT_EQ(rep->GetViews().size(), 1u);
    auto* view = dynamic_cast<CHTMLReportView*>(rep->GetViews().front());
    ASSERT_NE(view, nullptr);
    auto fw = ShowReportWindow(dynamic_cast<dv::CFrameWnd*>(view->GetParent()), view);
    QTextBrowser* browser = qthost::report_browser(view);
    ASSERT_NE(browser, nullptr);
    const QString shown = browser->toPlainText();
    for (const char* kept : {"House", "First", "Heating", "12.5"}) EXPECT_TRUE(shown.contains(QString::fromUtf8(kept))) << kept;
    EXPECT_FALSE(shown.contains(QStringLiteral("Absent"))) << shown.toStdString();
    EXPECT_FALSE(shown.contains(QStringLiteral("0.0"))) << shown.toStdString();
}

// The basic house report asks its options first (dialog 677, confirmed
// here with its first choice); its window shows the report's charts.
TEST_F(ReportDesktop, BasicHouseReportAsksItsOptionsAndShowsItsCharts) {
    auto* doc = dynamic_cast<CHouseDoc*>(
        a->m_pHouseDocTemplate->OpenDocumentFile(std::string(RUVOVAR_DATA) + "/Reference.hse", a->GetMainFrame()));
    ASSERT_NE(doc, nullptr);
    // Cancelled: no report.
    host.h.modal_scripts.push_back([](dv::CDialog& d) {
        EXPECT_EQ(d.GetTemplateID(), 677u);
        return dv::IDCANCEL;
    });
    ASSERT_TRUE(a->GetMainFrame()->SendCommand(11002));
    EXPECT_TRUE(a->m_pHtmlReportDocTemplate->GetDocuments().empty());
    host.h.modal_scripts.push_back([](dv::CDialog&) { return dv::IDOK; });
    ASSERT_TRUE(a->GetMainFrame()->SendCommand(11002));
    EXPECT_EQ(host.h.modal_runs, 2);
    ASSERT_EQ(a->m_pHtmlReportDocTemplate->GetDocuments().size(), 1u);
    dv::CDocument* rep = a->m_pHtmlReportDocTemplate->GetDocuments().front().get();
    EXPECT_EQ(rep->GetTitle(), "House Report");
    auto* view = dynamic_cast<CHTMLReportView*>(rep->GetViews().front());
    ASSERT_NE(view, nullptr);
    // The basic report's print set-up: extra margins 1.0 and 0.5 on the
    // report margins, the version header and the page footer.
    EXPECT_EQ(view->GetHTMLFooter(), "&bPage &p");
    EXPECT_EQ(view->GetHTMLHeader().rfind("Ruvovar Version ", 0), 0u);
    auto* frame = dynamic_cast<dv::CFrameWnd*>(view->GetParent());
    auto fw = ShowReportWindow(frame, view);
    QTextBrowser* browser = qthost::report_browser(view);
    ASSERT_NE(browser, nullptr);
    QTextDocument* shown = browser->document();
    int charts = 0, firstChart = -1;
    for (QTextBlock b = shown->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (!f.isImageFormat() || !f.toImageFormat().name().endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive))
                continue;
            const QVariant img = browser->loadResource(QTextDocument::ImageResource, QUrl(f.toImageFormat().name()));
            if (img.isNull()) continue;
            ++charts;
            if (firstChart < 0) firstChart = it.fragment().position();
        }
    ASSERT_GE(charts, 1);
    QTextCursor at(shown);
    at.setPosition(firstChart);
    browser->setTextCursor(at);
    browser->ensureCursorVisible();
    QApplication::processEvents();
    const QImage img = fw->grab().toImage();
    ASSERT_TRUE(img.save(QString::fromStdString((shots() / "reportchart.en.png").string()), "PNG"));
    std::set<QRgb> colours;
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2) colours.insert(img.pixel(x, y));
    EXPECT_GT(colours.size(), 50u);
}

TEST_F(ReportDesktop, TextReportPreviewShowsItsPagesAndPageSetupChangesTheNextPrint) {
    dv::CFrameWnd* frame = OpenTextReport();
    ASSERT_NE(frame, nullptr);
    // The preview of the text report: its sections on pages that fit them,
    // no blank pages for the document's empty lines after its end.
    int previewPages = 0;
    answer_dialogs([&](QDialog* d) {
        if (auto* w = d->findChild<QPrintPreviewWidget*>()) {
            w->updatePreview();
            QApplication::processEvents();
            previewPages = w->pageCount();
        }
        d->resize(800, 900);
        d->grab().toImage().save(QString::fromStdString((shots() / "printpreview.en.png").string()), "PNG");
        d->reject();
    });
    ASSERT_TRUE(frame->SendCommand(57609));
    EXPECT_EQ(previewPages, 2);

    // Page setup (File > Page Setup of the program): the margins typed in
    // its dialog are kept and used by the next print.
    int set = 0;
    answer_dialogs([&](QDialog* d) {
        for (auto* box : d->findChildren<QDoubleSpinBox*>()) {
            if (box->objectName() == QLatin1String("leftMargin")) box->setValue(box->value() * 2), ++set;
        }
        d->grab().toImage().save(QString::fromStdString((shots() / "pagesetup.en.png").string()), "PNG");
        d->accept();
    });
    ASSERT_TRUE(a->GetMainFrame()->SendCommand(dv::ID_FILE_PAGE_SETUP));
    EXPECT_EQ(set, 1);
    EXPECT_NEAR(a->m_rectPageMargins[0], 2000, 2);
    EXPECT_NEAR(a->m_rectPageMargins[1], 1500, 2);
    // The next print lays the text out from the new left margin.
    dv::ScriptedPrintHost printed;
    printed.print_answers_ok = 1;
    dv::PrintHost* prev = dv::set_print_host(&printed);
    ASSERT_TRUE(frame->SendCommand(57607));
    dv::set_print_host(prev);
    ASSERT_EQ(printed.jobs.size(), 1u);
    ASSERT_FALSE(printed.jobs[0].pages.empty());
    // 20 mm at 600 pixels to the inch.
    EXPECT_EQ(printed.jobs[0].pages[0].front().x, 472);
}

// Qt's own page-setup dialog speaks the program's language: in French
// its buttons are Qt's French ones, and back in English once the program
// is switched back.
TEST_F(ReportDesktop, PageSetupDialogSpeaksTheProgramsLanguage) {
    auto buttons = [&] {
        QStringList texts;
        answer_dialogs([&](QDialog* d) {
            for (auto* b : d->findChildren<QDialogButtonBox*>())
                for (auto* pb : b->buttons()) texts << pb->text().remove(QLatin1Char('&'));
            d->reject();
        });
        EXPECT_TRUE(a->GetMainFrame()->SendCommand(dv::ID_FILE_PAGE_SETUP));
        return texts;
    };
    dv::set_language(dv::French);
    ASSERT_TRUE(qthost::follow_language()) << "qtbase_fr.qm not found (qt6-translations-l10n)";
    const QStringList fr = buttons();
    EXPECT_TRUE(fr.contains(QStringLiteral("Annuler"))) << fr.join(QLatin1Char(',')).toStdString();
    EXPECT_FALSE(fr.contains(QStringLiteral("Cancel")));
    dv::set_language(dv::English);
    EXPECT_FALSE(qthost::follow_language());
    const QStringList en = buttons();
    EXPECT_TRUE(en.contains(QStringLiteral("Cancel"))) << en.join(QLatin1Char(',')).toStdString();
}

// The rating upgrade report of the reference house with a heating-system
// upgrade (its heating/cooling record upgraded to a better efficiency,
// upgrade kind 11): the heating run is made and the report opens; the
// house keeps its own heating and its selection.
TEST_F(ReportDesktop, RatingUpgradeReportWithAHeatingSystemUpgradeIsMade) {
    auto* doc = dynamic_cast<CHouseDoc*>(
        a->m_pHouseDocTemplate->OpenDocumentFile(std::string(RUVOVAR_DATA) + "/Reference.hse", a->GetMainFrame()));
    ASSERT_NE(doc, nullptr);
    CHouseObject* heating = nullptr;
    for (int i = 0; i < doc->m_objectList.GetSize() && !heating; ++i)
        if (doc->m_objectList.GetAt(i)->m_type == kTypeHeatCool) heating = doc->m_objectList.GetAt(i);
    ASSERT_NE(heating, nullptr);
    const float own = heating->GetDataAs<CHeatCoolData>()->efficiency;
    doc->m_pCurrentObject = heating;
    doc->OnAddToUpgrades();
    CHouseObject* up = doc->m_upgrades.FindUpgradeFor(heating->m_id);
    ASSERT_NE(up, nullptr);
    up->GetDataAs<CHeatCoolData>()->efficiency = own + 10;
    doc->m_upgradeData.SetUpgradeSelected(11, 1);
    doc->m_upgradeData.SetUpgradeSelected(8, 0);
    host.boxes.h.shown.clear();
    host.h.modal_scripts.push_back([](dv::CDialog& d) {
        EXPECT_EQ(d.GetTemplateID(), 158u);
        return dv::IDOK;
    });
    doc->DoReport(4);
    for (const auto& m : host.boxes.h.shown)
        EXPECT_TRUE(m.text.find("INTERNAL ERROR") == std::string::npos && m.text.find("not in this program") == std::string::npos)
            << m.text;
    ASSERT_EQ(a->m_pHtmlReportDocTemplate->GetDocuments().size(), 1u);
    EXPECT_EQ(a->m_pHtmlReportDocTemplate->GetDocuments().front()->GetTitle(), "House Report");
    EXPECT_EQ(heating->GetDataAs<CHeatCoolData>()->efficiency, own);
    EXPECT_TRUE(doc->m_upgradeData.IsUpgradeSelected(11));
    // The same upgrade with the house's own heating makes no heating run and
    // no report (the two records agree).
    up->GetDataAs<CHeatCoolData>()->efficiency = own;
    host.h.modal_scripts.push_back([](dv::CDialog&) { return dv::IDOK; });
    doc->DoReport(4);
    EXPECT_EQ(a->m_pHtmlReportDocTemplate->GetDocuments().size(), 1u);
}

// "Choose the houses": the rating upgrade report of two open houses, the
// second with a better heating system, chosen in the selection dialog
// (template 490); the heating run compares the two houses' records.
TEST_F(ReportDesktop, RatingUpgradeReportOfTwoChosenHouses) {
    const fs::path other = root / "user" / "Other.hse";
    fs::copy_file(std::string(RUVOVAR_DATA) + "/Reference.hse", other);
    auto* base = dynamic_cast<CHouseDoc*>(
        a->m_pHouseDocTemplate->OpenDocumentFile(std::string(RUVOVAR_DATA) + "/Reference.hse", a->GetMainFrame()));
    auto* upgraded = dynamic_cast<CHouseDoc*>(a->m_pHouseDocTemplate->OpenDocumentFile(other.string(), a->GetMainFrame()));
    ASSERT_TRUE(base && upgraded);
    base->m_programMode = upgraded->m_programMode = 2;
    for (int i = 0; i < upgraded->m_objectList.GetSize(); ++i)
        if (upgraded->m_objectList.GetAt(i)->m_type == kTypeHeatCool)
            upgraded->m_objectList.GetAt(i)->GetDataAs<CHeatCoolData>()->efficiency += 10;
    upgraded->m_upgradeData.SetUpgradeSelected(11, 1);
    // The rating options: the report, with its second option (choose the houses).
    house_command_steps().ratingPrintDialog = [](int, int, int& form, int& second) {
        form = 0;
        second = 1;
        return true;
    };
    std::vector<std::string> listed;
    host.h.modal_scripts.push_back([&](dv::CDialog& d) {
        auto* sel = dynamic_cast<CUpgradeSelectDlg*>(&d);
        if (!sel) return dv::IDCANCEL;
        for (int i = 0; i < sel->m_first.GetCount(); ++i) listed.push_back(sel->m_first.GetLBText(i));
        sel->m_first.SetCurSel(0);
        sel->m_second.SetCurSel(1);
        sel->OnOK();
        return dv::IDOK;
    });
    host.boxes.h.shown.clear();
    base->DoReport(4);
    EXPECT_EQ(listed.size(), 2u);
    for (const auto& m : host.boxes.h.shown) EXPECT_EQ(m.text.find("INTERNAL ERROR"), std::string::npos) << m.text;
    ASSERT_EQ(a->m_pHtmlReportDocTemplate->GetDocuments().size(), 1u);
    // Cancelling the selection makes no report.
    host.h.modal_scripts.push_back([](dv::CDialog&) { return dv::IDCANCEL; });
    base->DoReport(4);
    EXPECT_EQ(a->m_pHtmlReportDocTemplate->GetDocuments().size(), 1u);
}
