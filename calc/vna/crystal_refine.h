// The least-squares step of the crystal fit: fs, Lm, Rm and C0 moved from
// the quick start until the modelled complex S21 meets the measured one at
// every point, and how well the sweep tells C0.
#pragma once

#include <optional>

#include "crystal_start.h"
#include "crystal_through.h"
#include "two_port_sweep.h"

namespace rx57::vna {

struct RefinedCrystal {
    CrystalCircuit crystal;
    // C0's standard error over C0, from the Jacobian at the optimum and the
    // residual's own scatter, with the through calibration's gain and its
    // drift across the span as unknowns too; infinite where the sweep
    // cannot tell C0 at all.
    double c0RelativeError = 0;
};

// Empty where the fit ends on numbers that are not finite.
std::optional<RefinedCrystal> RefineCrystal(const TwoPortSweep& sweep, double fixtureOhm, const CrystalStart& start);

}  // namespace rx57::vna
