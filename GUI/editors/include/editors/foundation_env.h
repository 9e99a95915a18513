// What the foundation editors ask of the core and the code library, each
// a replaceable step: the effective resistance routines (basement
// components and above-grade assemblies), the walkout areas, a user code
// copied into the core, and the configuration descriptions.  Defaults call
// the core and the program's bridge; tests record the calls.
#pragma once
#include <functional>
#include <string>

#include "classlib/cstring.h"
#include "qor/codes.h"

class CHouseDoc;

struct FoundationCoreSteps {
    // NBSMLAYX: integers, reals (10th: the result) and the four codes.
    std::function<void(qor::CodeInts&, qor::CodeReals&, const qor::BasementCodes&)> basementRsi;
    // NCALLAYX: integers, reals (3rd: the result) and the three 32-character texts.
    std::function<void(qor::CodeInts&, qor::CodeReals&, const std::string& code, const std::string& lintel,
                       const std::string& name)>
        assemblyRsi;
    // WALKAREA: type, the ten dimensions (length, width, full-depth
    // length, level length, depths 1-4, pony height, wall height), the
    // five areas out and the status.
    std::function<void(int type, const float dims[10], float areas[5], int& status)> walkoutAreas;
    // A user code ("D" and a number) into the core: the name the core knows
    // it by, and whether the code library or the house's code list held it.
    std::function<CString(CHouseDoc* house, const CString& key, int codeType, bool& found)> userCode;
    // The core's description of a configuration ("BCIN_2").
    std::function<std::string(const std::string& name)> describeConfig;
    // The core lists the option (component number) for the configuration.
    std::function<bool(const std::string& name, int option)> configHasOption;
};

FoundationCoreSteps& foundation_core_steps();
void reset_foundation_core_steps();
