// Refinement on the simulation: turns the design's two knobs until the
// simulated filter has the bandwidth asked for at the chosen level and the
// ripple its type calls for.
#pragma once

#include <optional>

#include "design_point.h"

namespace rx57::synthesis {

struct Refined {
    Knobs knobs;
    DesignPoint point;
};

// Nothing when the bandwidth cannot be reached.
std::optional<Refined> Refine(const DesignSpace& space);

// The ripple the refinement aims at for this type.
double TargetRippleDb(const DesignSpace& space);

}  // namespace rx57::synthesis
