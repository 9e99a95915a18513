/*
 * Draws a chart into a pixel raster and saves it as a JPEG file. CHTMLReportChart only stores
 * settings and data, with positions in percent of the picture, so its setters may come in any
 * order before GenerateChart. GenerateChart builds a raster, lets ChartRenderer draw title, graph
 * and legend from the stored state, encodes it and writes the file. A failure is kept in one
 * process-wide message, which the report code takes before it writes its page.
 */
#include "rt/std_common.h"

#include "zudovedad/HTMLReportChart.h"

#include <jpeglib.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <utility>

#include "Raster.h"
#include "docview/resources.h"
#include "docview/trace.h"
#include "rt/host.h"
#include "rt/files.h"
#include "rt/paths.h"

namespace {

// One message for the whole process; empty means that no failure is pending. The first failure
// stays until it is taken or reset.
std::string& failure_slot() {
    static std::string said;
    return said;
}

// Bounds on what a caller can make the chart hold, so that a bad index or
// size cannot exhaust memory.
constexpr long kMaxIndex = 4096;
// Limits each side of the picture. At three bytes per pixel the largest raster takes 8192 x 8192 x
// 3 bytes, which is 192 MiB.
constexpr int kMaxPixels = 8192;

using zud::Raster;
using zud::Rgb;
using zud::TextStyle;

// Distinct colours for slices and groups that were given none (0x00BBGGRR).
const std::uint32_t kPalette[] = {0xB4771F, 0x0E7FFF, 0x2CA02C, 0x2827D6, 0xBD6794,
                                  0x4B568C, 0xC277E3, 0x7F7F7F, 0x22BDBC, 0xCFBE17};

// The ten colours repeat, so item 10 has the colour of item 0.
std::uint32_t palette(std::size_t k) { return kPalette[k % (sizeof kPalette / sizeof kPalette[0])]; }

// Decimals are held to 0 to 6, and snprintf cuts a very long number to the buffer. A small
// negative value rounded to no decimals would print as "-0" and is shown as "0".
std::string format_number(double v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", std::clamp(decimals, 0, 6), v);
    std::string s = buf;
    if (s == "-0") s = "0";
    return s;
}

// A text broken at blanks into at most `lines` lines of `width` pixels;
// the last line is shortened when the text still does not fit.
std::vector<std::string> wrap_text(const std::string& text, int width, int scale, int lines) {
    std::vector<std::string> out;
    std::string rest = text;
    // Fills at most lines - 1 lines and leaves the rest for the last one; with lines equal to 1
    // the loop does not run.
    while (!rest.empty() && static_cast<int>(out.size()) < lines - 1) {
        if (Raster::TextWidth(rest, scale) <= width) break;
        // The longest head of whole words that fits.
        std::size_t cut = std::string::npos;
        for (std::size_t p = rest.find(' '); p != std::string::npos; p = rest.find(' ', p + 1)) {
            if (Raster::TextWidth(rest.substr(0, p), scale) > width) break;
            cut = p;
        }
        // No blank lies within the width, so the first word alone is too wide and the remaining
        // text goes to Fit as one line.
        if (cut == std::string::npos) break;
        out.push_back(rest.substr(0, cut));
        rest = rest.substr(cut + 1);
    }
    // An empty text still gives one line, so callers can rely on at least one entry.
    if (!rest.empty() || out.empty()) out.push_back(Raster::Fit(rest, std::max(width, 0), scale));
    return out;
}
// The narrowest width at which a text breaks into at most two lines.
int two_line_width(const std::string& text, int scale) {
    // Tries each blank as the break and keeps the smallest width of the wider half; a text without
    // blanks needs its full width.
    int best = Raster::TextWidth(text, scale);
    for (std::size_t p = text.find(' '); p != std::string::npos; p = text.find(' ', p + 1))
        best = std::min(best, std::max(Raster::TextWidth(text.substr(0, p), scale),
                                       Raster::TextWidth(text.substr(p + 1), scale)));
    return best;
}

// A value axis from lo to hi with a round step.
struct Axis {
    double lo = 0, hi = 1, step = 0.2;
    int decimals = 1;
    // Chooses the step and the ends. For values 0 to 87 the raw step is 17.4, the power of ten is
    // 10, and 20 is the first of 10, 20, 50, 100 that is large enough, so the axis runs from 0 to
    // 100. A fixed range counts only when its maximum exceeds its minimum.
    static Axis Make(double vmin, double vmax, bool fixed, double fmin, double fmax) {
        Axis a;
        if (fixed && fmax > fmin) {
            vmin = fmin;
            vmax = fmax;
        } else {
            // An automatic axis takes in zero, because the bars start there.
            vmin = std::min(vmin, 0.0);
            vmax = std::max(vmax, 0.0);
            // When all values are zero the range would be empty and its logarithm undefined, so it
            // becomes 0 to 1.
            if (vmax - vmin <= 0) vmax = vmin + 1;
        }
        // Aims at about five steps; the factor 0.999 below keeps a rounding error from pushing the
        // choice to the next larger step.
        double raw = (vmax - vmin) / 5;
        double mag = std::pow(10.0, std::floor(std::log10(raw)));
        double step = mag;
        for (double m : {1.0, 2.0, 5.0, 10.0})
            if (m * mag >= raw * 0.999) {
                step = m * mag;
                break;
            }
        a.step = step;
        // A fixed range keeps its exact ends, which need not be multiples of the step.
        if (fixed && fmax > fmin) {
            a.lo = vmin;
            a.hi = vmax;
        } else {
            // The small tolerance keeps a quotient that is a whole number but for rounding from
            // gaining an extra step.
            a.lo = std::floor(vmin / step + 1e-9) * step;
            a.hi = std::ceil(vmax / step - 1e-9) * step;
            // The longest bar never reaches the end of its axis: a value on
            // (or within a twentieth of a step of) the last tick gets one
            // step more of room.
            if (vmax > 0 && a.hi - vmax < step * 0.05) a.hi += step;
            if (vmin < 0 && vmin - a.lo < step * 0.05) a.lo -= step;
        }
        // Enough decimals to show the step: a step of 20 needs none, 0.2 needs one and 0.05 needs
        // two.
        a.decimals = std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9)));
        return a;
    }
    std::vector<double> Ticks() const {
        std::vector<double> t;
        // Ticks lie on multiples of the step, not on the ends: a fixed range 3 to 17 with step 5
        // gives 5, 10 and 15. The slack of a millionth of a step keeps the last tick despite added
        // rounding errors, and the count is capped at 100.
        double first = std::ceil(lo / step - 1e-9) * step;
        for (double v = first; v <= hi + step * 1e-6 && t.size() < 100; v += step) t.push_back(v);
        return t;
    }
    // Gives the share of the axis below v. It does not limit the result, so the bar code clamps
    // its values first.
    double Frac(double v) const { return hi > lo ? (v - lo) / (hi - lo) : 0; }
};

}  // namespace

