// The --tolerance mode's output: the circuit a design's curve is simulated
// of, built again and again from parts within their tolerances, as the CSV
// of its figures' spread and yield or of its curves' envelope.
#pragma once

#include "calc/calculation.h"
#include "calc/study/design_study.h"
#include "mode_output.h"
#include "response_options.h"
#include "tolerance_options.h"

namespace rx57::cli {

// The circuit a study simulates, swept about its fs and measured against
// its target -6 dB bandwidth. An analysis the core refuses gives the core's
// Czech reason as the problem.
ModeOutput RenderStudyTolerance(const study::DesignStudy& study, const ToleranceOptions& options);

// Of a complete run: the table design's circuit as --response simulates it.
ModeOutput RenderRunTolerance(const RunOutcome& outcome, const ResponseOptions& design,
                              const ToleranceOptions& options);

}  // namespace rx57::cli
