// The construction builder: the layer lists of walls, floors, ceilings,
// doors, windows, roofs and code-library entries.
#include "rt/std_common.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>

#include "espr/esp_materials.h"
#include "espr/esp_message_log.h"
#include "records/code_records.h"

namespace espr {

namespace {

// The exporter's log while it is open, else the standard output.
void default_sink(const std::string& text) {
    if (std::FILE* f = EspLogFile()) {
        std::fputs(text.c_str(), f);
        return;
    }
    std::cout << text;
    std::cout.flush();
}
void (*g_sink)(const std::string&) = default_sink;

void say(const std::string& text) { g_sink(text); }

constexpr double kInsideFilm = 0.13333333333333333;   // 1/7.5
constexpr double kOutsideFilm = 0.028985507246376812; // 1/34.5
constexpr float kGapConstant = 0.026f;
constexpr float kGapResistance = 0.17f;

EspLayer glass() { return {0.9f, 2470, 750, 0.003f}; }
EspLayer film() { return {0.14f, 2470, 750, 0.0005f}; }
EspLayer air(float t) { return {0, 0, 0, t}; }
EspLayer rsi_layer(float rsi) { return {0.38f, 1200, 653, 0.38f * rsi}; }

// Material at position p of the code, its resistance added to R.
void add_material(EspConstruction& c, const std::string& code, int p, float& R) {
    const EspLayer l = EspMaterialTable::Instance()->GetLayerAt(code, p);
    c.AddLayer(l);
    R += l.thickness / l.conductivity;
}

// A character of a code; positions past a short code read as '0' (no
// material there).
char at(const std::string& s, std::size_t i) { return i < s.size() ? s[i] : '0'; }

// The number after a leading letter ("D12" gives 12), as a 16-bit number.
std::int16_t number_after_letter(const std::string& code) {
    long n = 0;
    for (std::size_t i = 1; i < code.size() && code[i] >= '0' && code[i] <= '9' && n < 100000; ++i)
        n = n * 10 + (code[i] - '0');
    return static_cast<std::int16_t>(n);
}

// Air-layer thickness 0.026 / g of a glazing; a glazing value that does not
// exceed the fixed resistances has no meaningful gap, so a 12.7 mm layer is
// used with a message.
float gap_thickness(const EspSurfaceNode& node, double g) {
    const float t = static_cast<float>(kGapConstant / g);
    if (g > 0 && std::isfinite(t)) return t;
    EsprPost(33202, {node.code});
    return 0.0127f;
}

// The resistance of each of a window's `gaps` air gaps: what the window's
// effective RSI in the house leaves after its panes and plastic films
// (`solid`) and the house's window films, shared equally, so that the
// window's layers give the house's RSI.  A window with no RSI of its own,
// or one at or below its solid layers and films, keeps the standard gap.
float gap_resistance(const EspSurfaceNode& node, double solid, int gaps) {
    const double left = static_cast<double>(node.rsi) - solid - kInsideFilm - kOutsideFilm;
    if (!std::isfinite(left) || gaps < 1 || !(left > 0.01 * gaps)) return kGapResistance;
    return static_cast<float>(left / gaps);
}

}  // namespace

EspConstruction::EspConstruction() { SetWallDataWithRSI(1.0f); }
EspConstruction EspConstruction::Empty() { return EspConstruction(empty_tag{}); }

void EspConstruction::SetWallDataWithRSI(float R) {
    float ki;
    if (R > 0.1f && R <= 0.5f) {
        AddLayer(rsi_layer(R));
        return;
    } else if (R > 0.5f && R <= 1.0f) {
        ki = 0.085f;
    } else if (R > 1.0f && R <= 13.0f) {
        ki = 0.04f;
    } else if (R > 13.0f && R <= 50.0f) {
        ki = 0.01f;
    } else {
        return;
    }
    AddAirGap(2, kGapResistance);
    AddLayer({0.96f, 2000, 650, 0.1f});
    AddLayer(air(0.025f));
    AddLayer({0.15f, 800, 2093, 0.0125f});
    AddLayer({ki, 16, 840, (R - 0.423f) * ki});
    AddLayer({0.19f, 950, 840, 0.125f});
}

void EspConstruction::SetFloorDataWithRSI(float fRSITotal) {
    const float R = fRSITotal;
    float ki;
    if (R > 0.1 && R <= 0.5) {
        AddLayer(rsi_layer(R));
        return;
    } else if (R > 0.5 && R <= 1.0) {
        ki = 0.6f;
    } else if (R > 1.0 && R <= 13.0) {
        ki = 0.039f;
    } else if (R > 13.0 && R <= 50.0) {
        ki = 0.01f;
    } else {
        std::ostringstream s;
        s << "SetFloorDataWithRSI: fRSITotal out of range: " << R << "\n";
        say(s.str());
        return;
    }
    AddLayer({0.15f, 800, 2093, 0.0125f});
    AddLayer({ki, 16, 840, (R - 0.1726f) * ki});
    AddLayer({0.14f, 600, 1210, 0.0125f});
}

void EspConstruction::SetCeilingDataWithRSI(float R) {
    float ki;
    if (R > 0.1 && R <= 0.5) {
        AddLayer(rsi_layer(R));
        return;
    } else if (R > 0.5 && R <= 1.0) {
        ki = 0.59f;
    } else if (R > 1.0 && R <= 13.0) {
        ki = 0.036f;
    } else if (R > 13.0 && R <= 50.0) {
        ki = 0.009f;
    } else {
        return;
    }
    AddLayer({0.19f, 950, 840, 0.0127f});
    AddLayer({ki, 480, 1050, (R - 0.2335f) * ki});
    AddLayer({0.15f, 700, 1420, 0.025f});
}

void EspConstruction::SetDoorDataWithRSI(float R) { AddLayer(rsi_layer(R)); }

float EspConstruction::LayerRsi() const {
    double r = 0;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const EspLayer& l = layers[i];
        const auto gap = gaps.find(static_cast<int>(i) + 1);
        if (gap != gaps.end())
            r += gap->second;
        else if (l.conductivity > 0 && l.thickness > 0)
            r += l.thickness / l.conductivity;
    }
    return static_cast<float>(r);
}