// Draws a chart's stored settings and data into a raster.
class ChartRenderer {
public:
    // Holds references only, so the chart and the raster must outlive the renderer.
    ChartRenderer(const CHTMLReportChart& c, Raster& img) : c_(c), img_(img) {}

    // Parts that were never defined are skipped. The legend comes last, so it lies on top where it
    // overlaps the graph. Type 3 gives horizontal bars, 7 and 8 give pies, and other types give
    // upright bars.
    void Draw() {
        if (c_.m_Title.defined) DrawTitle();
        if (c_.m_Graph.defined) {
            if (IsPie()) DrawPies();
            else DrawBars(c_.m_Type == 3);
        }
        if (c_.m_Legend.defined) DrawLegend();
    }

private:
    bool IsPie() const { return c_.m_Type == 7 || c_.m_Type == 8; }

    struct Box {
        int x0, y0, x1, y1;
        int w() const { return x1 - x0; }
        int h() const { return y1 - y0; }
    };
    // Turns percentages into pixels, rounding down: 10 percent of a width of 640 is 64.
    Box Pixels(const dv::CRect& r) const {
        return Box{static_cast<int>(r.left * img_.width() / 100), static_cast<int>(r.top * img_.height() / 100),
                   static_cast<int>(r.right * img_.width() / 100), static_cast<int>(r.bottom * img_.height() / 100)};
    }
    // Pixels per font dot for a font size in points (-1: the default size).
    static int Scale(double size) {
        if (size < 0) size = 10;
        // The font dot is a whole number of pixels and at least 1: 10 points give 1.33, so 1; 12
        // points give 1.6, so 2; 24 points give 3.2, so 3.
        return std::max(1, static_cast<int>(std::lround(size * 96.0 / 72.0 / 10.0)));
    }
    static TextStyle Style(const CHTMLReportChart::Component& c) {
        TextStyle s;
        s.scale = Scale(c.size);
        // Reads the style bits that SetComponent packed: 1, 2 and 4.
        s.bold = c.style & 1;
        s.italic = c.style & 2;
        s.underline = c.style & 4;
        s.colour = Rgb::FromColorRef(c.colour);
        return s;
    }

    // The colour an item is drawn with.
    std::uint32_t ItemColour(std::size_t group, std::size_t index) const {
        // A colour given with the item wins. Otherwise pies colour by slice, several groups colour
        // by group, and a single group uses the default stored by AddData.
        const auto& it = c_.m_Data[group][index];
        if (it.own_colour) return it.colour;
        if (IsPie()) return palette(index);
        return NamedGroups() > 1 ? palette(group) : it.colour;
    }
    // Two or more groups whose items all carry their own colours, the same
    // colour at the same index in every group.
    bool ColoursByIndex() const {
        if (c_.m_Data.size() < 2) return false;
        std::map<std::size_t, std::uint32_t> colour;
        for (const auto& grp : c_.m_Data)
            for (std::size_t i = 0; i < grp.size(); ++i) {
                if (!grp[i].set) continue;
                if (!grp[i].own_colour) return false;
                // emplace keeps the first colour met for an index, so later groups are compared
                // with that one.
                auto [it, fresh] = colour.emplace(i, grp[i].colour);
                if (!fresh && it->second != grp[i].colour) return false;
            }
        // When no item is set there are no colours to stand for the indexes, and the legend falls
        // back to group names.
        return !colour.empty();
    }
    // Names may be given for more groups than have data, and those count too, in colouring as well
    // as in the legend.
    std::size_t NamedGroups() const { return std::max(c_.m_Data.size(), c_.m_GroupNames.size()); }
    // The colour that stands for a group in the legend: the one most of its
    // non-zero items have.
    std::uint32_t GroupColour(std::size_t g) const {
        if (g >= c_.m_Data.size()) return palette(g);
        std::map<std::uint32_t, int> count;
        // Zero items are left out of the count because their bars have no length to show a colour.
        for (std::size_t i = 0; i < c_.m_Data[g].size(); ++i)
            if (c_.m_Data[g][i].set && c_.m_Data[g][i].value != 0) ++count[ItemColour(g, i)];
        if (count.empty()) {
            // With only zero items the first set one decides; a group with nothing set takes its
            // palette colour.
            for (std::size_t i = 0; i < c_.m_Data[g].size(); ++i)
                if (c_.m_Data[g][i].set) return ItemColour(g, i);
            return palette(g);
        }
        // On a tie the lowest colour value wins, since the map is ordered by colour and
        // max_element returns the first maximum.
        return std::max_element(count.begin(), count.end(), [](auto& a, auto& b) { return a.second < b.second; })
            ->first;
    }

    void DrawTitle() {
        Box b = Pixels(c_.m_Title.rect);
        TextStyle s = Style(c_.m_Title);
        // The text is shortened before it is centred, so the centring uses the width that is
        // really drawn.
        std::string t = Raster::Fit(c_.m_Title.text, std::max(b.w(), 1), s.scale);
        img_.Text(b.x0 + (b.w() - Raster::TextWidth(t, s.scale)) / 2, b.y0 + (b.h() - Raster::TextHeight(s.scale)) / 2,
                  t, s);
    }

