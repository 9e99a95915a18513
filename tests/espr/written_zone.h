// A zone's written geometry and construction files read back: its
// vertices, surface outlines and names, areas and volume, and the RSI of a
// surface's layers.
#pragma once
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "espr_fixture.h"

namespace espr_test {

// The layers of surface `name` of a written zone (its geometry and
// construction files): their RSI, gaps left out.
// The number of a zone's surface by its name in the geometry file (0: none)
// and the zone's count of surfaces.
inline int surface_number(const std::string& zones, const std::string& zone, const std::string& name, int* count = nullptr) {
    std::istringstream geo(espr_test::read_file(zones + zone + ".geo"));
    int number = 0, last = 0;
    for (std::string line; std::getline(geo, line);) {
        std::istringstream in(line);
        int n = 0;
        char comma = 0;
        std::string word;
        if (!(in >> n >> comma >> word) || comma != ',') continue;
        last = n;
        if (word == name) number = n;
    }
    if (count) *count = last;
    return number;
}

inline double surface_layer_rsi(const std::string& zones, const std::string& zone, const std::string& name) {
    const int number = surface_number(zones, zone, name);
    if (number == 0) return -1;
    std::istringstream con(espr_test::read_file(zones + zone + ".con"));
    double r = 0;
    int current = 0;
    for (std::string line; std::getline(con, line);) {
        const std::size_t hash = line.find('#');
        if (hash == std::string::npos || hash == 0) continue;
        std::istringstream tag(line.substr(hash + 1));
        int s = 0, layer = 0;
        if (tag >> s >> layer) current = s;  // "#  5  1": surface 5, layer 1
        float k = 0, rho = 0, c = 0, t = 0;
        char sep = 0;
        std::istringstream values(line.substr(0, hash));
        if (current == number && values >> k >> sep >> rho >> sep >> c >> sep >> t && k > 0) r += t / k;
    }
    return r;
}

// A written zone's geometry: its vertices, its surfaces' outlines and names.
struct WrittenZone {
    std::vector<std::array<double, 3>> vertices;
    std::vector<std::vector<int>> surfaces;
    std::vector<std::string> names;
    // Area vector of surface s (0-based), by Newell's rule.
    std::array<double, 3> area_vector(std::size_t s) const {
        std::array<double, 3> n{};
        const std::vector<int>& f = surfaces[s];
        for (std::size_t k = 0; k < f.size(); ++k) {
            const auto& p = vertices[static_cast<std::size_t>(f[k] - 1)];
            const auto& q = vertices[static_cast<std::size_t>(f[(k + 1) % f.size()] - 1)];
            n[0] += (p[1] - q[1]) * (p[2] + q[2]) / 2;
            n[1] += (p[2] - q[2]) * (p[0] + q[0]) / 2;
            n[2] += (p[0] - q[0]) * (p[1] + q[1]) / 2;
        }
        return n;
    }
    double area(std::size_t s) const {
        const auto n = area_vector(s);
        return std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    }
    // The gross area of surface s: its outline up to the keyholes of its
    // openings.
    double gross_area(std::size_t s) const {
        WrittenZone one;
        one.vertices = vertices;
        std::vector<int> f = surfaces[s];
        for (std::size_t j = 1; j < f.size(); ++j)
            if (f[j] == f[0]) {
                f.resize(j);
                break;
            }
        one.surfaces = {f};
        return one.area(0);
    }
    // The enclosed volume (the surfaces' outlines, openings cut into their
    // walls, close around it).
    double volume() const {
        double v = 0;
        for (std::size_t s = 0; s < surfaces.size(); ++s) {
            const auto n = area_vector(s);
            const auto& p = vertices[static_cast<std::size_t>(surfaces[s][0] - 1)];
            v += (n[0] * p[0] + n[1] * p[1] + n[2] * p[2]) / 3;
        }
        return std::fabs(v);
    }
};

// The heights of the main zone's storeys: the distinct heights of the
// geometry's vertices at the plan's corner (0, 0), lowest first.
inline std::vector<double> corner_heights(const std::string& geo) {
    std::set<double> z;
    std::istringstream in(geo);
    for (std::string line; std::getline(in, line);) {
        if (line.find("# vert") == std::string::npos) continue;
        std::istringstream v(line);
        double x = 1, y = 1, h = 0;
        if (v >> x >> y >> h && std::fabs(x) < 1e-4 && std::fabs(y) < 1e-4) z.insert(std::round(h * 1e4) / 1e4);
    }
    return {z.begin(), z.end()};
}

// The storeys (each from its floor to its top, as heights) through which no
// partition to a neighbour (a surface named "party_wal..." as the model
// names them, to 12 letters) rises: an
// attached house's zone has its partition on every storey.
inline std::vector<std::pair<double, double>> storeys_without_partition(
    const WrittenZone& z, const std::vector<std::pair<double, double>>& storeys) {
    std::vector<std::pair<double, double>> missing;
    for (const auto& [lo, hi] : storeys) {
        bool found = false;
        for (std::size_t s = 0; s < z.surfaces.size() && !found; ++s) {
            if (z.names[s].rfind("party_wal", 0) != 0) continue;
            double a = 1e9, b = -1e9;
            for (int v : z.surfaces[s]) {
                a = std::min(a, z.vertices[static_cast<std::size_t>(v - 1)][2]);
                b = std::max(b, z.vertices[static_cast<std::size_t>(v - 1)][2]);
            }
            found = a <= lo + 1e-3 && b >= hi - 1e-3;
        }
        if (!found) missing.push_back({lo, hi});
    }
    return missing;
}

inline WrittenZone read_zone(const std::string& geoPath) {
    WrittenZone z;
    std::istringstream in(espr_test::read_file(geoPath));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') lines.push_back(line);
    if (lines.size() < 2) return z;
    std::size_t nv = 0, ns = 0;
    std::istringstream(lines[1]) >> nv >> ns;
    std::size_t i = 2;
    for (; i < lines.size() && z.vertices.size() < nv; ++i) {
        std::array<double, 3> v{};
        std::istringstream(lines[i]) >> v[0] >> v[1] >> v[2];
        z.vertices.push_back(v);
    }
    // Outlines: a count and that many vertex numbers, over one line or more.
    std::vector<int> numbers;
    for (; i < lines.size() && z.surfaces.size() < ns; ++i) {
        std::string text = lines[i];
        std::replace(text.begin(), text.end(), ',', ' ');
        std::istringstream line(text);
        for (int n; line >> n;) numbers.push_back(n);
        while (!numbers.empty() && numbers.size() > static_cast<std::size_t>(numbers[0])) {
            z.surfaces.emplace_back(numbers.begin() + 1, numbers.begin() + 1 + numbers[0]);
            numbers.erase(numbers.begin(), numbers.begin() + 1 + numbers[0]);
        }
    }
    // Attributes: "number, name ...".
    z.names.resize(z.surfaces.size());
    for (; i < lines.size(); ++i) {
        std::istringstream line(lines[i]);
        std::size_t n = 0;
        char comma = 0;
        std::string name;
        if (line >> n >> comma >> name && comma == ',' && n >= 1 && n <= z.names.size()) z.names[n - 1] = name;
    }
    return z;
}

// The layers of surface `name` of a written zone with its air gaps: the RSI
// of its construction (without the surface films).
inline double surface_rsi_with_gaps(const std::string& zones, const std::string& zone, const std::string& name) {
    const WrittenZone z = read_zone(zones + zone + ".geo");
    const std::string con = espr_test::read_file(zones + zone + ".con");
    std::size_t number = 0;
    for (std::size_t s = 0; s < z.names.size() && !number; ++s)
        if (z.names[s] == name) number = s + 1;
    if (number == 0) return -1;
    double gaps = 0;
    char heading[80];
    std::snprintf(heading, sizeof heading, "# air gap position & resistance for surface %2zu\n", number);
    const std::size_t at = con.find(heading);
    int position = 0;
    double r = 0;
    if (at != std::string::npos && std::sscanf(con.c_str() + at + std::strlen(heading), " %d, %lf", &position, &r) == 2)
        gaps = r;
    return surface_layer_rsi(zones, zone, name) + gaps;
}

}  // namespace espr_test
