// How a computed capacitor becomes the part a builder fits, and how the
// window's table writes it.
#pragma once

#include "filter_response.h"

namespace rx57::response::detail {

UsedCapacitor ChooseCapacitor(Quantity name, double calculatedPf, ValueChoice choice);

// "3.9 pF", "22 pF": the shortest decimal that reads back as `pf`, with "."
// as every window of the program writes numbers.
std::string PicofaradText(double pf);

}  // namespace rx57::response::detail