    // Legend: one entry per slice for shares, one per data group otherwise.
    void DrawLegend() {
        struct Entry {
            std::string text;
            std::uint32_t colour;
        };
        std::vector<Entry> entries;
        if (IsPie()) {
            for (std::size_t g = 0; g < c_.m_Data.size(); ++g)
                for (std::size_t i = 0; i < c_.m_Data[g].size(); ++i) {
                    const auto& it = c_.m_Data[g][i];
                    // Slices of zero or less are not drawn, so they get no entry either.
                    if (!it.set || it.value <= 0) continue;
                    // Several pies often share their labels; a repeated label is listed once, with
                    // the colour of its first slice.
                    bool dup = false;
                    for (const auto& e : entries) dup = dup || e.text == it.label;
                    if (!dup) entries.push_back({it.label, ItemColour(g, i)});
                }
        } else if (ColoursByIndex()) {
            // Every group colours its bars by index alike: the colours stand
            // for the indexes, so the legend names those.
            std::size_t n = 0;
            // Groups may differ in length, so the longest one sets the number of indexes, and the
            // first group that has an item there supplies label and colour.
            for (const auto& grp : c_.m_Data) n = std::max(n, grp.size());
            for (std::size_t i = 0; i < n; ++i)
                for (std::size_t g = 0; g < c_.m_Data.size(); ++g)
                    if (i < c_.m_Data[g].size() && c_.m_Data[g][i].set) {
                        entries.push_back({c_.m_Data[g][i].label, ItemColour(g, i)});
                        break;
                    }
        } else {
            for (std::size_t g = 0; g < NamedGroups(); ++g)
                entries.push_back({g < c_.m_GroupNames.size() ? c_.m_GroupNames[g] : "", GroupColour(g)});
        }
        if (entries.empty()) return;
        Box b = Pixels(c_.m_Legend.rect);
        TextStyle s = Style(c_.m_Legend);
        // Smaller text when the entries do not fit the box.
        while (s.scale > 1 && static_cast<int>(entries.size()) * (Raster::TextHeight(s.scale) + 2 * s.scale) > b.h())
            --s.scale;
        // Worked out after the shrinking loop, since both line height and key size follow the
        // final scale.
        const int line = Raster::TextHeight(s.scale) + 2 * s.scale;
        const int key = 7 * s.scale;
        // Centres the entries in the box; if they are too tall even at the smallest scale they
        // start at its top.
        int y = b.y0 + std::max(0, (b.h() - static_cast<int>(entries.size()) * line) / 2);
        for (const auto& e : entries) {
            // Stops as soon as more than half of an entry would fall below the box.
            if (y + line > b.y1 + line / 2) break;
            Rgb col = Rgb::FromColorRef(e.colour);
            int kx = b.x0 + 2 * s.scale;
            // Round keys stand for slices and square ones for bars.
            if (IsPie()) img_.FillCircle(kx + key / 2.0, y + key / 2.0 + s.scale, key / 2.0, col);
            else img_.FillRect(kx, y + s.scale, kx + key, y + s.scale + key, col);
            int tx = kx + key + 3 * s.scale;
            img_.Text(tx, y, Raster::Fit(e.text, b.x1 - tx, s.scale), s);
            y += line;
        }
    }

    void DrawPies() {
        Box g = Pixels(c_.m_Graph.rect);
        // Painted before the area is narrowed for a legend, so the background also covers the
        // strip under the legend.
        img_.FillRect(g.x0, g.y0, g.x1, g.y1, Rgb::FromColorRef(c_.m_GraphBackground));
        // A legend that overlaps the right part of the graph area keeps the
        // pies and their labels out of its way.
        if (c_.m_Legend.defined) {
            Box l = Pixels(c_.m_Legend.rect);
            // For a graph from 0 to 600 and an overlapping legend that starts at 450, the pies are
            // kept to 0 to 450. A legend in the left half is left alone.
            if (l.x0 > (g.x0 + g.x1) / 2 && l.x0 < g.x1 && l.y0 < g.y1 && l.y1 > g.y0) g.x1 = l.x0;
        }
        TextStyle s = Style(c_.m_Graph);
        // Only groups with a positive item get a pie. That makes the total in DrawPie positive, so
        // its divisions are defined.
        std::vector<std::size_t> groups;
        for (std::size_t k = 0; k < c_.m_Data.size(); ++k)
            for (const auto& it : c_.m_Data[k])
                if (it.set && it.value > 0) {
                    groups.push_back(k);
                    break;
                }
        if (groups.empty()) return;
        // Each group gets an equal column of the graph area.
        int colw = g.w() / static_cast<int>(groups.size());
        for (std::size_t k = 0; k < groups.size(); ++k) {
            Box cell{g.x0 + colw * static_cast<int>(k), g.y0, g.x0 + colw * static_cast<int>(k + 1), g.y1};
            std::string caption;
            // A single pie needs no caption to tell it from others.
            if (groups.size() > 1 && groups[k] < c_.m_GroupNames.size()) caption = c_.m_GroupNames[groups[k]];
            DrawPie(cell, groups[k], s, caption);
        }
    }

