#include "crystal_model.h"

#include "extended.h"

namespace rx57 {

void ComputeCrystalModel(WorkingValues& values, double F20, double F30, double DeltaC)
{
    constexpr Extended kPicofarad = 1e-12L;  // the extended value, not the double's
    const Extended Fs = values.Fs;

    const Extended numerator = (F20 - static_cast<Extended>(F30)) * 1000;
    // Strictly left to right, pi squared as two multiplications: the digits
    // of Lm depend on this order.
    Extended denominator = 8 * static_cast<Extended>(PiTyped);
    denominator *= PiTyped;
    denominator *= Fs;
    denominator *= 1000;
    denominator *= F20 - Fs;
    denominator *= 1000;
    denominator *= F30 - Fs;
    denominator *= 1000;
    denominator *= DeltaC;
    denominator *= kPicofarad;
    values.Lm = StoreDouble(Divide(numerator, denominator));

    values.Cn = StoreDouble(Divide(values.CnFactor, (Fs * values.B) * values.Lm));
}

WorkingValues WorkingValuesFor(double fsKhz, double lmH, double bandwidthKhz)
{
    WorkingValues working;
    working.CnFactor = kCnFactor;
    working.Fs = fsKhz;
    working.B = bandwidthKhz;
    working.Lm = lmH;
    working.Cn = working.CnFactor / (working.Fs * working.B * working.Lm);
    return working;
}

}  // namespace rx57
