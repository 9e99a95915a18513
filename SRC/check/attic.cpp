// Attic check: counts the attic and flat ceilings, estimates the attic's
// gable-end area, roof area and volume from the ceilings, and sets the
// resistances of the four roof layers from the roof-material table.
#include "rt/std_common.h"

#include <cmath>

#include "calchk_internal.h"
#include "qor/blocks.h"
#include "qor/check/house_check.h"

namespace qor::calchk {

namespace {

constexpr int kDefaultChoice[4] = {4, 2, 5, 1};   // default material of layers 1..4
constexpr int kAttrelIndex[4] = {2, 3, 5, 6};     // ATTREL element of layers 1..4
constexpr int kOffset[4] = {0, 11, 0, 17};        // part of ROOFR each layer reads

void roof_layer(int layer) {
    RAWDAT_t& d = RAWDAT;
    const int i = layer - 1;
    const int choice = d.ATTINT(layer + 2) - 1;
    int m = choice > 0 ? choice : kDefaultChoice[i];
    bool chosen = choice > 0;
    // A choice past the end of the table counts as no choice.
    if (kOffset[i] + m > 25) {
        m = kDefaultChoice[i];
        chosen = false;
    }
    rt::real4 r = CONDAT.ROOFR(kOffset[i] + m);
    if (JUSTIFYDLG.IU != 1) r *= 5.678263f;
    rt::real4& value = d.ATTREL(kAttrelIndex[i]);
    if (chosen) {
        value = r;
    } else if (choice != 0 || value < 0.01f) {
        value = r;
        d.ATTINT(layer + 2) = rt::int16(m + 1);
    }
}

}  // namespace

void attic() {
    RAWDAT_t& d = RAWDAT;
    if (d.ATTINT(8) != 2) {
        for (int k = 1; k <= 9; ++k) d.ATTREL(k) = 0;
        for (int k = 3; k <= 7; ++k) d.ATTINT(k) = 0;
        d.ATTINT(8) = 1;
    }
    int attics = 0, flats = 0;
    rt::real4 gable = 0, roof = 0, volume = 0;
    for (int k = 1; k <= d.NTRIES(1) && k <= 64; ++k) {
        const rt::real4 a = CALDAT.ELAREA(1, k), s = d.ROOFSL(k);
        const int type = d.WCFINT(1, 1, k);
        if (type == 2 || type == 3) {
            ++attics;
            roof += a * std::sqrt(1.0f + s * s);
            volume += s * a * std::sqrt(a / 24.0f);
            if (type == 2) gable += s * a / 3.0f;
        } else if (type == 6) {
            ++attics;
            const rt::real4 q = std::sqrt(1.0f + (s / 2.0f) * (s / 2.0f));
            roof += a * std::sqrt(1.0f + s * s) / q;
            const rt::real4 side = std::sqrt(a / (1.5f * q));
            volume += 0.1875f * s * side * side * side;
        } else if (type > 3) {
            ++flats;
        }
    }
    d.ATTINT(1) = rt::int16(attics);
    d.ATTINT(2) = rt::int16(flats);
    if (attics > 0) {
        if (d.ATTREL(1) < 0.1f) d.ATTREL(1) = gable;
        if (d.ATTREL(4) < 0.1f) d.ATTREL(4) = roof;
        if (d.ATTREL(8) < 0.1f) d.ATTREL(8) = volume;
        for (int layer = 1; layer <= 4; ++layer) roof_layer(layer);
    } else if (flats > 0) {
        d.ATTREL(1) = 0;
        d.ATTREL(2) = 0;
        d.ATTREL(3) = 0;
        d.ATTINT(3) = 1;
        d.ATTINT(4) = 1;
        roof_layer(3);
        roof_layer(4);
    }
    if (d.ATTREL(9) < 0.1f) d.ATTREL(9) = 0.5f;
    if (DEVICE.IODFLT(23) == 2002) {
        d.ATTINT(7) = 1;
        d.ATTREL(7) = 0.00002f;
    } else if (d.ATTREL(7) < 0.00001f || d.ATTINT(7) < 1) {
        if (d.ATTINT(7) < 1) d.ATTINT(7) = kRoofColourOfNone;
        d.ATTREL(7) = 0.84f;
    }
}

}  // namespace qor::calchk
