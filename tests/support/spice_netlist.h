#pragma once

#include <string>
#include <string_view>

#include "tests/support/ladder_csv.h"

namespace rx57::test {

// The file, in ngspice's working folder, that the netlist writes its sweep to:
// frequency and the real and imaginary components of S21, one row per point.
inline constexpr std::string_view kSpiceDataFile = "s21.data";

// A netlist for `ngspice -b` that sweeps S21 of the ladder linearly over
// `points` (at least 3: ngspice gives a sweep of 2 points as one) frequencies
// from loHz to hiHz.
std::string SpiceNetlist(const Ladder& ladder, double loHz, double hiHz, int points);

}  // namespace rx57::test
