// The rating marks in the program's report windows, offscreen: the
// new-format rating, the full label and the rating upgrade report of the
// reference house opened from the Reports menu, the report view's picture
// grabbed, the scale picture found by its colours and the mark by its
// colour beside it; the mark's centre is where the scale's formula puts
// the rating (a browser puts it there too), and the ends of the scale are
// two words apart.
#include "qt_test_common.h"

#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <optional>

#include "model/heatcool_data.h"
#include "model/house_object.h"
#include "program_fixture.h"

namespace {

using namespace program_test;

struct RatingMarks : Program {
    // The report window a Reports command opened (its options dialog
    // answered by `options`), or nullptr.
    QMdiSubWindow* open_report(unsigned id, std::function<void(QWidget*)> options) {
        const auto before = mw->mdiArea()->subWindowList().size();
        on_next_modal([options](QWidget* w) { options(w); });
        trigger_action(mw, id);
        front();
        if (mw->mdiArea()->subWindowList().size() != before + 1) return nullptr;
        return mw->mdiArea()->activeSubWindow();
    }
    static QTextBrowser* browser_of(QMdiSubWindow* sub) {
        for (QTextBrowser* b : sub->findChildren<QTextBrowser*>(QStringLiteral("report")))
            if (b->isVisible()) return b;
        return nullptr;
    }
    // The report window maximised, so the whole scale shows; its picture
    // saved under the build's folder for a look.
    QImage picture(QMdiSubWindow* sub, const char* name) {
        sub->showMaximized();
        qthost::refresh_all();
        QApplication::processEvents();
        QTextBrowser* b = browser_of(sub);
        if (!b) return {};
        b->verticalScrollBar()->setValue(0);
        QApplication::processEvents();
        const QImage img = b->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const fs::path dir = fs::current_path() / "screens";
        fs::create_directories(dir);
        img.save(QString::fromStdString((dir / name).string()), "PNG");
        return img;
    }
};

// Where a scale picture shows in the view: found by its first band (its
// colour and width) followed by the second band's colour.
struct ScaleAt {
    int left = -1;  // the picture's left edge
    int top = -1;   // its first row
    int bottom = -1;  // its last row of bands
};
struct Bands {
    int offset;  // the first band's left in the picture
    int width;   // and its width
    QRgb first, second;
};
ScaleAt find_scale(const QImage& img, const Bands& b) {
    ScaleAt at;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 1; x + b.width < img.width(); ++x) {
            if (img.pixel(x, y) != b.first || img.pixel(x - 1, y) == b.first) continue;
            int w = 0;
            while (x + w < img.width() && img.pixel(x + w, y) == b.first) ++w;
            if (std::abs(w - b.width) > 1 || img.pixel(x + w, y) != b.second) continue;
            if (at.top < 0) at.top = y, at.left = x - b.offset;
            if (x - b.offset == at.left) at.bottom = y;
        }
    return at;
}

bool near_colour(QRgb p, QRgb c) {
    return std::abs(qRed(p) - qRed(c)) + std::abs(qGreen(p) - qGreen(c)) + std::abs(qBlue(p) - qBlue(c)) < 90;
}

