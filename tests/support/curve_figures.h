#pragma once

#include <optional>
#include <vector>

#include "tests/support/curve_point.h"

namespace rx57::test {

struct BandEdges {
    double lowHz = 0;
    double highHz = 0;
    double WidthHz() const { return highHz - lowHz; }
};

struct CurveFigures {
    double peakDb = 0;  // the highest sample
    double peakHz = 0;
    BandEdges minus3Db;  // relative to the peak
    BandEdges minus6Db;
    double centreHz = 0;         // midpoint of the -6 dB edges
    double insertionLossDb = 0;  // -S21 at the centre
    double rippleDb = 0;         // peak minus the deepest dip inside the -3 dB band
};

// An edge lies where the curve first drops below peak - level going outward
// from the peak sample, interpolated linearly between that sample and the one
// before it; the ripple takes sample values as they are. Empty when the curve
// has fewer than three points, its frequencies do not rise, or a -6 dB edge
// lies outside it.
std::optional<CurveFigures> MeasureCurve(const std::vector<CurvePoint>& curve);

}  // namespace rx57::test
