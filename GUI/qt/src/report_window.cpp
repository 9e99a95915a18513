// The report browser of report views and the print host, in Qt.
#include "rt/std_common.h"

#include "qthost/report_window.h"

#include <QAbstractTextDocumentLayout>
#include <QDate>
#include <QDialog>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLocale>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTime>
#include <QUrl>
#include <cmath>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>

#include "qthost/qthost.h"
#include "zudovedad/ControlSite.h"
#include "zudovedad/HTMLReportView.h"

namespace qthost {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

std::function<void(QDialog*)>& dialog_hook() {
    static std::function<void(QDialog*)> h;
    return h;
}

// Runs a print dialog: true when confirmed.  Offscreen without a hook
// nobody could answer it: it is not run.
bool run_dialog(QDialog& dlg) {
    if (dialog_hook()) {
        dialog_hook()(&dlg);
        return dlg.exec() == QDialog::Accepted;
    }
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) return false;
    return dlg.exec() == QDialog::Accepted;
}

double inches(const std::string& v, double fallback) {
    try {
        return std::stod(v);
    } catch (...) {
        return fallback;
    }
}

// The page as the Qt browser shows it.  Report pages hide the cells of
// the columns they do not fill (the comparison of fewer than four houses)
// with a style rule for cells of width 0 %, which the Qt browser does not
// apply: such cells are left out.
std::string shown_html(const std::string& html) {
    if (html.find("width:0%") == std::string::npos) return html;
    static const std::regex hidden(R"(<(td|th)\b[^>]*style="width:0%"[^>]*>[\s\S]*?</\1>)", std::regex::icase);
    return std::regex_replace(html, hidden, "");
}

std::string file_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

QFont fixed_font() {
    QFont f(QStringLiteral("DejaVu Sans Mono"));
    f.setPointSizeF(10);
    return qthost::fixed_pitch_font(f);
}

// The browser of one report view: what it shows (a file, or a text written
// into it), the Qt browser that shows it while the view is on screen, and
// its printing.
class QtBrowserHost : public zud::IBrowserHost {
public:
    // The site (when the program installed a control container) tells how
    // the browser presents itself; it is asked when the browser is shown.
    bool Create(CCustomControlSite* site) override {
        site_ = site;
        return true;
    }
    void Navigate(const std::string& address) override {
        address_ = address;
        written_ = false;
        html_.clear();
        show();
        if (on_document_complete) on_document_complete(address);
    }
    void NavigateBlank(const std::string& path) override { Navigate(path); }
    bool HasDocument() const override { return true; }
    void WriteDocument(const std::string& html) override {
        html_ = html;
        written_ = true;
        show();
    }
    void Print(const zud::PrintSettings& settings, bool prompt) override {
        QPrinter& printer = program_printer();
        if (prompt) {
            // The printers, and printing to a PDF file.
            QPrintDialog dlg(&printer, browser_);
            dlg.setOption(QAbstractPrintDialog::PrintToFile, true);
            if (!run_dialog(dlg)) return;
        }
        zud::PrintSettings s = settings;
        if (own_margins_) {
            char b[4][32];
            for (int i = 0; i < 4; ++i) std::snprintf(b[i], sizeof b[i], "%.2f", margins_[i]);
            s.margin_left = b[0], s.margin_right = b[1], s.margin_top = b[2], s.margin_bottom = b[3];
        }
        std::unique_ptr<QTextDocument> doc = printable();
        paint_html(printer, *doc, s, title ? title() : std::string(), address_);
    }
    // The page-setup dialog: the margins chosen there are used by the
    // next prints of this view.
    void PageSetup(bool) override {
        follow_language();
        QPrinter& printer = program_printer();
        if (own_margins_)
            printer.setPageMargins(QMarginsF(margins_[0], margins_[2], margins_[1], margins_[3]), QPageLayout::Inch);
        QPageSetupDialog dlg(&printer, browser_);
        if (!run_dialog(dlg)) return;
        const QMarginsF m = printer.pageLayout().margins(QPageLayout::Inch);
        margins_[0] = m.left(), margins_[1] = m.right(), margins_[2] = m.top(), margins_[3] = m.bottom();
        own_margins_ = true;
    }
    QTextBrowser* Widget() const { return browser_; }
    void Attach(QTextBrowser* b) {
        browser_ = b;
        present();
        show();
    }
    std::function<std::string()> title;

private:
    // The site's answers the Qt browser can follow: its frame (none when
    // the host asks for no 3-D border) and its context menu (the browser's
    // own when the host shows none of its own).  The other answers (no
    // menus or toolbars of its own, its own keys, no external object for
    // scripts) are what a Qt text browser does anyway.
    void present() {
        auto* ui = site_ ? static_cast<CCustomControlSite::XDocHostUIHandler*>(
                               site_->QueryInterface(zud::IID_IDocHostUIHandler))
                         : nullptr;
        if (!ui) return;
        zud::DocHostUIInfo info;
        if (ui->GetHostInfo(&info) == zud::HOST_S_OK && (info.flags & zud::DOCHOSTUIFLAG_NO3DBORDER))
            browser_->setFrameShape(QFrame::NoFrame);
        browser_->setContextMenuPolicy(ui->ShowContextMenu(0, 0, 0) == zud::HOST_S_FALSE ? Qt::DefaultContextMenu
                                                                                          : Qt::NoContextMenu);
        ui->Release();
    }
    QString folder() const { return QFileInfo(qs(address_)).absolutePath(); }
    void show() {
        if (!browser_) return;
        browser_->setSearchPaths({folder()});
        if (written_) {
            browser_->setHtml(qs(shown_html(html_)));
        } else if (!address_.empty()) {
            const std::string page = file_text(address_);
            if (page.find("width:0%") != std::string::npos)
                browser_->setHtml(QString::fromUtf8(shown_html(page)));
            else
                browser_->setSource(QUrl::fromLocalFile(QFileInfo(qs(address_)).absoluteFilePath()));
        }
    }
    // A document of what is shown, whose pictures load beside the page.
    std::unique_ptr<QTextDocument> printable() const {
        auto doc = std::make_unique<QTextDocument>();
        doc->setBaseUrl(QUrl::fromLocalFile(folder() + QStringLiteral("/")));
        const std::string html = shown_html(written_ ? html_ : file_text(address_));
        doc->setHtml(QString::fromUtf8(html.data(), static_cast<int>(html.size())));
        return doc;
    }
    QPointer<QTextBrowser> browser_;
    CCustomControlSite* site_ = nullptr;
    std::string address_, html_;
    bool written_ = false;
    bool own_margins_ = false;
    double margins_[4] = {0, 0, 0, 0};  // left, right, top, bottom, inches
};

}  // namespace

