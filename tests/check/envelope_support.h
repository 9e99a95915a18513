// Helpers of the envelope-check tests: the shared core fixture booted on the
// bundled data (numbered texts, parameter sets), metric units, a fresh
// foundation check, and a recorder in place of the foundation model.
#pragma once
#include <cmath>
#include <string>
#include <vector>

#include "core_test.h"
#include "envelope_state.h"
#include "qor/check/envelope.h"

namespace envtest {
using namespace coretest;
using qor::BSMT96;
using qor::BSMT96C;
using qor::CALDAT;
using qor::CODAT1;
using qor::CODAT2;
using qor::PARM;
using qor::PARMCH;
using qor::RAWCHR;
using qor::RAWDAT;
using qor::REPTCHC;
using qor::SUMMR1;

// One call of the foundation model.
struct ModelCall {
    int i, c;
    float H, D, L, W, O, R, k, wt;
};

inline std::vector<ModelCall>& model_calls() {
    static std::vector<ModelCall> calls;
    return calls;
}

// Records its arguments and writes coefficients that name the call:
// coefficient j = 10 c + j + R.
inline void recording_model(rt::int32& i, rt::int32& c, rt::real4& H, rt::real4& D, rt::real4& L, rt::real4& W,
                            rt::real4& O, rt::real4& R, rt::real4& k, rt::real4& wt) {
    model_calls().push_back({i, c, H, D, L, W, O, R, k, wt});
    for (int j = 1; j <= 4; ++j) BSMT96.RFNDATN(i, 9 + j) = 10.0f * c + j + R;
}

// Foundation slot i of type t with configuration c, described by length L
// and width W, H of wall of which D below grade, without codes.
inline void foundation_slot(int i, int t, int c, float L, float W, float H, float D) {
    BSMT96.IFNDATN(i, 1) = t;
    BSMT96.IFNDATN(i, 2) = 1;
    BSMT96.IFNDATN(i, 11) = c;
    BSMT96.IFNDATN(i, 12) = 1;
    BSMT96.RFNDATN(i, 4) = L;
    BSMT96.RFNDATN(i, 18) = W;
    BSMT96.RFNDATN(i, 1) = H;
    BSMT96.RFNDATN(i, 2) = D;
    BSMT96C.CFND2(i, 2) = "00";
    BSMT96C.CFND5(i) = "00000";
    BSMT96C.CFND7(i) = "0000000";
    BSMT96C.CFND10(i, 1) = "0000000000";
    BSMT96C.CFND10(i, 2) = "0000000000";
    BSMT96C.CFND3(i) = "N/A";
}

class EnvelopeTest : public CoreTest {
protected:
    qor::FoundationModel previous_model = nullptr;

    void SetUp() override {
        CoreTest::SetUp();
        boot_bundled();
        qor::METSET(1, 'M');
        qor::reset_fndchk();
        model_calls().clear();
        previous_model = qor::set_foundation_model(&recording_model);
        script.h.shown.clear();
    }
    void TearDown() override {
        qor::set_foundation_model(previous_model);
        qor::reset_fndchk();
        CoreTest::TearDown();
    }

    static rt::int32 fndchk(int pass, int units = 1) {
        rt::int32 st = -1;
        qor::FNDCHK(pass, units, st);
        return st;
    }
    static rt::int32 abvchk(int trace = 0) {
        rt::int32 st = -1;
        qor::ABVCHK(trace, st);
        return st;
    }
    // A foundation slot of type t with configuration c, described by length
    // and width.
    static void foundation(int i, int t, int c, float L, float W, float H = 2.4f, float D = 1.8f) {
        foundation_slot(i, t, c, L, W, H, D);
    }
    // Walkout 1 as the first pass leaves it for the second: type w on plan
    // a x b, its slab part q long along a, configuration 2 with the walkout
    // slab 32, wall height 2.4, wall thickness 0.25 (0.05 + 0.2), RSI 2 for
    // its walls, the areas above grade, below grade and of the pony wall.
    static void walkout_slot(int w, float a, float b, float q, float ag, float bg, float pony) {
        foundation(1, 7, 2, 0, 0, 2.4f, 1.0f);
        BSMT96.IFNDATN(1, 4) = w;
        BSMT96.IFNDATN(1, 6) = 32;
        BSMT96.IFNDATN(1, 10) = 1;
        BSMT96.RFNDATN(1, 18) = a;
        BSMT96.RFNDATN(1, 28) = b;
        BSMT96.RFNDATN(1, 30) = q;
        BSMT96.RFNDATN(1, 33) = ag;
        BSMT96.RFNDATN(1, 34) = bg;
        BSMT96.RFNDATN(1, 35) = pony;
        BSMT96.RFNDATN(1, 15) = 0.75f;
        BSMT96.RFNDATN(1, 14) = 1;
        BSMT96.RFNDATN(1, 16) = 2;
        auto& s = qor::check_detail::fnd_state();
        s.IFNDPTR(1, 1) = 10;
        s.IFNDPTR(1, 2) = 11;
        s.IFNDPTR(1, 3) = 12;
        s.FNDVAL(1, 3) = 50;
        s.WALKP(1) = 2 * (a + b);
        CALDAT.ELRVAL(10, 1) = 2;
        CALDAT.ELRVAL(11, 1) = 2;
    }
    // Configuration p with the given insulation flags 4, 6, 7 and 8.
    static void configuration(int p, int f4, int f6, int f7, int f8, const char* name, int twin) {
        PARM.IFNDFLAG(p, 4) = f4;
        PARM.IFNDFLAG(p, 6) = f6;
        PARM.IFNDFLAG(p, 7) = f7;
        PARM.IFNDFLAG(p, 8) = f8;
        PARMCH.BSMNAM(p) = name;
        PARM.IUNINSUL(p) = twin;
    }
    bool any_box_contains(const std::string& s) const {
        for (const auto& m : script.h.shown)
            if (m.text.find(s) != std::string::npos) return true;
        return false;
    }
};

}  // namespace envtest
