/*
 * Turns the core plot package's drawing operations into SVG text. The package calls receive() with
 * an operation number, coordinates and text being read from shared blocks, and receive() hands the
 * number to the one registered SvgPlot. Line segments gather in a pending path, which is moved
 * into the body before a point, a text or the end of the plot, so elements keep their drawing
 * order. svg() wraps the body and the pending path without changing either.
 */
#include "rt/std_common.h"

#include "svg_plot_host.h"

#include <string>
#include <vector>

#include "qor/blocks/host_fields.h"
#include "qor/blocks/plot.h"

namespace plothost {

namespace {

SvgPlot*& current() {
    static SvgPlot* p = nullptr;
    return p;
}

constexpr int kHeight = 781;
int sy(int y) { return kHeight - 1 - y; }

// The characters of a text: each a complete UTF-8 sequence; a byte that
// starts none (a stray or cut sequence, a control code) reads as a blank.
std::vector<std::string> characters(std::string_view s) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the length: 0xC3 means 2 bytes, while a continuation byte such as
        // 0xA9 gives 0 and is rejected.
        const std::size_t n = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
        bool whole = n > 0 && i + n <= s.size() && !(n == 1 && (c < 32 || c == 127));
        for (std::size_t k = 1; whole && k < n; ++k) whole = (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
        if (whole && n == 2) whole = c >= 0xC2;  // no overlong forms
        out.push_back(whole ? std::string(s.substr(i, n)) : std::string(" "));
        // A bad sequence skips one byte only, so a cut 0xC3 followed by 'A' gives a blank and then
        // the A.
        i += whole ? n : 1;
    }
    return out;
}

std::string escape(const std::string& c) {
    if (c == "&") return "&amp;";
    if (c == "<") return "&lt;";
    if (c == ">") return "&gt;";
    if (c == "\"") return "&quot;";
    return c;
}

}  // namespace

int receive(int op) {
    if (current()) current()->on(op);
    return 0;
}

SvgPlot::SvgPlot() {
    current() = this;
    qor::set_plot_proc(&receive);
}

SvgPlot::~SvgPlot() {
    // A plot that a later one has replaced must leave the newer registration in place.
    if (current() == this) {
        qor::set_plot_proc(nullptr);
        current() = nullptr;
    }
}

void SvgPlot::flush_path() {
    if (path_.empty()) return;
    body_ += "<path d=\"" + path_ + "\" fill=\"none\" stroke=\"#1f3a93\" stroke-width=\"1.2\"/>\n";
    path_.clear();
}

void SvgPlot::on(int op) {
    const int x = qor::ASCIIT.ASCIIT(5), y = qor::ASCIIT.ASCIIT(6);
    switch (op) {
        case 1:
        case 11:
            // Cells 3 and 4 are written here, as the answer to the package.
            qor::ASCIIT.ASCIIT(3) = kCharWidth;
            qor::ASCIIT.ASCIIT(4) = kCharHeight;
            ended_ = false;
            break;
        case 2:
            body_.clear();
            path_.clear();
            break;
        case 3:
            flush_path();
            ended_ = true;
            break;
        case 4:
            flush_path();
            body_ += "<circle cx=\"" + std::to_string(x) + "\" cy=\"" + std::to_string(sy(y)) +
                     "\" r=\"1.5\" fill=\"#1f3a93\"/>\n";
            pen_x_ = x;
            pen_y_ = y;
            break;
        case 5:
            pen_x_ = x;
            pen_y_ = y;
            break;
        case 6:
            // Each segment starts with its own move, so operation 5 need not touch the path: a
            // line from 10,20 to 30,40 adds M10 760L30 740.
            path_.append("M").append(std::to_string(pen_x_)).append(" ").append(std::to_string(sy(pen_y_)));
            path_.append("L").append(std::to_string(x)).append(" ").append(std::to_string(sy(y)));
            pen_x_ = x;
            pen_y_ = y;
            break;
        case 7:
        case 9: {
            flush_path();
            const int n = qor::ASCIIT.ASCIIT(7);
            // A length outside 1 to 72 gives no text and draws nothing; the length counts bytes,
            // so a character cut at the end reads as blank.
            const std::vector<std::string> text =
                characters(qor::ASCIITC.MESAGE.view().substr(0, n > 0 && n <= 72 ? std::size_t(n) : 0));
            if (text.empty()) break;
            // Every character at its own cell, so the text is as wide as the
            // package counts it whatever the font's own advance.
            std::string xs, shown;
            for (std::size_t i = 0; i < text.size(); ++i) {
                if (i) xs += ' ';
                xs += std::to_string(x + int(i) * kCharWidth);
                shown += escape(text[i]);
            }
            std::string attrs = "x=\"" + xs + "\" y=\"" + std::to_string(sy(y)) + "\"";
            if (op == 9)
                attrs += " transform=\"rotate(-90 " + std::to_string(x) + " " + std::to_string(sy(y)) + ")\"";
            // Blanks must be preserved: collapsed ones would use no entry of the x list, and later
            // characters would land in the wrong cells.
            body_ += "<text " + attrs + " xml:space=\"preserve\">" + shown + "</text>\n";
            break;
        }
        default:
            break;  // 8: attention signal, nothing to draw
    }
}

std::string SvgPlot::svg() const {
    std::string p = path_.empty()
                        ? std::string()
                        : "<path d=\"" + path_ + "\" fill=\"none\" stroke=\"#1f3a93\" stroke-width=\"1.2\"/>\n";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1024\" height=\"781\" viewBox=\"0 0 1024 781\">\n"
           "<rect width=\"1024\" height=\"781\" fill=\"white\"/>\n"
           "<g font-family=\"monospace\" font-size=\"19\" fill=\"black\">\n" +
           body_ + p + "</g>\n</svg>\n";
}

}  // namespace plothost
