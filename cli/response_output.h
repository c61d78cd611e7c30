// The --response mode's output: the simulated curve of a complete run as CSV.
#pragma once

#include <string>

#include "calc/calculation.h"
#include "mode_output.h"
#include "response_options.h"

namespace rx57::cli {

// Of a complete run, with the same simulation and sweep as the window.
ModeOutput RenderResponse(const RunOutcome& outcome, const ResponseOptions& options);

}  // namespace rx57::cli
