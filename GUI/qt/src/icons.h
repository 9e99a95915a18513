// Pictures of the framework's controls drawn by the Qt host: the images of
// tree items (a tree's image list names numbered pictures) and the pictures
// of toolbar buttons (named by command).
#pragma once

class QAction;
class QTreeWidgetItem;

namespace dv {
class CTreeCtrl;
}

namespace qthost {

// Shows on a toolbar action the picture of its command; a button with no
// text of its own (a "#N" placeholder) then shows the picture alone, the
// placeholder as its tip.
void set_tool_icon(QAction* action, unsigned command);
// Shows on a tree row the picture the framework's item has now.
void show_tree_picture(QTreeWidgetItem* row, const dv::CTreeCtrl& tree, int item);

}  // namespace qthost
