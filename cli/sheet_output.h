// --sheet: the design sheet of a study written as a PDF file, the same page
// the workbench's "Uložit PDF…" writes. The only mode that starts Qt; it
// needs no display.
#pragma once

#include "calc/calculation.h"
#include "calc/study/design_study.h"
#include "mode_output.h"
#include "response_options.h"

namespace rx57::cli {

// The table design of a complete run, as the "Průběh" tab saves it; with
// --match matched as --spice matches it. No text on success.
ModeOutput RenderSheet(const RunOutcome& outcome, const ResponseOptions& options);

// Any study's sheet, as its tab saves it.
ModeOutput RenderSheet(const study::DesignStudy& study, const ResponseOptions& options);

}  // namespace rx57::cli
