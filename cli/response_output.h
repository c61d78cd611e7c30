// The --response mode's output: the simulated curve of a complete run as CSV.
#pragma once

#include <string>
#include <utility>

#include "calc/calculation.h"
#include "calc/circuit/circuit.h"
#include "mode_output.h"
#include "response_options.h"

namespace rx57::cli {

// Of a complete run: with neither --match nor --columns the window's own
// simulation and sweep, otherwise the matched circuit's.
ModeOutput RenderResponse(const RunOutcome& outcome, const ResponseOptions& options);

// `simulated` swept over `spanHz` (offsets from `fsHz`): "offset_hz,s21_db",
// or the columns the options name.
std::string CircuitCurveText(const circuit::Circuit& simulated, double fsHz, std::pair<double, double> spanHz,
                             const ResponseOptions& options);

}  // namespace rx57::cli
