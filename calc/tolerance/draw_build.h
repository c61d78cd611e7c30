// One build of the circuit: every capacitor and crystal drawn within its
// spread from a random stream of its own, so a build is the same whichever
// thread makes it and however many builds came before.
#pragma once

#include <cstdint>
#include <vector>

#include "tolerance.h"

namespace rx57::tolerance::detail {

// One drawn quantity of the circuit, in circuit order: each capacitor's
// value, then for each crystal its fs, Lm and C0 in turn.
struct Quantity {
    std::size_t element;  // index into Circuit::elements
    enum Kind { Capacitance, SeriesResonance, MotionalInductance, HolderCapacitance } kind;
};

std::vector<Quantity> QuantitiesOf(const circuit::Circuit& circuit);

// Draws build `trial` of `seed` into `build`, which starts as a copy of
// `nominal`, and the standardized draw of each quantity into `draws` (one
// per quantity, in the order QuantitiesOf gives).
void DrawBuild(const circuit::Circuit& nominal, const std::vector<Quantity>& quantities, const Spreads& spreads,
               std::uint64_t seed, int trial, circuit::Circuit& build, double* draws);

}  // namespace rx57::tolerance::detail
