// --spice: the design as a SPICE netlist, matched to a system impedance
// with --match.
#pragma once

#include <string>
#include <utility>

#include "calc/calculation.h"
#include "calc/circuit/circuit.h"
#include "mode_output.h"
#include "response_options.h"

namespace rx57::cli {

// `exported` (matched already, where asked) swept over `spanHz` (offsets
// from `fsHz`) in `points` points.
std::string SpiceText(const circuit::Circuit& exported, double fsHz, std::pair<double, double> spanHz, int points);

// The main window's design of the run.
ModeOutput RenderSpice(const RunOutcome& outcome, const ResponseOptions& options);

}  // namespace rx57::cli
