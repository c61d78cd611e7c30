// The circuit every mode of a table design simulates and exports: the
// design with its parts as chosen, and with --match the same between Z0
// terminations, so that the curve, the ladder, the netlist and the sheet
// all describe one filter.
#pragma once

#include <optional>

#include "calc/calculation.h"
#include "calc/circuit/circuit.h"
#include "mode_output.h"
#include "response_options.h"

namespace rx57::cli {

// The circuit, or why there is none: the same condition as --response,
// since a design that cannot be simulated has a value no builder can fit.
struct RunCircuit {
    std::optional<circuit::Circuit> circuit;
    ModeOutput problem;  // with no circuit
};

// The table design of the run, its parts as the options choose them.
RunCircuit CircuitOfRun(const RunOutcome& outcome, const ResponseOptions& options);

// Where a filter of about `bandwidthHz` near `fsHz` has the centre of its
// passband (absolute Hz), found on a sweep of -3 B .. +3 B about `fsHz`;
// `fsHz` itself when the sweep finds no passband.
double PassbandCentreHz(const circuit::Circuit& filter, double fsHz, double bandwidthHz);

// Where the table design's passband has its centre (absolute Hz): its
// matching is exact there.
double TableDesignCentreHz(const circuit::Circuit& used, const WorkingValues& values);

// `used` matched at `centreHz` to --match's Z0 with a low-pass L-section at
// each end; `used` itself without --match.
circuit::Circuit MatchedCircuit(const circuit::Circuit& used, double centreHz, const ResponseOptions& options);

// CircuitOfRun, matched at its centre where the options ask.
RunCircuit MatchedCircuitOfRun(const RunOutcome& outcome, const ResponseOptions& options);

}  // namespace rx57::cli
