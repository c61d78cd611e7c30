#include "arithmetic_cause.h"

namespace rx57 {

std::vector<ArithmeticCause> ArithmeticCausesOf(const ModelInputs& inputs)
{
    std::vector<ArithmeticCause> causes;
    // Lm divides by fs, by f20 - fs, f30 - fs and ΔC, and Cn by B and by Lm,
    // which is zero when f20 = f30: exact zeros, as the stored doubles compare.
    if (inputs.Fs == 0)
        causes.push_back(ArithmeticCause::SeriesZero);
    if (inputs.Fs == inputs.F20 || inputs.Fs == inputs.F30 || inputs.F20 == inputs.F30)
        causes.push_back(ArithmeticCause::ReadingsEqual);
    if (inputs.B == 0)
        causes.push_back(ArithmeticCause::BandwidthZero);
    if (inputs.DeltaC == 0)
        causes.push_back(ArithmeticCause::DeltaCZero);
    return causes;
}

}  // namespace rx57
