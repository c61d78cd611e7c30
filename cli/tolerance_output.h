// The --tolerance mode's output: the circuit a design's curve is simulated
// of, built again and again from parts within their tolerances, as the CSV
// of its figures' spread and yield or of its curves' envelope.
#pragma once

#include "calc/calculation.h"
#include "calc/circuit/circuit.h"
#include "mode_output.h"
#include "response_options.h"
#include "tolerance_options.h"

namespace rx57::cli {

// `circuit` as designed for a -6 dB bandwidth of `bandwidthHz`, swept about
// `referenceHz`, the frequency its curve's offsets are taken from. An
// analysis the core refuses gives the core's Czech reason as the problem.
ModeOutput RenderTolerance(const circuit::Circuit& circuit, double referenceHz, double bandwidthHz,
                           const ToleranceOptions& options);

// Of a complete run: the table design's circuit as --response simulates it.
ModeOutput RenderRunTolerance(const RunOutcome& outcome, const ResponseOptions& design,
                              const ToleranceOptions& options);

}  // namespace rx57::cli
