#include "rt/std_common.h"

#include "multiline.h"

#include <string>

#include <QPlainTextEdit>
#include <QTextCursor>

#include "docview/controls.h"

namespace qthost {

namespace {

// The widget's text of the framework's text ("\r\n" line ends dropped to "\n").
QString shown(const std::string& text) {
    std::string s;
    s.reserve(text.size());
    for (char c : text)
        if (c != '\r') s += c;
    return QString::fromUtf8(s.c_str(), static_cast<int>(s.size()));
}

// A character position of the widget as a byte offset of the framework's text.
int to_offset(const std::string& text, int position) {
    int chars = 0;
    std::size_t i = 0;
    while (i < text.size() && chars < position) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\r') {
            ++i;
            continue;
        }
        std::size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        i += std::min(len, text.size() - i);
        chars += len == 4 ? 2 : 1;  // a character past the 16-bit range takes two
    }
    return static_cast<int>(i);
}

// A byte offset of the framework's text as a character position of the widget.
int to_position(const std::string& text, int offset) {
    const std::size_t end = std::min(text.size(), static_cast<std::size_t>(std::max(0, offset)));
    return static_cast<int>(shown(text.substr(0, end)).size());
}

}  // namespace

QWidget* make_multiline_edit(QWidget* parent) {
    auto* e = new QPlainTextEdit(parent);
    e->setTabChangesFocus(true);
    return e;
}

bool show_multiline_edit(QWidget* widget, const dv::CWnd* control) {
    auto* e = qobject_cast<QPlainTextEdit*>(widget);
    const auto* c = dynamic_cast<const dv::CEdit*>(control);
    if (!e || !c) return false;
    const dv::CEdit& edit = *c;
    const std::string text = edit.GetWindowText();
    const QString t = shown(text);
    if (e->toPlainText() != t) {
        e->setPlainText(t);
        int a, b;
        edit.GetSel(a, b);
        QTextCursor cur = e->textCursor();
        cur.setPosition(to_position(text, b));
        e->setTextCursor(cur);
    }
    e->setReadOnly(edit.IsReadOnly());
    return true;
}

bool take_multiline_selection(QWidget* widget, dv::CEdit& edit) {
    auto* e = qobject_cast<QPlainTextEdit*>(widget);
    if (!e) return false;
    const std::string text = edit.GetWindowText();
    const QTextCursor cur = e->textCursor();
    edit.SetSel(to_offset(text, cur.selectionStart()), to_offset(text, cur.selectionEnd()));
    return true;
}

}  // namespace qthost
