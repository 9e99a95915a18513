// A small RGB raster: filled rectangles, lines, filled circle sectors and
// text in an embedded 5x7 bitmap font (with descenders and the accented
// letters of French), scaled by whole pixels.  Enough to draw the report
// charts; no anti-aliasing.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zud {

// A colour as the report library receives it: 0x00BBGGRR.
struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    static Rgb FromColorRef(std::uint32_t c) {
        return Rgb{std::uint8_t(c & 0xFF), std::uint8_t((c >> 8) & 0xFF), std::uint8_t((c >> 16) & 0xFF)};
    }
};

struct TextStyle {
    int scale = 1;       // pixels per font dot
    bool bold = false;
    bool italic = false;
    bool underline = false;
    Rgb colour;
};

class Raster {
public:
    Raster(int width, int height, Rgb fill);
    int width() const { return w_; }
    int height() const { return h_; }
    const std::vector<std::uint8_t>& pixels() const { return px_; }  // RGB rows, top first

    void Set(int x, int y, Rgb c);
    Rgb Get(int x, int y) const;
    // Rectangle [x0, x1) x [y0, y1), clipped.
    void FillRect(int x0, int y0, int x1, int y1, Rgb c);
    void FrameRect(int x0, int y0, int x1, int y1, Rgb c);
    void Line(int x0, int y0, int x1, int y1, Rgb c, int thickness = 1);
    // The sector of the circle (cx, cy, r) from angle a0 to a1 (radians,
    // measured clockwise from 12 o'clock, a1 > a0).
    void FillSector(double cx, double cy, double r, double a0, double a1, Rgb c);
    void FillCircle(double cx, double cy, double r, Rgb c);

    // Text drawn from its top-left corner; vertical text runs upwards from
    // its bottom-left corner (x, y).
    void Text(int x, int y, std::string_view text, const TextStyle& s);
    void TextUp(int x, int y, std::string_view text, const TextStyle& s);

    // Size of a text in pixels (one line).
    static int TextWidth(std::string_view text, int scale);
    static int TextHeight(int scale) { return 9 * scale; }
    // The longest prefix of text that fits in `width` pixels, with "..."
    // when it had to be cut.
    static std::string Fit(std::string_view text, int width, int scale);

private:
    void Glyph(int x, int y, std::uint32_t code, const TextStyle& s, bool up);
    int w_, h_;
    std::vector<std::uint8_t> px_;
};

// The code points of a text: UTF-8 where the bytes form it, otherwise each
// byte as a Latin-1 character.
std::vector<std::uint32_t> DecodeText(std::string_view text);

}  // namespace zud
