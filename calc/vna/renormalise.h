// A sweep as the analyser would have read it with other port resistances:
// an analyser refers both ports to its own 50 Ω, a crystal filter is
// designed between terminations of hundreds of ohms.
#pragma once

#include "two_port_sweep.h"

namespace rx57::vna {

// S11, S21, S12 and S22 all hold data, not zeros alone: an analyser that
// measures in one direction only (a NanoVNA) writes zeros for S12 and S22,
// and without them the sweep cannot be referred to other resistances.
bool HoldsAllFour(const TwoPortSweep& sweep);

// `point`'s S-matrix, taken with both ports referred to fromOhm, as it
// reads with port 1 referred to port1Ohm and port 2 to port2Ohm (real
// power waves). Computed from the reflections of the new references in the
// old, never through Z, which a filter's stopband makes singular.
SweepPoint RenormalisedPoint(const SweepPoint& point, double fromOhm, double port1Ohm, double port2Ohm);

// Every point of `sweep` so. The result's referenceOhm is port1Ohm: one
// number cannot also tell port 2's, which the caller keeps. A one-port
// sweep has its S11 referred to port1Ohm, which is exact for a one-port.
TwoPortSweep Renormalised(const TwoPortSweep& sweep, double port1Ohm, double port2Ohm);

}  // namespace rx57::vna
