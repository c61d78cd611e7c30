#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/curve_figures.h"
#include "tests/support/curve_point.h"

namespace rx57::test {

// S21 of an exported ladder CSV swept by ngspice over `points` frequencies
// from loHz to hiHz. Empty on any failure, with the reason in `failure`.
std::optional<std::vector<CurvePoint>> SpiceCurve(std::string_view csvText, double loHz, double hiHz, int points,
                                                  std::string* failure = nullptr);

// The figures of that curve; also empty when a -6 dB edge lies outside the sweep.
std::optional<CurveFigures> SpiceFigures(std::string_view csvText, double loHz, double hiHz, int points,
                                         std::string* failure = nullptr);

}  // namespace rx57::test