    // Angles start at the top and run clockwise, so the x offset is the sine and the y offset the
    // negative cosine. The method first measures the labels to find the radius, then draws slices,
    // edges and labels in that order.
    void DrawPie(Box cell, std::size_t group, TextStyle s, const std::string& caption) {
        const auto& items = c_.m_Data[group];
        double total = 0;
        for (const auto& it : items)
            if (it.set && it.value > 0) total += it.value;
        if (!caption.empty()) {
            std::string t = Raster::Fit(caption, cell.w(), s.scale);
            img_.Text(cell.x0 + (cell.w() - Raster::TextWidth(t, s.scale)) / 2, cell.y0 + s.scale, t, s);
            // The caption takes its height from the cell, so the pie is centred in what remains.
            cell.y0 += Raster::TextHeight(s.scale) + 2 * s.scale;
        }
        const int line = Raster::TextHeight(s.scale) + s.scale;
        const bool labels = c_.m_Indices != 0;
        const int gap = 4 * s.scale;
        // Which side each label goes to depends on its slice's angle only.
        // The pie takes the height of its cell when the labels fit beside
        // it, on one line each or broken onto two; otherwise it shrinks to
        // make room (to a fifth of the cell at least, the labels then
        // shortened).
        int left1 = 0, right1 = 0, left2 = 0, right2 = 0;
        {
            double a = 0;
            for (const auto& it : items) {
                if (!it.set || it.value <= 0) continue;
                double span = it.value / total * 2 * M_PI;
                if (labels && !it.label.empty()) {
                    // The middle of the slice decides the side. Two equal slices have their
                    // middles at a quarter and three quarters of the turn, so the first label goes
                    // right and the second left.
                    const bool on_right = std::sin(a + span / 2) >= 0;
                    int& s1 = on_right ? right1 : left1;
                    int& s2 = on_right ? right2 : left2;
                    s1 = std::max(s1, Raster::TextWidth(it.label, s.scale) + 2 * gap);
                    s2 = std::max(s2, two_line_width(it.label, s.scale) + 2 * gap);
                }
                a += span;
            }
        }
        // The largest radius the height allows, with a line of text and a gap left above and
        // below.
        const double rh = (cell.h() - 2.0 * line) / 2 - gap;
        const double r1 = std::min(rh, (cell.w() - left1 - right1) / 2.0);
        const double r2 = std::min(rh, (cell.w() - left2 - right2) / 2.0);
        // One line is kept unless it costs more than a fifth of the full radius and two lines do
        // better. With rh at 100, an r1 of 85 stays on one line; an r1 of 60 against an r2 of 75
        // breaks the labels.
        const int label_lines = r1 >= rh * 0.8 || r1 >= r2 ? 1 : 2;
        int leftw = label_lines == 1 ? left1 : left2, rightw = label_lines == 1 ? right1 : right2;
        double r = label_lines == 1 ? r1 : r2;
        // This lower bound can make the pie wider than the room left by the labels; spare then
        // turns negative and the labels give way.
        r = std::max(r, std::min(cell.w(), cell.h()) / 5.0);
        // The pie sits between its two label columns, centred when they leave
        // room to spare.
        double spare = cell.w() - leftw - rightw - 2 * r;
        if (spare < 0) {
            // The left column bears its share of the shortage: with columns of 120 and 80 and a
            // spare of -50 it shrinks by 30 to 90. The right column follows from the centre and
            // the cell edge.
            leftw = static_cast<int>(leftw + spare * leftw / std::max(leftw + rightw, 1));
            spare = 0;
        }
        const double cx = cell.x0 + leftw + r + spare / 2, cy = (cell.y0 + cell.y1) / 2.0;
        struct Label {
            double want;  // wanted top of the text
            int y;
            double ax, ay;  // point on the rim
            std::string text;
            std::vector<std::string> lines;
        };
        std::vector<Label> right, left;
        double a = 0;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const auto& it = items[i];
            if (!it.set || it.value <= 0) continue;
            double span = it.value / total * 2 * M_PI;
            img_.FillSector(cx, cy, r, a, a + span, Rgb::FromColorRef(ItemColour(group, i)));
            double mid = a + span / 2;
            double sx = std::sin(mid), sy = -std::cos(mid);
            if (labels && !it.label.empty()) {
                // The room is measured from the final centre and radius, and the text is then
                // wrapped or shortened to it.
                const int room = sx >= 0 ? cell.x1 - static_cast<int>(cx + r + gap) : static_cast<int>(cx - r - gap) - cell.x0;
                Label l{0, 0, cx + sx * r, cy + sy * r, it.label,
                        wrap_text(it.label, std::max(room - gap, 0), s.scale, label_lines)};
                // Centres the block of lines on the height of the slice's middle, just outside the
                // rim; place may move it from there.
                l.want = cy + sy * (r + gap) - line * l.lines.size() / 2.0;
                (sx >= 0 ? right : left).push_back(l);
            }
            // Must advance by the same span as in the measuring loop, or a label could land on a
            // side that was not measured for it.
            a += span;
        }
        // Slice edges in the background colour keep neighbours apart.
        a = 0;
        Rgb edge = Rgb::FromColorRef(c_.m_GraphBackground);
        // A lone slice is a full circle, and an edge line would show in it as a stray radius.
        if (std::count_if(items.begin(), items.end(), [](auto& it) { return it.set && it.value > 0; }) > 1)
            for (const auto& it : items) {
                if (!it.set || it.value <= 0) continue;
                img_.Line(static_cast<int>(cx), static_cast<int>(cy), static_cast<int>(cx + std::sin(a) * r),
                          static_cast<int>(cy - std::cos(a) * r), edge, std::max(1, s.scale / 2 + 1));
                a += it.value / total * 2 * M_PI;
            }
        // Labels of one side are spread so that none overlaps the next.
        auto place = [&](std::vector<Label>& side, bool on_right) {
            // Sorting by wanted height keeps the labels in the order of their slices down the
            // side.
            std::sort(side.begin(), side.end(), [](auto& p, auto& q) { return p.want < q.want; });
            auto height = [&](const Label& l) { return line * static_cast<int>(l.lines.size()); };
            int bottom = cell.y1;
            int prev_end = cell.y0;
            for (auto& l : side) {
                // The first pass pushes each label below the one before it; the second runs
                // upwards and lifts those that pass the bottom. With lines of 20, wishes of 100
                // and 105 and a bottom of 130, the first pass gives 100 and 120, the second 90 and
                // 110.
                l.y = std::max(static_cast<int>(std::lround(l.want)), prev_end);
                prev_end = l.y + height(l);
            }
            int next = bottom;
            for (auto it = side.rbegin(); it != side.rend(); ++it) {
                it->y = std::min(it->y, next - height(*it));
                next = it->y;
            }
            for (auto& l : side) {
                int w = 0;
                for (const auto& t : l.lines) w = std::max(w, Raster::TextWidth(t, s.scale));
                int tx = on_right ? static_cast<int>(cx + r + gap) : static_cast<int>(cx - r - gap) - w;
                int ty = l.y + line / 2;
                int lx = on_right ? tx - s.scale : tx + w + s.scale;
                img_.Line(static_cast<int>(l.ax), static_cast<int>(l.ay), lx, ty, s.colour);
                for (std::size_t k = 0; k < l.lines.size(); ++k) {
                    const int lw = Raster::TextWidth(l.lines[k], s.scale);
                    // Left-hand lines are aligned to the right, so that they end at the pie.
                    img_.Text(on_right ? tx : tx + w - lw, l.y + line * static_cast<int>(k), l.lines[k], s);
                }
            }
        };
        place(right, true);
        place(left, false);
    }

    // Works in a fixed order: value axis, widths of the texts, plot area, then drawing. The plot
    // area depends on every text width, so a new text needs its room taken off p before anything
    // is drawn.
    void DrawBars(bool horizontal) {
        Box g = Pixels(c_.m_Graph.rect);
        TextStyle s = Style(c_.m_Graph);
        const int th = Raster::TextHeight(s.scale), line = th + 2 * s.scale, pad = 4 * s.scale;
        std::size_t ngroups = c_.m_Data.size(), nitems = 0;
        // Both start at zero, so the range covers zero even when all values lie on one side of it.
        double vmin = 0, vmax = 0;
        for (const auto& grp : c_.m_Data) {
            nitems = std::max(nitems, grp.size());
            for (const auto& it : grp)
                if (it.set) {
                    vmin = std::min(vmin, it.value);
                    vmax = std::max(vmax, it.value);
                }
        }
        Axis axis = Axis::Make(vmin, vmax, c_.m_bFixedScale, c_.m_ScaleMin, c_.m_ScaleMax);
        std::vector<double> ticks = axis.Ticks();
        int numw = 0;
        // The widest numeral sets the margin, and it must be formatted exactly as it is drawn
        // later.
        for (double t : ticks) numw = std::max(numw, Raster::TextWidth(format_number(t, axis.decimals), s.scale));
        // Category labels: the label of the first group that has the index.
        std::vector<std::string> cats(nitems);
        for (std::size_t i = 0; i < nitems; ++i)
            for (const auto& grp : c_.m_Data)
                if (i < grp.size() && grp[i].set && !grp[i].label.empty()) {
                    cats[i] = grp[i].label;
                    break;
                }
        // Filled only for upright bars; horizontal bars shorten their labels to the left margin
        // instead.
        std::vector<std::vector<std::string>> catLines(nitems);
        int catw = 0;
        if (c_.m_Indices)
            for (const auto& cat : cats) catw = std::max(catw, Raster::TextWidth(cat, s.scale));
        // Value labels go on every bar or on none: one bar asking for its
        // value gives every bar its value.
        const bool tags = c_.m_ValueTags;
        int tagw = 0;
        if (tags)
            for (const auto& grp : c_.m_Data)
                for (const auto& it : grp)
                    if (it.set) tagw = std::max(tagw, Raster::TextWidth(TagText(it.value, axis), s.scale));

        // The plot area inside the graph area, after the axis texts.
        Box p = g;
        // Half a text height is left free so that the numeral at the topmost tick is not cut.
        p.y0 += pad + th / 2;
        p.x1 -= pad;
        p.y1 -= pad;
        if (c_.m_bXLabel) p.y1 -= line;
        if (c_.m_bYLabel) p.x0 += line;
        if (horizontal) {
            // Long category names may take at most two fifths of the graph width, which leaves
            // room for the bars.
            p.x0 += std::min(catw, g.w() * 2 / 5) + 2 * pad;
            if (c_.m_Numerals) p.y1 -= line;
            // The right margin holds either the half of the last numeral that sticks out or a
            // value tag beyond the longest bar.
            p.x1 -= std::max(numw / 2, tagw + pad);
        } else {
            if (c_.m_Numerals) p.x0 += numw + pad;
            // Category labels wider than their band are broken onto up to
            // three lines rather than cut short.
            if (c_.m_Indices && nitems > 0) {
                // The band is measured after the left margin is taken off; the bars later use the
                // same width, so wrapped labels fit their bands.
                const int band = p.w() / static_cast<int>(nitems);
                std::size_t most = 1;
                for (std::size_t i = 0; i < nitems; ++i) {
                    catLines[i] = wrap_text(cats[i], band - s.scale, s.scale, 3);
                    most = std::max(most, catLines[i].size());
                }
                // The category with the most lines sets the height reserved for all of them.
                p.y1 -= line * static_cast<int>(most);
            }
            // Keeps a line free above the tallest bar for its value tag.
            if (tags) p.y0 += line;
        }
        // Too little room is left for a plot, so the graph stays undrawn; title and legend are not
        // affected.
        if (p.w() < 4 || p.h() < 4) return;
        img_.FillRect(p.x0, p.y0, p.x1, p.y1, Rgb::FromColorRef(c_.m_GraphBackground));
        const Rgb ink = Rgb::FromColorRef(c_.m_Graph.colour);
        const Rgb grid{0xC8, 0xC8, 0xC8};

        // Value axis: grid lines and numerals, spaced so that none overlap.
        const int along = horizontal ? p.w() : p.h();
        int every = 1;
        if (ticks.size() > 1) {
            // Numerals are thinned while grid lines and tick marks are kept. With 300 pixels and 7
            // ticks the spacing is 50; if a numeral needs 70, every becomes 2 and each second tick
            // is numbered.
            double spacing = along / double(ticks.size() - 1);
            double need = horizontal ? numw + 2 * pad : th + s.scale;
            while (spacing * every < need && every < static_cast<int>(ticks.size())) ++every;
        }
        for (std::size_t k = 0; k < ticks.size(); ++k) {
            double f = axis.Frac(ticks[k]);
            std::string num = format_number(ticks[k], axis.decimals);
            if (horizontal) {
                int x = p.x0 + static_cast<int>(std::lround(f * p.w()));
                // The first tick gets no grid line; on an automatic axis it coincides with the
                // axis itself.
                if (c_.m_GridLines[1] && k > 0) img_.Line(x, p.y0, x, p.y1 - 1, grid);
                img_.Line(x, p.y1, x, p.y1 + 2 * s.scale, ink);
                if (c_.m_Numerals && k % static_cast<std::size_t>(every) == 0)
                    img_.Text(x - Raster::TextWidth(num, s.scale) / 2, p.y1 + 3 * s.scale, num, s);
            } else {
                // Pixel rows count downwards, so larger values are subtracted from the bottom
                // edge.
                int y = p.y1 - static_cast<int>(std::lround(f * p.h()));
                if (c_.m_GridLines[0] && k > 0) img_.Line(p.x0, y, p.x1 - 1, y, grid);
                img_.Line(p.x0 - 2 * s.scale, y, p.x0, y, ink);
                if (c_.m_Numerals && k % static_cast<std::size_t>(every) == 0)
                    img_.Text(p.x0 - 3 * s.scale - Raster::TextWidth(num, s.scale), y - th / 2 + s.scale, num, s);
            }
        }
        // Bars: one band per index, one bar per group within it.
        if (nitems > 0 && ngroups > 0) {
            // A plot 400 wide with 4 items gives bands of 100, of which 70 hold bars; two groups
            // get 35 each, starting 15 pixels into the band, and the rest separates it from its
            // neighbours.
            const int band = (horizontal ? p.h() : p.w()) / static_cast<int>(nitems);
            const int inner = std::max(1, band * 7 / 10);
            const int bar = std::max(1, inner / static_cast<int>(ngroups));
            // On a fixed scale that leaves out zero, the bars start at the end nearest to zero.
            const double zero = axis.Frac(std::clamp(0.0, axis.lo, axis.hi));
            for (std::size_t i = 0; i < nitems; ++i) {
                int b0 = (horizontal ? p.y0 : p.x0) + band * static_cast<int>(i) + (band - bar * int(ngroups)) / 2;
                for (std::size_t gi = 0; gi < ngroups; ++gi) {
                    // A group without this item leaves its place empty, so the other bars keep
                    // their positions.
                    if (i >= c_.m_Data[gi].size() || !c_.m_Data[gi][i].set) continue;
                    const auto& it = c_.m_Data[gi][i];
                    // A value outside a fixed scale is drawn up to the edge of the plot, while its
                    // tag still shows the real number.
                    double f = axis.Frac(std::clamp(it.value, axis.lo, axis.hi));
                    // A narrow bar takes nine tenths of its place and is centred in it: of 35
                    // pixels it fills 31. A wide one touches its neighbours.
                    int w = it.wide ? bar : std::max(1, bar * 9 / 10);
                    int c0 = b0 + bar * static_cast<int>(gi) + (bar - w) / 2;
                    Rgb col = Rgb::FromColorRef(ItemColour(gi, i));
                    std::string tag = tags ? TagText(it.value, axis) : std::string();
                    if (horizontal) {
                        int xa = p.x0 + static_cast<int>(std::lround(zero * p.w()));
                        int xb = p.x0 + static_cast<int>(std::lround(f * p.w()));
                        // A negative value ends before the zero line, so the two ends are put in
                        // order before filling.
                        img_.FillRect(std::min(xa, xb), c0, std::max(xa, xb), c0 + w, col);
                        if (!tag.empty()) DrawTag(std::max(xa, xb) + s.scale, c0 + (w - th) / 2, tag, s);
                    } else {
                        int ya = p.y1 - static_cast<int>(std::lround(zero * p.h()));
                        int yb = p.y1 - static_cast<int>(std::lround(f * p.h()));
                        img_.FillRect(c0, std::min(ya, yb), c0 + w, std::max(ya, yb), col);
                        if (!tag.empty())
                            DrawTag(c0 + (w - Raster::TextWidth(tag, s.scale)) / 2, std::min(ya, yb) - line, tag, s);
                    }
                }
                // Category label, shortened to its band when the bands are narrow;
                // bands lower than a line of text label every few bands only.
                const int stride = horizontal && band < th ? (th + band - 1) / std::max(band, 1) : 1;
                // With a text height of 14 and bands of 5 pixels the stride is (14 + 4) / 5 = 3,
                // so every third category is named.
                if (c_.m_Indices && !cats[i].empty() && i % static_cast<std::size_t>(stride) == 0) {
                    if (horizontal) {
                        // The width is what the left margin holds without its padding and without
                        // the strip of an upright axis label.
                        std::string t = Raster::Fit(cats[i], p.x0 - g.x0 - 2 * pad - (c_.m_bYLabel ? line : 0), s.scale);
                        int y = p.y0 + band * static_cast<int>(i) + (band - th) / 2;
                        img_.Text(p.x0 - pad - Raster::TextWidth(t, s.scale), y, t, s);
                    } else {
                        for (std::size_t k = 0; k < catLines[i].size(); ++k) {
                            const std::string& t = catLines[i][k];
                            int x = p.x0 + band * static_cast<int>(i) + (band - Raster::TextWidth(t, s.scale)) / 2;
                            img_.Text(x, p.y1 + 3 * s.scale + line * static_cast<int>(k), t, s);
                        }
                    }
                }
            }
        }
        // Axes.
        img_.Line(p.x0, p.y0, p.x0, p.y1, ink);
        // The axes are drawn after the bars so that they stay visible where a bar touches them.
        img_.Line(p.x0, p.y1, p.x1 - 1, p.y1, ink);
        // Axis labels: the x label centred under the graph area, the y label
        // upright along its left edge.
        if (c_.m_bXLabel) {
            std::string t = Raster::Fit(c_.m_XLabel, g.w(), s.scale);
            img_.Text((g.x0 + g.x1) / 2 - Raster::TextWidth(t, s.scale) / 2, g.y1 - pad - th, t, s);
        }
        if (c_.m_bYLabel) {
            std::string t = Raster::Fit(c_.m_YLabel, g.h(), s.scale);
            // The text runs upwards, so it starts half its length below the middle of the graph
            // area.
            img_.TextUp(g.x0 + s.scale, (g.y0 + g.y1) / 2 + Raster::TextWidth(t, s.scale) / 2, t, s);
        }
    }

    // A tag shows one decimal more than the axis: on an axis with step 20, 87.46 is shown as
    // "87.5". The margin for tags is measured with this same text.
    std::string TagText(double v, const Axis& axis) const { return format_number(v, axis.decimals + 1); }

    void DrawTag(int x, int y, const std::string& text, const TextStyle& s) {
        // The tag's background is the fourth colour given to SetHTMLGraphDataTag.
        Rgb box = Rgb::FromColorRef(c_.m_DataTag[3]);
        img_.FillRect(x, y, x + Raster::TextWidth(text, s.scale) + 2 * s.scale, y + Raster::TextHeight(s.scale), box);
        TextStyle t = s;
        t.colour = Rgb::FromColorRef(c_.m_Graph.colour);
        img_.Text(x + s.scale, y, text, t);
    }

    const CHTMLReportChart& c_;
    Raster& img_;
};

