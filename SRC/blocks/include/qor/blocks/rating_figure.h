// The energy rating as each page prints it.  The calculation leaves the
// rating unrounded; every page that shows it as a whole number or on the
// 0-100 scale takes it through these steps, so that one house reads one
// rating wherever it is shown.
#pragma once
#include <cmath>

namespace qor::rating_figure {

// The stored rating: the nearest whole number, half away from zero
// (72.5 -> 73, -2.6 -> -3), or the rating itself with the unrounded-rating
// switch on.  A rating just below zero gives 0, never -0.
inline float stored(float r, bool unrounded = false) {
    if (unrounded) return r;
    const float w = r >= 0 ? std::trunc(r + 0.5f) : std::trunc(r - 0.5f);
    return w == 0 ? 0.0f : w;
}

// The rating on the 0-100 scale of the rating pages: a rating below zero is
// 0 there.
inline float on_scale(float r) { return r > 0 ? r : 0.0f; }

// The shown rating: the whole number a rating page prints (the scale's
// figure rounded as the stored one).
inline float shown(float r) { return stored(on_scale(r)); }

}  // namespace qor::rating_figure