void EspConstruction::MatchRsi(float rsi) {
    if (!(rsi > 0.001f) || !std::isfinite(rsi)) return;
    if (layers.empty()) {
        AddLayer(rsi_layer(rsi));
        return;
    }
    const float have = LayerRsi();
    if (std::fabs(have - rsi) <= 0.02f * rsi) return;
    if (have < rsi) {
        // Insulation (k 0.04) in the middle of the layers; the air gaps
        // behind it move one place on.
        const EspLayer fill{0.04f, 16, 840, 0.04f * (rsi - have)};
        if (layers.size() >= 8) {
            // A full layer set: the thickest solid layer takes the difference.
            EspLayer* best = nullptr;
            for (std::size_t i = 0; i < layers.size(); ++i)
                if (!gaps.count(static_cast<int>(i) + 1) && layers[i].conductivity > 0 &&
                    (!best || layers[i].thickness > best->thickness))
                    best = &layers[i];
            if (best) best->thickness += best->conductivity * (rsi - have);
            return;
        }
        const int at = (static_cast<int>(layers.size()) + 1) / 2;  // 0-based place of the new layer
        layers.insert(layers.begin() + at, fill);
        std::map<int, float> moved;
        for (const auto& [position, resistance] : gaps) moved[position > at ? position + 1 : position] = resistance;
        gaps = std::move(moved);
        return;
    }
    // Too much resistance: every solid layer conducts better by the same
    // factor, which leaves the gaps as they are.
    float gapR = 0, solidR = 0;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const auto gap = gaps.find(static_cast<int>(i) + 1);
        if (gap != gaps.end())
            gapR += gap->second;
        else if (layers[i].conductivity > 0 && layers[i].thickness > 0)
            solidR += layers[i].thickness / layers[i].conductivity;
    }
    if (!(solidR > 0)) return;
    if (rsi <= gapR) return;  // the gaps alone give more: nothing sensible to change
    const float factor = solidR / (rsi - gapR);
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (!gaps.count(static_cast<int>(i) + 1) && layers[i].conductivity > 0) layers[i].conductivity *= factor;
}

