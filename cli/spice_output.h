// --spice: the design as a SPICE netlist, matched to a system impedance
// with --match.
#pragma once

#include <string>

#include "calc/calculation.h"
#include "calc/study/design_study.h"
#include "mode_output.h"
#include "response_options.h"

namespace rx57::cli {

// The main window's design of the run.
ModeOutput RenderSpice(const RunOutcome& outcome, const ResponseOptions& options);

}  // namespace rx57::cli
