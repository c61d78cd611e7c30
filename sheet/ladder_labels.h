// A circuit as the schematic letters it: each element's name with its
// subscript, and the value the builder fits.
#pragma once

#include <vector>

#include "app/pictures/draw/ladder.h"
#include "calc/circuit/chosen_values.h"
#include "calc/circuit/circuit.h"

namespace rx57::sheet {

// Capacitors carry the text of their row in `chosen` (the part fitted, a
// pair written as such); crystals only their names, as all are alike.
std::vector<pictures::LabelledElement> LadderLabels(const circuit::Circuit& exact,
                                                    const std::vector<circuit::ChosenCapacitor>& chosen);

}  // namespace rx57::sheet
