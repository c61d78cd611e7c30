// A design's couplings and terminations for the crystals placed in it: a
// coupling between two meshes is the capacitor's reactance over the
// geometric mean of the two resonators' slopes, an end's external Q the
// slope over the termination, so each part is scaled by its crystals' own
// slopes over the design crystal's. Shunt parts outside an end crystal
// belong to its termination; series parts tune their mesh and stay.
#pragma once

#include <cstddef>
#include <span>

#include "calc/circuit/circuit.h"

namespace rx57::batch {

// What a shunt part's reactance, or a termination, is multiplied by when
// `crystalsPassed` crystals lie before it and `ratio` holds each mesh's
// crystal slope over the design crystal's, from the input.
double OwnSlopeScale(std::size_t crystalsPassed, std::span<const double> ratio);

// `ladder` (the design with other crystals in it) with the design's shunt
// capacitors and terminations so scaled.
void ScaleToOwnSlopes(circuit::Circuit& ladder, const circuit::Circuit& design, std::span<const double> ratio);

}  // namespace rx57::batch