void set_print_dialog_hook(std::function<void(QDialog*)> hook) { dialog_hook() = std::move(hook); }

QPrinter& program_printer() {
    // The text jobs place their text from the sheet's edges themselves.
    static QPrinter printer(QPrinter::HighResolution);
    static const bool once = [] {
        printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        return true;
    }();
    (void)once;
    return printer;
}

QTextBrowser* report_browser(dv::CWnd* view) {
    auto* v = dynamic_cast<CHTMLReportView*>(view);
    auto* host = v ? dynamic_cast<QtBrowserHost*>(v->Browser()) : nullptr;
    return host ? host->Widget() : nullptr;
}

int paint_html(QPrinter& printer, QTextDocument& doc, const zud::PrintSettings& s, const std::string& title,
               const std::string& address) {
    const double L = inches(s.margin_left, 1), R = inches(s.margin_right, 1), T = inches(s.margin_top, 1),
                 B = inches(s.margin_bottom, 1);
    const bool full = printer.fullPage();
    printer.setFullPage(true);
    QPainter p;
    if (!p.begin(&printer)) {
        printer.setFullPage(full);
        return 0;
    }
    const double res = printer.resolution();
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    const QRectF area(L * res, T * res, paper.width() - (L + R) * res, paper.height() - (T + B) * res);
    QFont hf(QStringLiteral("DejaVu Sans"));
    hf.setPointSizeF(9);
    const QFontMetricsF fm(hf, &printer);
    const double band = fm.height() * 1.6;
    const QRectF text = area.adjusted(0, s.header.empty() ? 0 : band, 0, s.footer.empty() ? 0 : -band);
    // The page is laid out at 96 pixels to the inch, as on screen, and
    // scaled to the printer.
    const double scale = res / 96.0;
    const QSizeF page(text.width() / scale, text.height() / scale);
    doc.setPageSize(page);
    const int pages = doc.pageCount();
    const std::string date = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
    const std::string time = QLocale().toString(QTime::currentTime(), QLocale::ShortFormat).toStdString();
    for (int i = 0; i < pages; ++i) {
        if (i) printer.newPage();
        p.save();
        p.translate(text.topLeft());
        p.scale(scale, scale);
        p.translate(0, -i * page.height());
        const QRectF clip(0, i * page.height(), page.width(), page.height());
        p.setClipRect(clip);
        QAbstractTextDocumentLayout::PaintContext ctx;
        ctx.clip = clip;
        ctx.palette.setColor(QPalette::Text, Qt::black);
        doc.documentLayout()->draw(&p, ctx);
        p.restore();
        p.setFont(hf);
        p.setPen(Qt::black);
        auto line = [&](const std::string& codes, const QRectF& r, Qt::Alignment v) {
            if (codes.empty()) return;
            const zud::PageLine l = zud::ExpandPageCodes(codes, title, address, i + 1, pages, date, time);
            p.drawText(r, Qt::AlignLeft | v, qs(l.left));
            p.drawText(r, Qt::AlignHCenter | v, qs(l.centre));
            p.drawText(r, Qt::AlignRight | v, qs(l.right));
        };
        line(s.header, QRectF(area.left(), area.top(), area.width(), band), Qt::AlignTop);
        line(s.footer, QRectF(area.left(), area.bottom() - band, area.width(), band), Qt::AlignBottom);
    }
    p.end();
    printer.setFullPage(full);
    return pages;
}

