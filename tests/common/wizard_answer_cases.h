// The answers check of the wizard (qor::check_wizard_answers) as a table:
// one changed answer on a house that builds, with the line and the words
// of the answers file's refusal in English and in French, and the words of
// the wizard pages' refusal of the same answers.  The command line's tests and the pages' tests read
// the same table.
#pragma once
#include <sstream>
#include <string>

#include "qor/blocks/all.h"

namespace wizard_cases {

// A bungalow over a basement, 12 m by 9 m, that builds, in 8 lines.
inline const std::string kBase = "library Bungalow|1985\ni 1 1\ni 9 1\ni 8 1\ni 11 2\ni 12 3\nr 1 12\nr 2 9\n";

struct Case {
    const char* added;
    int line;           // the line named (0: the answers build)
    const char* words;  // in the answers file's refusal
    // In the same refusal in a French run (nullptr: the answers build).
    const char* french = nullptr;
    // In the pages' refusal (nullptr: an answer the pages have no field
    // for, or offer no other choice of, so it is not judged there).
    const char* page_words = nullptr;
};

inline const Case kCases[] = {
    // Heating systems: electricity 1-7 (three heat pumps), gas, oil and
    // propane two answers for each of their 6 systems, wood its 10.
    {"i 11 1\ni 12 7", 0, ""},
    {"i 11 1\ni 12 8", 8, "heating system (i 12) 8 is not one of heating fuel 1 (i 11): choose 1..7",
     "le système de chauffage (i 12) 8 n'est pas un de ceux du combustible de chauffage 1 (i 11) : choisissez de 1 à 7"},
    {"i 11 2\ni 12 12", 0, ""},
    {"i 11 3\ni 12 13", 8, "choose 1..12",
     "choisissez de 1 à 12"},
    {"i 11 4\ni 12 0", 8, "heating system (i 12) must be 1..16, not 0",
     "le système de chauffage (i 12) doit être de 1 à 16, et non 0"},
    {"i 11 5\ni 12 10", 0, ""},
    {"i 11 5\ni 12 11", 8, "not one of heating fuel 5 (i 11): choose 1..10",
     "n'est pas un de ceux du combustible de chauffage 5 (i 11) : choisissez de 1 à 10"},
    // The kind of wood: 1..4 with wood, none with another fuel.
    {"i 11 5\ni 27 4", 0, ""},
    {"i 11 5\ni 27 5", 9, "the kind of wood heating (i 27) must be 1..4, not 5",
     "le genre de bois du chauffage (i 27) doit être de 1 à 4, et non 5"},
    {"i 11 5\ni 27 0", 9, "not 0",
     "et non 0"},
    {"i 27 2", 9, "goes only with a wood heating fuel (i 11 5), not with fuel 2",
     "ne va qu'avec le bois comme combustible de chauffage (i 11 5), et non avec le combustible 2 ; retirez la ligne"},
    {"i 13 5\ni 28 -1", 10, "the kind of wood hot-water (i 28) must be 1..4, not -1",
     "le genre de bois de l'eau chaude (i 28) doit être de 1 à 4, et non -1"},
    // An electric water heater beyond the calculation's six electric
    // systems, which no page offers: the page names it by its number.
    {"i 13 1\ni 14 7", 10, "hot-water system (i 14) 7 is not one of hot-water fuel 1 (i 13): choose 1..6",
     "le système d'eau chaude (i 14) 7 n'est pas un de ceux du combustible de l'eau chaude 1 (i 13) : choisissez de 1 à 6",
     "\"Hot water system\" 7 is not one of the systems the calculation takes for \"Hot water "
     "fuel\" \"Electricity\", and it would be built as another system.\n\nChange \"Hot water system\" on the "
     "\"Systems\" page."},
    // Hot-water fuel 7, none, as the systems page offers it.
    {"i 13 7\ni 14 1", 0, "", nullptr, ""},
    {"i 13 8\ni 14 1", 9, "hot-water fuel (i 13) must be 1..7, not 8",
     "le combustible de l'eau chaude (i 13) doit être de 1 à 7, et non 8"},
    // Garage answers: type 0..3, placing 1..2, attachment 1..7, and
    // its attached part answered, within the garage, beside a basement.
    {"i 18 4", 9, "garage type (i 18) must be 0..3, not 4",
     "le type de garage (i 18) doit être de 0 à 3, et non 4"},
    {"i 19 3", 9, "(i 19) must be 1..2, not 3",
     "la position du garage (1 en saillie de la maison, 2 sous une pièce habitable) (i 19) doit être de 1 à 2"},
    {"i 20 8", 9, "garage attachment (i 20) must be 1..7, not 8",
     "la jonction du garage (i 20) doit être de 1 à 7, et non 8"},
    {"i 22 1\nr 3 6\nr 4 6\nr 5 0", 9, "needs the depth of its part attached to the house: add the line \"r 6 N\"",
     "demande la profondeur de sa partie attenante à la maison : ajoutez la ligne « r 6 N » (N en m, 0 s'il ne "
     "touche la maison que sur sa largeur)"},
    {"i 22 1\nr 3 6\nr 4 6\nr 5 3\nr 6 6", 0, "", nullptr, ""},
    // A garage beside the house (r 5 or r 6 of 0, the page's attachments
    // along its depth, along half its depth and along its width) builds:
    // it shelters nothing and gives the house its door.
    {"i 22 1\nr 3 6\nr 4 6\nr 5 0\nr 6 6", 0, "", nullptr, ""},
    {"i 22 1\nr 3 6.1\nr 4 6.1\nr 5 6.1\nr 6 0", 0, "", nullptr, ""},
    {"i 22 1\nr 3 6\nr 4 6\nr 5 0\nr 6 0", 0, "", nullptr, ""},
    // Living space over the garage on a house of one storey is built as a
    // garage standing out, on two storeys as answered.
    {"i 19 2\ni 22 1\nr 3 6\nr 4 6\nr 5 3\nr 6 6", 0, "", nullptr, ""},
    {"i 5 4\ni 19 2\ni 22 1\nr 3 6\nr 4 6\nr 5 3\nr 6 6", 0, "", nullptr, ""},
    // The check holds the attached part within its bounds as the builder
    // does, in the same figures: past a bound by 0.0001 is refused.
    {"i 22 1\nr 3 6.1\nr 4 6.1\nr 5 6.1001\nr 6 2", 12,
     "the garage's attached width (r 5) 6.1001 m is larger than the garage's width (r 3) of 6.1 m",
     "la largeur attenante du garage (r 5), 6.1001 m, dépasse la largeur du garage (r 3), 6.1 m"},
    {"i 22 1\nr 3 6.1\nr 4 6.1\nr 5 6.1\nr 6 6.1", 0, "", nullptr, ""},
    {"i 22 1\nr 3 12\nr 4 6.1\nr 5 9.0001\nr 6 2", 12,
     "(r 5) 9.0001 m is larger than the plan's narrower side of 9 m", "(r 5), 9.0001 m, dépasse le petit côté du plan, 9 m"},
    // A garage type with no garage answer at all.
    {"i 18 1", 9,
     "garage type (i 18) 1 needs an attached garage, and the file has no i 22: add the line \"i 22 1\", or give "
     "garage type 0 for no garage",
     "le type de garage (i 18) 1 demande un garage attenant, et le fichier n'a pas de i 22 : ajoutez la ligne « i 22 "
     "1 »"},
    {"i 22 1\nr 3 6\nr 4 6\nr 5 8\nr 6 2", 12,
     "the garage's attached width (r 5) 8 m is larger than the garage's width (r 3) of 6 m",
     "la largeur attenante du garage (r 5), 8 m, dépasse la largeur du garage (r 3), 6 m",
     "\"Width\" in \"Shared with the house\" is 8 m, more than \"Width\" in \"Garage size\" on the \"Garage\" page "
     "(6 m).\n\nMake \"Width\" in \"Shared with the house\" on the \"Garage\" page at most 6 m."},
    {"i 8 3\ni 22 1\nr 3 6\nr 4 6\nr 5 0\nr 6 6", 9, "an attached garage (i 22 1) goes only with a basement",
     "un garage attenant (i 22 1) ne va qu'avec un sous-sol (i 8 1 ou 2), et non avec la fondation 3 ; "
     "choisissez l'absence de garage (i 22 2) ou un sous-sol",
     "not beside the foundation \"Walkout, sloped end\".\n\nChange \"Garage\" on the \"Garage\" page to \"No "
     "garage\", or \"Foundation\" on the \"House shape\" page to a basement (\"Basement\")."},
    // An attached house on a plan that is not rectangular.
    {"i 7 4\ni 6 3", 10, "plan shape (i 6) 3 is not rectangular, and an attached house (i 7 4) needs a rectangular plan",
     "la forme du plan (i 6) 3 n'est pas rectangulaire, et une maison mitoyenne (i 7 4) demande un plan "
     "rectangulaire : forme du plan 0 ou 1",
     "an attached house (\"Attachment\" \"Row house, both sides shared\") needs a rectangular plan.\n\nChange \"Plan "
     "shape\" on the \"House shape\" page to \"Rectangular\", or \"Attachment\" to \"Detached\"."},
    // A basement (i 8 1) of a 2.4 m wall: 0.01 m up to 2.4 - 0.02 =
    // 2.38 m below grade; a shallow one (i 8 2) from (2.4 + 0.01) / 2
    // = 1.205 m to 2.39 m; of 2 m, from 1.005 m.
    {"r 11 2.4\nr 12 2.38", 0, ""},
    {"r 11 2.4\nr 12 2.39", 10, "r 12 2.39 is too large: the basement (i 8 1) with a wall height of 2.4 m (r 11) "
                               "stands r 11 - r 12 above grade, and a wall less than 0.02 m above grade is built at "
                               "the library's height; r 12 from 0.01 to 2.38 m builds it",
     "r 12 2.39 est trop grand : le sous-sol (i 8 1) dont le mur mesure 2.4 m (r 11) dépasse le sol de r 11 - "
     "r 12, et un mur qui dépasse le sol de moins de 0.02 m est construit à la hauteur de la bibliothèque ; r 12 de "
     "0.01 à 2.38 m le construit"},
    {"r 11 2.4\nr 12 0.009", 10, "r 12 0.009 is too small",
     "r 12 0.009 est trop petit : le sous-sol (i 8 1) dont le mur mesure 2.4 m (r 11) demande que r 12, sa "
     "profondeur sous le sol, vaille au moins 0.01 m ; r 12 de 0.01 à 2.38 m le construit"},
    {"r 11 2.4\nr 12 0.01", 0, ""},
    {"i 8 2\nr 11 2.4\nr 12 2.39", 0, ""},
    {"i 8 2\nr 11 2.4\nr 12 2.4", 10, "r 12 from 1.205 to 2.39 m builds it",
     "r 12 2.4 est trop grand : le sous-sol peu profond (i 8 2) dont le mur mesure 2.4 m (r 11) dépasse le "
     "sol de 2 x (r 11 - r 12)"},
    {"i 8 2\nr 11 2\nr 12 1.004", 10, "r 12 1.004 is too small: the shallow basement (i 8 2) with a wall height "
                                      "of 2 m (r 11) needs 2 x r 12 - r 11, its depth below grade, of at least 0.01 "
                                      "m; r 12 from 1.005 to 1.99 m builds it",
     "r 12 1.004 est trop petit : le sous-sol peu profond (i 8 2) dont le mur mesure 2 m (r 11) demande que 2 x "
     "r 12 - r 11, sa profondeur sous le sol, vaille au moins 0.01 m ; r 12 de 1.005 à 1.99 m le construit"},
    {"i 8 2\nr 11 2\nr 12 1.005", 0, ""},
    {"r 11 0.5\nr 12 0.5", 10, "r 12 from 0.01 to 0.48 m builds it",
     "r 12 de 0.01 à 0.48 m le construit"},
    {"r 11 0.02\nr 12 0.01", 9, "r 11 must be at least 0.03 m",
     "le sous-sol (i 8 1) dont le mur mesure 0.02 m (r 11) n'a pas la place d'un mur sous le sol et d'un mur "
     "au-dessus : r 11 doit valoir au moins 0.03 m"},
    {"r 12 1.5", 9, "the depth below grade (r 12) goes with the basement's wall height (r 11), which is not given",
     "la profondeur sous le sol (r 12) va avec la hauteur du mur du sous-sol (r 11), qui n'est pas donnée : "
     "ajoutez r 11, ou retirez r 12 pour prendre les deux de la bibliothèque"},
    // The plan: each side at least 2 m (6.5617 ft).
    {"r 1 1.99", 8, "the plan length must be at least 2 m, not 1.99",
     "la longueur du plan doit valoir au moins 2 m, et non 1.99",
     "\"Width\" is 1.99 m, and each side of the plan must be at least 2 m: the walls leave a narrower house no "
     "floor.\n\nMake \"Width\" on the \"House shape\" page at least 2 m."},
    {"r 2 1", 8, "the plan width must be at least 2 m, not 1",
     "la largeur du plan doit valoir au moins 2 m, et non 1", "Make \"Depth\" on the \"House shape\" page at least 2 m."},
    {"r 1 2\nr 2 2", 0, "", nullptr, ""},
    {"i 4 2\nr 1 6.5", 9, "the plan length must be at least 6.5617 ft, not 6.5",
     "la longueur du plan doit valoir au moins 6.5617 ft, et non 6.5",
     "\"Width\" is 6.5 ft, and each side of the plan must be at least 6.5617 ft"},
    {"i 4 2\nr 1 6.57\nr 2 6.57", 0, "", nullptr, ""},
    // A plan by perimeter and area: a perimeter of at least 4 x 2 = 8 m,
    // an area of at least 2 x 2 = 4 m2, an area a rectangle of that
    // perimeter holds (20 m holds at most (20 / 4)^2 = 25 m2), and its
    // rectangle's narrower side at least 2 m.  50 m and 20 m2 are 12.5 +
    // sqrt(12.5^2 - 20) = 24.1726 by 12.5 - 11.6726 = 0.8274 m; of 50 m a
    // side of 2 m takes an area of 2 x (25 - 2) = 46 m2.
    {"i 24 2\nr 71 7\nr 72 4", 10, "the plan perimeter must be at least 8 m, not 7",
     "le périmètre du plan doit valoir au moins 8 m, et non 7",
     "\"Perimeter\" is 7 m, and a plan whose sides are each at least 2 m has a perimeter of at least 8 m.\n\nMake "
     "\"Perimeter\" on the \"House shape\" page at least 8 m."},
    {"i 24 2\nr 71 20\nr 72 3", 11, "the plan area must be at least 4 m2, not 3",
     "la surface du plan doit valoir au moins 4 m2, et non 3",
     "\"Floor area\" is 3 m², and a plan whose sides are each at least 2 m has an area of at least 4 m²."},
    {"i 24 2\nr 71 20\nr 72 26", 11, "no rectangle has a perimeter of 20 m and an area of 26 m2",
     "aucun rectangle n'a un périmètre de 20 m et une surface de 26 m2",
     "no rectangle has a perimeter of 20 m and an area of 26 m²; a perimeter of 20 m holds an area of at most 25 "
     "m².\n\nMake \"Floor area\" on the \"House shape\" page at most 25 m², or \"Perimeter\" larger."},
    {"i 24 2\nr 71 50\nr 72 20", 11, "is 24.1726 x 0.827382 m, narrower than 2 m: a larger area (r 72) of at "
                                     "least 46 m2 for that perimeter",
     "le plan d'un périmètre de 50 m et d'une surface de 20 m2 mesure 24.1726 x 0.827382 m, plus étroit que 2 m : "
     "il faut une surface (r 72) d'au moins 46 m2 pour ce périmètre",
     "a perimeter of 50 m and an area of 20 m² make a plan of 24.1726 m by 0.827382 m, narrower than the 2 m each "
     "side must have: the walls leave a narrower house no floor.\n\nMake \"Floor area\" on the \"House shape\" page "
     "at least 46 m² for that perimeter."},
    {"i 24 2\nr 71 50\nr 72 46", 0, "", nullptr, ""},
    // A square of 3.1 m: 12.4 m and 9.61 m2, whose floats give a perimeter
    // squared (153.759991) below 16 times the area (153.759995).
    {"i 24 2\nr 71 12.4\nr 72 9.61", 0, "", nullptr, ""},
    // A station beyond the directory's 33, answers no house that
    // calculates is built of, and the garage's and the basement's
    // dimensions out of their ranges.
    {"i 1 34", 8, "weather station (i 1) must be 1..33, not 34", "la station météo (i 1) doit être de 1 à 33, et non 34"},
    {"i 26 6", 9, "program mode (i 26) 6 cannot be built by the wizard; choose 1..5 or 7",
     "le mode du programme (i 26) 6 ne peut pas être construit par l'assistant ; choisissez de 1 à 5 ou 7"},
    {"i 13 6", 9, "hot-water fuel (i 13) 6, solar, cannot be built by the wizard; choose 1..5",
     "le combustible de l'eau chaude (i 13) 6, solaire, ne peut pas être construit par l'assistant ; choisissez de 1 "
     "à 5"},
    {"r 3 -1", 9, "garage dimension (r 3) must not be negative", "une dimension du garage (r 3) ne peut pas être négative"},
    {"r 11 7", 9, "the basement wall height (r 11) must be 0..6 m, not 7",
     "la hauteur du mur du sous-sol (r 11) doit être de 0 à 6 m, et non 7"},
    // The heights are a basement's: another foundation takes the library's
    // (0 asks for them), and r 11 0 with r 12 0 takes both from it.
    {"i 8 10\nr 12 -1", 9, "r 12 -1 is a basement's wall height (r 11) or depth below grade (r 12), for i 8 1 or 2: "
                           "foundation 10 (i 8) takes its heights from the library",
     "r 12 -1 est la hauteur du mur (r 11) ou la profondeur sous le sol (r 12) d'un sous-sol, pour i 8 1 ou 2 : la "
     "fondation 10 (i 8) prend ses hauteurs de la bibliothèque"},
    {"i 8 4\nr 11 3", 9, "r 11 3 is a basement's wall height", "r 11 3 est la hauteur du mur"},
    {"i 8 8\nr 12 0.5", 9, "foundation 8 (i 8) takes its heights", "la fondation 8 (i 8) prend ses hauteurs"},
    {"i 8 7\nr 11 0\nr 12 0", 0, ""},
    {"r 11 0\nr 12 0", 0, ""},
    {"i 8 2\nr 11 0\nr 12 0", 0, ""},
    {"r 11 0\nr 12 1", 10, "the depth below grade (r 12) goes with the basement's wall height (r 11), which is not given",
     "la profondeur sous le sol (r 12) va avec la hauteur du mur du sous-sol (r 11), qui n'est pas donnée"},
    // A shallow basement's range of r 12 narrower than a millimetre is
    // given to a tenth of one: of a wall of 0.0305 m, (0.0305 + 0.01) / 2
    // = 0.02025 up to 0.0305 - 0.01 = 0.0205 m.
    {"i 8 2\nr 11 0.0305\nr 12 0.03", 10, "r 12 from 0.0203 to 0.0205 m builds it",
     "r 12 de 0.0203 à 0.0205 m le construit"},
    {"i 8 2\nr 11 0.0305\nr 12 0.0204", 0, ""},
    // The garage type and the garage answer name the same garage.
    {"i 18 0\ni 22 1\nr 3 6\nr 4 6\nr 5 0\nr 6 6", 10,
     "garage type (i 18) 0, no garage, does not go with an attached garage (i 22 1)",
     "le type de garage (i 18) 0, sans garage, ne va pas avec un garage attenant (i 22 1)"},
    {"i 18 2\ni 22 2", 10, "garage type (i 18) 2 needs an attached garage (i 22 1), not i 22 2",
     "le type de garage (i 18) 2 demande un garage attenant (i 22 1), et non i 22 2"},
    {"i 18 3\ni 22 1\nr 3 6\nr 4 6\nr 5 3\nr 6 6", 0, ""},
    {"i 18 0\ni 22 2", 0, ""},
    // The attached part lies within the plan's depth too: a plan 3 m deep
    // takes no attached depth of 6.1 m.
    {"r 2 3\ni 22 1\nr 3 3\nr 4 6.1\nr 5 3\nr 6 6.1", 13,
     "the garage's attached depth (r 6) 6.1 m is larger than the plan's depth of 3 m",
     "la profondeur attenante du garage (r 6), 6.1 m, dépasse la profondeur du plan, 3 m"},
    {"r 2 6.1\ni 22 1\nr 3 3\nr 4 6.1\nr 5 3\nr 6 6.1", 0, ""},
    // The builder holds the attached width within both sides of the plan:
    // within the narrower one, whichever it is.
    {"i 22 1\nr 3 12\nr 4 6.1\nr 5 10\nr 6 2", 12,
     "the garage's attached width (r 5) 10 m is larger than the plan's narrower side of 9 m",
     "la largeur attenante du garage (r 5), 10 m, dépasse le petit côté du plan, 9 m"},
    {"i 22 1\nr 3 12\nr 4 6.1\nr 5 9\nr 6 2", 0, ""},
    {"i 22 1\nr 3 12\nr 4 6.1\nr 5 9.01\nr 6 2", 12, "(r 5) 9.01 m is larger than the plan's narrower side of 9 m",
     "(r 5), 9.01 m, dépasse le petit côté du plan, 9 m"},
    {"i 24 2\nr 71 42\nr 72 108\ni 22 1\nr 3 12\nr 4 6.1\nr 5 9.01\nr 6 2", 15,
     "(r 5) 9.01 m is larger than the plan's narrower side of 9 m", "dépasse le petit côté du plan, 9 m"},
    // A square's perimeter and area a hair apart: 42 m holds at most
    // (42 / 4)^2 = 110.25 m2; 16 x 110.2501 - 42^2 = 0.0016 is within a
    // millionth of 16 x 110.2501 = 1764.0016 (a square), 16 x 110.2509 -
    // 1764 = 0.0144 is not.
    {"i 24 2\nr 71 42\nr 72 110.2501", 0, ""},
    // Shown with the digits that tell it from the square's 110.25.
    {"i 24 2\nr 71 42\nr 72 110.2501213", 11, "no rectangle has a perimeter of 42 m and an area of 110.2501 m2",
     "aucun rectangle n'a un périmètre de 42 m et une surface de 110.2501 m2"},
    {"i 24 2\nr 71 42\nr 72 110.2509", 11, "no rectangle has a perimeter of 42 m and an area of 110.251 m2",
     "aucun rectangle n'a un périmètre de 42 m et une surface de 110.251 m2"},
    // An area of the least as shown (6.5617^2 = 43.05590689, shown
    // 43.0559) meets it: a perimeter of 30 ft then makes a plan narrower
    // than its least side, which is what is refused.
    {"i 4 2\ni 24 2\nr 71 30\nr 72 43.0559", 12, "narrower than 6.5617 ft", "plus étroit que 6.5617 ft"},
    // The least area of a perimeter shown with the digits that make it
    // one that builds: a square of 6.5617 ft (43.0559069 ft2) needs more
    // than the 43.0559 that six digits show.
    {"i 4 2\ni 24 2\nr 71 26.2468\nr 72 43.0559", 12, "a larger area (r 72) of at least 43.05591 ft2",
     "il faut une surface (r 72) d'au moins 43.05591 ft2"},
    {"i 4 2\ni 24 2\nr 71 26.2468\nr 72 43.05591", 0, ""},
    {"i 24 2\nr 71 8.0004\nr 72 4.0003", 11, "a larger area (r 72) of at least 4.0004 m2",
     "il faut une surface (r 72) d'au moins 4.0004 m2"},
    {"i 24 2\nr 71 8.0004\nr 72 4.0004", 0, ""},
    // No water heater: the fuel "None" (7) with any system.
    {"i 13 7\ni 14 5", 0, ""},
    {"i 13 7\ni 14 16", 0, ""},
    {"i 22 1\nr 3 6\nr 4 6\nr 6 0", 9,
     "needs the width of its part attached to the house: add the line \"r 5 N\" (N in m, 0 where it meets the "
     "house along its depth only)",
     "demande la largeur de sa partie attenante à la maison : ajoutez la ligne « r 5 N » (N en m, 0 s'il ne touche "
     "la maison que sur sa profondeur)"},
    {"i 22 1\nr 4 6\nr 5 2\nr 6 2", 11,
     "the garage's attached width (r 5) 2 m is larger than the garage's width (r 3) of 0 m (r 3 not given)",
     "la largeur attenante du garage (r 5), 2 m, dépasse la largeur du garage (r 3), 0 m (r 3 non donné)"},
    {"i 22 1\nr 3 20\nr 4 6\nr 5 13\nr 6 2", 12,
     "the garage's attached width (r 5) 13 m is larger than the plan's narrower side of 9 m",
     "la largeur attenante du garage (r 5), 13 m, dépasse le petit côté du plan, 9 m"},
};

// The answers of a case: the base with its answers replaced (an answer
// given in the base is taken out, not repeated) and added.
inline std::string text_of(const Case& c) {
    std::string text = kBase;
    std::istringstream lines(std::string(c.added) + "\n");
    for (std::string line; std::getline(lines, line);) {
        const std::string head = line.substr(0, line.rfind(' ') + 1);
        const auto at = text.find("\n" + head);
        if (at != std::string::npos) text.erase(at + 1, text.find('\n', at + 1) - at);
    }
    return text + c.added + "\n";
}

// The systems of each fuel the table's heating and hot-water cases count on.
inline void set_system_counts() {
    qor::CONDAT.NUMSYS(1) = 4, qor::CONDAT.NUMSYS(2) = 6, qor::CONDAT.NUMSYS(3) = 6, qor::CONDAT.NUMSYS(4) = 6,
    qor::CONDAT.NUMSYS(5) = 10;
    qor::CONDAT.NUMDHW(1) = 6;
}

}  // namespace wizard_cases
