// --spice: the design as a SPICE netlist, matched to a system impedance
// with --match.
#pragma once

#include "calc/calculation.h"
#include "calc/circuit/circuit.h"
#include "mode_output.h"
#include "response_options.h"

namespace rx57::cli {

// `used` (its parts as chosen) swept over `loHz` … `hiHz` (offsets from
// `fsHz`), matched at `centreHz` (absolute) where the options ask.
std::string SpiceText(const circuit::Circuit& used, double fsHz, double centreHz, std::pair<double, double> spanHz,
                      const ResponseOptions& options);

// The main window's design of the run.
ModeOutput RenderSpice(const RunOutcome& outcome, const ResponseOptions& options);

}  // namespace rx57::cli
