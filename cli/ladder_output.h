// The --ladder mode's output: the table design of a complete run as the
// ladder CSV, after the capacitor choice and the variant.
#pragma once

#include <optional>

#include "calc/calculation.h"
#include "calc/circuit/circuit.h"
#include "mode_output.h"
#include "response_options.h"

namespace rx57::cli {

ModeOutput RenderLadder(const RunOutcome& outcome, const ResponseOptions& options);

// The table design of the run as a circuit, or why there is none: the same
// condition as --response, since a design that cannot be simulated has a
// value no builder can fit.
struct RunCircuit {
    std::optional<circuit::Circuit> circuit;
    ModeOutput problem;  // with no circuit
};
RunCircuit CircuitOfRun(const RunOutcome& outcome, const ResponseOptions& options);

}  // namespace rx57::cli