// The centre of the pixels of the mark's colour in rows [y0, y1), from the
// scale's left edge (nullopt when there are none).
std::optional<double> mark_centre(const QImage& img, int y0, int y1, QRgb colour, int scaleLeft) {
    int lo = img.width(), hi = -1;
    for (int y = std::max(0, y0); y < std::min(img.height(), y1); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (near_colour(img.pixel(x, y), colour)) lo = std::min(lo, x), hi = std::max(hi, x);
    if (hi < 0) return std::nullopt;
    return (lo + hi) / 2.0 - scaleLeft;
}

const QRgb kMark = qRgb(0x1f, 0x4e, 0x79), kUpgraded = qRgb(0x2e, 0x7d, 0x32);

// A scale found in the picture with its marks' centres: above the picture
// in its colour, and below it (under the picture's tick labels, `height`
// px from its top) in the other.
struct MarksAt {
    ScaleAt at;
    std::optional<double> above, below;
};
MarksAt marks_of(const QImage& img, const Bands& b, int height, QRgb aboveColour, QRgb belowColour) {
    MarksAt m;
    m.at = find_scale(img, b);
    if (m.at.top < 0) return m;
    m.above = mark_centre(img, m.at.top - 34, m.at.top, aboveColour, m.at.left);
    m.below = mark_centre(img, m.at.top + height, m.at.top + height + 36, belowColour, m.at.left);
    return m;
}
const Bands kTenBands500 = {0, 50, qRgb(0xc0, 0x39, 0x2b), qRgb(0xd3, 0x54, 0x00)};

// The new-format rating of the reference house (78.8, shown 79): the mark
// 246 + (78.8 - 75) / 6 x 114 = 318.2 px along the five-band scale; and
// its "Less efficient" and "More efficient" apart, under the scale's two
// ends.
TEST_F(RatingMarks, NewFormatRatingShowsItsMarkAtTheRatingsPlace) {
    const std::string house = (root / "user" / "Reference.hse").string();
    fs::copy_file(RUVOVAR_DATA "/Reference.hse", house);
    key_with_file(Qt::Key_O, house);
    ASSERT_NE(active_house(), nullptr);
    QMdiSubWindow* sub = open_report(32934, [](QWidget* d) { click_button(d, QStringLiteral("OK")); });
    ASSERT_NE(sub, nullptr) << "no report window";
    QTextBrowser* b = browser_of(sub);
    ASSERT_NE(b, nullptr);
    const QString text = b->toPlainText();
    ASSERT_TRUE(text.contains(QStringLiteral("your home rates 79."))) << text.left(600).toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Less efficientMore efficient")));
    const QImage img = picture(sub, "rating-new-79.png");
    // 2 px of red at the picture's start, then orange.
    const MarksAt m = marks_of(img, {0, 2, qRgb(0xc0, 0x39, 0x2b), qRgb(0xf3, 0x9c, 0x12)}, 44, kMark, kMark);
    const ScaleAt& at = m.at;
    ASSERT_GE(at.top, 0) << "the scale picture is not shown";
    EXPECT_NEAR(at.bottom - at.top + 1, 30, 1);
    ASSERT_TRUE(m.above) << "no mark above the scale";
    EXPECT_NEAR(*m.above, 318.2, 3);
    // The ends' words below the scale's tick labels: the left one starts
    // at the scale's start, the right one ends at its end (481 px).
    int lo = img.width(), hi = -1;
    for (int y = at.top + 44; y < at.top + 66 && y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 160) lo = std::min(lo, x), hi = std::max(hi, x);
    EXPECT_NEAR(lo - at.left, 0, 3);
    EXPECT_NEAR(hi - at.left, 481, 3);
}

// The full label and the rating upgrade report (the reference house in the
// rating mode, its house page's choice): the label's arrow and rating at
// 78.8 x 3.6 = 283.7 px; the upgrade report's two marks at the shown ratings
// x 5: 79 x 5 = 395 px and, for the house with its heating system made
// much worse, its low rating x 5.
TEST_F(RatingMarks, FullLabelAndUpgradeReportShowTheirMarksAtTheRatingsPlaces) {
    const std::string house = (root / "user" / "Reference.hse").string();
    fs::copy_file(RUVOVAR_DATA "/Reference.hse", house);
    key_with_file(Qt::Key_O, house);
    CHouseDoc* doc = active_house();
    ASSERT_NE(doc, nullptr);
    doc->m_programMode = 2;
    qthost::refresh_all();
    QApplication::processEvents();
    {
        SCOPED_TRACE("full label");
        QMdiSubWindow* sub = open_report(11000, [](QWidget* d) {
            click_radio(d, 1056);
            click_button(d, QStringLiteral("OK"));
        });
        ASSERT_NE(sub, nullptr) << "no label window";
        QTextBrowser* b = browser_of(sub);
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->toPlainText().contains(QStringLiteral("Rating / Cote: 79"))) << b->toPlainText().toStdString();
        const QImage img = picture(sub, "label-full-79.png");
        const MarksAt m = marks_of(img, {0, 36, qRgb(0xc0, 0x39, 0x2b), qRgb(0xd3, 0x54, 0x00)}, 44, kMark, kMark);
        ASSERT_GE(m.at.top, 0) << "the scale picture is not shown";
        ASSERT_TRUE(m.above && m.below) << "no arrow above or no rating below the scale";
        EXPECT_NEAR(*m.above, 283.7, 3);
        EXPECT_NEAR(*m.below, 283.7, 3);
        sub->close();
        qthost::refresh_all();
        QApplication::processEvents();
    }
    {
        SCOPED_TRACE("rating upgrade report");
        // The upgrade: the house's heating system at a far lower efficiency.
        CHouseObject* heating = nullptr;
        for (int i = 0; i < doc->m_objectList.GetSize() && !heating; ++i)
            if (doc->m_objectList.GetAt(i)->m_type == kTypeHeatCool) heating = doc->m_objectList.GetAt(i);
        ASSERT_NE(heating, nullptr);
        doc->m_pCurrentObject = heating;
        doc->OnAddToUpgrades();
        CHouseObject* up = doc->m_upgrades.FindUpgradeFor(heating->m_id);
        ASSERT_NE(up, nullptr);
        up->GetDataAs<CHeatCoolData>()->efficiency = 30;
        doc->m_upgradeData.SetUpgradeSelected(11, 1);
        doc->m_upgradeData.SetUpgradeSelected(8, 0);
        QMdiSubWindow* sub = open_report(11001, [](QWidget* d) { click_button(d, QStringLiteral("OK")); });
        ASSERT_NE(sub, nullptr) << "no upgrade report window";
        QTextBrowser* b = browser_of(sub);
        ASSERT_NE(b, nullptr);
        const QString text = b->toPlainText();
        static const QRegularExpression ratings(QStringLiteral("Your home today: (\\d+) .*upgrades: (\\d+)"));
        const QRegularExpressionMatch shown = ratings.match(text);
        ASSERT_TRUE(shown.hasMatch()) << text.left(800).toStdString();
        EXPECT_EQ(shown.captured(1), QStringLiteral("79"));
        const int low = shown.captured(2).toInt();
        EXPECT_LT(low, 70);
        const QImage img = picture(sub, "rating-upgrade.png");
        const MarksAt m = marks_of(img, kTenBands500, 44, kMark, kUpgraded);
        ASSERT_GE(m.at.top, 0) << "the scale picture is not shown";
        ASSERT_TRUE(m.above && m.below) << "no mark above or below the scale";
        EXPECT_NEAR(*m.above, 395, 3);
        EXPECT_NEAR(*m.below, low * 5, 3);
    }
}

}  // namespace
