// The value a schematic writes on a part: the capacitor as fitted (a pair
// written as such), the termination in ohms, an inductor in µH; nothing
// on a crystal, as all are alike. UTF-8.
#pragma once

#include <string>
#include <vector>

#include "calc/circuit/chosen_values.h"
#include "calc/circuit/circuit.h"

namespace rx57::study {

std::string PartValueText(const circuit::Element& element, const std::vector<circuit::ChosenCapacitor>& chosen);

}  // namespace rx57::study
