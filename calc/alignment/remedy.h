// What a builder solders to put a significant part right, and the filter
// that then results.
#pragma once

#include "diagnosis.h"

namespace rx57::alignment {

// Fills `part`'s remedy and capacitor values; `fitted` is the circuit the
// fit found, in which the part is as measured.
void ChooseRemedy(Finding& part, const circuit::Circuit& fitted, response::ValueChoice values);

}  // namespace rx57::alignment
