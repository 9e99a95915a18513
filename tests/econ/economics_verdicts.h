// One table of economics files and the verdict every reader of one gives:
// the command line's --report economics and --library-report, and the
// desktop's economics window (its document's analysis), read the same file
// and find the same answer.  Each case is the bundled economics file
// (StdLibs/econLib.eda, 344 bytes) with a few of its fields set.
//
// The bundled file: house 1 400000 (80000 down, 2400 a year of energy),
// house 2 415000 (83000 down, 1500 a year); escalation 10 %, mortgage
// 8.75 %, a 20-year period.  Offsets: house 1's down payment at 96, the
// house flags at 160 (house 1) and 164 (house 2), the first investment's
// cost of house 1 at 168, the single-saving years at 204, the period at
// 224, the first investment's year of house 1 at 232.
//
// The comparison of the bundled file, worked by hand:
//   simple payback = (415000 - 400000) / (2400 - 1500) = 16.67 years;
//   payback with interest and escalation = log10(D) / log10(r) with
//     D = 1 / (1 - (0.0875 - 0.10) x 16.667) = 1 / 1.20833 = 0.82759 and
//     r = 1.0875 / 1.10 = 0.98864: -0.082186 / -0.0049632 = 16.56 years.
#pragma once
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace econ_verdicts {

struct Field {
    std::size_t at;
    bool real;  // a 32-bit float, else a 32-bit integer
    double value;
};

struct Verdict {
    const char* what;
    std::vector<Field> fields;
    // An analysis made: its simple payback and discounted payback as the
    // report shows them ("-" without a comparison).  None: the reason, in
    // English and in French.
    bool made;
    const char* payback;
    const char* discounted;
    const char* english;
    const char* french;
    // House 2 is left out: the report shows house 1 alone.
    bool houseOneAlone = false;
};

inline const std::vector<Verdict>& verdicts() {
    static const std::vector<Verdict> v = {
        {"the bundled file", {}, true, "16.67", "16.56", "", ""},
        // House 2 left out: house 1's own figures, no comparison.
        {"house 2 left out", {{164, false, 0}}, true, "-", "-", "", "", true},
        {"both houses left out", {{160, false, 0}, {164, false, 0}}, false, "", "",
         "Both houses are left out of the analysis: there is nothing to calculate.",
         "Les deux maisons sont exclues de l'analyse : il n'y a rien à calculer."},
        {"house 1 left out", {{160, false, 0}}, false, "", "", "House 1 is left out of the analysis",
         "La maison 1 est exclue de l'analyse"},
        {"a period of 0 years", {{224, false, 0}}, false, "", "",
         "The analysis period is 0 years: it must be 1 to 50 years",
         "La période d'analyse est de 0 ans : elle doit être de 1 à 50 ans"},
        {"an investment in year 0", {{168, true, 5000}, {232, false, 0}}, false, "", "",
         "House 1, investment 1 is made in year 0: an investment is made in year 1 to 20",
         "Maison 1, investissement 1 fait l'année 0 : un investissement se fait de l'année 1 à 20"},
        {"an investment in year -3", {{168, true, 5000}, {232, false, -3}}, false, "", "",
         "is damaged (house 1, investment 1 in year -3); it was not read.",
         "est endommagé (maison 1, investissement 1 l'année -3) ; il n'a pas été lu."},
        // The window's own check, the same on the command line.
        {"a down payment above the price", {{96, true, 500000}}, false, "", "",
         "The down payment of a house is larger than its price.", "La mise de fonds d'une maison dépasse son prix."},
        {"damaged single-saving years", {{204, true, -1.66e35}}, false, "", "",
         "is damaged (single-saving years -1.66e+35); it was not read.",
         "est endommagé (années d'économie -1.66e+35) ; il n'a pas été lu."},
        // No amortisation period and an investment in year 1: the
        // analysis's own refusal of the period, not the window's check of
        // an investment beyond it.
        {"a period of 0 years and an investment in year 1", {{224, false, 0}, {168, true, 5000}, {232, false, 1}}, false,
         "", "", "The analysis period is 0 years: it must be 1 to 50 years",
         "La période d'analyse est de 0 ans : elle doit être de 1 à 50 ans"},
    };
    return v;
}

// The bundled file's bytes with the case's fields set.
inline std::string bytes_of(const Verdict& c, std::string bundled) {
    for (const Field& f : c.fields) {
        if (f.real) {
            const float v = float(f.value);
            std::memcpy(&bundled[f.at], &v, 4);
        } else {
            const std::int32_t v = std::int32_t(f.value);
            std::memcpy(&bundled[f.at], &v, 4);
        }
    }
    return bundled;
}

}  // namespace econ_verdicts
