// A circuit with the capacitors a builder fits instead of the computed ones,
// and the table that tells the two apart.
#pragma once

#include <string>
#include <vector>

#include "calc/response/filter_response.h"
#include "circuit.h"

namespace rx57::circuit {

// Every capacitor's value replaced by the part chosen for it; a parallel
// pair becomes its sum. Inductors take the nearest E12 value unless the
// choice is exact. Crystals and terminations stay.
Circuit WithChosenValues(const Circuit& exact, response::ValueChoice choice);

struct ChosenCapacitor {
    std::string name;
    double calculatedPf = 0;
    double usedPf = 0;
    std::string usedText;  // "22 pF", "18 pF + 3.9 pF", as the window's table writes it
};

// One row per capacitor of `exact` from input to output; a capacitor that
// appears again with the same name and value (a symmetric ladder's mirror
// half) is listed once.
std::vector<ChosenCapacitor> ChosenCapacitors(const Circuit& exact, response::ValueChoice choice);

}  // namespace rx57::circuit