namespace {

// The libjpeg manager must stay the first member: on_jpeg_error gets a pointer to it and casts
// that back to the whole struct.
struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

// libjpeg does not allow this handler to return, and its default one ends the process; the jump
// leads back into encode_jpeg instead.
void on_jpeg_error(j_common_ptr cinfo) {
    auto* e = reinterpret_cast<JpegError*>(cinfo->err);
    std::longjmp(e->jump, 1);
}

// The image as JPEG bytes (quality 90); false when libjpeg fails.
bool encode_jpeg(const Raster& img, std::string& out) {
    // Zeroed so that destroying it is harmless even when an error strikes before it is fully
    // created.
    jpeg_compress_struct cinfo{};
    JpegError err{};
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = on_jpeg_error;
    unsigned char* mem = nullptr;
    unsigned long size = 0;
    // Set before the first library call that can fail. Nothing with a destructor may be created
    // between here and the end of the encoding, because longjmp would skip it.
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&cinfo);
        std::free(mem);
        return false;
    }
    jpeg_create_compress(&cinfo);
    // The library allocates the output buffer itself, and it has to be freed here on both ways
    // out.
    jpeg_mem_dest(&cinfo, &mem, &size);
    cinfo.image_width = static_cast<JDIMENSION>(img.width());
    cinfo.image_height = static_cast<JDIMENSION>(img.height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so it is set before this call, and the
    // quality after it.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 90, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    const auto& px = img.pixels();
    while (cinfo.next_scanline < cinfo.image_height) {
        // The library takes a non-const row but only reads it. The offset is computed in size_t,
        // so a large picture does not overflow an int.
        JSAMPROW row = const_cast<JSAMPROW>(px.data() + static_cast<std::size_t>(cinfo.next_scanline) * img.width() * 3);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    // The buffer and its size are final only after jpeg_finish_compress.
    out.assign(reinterpret_cast<const char*>(mem), size);
    jpeg_destroy_compress(&cinfo);
    std::free(mem);
    return true;
}

}  // namespace

