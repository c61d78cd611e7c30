// The crystal model: the motional inductance from the three measured
// frequencies and the load difference, and the normalised capacitance Cn.
#pragma once

#include "working_values.h"

namespace rx57 {

// The ten-decimal pi that the model has always used; not the full pi.
inline constexpr double PiTyped = 3.1415926535;

// The numerator of Cn in every design.
inline constexpr double kCnFactor = 48400;

// Stores Lm, then Cn, into `values` (Fs and B already set). Throws FpFault.
void ComputeCrystalModel(WorkingValues& values, double F20, double F30, double DeltaC);

// The working values of a crystal whose Lm is already known (measured, or
// averaged over a batch), for a design of bandwidth B: Cn by the same rule,
// in doubles.
WorkingValues WorkingValuesFor(double fsKhz, double lmH, double bandwidthKhz);

}  // namespace rx57
