// The --synthesize mode's output: a filter synthesized for the crystal of a
// complete run, as the Czech report, the ladder CSV or the simulated curve.
#pragma once

#include "calc/calculation.h"
#include "mode_output.h"
#include "response_options.h"
#include "synthesis_options.h"
#include "tolerance_options.h"

namespace rx57::cli {

// `design` gives C0, Q and the capacitor choice, and with the curve the
// points and the span; `tolerance` the analysis asked for with
// SynthesisOutput::Tolerance. A filter that cannot exist gives the
// synthesis's own message as the problem.
ModeOutput RenderSynthesis(const RunOutcome& outcome, const ResponseOptions& design,
                           const SynthesisOptions& options, const ToleranceOptions& tolerance);

}  // namespace rx57::cli
