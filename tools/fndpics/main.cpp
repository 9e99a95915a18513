// fndpics: draws one SVG schematic per picture of the foundation
// configuration table, from the configuration code:
//   basements  B <walls> <wall insulation> <slab insulation>
//     walls: C concrete, W wood, B concrete below and wood above;
//     wall insulation: I inside, E outside, C both, N none;
//     slab insulation: B below the whole slab, A at its edge, N none.
//   slabs      S C <insulation>: B below the whole slab, A at its edge, N none.
// The metric and imperial pictures differ only in their depth label; a
// picture that stands for both (its configuration has no imperial one)
// gives the label in both units.
// Writes <folder>/foundations/fnd_<id>.svg and the entries of
// <folder>/foundations.en.txt and .fr.txt; with --check, writes nothing and
// fails when a file differs from what it would write.
#include "rt/std_common.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "controls/foundation_config.h"

namespace fs = std::filesystem;

namespace {

const char* kSoil = "#b89b72";
const char* kConcrete = "#a8a8a8";
const char* kWood = "#c8964b";
const char* kInsulation = "#f2d13c";

std::string rect(int x, int y, int w, int h, const char* fill) {
    std::ostringstream o;
    o << "  <rect x=\"" << x << "\" y=\"" << y << "\" width=\"" << w << "\" height=\"" << h << "\" fill=\"" << fill
      << "\" stroke=\"#333\" stroke-width=\"1\"/>\n";
    return o.str();
}

std::string text(int x, int y, const std::string& s) {
    return "  <text x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
           "\" font-family=\"DejaVu Sans\" font-size=\"11\" fill=\"#222\">" + s + "</text>\n";
}

enum class Units { Metric, Imperial, Both };

std::string label(Units u, const char* metric, const char* imperial) {
    if (u == Units::Both) return std::string(metric) + " / " + imperial;
    return u == Units::Imperial ? imperial : metric;
}

std::string draw(const app::CFoundationConfig& c, Units units) {
    const std::string& code = c.m_strCode;
    std::ostringstream o;
    o << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"150\" viewBox=\"0 0 200 150\">\n";
    o << "  <rect x=\"0\" y=\"0\" width=\"200\" height=\"150\" fill=\"#eef4fb\"/>\n";
    const bool slab = !code.empty() && code[0] == 'S';
    const int grade = slab ? 70 : 40;
    o << rect(0, grade, 200, 150 - grade, kSoil);
    if (slab) {
        // Slab on grade with a short footing at its edge.
        o << rect(20, grade - 8, 160, 10, kConcrete);
        o << rect(20, grade + 2, 12, 40, kConcrete);
        const char ins = code.size() > 2 ? code[2] : 'N';
        if (ins == 'B') o << rect(32, grade + 2, 148, 6, kInsulation);
        if (ins == 'A') o << rect(32, grade + 2, 40, 6, kInsulation) << rect(32, grade + 8, 6, 34, kInsulation);
        o << text(70, grade + 60, label(units, "100 mm", "4 in"));
    } else {
        const char walls = code.size() > 1 ? code[1] : 'C';
        const char wallIns = code.size() > 2 ? code[2] : 'N';
        const char slabIns = code.size() > 3 ? code[3] : 'N';
        const int top = grade - 15, bottom = 125, wx = 30, ww = 12;
        // The room inside the walls, dug out of the soil.
        o << "  <rect x=\"" << wx + ww << "\" y=\"" << grade << "\" width=\"" << 200 - wx - ww << "\" height=\""
          << bottom - grade << "\" fill=\"#eef4fb\"/>\n";
        // The wall: concrete, wood, or concrete below with wood above.
        if (walls == 'B') {
            o << rect(wx, grade + 30, ww, bottom - grade - 30, kConcrete);
            o << rect(wx, top, ww, grade + 30 - top, kWood);
        } else {
            o << rect(wx, top, ww, bottom - top, walls == 'W' ? kWood : kConcrete);
        }
        if (wallIns == 'I' || wallIns == 'C') o << rect(wx + ww, top, 6, bottom - top, kInsulation);
        if (wallIns == 'E' || wallIns == 'C') o << rect(wx - 6, top, 6, bottom - top, kInsulation);
        // Floor slab and footing.
        o << rect(wx - 8, bottom, ww + 16, 10, kConcrete);
        o << rect(wx + ww, bottom - 8, 180 - wx - ww, 8, kConcrete);
        if (slabIns == 'B') o << rect(wx + ww, bottom, 180 - wx - ww, 5, kInsulation);
        if (slabIns == 'A') o << rect(wx + ww, bottom, 50, 5, kInsulation);
        o << text(80, 75, label(units, "2.0 m", "6.5 ft"));
    }
    o << text(8, 16, c.GetName());
    o << "</svg>\n";
    return o.str();
}

bool write_or_check(const fs::path& p, const std::string& content, bool check) {
    if (check) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        if (!in && s.str().empty()) {
            std::fprintf(stderr, "fndpics: %s is missing\n", p.string().c_str());
            return false;
        }
        if (s.str() != content) {
            std::fprintf(stderr, "fndpics: %s is not what the tool writes; run fndpics on the folder\n",
                         p.string().c_str());
            return false;
        }
        return true;
    }
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << content;
    out.close();
    if (!out) {
        std::fprintf(stderr, "fndpics: cannot write %s\n", p.string().c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: fndpics <resource folder> [--check]\n");
        return 2;
    }
    const fs::path folder = argv[1];
    const bool check = argc > 2 && std::string(argv[2]) == "--check";
    if (!check) fs::create_directories(folder / "foundations");
    // Picture id -> (configuration, units): a metric picture of a
    // configuration without an imperial one is shown in both systems.
    std::map<int, std::pair<const app::CFoundationConfig*, Units>> pictures;
    for (const app::CFoundationConfig& c : app::FoundationConfigTable()) {
        auto& si = pictures[c.m_nBitmapSI];
        const bool shared = c.m_nBitmapImperial == 0 || (si.first && si.second == Units::Both);
        si = {&c, shared ? Units::Both : Units::Metric};
        if (c.m_nBitmapImperial) pictures[c.m_nBitmapImperial] = {&c, Units::Imperial};
    }
    bool ok = true;
    std::string entries;
    for (const auto& [id, what] : pictures) {
        const std::string file = "foundations/fnd_" + std::to_string(id) + ".svg";
        ok = write_or_check(folder / file, draw(*what.first, what.second), check) && ok;
        entries += "@picture " + std::to_string(id) + "|" + file + "\n";
    }
    const char* head[2] = {"English", "French"};
    const char* lang[2] = {"en", "fr"};
    for (int k = 0; k < 2; ++k) {
        const std::string content = std::string("# Pictures of the foundation configurations (") + head[k] +
                                    "), written by tools/fndpics.\n# The pictures carry no words, so both "
                                    "languages name the same files.\n" + entries;
        ok = write_or_check(folder / (std::string("foundations.") + lang[k] + ".txt"), content, check) && ok;
    }
    return ok ? 0 : 1;
}
