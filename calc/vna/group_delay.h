// The group delay a network analyser shows of a measured transmission:
// −Δφ/Δω of S21 across an aperture of neighbouring points. A built
// filter's ringing is read from it, as the design's is from its exact
// derivative.
#pragma once

#include <cstddef>
#include <vector>

#include "two_port_sweep.h"

namespace rx57::vna {

// One value per point, in seconds: the phase step from `halfAperture`
// points below to as many above (fewer at the sweep's ends), over the
// frequency step between them. NaN where either S21 is zero, which has no
// phase. A wider aperture smooths the noise a difference of phases
// magnifies, at the cost of blurring the delay's peaks; the phase step is
// read within one turn, so the aperture must hold less than half a turn.
std::vector<double> GroupDelayOfS21(const std::vector<SweepPoint>& points, std::size_t halfAperture);

// The half-aperture that spans about `fraction` of the sweep, at least one
// point each side.
std::size_t HalfApertureFor(std::size_t points, double fraction);

}  // namespace rx57::vna
