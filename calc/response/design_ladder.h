// A design of the table turned into a ladder to simulate: its elements in
// the schematic's order, the chosen capacitor values and the terminations.
#pragma once

#include <optional>
#include <vector>

#include "filter_response.h"
#include "ladder_network.h"

namespace rx57::response::detail {

struct DesignLadder {
    Ladder ladder;
    std::vector<UsedCapacitor> capacitors;  // in the design table's order
    double terminationOhms = 0;
    double bandwidthHz = 0;
};

// Nothing when a value the ladder needs is not a positive finite number, or
// the crystal inputs are out of range (Q not positive, C0 negative).
// An infinite Q gives a lossless crystal.
std::optional<DesignLadder> BuildDesignLadder(const DesignValues& design, const WorkingValues& working,
                                              const ResponseInputs& inputs);

}  // namespace rx57::response::detail
