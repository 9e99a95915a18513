// Parts of the window routines that tests check on their own.
#pragma once
#include <string_view>

#include "rt/types.h"

namespace qor::windows_detail {

// Position of each of the six code characters in the code alphabet,
// counted from 1 (0 when the character is not in it).
void code_positions(std::string_view code, int pos[6]);

// Number of time steps of the day for a day length of `hours`: 8 below 5 h,
// 16 below 12 h, else 24.
int shading_steps(double hours);

// View factors of a window under an overhang at relative height r above the
// window top and relative projection p (both over the window height): sky
// factor fk and ground factor fd.
void overhang_view_factors(double r, double p, double& fk, double& fd);

// Incidence-angle modifier of glazing for the cosine c of the angle of
// incidence (not limited).
double incidence_modifier(double c);

}  // namespace qor::windows_detail
