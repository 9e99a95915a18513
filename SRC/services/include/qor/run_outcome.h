// What a program that runs the core as a job needs beyond the core's own
// messages: whether the core gave up (an abnormal end) and a language for
// one run.
#pragma once
#include <string>

#include "rt/types.h"

namespace qor {

// The abnormal ends since the last reset: how many, and the code of the
// latest (0 none).  A program that runs a job checks them to tell a job
// the core gave up on from one that succeeded.
struct AbnormalEnds {
    int count = 0;
    rt::int32 last = 0;
};
const AbnormalEnds& abnormal_ends();
void reset_abnormal_ends();

// Loads the texts of language `letter` ('E' or 'F') for this run only (the
// preference file is left as it is); false, with the reason, when they do
// not load (the texts in force stay).
bool use_language(char letter, std::string& why);
// The language ('E' or 'F'; another letter none) the next boots load in
// place of the one the language file names, so that what the boot says
// (a damaged settings file) is in the program's language.
void set_boot_language(char letter);

}  // namespace qor
