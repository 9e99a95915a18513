// Multi-line edit controls of the framework drawn as QPlainTextEdit: the
// framework's text holds "\r\n" line ends and byte offsets, the widget "\n"
// and characters.
#pragma once

class QWidget;

namespace dv {
class CEdit;
class CWnd;
}

namespace qthost {

QWidget* make_multiline_edit(QWidget* parent);
// Shows the edit's text, its read-only state and its caret; false when the
// widget is not a multi-line edit.
bool show_multiline_edit(QWidget* widget, const dv::CWnd* control);
// Gives the edit the widget's selection (before a key goes to the
// framework); false when the widget is not a multi-line edit.
bool take_multiline_selection(QWidget* widget, dv::CEdit& edit);

}  // namespace qthost
