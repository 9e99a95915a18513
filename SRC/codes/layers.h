// Writing a layer list into one slot of CODAT1/CODAT2: the reset of the
// slot and the appending of layers, shared by the standard and basement
// layer builders.
#pragma once
#include <string>
#include <string_view>

#include "qor/blocks/codat.h"
#include "rt/ftext.h"
#include "rt/types.h"

namespace qor::codes_detail {

class SlotWriter {
public:
    explicit SlotWriter(int slot) : s_(slot) {}

    // Every layer of the slot to its reset values and NUMLAY(s) to 0.
    void reset() {
        CODAT1.NUMLAY(s_) = 0;
        for (int j = 1; j <= 10; ++j) {
            for (int k = 1; k <= 8; ++k) CODAT1.UCODINT(s_, j, k) = 1;
            for (int k = 1; k <= 9; ++k) CODAT1.UCODREL(s_, j, k) = 0;
            CODAT2.UCODID(s_, j, 1).blank();
            CODAT2.UCODID(s_, j, 2).blank();
        }
        n_ = 0;
    }
    // Appends a layer; the writes below go to it.  A list never holds more
    // than ten layers: an eleventh is dropped (its writes go nowhere).
    void add() {
        ++n_;
        if (n_ > 10) dropped_ = true;
    }
    int count() const { return n_ > 10 ? 10 : n_; }
    bool dropped() const { return dropped_; }
    void finish() { CODAT1.NUMLAY(s_) = rt::int16(count()); }

    rt::int16& I(int k) { return n_ >= 1 && n_ <= 10 ? CODAT1.UCODINT(s_, n_, k) : ibin_; }
    rt::real4& R(int k) { return n_ >= 1 && n_ <= 10 ? CODAT1.UCODREL(s_, n_, k) : rbin_; }
    void id(int k, std::string_view code) {
        if (n_ >= 1 && n_ <= 10) CODAT2.UCODID(s_, n_, k) = code;
    }

private:
    int s_;
    int n_ = 0;
    bool dropped_ = false;
    rt::int16 ibin_ = 0;
    rt::real4 rbin_ = 0;
};

// The material code of a digit-table entry, blank-padded to 8 characters.
std::string table_material(int entry);

}  // namespace qor::codes_detail
