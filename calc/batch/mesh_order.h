// Which crystal goes into which mesh. Every trim raises its mesh to the one
// that lies highest, so the trims are as small as the meshes' untrimmed
// resonances lie close. A crystal's own fs and slope set where its mesh
// lies, and so do its neighbours': each coupling capacitor follows the
// slopes of the two crystals beside it, and a neighbour of steeper slope
// pulls the mesh up. The order is searched on a model of that, linear in
// each mesh's detuning, swapping pairs while the spread shrinks.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "calc/circuit/circuit.h"

namespace rx57::batch {

// For each mesh of `design`, from the input, the index into `crystals` of
// the crystal to place there. The search starts from the highest fs in the
// middle falling outwards, and from the slopes rising along the ladder
// either way. Empty when the numbers differ or a mesh has no resonance.
std::vector<std::size_t> LeastTrimmedOrder(const circuit::Circuit& design,
                                           std::span<const circuit::CrystalParameters> crystals);

// The distinct orders the search ends in from each of its starts, the
// least spread first: near-equals in trimming that may build differently.
std::vector<std::vector<std::size_t>> LeastTrimmedOrders(const circuit::Circuit& design,
                                                         std::span<const circuit::CrystalParameters> crystals);

}  // namespace rx57::batch
