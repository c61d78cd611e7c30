// What most likely made the crystal model divide by zero: an input that is
// exactly zero, or two readings that leave no difference to divide by. The
// arithmetic error's own text stays as it always was; this names the cause
// beside it.
#pragma once

#include <string>
#include <vector>

namespace rx57 {

enum class ArithmeticCause {
    DeltaCZero,     // the load difference typed as 0
    ReadingsEqual,  // two of fs, f20 and f30 alike
    BandwidthZero,  // B typed as 0
    SeriesZero,     // fs typed as 0
};

// The inputs as the run stored them: kHz, and pF for the load difference.
struct ModelInputs {
    double Fs = 0;
    double F20 = 0;
    double F30 = 0;
    double B = 0;
    double DeltaC = 0;
};

// Every zero that the model divides by, in the order of the fields; empty
// when none is zero (an overflow of tiny values has no single cause).
std::vector<ArithmeticCause> ArithmeticCausesOf(const ModelInputs& inputs);

// "Pravděpodobná příčina: ΔC je 0." for one cause, the causes joined by
// "; " after "Pravděpodobné příčiny:" for several; empty for none.
std::string ArithmeticCauseText(const std::vector<ArithmeticCause>& causes);

}  // namespace rx57