void EspConstruction::WriteToLayerSet(EspConstructionFile& cf, int zone, int s, bool reversed) const {
    // The layer set holds 8 layers and 3 air gaps; more are refused.
    const int n = static_cast<int>(layers.size());
    if (n > 8 || gaps.size() > 3) {
        EsprPost(33203, {std::to_string(s), std::to_string(zone), std::to_string(n), std::to_string(gaps.size())});
        return;
    }
    cf.SetEmissivity(zone, s, 0.91f, EspConstructionFile::kOutsideEmissivity);
    cf.SetAbsorptivity(zone, s, 0.5f, cf.WallAbsorptivity);
    if (gaps.empty()) {
        cf.SetAirGaps(zone, s, 0, 0, 0, 0);
    } else {
        int k = 1;
        for (const auto& [position, resistance] : gaps) {
            const int p = reversed ? n - position + 1 : position;
            cf.SetAirGaps(zone, s, static_cast<int>(gaps.size()), p, k++, resistance);
        }
    }
    // A solid layer thicker than the simulator's normal 0.5 m (a slab made
    // to carry a foundation floor's whole RSI) becomes a 0.5 m layer of the
    // same resistance.
    auto normal = [&](int position, float t) {
        EspLayer out = layers[static_cast<std::size_t>(position - 1)];
        const float k = out.conductivity;
        out.thickness = t;
        if (!gaps.count(position) && t > kMaxLayerThickness && k > 0) {
            out.conductivity = k * kMaxLayerThickness / t;
            out.thickness = kMaxLayerThickness;
        }
        return out;
    };
    if (!reversed) {
        for (int i = 1; i <= n; ++i) {
            const float t = layers[static_cast<std::size_t>(i - 1)].thickness;
            const EspLayer l = normal(i, t < 0.000001f ? 0.15f : t);
            cf.SetLayer(zone, s, n, i, l.conductivity, l.density, l.specificHeat, l.thickness, 0, 0, 0, 0);
        }
    } else {
        for (int i = n; i >= 1; --i) {
            const float t = layers[static_cast<std::size_t>(i - 1)].thickness;
            const EspLayer l = normal(i, t < 0 ? 0.15f : t);
            cf.SetLayer(zone, s, n, n - i + 1, l.conductivity, l.density, l.specificHeat, l.thickness, 0, 0, 0, 0);
        }
    }
}

