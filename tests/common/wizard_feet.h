// A wizard sample's answers given in feet: the imperial units ("i 4 2")
// and the plan's two lengths ("r 1", "r 2") in feet (the metres / 0.3048),
// every other answer as it stands.  The house built from them is the
// sample's twin in feet.
#pragma once
#include <sstream>
#include <string>

inline std::string wizard_answers_in_feet(const std::string& metric) {
    std::istringstream in(metric);
    std::ostringstream feet;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("i 4 ", 0) == 0) line = "i 4 2";
        if (line.rfind("r 1 ", 0) == 0 || line.rfind("r 2 ", 0) == 0) {
            std::ostringstream v;
            v.precision(9);
            v << line.substr(0, 4) << std::stod(line.substr(4)) / 0.3048;
            line = v.str();
        }
        feet << line << "\n";
    }
    return feet.str();
}