CHTMLReportChart::CHTMLReportChart() = default;
CHTMLReportChart::~CHTMLReportChart() = default;

// The sizes are kept as given; GenerateChart brings them into the range 1 to 8192.
void CHTMLReportChart::ChartSetup(double width, double height, std::uint32_t background) {
    m_Width = width;
    m_Height = height;
    m_Background = background;
}

void CHTMLReportChart::SetComponent(Component& c, dv::CRect rect, const char* font, long size, int bold, int italic,
                                    int underline, std::uint32_t colour) {
    c.defined = 1;
    // The rectangle is in percent of the picture and is bounded before it is stored.
    BoundRect(rect);
    c.rect = rect;
    c.font = font ? font : "";
    c.size = static_cast<double>(size);
    // Packs the flags into bits that Style reads back: bold and underline together give 5. The
    // font name is stored but plays no part in Style.
    c.style = (bold ? 1 : 0) | (italic ? 2 : 0) | (underline ? 4 : 0);
    c.colour = colour;
}

// Until this is called no graph is drawn, whatever data has been added.
void CHTMLReportChart::DefineGraph(long type, dv::CRect rect, const char* font, long size, int bold, int italic,
                                   int underline, std::uint32_t colour) {
    SetComponent(m_Graph, rect, font, size, bold, italic, underline, colour);
    m_Type = type;
}

