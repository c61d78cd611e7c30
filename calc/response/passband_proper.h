// The passband proper of a sampled curve: where a builder reads the match
// of a filter. The -3 dB band is wider than what passes a signal intact,
// and its edges, where S21 has already fallen by half, decide any figure
// taken across it. Standard library only.
#pragma once

#include <optional>
#include <vector>

#include "filter_response.h"

namespace rx57::response {

// Below this the curve has no ripple worth the name (a monotone type, or a
// rippled one whose ripple the crystals' loss has smoothed away): the
// smallest ripple a design is ever asked for.
inline constexpr double kLeastRippleDb = 0.01;
// How far S21 may fall in the passband proper of a curve without ripple.
inline constexpr double kMonotoneDepthDb = 1;

struct PassbandProper {
    double loOffsetHz = 0, hiOffsetHz = 0;
    // S21 lies within this of its peak from one edge to the other: the
    // curve's own ripple, or kMonotoneDepthDb without one.
    double depthDb = 0;
};

// From the lowest to the highest offset where the curve lies within the
// depth of its highest sample, the crossings placed by linear interpolation;
// the depth is `rippleDb` (as Analyse reads it) when at least kLeastRippleDb,
// else kMonotoneDepthDb. Nothing for a curve without a finite peak.
std::optional<PassbandProper> PassbandProperOf(const std::vector<CurvePoint>& curve, std::optional<double> rippleDb);

}  // namespace rx57::response
