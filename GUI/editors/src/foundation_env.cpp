/*
 * Supplies the foundation code with core calculations through a table of replaceable functions.
 * The defaults forward to core routines, to the house document's own code list or to a short-lived
 * bridge object. Callers share a single table, so a replaced entry is in force for its other users
 * too until the table is reset.
 */
#include "rt/std_common.h"

#include "editors/foundation_env.h"

#include <algorithm>

#include "bridge/core_bridge.h"
#include "doc/house_doc.h"
#include "qor/blocks/dirwth.h"
#include "qor/house/walkout.h"

namespace {

FoundationCoreSteps defaults() {
    FoundationCoreSteps s;
    s.basementRsi = [](qor::CodeInts& i, qor::CodeReals& r, const qor::BasementCodes& c) { qor::NBSMLAYX(i, r, c); };
    s.assemblyRsi = [](qor::CodeInts& i, qor::CodeReals& r, const std::string& code, const std::string& lintel,
                       const std::string& name) {
        const rt::int32 none = 0;
        qor::NCALLAYX(i, r, none, code, lintel, name);
    };
    s.walkoutAreas = [](int type, const float d[10], float areas[5], int& status) {
        rt::real4 v[10];
        std::copy(d, d + 10, v);
        rt::FArray<rt::real4, 5> a;
        // Zeroed first, so an area the routine leaves alone reads as 0. The FArray counts from 1,
        // hence a(k + 1) below.
        a.fill(0);
        rt::int32 st = 0;
        qor::WALKAREA(type, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], a, st);
        for (int k = 0; k < 5; ++k) areas[k] = a(k + 1);
        status = st;
    };
    // Until the program installs the code library's look-up: the house's
    // own code list.
    s.userCode = [](CHouseDoc* house, const CString& key, int codeType, bool& found) {
        found = false;
        if (!house) return key;
        const CString name = house->TransferCodeToCore(key, codeType);
        // A code that maps to itself counts as not found, as does a null house.
        found = name != key;
        return name;
    };
    s.describeConfig = [](const std::string& name) {
        CCoreBridge bridge;
        return std::string(bridge.DescribeFoundationConfig(CString(name)));
    };
    s.configHasOption = [](const std::string& name, int option) {
        CCoreBridge bridge;
        const rt::int32 k = bridge.FindCoreConfigIndex(CString(name));
        if (k <= 0 || k > qor::DIRWTH.NPARM) return false;
        rt::int32 n = 0, status = 0;
        qor::ConfigList list;
        list.fill(0);
        qor::BSMCFGL(k, n, list, status);
        // At most eight entries are read, even if the core reports a larger n.
        for (int i = 1; i <= std::min<int>(n, 8); ++i)
            if (list(i) == option) return true;
        return false;
    };
    return s;
}

}  // namespace

FoundationCoreSteps& foundation_core_steps() {
    static FoundationCoreSteps s = defaults();
    return s;
}

// Assigns into the same table, so references already handed out stay valid and see the defaults.
void reset_foundation_core_steps() { foundation_core_steps() = defaults(); }