void CHTMLReportChart::AddTitle(const char* text, dv::CRect rect, const char* font, long size, int bold,
                                int italic, int underline, std::uint32_t colour) {
    SetComponent(m_Title, rect, font, size, bold, italic, underline, colour);
    m_Title.text = text ? text : "";
}

void CHTMLReportChart::AddLegend(dv::CRect rect, const char* font, long size, int bold, int italic, int underline,
                                 std::uint32_t colour) {
    SetComponent(m_Legend, rect, font, size, bold, italic, underline, colour);
}

void CHTMLReportChart::NameDataGroup(long group, const char* name) {
    if (group < 0 || group > kMaxIndex) {
        dv::trace("Chart data group %ld out of range\n", group);
        return;
    }
    // Naming group 3 first makes four entries; groups 0 to 2 then have empty names but still count
    // as groups.
    if (static_cast<std::size_t>(group) >= m_GroupNames.size()) m_GroupNames.resize(static_cast<std::size_t>(group) + 1);
    m_GroupNames[static_cast<std::size_t>(group)] = name ? name : "";
}

void CHTMLReportChart::LabelXAxis(const char* text) {
    // The flag alone reserves a line of the graph area, even for an empty text.
    m_bXLabel = 1;
    m_XLabel = text ? text : "";
}

void CHTMLReportChart::LabelYAxis(const char* text) {
    m_bYLabel = 1;
    m_YLabel = text ? text : "";
}

// Returns the item and grows the table up to it; places skipped on the way stay unset and are not
// drawn. The reference holds only until the next call that adds an item, as growing may move the
// others.
CHTMLReportChart::Item& CHTMLReportChart::item(long group, long index) {
    static Item discarded;
    if (group < 0 || index < 0 || group > kMaxIndex || index > kMaxIndex) {
        dv::trace("Chart item (%ld, %ld) out of range\n", index, group);
        // A bad index yields a shared throwaway item, emptied each time, so callers can write to
        // it without a check and the chart is not changed.
        discarded = Item{};
        return discarded;
    }
    auto g = static_cast<std::size_t>(group), i = static_cast<std::size_t>(index);
    if (g >= m_Data.size()) m_Data.resize(g + 1);
    if (i >= m_Data[g].size()) m_Data[g].resize(i + 1);
    return m_Data[g][i];
}

