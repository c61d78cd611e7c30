// The widest bandwidth the synthesis can design for a crystal and a number
// of crystals: what the user is told when the bandwidth asked is too wide.
#pragma once

#include <optional>

#include "synthesis.h"

namespace rx57::synthesis {

// Found by bisection on the synthesis itself, so a bandwidth at or below it
// is one that the synthesis designs. Nothing when not even a narrow filter
// can be designed.
std::optional<double> WidestBandwidthHz(const SynthesisInputs& inputs);

}  // namespace rx57::synthesis
