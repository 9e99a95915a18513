#include "svg_plot_host.h"

#include <string>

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

std::string escape(std::string_view s) {
    std::string o;
    for (char c : s) {
        switch (c) {
            case '&': o += "&amp;"; break;
            case '<': o += "&lt;"; break;
            case '>': o += "&gt;"; break;
            case '"': o += "&quot;"; break;
            default:
                if (static_cast<unsigned char>(c) >= 32 && static_cast<unsigned char>(c) < 127) o += c;
                else o += ' ';
        }
    }
    return o;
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
            path_.append("M").append(std::to_string(pen_x_)).append(" ").append(std::to_string(sy(pen_y_)));
            path_.append("L").append(std::to_string(x)).append(" ").append(std::to_string(sy(y)));
            pen_x_ = x;
            pen_y_ = y;
            break;
        case 7:
        case 9: {
            flush_path();
            const int n = qor::ASCIIT.ASCIIT(7);
            const std::string text(qor::ASCIITC.MESAGE.view().substr(0, n > 0 && n <= 72 ? std::size_t(n) : 0));
            if (text.empty()) break;
            // Every character at its own cell, so the text is as wide as the
            // package counts it whatever the font's own advance.
            std::string xs;
            for (std::size_t i = 0; i < text.size(); ++i) {
                if (i) xs += ' ';
                xs += std::to_string(x + int(i) * kCharWidth);
            }
            std::string attrs = "x=\"" + xs + "\" y=\"" + std::to_string(sy(y)) + "\"";
            if (op == 9)
                attrs += " transform=\"rotate(-90 " + std::to_string(x) + " " + std::to_string(sy(y)) + ")\"";
            body_ += "<text " + attrs + " xml:space=\"preserve\">" + escape(text) + "</text>\n";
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
