// Helpers of the construction-code tests: the shared core fixture with the
// code routines reset too, and short accessors of the layer-list slots.
#pragma once
#include "core_test.h"
#include "qor/codes.h"
#include "qor/codes/detail.h"

namespace codetest {
using namespace coretest;

// One layer of a slot, as the tests look at it.
struct Layer {
    int s, j;
    int kind() const { return qor::CODAT1.UCODINT(s, j, 1); }
    int i(int k) const { return qor::CODAT1.UCODINT(s, j, k); }
    float r(int k) const { return qor::CODAT1.UCODREL(s, j, k); }
    std::string id(int k) const { return qor::CODAT2.UCODID(s, j, k).str(); }
};

class CodesTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        qor::reset_codes();
    }
    static int numlay(int s) { return qor::CODAT1.NUMLAY(s); }
};

// A code as the routines receive it: blank-padded to 32 characters.
inline std::string code32(const std::string& c) { return qor::codes_detail::code32(c); }

}  // namespace codetest
