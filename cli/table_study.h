// The study every mode of rx57-report reads: the table design of the run or
// a synthesized filter, with the options of --response (C0, Q, values,
// variant, --match, --span, --points), computed once as the workbench
// computes what it shows, so that the curve, the ladder, the netlist, the
// sheet and the tolerance analysis all describe one filter.
#pragma once

#include "calc/calculation.h"
#include "calc/study/design_study.h"
#include "mode_output.h"
#include "response_options.h"

namespace rx57::cli {

study::StudyOptions StudyOptionsOf(const ResponseOptions& options);

// The table design of a complete run; a run without a design gives a study
// that cannot be simulated.
study::DesignStudy TableStudy(const RunOutcome& outcome, const ResponseOptions& options);

// Why a study has no design, for standard error: a table design that cannot
// be simulated gets the command line's own wording.
ModeOutput StudyProblem(const study::DesignStudy& study);

}  // namespace rx57::cli
