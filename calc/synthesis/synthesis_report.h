// The synthesized filter as report lines in the spoken language, the same
// text for the window and for `rx57-report --synthesize`: what was asked
// for, every part from input to output, and what the simulation of the
// design achieves.
#pragma once

#include <string>
#include <vector>

#include "calc/circuit/circuit.h"
#include "synthesis.h"

namespace rx57::synthesis {

// `used` is the circuit the builder fits (the filter's own circuit, or it
// with standard capacitor values); its elements are listed. "." is the
// decimal separator whatever the locale.
std::vector<std::string> SynthesisReport(const SynthesisInputs& inputs, const SynthesizedFilter& filter,
                                         const circuit::Circuit& used);

}  // namespace rx57::synthesis
