// The --batch mode's output: the filter built of the best crystals of a
// measured batch's CSV file, as the Czech summary, the ladder CSV or the
// simulated curve. The choice, the placement and the trims are the core's;
// this reads the file and renders what the core returns.
#pragma once

#include "batch_options.h"
#include "mode_output.h"
#include "response_options.h"
#include "synthesis_options.h"
#include "tolerance_options.h"

namespace rx57::cli {

// `design` gives the defaults C0 and Q, the capacitor choice and with the
// curve its points, span and columns; `synthesis` the filter asked for
// when `options` say it is synthesized; `tolerance` the analysis asked for
// with BatchOutput::Tolerance. A file that cannot be read or is not a batch
// is rejected input; a batch no filter can be built of gives the core's
// reason as the problem.
ModeOutput RenderBatch(const BatchOptions& options, const ResponseOptions& design, const SynthesisOptions& synthesis,
                       const ToleranceOptions& tolerance);

}  // namespace rx57::cli
