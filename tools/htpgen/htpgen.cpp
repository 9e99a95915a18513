// htpgen SOURCE.txt OUT.htp: builds a house template from its readable
// source (data/README.md, "House templates"): the unit system, then the
// values that differ from a new template's records.
#include "rt/std_common.h"

#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "doc/doc_env.h"
#include "doc/house_template_doc.h"
#include "model/model_context.h"
#include "rt/paths.h"

// Builds a template document by starting from a new document's defaults and overwriting the fields
// that the source names. The units line has to come first, because it creates the document and
// binds the table of setters to it. Each later line is looked up by name in that table and its
// number handed to the setter. After the last line the document is serialized in memory and
// written in one step, so a bad line leaves the output untouched. The exit code is 2 for wrong
// usage and 1 for other failures.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: htpgen SOURCE.txt OUT.htp\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "htpgen: cannot read %s\n", argv[1]);
        return 1;
    }
    DocSettings settings;
    std::string line;
    int lineNo = 0;
    // Stays null until the units line is read; the loop and the final check use that to enforce
    // its presence and position.
    std::unique_ptr<CHouseTemplateDoc> t;
    std::map<std::string, std::function<void(float)>> fields;
    // Fills the name table once the document exists. Each setter captures the document itself
    // through d, so it remains usable after bind returns, but only while *t is the same object.
    // Replacing t would require another call to bind.
    auto bind = [&] {
        CHouseTemplateDoc& d = *t;
        // Numbers are stored as read, without unit conversion, so the source must give them in the
        // units the document holds. The integer fields drop any fraction: 2.9 is stored as 2. To
        // support another value, add its name and setter here.
        fields = {
            {"wall.height", [&d](float v) { d.m_wall.m_height = v; }},
            {"wall.perimeter", [&d](float v) { d.m_wall.m_perimeter = v; }},
            {"wall.area", [&d](float v) { d.m_wall.m_area = v; }},
            {"ceiling.area", [&d](float v) { d.m_ceiling.m_area = v; }},
            {"ceiling.length", [&d](float v) { d.m_ceiling.m_length = v; }},
            {"floor.area", [&d](float v) { d.m_floor.m_area = v; }},
            {"window.width", [&d](float v) { d.m_window.m_width = v; }},
            {"window.height", [&d](float v) { d.m_window.m_height = v; }},
            {"door.height", [&d](float v) { d.m_door.m_height = v; }},
            {"door.width", [&d](float v) { d.m_door.m_width = v; }},
            {"foundation.kind", [&d](float v) { d.m_foundation.foundationKind = static_cast<std::int16_t>(v); }},
            {"foundation.length", [&d](float v) { d.m_foundation.floorLength = v; }},
            {"foundation.width", [&d](float v) { d.m_foundation.floorWidth = v; }},
            {"foundation.height", [&d](float v) { d.m_foundation.totalWallHeight = v; }},
            {"foundation.depth", [&d](float v) { d.m_foundation.depthBelowGrade = v; }},
            {"temperatures.main", [&d](float v) { d.m_temp.mainHeatingTemp = v; }},
            {"temperatures.basement", [&d](float v) { d.m_temp.basementHeatingTemp = v; }},
            {"natair.volume", [&d](float v) { d.m_natAir.houseVolume = v; }},
            {"natair.ach50", [&d](float v) { d.m_natAir.airChangeAt50Pa = v; }},
            {"natair.height", [&d](float v) { d.m_natAir.buildingHeight = v; }},
            {"house.storeys", [&d](float v) { d.m_house.m_storeys = static_cast<std::int16_t>(v); }},
            {"heating.system", [&d](float v) { d.m_heatCool.systemKind = static_cast<std::int16_t>(v); }},
            {"heating.fuel", [&d](float v) { d.m_heatCool.fuel = static_cast<std::int16_t>(v); }},
            {"heating.efficiency", [&d](float v) { d.m_heatCool.efficiency = v; }},
            {"heating.fanmode", [&d](float v) { d.m_heatCool.fanMode = static_cast<std::int16_t>(v); }},
            {"baseloads.occupants", [&d](float v) { d.m_baseload.occupants[0] = static_cast<std::int32_t>(v); }},
        };
    };
    while (std::getline(in, line)) {
        ++lineNo;
        // Only an empty line or a '#' in the first column is skipped; a line of blanks goes on to
        // the parser and is rejected.
        if (line.empty() || line[0] == '#') continue;
        std::istringstream ls(line);
        std::string key;
        float value = 0;
        if (!(ls >> key >> value)) {
            std::fprintf(stderr, "htpgen: %s:%d: expected a name and a number\n", argv[1], lineNo);
            return 1;
        }
        if (key == "units") {
            // A non-null t means a units line was already accepted. A second one would replace the
            // document and discard the values set so far, so it is an error. Testing the float
            // against 0, 1 and 2 also refuses fractions such as 1.5.
            if (t || (value != 0 && value != 1 && value != 2)) {
                std::fprintf(stderr, "htpgen: %s:%d: units 0, 1 or 2, once, first\n", argv[1], lineNo);
                return 1;
            }
            settings.units = static_cast<int>(value);
            // Must precede the creation of the document, since the defaults are filled in
            // according to the current settings.
            set_doc_settings(settings);
            t = std::make_unique<CHouseTemplateDoc>();
            t->OnNewDocument();  // the defaults in the template's units
            bind();
            continue;
        }
        if (!t) {
            std::fprintf(stderr, "htpgen: %s:%d: the units line comes first\n", argv[1], lineNo);
            return 1;
        }
        auto it = fields.find(key);
        if (it == fields.end()) {
            std::fprintf(stderr, "htpgen: %s:%d: unknown value %s\n", argv[1], lineNo, key.c_str());
            return 1;
        }
        // A name may appear more than once; the last value stays.
        it->second(value);
    }
    // Reached with no document when the source holds nothing but comments and empty lines.
    if (!t) {
        std::fprintf(stderr, "htpgen: %s: no units line\n", argv[1]);
        return 1;
    }
    const auto bytes = t->StoreBytes();
    // The string is built from the iterator range, so zero bytes in the binary data are kept and
    // do not end it early.
    if (!rt::write_file_atomic(argv[2], std::string(bytes.begin(), bytes.end()))) {
        std::fprintf(stderr, "htpgen: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