dv::PrinterMetrics printer_metrics(QPrinter& printer) {
    dv::PrinterMetrics m;
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    m.horzRes = int(page.width()), m.vertRes = int(page.height());
    m.logPixelsX = m.logPixelsY = printer.resolution();
    m.physWidth = int(paper.width()), m.physHeight = int(paper.height());
    m.offsetX = int(page.left() - paper.left()), m.offsetY = int(page.top() - paper.top());
    const QFontMetricsF fm(fixed_font(), &printer);
    m.lineHeight = int(std::ceil(fm.lineSpacing()));
    m.charWidth = int(std::ceil(fm.horizontalAdvance(QLatin1Char('M'))));
    return m;
}

int paint_text_job(QPrinter& printer, const dv::PrintJob& job) {
    if (!job.layout) return 0;
    printer.setFullPage(false);
    printer.setDocName(qs(job.name));
    const std::vector<dv::PrintedPage> pages = job.layout(printer_metrics(printer));
    QPainter p;
    if (!p.begin(&printer)) return 0;
    p.setPen(Qt::black);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i) printer.newPage();
        for (const dv::PrintedRun& r : pages[i]) {
            QFont f = fixed_font();
            if (r.fontHeight != 0) f.setPixelSize(std::abs(r.fontHeight));
            p.setFont(f);
            const QFontMetricsF fm(f, &printer);
            p.drawText(QPointF(r.x, r.y + fm.ascent()), qs(r.text));
        }
    }
    p.end();
    return static_cast<int>(pages.size());
}

bool QtPrintHost::page_setup(dv::PageMargins& margins) {
    follow_language();
    QPrinter& printer = program_printer();
    printer.setPageMargins(
        QMarginsF(margins.left / 100.0, margins.top / 100.0, margins.right / 100.0, margins.bottom / 100.0),
        QPageLayout::Millimeter);
    QPageSetupDialog dlg(&printer);
    if (!run_dialog(dlg)) return false;
    const QMarginsF m = printer.pageLayout().margins(QPageLayout::Millimeter);
    margins = {int(std::lround(m.left() * 100)), int(std::lround(m.top() * 100)), int(std::lround(m.right() * 100)),
               int(std::lround(m.bottom() * 100))};
    // The printable area the text is placed in starts at the sheet's edge:
    // the margins are the job's own.
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    return true;
}

dv::PrintResult QtPrintHost::print(const dv::PrintJob& job) {
    follow_language();
    QPrinter& printer = program_printer();
    if (job.preview) {
        QPrintPreviewDialog dlg(&printer);
        dlg.setWindowTitle(qs(job.name));
        QObject::connect(&dlg, &QPrintPreviewDialog::paintRequested, &dlg,
                         [&job](QPrinter* pr) { paint_text_job(*pr, job); });
        return run_dialog(dlg) ? dv::PrintResult::Printed : dv::PrintResult::Cancelled;
    }
    QPrintDialog dlg(&printer);
    dlg.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (!run_dialog(dlg)) return dv::PrintResult::Cancelled;
    paint_text_job(printer, job);
    return dv::PrintResult::Printed;
}

QWidget* make_special_view_widget(dv::CWnd* wnd, QWidget* parent) {
    auto* view = dynamic_cast<CHTMLReportView*>(wnd);
    if (!view) return nullptr;
    auto* host = dynamic_cast<QtBrowserHost*>(view->Browser());
    if (!host) return nullptr;
    auto* b = new QTextBrowser(parent);
    b->setObjectName(QStringLiteral("report"));
    b->setOpenLinks(false);
    host->title = [view] {
        dv::CDocument* d = view->GetDocument();
        return d ? d->GetTitle() : std::string();
    };
    host->Attach(b);
    return b;
}

void install_report_printing() {
    zud::SetBrowserFactory([] { return std::make_unique<QtBrowserHost>(); });
    static QtPrintHost host;
    dv::set_print_host(&host);
    set_view_widget_maker(make_special_view_widget);
}

}  // namespace qthost
