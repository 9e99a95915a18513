// A drawing function for the core's plot package that turns the operations
// of one plot into an SVG picture of the plot's screen (1024 x 781 points,
// Y upward on the screen, downward in SVG).  Lines and points are drawn as
// paths and circles, text as SVG text in a monospaced font, one character
// per cell of the plot screen (14 by 22 points), so that labels the package
// justifies by its cell end where it meant them to.
#pragma once
#include <string>

namespace plothost {

class SvgPlot {
public:
    // Registers this host's drawing function with the core (only one at a
    // time); the destructor takes it out again.
    SvgPlot();
    ~SvgPlot();
    SvgPlot(const SvgPlot&) = delete;
    SvgPlot& operator=(const SvgPlot&) = delete;

    // The SVG document of the operations received since the last clear.
    std::string svg() const;
    // True once the plot has ended (operation 3).
    bool ended() const { return ended_; }

private:
    friend int receive(int);
    void on(int op);
    void flush_path();

    std::string body_;
    std::string path_;
    int pen_x_ = 0, pen_y_ = 0;
    bool ended_ = false;
};

// Width and height of one character of the SVG text, in screen points, as
// reported to the package: the plot screen's own character cell, which the
// package uses to justify its labels.
constexpr int kCharWidth = 14;
constexpr int kCharHeight = 22;

}  // namespace plothost