void CHTMLReportChart::AddData(long group, long index, double value, const char* label) {
    Item& it = item(group, index);
    it.set = true;
    // Infinity and NaN would spoil the axis range and the slice angles, so they count as 0.
    it.value = std::isfinite(value) ? value : 0.0;
    it.label = label ? label : "";
    // The default colour is blue, since the value is laid out as 0x00BBGGRR. It is not marked as
    // the item's own, so the palette may replace it.
    it.colour = 0xFF0000;
    it.own_colour = false;
}

void CHTMLReportChart::AddData(long group, long index, double value, const char* label, std::uint32_t colour,
                               bool wide, bool tag) {
    // Runs first because it resets the colour and its mark, which are then set here.
    AddData(group, index, value, label);
    Item& it = item(group, index);
    it.colour = colour;
    it.own_colour = true;
    it.wide = wide;
    if (tag) {
        it.tag = true;
        // A single tagged item switches the value tags on for the whole chart.
        m_ValueTags = true;
    }
}

void CHTMLReportChart::AddXYData(long group, long index, double x, double y, const char* label) {
    if (group < 0 || group > kMaxIndex / 2) {
        dv::trace("Chart data group %ld out of range\n", group);
        return;
    }
    // The two coordinates become two ordinary groups: group 3 is stored as groups 6 and 7, under
    // the same label.
    AddData(2 * group, index, x, label);
    AddData(2 * group + 1, index, y, label);
}

void CHTMLReportChart::SetHTMLGraphYScale(double minimum, double maximum) {
    // The range takes effect only when the maximum exceeds the minimum; otherwise the axis is
    // still fitted to the data.
    m_bFixedScale = 1;
    m_ScaleMin = minimum;
    m_ScaleMax = maximum;
}

void CHTMLReportChart::SetHTMLGraphDataTag(std::uint32_t first, std::uint32_t second, std::uint32_t third,
                                           std::uint32_t fourth) {
    m_DataTag[0] = second;
    m_DataTag[1] = first;
    m_DataTag[2] = third;
    m_DataTag[3] = fourth;
}

long CHTMLReportChart::ConvertChartType(long type) {
    static const long styles[] = {1, 6, 14, 2, 3, 49, 38, 13, 4, 21, 26, 18};
    // A type outside 0 to 11 is treated like type 0. Type 3 gives 2, shifted to 131072.
    long style = type >= 0 && type <= 11 ? styles[type] : 1;
    return style << 16;
}

// Limits the outer edges first, then pulls left and top back: 80 to 120 becomes 80 to 100, and a
// reversed 70 to 40 becomes an empty 40 to 40.
void CHTMLReportChart::BoundRect(dv::CRect& r) {
    if (r.left < 0) r.left = 0;
    if (r.top < 0) r.top = 0;
    if (r.right > 100) r.right = 100;
    if (r.bottom > 100) r.bottom = 100;
    if (r.left > r.right) r.left = r.right;
    if (r.top > r.bottom) r.top = r.bottom;
}

// Returns the absolute path of the picture or the text "FileError". It only reads the stored
// settings, so the same chart can be generated again.
std::string CHTMLReportChart::GenerateChart(const char* path) {
    auto pixels = [](double v) {
        // Written as a negated comparison because NaN fails each comparison and would otherwise
        // reach the cast to int.
        if (!(v >= 1)) return 1;  // also NaN
        return static_cast<int>(std::min(v, static_cast<double>(kMaxPixels)));
    };
    Raster img(pixels(m_Width), pixels(m_Height), zud::Rgb::FromColorRef(m_Background));
    ChartRenderer(*this, img).Draw();
    std::string jpeg;
    const std::string native = rt::resolve_path(path ? path : "");
    // Cleared so that the reason reported below cannot come from an earlier, unrelated call.
    errno = 0;
    bool encoded = encode_jpeg(img, jpeg);
    // Written whole through a temporary file: a failure leaves no half image.
    if (!encoded || native.empty() || !rt::write_file_atomic(native, jpeg)) {
        // The system's own error comes first; without one the reason follows the step that failed:
        // encoding, an empty path, or the write.
        const int err = errno != 0 ? errno : !encoded ? EINVAL : native.empty() ? ENOENT : EIO;
        dv::trace("Can't open file %s, error = %u\n", path ? path : "", static_cast<unsigned>(err));
        // Said once per report, with the picture and the reason; the page
        // that would show it is not written.
        if (failure_slot().empty()) {
            const std::string name = native.empty() ? std::string(path ? path : "") : native;
            failure_slot() = dv::language() == dv::French
                                 ? "L'image " + name + " ne peut pas être écrite : " + rt::reason_text(err) +
                                       " ; aucun rapport n'a été écrit."
                                 : "The picture " + name + " cannot be written: " + rt::reason_text(err) +
                                       "; no report was written.";
            host::message_box(failure_slot(), "Ruvovar");
        }
        return "FileError";
    }
    std::error_code ec;
    auto full = std::filesystem::absolute(native, ec);
    return ec ? native : full.lexically_normal().string();
}

namespace zud {
const std::string& chart_failure() { return failure_slot(); }
void note_report_file_failure(const std::string& said) {
    // The first message is kept. An empty one is replaced by a general text, because an empty slot
    // would read as no failure.
    if (failure_slot().empty()) failure_slot() = said.empty() ? std::string("a file of the report failed") : said;
}
// Returns the message and clears it in one step, so the failure stops one report and not those
// after it.
std::string take_chart_failure() { return std::exchange(failure_slot(), std::string()); }
// The CHTMLReport constructor calls this, so a report's charts must be generated after the report
// object exists; an earlier failure would be forgotten.
void reset_chart_failure() { failure_slot().clear(); }
}  // namespace zud
