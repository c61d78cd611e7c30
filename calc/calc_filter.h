// The design dispatch: appends the lines of the design of one filter index.
#pragma once

#include "report.h"
#include "working_values.h"

namespace rx57 {

// Computes every capacitor and both impedances of the design before the first
// line is appended, then appends its lines. An index outside 1..8 appends
// nothing. Reads Fs, B and Lm from `values`. Throws FpFault.
void CalcFilter(int filterIndex, double Cn, const WorkingValues& values, Report& report);

}  // namespace rx57
