/*
 * Puts pictures on toolbar actions, rendered from SVG files, and on tree rows, taken from numbered
 * pictures; a button without a picture stays as it was.
 */
#include "rt/std_common.h"

#include "icons.h"

#include <QAction>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QTreeWidgetItem>

#include "docview/controls.h"
#include "docview/resources.h"
#include "qthost/qthost.h"

namespace qthost {

namespace {

constexpr int kPictureRole = Qt::UserRole + 1;

QIcon svg_icon(const std::string& file, int size) {
    if (file.empty()) return QIcon();
    QSvgRenderer r(QString::fromStdString(file));
    if (!r.isValid()) return QIcon();
    QPixmap pm(size, size);
    // A new pixmap has undefined contents, so it is cleared before drawing.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    r.render(&p);
    return QIcon(pm);
}

}  // namespace

void set_tool_icon(QAction* action, unsigned command) {
    if (!action) return;
    const QIcon icon = svg_icon(dv::find_tool_picture(command), 16);
    if (icon.isNull()) return;
    action->setIcon(icon);
    if (action->text().startsWith(QLatin1Char('#'))) {
        action->setToolTip(action->text());
        action->setText(QString());
    }
}

void show_tree_picture(QTreeWidgetItem* row, const dv::CTreeCtrl& tree, int item) {
    if (!row) return;
    const unsigned picture = tree.GetItemPicture(item);
    // An unset role also reads as 0, so the null test tells a row never handled from one already
    // showing no picture; unchanged rows keep their icon.
    if (row->data(0, kPictureRole).toUInt() == picture && !row->data(0, kPictureRole).isNull()) return;
    row->setData(0, kPictureRole, picture);
    row->setIcon(0, picture ? QIcon(picture_pixmap(picture, QSize(16, 16))) : QIcon());
}

}  // namespace qthost