namespace EspConstructionBuilder {

void set_diagnostic_sink(void (*sink)(const std::string&)) { g_sink = sink ? sink : default_sink; }
void reset_diagnostic_sink() { g_sink = default_sink; }

EspConstruction BuildFromSurfaceCode(EspSurfaceNode& node) {
    EspConstruction c = EspConstruction::Empty();
    EspMaterialTable* table = EspMaterialTable::Instance();
    // Codes are kept in 20 characters.
    std::string code = node.code.substr(0, 19);
    const std::string stored = code;
    float R = 0;
    if (at(code, 0) == 'B') {
        const char c2 = at(code, 2);
        if (c2 == 'E' || c2 == 'O') c.AddLayer({0.04f, 16, 840, 0.04f * node.rsi2});
        c.AddLayer(rsi_layer(node.rsi));
        // The inside finish of the second code, when it names one ('0':
        // none).
        if ((c2 == 'I' || c2 == 'O' || c2 == 'C') && at(node.code2, 4) != '0') {
            code = node.code2.substr(0, 19);
            add_material(c, code, 4, R);
        }
        return c;
    }
    if (at(code, 0) == 'F') code = table->GetLibraryCode(number_after_letter(code)).substr(0, 19);
    if (at(code, 8) != '0') add_material(c, code, 8, R);
    if (at(code, 1) != '0') add_material(c, code, 2, R);
    const char s1 = at(stored, 1), s2 = at(stored, 2);
    if ((s1 == '6' && s2 != '0' && s2 != '1' && s2 != '2') || s1 == '2' || s1 == '3' || s2 == '4' || s1 == '5') {
        EspLayer fill = table->GetGridLayer(4, 1);
        fill.thickness = fill.conductivity * (node.rsi - R);
        c.AddLayer(fill);
    }
    for (int p = 5; p <= 7; ++p)
        if (at(code, static_cast<std::size_t>(p)) != '0') add_material(c, code, p, R);
    return c;
}

EspConstruction BuildWindow(EspSurfaceNode& node, int) {
    EspConstruction c = EspConstruction::Empty();
    EspMaterialTable* table = EspMaterialTable::Instance();
    const double rg = kGlassResistance, rf = kFilmResistance;
    const char first = at(node.code, 0);
    double W = 0;
    if (first == 'D') {
        const EspGlazingRecord rec = table->GetGlazingRecord(number_after_letter(node.code));
        const float C = EspMaterialTable::CentreGlassFraction(rec.windowType, node.width, node.height, rec.frameWidth);
        const float E = EspMaterialTable::EdgeGlassFraction(rec.windowType, node.width, node.height, rec.frameWidth);
        W = (C + E) != 0 ? C / (C + E) * rec.centreValue + E / (C + E) * rec.edgeValue : 0;
    } else if (first >= '2' && first <= '8') {
        W = table->GlazingValue(node);
    }
    switch (first) {
        case 'D':
        case '2':
        case '5': {
            const float t = gap_thickness(node, W - (2 * rg + kInsideFilm + kOutsideFilm));
            c.AddAirGap(2, gap_resistance(node, 2 * rg, 1));
            c.AddLayer(glass());
            c.AddLayer(air(t));
            c.AddLayer(glass());
            break;
        }
        case '1': c.AddLayer(glass()); break;  // a single pane
        case '3':
        case '4': {
            const float t = gap_thickness(node, W - (3 * rg + kInsideFilm + kOutsideFilm));
            const float gap = gap_resistance(node, 3 * rg, 2);
            c.AddAirGap(2, gap);
            c.AddAirGap(4, gap);
            c.AddLayer(glass());
            c.AddLayer(air(t / 2));
            c.AddLayer(glass());
            c.AddLayer(air(t / 2));
            c.AddLayer(glass());
            break;
        }
        case '6':
        case '7': {
            const float t = gap_thickness(node, W - (2 * rg + rf + kInsideFilm + kOutsideFilm));
            c.AddAirGap(3, gap_resistance(node, 2 * rg + rf, 1));
            c.AddLayer(glass());
            c.AddLayer(film());
            c.AddLayer(air(t));
            c.AddLayer(glass());
            break;
        }
        case '8': {
            const float t = gap_thickness(node, W - (2 * rg + 2 * rf + kInsideFilm + kOutsideFilm));
            c.AddAirGap(3, gap_resistance(node, 2 * rg + 2 * rf, 1));
            c.AddLayer(glass());
            c.AddLayer(film());
            c.AddLayer(air(t));
            c.AddLayer(film());
            c.AddLayer(glass());
            break;
        }
        case 'F': {
            const std::string code = table->GetLibraryCode(number_after_letter(node.code));
            // The node's code field holds 71 characters.
            node.code = code.substr(0, 71);
            break;
        }
        default: break;
    }
    return c;
}

EspConstruction BuildFoundationFloor(const EspSurfaceNode& node) {
    EspConstruction c = EspConstruction::Empty();
    float R = 0;
    if (at(node.name, 4) == 'A') add_material(c, node.code, 4, R);
    c.AddLayer(rsi_layer(node.rsi));
    if (at(node.name, 4) == 'B') add_material(c, node.code, 4, R);
    return c;
}

EspConstruction BuildRoof(const EspRoofDescription& roof, bool gable) {
    EspConstruction c = EspConstruction::Empty();
    EspMaterialTable* table = EspMaterialTable::Instance();
    const EspLayer first = gable ? EspLayer{0.09f, 1500, 1220, 0.0099f} : EspLayer{1.15f, 2325, 837, 0.092f};
    const EspLayer second{0.15f, 700, 1420, 0.012f};
    if (roof.fixedLayers != 0) {
        c.AddLayer(first);
        c.AddLayer(second);
        return c;
    }
    if (roof.column8 > 0) {
        c.AddLayer(table->GetGridLayer(8, roof.column8));
    } else {
        EspLayer l = first;
        l.thickness *= roof.factor8;
        c.AddLayer(l);
    }
    if (roof.column7 != 0) {
        c.AddLayer(table->GetGridLayer(7, roof.column7));
    } else {
        EspLayer l = second;
        l.thickness *= roof.factor7;
        c.AddLayer(l);
    }
    return c;
}

EspConstruction BuildFromCode(const CCodeEditData& entry) {
    EspConstruction c = EspConstruction::Empty();
    EspMaterialTable* table = EspMaterialTable::Instance();
    for (const CCodeLayer* layer : entry.m_layers.m_layers) {
        if (!layer) continue;
        switch (layer->m_layerType) {
            case 0:
            case 1: {
                std::string key(1, 'A');
                key += layer->m_cat1;
                key += '-';
                key += layer->m_key1;
                const EspLayer m = table->GetMaterial(key);
                const float t = layer->m_thickness / 1000.0f;
                float k;
                if (layer->m_res1 > 0) {
                    k = t / layer->m_res1;
                } else {
                    // No resistance to size the layer by: the table's own
                    // conductivity is used.
                    EsprPost(33204, {key, std::string(entry.m_name)});
                    k = m.conductivity;
                }
                c.AddLayer({k, m.density, m.specificHeat, t});
                break;
            }
            case 2: break;
            default: say("Construction with code error: Layer type not supported!"); break;
        }
    }
    return c;
}

EspConstruction BuildFromRSI(int kind, float rsi) {
    EspConstruction c = EspConstruction::Empty();
    if (kind == 1 || kind == 14)
        c.SetCeilingDataWithRSI(rsi);
    else if (kind == 4)
        c.SetDoorDataWithRSI(rsi);
    else if (kind == 5)
        c.SetFloorDataWithRSI(rsi);
    else
        c.SetWallDataWithRSI(rsi);
    return c;
}

}  // namespace EspConstructionBuilder
}  // namespace espr
